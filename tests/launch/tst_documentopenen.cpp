// Documents, pictures and web pages of an item reach the desktop through the real starter, also
// when their names hold spaces (the start text then quotes them).

#include "core/tstartplanning.h"
#include "launch/itemstarten.h"
#include "platform/paden.h"
#include "platform/starter.h"
#include "settings/instellingen.h"
#include "support/tijdelijkeschijven.h"

#include <QDesktopServices>
#include <QUrl>
#include <QtTest>
#include <memory>

using namespace kvp;
using namespace kvp::test;

/// Stands in for the desktop: remembers every address it is asked to open.
class Desktop : public QObject {
    Q_OBJECT
public:
    QList<QUrl> geopend;
public slots:
    void open(const QUrl& adres) { geopend << adres; }
};

class TstDocumentOpenen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void documentEnWebadresMetSpaties();

private:
    std::unique_ptr<TijdelijkeSchijven> schijven;
    std::unique_ptr<tstartplanning> gids;
    Desktop desktop;
};

void TstDocumentOpenen::init() {
    schijven = std::make_unique<TijdelijkeSchijven>();
    for (const char* schema : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(schema), &desktop, "open");
    installeerStarter(nullptr); // the real one
    gids = std::make_unique<tstartplanning>();
    gids->gidsMap = "D:\\Mijn gids\\";
    huidigeGids = gids.get();
    schijven->maakBestand('D', QStringLiteral("Mijn gids/verslag 1.doc"));
    setCurrentFolder(gids->gidsMap);
}

void TstDocumentOpenen::cleanup() {
    for (const char* schema : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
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

    QCOMPARE(int(starteItem(*document)), int(StartGevolg::gestart));
    QCOMPARE(int(starteItem(*film)), int(StartGevolg::gestart));
    bestandvragenDblClick(*gids, tagGeenProgramma, "verslag 1.doc");

    QCOMPARE(desktop.geopend.size(), 3);
    const QUrl bestand =
        QUrl::fromLocalFile(schijven->schijf('D') + QStringLiteral("/Mijn gids/verslag 1.doc"));
    QCOMPARE(desktop.geopend[0], bestand);
    QCOMPARE(desktop.geopend[1].toString(QUrl::FullyEncoded),
             QStringLiteral("http://school.nl/film%201.mp4"));
    QCOMPARE(desktop.geopend[2], bestand);
}

QTEST_MAIN(TstDocumentOpenen)
#include "tst_documentopenen.moc"
