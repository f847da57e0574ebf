// Building the two item trees of the main window for a guide of 10,000 items, against filling a
// plain QTreeWidget with the same names in the same shape in the same run; switching between the
// authoring and the student tab on that guide; a tree edit; and taking back ("Ongedaan maken") the
// removal of a branch of about 1,000 items and a move. Prints the best of a few rounds and the
// ratio.
//
//   bench_bomen GUIDE.kvp        (bench.sh passes the generated items10k.kvp)

#include "core/gidsbestand.h"
#include "core/gidsdocument.h"
#include "core/tstartplanning.h"
#include "platform/ansi.h"
#include "ui/main/itemboom.h"
#include "ui/main/tstarterform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QUndoGroup>
#include <algorithm>
#include <cstdio>
#include <memory>

using namespace kvp;

namespace {

std::unique_ptr<tstartplanning> lees(const std::string& bestand) {
    GeopendeGids geopend = openGids(
        bestand, [](const QString& tekst) { std::fprintf(stderr, "%s\n", qPrintable(tekst)); });
    return std::move(geopend.gids);
}

int tel(const tstarter& item) {
    int n = 1;
    for (const tstarter* kind : item.kinderen)
        n += tel(*kind);
    return n;
}

void vulPlat(QTreeWidgetItem* ouder, const tstarter& item) {
    for (const tstarter* kind : item.kinderen) {
        auto* ingang = new QTreeWidgetItem(ouder, {fromAnsi(kind->naam)});
        vulPlat(ingang, *kind);
    }
}

/// The baseline: both trees filled as plain QTreeWidgets, redrawing suspended, as the program does.
qint64 vulTweePlatteBomen(const tstartplanning& gids) {
    QTreeWidget boom1, boom2;
    QElapsedTimer t;
    t.start();
    for (QTreeWidget* boom : {&boom1, &boom2}) {
        boom->setUpdatesEnabled(false);
        vulPlat(boom->invisibleRootItem(), *gids.wortel);
        boom->setUpdatesEnabled(true);
    }
    return t.nsecsElapsed();
}

/// Makes the first top-level item the parent of the ones after it until its branch holds at
/// least `doel` items; returns it.
tstarter* maakTak(tstartplanning& gids, int doel) {
    std::vector<tstarter*>& boven = gids.wortel->kinderen;
    tstarter* tak = boven.front();
    while (tel(*tak) < doel && boven.size() > 1) {
        tak->kinderen.push_back(boven[1]);
        boven.erase(boven.begin() + 1);
    }
    return tak;
}

qint64 beste(qint64 huidig, qint64 nieuw) {
    return huidig < 0 ? nieuw : std::min(huidig, nieuw);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_bomen GUIDE.kvp\n");
        return 2;
    }
    // Start-up makes the program's folder the current one, so the name is made absolute first.
    const std::string gidsBestand =
        QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath().toStdString();
    TstarterForm venster;
    venster.zetArgumenten({QStringLiteral("ZEVANT")});
    venster.resize(1280, 800);
    venster.starteerstekeer();
    venster.show();
    QApplication::processEvents();

    const int rondes = 5;
    qint64 besteBomen = -1, besteVlak = -1, besteNaarStudent = -1, besteNaarMaak = -1,
           besteVervangen = -1, besteBewerking = -1, besteTerugTak = -1, besteTerugZet = -1;
    int items = 0, takItems = 0;
    for (int r = 0; r < rondes; ++r) {
        std::unique_ptr<tstartplanning> plat = lees(gidsBestand);
        items = tel(*plat->wortel) - 1;
        besteVlak = beste(besteVlak, vulTweePlatteBomen(*plat));

        // The window starts from a new guide, so only the building is timed. The authoring tree
        // comes with showing the opened guide, the student tree with vulStudentBoom.
        venster.toonGeopendeGids(std::make_unique<tstartplanning>());
        std::unique_ptr<tstartplanning> gids = lees(gidsBestand);
        QElapsedTimer t;
        t.start();
        venster.toonGeopendeGids(std::move(gids));
        venster.vulStudentBoom();
        besteBomen = beste(besteBomen, t.nsecsElapsed());
        QApplication::processEvents();

        t.restart();
        venster.tabSet1()->setCurrentIndex(1);
        QApplication::processEvents();
        besteNaarStudent = beste(besteNaarStudent, t.nsecsElapsed());
        t.restart();
        venster.tabSet1()->setCurrentIndex(0);
        QApplication::processEvents();
        besteNaarMaak = beste(besteNaarMaak, t.nsecsElapsed());

        // A tree edit: an entry in the middle of the authoring tree moved down and back up with
        // the arrow buttons, timed per move.
        ItemBoom* boom1 = venster.treeView1();
        const QList<QTreeWidgetItem*> ingangen = boom1->alleIngangen();
        boom1->setCurrentItem(ingangen.value(ingangen.size() / 2));
        auto* omlaag = venster.findChild<QPushButton*>(QStringLiteral("SpeedButton3"));
        auto* omhoog = venster.findChild<QPushButton*>(QStringLiteral("SpeedButton2"));
        const int zetten = 20;
        t.restart();
        for (int z = 0; z < zetten; ++z)
            (z % 2 ? omhoog : omlaag)->click();
        QApplication::processEvents();
        besteBewerking = beste(besteBewerking, t.nsecsElapsed() / zetten);

        // Undo: a removed branch of about 1,000 items comes back, and a move goes back.
        GidsDocument& document = venster.document();
        gids = lees(gidsBestand);
        tstarter* tak = maakTak(*gids, 1000);
        takItems = tel(*tak);
        venster.toonGeopendeGids(std::move(gids));
        QApplication::processEvents();
        venster.treeView1()->setCurrentItem(venster.treeView1()->topLevelItem(1));
        document.verwijder(tak);
        QApplication::processEvents();
        t.restart();
        document.stapels().undo();
        QApplication::processEvents();
        besteTerugTak = beste(besteTerugTak, t.nsecsElapsed());
        omlaag->click();
        QApplication::processEvents();
        t.restart();
        document.stapels().undo();
        QApplication::processEvents();
        besteTerugZet = beste(besteTerugZet, t.nsecsElapsed());

        // Opening the guide once more over the open one: the old trees and items go first.
        gids = lees(gidsBestand);
        t.restart();
        venster.toonGeopendeGids(std::move(gids));
        venster.vulStudentBoom();
        besteVervangen = beste(besteVervangen, t.nsecsElapsed());
    }
    std::printf(
        "both item trees for %d items: %.1f ms, two plain QTreeWidgets %.1f ms, ratio %.2f\n",
        items, besteBomen / 1e6, besteVlak / 1e6, double(besteBomen) / double(besteVlak));
    std::printf(
        "the same over an open guide of %d items (old trees and items released first): %.1f ms\n",
        items, besteVervangen / 1e6);
    std::printf("tab switch on %d items: to the student page %.1f ms, back to authoring %.1f ms\n",
                items, besteNaarStudent / 1e6, besteNaarMaak / 1e6);
    std::printf("tree edit (an entry moved one place) on %d items: %.2f ms\n", items,
                besteBewerking / 1e6);
    std::printf(
        "undo on %d items: a removed branch of %d items back %.2f ms, a move back %.2f ms\n", items,
        takItems, besteTerugTak / 1e6, besteTerugZet / 1e6);
    return 0;
}
