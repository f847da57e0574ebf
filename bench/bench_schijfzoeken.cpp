// The drive search over a synthetic tree of 100,000 entries, against `find` on the same tree in
// the same run. Prints the best of a few runs of each and their ratio.
//
//   bench_schijfzoeken [entries]

#include "platform/datumtijd.h"
#include "platform/paden.h"
#include "settings/schijfzoeken.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

namespace {

// Folders of 9 files and up to 3 sub-folders each, breadth first, until the count is reached.
int maakBoom(const QString& wortel, int entries) {
    int gemaakt = 0;
    QStringList wachtrij{wortel};
    int volgnummer = 0;
    while (gemaakt < entries && !wachtrij.isEmpty()) {
        const QString map = wachtrij.takeFirst();
        for (int i = 0; i < 9 && gemaakt < entries; ++i, ++gemaakt) {
            QFile f(map + QStringLiteral("/bestand%1.dat").arg(volgnummer++));
            f.open(QIODevice::WriteOnly);
        }
        for (int i = 0; i < 3 && gemaakt < entries; ++i, ++gemaakt) {
            const QString sub = map + QStringLiteral("/Map%1").arg(volgnummer++);
            QDir().mkdir(sub);
            wachtrij.append(sub);
        }
    }
    return gemaakt;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir tmp;
    const QString wortel = tmp.path() + QStringLiteral("/drive_c");
    QDir().mkpath(wortel);
    const int gemaakt = maakBoom(wortel, entries);
    kvp::setDriveMap({{'C', wortel}});

    // The name is nowhere in the tree, so both walk all of it.
    const std::string naam = "TELLOX.EXE";
    const int rondes = 5;
    qint64 besteZoek = -1, besteFind = -1;
    for (int r = 0; r < rondes; ++r) {
        QElapsedTimer t;
        t.start();
        const std::string gevonden = kvp::zoekProgramma(naam, 37900.0);
        const qint64 ns = t.nsecsElapsed();
        if (!gevonden.empty())
            std::fprintf(stderr, "unexpected find: %s\n", gevonden.c_str());
        besteZoek = besteZoek < 0 ? ns : std::min(besteZoek, ns);

        QProcess find;
        t.restart();
        find.start(QStringLiteral("find"),
                   {wortel, QStringLiteral("-iname"), QString::fromStdString(naam)});
        find.waitForFinished(-1);
        const qint64 nsFind = t.nsecsElapsed();
        besteFind = besteFind < 0 ? nsFind : std::min(besteFind, nsFind);
    }
    std::printf("drive search over %d entries: zoekProgramma %.1f ms, find %.1f ms, ratio %.2f\n",
                gemaakt, besteZoek / 1e6, besteFind / 1e6, double(besteZoek) / double(besteFind));
    return 0;
}
