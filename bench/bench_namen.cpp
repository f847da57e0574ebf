// Looking up names in another letter case, as the file check does for items whose stored names
// are upper case: 1,000 and 8,000 files in one folder, each asked for by its upper-case Windows
// name (fileExists through the path model), and the same names found by reading the whole folder
// for each, as before the folders were indexed. Prints the times and the ratio of the large to the
// small size (8 for a lookup whose total time is linear in the number of names), in one run. The
// times are the processor time, so that other work on a shared machine does not change the
// ratios much.
//
//   bench_namen

#include "platform/datumtijd.h"
#include "platform/paden.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

namespace {

double klok() {
    return double(std::clock()) / CLOCKS_PER_SEC;
}

QString maakMap(QTemporaryDir& map, int aantal) {
    for (int i = 0; i < aantal; ++i) {
        QFile f(map.filePath(QStringLiteral("bestand%1.tlx").arg(i)));
        f.open(QIODevice::WriteOnly);
    }
    return map.path();
}

double metIndex(const QString& map, int aantal) {
    const std::string windows = kvp::windowsPath(map);
    const double begin = klok();
    int gevonden = 0;
    for (int i = 0; i < aantal; ++i)
        gevonden += kvp::fileExists(windows + "\\BESTAND" + std::to_string(i) + ".TLX");
    const double tijd = klok() - begin;
    if (gevonden != aantal)
        std::printf("  (%d van %d gevonden)\n", gevonden, aantal);
    return tijd;
}

double doorLezen(const QString& map, int aantal) {
    const double begin = klok();
    int gevonden = 0;
    for (int i = 0; i < aantal; ++i) {
        const QString naam = QStringLiteral("BESTAND%1.TLX").arg(i);
        QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            if (it.fileName().compare(naam, Qt::CaseInsensitive) == 0) {
                ++gevonden;
                break;
            }
        }
    }
    (void)gevonden;
    return klok() - begin;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // The folders are read as folders that were written a minute ago, not just now.
    kvp::installeerKlok([] { return QDateTime::currentDateTime().addSecs(60); });
    QTemporaryDir klein, groot;
    const QString a = maakMap(klein, 1000);
    const QString b = maakMap(groot, 8000);
    const double ia = metIndex(a, 1000), ib = metIndex(b, 8000);
    std::printf("Namen in hoofdletters, met index: 1.000 %.3f s, 8.000 %.3f s, verhouding %.1f\n",
                ia, ib, ia > 0 ? ib / ia : 0.0);
    const double la = doorLezen(a, 1000), lb = doorLezen(b, 8000);
    std::printf("Namen in hoofdletters, map per naam gelezen: 1.000 %.3f s, 8.000 %.3f s, "
                "verhouding %.1f\n",
                la, lb, la > 0 ? lb / la : 0.0);
    return 0;
}
