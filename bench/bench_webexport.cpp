// Publishing a guide of 10,000 items as a web site, against the overview of the same guide
// (bench_overzicht's guide: each item with a comment of a few formatted paragraphs), in the same
// run. Both read every comment into a document of its own; the overview then copies it into one
// growing document, the export writes it anew as HTML into the pages of a folder. The export
// should stay within twice the overview.
// Times are CPU time of the measuring thread (the disk's own work is not counted), the best of
// three runs each.
//   bench_webexport [ITEMS]

#include "core/overzicht.h"
#include "richtext/tekstdocument.h"
#include "tools/overzichtdocument.h"
#include "tools/webexport.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextCursor>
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
    gids.wortel->kinderen.clear();
    for (int i = 0; i < aantal; ++i) {
        tstarter* item = gids.nieuwItem();
        item->naam = "Item " + std::to_string(i);
        item->commentaar = tRVF{commentaar(i)};
        // Chapters of items, each item below the one before in groups of five.
        tstarter* ouder = gids.wortel;
        if (i % 5 != 0)
            ouder = gids.wortel->kinderen.back();
        ouder->kinderen.push_back(item);
    }

    OverzichtOpties opties;
    opties.ontopTeksten = false;
    const double overzicht = besteVanDrie([&] {
        QTextDocument doc;
        OverzichtDocument doel(doc);
        WandelVerslag verslag;
        maakoverzicht(
            gids, opties, doel, [](const QString&) {}, verslag);
    });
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
