// The exact bytes of the launch command lines for every kind, the quoting rule, the time-check
// marks of a run and the start-module lists.

#include "core/tstartplanning.h"
#include "launch/opdrachtregel.h"
#include "launch/startmodules.h"
#include "platform/paden.h"
#include "settings/instellingen.h"
#include "support/proefinstallatie.h"

#include <QTest>
#include <functional>
#include <memory>
#include <set>

using namespace kvp;
using namespace kvp::test;

namespace {

using Vulling = std::function<void(tstarter&)>;

} // namespace

// Registers the callback alias with Qt's meta-type system; without it QTest::addColumn<Vulling>
// and QFETCH could not carry a per-row function that fills a fresh item.
Q_DECLARE_METATYPE(Vulling)

class TstOpdrachtregel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aanhalen_data();
    void aanhalen();
    void regels_data();
    void regels();
    void voorbeeldVanDeStatistiek();
    void tijdscontrolePerProgramma();
    void telloxModules();
    void plotrixModules();

private:
    // Test drives for the run. They are rebuilt in init with the folder D:\Gids and a settings
    // file, and dropped last in cleanup, after the guide.
    std::unique_ptr<ProefInstallatie> schijven;
    // Owns the items each test creates with nieuwItem. huidigeGids points at it for the whole
    // test, so that pointer is cleared before this is reset.
    std::unique_ptr<tstartplanning> gids;
};

void TstOpdrachtregel::init() {
    schijven = std::make_unique<ProefInstallatie>();
    schijven->maakMap('D', QStringLiteral("Gids"));
    instellingenBestand();
    // The program names are set before berekenPaden. In the expected lines the relative graphing
    // path appears as C:\Plotrix\PXPLUS.EXE and the bare mind-map name as
    // C:\Kolverpad\BREINVELD.exe. The Tellox name holds a space, so it appears quoted.
    telloxNaam = "C:\\Program Files\\Tellox\\TELLOX.EXE";
    plotrixNaam = "..\\Plotrix\\PXPLUS.EXE";
    mindmapNaam = "BREINVELD.exe";
    kaartNaam = "C:\\Kaart\\Streekkijker";
    lessenNaam = "C:\\Lessen\\LESSEN";
    berekenPaden();
    gids = std::make_unique<tstartplanning>();
    gids->gidsMap = "D:\\Gids\\";
    // Makes this guide current for opdrachtregel, whose lines also pick up the guide's
    // reserveTekst1 prefix once it is set.
    huidigeGids = gids.get();
    setCurrentFolder(gids->gidsMap); // as starting an item does
    // Clears the per-program started marks, so every test and every data row begins as the first
    // start in the run.
    herstelTijdsControleVoorTest();
}

void TstOpdrachtregel::cleanup() {
    // The global pointer is cleared before the guide it points to is freed. The marks are cleared
    // again so no started state reaches the next test.
    huidigeGids = nullptr;
    gids.reset();
    herstelTijdsControleVoorTest();
    schijven.reset();
}

void TstOpdrachtregel::aanhalen_data() {
    QTest::addColumn<QByteArray>("naam");
    QTest::addColumn<QByteArray>("uit");
    // Both ends lose bytes up to and including space, so tab, CR, LF, 0x01 and 0x1F all go, and an
    // all-space name ends empty. Double quotes are added only when a plain space remains inside.
    // Tab, DEL and byte A0 do not count as space. Quotes already present are neither escaped nor
    // detected, so "a b" gains a second pair.
    QTest::newRow("leeg") << QByteArray() << QByteArray();
    QTest::newRow("alleen spaties") << QByteArray("   ") << QByteArray();
    QTest::newRow("zonder spatie") << QByteArray("C:\\a.exe") << QByteArray("C:\\a.exe");
    QTest::newRow("spaties rondom") << QByteArray("  C:\\a.exe  ") << QByteArray("C:\\a.exe");
    QTest::newRow("spatie binnenin")
        << QByteArray("C:\\Program Files\\a.exe") << QByteArray("\"C:\\Program Files\\a.exe\"");
    QTest::newRow("eerst bijgeknipt")
        << QByteArray(" \t\r\nC:\\mijn les\\x\x01 \x1F") << QByteArray("\"C:\\mijn les\\x\"");
    QTest::newRow("aanhalingsteken binnenin") << QByteArray("a\"b c") << QByteArray("\"a\"b c\"");
    QTest::newRow("tab binnenin is geen spatie") << QByteArray("a\tb") << QByteArray("a\tb");
    QTest::newRow("al tussen aanhalingstekens")
        << QByteArray("\"a b\"") << QByteArray("\"\"a b\"\"");
    QTest::newRow("DEL en harde spatie blijven") << QByteArray("\x7F"
                                                               "a\xA0")
                                                 << QByteArray("\x7F"
                                                               "a\xA0");
    QTest::newRow("webadres met spatie")
        << QByteArray("http://school.nl/a b.html") << QByteArray("\"http://school.nl/a b.html\"");
}

void TstOpdrachtregel::aanhalen() {
    QFETCH(QByteArray, naam);
    QFETCH(QByteArray, uit);
    // Compared as raw bytes through std::string, so no text conversion can hide a difference.
    QCOMPARE(QByteArray::fromStdString(kvp::aanhalen(naam.toStdString())), uit);
}

void TstOpdrachtregel::regels_data() {
    QTest::addColumn<Vulling>("vul");
    QTest::addColumn<int>("eerder"); // how often the line was built before in this run
    QTest::addColumn<QByteArray>("regel");

    // Each argument keeps its own leading space even when empty, which keeps the positions fixed.
    // In the first row the four empty slots after data.tlx, plus the rectangle's own leading
    // space, give five spaces before L23. The rectangle defaults to L23 W40 T15 H35, and a value
    // of -1 drops its field. TIJDSCONTROLE appears only in rows with earlier builds.
    const QByteArray tellox = "\"C:\\Program Files\\Tellox\\TELLOX.EXE\"";
    QTest::newRow("tellox eerste keer") << Vulling([](tstarter& it) {
        it.programmakeuze = soortTellox;
        it.startTellox = 1000;
        it.telloxBestand = "data.tlx";
    }) << 0 << QByteArray(tellox + " 1000 D:\\Gids\\data.tlx     L23 W40 T15 H35");
    QTest::newRow("tellox alles")
        << Vulling([](tstarter& it) {
               it.programmakeuze = soortTellox;
               it.startTellox = 0;
               it.telloxBestand = "C:\\Data\\a.tlx";
               it.telloxIni = "sub\\a.ini";
               it.telloxOntop = "..\\uitleg 1.rvf";
               it.telloxOntop2 = "http://school.nl\\les\\x.rvf";
               it.telloxLes = "les.les";
               it.ontopLinks = 0;
               it.ontopBreedte = -1;
               it.ontopBoven = 100;
               it.ontopHoogte = 0;
               it.ontopTonen = false;
           })
        << 2
        << QByteArray(tellox +
                      " 0 C:\\Data\\a.tlx D:\\Gids\\sub\\a.ini \"D:\\uitleg 1.rvf\" "
                      "http://school.nl/les/x.rvf D:\\Gids\\les.les TIJDSCONTROLE L0 T100 H0 "
                      "NOSHOW");
    // With no fields set and all four rectangle values -1, only six separating spaces follow the
    // quoted program.
    QTest::newRow("tellox zonder module") << Vulling([](tstarter& it) {
        it.programmakeuze = soortTellox;
        it.ontopLinks = it.ontopBreedte = it.ontopBoven = it.ontopHoogte = -1;
    }) << 0 << QByteArray(tellox + "      ");
    // Unlike Tellox, module 0 is written here as an empty slot, hence the two spaces after the
    // program. One earlier build turns the time check on.
    QTest::newRow("plotrix module 0")
        << Vulling([](tstarter& it) {
               it.programmakeuze = soortPlotrix;
               it.startPlotrix = 0;
               it.plotrixBestand = "g.px";
               it.plotrixLes = "g.les";
           })
        << 1
        << QByteArray("C:\\Plotrix\\PXPLUS.EXE  D:\\Gids\\g.px    D:\\Gids\\g.les "
                      "TIJDSCONTROLE L23 W40 T15 H35");
    QTest::newRow("plotrix module 2001")
        << Vulling([](tstarter& it) {
               it.programmakeuze = soortPlotrix;
               it.startPlotrix = 2001;
               it.plotrixIni = "p.ini";
               it.plotrixOntop = "o.rvf";
               it.plotrixOntop2 = "o2.rvf";
           })
        << 0
        << QByteArray("C:\\Plotrix\\PXPLUS.EXE 2001  D:\\Gids\\p.ini D:\\Gids\\o.rvf "
                      "D:\\Gids\\o2.rvf  L23 W40 T15 H35");
    // With no module or files set, seven spaces separate the program from the rectangle.
    QTest::newRow("plotrix module -1") << Vulling([](tstarter& it) {
        it.programmakeuze = soortPlotrix;
        it.ontopTonen = false;
    }) << 0 << QByteArray("C:\\Plotrix\\PXPLUS.EXE       L23 W40 T15 H35 NOSHOW");
    // One earlier build is enough for the mind-map program's mark. Its single empty slot after the
    // file gives two spaces before TIJDSCONTROLE.
    QTest::newRow("breinveld")
        << Vulling([](tstarter& it) {
               it.programmakeuze = soortBreinveld;
               it.mindmapBestand = "kaart.brm";
           })
        << 1
        << QByteArray("C:\\Kolverpad\\BREINVELD.exe D:\\Gids\\kaart.brm  TIJDSCONTROLE "
                      "L23 W40 T15 H35");
    // Even after three earlier builds the lessons program gets no time check, and height -1 drops
    // H.
    QTest::newRow("lessen kent geen tijdscontrole") << Vulling([](tstarter& it) {
        it.programmakeuze = soortLessen;
        it.lessenBestand = "a.les";
        it.lessenOntop = "a.rvf";
        it.ontopHoogte = -1;
    }) << 3 << QByteArray("C:\\Lessen\\LESSEN D:\\Gids\\a.les D:\\Gids\\a.rvf L23 W40 T15");
    QTest::newRow("kaart standaard") << Vulling([](tstarter& it) {
        it.programmakeuze = soortKaart;
        it.kaartBestand = "nl.map";
    }) << 0 << QByteArray("C:\\Kaart\\Streekkijker D:\\Gids\\nl.map  P3 L23 W40 T15 H35");
    // For the map program, 0 still prints as a number and as P0, and level 5 prints as LEVEL5.
    // Height 0 is dropped here, where Tellox would write H0.
    QTest::newRow("kaart alles")
        << Vulling([](tstarter& it) {
               it.programmakeuze = soortKaart;
               it.kaartOntop = "k.rvf";
               it.kaartNummer = 0;
               it.kaartWeergave = 0;
               it.kaartNiveau = 5;
               it.ontopHoogte = 0; // left out for the map program
               it.ontopTonen = false;
           })
        << 1
        << QByteArray("C:\\Kaart\\Streekkijker  D:\\Gids\\k.rvf 0 P0 LEVEL5 TIJDSCONTROLE "
                      "L23 W40 T15 NOSHOW");
    // Left -1 and height -1 drop L and H. The empty file and overlay slots give three spaces
    // before 12.
    QTest::newRow("kaart hoogte -1 en nummer 12") << Vulling([](tstarter& it) {
        it.programmakeuze = soortKaart;
        it.kaartNummer = 12;
        it.kaartWeergave = 5;
        it.ontopHoogte = -1;
        it.ontopLinks = -1;
    }) << 0 << QByteArray("C:\\Kaart\\Streekkijker   12 P5 W40 T15");
    // The program name is trimmed and quoted, and the file gets the guide's folder before quoting.
    // Fields of other kinds, such as the Tellox module, are not written.
    QTest::newRow("extra programma") << Vulling([](tstarter& it) {
        it.programmakeuze = soortExtraProgramma;
        it.extraProgramma = " mijn prog.exe ";
        it.extraBestand = "werk blad.xls";
        it.startTellox = 5; // not used by this kind
    }) << 0 << QByteArray("\"mijn prog.exe\" \"D:\\Gids\\werk blad.xls\"");
    // The separator before the file is written even when the file is empty, which leaves a
    // trailing space.
    QTest::newRow("extra programma zonder bestand") << Vulling([](tstarter& it) {
        it.programmakeuze = soortExtraProgramma;
        it.extraProgramma = "C:\\Prog\\x.exe";
    }) << 0 << QByteArray("C:\\Prog\\x.exe ");
    // Associations are written as the stored name alone, trimmed and quoted, with no folder
    // prefix.
    QTest::newRow("associatie zoals opgeslagen") << Vulling([](tstarter& it) {
        it.programmakeuze = soortAssociatie;
        it.associatieBestand = "  verslag 1.doc ";
    }) << 0 << QByteArray("\"verslag 1.doc\"");
    // A web address for this kind keeps its backslashes, unlike the Tellox overlay above, and is
    // quoted for its space.
    QTest::newRow("beeld en geluid webadres") << Vulling([](tstarter& it) {
        it.programmakeuze = soortBeeldGeluid;
        it.beeldGeluidBestand = "http://school.nl\\film 1.mp4";
    }) << 0 << QByteArray("\"http://school.nl\\film 1.mp4\"");
    // These kind values give an empty line even with Tellox and extra-program fields filled.
    for (int soort : {0, 6, 10, 99, 100, -1}) {
        QTest::addRow("soort %d", soort) << Vulling([soort](tstarter& it) {
            it.programmakeuze = soort;
            it.telloxBestand = "a.tlx";
            it.extraProgramma = "x.exe";
        }) << 0 << QByteArray();
    }
}

void TstOpdrachtregel::regels() {
    QFETCH(Vulling, vul);
    QFETCH(int, eerder);
    QFETCH(QByteArray, regel);
    // Each row gets a fresh item. The earlier builds below count as starts in this run, which is
    // what turns the time check on.
    tstarter* item = gids->nieuwItem();
    vul(*item);
    for (int i = 0; i < eerder; ++i)
        opdrachtregel(*item);
    QCOMPARE(QByteArray::fromStdString(opdrachtregel(*item)), regel);
}

void TstOpdrachtregel::voorbeeldVanDeStatistiek() {
    // Module 6002, only a data file in the guide's folder, the default rectangle, "Toon" on,
    // the second start in this run, the program in a folder whose name holds a space.
    tstarter* item = gids->nieuwItem();
    item->programmakeuze = soortTellox;
    item->startTellox = 6002;
    item->telloxBestand = "data.tlx";
    // This first build only sets the mark; the compared second build then carries TIJDSCONTROLE.
    opdrachtregel(*item);
    QCOMPARE(QByteArray::fromStdString(opdrachtregel(*item)),
             QByteArray("\"C:\\Program Files\\Tellox\\TELLOX.EXE\" 6002 D:\\Gids\\data.tlx"
                        "    "
                        " TIJDSCONTROLE L23 W40 T15 H35"));

    // The guide's prefix goes in front of every stored name that is not a web address.
    gids->reserveTekst1 = "sub\\";
    item->telloxIni = "http://school.nl/a.ini";
    QCOMPARE(QByteArray::fromStdString(opdrachtregel(*item)),
             QByteArray("\"C:\\Program Files\\Tellox\\TELLOX.EXE\" 6002 D:\\Gids\\sub\\data.tlx "
                        "http://school.nl/a.ini    TIJDSCONTROLE L23 W40 T15 H35"));
}

void TstOpdrachtregel::tijdscontrolePerProgramma() {
    tstarter* tellox = gids->nieuwItem();
    tellox->programmakeuze = soortTellox;
    tstarter* plotrix = gids->nieuwItem();
    plotrix->programmakeuze = soortPlotrix;
    tstarter* lessen = gids->nieuwItem();
    lessen->programmakeuze = soortLessen;
    tstarter* kaart = gids->nieuwItem();
    kaart->programmakeuze = soortKaart;
    tstarter* brein = gids->nieuwItem();
    brein->programmakeuze = soortBreinveld;
    auto heeft = [](tstarter* it) {
        return QString::fromStdString(opdrachtregel(*it))
            .contains(QStringLiteral(" TIJDSCONTROLE"));
    };

    // The first start of each program lacks TIJDSCONTROLE and sets that program's own mark; later
    // starts of the same program carry it.
    QVERIFY(!heeft(tellox));
    QVERIFY(heeft(tellox));
    QVERIFY(heeft(tellox)); // every later start too
    QVERIFY(!tijdsControle().plotrixGestart);
    QVERIFY(!heeft(plotrix)); // a Tellox start leaves the graphing program's mark alone
    // The lessons program has no mark, so repeated starts never add the word.
    QVERIFY(!heeft(lessen));
    QVERIFY(!heeft(lessen));
    // The map program's first start sets kaartGestart without adding the word, as the check below
    // shows.
    QVERIFY(!heeft(kaart));
    QVERIFY(!tijdsControle().mindmapGestart);
    QVERIFY(!heeft(brein));
    QVERIFY(heeft(brein));
    const TijdsControle& t = tijdsControle();
    QVERIFY(t.telloxGestart && t.plotrixGestart && t.mindmapGestart && t.kaartGestart);
    // A kind without a program marks nothing.
    herstelTijdsControleVoorTest();
    // A new item with its kind left unset builds a line that sets no mark.
    tstarter* geen = gids->nieuwItem();
    opdrachtregel(*geen);
    QVERIFY(!tijdsControle().telloxGestart && !tijdsControle().kaartGestart);
}

void TstOpdrachtregel::telloxModules() {
    const auto lijst = kvp::telloxModules();
    QCOMPARE(lijst.size(), std::size_t(66));
    const std::vector<int> codes = {
        0,    1000, 7000, 6000, 6002, 6003, 6004, 6010, 6011,  6007, 10000, 6001, 6005, 6006,
        6009, 6012, 6013, 6008, 5000, 5001, 5002, 5004, 5005,  5006, 5020,  4000, 5007, 5008,
        5009, 5010, 5011, 5013, 5014, 5015, 5016, 5017, 11000, 5003, 5022,  5021, 2000, 2001,
        2002, 2003, 2005, 2006, 2007, 3000, 3008, 3001, 3002,  3003, 3005,  3006, 3007, 9000,
        9001, 9011, 9002, 9012, 9003, 9013, 9005, 9015, 9004,  9005};
    // Codes that head a group. Their captions start at the first column, and every other caption
    // is indented by six spaces.
    const std::set<int> groepen = {0, 1000, 7000, 6000, 10000, 5000, 4000, 11000, 2000, 3000, 9000};
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        QCOMPARE(lijst[i].code, codes[i]);
        const std::string bijschrift = lijst[i].bijschrift;
        // A sub-entry begins with exactly six spaces, a group entry with none.
        const bool sub = !groepen.contains(lijst[i].code) || (i == 65);
        // find_first_not_of(' ') gives the indent width: 6 for a sub-entry, 0 for a group entry.
        QCOMPARE(bijschrift.find_first_not_of(' '), sub ? std::size_t(6) : std::size_t(0));
    }
    QCOMPARE(std::string(lijst[4].bijschrift), std::string("      Bord van Galton"));
    QCOMPARE(std::string(lijst[62].bijschrift),
             std::string("      Twee onafhanklijke steekproeven(Alleen simulatie)"));
    QCOMPARE(std::string(lijst[65].bijschrift), std::string("      Chi-kwadraat test"));
    // Index 36 holds code 11000, a group, so its caption is not indented.
    QCOMPARE(std::string(lijst[36].bijschrift), std::string("Medische simulaties"));
}

void TstOpdrachtregel::plotrixModules() {
    const auto lijst = kvp::plotrixModules();
    QCOMPARE(lijst.size(), std::size_t(22));
    const std::vector<int> codes = {1000, 2000, 3000, 1001, 1002, 1003, 1004, 1005,
                                    1006, 1007, 2001, 2002, 2007, 2004, 2003, 2014,
                                    2005, 2006, 2015, 2010, 2008, 2009};
    int uitgebreid = 0;
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        QCOMPARE(lijst[i].code, codes[i]);
        QVERIFY(lijst[i].bijschrift[0] != ' ');
        // The bool adds 0 or 1. The 13 comes from code 3000 plus the twelve codes at indices 10 to
        // 21; 2000 and the 100x codes are not counted.
        uitgebreid += lijst[i].code > plotrixUitgebreidVanaf;
    }
    QCOMPARE(uitgebreid, 13); // "Extra opties" and the twelve modules from "Hellingen" on
    // The accented e is one 8-bit byte in the caption, not UTF-8.
    QCOMPARE(std::string(lijst[20].bijschrift), std::string("Financi\xEBle rekenkunde"));
    QCOMPARE(std::string(lijst[2].bijschrift), std::string("Extra opties"));
    QCOMPARE(std::string(lijst[10].bijschrift), std::string("Hellingen"));
}

QTEST_GUILESS_MAIN(TstOpdrachtregel)
#include "tst_opdrachtregel.moc"
