// The overview of a guide of 10,000 items, each with a comment of a few formatted paragraphs,
// against loading the same comments one after another into one QTextDocument, in the same run.
// The overview does the loading too (each comment is read into a document of its own) and then
// copies it into the growing overview; the ratio shows what the walk and the copying add.
// Times are CPU time of the measuring thread, the best of three runs each.
//   bench_overzicht [ITEMS]

#include "commentaargids.h"
#include "core/boomwandelingen.h"

#include <QGuiApplication>
#include <cstdio>
#include <vector>

using namespace kvp;
using namespace kvp::bench;

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int aantal = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;

    tstartplanning gids;
    bench::vulMetCommentaren(gids, aantal);

    int alineas = 0;
    const double overzicht = overzichtTijd(gids, &alineas);
    std::vector<QByteArray> commentaren;
    voorElkItem(*gids.wortel, [&](const tstarter& it) {
        if (it.commentaar)
            commentaren.push_back(it.commentaar->bytes);
    });
    const double laden = besteVanDrie([&] {
        QTextDocument doc;
        for (const QByteArray& c : commentaren)
            laadDocument(c, doc);
    });
    std::printf("items: %d, paragraphs in the overview: %d\n", aantal, alineas);
    std::printf("overview:                  %.3f s\n", overzicht);
    std::printf("loading the comments only: %.3f s\n", laden);
    std::printf("ratio overview / loading:  %.2f\n", overzicht / laden);
    return 0;
}
