// The overview of a guide of 10,000 items, each with a comment of a few formatted paragraphs,
// against loading the same comments one after another into one QTextDocument, in the same run.
// The overview does the loading too (each comment is read into a document of its own) and then
// copies it into the growing overview; the ratio shows what the walk and the copying add.
// Times are CPU time of the measuring thread, the best of three runs each.
//   bench_overzicht [ITEMS]

#include "core/overzicht.h"
#include "richtext/tekstdocument.h"
#include "tools/overzichtdocument.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>

using namespace kvp;

namespace {

double cpuSeconden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double besteVanDrie(const std::function<void()>& werk) {
    double beste = std::numeric_limits<double>::max();
    for (int i = 0; i < 3; ++i) {
        const double begin = cpuSeconden();
        werk();
        beste = std::min(beste, cpuSeconden() - begin);
    }
    return beste;
}

QByteArray commentaar(int n) {
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat vet;
    vet.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Opdracht %1: ").arg(n), vet);
    c.insertText(QStringLiteral("lees de uitleg en maak de som in het werkblad."));
    c.insertBlock();
    QTextCharFormat kleur;
    kleur.setForeground(QColor(0, 0, 255));
    c.insertText(QStringLiteral("Tip: kijk eerst naar de grafiek van opgave %1.").arg(n % 37),
                 kleur);
    return bewaarDocument(doc);
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int aantal = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;

    tstartplanning gids;
    gids.wortel->kinderen.clear();
    std::vector<QByteArray> commentaren;
    for (int i = 0; i < aantal; ++i) {
        tstarter* item = gids.nieuwItem();
        item->naam = "Item " + std::to_string(i);
        item->commentaar = tRVF{commentaar(i)};
        commentaren.push_back(item->commentaar->bytes);
        // Ten chapters of items, each item below the one before in groups of five.
        tstarter* ouder = gids.wortel;
        if (i % 5 != 0)
            ouder = gids.wortel->kinderen.back();
        ouder->kinderen.push_back(item);
    }

    OverzichtOpties opties;
    opties.ontopTeksten = false;
    int alineas = 0;
    const double overzicht = besteVanDrie([&] {
        QTextDocument doc;
        OverzichtDocument doel(doc);
        WandelVerslag verslag;
        maakoverzicht(
            gids, opties, doel, [](const QString&) {}, verslag);
        alineas = doc.blockCount();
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
