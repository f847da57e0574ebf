#include "platform/werkmap.h"

#include "platform/datumtijd.h"
#include "platform/fout.h"
#include "platform/veiligschrijven.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvp {

std::function<void(int)> naPlaatsingVoorProef;

namespace {

/// The file in a work folder its owner keeps locked.
const QString slotNaam = QStringLiteral("slot");
/// The list of what a placement moves, written before the first file moves.
const QString journaalNaam = QStringLiteral("journaal");
/// Made when the last file was placed: the work folder holds nothing that is still needed.
const QString klaarNaam = QStringLiteral("klaar");
/// The name in the work folder of the file a placed file replaced.
QString oudNaam(const QString& naam) {
    return QStringLiteral("oud-") + naam;
}

/// Tells a journal from anything else with that name.
constexpr quint32 journaalMerk = 0x4b56504a;
constexpr qint32 journaalVersie = 1;

/// A work folder without a lock file that has not changed for this long was left by a run that
/// was killed while it made the folder.
constexpr qint64 verlatenNaSeconden = 3600;

QByteArray naam8(const QString& pad) {
    return QFile::encodeName(pad);
}

/// Whether anything (a link too) has this name.
bool bestaat(const QString& pad) {
    struct stat st;
    return ::lstat(naam8(pad).constData(), &st) == 0;
}

bool hernoem(const QString& van, const QString& naar) {
    return std::rename(naam8(van).constData(), naam8(naar).constData()) == 0;
}

/// Takes the lock of an open lock file; false when another holds it or the file was removed
/// meanwhile (by whoever held it last).
bool neemSlot(int fd, bool wachten) {
    if (::flock(fd, wachten ? LOCK_EX : LOCK_EX | LOCK_NB) != 0)
        return false;
    struct stat st;
    return ::fstat(fd, &st) == 0 && st.st_nlink > 0;
}

struct Journaal {
    QStringList mappen;
    std::vector<Plaatsing> bestanden;
};

void schrijfJournaal(const WerkMap& werk, const Journaal& j) {
    QSaveFile bestand(werk.bestand(journaalNaam));
    const QString getoond = QDir::toNativeSeparators(bestand.fileName());
    if (!bestand.open(QIODevice::WriteOnly))
        gooiSchrijfFout(bestand, getoond, laatsteSysteemfout());
    QDataStream uit(&bestand);
    uit << journaalMerk << journaalVersie << j.mappen << qint32(j.bestanden.size());
    for (const Plaatsing& p : j.bestanden)
        uit << p.naam << p.doel;
    legVast(bestand, getoond);
}

bool leesJournaal(const QString& werkPad, Journaal& j) {
    QFile bestand(QDir(werkPad).filePath(journaalNaam));
    if (!bestand.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&bestand);
    quint32 merk = 0;
    qint32 versie = 0;
    qint32 aantal = 0;
    in >> merk >> versie >> j.mappen >> aantal;
    if (merk != journaalMerk || versie != journaalVersie || aantal < 0)
        return false;
    for (qint32 i = 0; i < aantal && in.status() == QDataStream::Ok; ++i) {
        Plaatsing p;
        in >> p.naam >> p.doel;
        j.bestanden.push_back(std::move(p));
    }
    return in.status() == QDataStream::Ok;
}

/// A journal comes from the disk, so a name in it may only lead to a place inside the folder:
/// relative, no "." or ".." part, and no part that is a link.
bool ligtBinnen(const QString& ouder, const QString& relatief) {
    if (relatief.isEmpty() || relatief.startsWith(QLatin1Char('/')))
        return false;
    QString pad = ouder;
    for (const QString& deel : relatief.split(QLatin1Char('/'))) {
        if (deel.isEmpty() || deel == QLatin1String(".") || deel == QLatin1String(".."))
            return false;
        pad += QLatin1Char('/') + deel;
        if (QFileInfo(pad).isSymLink())
            return false;
    }
    return true;
}

bool isGewoneNaam(const QString& naam) {
    return !naam.isEmpty() && !naam.contains(QLatin1Char('/')) && naam != QLatin1String(".") &&
           naam != QLatin1String("..");
}

/// Undoes a placement, from the last file to the first: a placed file goes back into the work
/// folder, the file it replaced back into its place; then the folders it made go when empty.
/// Each step looks at what is there, so undoing an undo that was itself interrupted is safe.
/// False when a step failed (the work folder is then still needed).
bool draaiTerug(const QString& werkPad, const QString& ouder, const Journaal& j) {
    const QDir werk(werkPad);
    bool gelukt = true;
    for (auto it = j.bestanden.rbegin(); it != j.bestanden.rend(); ++it) {
        if (!isGewoneNaam(it->naam) || !ligtBinnen(ouder, it->doel)) {
            gelukt = false;
            continue;
        }
        const QString nieuw = werk.filePath(it->naam);
        const QString oud = werk.filePath(oudNaam(it->naam));
        const QString doel = ouder + QLatin1Char('/') + it->doel;
        if (!bestaat(nieuw) && bestaat(doel) && !hernoem(doel, nieuw))
            gelukt = false;
        if (bestaat(oud) && !hernoem(oud, doel))
            gelukt = false;
    }
    for (auto it = j.mappen.crbegin(); it != j.mappen.crend(); ++it)
        if (ligtBinnen(ouder, *it))
            QDir(ouder).rmdir(*it); // only an empty folder goes
    return gelukt;
}

/// Whether what a work folder holds may go: nothing was placed, or everything was, or an
/// interrupted placement was rolled back now.
bool ruimWerkOp(const QString& werkPad, const QString& ouder) {
    const QDir werk(werkPad);
    if (!werk.exists(journaalNaam) || werk.exists(klaarNaam))
        return true;
    Journaal j;
    return leesJournaal(werkPad, j) && draaiTerug(werkPad, ouder, j);
}

void plaatsEen(const WerkMap& werk, const Plaatsing& p) {
    const QString doel = werk.ouder() + QLatin1Char('/') + p.doel;
    const QString getoond = QDir::toNativeSeparators(doel);
    if (!hernoem(doel, werk.bestand(oudNaam(p.naam))) && errno != ENOENT)
        throw SchrijfFout(QStringLiteral("Het bestand %1 kan niet worden vervangen: %2")
                              .arg(getoond, redenVanSysteemfout(errno)));
    // rename() replaces in one step, a read-only file too.
    if (!hernoem(werk.bestand(p.naam), doel))
        throw SchrijfFout(QStringLiteral("Het bestand %1 kan niet worden vervangen: %2")
                              .arg(getoond, redenVanSysteemfout(errno)));
}

} // namespace

WerkMap::WerkMap(const QString& map, const QString& soort, const QString& getoondeMap)
    : ouder_(QDir::cleanPath(map)) {
    auto kanNiet = [&] {
        return SchrijfFout(QStringLiteral("In de map %1 kan niet worden geschreven: %2")
                               .arg(getoondeMap, redenVanSysteemfout(errno)));
    };
    // A run that cleans up may remove the folder between its making and its lock: then it is
    // made again.
    for (;;) {
        QByteArray sjabloon =
            naam8(ouder_ + QStringLiteral("/.kvp-") + soort + QStringLiteral("-XXXXXX"));
        if (!::mkdtemp(sjabloon.data()))
            throw kanNiet();
        pad_ = QFile::decodeName(sjabloon);
        slot_ = ::open(naam8(bestand(slotNaam)).constData(),
                       O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (slot_ < 0) {
            const SchrijfFout fout = kanNiet();
            QDir(pad_).removeRecursively();
            throw fout;
        }
        if (neemSlot(slot_, true))
            return;
        ::close(slot_);
    }
}

WerkMap::~WerkMap() {
    // The lock is held until everything is gone, so no other run works on it meanwhile.
    if (!behouden_)
        QDir(pad_).removeRecursively();
    ::close(slot_);
}

QString WerkMap::bestand(const QString& naam) const {
    return pad_ + QLatin1Char('/') + naam;
}

void plaatsAlles(WerkMap& werk, const QStringList& nieuweMappen,
                 const std::vector<Plaatsing>& bestanden) {
    schrijfJournaal(werk, {nieuweMappen, bestanden});
    const QDir ouder(werk.ouder());
    try {
        for (const QString& map : nieuweMappen)
            if (!ouder.mkdir(map) && !QFileInfo(ouder.filePath(map)).isDir())
                throw SchrijfFout(QStringLiteral("De map %1 kan niet worden gemaakt.")
                                      .arg(QDir::toNativeSeparators(ouder.filePath(map))));
        for (std::size_t i = 0; i < bestanden.size(); ++i) {
            plaatsEen(werk, bestanden[i]);
            if (naPlaatsingVoorProef)
                naPlaatsingVoorProef(int(i) + 1);
        }
    } catch (const Fout&) {
        if (!draaiTerug(werk.pad(), werk.ouder(), {nieuweMappen, bestanden}))
            werk.behoud();
        throw;
    }
    // Should the mark not be made, the work folder still goes when the object does.
    QFile(werk.bestand(klaarNaam)).open(QIODevice::WriteOnly);
}

void ruimVerlatenWerkOp(const QString& map) {
    if (map.isEmpty())
        return; // QDir would take the current folder
    const QDateTime grens = huidigMoment().addSecs(-verlatenNaSeconden);
    const QFileInfoList gevonden = QDir(map).entryInfoList(
        {QStringLiteral(".kvp-*-*")},
        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& info : gevonden) {
        const QString werkPad = info.filePath();
        const int slot = ::open(naam8(QDir(werkPad).filePath(slotNaam)).constData(),
                                O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (slot < 0) {
            if (errno == ENOENT && info.lastModified() < grens)
                QDir(werkPad).removeRecursively();
            continue;
        }
        if (neemSlot(slot, false) && ruimWerkOp(werkPad, QDir::cleanPath(map)))
            QDir(werkPad).removeRecursively();
        ::close(slot);
    }
}

} // namespace kvp
