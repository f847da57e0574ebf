#include "platform/mapindex.h"

#include "platform/datumtijd.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <sys/stat.h>

namespace kvp {

namespace {

/// What identifies a folder's state: its inode and its modification and change times.
struct MapStempel {
    dev_t apparaat = 0;
    ino_t inode = 0;
    timespec gewijzigd{};
    timespec veranderd{};
    bool geldig = false;
};

bool gelijk(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool operator==(const MapStempel& a, const MapStempel& b) {
    return a.geldig && b.geldig && a.apparaat == b.apparaat && a.inode == b.inode &&
           gelijk(a.gewijzigd, b.gewijzigd) && gelijk(a.veranderd, b.veranderd);
}

MapStempel stempel(const QString& map) {
    struct stat st {};
    MapStempel s;
    if (::stat(QFile::encodeName(map).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return s;
    s.apparaat = st.st_dev;
    s.inode = st.st_ino;
    s.gewijzigd = st.st_mtim;
    s.veranderd = st.st_ctim;
    s.geldig = true;
    return s;
}

bool voor(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

struct MapIndex {
    MapStempel stempel;
    /// 0 for a folder that had settled when it was read; else the operation (EenLezingPerMap) for
    /// which it was read, the only one that may use it.
    long long bereik = 0;
    QHash<QString, QString> namen; ///< key → the first entry in listing order with that key
};

// Folders beyond this many are forgotten all at once: a walk over a whole disk does not keep an
// index of every folder it passed.
constexpr qsizetype meesteMappen = 4096;

QMutex slot;
QHash<QString, MapIndex> indexen;
std::atomic<long long> lezingen{0};
std::atomic<long long> laatsteBereik{0};
thread_local int bereiken = 0;
thread_local long long ditBereik = 0;

QHash<QString, QString> leesMap(const QString& map) {
    ++lezingen;
    QHash<QString, QString> namen;
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString naam = it.fileName();
        const QString sleutel = hoofdletterSleutel(naam);
        if (!namen.contains(sleutel)) // the first in listing order answers
            namen.insert(sleutel, naam);
    }
    return namen;
}

} // namespace

QString hoofdletterSleutel(QStringView naam) {
    // As Qt's case-insensitive comparison: every UTF-16 unit folded on its own, a low surrogate
    // as part of the character it completes.
    QString sleutel;
    sleutel.reserve(naam.size());
    char16_t vorige = 0;
    for (const QChar teken : naam) {
        const char16_t c = teken.unicode();
        if (QChar::isLowSurrogate(c) && QChar::isHighSurrogate(vorige))
            sleutel +=
                QChar(QChar::lowSurrogate(QChar::toCaseFolded(QChar::surrogateToUcs4(vorige, c))));
        else
            sleutel += QChar(char16_t(QChar::toCaseFolded(char32_t(c))));
        vorige = c;
    }
    return sleutel;
}

QString zoekInMapZonderHoofdletters(const QString& map, const QString& naam) {
    const QString sleutel = hoofdletterSleutel(naam);
    const MapStempel nu = stempel(map);
    if (!nu.geldig)
        return {};
    {
        QMutexLocker vast(&slot);
        const auto it = indexen.constFind(map);
        if (it != indexen.constEnd() && it->stempel == nu &&
            (it->bereik == 0 || it->bereik == ditBereik))
            return it->namen.value(sleutel);
    }
    // File systems that keep times in whole or even seconds (FAT, some network shares) round a
    // change down: a folder counts as settled only when it last changed two seconds before.
    // (The moment comes from the program's clock, which tests may set on.)
    const qint64 ms = huidigMoment().toMSecsSinceEpoch() - 2000;
    const timespec begin{time_t(ms / 1000), long(ms % 1000) * 1000000};
    MapIndex index{nu, 0, leesMap(map)};
    const QString gevonden = index.namen.value(sleutel);
    // Kept when the folder did not change while it was read, for every later lookup when its
    // last change lies before the reading began (less the margin), else for this operation only.
    const bool bezonken = voor(nu.gewijzigd, begin) && voor(nu.veranderd, begin);
    if (!bezonken)
        index.bereik = ditBereik;
    if (stempel(map) == nu && (bezonken || bereiken > 0)) {
        QMutexLocker vast(&slot);
        if (indexen.size() >= meesteMappen)
            indexen.clear();
        indexen.insert(map, std::move(index));
    }
    return gevonden;
}

EenLezingPerMap::EenLezingPerMap() {
    if (bereiken++ == 0)
        ditBereik = ++laatsteBereik;
}

EenLezingPerMap::~EenLezingPerMap() {
    if (--bereiken == 0)
        ditBereik = 0;
}

long long mapIndexLezingen() {
    return lezingen;
}

} // namespace kvp
