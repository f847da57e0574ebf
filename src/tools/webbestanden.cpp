/*
 * Turns arbitrary names into plain file names and places the files of a published site under one
 * folder, keeping every name under "bestanden/" unique without regard to case. neemNaam reserves a
 * name in genomen_; schrijfBestand and plaatje write through schrijfSitebestand, which records
 * each written path in alle_. kopieer copies a file from disk and sends a BMP through plaatje
 * first, so it is published as PNG. Two caches make repeats cheap and stable: plaatjes_ is keyed
 * by the exact picture bytes and gekopieerd_ by the upper-cased expanded Windows name, so the same
 * source always gives the same path.
 */
#include "tools/webbestanden.h"

#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/veiligschrijven.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <filesystem>
#include <optional>

namespace kvp {

namespace {

// Upper bound on the stem that veiligeBestandsnaam keeps after cleaning.
constexpr qsizetype langsteNaam = 60;
// Upper bound on the extension that extensieVan keeps after cleaning.
constexpr qsizetype langsteExtensie = 10;

/// Letters and digits of the text without accents; every other run of characters one "-".
QString alleenGewoneTekens(const QString& tekst) {
    // Decomposition form KD splits an accented letter into its base letter and combining marks,
    // which the loop then drops: "é" becomes "e" plus U+0301 and only "e" is kept. Letters that do
    // not decompose to ASCII, such as Greek ones, fail the test below and turn into "-".
    const QString ontleed = tekst.normalized(QString::NormalizationForm_KD);
    QString uit;
    bool streep = false;
    for (QChar c : ontleed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // Only ASCII letters, digits and "_" are kept; spaces, dots and every other character
        // start a run that yields a single "-". Example: "Één boek.txt" becomes "Een-boek-txt".
        const bool gewoon = c.unicode() < 0x80 && (c.isLetterOrNumber() || c == QLatin1Char('_'));
        if (gewoon) {
            uit += c;
            streep = false;
        } else if (!streep) {
            uit += QLatin1Char('-');
            streep = true;
        }
    }
    // Trimming both ends means the result never starts or ends with "-": "  ab!" gives "ab".
    while (uit.startsWith(QLatin1Char('-')))
        uit.remove(0, 1);
    while (uit.endsWith(QLatin1Char('-')))
        uit.chop(1);
    return uit;
}

QString extensieVan(const QString& bestandsnaam) {
    const qsizetype punt = bestandsnaam.lastIndexOf(QLatin1Char('.'));
    // No dot, or a dot only at the start (".profile"), means no extension; stamVan uses the same
    // rule, so the two always split a name at the same place.
    if (punt <= 0)
        return {};
    // The extension is cleaned, lower-cased and stripped of dashes before it is cut to ten
    // characters: "JPEG" gives "jpeg" and "t a r" gives "tar".
    QString e = alleenGewoneTekens(bestandsnaam.mid(punt + 1)).toLower();
    e.remove(QLatin1Char('-'));
    return e.left(langsteExtensie);
}

QString stamVan(const QString& bestandsnaam) {
    const qsizetype punt = bestandsnaam.lastIndexOf(QLatin1Char('.'));
    return punt <= 0 ? bestandsnaam : bestandsnaam.left(punt);
}

QString laatsteDeel(const QString& naam) {
    // Takes whichever separator comes last; lastIndexOf gives -1 when neither occurs, so mid(0)
    // returns the whole name.
    const qsizetype scheiding =
        std::max(naam.lastIndexOf(QLatin1Char('/')), naam.lastIndexOf(QLatin1Char('\\')));
    return naam.mid(scheiding + 1);
}

/// The picture's format as the site keeps it: "png" or "jpg" for those, "" for any other
/// picture (which is converted to PNG), nothing when the bytes are no picture.
std::optional<QString> plaatjeFormaat(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lezer(&buffer);
    // canRead only identifies the format from the bytes; nothing is decoded here.
    if (!lezer.canRead())
        return std::nullopt;
    const QByteArray f = lezer.format();
    if (f == "png")
        return QStringLiteral("png");
    if (f == "jpeg" || f == "jpg")
        return QStringLiteral("jpg");
    // An empty string (not nullopt) tells plaatje that the bytes are a picture which must be
    // re-encoded as PNG.
    return QString();
}

} // namespace

bool hernoemPad(const QString& van, const QString& naar) {
    std::error_code fout;
    // The error_code overload reports failure through fout instead of throwing.
    std::filesystem::rename(QFile::encodeName(van).toStdString(),
                            QFile::encodeName(naar).toStdString(), fout);
    return !fout;
}

QString veiligeBestandsnaam(const QString& naam) {
    const QString deel = laatsteDeel(naam);
    // The cut to 60 characters can end on a dash, which the loop below removes: a stem whose 60th
    // character is "-" is shortened further.
    QString stam = alleenGewoneTekens(stamVan(deel)).left(langsteNaam);
    while (stam.endsWith(QLatin1Char('-')))
        stam.chop(1);
    if (stam.isEmpty())
        stam = QStringLiteral("bestand");
    const QString extensie = extensieVan(deel);
    return extensie.isEmpty() ? stam : stam + QLatin1Char('.') + extensie;
}

WebBestanden::WebBestanden(const QString& siteMap) : map_(siteMap) {}

QString WebBestanden::neemNaam(const QString& naam, const QString& extensie) {
    // Appending ".x" makes the whole of naam the stem, so a dot inside naam becomes "-" instead of
    // being taken as an extension; stamVan then removes the ".x" again.
    const QString stam = stamVan(veiligeBestandsnaam(naam + QStringLiteral(".x")));
    const QString staart = extensie.isEmpty() ? QString() : QLatin1Char('.') + extensie;
    QString kandidaat = stam + staart;
    // Compared in lower case: a second "foto.png" becomes "foto-2.png", a third "foto-3.png", and
    // "Foto.png" also counts as taken.
    for (int n = 2; genomen_.contains(kandidaat.toLower()); ++n)
        kandidaat = stam + QLatin1Char('-') + QString::number(n) + staart;
    genomen_.insert(kandidaat.toLower());
    return QStringLiteral("bestanden/") + kandidaat;
}

void WebBestanden::schrijfSitebestand(const QString& pad, const QByteArray& bytes) {
    const QString vol = map_ + QLatin1Char('/') + pad;
    // mkpath makes "bestanden" or any other missing folder of the path first.
    const QString map = QFileInfo(vol).absolutePath();
    if (!QDir().mkpath(map))
        throw SchrijfFout(QStringLiteral("De map %1 kan niet worden gemaakt.").arg(map));
    schrijfBestandVeilig(vol, bytes, vol);
    // The path is recorded only after the write has returned.
    alle_.append(pad);
}

QString WebBestanden::schrijfBestand(const QString& naam, const QString& extensie,
                                     const QByteArray& bytes) {
    const QString pad = neemNaam(naam, extensie);
    schrijfSitebestand(pad, bytes);
    return pad;
}

QString WebBestanden::plaatje(const QByteArray& bytes, const QString& naam) {
    // Keyed by the exact bytes: one picture used by several comments or headers becomes a single
    // file, named after the first call's naam.
    if (const auto al = plaatjes_.find(bytes); al != plaatjes_.end())
        return al->second;
    const std::optional<QString> formaat = plaatjeFormaat(bytes);
    // Bytes that are no picture are not cached, so a later call with them checks them again.
    if (!formaat)
        return {};
    QString pad;
    if (!formaat->isEmpty()) {
        pad = schrijfBestand(naam, *formaat, bytes);
    } else {
        // Any other readable format is decoded and saved as PNG; a decoding or encoding failure
        // gives an empty path and caches nothing.
        const QImage beeld = QImage::fromData(bytes);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (beeld.isNull() || !beeld.save(&buffer, "PNG"))
            return {};
        pad = schrijfBestand(naam, QStringLiteral("png"), png);
    }
    plaatjes_.emplace(bytes, pad);
    return pad;
}

QString WebBestanden::kopieer(const std::string& windowsNaam) {
    // The key goes through expandFileName and upperCase, so different spellings of the same
    // Windows path share one copy.
    const std::string sleutel = upperCase(expandFileName(windowsNaam));
    if (const auto al = gekopieerd_.find(sleutel); al != gekopieerd_.end())
        return al->second;
    const QString bron = hostPath(windowsNaam);
    const QFileInfo info(bron);
    // An unreadable or missing source is not cached and gives an empty path.
    if (!info.isFile() || !info.isReadable())
        return {};
    const QString deel = laatsteDeel(fromAnsi(windowsNaam));
    QString pad;
    // If plaatje cannot read or convert the BMP, pad stays empty and the file is copied unchanged
    // with its ".bmp" extension below.
    if (extensieVan(deel) == QLatin1String("bmp")) {
        // A BMP is no picture format of the web: it is published as PNG.
        QFile f(bron);
        if (f.open(QIODevice::ReadOnly))
            pad = plaatje(f.readAll(), stamVan(deel));
    }
    if (pad.isEmpty()) {
        // The name is reserved before the copy; when the copy throws, it stays taken.
        pad = neemNaam(stamVan(deel), extensieVan(deel));
        const QString doel = map_ + QLatin1Char('/') + pad;
        QDir().mkpath(QFileInfo(doel).absolutePath());
        QFile kopie(bron);
        // QFile::copy does not overwrite an existing target, so a leftover file of that name makes
        // this throw.
        if (!kopie.copy(doel))
            throw SchrijfFout(
                QStringLiteral("Het bestand %1 kan niet worden gekopieerd naar %2: %3.")
                    .arg(bron, doel, kopie.errorString()));
        // The copy gets owner read/write and read for group and others, whatever permission bits
        // the source had.
        QFile::setPermissions(doel, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadGroup | QFileDevice::ReadOther);
        alle_.append(pad);
    }
    // Cached for the BMP case too, so both routes give the same path on later calls.
    gekopieerd_.emplace(sleutel, pad);
    return pad;
}

} // namespace kvp
