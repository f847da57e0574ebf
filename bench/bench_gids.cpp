// Reads and writes the guides that maakgidsen made and, in the same run, reads and writes the
// same bytes raw (the whole file into memory; the bytes through the same safe save). Prints the
// times, the ratios, how reading grows from 10,000 to 100,000 items, and the peak memory of a
// read, measured in a child process that does nothing else.
//
// On a virtual machine the first touch of fresh memory can cost far more than the copying itself,
// and whether a buffer gets fresh memory depends on the allocator's state (glibc maps large blocks
// anew each time). The timing process therefore keeps all memory on the heap and never gives it
// back, so that the raw and the guide runs are compared on the work they do, not on page faults,
// and it evicts the caches before every timed run. The raw and the guide runs of each pair take
// turns, so that a change in the machine's load falls on both. Times are the CPU time of the
// measuring thread (user and system), not the wall clock: on a machine shared with other work the
// wall clock mostly measures how long the process waited for a processor. Waiting for the disk (the
// flush of a save) is therefore not in the write times, for the raw save as for the guide.
//   bench_gids FOLDER
//   bench_gids --geheugen FILE     (the child: reads FILE once, prints its memory figures)
//   bench_gids --herhaal FILE N [lezen]   (reads FILE and writes it into memory N times and
//                                   nothing else, or only reads it with `lezen`: a run to
//                                   profile, e.g. under perf record)

#include "core/gidsbestand.h"
#include "platform/paden.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <malloc.h>
#include <tuple>

using namespace kvp;

namespace {

/// A figure from /proc/self/status in kB (VmRSS, VmHWM).
long long statusKb(const char* sleutel) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& regel : f.readAll().split('\n'))
        if (regel.startsWith(sleutel))
            return regel.mid(qsizetype(std::strlen(sleutel)) + 1)
                .trimmed()
                .split(' ')
                .value(0)
                .toLongLong();
    return -1;
}

int geheugenKind(const QString& bestand) {
    const long long voor = statusKb("VmRSS:");
    GeopendeGids g = openGids(windowsPath(bestand), {});
    const long long piek = statusKb("VmHWM:");
    std::printf("%lld %lld %zu\n", voor, piek, g.gids->aantalItems());
    return 0;
}

int herhaal(const QString& bestand, int keer, bool alleenLezen) {
    for (int i = 0; i < keer; ++i) {
        GeopendeGids g = openGids(windowsPath(bestand), {});
        if (alleenLezen)
            continue;
        const QByteArray bytes = gidsAlsBytes(*g.gids);
        if (bytes.isEmpty())
            return 1;
    }
    return 0;
}

/// Writes over a buffer larger than the processor's caches, so that every timed run starts with
/// cold caches: a small guide would otherwise run from cache and a large one not, and their ratio
/// would measure the cache size instead of how the work grows.
void leegCaches() {
    static std::vector<char> groot(std::size_t(768) << 20);
    static char waarde = 0;
    ++waarde;
    for (std::size_t i = 0; i < groot.size(); i += 64)
        groot[i] = waarde;
}

/// CPU time of this thread in milliseconds.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/// One piece of work to time; `voor` runs before each timed run, outside the clock.
struct Werk {
    std::function<void()> doe;
    std::function<void()> voor = {};
};

double eenRun(const Werk& werk) {
    if (werk.voor)
        werk.voor();
    leegCaches();
    const double begin = cpuMs();
    werk.doe();
    return cpuMs() - begin;
}

/// The median (the machine may be shared: the median is less moved by other work than the mean,
/// and not flattered by one lucky run as the minimum is).
double mediaan(std::vector<double> tijden) {
    std::sort(tijden.begin(), tijden.end());
    return tijden[tijden.size() / 2];
}

/// The medians of a few runs of the raw work and of the guide's, in milliseconds, run in turns:
/// when the load of a shared machine changes, it moves both alike, and their ratio holds.
std::pair<double, double> inBeurten(int keer, const Werk& ruw, const Werk& gids) {
    std::vector<double> ruwTijden, gidsTijden;
    for (int i = 0; i < keer; ++i) {
        ruwTijden.push_back(eenRun(ruw));
        gidsTijden.push_back(eenRun(gids));
    }
    return {mediaan(ruwTijden), mediaan(gidsTijden)};
}

struct Meting {
    QString naam;
    qint64 grootte = 0;
    double lezen = 0, ruwLezen = 0, schrijven = 0, ruwSchrijven = 0;
    double geheugen = 0, ruwGeheugen = 0; ///< the guide record into memory; a plain copy
    double piekMb = -1;
};

QByteArray leesRuw(const QString& pad) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + pad.toStdString());
    return f.readAll();
}

void schrijfRuw(const QString& pad, const QByteArray& bytes) {
    QSaveFile f(pad);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw std::runtime_error("cannot write " + pad.toStdString());
}

Meting meet(const QString& map, const char* naam, int keer) {
    Meting m;
    m.naam = QString::fromLatin1(naam);
    const QString pad = QDir(map).absoluteFilePath(m.naam);
    const QString uit = QDir(map).absoluteFilePath(QStringLiteral("uit-") + m.naam);
    const QString uitRuw = QDir(map).absoluteFilePath(QStringLiteral("uit-ruw-") + m.naam);
    const QByteArray bytes = leesRuw(pad); // also brings the file into the page cache
    m.grootte = bytes.size();

    // What a run read is released before the next run starts, outside the clock.
    QByteArray ruw;
    std::unique_ptr<tstartplanning> gids;
    std::tie(m.ruwLezen, m.lezen) =
        inBeurten(keer, {[&] { ruw = leesRuw(pad); }, [&] { ruw = QByteArray(); }},
                  {[&] { gids = openGids(windowsPath(pad), {}).gids; }, [&] { gids.reset(); }});
    if (ruw.size() != m.grootte)
        throw std::runtime_error("size changed");
    gids->volledigPad = windowsPath(uit);
    std::tie(m.ruwSchrijven, m.schrijven) =
        inBeurten(keer, {[&] { schrijfRuw(uitRuw, bytes); }}, {[&] { schrijfgids(*gids); }});
    const auto weg = [&] { ruw = QByteArray(); };
    std::tie(m.ruwGeheugen, m.geheugen) =
        inBeurten(keer, {[&] { ruw = QByteArray(bytes.constData(), bytes.size()); }, weg},
                  {[&] { ruw = gidsAlsBytes(*gids); }, weg});
    if (leesRuw(uit) != bytes)
        throw std::runtime_error("the written guide differs from the one read");
    QFile::remove(uit);
    QFile::remove(uitRuw);

    QProcess kind;
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--geheugen"), pad});
    if (kind.waitForFinished(600000)) {
        const QList<QByteArray> d = kind.readAllStandardOutput().trimmed().split(' ');
        if (d.size() >= 2)
            m.piekMb = (d[1].toLongLong() - d[0].toLongLong()) / 1024.0;
    }
    return m;
}

const char* oordeel(bool goed) {
    return goed ? "ok" : "MISSED";
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--geheugen") == 0)
        return geheugenKind(QString::fromLocal8Bit(argv[2]));
    const bool herhalen = (argc == 4 || argc == 5) && std::strcmp(argv[1], "--herhaal") == 0;
    if (argc != 2 && !herhalen) {
        std::fprintf(stderr, "usage: bench_gids FOLDER (made by maakgidsen) | --herhaal FILE N\n");
        return 2;
    }
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    if (herhalen)
        return herhaal(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]),
                       argc == 5 && std::strcmp(argv[4], "lezen") == 0);
    const QString map = QString::fromLocal8Bit(argv[1]);
    std::vector<Meting> metingen;
    try {
        metingen.push_back(meet(map, "items10k.kvp", 9));
        metingen.push_back(meet(map, "items100k.kvp", 5));
        metingen.push_back(meet(map, "plaatjes.kvp", 7));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }

    std::printf("%-14s %9s | %9s %9s %6s | %9s %9s %6s | %10s %10s\n", "guide", "MB", "read ms",
                "raw ms", "ratio", "write ms", "raw ms", "ratio", "peak MB", "limit MB");
    for (const Meting& m : metingen) {
        const double mb = m.grootte / 1048576.0;
        std::printf("%-14s %9.1f | %9.2f %9.2f %6.2f | %9.2f %9.2f %6.2f | %10.1f %10.1f\n",
                    qPrintable(m.naam), mb, m.lezen, m.ruwLezen, m.lezen / m.ruwLezen, m.schrijven,
                    m.ruwSchrijven, m.schrijven / m.ruwSchrijven, m.piekMb, 2 * mb + 50);
    }
    std::printf(
        "\nwriting the record into memory (no file, no flush to disk) against a plain copy:\n");
    for (const Meting& m : metingen)
        std::printf("%-14s %9.2f ms  copy %7.2f ms  ratio %6.2f\n", qPrintable(m.naam), m.geheugen,
                    m.ruwGeheugen, m.geheugen / m.ruwGeheugen);
    const Meting& k = metingen[0];
    const Meting& g = metingen[1];
    const Meting& p = metingen[2];
    const double groeiLezen = g.lezen / k.lezen;
    const double groeiSchrijven = g.schrijven / k.schrijven;
    std::printf("\ngrowth 100k / 10k items: read %.2f, write %.2f, write into memory %.2f "
                "(file size %.2f)\n",
                groeiLezen, groeiSchrijven, g.geheugen / k.geheugen, double(g.grootte) / k.grootte);
    QFile belasting(QStringLiteral("/proc/loadavg"));
    if (belasting.open(QIODevice::ReadOnly))
        std::printf("load average while measuring: %s", belasting.readAll().constData());
    std::printf("\ntargets:\n");
    std::printf("  pictures: read %.2f x raw, write %.2f x raw (<= 2)            %s\n",
                p.lezen / p.ruwLezen, p.schrijven / p.ruwSchrijven,
                oordeel(p.lezen / p.ruwLezen <= 2 && p.schrijven / p.ruwSchrijven <= 2));
    std::printf("  items: growth read %.2f, write %.2f (8 to 12)                 %s\n", groeiLezen,
                groeiSchrijven,
                oordeel(groeiLezen >= 8 && groeiLezen <= 12 && groeiSchrijven >= 8 &&
                        groeiSchrijven <= 12));
    bool items = true;
    for (const Meting* m : {&k, &g}) {
        const double rl = m->lezen / m->ruwLezen, rs = m->schrijven / m->ruwSchrijven;
        items = items && rl <= 15 && rs <= 15;
        std::printf("  %s: read %.2f x raw, write %.2f x raw (<= 15)\n", qPrintable(m->naam), rl,
                    rs);
    }
    std::printf("  items within 15 x raw                                           %s\n",
                oordeel(items));
    bool geheugen = true;
    for (const Meting& m : metingen)
        geheugen = geheugen && m.piekMb >= 0 && m.piekMb <= 2 * m.grootte / 1048576.0 + 50;
    std::printf("  peak memory while reading <= 2 x file size + 50 MB              %s\n",
                oordeel(geheugen));
    const double lezenGroot = g.lezen / g.ruwLezen, geheugenGroot = g.geheugen / g.ruwGeheugen,
                 schrijvenPlaatjes = p.schrijven / p.ruwSchrijven;
    std::printf("  %s: read %.2f x reading its bytes (<= 4)             %s\n", qPrintable(g.naam),
                lezenGroot, oordeel(lezenGroot <= 4));
    std::printf("  %s: write into memory %.2f x a copy (<= 4)           %s\n", qPrintable(g.naam),
                geheugenGroot, oordeel(geheugenGroot <= 4));
    std::printf("  %s: write %.2f x raw (<= 1.2)                         %s\n", qPrintable(p.naam),
                schrijvenPlaatjes, oordeel(schrijvenPlaatjes <= 1.2));
    return 0;
}
