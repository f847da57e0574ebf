// Publishing a guide of 10,000 items as a web site, against the overview of the same guide
// (bench_overzicht's guide: each item with a comment of a few formatted paragraphs), in the same
// run. Both read every comment into a document of its own; the overview then copies it into one
// growing document, the export writes it anew as HTML into the pages of a folder. The export
// should stay within twice the overview.
// Times are CPU time of the measuring thread (the disk's own work is not counted), the best of
// three runs each.
//   bench_webexport [ITEMS]

#include "commentaargids.h"
#include "tools/webexport.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace kvp;
using namespace kvp::bench;

namespace {

qint64 mapGrootte(const QString& map) {
    qint64 n = 0;
    for (const QFileInfo& f : QDir(map).entryInfoList(QDir::Files))
        n += f.size();
    return n;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int aantal = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;

    tstartplanning gids;
    bench::vulMetCommentaren(gids, aantal);

    const double overzicht = overzichtTijd(gids);
    qint64 bytes = 0;
    int paginas = 0;
    const double export_ = besteVanDrie([&] {
        QTemporaryDir map;
        const WebVerslag verslag = schrijfWebsite(gids, map.path(), [](const QString&) {});
        paginas = verslag.paginas;
        bytes = mapGrootte(map.path());
    });
    std::printf("items: %d, pages: %d, site: %lld bytes\n", aantal, paginas,
                static_cast<long long>(bytes));
    std::printf("overview:                 %.3f s\n", overzicht);
    std::printf("web export:               %.3f s\n", export_);
    std::printf("ratio export / overview:  %.2f (%s 2)\n", export_ / overzicht,
                export_ <= 2 * overzicht ? "within" : "above");
    return 0;
}
