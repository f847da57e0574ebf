#include "platform/zippakket.h"

#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/internetzip.h"
#include "platform/mapindex.h"
#include "platform/paden.h"
#include "platform/veiligschrijven.h"
#include "platform/werkmap.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace kvp {

namespace {

/// Progress of packing and unpacking is given in thousandths.
constexpr qint64 promille = 1000;
/// The part of the free room on the target disk that unpacking leaves free (a tenth), so a small
/// disk takes a small package and a large one keeps room for the system.
constexpr qint64 vrijeDeelNoemer = 10;
/// Unpacking reads and writes in blocks of this size.
constexpr qint64 blokGrootte = qint64(256) * 1024;

/// libzip's functions, from the module that links it (platform/internetzip.h).
const ZipFuncties& libzip() {
    if (const InternetZip* module = internetZip())
        return module->zip;
    QString fout;
    internetZip(&fout);
    throw BestandFout(
        QStringLiteral("Zip bestanden kunnen niet worden gemaakt of uitgepakt: de module "
                       "libkvp_internetzip.so kan niet worden geladen."),
        fout);
}

QString zipFoutTekst(zip_error_t* fout) {
    return QString::fromLocal8Bit(libzip().zip_error_strerror(fout));
}

QString archiefFout(zip_t* za) {
    return zipFoutTekst(libzip().zip_get_error(za));
}

struct ZipSluiter {
    void operator()(zip_t* za) const { libzip().zip_discard(za); }
};
using ZipHandvat = std::unique_ptr<zip_t, ZipSluiter>;

struct ZipBestandSluiter {
    void operator()(zip_file_t* f) const { libzip().zip_fclose(f); }
};

/// The package opened with libzip; an error names the package.
ZipHandvat openZip(const QString& host, int vlaggen, const std::string& pakket) {
    int code = 0;
    zip_t* za = libzip().zip_open(QFile::encodeName(host).constData(), vlaggen, &code);
    if (!za) {
        zip_error_t fout;
        libzip().zip_error_init_with_code(&fout, code);
        const QString tekst = zipFoutTekst(&fout);
        libzip().zip_error_fini(&fout);
        if (code == ZIP_ER_NOENT || code == ZIP_ER_OPEN)
            throw BestandFout(QStringLiteral("Het zip bestand %1 kan niet worden geopend: %2")
                                  .arg(fromAnsi(pakket), tekst));
        throw LeesFout(
            QStringLiteral("Het zip bestand %1 is beschadigd: %2").arg(fromAnsi(pakket), tekst));
    }
    return ZipHandvat(za);
}

/// The progress state handed to libzip's callbacks while the package is written.
struct SchrijfVoortgang {
    const Voortgang* voortgang;
    bool afgebroken = false;
};

void meldSchrijven(zip_t*, double deel, void* staat) {
    auto* s = static_cast<SchrijfVoortgang*>(staat);
    if (!meldVoortgang(*s->voortgang, qint64(deel * promille), promille))
        s->afgebroken = true;
}

int magDoorgaan(zip_t*, void* staat) {
    return static_cast<SchrijfVoortgang*>(staat)->afgebroken ? 1 : 0;
}

/// zlib's default compression level, the one Info-ZIP's zip uses as well.
constexpr zip_uint32_t zipDeflateNiveau = 6;

/// Files whose contents are already compressed: deflating them again costs time and gains
/// nothing, so they are stored as they are (as Info-ZIP's -n list does).
bool isAlGecomprimeerd(const QString& host) {
    static const QStringList soorten = {
        QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png"),
        QStringLiteral("gif"),  QStringLiteral("zip"),  QStringLiteral("gz"),
        QStringLiteral("bz2"),  QStringLiteral("xz"),   QStringLiteral("7z"),
        QStringLiteral("rar"),  QStringLiteral("mp3"),  QStringLiteral("mp4"),
        QStringLiteral("m4a"),  QStringLiteral("ogg"),  QStringLiteral("avi"),
        QStringLiteral("mov"),  QStringLiteral("wmv"),  QStringLiteral("wma"),
        QStringLiteral("docx"), QStringLiteral("xlsx"), QStringLiteral("pptx"),
        QStringLiteral("odt"),  QStringLiteral("ods"),  QStringLiteral("odp")};
    return soorten.contains(QFileInfo(host).suffix(), Qt::CaseInsensitive);
}

bool isBestandNaarLink(const QString& host) {
    return QFileInfo(host).isSymLink();
}

/// One checked entry of a package that is to be unpacked.
struct Ingang {
    zip_uint64_t index;
    std::string naam; ///< as in the package, "/" between the parts, no trailing "/"
    bool isMap;
    zip_uint64_t omvang;
    time_t tijd;
    QString doel; ///< the host path it takes in the folder
};

/// Refuses an entry that is a link, a device or another special file.
bool isGewoonBestandOfMap(zip_t* za, zip_uint64_t index) {
    zip_uint8_t systeem = 0;
    zip_uint32_t kenmerken = 0;
    if (libzip().zip_file_get_external_attributes(za, index, 0, &systeem, &kenmerken) != 0)
        return false;
    if (systeem != ZIP_OPSYS_UNIX)
        return true; // other systems record no file type in these bits
    const mode_t soort = (kenmerken >> 16) & S_IFMT;
    return soort == 0 || soort == S_IFREG || soort == S_IFDIR;
}

/// The host path of an entry in the target folder (its parts found without regard to case, as
/// every name of the program is).
QString doelPad(const std::string& doelmap, const std::string& naam) {
    std::string windows = includeTrailingBackslash(doelmap);
    for (char c : naam)
        windows += c == '/' ? '\\' : c;
    return hostPath(windows);
}

/// True when a part of the entry's path that already exists in the target is a link, which would
/// lead the write out of the folder.
bool loopDoorLink(const QString& doelHost, const QString& pad) {
    QString deel = pad;
    while (deel.size() > doelHost.size() && deel.startsWith(doelHost)) {
        const QFileInfo info(deel);
        if (info.isSymLink())
            return true;
        deel = info.path();
    }
    return false;
}

using Weigering = std::function<LeesFout(const QString&)>;

/// Entries that differ only in letter case name one file or folder, as on Windows: every part of
/// a path takes the spelling of the first entry that names it.
void eenSpelling(std::vector<Ingang>& ingangen) {
    QHash<QString, QString> spelling; // case-folded path so far -> the first spelling of its part
    for (Ingang& in : ingangen) {
        const QStringList delen = fromAnsi(in.naam).split(QLatin1Char('/'));
        QString sleutel;
        QStringList uit;
        for (const QString& deel : delen) {
            sleutel += hoofdletterSleutel(deel) + QLatin1Char('/');
            auto it = spelling.constFind(sleutel);
            if (it == spelling.constEnd())
                it = spelling.insert(sleutel, deel);
            uit << *it;
        }
        in.naam = toAnsi(uit.join(QLatin1Char('/')));
    }
}

/// Refuses a package whose entries cannot all be placed together: one file twice, or a name that
/// is a file in one entry and a folder (of another entry) in another.
void controleerOnderling(const std::vector<Ingang>& ingangen, const Weigering& weiger) {
    QHash<QString, const Ingang*> bestanden;
    QHash<QString, const Ingang*> mappen; // every folder an entry is or lies in
    for (const Ingang& in : ingangen) {
        const QString sleutel = hoofdletterSleutel(fromAnsi(in.naam));
        if (in.isMap)
            mappen.insert(sleutel, &in);
        else if (bestanden.contains(sleutel))
            throw weiger(
                QStringLiteral("%1 staat twee keer in het pakket.").arg(fromAnsi(in.naam)));
        else
            bestanden.insert(sleutel, &in);
        for (qsizetype i = sleutel.indexOf(QLatin1Char('/')); i >= 0;
             i = sleutel.indexOf(QLatin1Char('/'), i + 1))
            mappen.insert(sleutel.left(i), &in);
    }
    for (auto it = bestanden.cbegin(); it != bestanden.cend(); ++it)
        if (mappen.contains(it.key()))
            throw weiger(QStringLiteral("%1 is in het pakket zowel een bestand als een map.")
                             .arg(fromAnsi(it.value()->naam)));
}

/// Refuses an entry that cannot take its place in the folder: a part of its path that exists
/// is a link, or a file where a folder must be; the entry itself exists as the other kind; or the
/// folder that would receive it cannot be written. Checked folders are remembered in `goed`.
void controleerTegenMap(const Ingang& in, const QString& doelHost, QSet<QString>& goed,
                        const Weigering& weiger) {
    if (loopDoorLink(doelHost, in.doel))
        throw weiger(QStringLiteral("%1 ligt achter een koppeling.").arg(fromAnsi(in.naam)));
    const QFileInfo bestaand(in.doel);
    if (bestaand.exists() && bestaand.isDir() != in.isMap)
        throw weiger(QStringLiteral("%1 is al een %2.")
                         .arg(fromAnsi(in.naam), bestaand.isDir() ? QStringLiteral("map")
                                                                  : QStringLiteral("bestand")));
    // Up from the folder that receives the entry to the first one that exists, which must be a
    // folder that can be written.
    QString map = in.isMap ? in.doel : QFileInfo(in.doel).path();
    while (map.size() > doelHost.size() && !goed.contains(map)) {
        const QFileInfo info(map);
        if (info.exists() && !info.isDir())
            throw weiger(QStringLiteral("%1 kan niet worden gemaakt: %2 is een bestand.")
                             .arg(fromAnsi(in.naam), QDir::toNativeSeparators(map)));
        if (info.exists())
            break;
        map = info.path();
    }
    if (goed.contains(map))
        return;
    if (::access(QFile::encodeName(map).constData(), W_OK | X_OK) != 0)
        throw weiger(QStringLiteral("in de map %1 kan niet worden geschreven.")
                         .arg(QDir::toNativeSeparators(map)));
    goed.insert(map);
}

/// Every entry of the package, checked on its own, against the others and against the folder
/// before anything is written, with the host path it will take.
std::vector<Ingang> controleerIngangen(zip_t* za, const std::string& pakket,
                                       const std::string& doelmap, const QString& doelHost) {
    const zip_int64_t aantal = libzip().zip_get_num_entries(za, 0);
    std::vector<Ingang> ingangen;
    zip_uint64_t totaal = 0;
    const qint64 grens = uitpakGrens(doelmap);
    const Weigering weiger = [&](const QString& waarom) {
        return LeesFout(QStringLiteral("Het zip bestand %1 wordt niet uitgepakt: %2")
                            .arg(fromAnsi(pakket), waarom));
    };
    for (zip_int64_t i = 0; i < aantal; ++i) {
        zip_stat_t st;
        libzip().zip_stat_init(&st);
        if (libzip().zip_stat_index(za, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &st) != 0)
            throw weiger(archiefFout(za));
        const std::string naam = toAnsi(QString::fromUtf8(st.name ? st.name : ""));
        if (!isVeiligeZipNaam(naam))
            throw weiger(QStringLiteral("de naam %1 valt buiten de map.").arg(fromAnsi(naam)));
        if (!isGewoonBestandOfMap(za, zip_uint64_t(i)))
            throw weiger(
                QStringLiteral("%1 is een koppeling of een apparaat.").arg(fromAnsi(naam)));
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            throw weiger(QStringLiteral("%1 is versleuteld.").arg(fromAnsi(naam)));
        const bool isMap = naam.back() == '/';
        Ingang in{zip_uint64_t(i),     isMap ? naam.substr(0, naam.size() - 1) : naam,      isMap,
                  isMap ? 0 : st.size, (st.valid & ZIP_STAT_MTIME) ? st.mtime : time_t(-1), {}};
        totaal += in.omvang;
        if (in.omvang > zip_uint64_t(grens) || totaal > zip_uint64_t(grens))
            throw weiger(
                QStringLiteral("uitgepakt is het groter dan de vrije ruimte op de schijf."));
        ingangen.push_back(std::move(in));
    }
    eenSpelling(ingangen);
    controleerOnderling(ingangen, weiger);
    // Each folder of the target is read once for all entries (the folder just received the
    // download, so it has not settled).
    const EenLezingPerMap eenLezing;
    QSet<QString> goed;
    for (Ingang& in : ingangen) {
        in.doel = doelPad(doelmap, in.naam);
        controleerTegenMap(in, doelHost, goed, weiger);
    }
    return ingangen;
}

/// Unpacks one entry into a file; the checksum and the size are verified by reading it whole.
void pakIngangUit(zip_t* za, const Ingang& in, const QString& doel, const std::string& pakket,
                  qint64& gedaan, qint64 totaal, const Voortgang& voortgang) {
    const std::unique_ptr<zip_file_t, ZipBestandSluiter> bron(
        libzip().zip_fopen_index(za, in.index, 0));
    auto beschadigd = [&](const QString& waarom) {
        return LeesFout(QStringLiteral("Het zip bestand %1 is beschadigd (%2): %3")
                            .arg(fromAnsi(pakket), fromAnsi(in.naam), waarom));
    };
    if (!bron)
        throw beschadigd(archiefFout(za));
    QFile uit(doel);
    if (!uit.open(QIODevice::WriteOnly))
        throw SchrijfFout(
            QStringLiteral("Het bestand %1 kan niet worden geschreven.").arg(uit.fileName()));
    QByteArray blok(blokGrootte, Qt::Uninitialized);
    zip_uint64_t gelezen = 0;
    for (;;) {
        const zip_int64_t n =
            libzip().zip_fread(bron.get(), blok.data(), zip_uint64_t(blok.size()));
        if (n < 0)
            throw beschadigd(zipFoutTekst(libzip().zip_file_get_error(bron.get())));
        if (n == 0)
            break;
        gelezen += zip_uint64_t(n);
        if (gelezen > in.omvang)
            throw beschadigd(QStringLiteral("groter dan opgegeven"));
        if (uit.write(blok.constData(), n) != n)
            throw SchrijfFout(
                QStringLiteral("Het bestand %1 kan niet worden geschreven.").arg(uit.fileName()));
        gedaan += n;
        if (!meldVoortgang(voortgang, gedaan, totaal))
            throw AfgebrokenFout();
    }
    if (gelezen != in.omvang)
        throw beschadigd(QStringLiteral("kleiner dan opgegeven"));
    if (in.tijd != time_t(-1))
        uit.setFileTime(QDateTime::fromSecsSinceEpoch(in.tijd), QFileDevice::FileModificationTime);
    if (!uit.flush())
        throw SchrijfFout(
            QStringLiteral("Het bestand %1 kan niet worden geschreven.").arg(uit.fileName()));
    uit.close();
}

/// The folders the entries need that do not exist yet, relative to the target, each before the
/// folders in it.
QStringList nieuweMappen(const std::vector<Ingang>& ingangen, const QString& doelHost) {
    QSet<QString> gezien;
    QStringList mappen;
    const QDir doel(doelHost);
    for (const Ingang& in : ingangen) {
        QString map = in.isMap ? in.doel : QFileInfo(in.doel).path();
        while (map.size() > doelHost.size() && !gezien.contains(map) && !QFileInfo::exists(map)) {
            gezien.insert(map);
            mappen << doel.relativeFilePath(map);
            map = QFileInfo(map).path();
        }
    }
    // A parent's name is shorter than its children's.
    std::stable_sort(mappen.begin(), mappen.end(),
                     [](const QString& a, const QString& b) { return a.size() < b.size(); });
    return mappen;
}

/// Puts the package as it is now into the work folder, where libzip changes it: a second name
/// for the same file when the disk allows, else a copy. libzip writes the changed package as a
/// new file, so the package itself stays as it was until the new one replaces it.
void bewerkKopie(const QString& pakketHost, const QString& werkPakket, const std::string& pakket) {
    if (!QFileInfo::exists(pakketHost))
        return;
    if (::link(QFile::encodeName(pakketHost).constData(),
               QFile::encodeName(werkPakket).constData()) == 0 ||
        QFile::copy(pakketHost, werkPakket))
        return;
    throw SchrijfFout(QStringLiteral("Het zip bestand %1 kan niet worden geschreven: %2")
                          .arg(fromAnsi(pakket), redenVanSysteemfout(errno)));
}

/// A file to pack that vanished or became unreadable after it was listed is named, instead of
/// the package being blamed; returns when every file can still be read.
void gooiOnleesbareBron(const std::vector<ZipBestand>& bestanden, const QString& tekst) {
    for (const ZipBestand& b : bestanden) {
        const QFileInfo info(hostPath(b.bron));
        if (!info.isFile() || !info.isReadable())
            throw BestandFout(QStringLiteral("Het bestand %1 kan niet worden gelezen: %2")
                                  .arg(fromAnsi(b.bron),
                                       info.exists() ? tekst : QStringLiteral("het is verdwenen")));
    }
}

} // namespace

bool isVeiligeZipNaam(const std::string& naam) {
    if (naam.empty() || naam.front() == '/')
        return false;
    for (char c : naam)
        if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    const std::string delen = naam.back() == '/' ? naam.substr(0, naam.size() - 1) : naam;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t eind = delen.find('/', begin);
        const std::string deel = delen.substr(begin, eind - begin);
        if (deel.empty() || deel == "." || deel == "..")
            return false;
        if (eind == std::string::npos)
            return true;
        begin = eind + 1;
    }
}

int pakIn(const std::string& pakket, const std::vector<ZipBestand>& bestanden,
          const Voortgang& voortgang) {
    const QString pakketHost = hostPath(pakket);
    if (pakketHost.isEmpty())
        throw SchrijfFout(
            QStringLiteral("Het zip bestand %1 kan niet worden gemaakt.").arg(fromAnsi(pakket)));
    // The package is written in a hidden work folder beside it (libzip's own temporary file
    // included), so a kill leaves nothing in sight and the next run removes what it left.
    const QFileInfo pakketInfo(pakketHost);
    ruimVerlatenWerkOp(pakketInfo.path());
    WerkMap werk(pakketInfo.path(), QStringLiteral("zip"),
                 QDir::toNativeSeparators(pakketInfo.path()));
    const QString werkPakket = werk.bestand(pakketInfo.fileName());
    bewerkKopie(pakketHost, werkPakket, pakket);
    ZipHandvat za = openZip(werkPakket, ZIP_CREATE, pakket);
    int aantal = 0;
    for (const ZipBestand& b : bestanden) {
        if (!isVeiligeZipNaam(b.naam) || b.naam.back() == '/')
            throw BestandFout(QStringLiteral("%1 kan niet in een zip bestand worden gezet.")
                                  .arg(fromAnsi(b.naam)));
        const QString bron = hostPath(b.bron);
        const QFileInfo info(bron);
        if (bron.isEmpty() || !info.isFile() || isBestandNaarLink(bron))
            throw BestandFout(
                QStringLiteral("Het bestand %1 kan niet worden gelezen.").arg(fromAnsi(b.bron)));
        // A folder below the package's that is a link could lead anywhere.
        if (loopDoorLink(pakketInfo.path(), info.path()))
            throw BestandFout(
                QStringLiteral("Het bestand %1 ligt achter een koppeling en wordt niet ingepakt.")
                    .arg(fromAnsi(b.bron)));
        zip_source_t* src =
            libzip().zip_source_file(za.get(), QFile::encodeName(bron).constData(), 0, -1);
        if (!src)
            throw BestandFout(QStringLiteral("Het bestand %1 kan niet worden gelezen: %2")
                                  .arg(fromAnsi(b.bron), archiefFout(za.get())));
        const QByteArray naam = fromAnsi(b.naam).toUtf8();
        const zip_int64_t bestaand =
            libzip().zip_name_locate(za.get(), naam.constData(), ZIP_FL_NOCASE);
        zip_int64_t index = bestaand;
        if (bestaand >= 0) {
            if (libzip().zip_file_replace(za.get(), zip_uint64_t(bestaand), src, 0) != 0)
                index = -1;
            else // the entry takes the spelling of the file now packed
                libzip().zip_file_rename(za.get(), zip_uint64_t(bestaand), naam.constData(),
                                         ZIP_FL_ENC_UTF_8);
        } else {
            index = libzip().zip_file_add(za.get(), naam.constData(), src, ZIP_FL_ENC_UTF_8);
        }
        if (index < 0) {
            libzip().zip_source_free(src);
            throw SchrijfFout(QStringLiteral("%1 kan niet in het zip bestand worden gezet: %2")
                                  .arg(fromAnsi(b.naam), archiefFout(za.get())));
        }
        // Already compressed data is stored; everything else is deflated at zlib's default level.
        // The method is named: libzip drops the level given with its "default" method on a new
        // entry and then deflates at level 9, a third slower for about the same size.
        if (isAlGecomprimeerd(bron))
            libzip().zip_set_file_compression(za.get(), zip_uint64_t(index), ZIP_CM_STORE, 0);
        else
            libzip().zip_set_file_compression(za.get(), zip_uint64_t(index), ZIP_CM_DEFLATE,
                                              zipDeflateNiveau);
        ++aantal;
    }

    SchrijfVoortgang staat{&voortgang};
    if (voortgang) {
        libzip().zip_register_progress_callback_with_state(za.get(), 0.001, meldSchrijven, nullptr,
                                                           &staat);
        libzip().zip_register_cancel_callback_with_state(za.get(), magDoorgaan, nullptr, &staat);
    }
    // libzip writes a temporary file beside the copy and renames it over the copy.
    if (libzip().zip_close(za.get()) != 0) {
        const int code = libzip().zip_error_code_zip(libzip().zip_get_error(za.get()));
        const QString tekst = archiefFout(za.get());
        if (staat.afgebroken || code == ZIP_ER_CANCELLED)
            throw AfgebrokenFout();
        if (code == ZIP_ER_OPEN || code == ZIP_ER_READ || code == ZIP_ER_NOENT ||
            code == ZIP_ER_CHANGED)
            gooiOnleesbareBron(bestanden, tekst);
        throw SchrijfFout(QStringLiteral("Het zip bestand %1 kan niet worden geschreven: %2")
                              .arg(fromAnsi(pakket), tekst));
    }
    za.release();
    // A new package without files is not written at all.
    if (QFileInfo::exists(werkPakket) &&
        std::rename(QFile::encodeName(werkPakket).constData(),
                    QFile::encodeName(pakketHost).constData()) != 0)
        throw SchrijfFout(QStringLiteral("Het zip bestand %1 kan niet worden geschreven: %2")
                              .arg(fromAnsi(pakket), redenVanSysteemfout(errno)));
    return aantal;
}

qint64 uitpakGrens(const std::string& doelmap) {
    QStorageInfo schijf(hostPath(doelmap));
    const qint64 vrij = schijf.isValid() ? schijf.bytesAvailable() : 0;
    return std::max<qint64>(0, vrij - vrij / vrijeDeelNoemer);
}

int pakUit(const std::string& pakket, const std::string& doelmap, const Voortgang& voortgang,
           const std::string& naamInMeldingen) {
    const std::string& getoond = naamInMeldingen.empty() ? pakket : naamInMeldingen;
    const QString doelHost = QDir::cleanPath(hostPath(doelmap));
    if (doelHost.isEmpty() || !QFileInfo(doelHost).isDir())
        throw BestandFout(QStringLiteral("De map %1 bestaat niet.").arg(fromAnsi(doelmap)));
    ZipHandvat za = openZip(hostPath(pakket), ZIP_RDONLY | ZIP_CHECKCONS, getoond);
    const std::vector<Ingang> ingangen = controleerIngangen(za.get(), getoond, doelmap, doelHost);

    // Everything is unpacked into a hidden work folder beside the files it replaces (the same
    // disk, so a rename moves it), and removed with what is left in it in every case.
    WerkMap werk(doelHost, QStringLiteral("uitpakken"), fromAnsi(doelmap));
    qint64 totaal = 0;
    for (const Ingang& in : ingangen)
        totaal += qint64(in.omvang);
    qint64 gedaan = 0;
    if (!meldVoortgang(voortgang, 0, totaal))
        throw AfgebrokenFout();
    std::vector<Plaatsing> plaatsingen;
    const QDir doel(doelHost);
    for (std::size_t i = 0; i < ingangen.size(); ++i) {
        if (ingangen[i].isMap)
            continue;
        const QString naam = QString::number(i);
        pakIngangUit(za.get(), ingangen[i], werk.bestand(naam), getoond, gedaan, totaal, voortgang);
        plaatsingen.push_back({naam, doel.relativeFilePath(ingangen[i].doel)});
    }

    // Everything checked and unpacked: now the files take their places.
    plaatsAlles(werk, nieuweMappen(ingangen, doelHost), plaatsingen);
    const int aantal = int(plaatsingen.size());
    return aantal;
}

} // namespace kvp
