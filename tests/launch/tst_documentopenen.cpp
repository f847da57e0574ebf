// Documents, pictures and web pages of an item reach the desktop through the real starter, also
// when their names hold spaces (the start text then quotes them).

#include "core/tstartplanning.h"
#include "launch/itemstarten.h"
#include "platform/paden.h"
#include "platform/starter.h"
#include "settings/instellingen.h"
#include "support/tijdelijkeschijven.h"

#include "support/proefopener.h"

#include <QTest>
#include <QUrl>
#include <memory>

using namespace kvp;
using namespace kvp::test;

class TstDocumentOpenen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void documentEnWebadresMetSpaties();

private:
    std::unique_ptr<TijdelijkeSchijven> schijven;
    std::unique_ptr<tstartplanning> gids;
};

// Drives are created before the guide and the starter because the guide folder lives on drive D;
// the folder name holds a space, so every path built from it needs quoting or encoding further on.
void TstDocumentOpenen::init() {
    schijven = std::make_unique<TijdelijkeSchijven>();
    // Only the relative name "verslag 1.doc" is set on the item, so the starter has to find the
    // document under the guide folder; the expected URL below is built from that folder on the
    // host.
    installeerStarter(nullptr); // the real one
    gids = std::make_unique<tstartplanning>();
    gids->gidsMap = "D:\\Mijn gids\\";
    huidigeGids = gids.get();
    schijven->maakBestand('D', QStringLiteral("Mijn gids/verslag 1.doc"));
    setCurrentFolder(gids->gidsMap);
}

// The global guide pointer is cleared before the guide is destroyed, so it never points at freed
// memory between tests.
void TstDocumentOpenen::cleanup() {
    huidigeGids = nullptr;
    gids.reset();
    schijven.reset();
}

void TstDocumentOpenen::documentEnWebadresMetSpaties() {
    tstarter* document = gids->nieuwItem();
    document->programmakeuze = soortAssociatie;
    document->associatieBestand = "verslag 1.doc";
    tstarter* film = gids->nieuwItem();
    film->programmakeuze = soortBeeldGeluid;
    film->beeldGeluidBestand = "http://school.nl/film 1.mp4";

    // One at a time: the openers run side by side otherwise.
    ProefOpener desktop;
    // The starts are checked one by one because each start adds one entry to the opener's list, so
    // the count shows that exactly one opener ran.
    QCOMPARE(int(starteItem(*document)), int(StartGevolg::gestart));
    QCOMPARE(desktop.geopend().size(), 1);
    QCOMPARE(int(starteItem(*film)), int(StartGevolg::gestart));
    QCOMPARE(desktop.geopend().size(), 2);
    // A double-click on the file field opens the same document again, which makes the third entry
    // in the list.
    bestandvragenDblClick(*gids, tagGeenProgramma, "verslag 1.doc");

    const QStringList geopend = desktop.geopend();
    QCOMPARE(geopend.size(), 3);
    // Full encoding turns the spaces into %20, in the file URL and in the web address alike.
    const QString bestand =
        QUrl::fromLocalFile(schijven->schijf('D') + QStringLiteral("/Mijn gids/verslag 1.doc"))
            .toString(QUrl::FullyEncoded);
    QCOMPARE(geopend[0], bestand);
    QCOMPARE(geopend[1], QStringLiteral("http://school.nl/film%201.mp4"));
    QCOMPARE(geopend[2], bestand);
}

QTEST_MAIN(TstDocumentOpenen)
#include "tst_documentopenen.moc"
