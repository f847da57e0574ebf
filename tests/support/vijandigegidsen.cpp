/*
 * Builds guide files meant to make a reader spend memory and reads this process's memory figures.
 * getal, begin and kop write raw version prefixes and item headers in host byte order.
 * genesteKoppen and reserveBom repeat such headers until the requested size is reached. bredeBoom
 * instead goes through schrijfVersie, measuring how much one extra child costs. herstelPiek resets
 * the peak before a measurement, so that piekGeheugen then reports what the measured code added.
 */
#include "support/vijandigegidsen.h"

#include "core/tstartplanning.h"
#include "support/versieschrijver.h"

#include <QFile>
#include <cstring>
#include <malloc.h>

namespace kvp::test {

namespace {

void getal(QByteArray& b, std::int32_t v) {
    char d[4];
    std::memcpy(d, &v, 4);
    b.append(d, 4);
}

QByteArray begin(std::int32_t versie) {
    QByteArray b;
    getal(b, versie);
    // Matches schrijfVersie: from version 33 an 8-byte double date follows the version number.
    if (versie >= 33) {
        const double geldigTot = 50000.0;
        char d[8];
        std::memcpy(d, &geldigTot, 8);
        b.append(d, 8);
    }
    return b;
}

void kop(QByteArray& b, const QByteArray& naam, std::int32_t kinderen) {
    getal(b, std::int32_t(naam.size()));
    b += naam;
    getal(b, kinderen);
    // After the appends, b.size() is the marker's own offset, so adding 4 points just past it.
    getal(b, std::int32_t(b.size() + 4)); // the marker: the position after itself
}

/// The smallest item record of any version.
constexpr qint64 kleinsteItem = 73;

// Takes the first number after the field name, a kB figure, and converts it to bytes. Returns -1
// when the file cannot be read or the field is absent.
qint64 veldVan(const char* naam) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& regel : f.readAll().split('\n'))
        if (regel.startsWith(naam))
            return regel.mid(qsizetype(std::strlen(naam)))
                       .trimmed()
                       .split(' ')
                       .first()
                       .toLongLong() *
                   1024;
    return -1;
}

} // namespace

QByteArray genesteKoppen(qint64 grootte, std::int32_t versie) {
    QByteArray b = begin(versie);
    b.reserve(grootte + 16);
    // The loop can overshoot grootte by one 13-byte header (name "x"), which is what the extra 16
    // reserved bytes cover.
    while (b.size() < grootte)
        kop(b, "x", 1);
    return b;
}

QByteArray reserveBom(qint64 grootte, std::int32_t versie) {
    QByteArray b = begin(versie);
    b.reserve(grootte + 16);
    while (b.size() < grootte) {
        // 12 is the size of a header with an empty name. For version 41 and grootte 10000, the
        // first pass gives rest = 10000 - 24 = 9976 and asks for 9976 / 73 = 136 children.
        const qint64 rest = grootte - (b.size() + 12);
        kop(b, {}, std::int32_t(std::max<qint64>(1, rest / kleinsteItem)));
    }
    return b;
}

QByteArray bredeBoom(qint64 grootte, std::int32_t versie) {
    auto metKinderen = [versie](qint64 n) {
        tstartplanning gids;
        for (qint64 i = 0; i < n; ++i)
            gids.wortel->kinderen.push_back(gids.nieuwLeegItem());
        return schrijfVersie(gids, versie);
    };
    // The size difference between one and two children is the cost of one empty item in this
    // version's layout.
    const qint64 een = metKinderen(1).size();
    const qint64 perItem = metKinderen(2).size() - een;
    const QByteArray bytes = metKinderen(std::max<qint64>(1, (grootte - een) / perItem + 1));
    // Dropping the last byte cuts the final item short, so the reader fails only at the very end.
    return bytes.left(bytes.size() - 1);
}

qint64 piekGeheugen() {
    return veldVan("VmHWM:");
}

qint64 huidigGeheugen() {
    return veldVan("VmRSS:");
}

void herstelPiek() {
    // Gives freed heap back first, so the reset peak is not inflated by memory malloc still holds.
    malloc_trim(0);
    // On Linux, writing 5 to clear_refs resets the VmHWM peak to the current resident size.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace kvp::test
