// The start of the real window: its first activation reads the settings from the program folder
// and, started without arguments, opens the first "begin*.kvp" there in student mode, or shows the
// front page. The bundled demo guide opens with an item of every kind, every file it names is
// there, and its nested guides lead two levels down and back. One item starts a real program.

#include "support/opnamestarter.h"
#include "support/proefinstallatie.h"
#include "support/scriptdialogen.h"
#include "vensterhulp.h"

#include "core/boomwandelingen.h"
#include "core/gidsbestand.h"
#include "platform/paden.h"
#include "richtext/eigenformaat.h"
#include "settings/instellingen.h"
#include "ui/main/studentpagina.h"

#include "tools/bestandscontrole.h"
#include <QFile>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>

#include <QTest>
#include <memory>
#include <set>

using namespace kvp;
using namespace kvp::test;

namespace {

/// A window started as the program starts it: shown, with its first activation run from the
/// event loop. The bound only keeps a broken start from hanging the test.
std::unique_ptr<TstarterForm> startVenster(const QStringList& argumenten) {
    auto venster = std::make_unique<TstarterForm>();
    venster->zetArgumenten(argumenten);
    venster->setWindowState(Qt::WindowNoState);
    venster->resize(1024, 700);
    venster->show();
    if (!QTest::qWaitFor([&] { return venster->gestart(); }, 60000))
        qWarning("the first activation did not run");
    return venster;
}

void schrijfGids(const std::string& pad, std::unique_ptr<tstartplanning> gids) {
    gids->volledigPad = gids->bestandsnaam = pad;
    schrijfgids(*gids);
}

/// The demo guide of the build (written by the demo generator before this test is built).
QString demoMap() {
    return QStringLiteral(KVP_BINARY_DIR "/demo");
}

/// The drive map of the environment (the demo lies outside the temporary drives), with the
/// program in an empty folder of its own.
void gewoneSchijven(const QTemporaryDir& programmamap) {
    setDriveMap({});
    zetProgrammaBestand(windowsPath(programmamap.path() + QStringLiteral("/kolverpad")));
}

/// The file names of an item that must name an existing file when they are filled in.
std::vector<const ItemTekst*> bestandsnamen(const tstarter& it) {
    return {&it.telloxBestand, &it.telloxIni,      &it.plotrixBestand,    &it.plotrixIni,
            &it.telloxOntop,   &it.telloxOntop2,   &it.plotrixOntop,      &it.plotrixOntop2,
            &it.mindmapOntop,  &it.kaartOntop,     &it.lessenOntop,       &it.telloxLes,
            &it.plotrixLes,    &it.mindmapBestand, &it.kaartBestand,      &it.lessenBestand,
            &it.gidsBestand,   &it.extraBestand,   &it.associatieBestand, &it.beeldGeluidBestand};
}

/// Makes the student tree's entry of that name current and double-clicks it.
void dubbelklik(TstarterForm& venster, const QString& naam) {
    ItemBoom* boom = venster.treeView2();
    QTreeWidgetItem* ingang = zoek(*boom, naam);
    QVERIFY2(ingang, qPrintable(naam));
    boom->setCurrentItem(ingang);
    venster.TreeView2DblClick();
}

} // namespace

class TstOpstart : public QObject {
    Q_OBJECT

private slots:
    void init() { schijven = std::make_unique<ProefInstallatie>(); }
    void cleanup() { schijven.reset(); }

    void zonderArgumentenDeBegingids() {
        // Beside the begin guide: names that do not count (a folder, another extension), and a
        // begin guide in the caller's own folder, which is not where the program looks.
        schrijfGids("C:\\Kolverpad\\begin_les.kvp", maakBoomGids());
        schijven->maakMap('C', QStringLiteral("Kolverpad/beginmap.kvp"));
        schijven->maakBestand('C', QStringLiteral("Kolverpad/begin.txt"), "geen gids");
        schijven->maakMap('D', QStringLiteral("Werk"));
        schrijfGids("D:\\Werk\\begin_elders.kvp", maakGids({{QStringLiteral("Elders")}}));
        setCurrentFolder("D:\\Werk");

        auto venster = startVenster({});
        QVERIFY(!venster->maakModus());
        QVERIFY(!maakModus);
        QCOMPARE(venster->notebook5()->currentIndex(), 0);
        QCOMPARE(venster->notebook1()->currentIndex(), 1);
        QVERIFY(venster->tabSet1()->isHidden());
        QVERIFY(venster->menuBar()->isVisible());
        QCOMPARE(getoondeTitel(*venster), QStringLiteral("begin_les.kvp  -  Kolverpad"));
        QCOMPARE(boomTekst(*venster->treeView2()), QStringLiteral("A(A1,A2),B(B1),C"));
        QCOMPARE(venster->treeView2()->currentItem()->text(0), QStringLiteral("A"));
        // The program folder is the current folder after start-up.
        QCOMPARE(currentFolder(), std::string("C:\\Kolverpad"));
    }

    void zonderBegingidsDeVoorpagina() {
        schijven->maakBestand('C', QStringLiteral("Kolverpad/begin.txt"), "geen gids");
        // The menu setting of the program folder decides whether the menu bar is there.
        schijven->maakBestand('C', QStringLiteral("Kolverpad/guide.INI"),
                              "[KOLVERPAD]\r\nMENUKOLVERPAD=0\r\n");
        auto venster = startVenster({});
        QVERIFY(!venster->maakModus());
        QCOMPARE(venster->notebook5()->currentIndex(), 1);
        QVERIFY(!venster->menuBar()->isVisible());
        QCOMPARE(getoondeTitel(*venster), QStringLiteral("Kolverpad"));
    }

    // A guide file on the command line that is not there is named, with where it was looked
    // for; the window goes on with the new guide.
    void ontbrekendeGidsGemeld() {
        ScriptDialogen d;
        auto venster = startVenster({QStringLiteral("gui/x.kvp")});
        // The name as this desktop shows it: the program folder's host path.
        const QString naam = toonNaam("C:\\Kolverpad\\gui\\x.kvp");
        QVERIFY(naam.endsWith(QStringLiteral("/gui/x.kvp")));
        QCOMPARE(d.berichten(),
                 QStringList{QStringLiteral("Het bestand %1 bestaat niet.").arg(naam)});
        QVERIFY(!venster->maakModus());
        QCOMPARE(getoondeTitel(*venster), QStringLiteral("Kolverpad"));
    }

    // The start cleans up what a killed update left beside the guide before reading it.
    void verlatenWerkOpgeruimdBijStart() {
        schijven->maakMap('D', QStringLiteral("Les"));
        schrijfGids("D:\\Les\\les.kvp", maakBoomGids());
        schijven->maakBestand('D', QStringLiteral("Les/.kvp-uitpakken-Ab12Cd/slot"), {});
        schijven->maakBestand('D', QStringLiteral("Les/.kvp-uitpakken-Ab12Cd/0"), "half");
        auto venster = startVenster({QStringLiteral("D:\\Les\\les.kvp")});
        QCOMPARE(boomTekst(*venster->treeView2()), QStringLiteral("A(A1,A2),B(B1),C"));
        QVERIFY(!QFileInfo::exists(schijven->schijf('D') +
                                   QStringLiteral("/Les/.kvp-uitpakken-Ab12Cd")));
    }

    void demogidsMetElkeSoort() {
        const QString host = demoMap() + QStringLiteral("/demo.kvp");
        QVERIFY2(QFile::exists(host), qPrintable(host));
        QTemporaryDir programma;
        gewoneSchijven(programma);
        auto venster = startVenster({QStringLiteral("ZEVANT"), host});
        QVERIFY(venster->maakModus());
        QCOMPARE(getoondeTitel(*venster), QStringLiteral("demo.kvp  -  Kolverpad"));
        const tstartplanning& g = venster->gids();
        QVERIFY(!g.kopRegel1.empty() && !g.kopRegel2.empty() && !g.kopRegel3.empty());
        QVERIFY(g.beeldLinksJpg && !g.beeldLinksJpg->bytes.isEmpty());
        QVERIFY(g.beeldRechtsBmp && g.beeldRechtsBmp->bytes.startsWith("BM"));
        QVERIFY(g.achtergrondJpg && !g.achtergrondJpg->bytes.isEmpty());
        QVERIFY(g.toonKlok);
        QVERIFY(g.bewaarRelatief);

        std::set<std::int32_t> soorten;
        int hoofdstukken = 0;
        int commentaren = 0;
        for (QTreeWidgetItem* ingang : venster->treeView1()->alleIngangen()) {
            const tstarter* item = ItemBoom::itemVan(ingang);
            QVERIFY(item);
            soorten.insert(item->programmakeuze);
            if (item->programmakeuze == soortGeen && ingang->childCount() > 0)
                ++hoofdstukken;
            if (item->heeftCommentaar) {
                QVERIFY(item->commentaar);
                QVERIFY(item->commentaar->bytes.startsWith(eigenFormaatKop()));
                ++commentaren;
            }
        }
        QCOMPARE(soorten,
                 (std::set<std::int32_t>{soortGeen, soortTellox, soortPlotrix, soortAssociatie,
                                         soortBeeldGeluid, soortExtraProgramma, soortKolverpad,
                                         soortBreinveld, soortLessen, soortKaart, soortEinde}));
        QVERIFY(hoofdstukken >= 2);
        QVERIFY(commentaren >= 10);
    }

    void demogidsBestandenBestaan_data() {
        QTest::addColumn<QString>("gids");
        QTest::addColumn<int>("minstensNamen");
        QTest::newRow("demo") << QStringLiteral("demo.kvp") << 8;
        QTest::newRow("genest1") << QStringLiteral("verdieping/genest1.kvp") << 2;
        QTest::newRow("genest2") << QStringLiteral("verdieping/genest2.kvp") << 0;
    }
    void demogidsBestandenBestaan() {
        QFETCH(QString, gids);
        QFETCH(int, minstensNamen);
        QTemporaryDir programma;
        gewoneSchijven(programma);
        GeopendeGids geopend = openGids(windowsPath(demoMap() + QLatin1Char('/') + gids), {});
        QVERIFY(geopend.gids);
        tstartplanning& g = *geopend.gids;
        setCurrentFolder(g.gidsMap);
        int namen = 0;
        voorElkItem(*g.wortel, [&](const tstarter& item) {
            for (const ItemTekst* naam : bestandsnamen(item)) {
                if (naam->empty())
                    continue;
                // Every name is relative to the guide that holds it.
                QVERIFY2(naam->view().find(':') == std::string_view::npos, naam->c_str());
                QVERIFY2(fileExists(expandFileName(*naam)), naam->c_str());
                ++namen;
            }
        });
        QVERIFY(namen >= minstensNamen);
        // The guide passes its own file check; only the base software, which this computer does
        // not have, is reported.
        g.gidsMap = extractFilePath(g.volledigPad);
        for (const std::string& regel : controleerBestanden(g, {}))
            QVERIFY2(regel.starts_with("Programma ") && regel.ends_with(" onbekend"),
                     regel.c_str());
    }

    void demogidsGenesteGidsenHeenEnTerug() {
        QTemporaryDir programma;
        gewoneSchijven(programma);
        const std::string demo = windowsPath(demoMap());
        auto venster =
            startVenster({QStringLiteral("ZEVANT"), demoMap() + QStringLiteral("/demo.kvp")});
        venster->tabSet1()->setCurrentIndex(1);
        QVERIFY(venster->studentpaginaToont());
        OpnameStarter opname;
        ScriptDialogen d;

        dubbelklik(*venster, QStringLiteral("Uitleg gemiddelde en mediaan"));
        QCOMPARE(opname.regels(), QStringList{QStringLiteral("shellOpen documenten\\uitleg.html")});
        QCOMPARE(opname.starts.back().huidigeMap, demo);

        dubbelklik(*venster, QStringLiteral("Verdieping"));
        QCOMPARE(venster->gidsDiepte(), 2);
        QCOMPARE(getoondeTitel(*venster), QStringLiteral("genest1.kvp  -  Kolverpad"));
        // A name relative to the nested guide resolves against that guide's folder.
        dubbelklik(*venster, QStringLiteral("Exponenti\u00eble groei"));
        QCOMPARE(opname.regels().last(), QStringLiteral("shellOpen ..\\documenten\\uitleg.html"));
        QCOMPARE(opname.starts.back().huidigeMap, demo + "\\verdieping");
        QVERIFY(fileExists(expandFileName("..\\documenten\\uitleg.html")));

        dubbelklik(*venster, QStringLiteral("Nog verder: logaritmen"));
        QCOMPARE(venster->gidsDiepte(), 3);
        QCOMPARE(venster->gids().titel, std::string("Logaritmen"));
        dubbelklik(*venster, QStringLiteral("Terug"));
        QCOMPARE(venster->gidsDiepte(), 2);
        QCOMPARE(venster->gids().titel, std::string("Verdieping"));
        dubbelklik(*venster, QStringLiteral("Terug naar het overzicht"));
        QCOMPARE(venster->gidsDiepte(), 1);
        QCOMPARE(venster->gids().titel, std::string("Periode 3: Verbanden"));
        QCOMPARE(getoondeTitel(*venster), QStringLiteral("demo.kvp  -  Kolverpad"));
        QCOMPARE(d.piepjes, 0);
        QVERIFY(d.berichten().isEmpty());
        QCOMPARE(opname.starts.size(), std::size_t(2));
    }

    void echteStartVanExtraProgramma() {
        // The helper program as a program on drive C; the guide beside its exercises.
        schijven->maakMap('C', QStringLiteral("Programmas"));
        QVERIFY(QFile::copy(QStringLiteral(KVP_ARGUMENTEN),
                            schijven->schijf('C') + QStringLiteral("/Programmas/argtest")));
        schijven->maakBestand('C', QStringLiteral("Les/opgaven.txt"), "1. Bereken de top.");
        auto g = maakGids({{QStringLiteral("Opgaven"), {}, soortExtraProgramma}});
        g->wortel->kinderen[0]->extraProgramma = "C:\\Programmas\\argtest";
        g->wortel->kinderen[0]->extraBestand = "opgaven.txt";
        schrijfGids("C:\\Les\\gids.kvp", std::move(g));
        const QString uitvoer = schijven->prefix() + QStringLiteral("/argumenten");
        qputenv("KVP_ARGUMENTEN_BESTAND", QFile::encodeName(uitvoer));

        auto venster = startVenster({QStringLiteral("C:\\Les\\gids.kvp")});
        QVERIFY(!venster->maakModus());
        ItemBoom* boom = venster->treeView2();
        QTreeWidgetItem* ingang = zoek(*boom, QStringLiteral("Opgaven"));
        QVERIFY(ingang);
        boom->setCurrentItem(ingang);
        // As a user does it: a click on the entry, then the double click.
        const QPoint plek = boom->visualItemRect(ingang).center();
        QTest::mouseClick(boom->viewport(), Qt::LeftButton, {}, plek);
        QTest::mouseDClick(boom->viewport(), Qt::LeftButton, {}, plek);

        // The program runs on its own; its answer is awaited with a generous bound only so that a
        // broken start fails the test instead of hanging it.
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(uitvoer); }, 60000));
        qunsetenv("KVP_ARGUMENTEN_BESTAND");
        QFile f(uitvoer);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QStringList delen = QString::fromUtf8(f.readAll()).split(QChar(0));
        delen.removeLast();
        // Its working folder is the guide's folder; the file came as a full host path.
        QCOMPARE(delen, (QStringList{schijven->schijf('C') + QStringLiteral("/Les"),
                                     schijven->schijf('C') + QStringLiteral("/Les/opgaven.txt")}));
    }

private:
    std::unique_ptr<ProefInstallatie> schijven;
};

QTEST_MAIN(TstOpstart)
#include "tst_opstart.moc"
