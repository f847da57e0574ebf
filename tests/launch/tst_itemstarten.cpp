// Starting an item by its kind through the recording starter, the nested guide of a kind-6 item,
// and what a double-click on a file field of the authoring panel opens.

#include "core/gidsbestand.h"
#include "launch/itemstarten.h"
#include "launch/opdrachtregel.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "settings/instellingen.h"
#include "support/opnamestarter.h"
#include "support/proefinstallatie.h"
#include "support/proefserver.h"

#include <QFile>
#include <QTest>
#include <memory>

using namespace kvp;
using namespace kvp::test;

class TstItemstarten : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void starten_data();
    void starten();
    void tweedeStartMetTijdscontrole();
    void nietGestart_data();
    void nietGestart();
    void echteStarterMeldtWatOntbreekt();
    void genesteGids();
    void bestandvragenDoel_data();
    void bestandvragenDoel();
    void bestandvragenDblClick();

private:
    // Temporary drives C and D, with only the files that init creates on them.
    std::unique_ptr<ProefInstallatie> schijven;
    // Records each start as a text line instead of running it; after a reset the real starter is
    // used again, as in echteStarterMeldtWatOntbreekt.
    std::unique_ptr<OpnameStarter> opname;
    std::unique_ptr<tstartplanning> gids;
};

// Keeps requests to the local test server away from any proxy set in the environment.
void TstItemstarten::initTestCase() {
    qputenv("no_proxy", "127.0.0.1,localhost");
}

// PXPLUS.EXE and BREINVELD are left out on purpose, so the "programma ontbreekt" rows of
// bestandvragenDoel find nothing. The time check is reset before the settings are read, so the
// first Tellox start of each test carries no TIJDSCONTROLE.
void TstItemstarten::init() {
    schijven = std::make_unique<ProefInstallatie>();
    schijven->maakBestand('C', QStringLiteral("Kolverpad/TELLOX.EXE"));
    schijven->maakBestand('C', QStringLiteral("Kolverpad/Lesbouwer"));
    schijven->maakBestand('C', QStringLiteral("Kolverpad/rvfeditor.exe"));
    schijven->maakBestand('D', QStringLiteral("Gids/a.tlx"));
    schijven->maakBestand('D', QStringLiteral("Gids/o2.rvf"));
    herstelTijdsControleVoorTest();
    leesInstellingen();
    gids = std::make_unique<tstartplanning>();
    gids->gidsMap = "D:\\Gids\\";
    huidigeGids = gids.get();
    opname = std::make_unique<OpnameStarter>();
    setCurrentFolder(gids->gidsMap);
}

// The time check is reset again here, so its state from one test never carries into the next.
void TstItemstarten::cleanup() {
    opname.reset();
    huidigeGids = nullptr;
    gids.reset();
    herstelTijdsControleVoorTest();
    schijven.reset();
}

// The double spaces in the expected lines come from empty parts of the start text. For example,
// Plotrix has no file, so six spaces stand between the program and "L23". The association name
// holds a space and is quoted, while the web address is not. Kind 6 starts nothing and hands back
// a nested guide instead.
void TstItemstarten::starten_data() {
    QTest::addColumn<int>("soort");
    QTest::addColumn<int>("gevolg");
    QTest::addColumn<QStringList>("starts");
    using G = StartGevolg;
    QTest::newRow("geen") << 0 << int(G::niets) << QStringList{};
    QTest::newRow("tellox")
        << 1 << int(G::gestart)
        << QStringList{QStringLiteral(
               "winExec C:\\Kolverpad\\TELLOX.EXE  D:\\Gids\\a.tlx     L23 W40 T15 H35")};
    QTest::newRow("plotrix") << 2 << int(G::gestart)
                             << QStringList{QStringLiteral(
                                    "winExec C:\\Kolverpad\\PXPLUS.EXE       L23 W40 T15 H35")};
    QTest::newRow("associatie") << 3 << int(G::gestart)
                                << QStringList{QStringLiteral("shellOpen \"mijn verslag.doc\"")};
    QTest::newRow("beeld en geluid")
        << 4 << int(G::gestart) << QStringList{QStringLiteral("shellOpen http://school.nl/a.mp4")};
    QTest::newRow("extra programma")
        << 5 << int(G::gestart)
        << QStringList{QStringLiteral("winExec notepad.exe D:\\Gids\\a.tlx")};
    QTest::newRow("kolverpad") << 6 << int(G::genesteGids) << QStringList{};
    QTest::newRow("breinveld") << 7 << int(G::gestart)
                               << QStringList{QStringLiteral(
                                      "winExec C:\\Kolverpad\\BREINVELD.exe   L23 W40 T15 H35")};
    QTest::newRow("lessen") << 8 << int(G::gestart)
                            << QStringList{QStringLiteral(
                                   "winExec C:\\Kolverpad\\LESSEN   L23 W40 T15 H35")};
    QTest::newRow("kaart") << 9 << int(G::gestart)
                           << QStringList{QStringLiteral(
                                  "winExec C:\\Kolverpad\\Streekkijker   P3 L23 W40 T15 H35")};
    QTest::newRow("einde") << 100 << int(G::einde) << QStringList{};
    QTest::newRow("onbekend") << 42 << int(G::niets) << QStringList{};
}

// Every file field is filled, so each kind must pick its own field: Tellox and the extra program
// both use "a.tlx", and only kind 3 uses the document name.
void TstItemstarten::starten() {
    QFETCH(int, soort);
    QFETCH(int, gevolg);
    QFETCH(QStringList, starts);
    tstarter* it = gids->nieuwItem();
    it->programmakeuze = soort;
    it->telloxBestand = "a.tlx";
    it->associatieBestand = "mijn verslag.doc";
    it->beeldGeluidBestand = "http://school.nl/a.mp4";
    it->extraProgramma = "notepad.exe";
    it->extraBestand = "a.tlx";
    it->gidsBestand = "ander.kvp";

    QCOMPARE(int(starteItem(*it)), gevolg);
    QCOMPARE(opname->regels(), starts);
    // The working folder of each start is the guide folder without its trailing backslash.
    for (const OpnameStarter::Start& s : opname->starts)
        QCOMPARE(s.huidigeMap, std::string("D:\\Gids"));
}

// The Tellox file is left empty. The first start gets the plain text, and a second start of the
// same item adds TIJDSCONTROLE.
void TstItemstarten::tweedeStartMetTijdscontrole() {
    tstarter* it = gids->nieuwItem();
    it->programmakeuze = soortTellox;
    starteItem(*it);
    starteItem(*it);
    QCOMPARE(opname->regels(),
             (QStringList{QStringLiteral("winExec C:\\Kolverpad\\TELLOX.EXE       L23 W40 T15 H35"),
                          QStringLiteral("winExec C:\\Kolverpad\\TELLOX.EXE       TIJDSCONTROLE "
                                         "L23 W40 T15 H35")}));
}

// Wine is pointed at a path that does not exist, or at /bin/true, which exists and so lets the
// start get past the check for Wine.
void TstItemstarten::nietGestart_data() {
    QTest::addColumn<int>("soort");
    QTest::addColumn<QString>("naam"); // the item's program or document
    QTest::addColumn<QString>("wine"); // $KOLVERPAD_WINE: "-" none, "echt" an existing program
    QTest::addColumn<QString>("melding");
    QTest::newRow("programma ontbreekt")
        << 5 << QStringLiteral("weg.exe") << QStringLiteral("-")
        << QStringLiteral("Kan \u201cweg.exe\u201d niet starten: het programma is niet gevonden.");
    QTest::newRow("geen wine")
        << 1 << QString() << QStringLiteral("-")
        << QStringLiteral(
               "Kan \u201cC:\\Kolverpad\\TELLOX.EXE\u201d niet starten: Wine is niet gevonden.");
    QTest::newRow("start geweigerd")
        << 1 << QString() << QStringLiteral("echt")
        << QStringLiteral("Kan \u201cC:\\Kolverpad\\TELLOX.EXE\u201d niet starten.");
    QTest::newRow("document ontbreekt")
        << 3 << QStringLiteral("mijn verslag.doc") << QStringLiteral("-")
        << QStringLiteral(
               "Kan \u201cmijn verslag.doc\u201d niet openen: het bestand is niet gevonden.");
    QTest::newRow("geen programma voor het document")
        << 3 << QStringLiteral("a.tlx") << QStringLiteral("-")
        << QStringLiteral(
               "Kan \u201ca.tlx\u201d niet openen: er is geen programma voor dit soort bestand.");
    QTest::newRow("geen browser") << 4 << QStringLiteral("http://school.nl/a.html")
                                  << QStringLiteral("-")
                                  << QStringLiteral("Kan \u201chttp://school.nl/a.html\u201d niet "
                                                    "openen: er is geen webbrowser gevonden.");
}

// The variable is restored before any QCOMPARE, because a failing compare returns at once and
// would otherwise leave it set for later tests. Setting gelukt to false makes the recording
// starter report that the start failed, so the message comes from how the start was handled.
void TstItemstarten::nietGestart() {
    QFETCH(int, soort);
    QFETCH(QString, naam);
    QFETCH(QString, wine);
    QFETCH(QString, melding);
    const QByteArray vorigeWine = qgetenv("KOLVERPAD_WINE");
    qputenv("KOLVERPAD_WINE", wine == QLatin1String("echt") ? QByteArray("/bin/true")
                                                            : QByteArray("/bestaat/niet/wine"));
    opname->gelukt = false;
    tstarter* it = gids->nieuwItem();
    it->programmakeuze = soort;
    it->extraProgramma = naam.toStdString();
    it->associatieBestand = naam.toStdString();
    it->beeldGeluidBestand = naam.toStdString();
    QString uit;
    const StartGevolg gevolg = starteItem(*it, &uit);
    qputenv("KOLVERPAD_WINE", vorigeWine);
    QCOMPARE(int(gevolg), int(StartGevolg::mislukt));
    QCOMPARE(opname->starts.size(), std::size_t(1)); // the start was tried
    QCOMPARE(uit, melding);
}

void TstItemstarten::echteStarterMeldtWatOntbreekt() {
    // The real starter: what does not exist is not started and says so; nothing is left running.
    opname.reset();
    tstarter* it = gids->nieuwItem();
    it->programmakeuze = soortExtraProgramma;
    it->extraProgramma = "weg.exe";
    // The real starter does not find weg.exe on the temporary drives.
    QCOMPARE(int(starteItem(*it)), int(StartGevolg::mislukt));
    it->programmakeuze = soortAssociatie;
    it->associatieBestand = "weg.doc";
    QString melding;
    QCOMPARE(int(starteItem(*it, &melding)), int(StartGevolg::mislukt));
    QVERIFY(melding.contains(QStringLiteral("weg.doc")));
    // An empty document name is nothing to open.
    QVERIFY(!starter().shellOpen(""));
    QVERIFY(!starter().shellOpen("\"\""));
}

// The nested guide is written to a subfolder and named by a backslash path relative to the guide
// folder.
void TstItemstarten::genesteGids() {
    schijven->maakMap('D', QStringLiteral("Gids/sub"));
    tstartplanning genest;
    genest.titel = "genest";
    genest.volledigPad = "D:\\Gids\\sub\\genest.kvp";
    schrijfgids(genest);
    setCurrentFolder(gids->gidsMap);

    tstarter* it = gids->nieuwItem();
    it->programmakeuze = soortKolverpad;
    it->gidsBestand = "sub\\genest.kvp";
    std::optional<GeopendeGids> open = openGenesteGids(*it, {});
    QVERIFY(open);
    QCOMPARE(open->gids->titel, std::string("genest"));
    QCOMPARE(currentFolder(), std::string("D:\\Gids\\sub")); // its folder became current

    // Opening the nested guide changed the current folder, so it is set back before the relative
    // names that follow.
    setCurrentFolder(gids->gidsMap);
    it->gidsBestand = "weg.kvp";
    // A missing file or an empty name gives an empty optional; only a file that exists but cannot
    // be read throws.
    QVERIFY(!openGenesteGids(*it, {}));
    it->gidsBestand.clear();
    QVERIFY(!openGenesteGids(*it, {}));

    schijven->maakBestand('D', QStringLiteral("Gids/kapot.kvp"),
                          QByteArray("\x29\x00\x00\x00kapot", 9)); // version 41, then cut off
    it->gidsBestand = "kapot.kvp";
    QVERIFY_THROWS_EXCEPTION(Fout, openGenesteGids(*it, {}));

    // Over HTTP, a 200 answer gives a guide marked as coming from the internet, while a 404 gives
    // an empty optional and no exception.
    ProefServer server;
    server.antwoord("/genest.kvp", 200, gidsAlsBytes(genest));
    server.antwoord("/weg.kvp", 404, "niet gevonden");
    it->gidsBestand = server.adres("/genest.kvp");
    open = openGenesteGids(*it, {});
    QVERIFY(open);
    QCOMPARE(open->gids->titel, std::string("genest"));
    QVERIFY(open->gids->vanInternet);
    it->gidsBestand = server.adres("/weg.kvp");
    QVERIFY(!openGenesteGids(*it, {}));
    // None of the nested-guide cases went through the starter.
    QVERIFY(opname->starts.empty());
}

// A filled field resolves against the guide folder once the file exists. An empty field falls back
// to the kind's program on drive C, or to nothing when that program is missing. A missing lesson
// still yields the bare name "Lessen.exe", while a missing Tellox file yields nothing. Tag 0
// returns the name unchanged, without a folder.
void TstItemstarten::bestandvragenDoel_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("veld");
    QTest::addColumn<QString>("doel"); // "-" for nothing
    QTest::newRow("tellox bestand")
        << 1 << QStringLiteral("a.tlx") << QStringLiteral("D:\\Gids\\a.tlx");
    QTest::newRow("tellox leeg: het programma")
        << 1 << QString() << QStringLiteral("C:\\Kolverpad\\TELLOX.EXE");
    QTest::newRow("tellox ontbreekt") << 1 << QStringLiteral("weg.tlx") << QStringLiteral("-");
    QTest::newRow("plotrix leeg, programma ontbreekt") << 2 << QString() << QStringLiteral("-");
    QTest::newRow("breinveld leeg, programma ontbreekt") << 7 << QString() << QStringLiteral("-");
    QTest::newRow("les leeg: lesbouwer")
        << 8 << QString() << QStringLiteral("C:\\Kolverpad\\Lesbouwer");
    QTest::newRow("les ontbreekt: Lessen.exe")
        << 8 << QStringLiteral("weg.les") << QStringLiteral("Lessen.exe");
    QTest::newRow("ontop leeg: rvf-editor")
        << 10 << QString() << QStringLiteral("C:\\Kolverpad\\rvfeditor.exe");
    QTest::newRow("tweede ontop leeg") << 100 << QString() << QStringLiteral("-");
    QTest::newRow("tweede ontop plotrix")
        << 101 << QStringLiteral("o2.rvf") << QStringLiteral("D:\\Gids\\o2.rvf");
    QTest::newRow("associatie niet volledig")
        << 0 << QStringLiteral("a.tlx") << QStringLiteral("a.tlx");
    QTest::newRow("associatie leeg") << 0 << QString() << QStringLiteral("-");
}

void TstItemstarten::bestandvragenDoel() {
    QFETCH(int, tag);
    QFETCH(QString, veld);
    QFETCH(QString, doel);
    // An empty optional is shown as "-", so the data rows can say that nothing is opened.
    const std::optional<std::string> uit = kvp::bestandvragenDoel(tag, veld.toStdString());
    QCOMPARE(uit ? QString::fromStdString(*uit) : QStringLiteral("-"), doel);
}

// The current folder is C:\, yet a.tlx resolves to D:\Gids and the start runs in D:\Gids, so the
// guide folder is used, not the process folder. The empty second field opens nothing, which leaves
// exactly two recorded starts.
void TstItemstarten::bestandvragenDblClick() {
    setCurrentFolder("C:\\");
    kvp::bestandvragenDblClick(*gids, tagTellox, "a.tlx");
    kvp::bestandvragenDblClick(*gids, tagTelloxOntop2, "");
    kvp::bestandvragenDblClick(*gids, tagLes, "weg.les");
    QCOMPARE(opname->regels(), (QStringList{QStringLiteral("shellOpen D:\\Gids\\a.tlx"),
                                            QStringLiteral("shellOpen Lessen.exe")}));
    QCOMPARE(opname->starts[0].huidigeMap, std::string("D:\\Gids"));
}

QTEST_GUILESS_MAIN(TstItemstarten)
#include "tst_itemstarten.moc"
