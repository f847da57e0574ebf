// The maintenance commands of the main window: the file check from its three places (and silent
// for the zip command) with its results window, the zip command with its dialog, the update from a
// local server and the update address.

#include "support/modaaldialoog.h"
#include "support/proefserver.h"
#include "support/proefzip.h"
#include "support/scriptdialogen.h"
#include "vensterhulp.h"

#include "core/gidsbestand.h"
#include "platform/paden.h"
#include "settings/instellingen.h"
#include "tools/bijwerken.h"
#include "ui/main/gidscommandos.h"
#include "ui/main/onderhoud.h"
#include "ui/main/tform5.h"
#include "ui/main/tmaakzipform.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace kvp;
using namespace kvp::test;

namespace {

/// With $KVP_SCREENSHOT_DIR set, a picture of the widget is saved there to look at.
void afdruk(QWidget& w, const QString& naam) {
    // Nothing is grabbed or written unless the variable is set, so the tests behave the same
    // whether or not pictures are wanted; the name is used as a file name inside that folder.
    if (qEnvironmentVariableIsSet("KVP_SCREENSHOT_DIR"))
        w.grab().save(QDir(qEnvironmentVariable("KVP_SCREENSHOT_DIR")).filePath(naam));
}

// Finds the button by object name; if it is missing, QVERIFY fails the test and returns from this
// helper only, so the caller carries on after the call.
void klik(QWidget& dialoog, const char* naam) {
    auto* knop = dialoog.findChild<QPushButton*>(QLatin1String(naam));
    QVERIFY(knop);
    knop->click();
}

} // namespace

// init gives each test a fresh temporary folder, while the drive map set in initTestCase holds for
// the whole run until cleanupTestCase clears it.
class TstOnderhoud : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { setDriveMap({}); }
    void init();

    void testMeldtGeenFouten_data();
    void testMeldtGeenFouten();
    void testToontResultaten();
    void zipMaakt();
    void zipStoptBijFouten();
    void updateLaadtNieuweGids();
    void updateNietBeschikbaar();
    void updateAdres();

private:
    // Builds a path under the temporary folder's les subfolder, for example les("Gids.kvp") gives
    // <tmp>/les/Gids.kvp; an empty name gives the folder itself, which openGids creates.
    QString les(const QString& naam) const { return tmp->filePath(QStringLiteral("les/") + naam); }
    /// A guide on disk with one lessons item naming data\l.les, shown in the window.
    /// `buiten`: a second item names a file outside the guide's folder.
    void openGids(TstarterForm& venster, bool metBestand, const std::string& updateAdres = {},
                  bool buiten = false);
    // Replaced in init before every test, so files written by one test are not seen by the next.
    std::unique_ptr<QTemporaryDir> tmp;
};

void TstOnderhoud::initTestCase() {
    setDriveMap({{'Z', QStringLiteral("/")}});
}

void TstOnderhoud::init() {
    tmp = std::make_unique<QTemporaryDir>();
}

// Writes the guide with schrijfgids and then opens it again from disk, so the window holds the
// guide as it was read back. With metBestand false, data\l.les is absent, and the check then
// reports that item.
void TstOnderhoud::openGids(TstarterForm& venster, bool metBestand, const std::string& adres,
                            bool buiten) {
    QDir().mkpath(les(QString()));
    tstartplanning g;
    g.volledigPad = windowsPath(les(QStringLiteral("Gids.kvp")));
    g.updateAdres = adres;
    g.titel = "Oud";
    tstarter* it = g.nieuwItem();
    it->naam = "Les";
    it->programmakeuze = soortLessen;
    it->lessenBestand = "data\\l.les";
    g.wortel->kinderen = {it};
    // The extra item names b.les by its absolute path in a sibling folder of les; zipMaakt expects
    // it as the row "b.les|..\elders\" that starts unticked.
    if (buiten) {
        schrijfBestand(tmp->filePath(QStringLiteral("elders/b.les")), "buiten");
        tstarter* b = g.nieuwItem();
        b->programmakeuze = soortLessen;
        b->lessenBestand = windowsPath(tmp->filePath(QStringLiteral("elders/b.les")));
        g.wortel->kinderen.push_back(b);
    }
    schrijfgids(g);
    if (metBestand)
        schrijfBestand(les(QStringLiteral("data/l.les")), "les");
    venster.toonGeopendeGids(kvp::openGids(g.volledigPad, {}).gids);
}

void TstOnderhoud::testMeldtGeenFouten_data() {
    QTest::addColumn<QString>("bron");
    QTest::newRow("menu Controle") << QStringLiteral("Test1");
    QTest::newRow("menu Opties") << QStringLiteral("Test2");
    QTest::newRow("knop") << QStringLiteral("Button1");
}

// Each of the three sources runs the same check; with the lesson file present it shows exactly one
// information message and leaves testFouten false.
void TstOnderhoud::testMeldtGeenFouten() {
    QFETCH(QString, bron);
    auto venster = maakVenster();
    openGids(*venster, true);
    ScriptDialogen d;
    // Button1 is a push button on the window, while Test1 and Test2 are actions found by their
    // object names.
    if (bron == QLatin1String("Button1"))
        venster->findChild<QPushButton*>(bron)->click();
    else
        venster->findChild<QAction*>(bron)->trigger();
    QCOMPARE(d.berichten(), QStringList{QStringLiteral("Geen fouten gevonden")});
    QCOMPARE(d.vragen[0].titel, QStringLiteral("Informatie"));
    QVERIFY(!venster->commandos().testFouten());
}

void TstOnderhoud::testToontResultaten() {
    auto venster = maakVenster();
    openGids(*venster, false);
    ScriptDialogen d;
    QStringList getoond;
    // The callback runs while the modal results window is open; clicking OK closes it, so trigger
    // returns and gezien can be checked.
    BijModaal<TForm5> bij([&](TForm5& f) {
        QCOMPARE(f.windowTitle(), QStringLiteral("Resultaten controle"));
        getoond = f.memo1()->toPlainText().split(QLatin1Char('\n'));
        afdruk(f, QStringLiteral("resultaten-controle.png"));
        klik(f, "OKBtn");
    });
    venster->actie(Actie::Test1)->trigger();
    QVERIFY(bij.gezien);
    // Files of this computer are named as the desktop names them.
    QCOMPARE(getoond, QStringList{les(QStringLiteral("Gids.kvp")) + QStringLiteral("  Les     ") +
                                  les(QStringLiteral("data/l.les"))});
    // When the results window is shown, no message box is shown besides it.
    QVERIFY(d.berichten().isEmpty());
    QVERIFY(venster->commandos().testFouten());
    // The check leaves the guide's items as they were.
    QCOMPARE(venster->gids().wortel->kinderen.size(), size_t(1));
}

// The expected rows give the arithmetic: b.les starts unticked and Gids.kvp is unticked here, so
// only l.les is zipped, which is the count of 1 and the single zip entry data/l.les.
void TstOnderhoud::zipMaakt() {
    auto venster = maakVenster();
    // A file outside the guide's folder is shown, not ticked.
    openGids(*venster, true, {}, true);
    ScriptDialogen d;
    // This OK answer is given to the message boxes the command shows; the test expects two of
    // them.
    d.antwoord(int(Dialogen::knopOk));
    QStringList rijen;
    BijModaal<Tmaakzipform> bij([&](Tmaakzipform& f) {
        QCOMPARE(f.windowTitle(), QStringLiteral("Zip bestand maken"));
        QVERIFY(f.label1()->text().endsWith(QStringLiteral("gids.zip zal worden aangemaakt.")));
        QTreeWidget* lijst = f.listView1();
        for (int r = 0; r < lijst->topLevelItemCount(); ++r) {
            QTreeWidgetItem* rij = lijst->topLevelItem(r);
            rijen << rij->text(0) + QLatin1Char('|') + rij->text(1) + QLatin1Char('|') +
                         (rij->checkState(0) == Qt::Checked ? QStringLiteral("aan")
                                                            : QStringLiteral("uit"));
        }
        afdruk(f, QStringLiteral("zip-bestand-maken.png"));
        // Unticking a row leaves that file out.
        lijst->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        klik(f, "OKBtn");
    });
    venster->actie(Actie::Zipbestandmaken1)->trigger();
    QVERIFY(bij.gezien);
    QCOMPARE(rijen,
             (QStringList{QStringLiteral("b.les|..\\elders\\|uit"), QStringLiteral("Gids.kvp||aan"),
                          QStringLiteral("l.les|data\\|aan")}));
    QCOMPARE(d.berichten().size(), 2);
    QVERIFY(d.berichten()[0].startsWith(QStringLiteral("De paden van de bestanden")));
    QCOMPARE(d.berichten()[1], QStringLiteral("Aantal gezipte bestanden 1"));
    QCOMPARE(leesZip(les(QStringLiteral("gids.zip"))).keys(), QList<QByteArray>{"data/l.les"});
}

// With the lesson file missing, the command shows the results window, asks no question and writes
// no gids.zip.
void TstOnderhoud::zipStoptBijFouten() {
    auto venster = maakVenster();
    openGids(*venster, false);
    ScriptDialogen d;
    BijModaal<TForm5> bij([&](TForm5& f) { klik(f, "OKBtn"); });
    venster->actie(Actie::Zipbestandmaken1)->trigger();
    QVERIFY(bij.gezien);
    QVERIFY(d.vragen.isEmpty());
    QVERIFY(!QFile::exists(les(QStringLiteral("gids.zip"))));
}

// The server offers a zip holding a guide titled Nieuw. The update replaces the nested guide at
// depth 2, keeps its link to the calling guide, marks it changed and makes it huidigeGids, and
// returning to the caller still works.
void TstOnderhoud::updateLaadtNieuweGids() {
    ProefServer server;
    auto venster = maakVenster();
    openGids(*venster, true, server.adres("/up"));
    // The guide is nested in a calling guide, which it returns to after the update.
    tstartplanning* ouder = &venster->gids();
    auto genest = kvp::openGids(venster->gids().volledigPad, {}).gids;
    // The window is prepared for nesting first, and only then does it take over the second copy of
    // the same guide.
    venster->voorbereidGeneste(nullptr);
    venster->neemGenesteGidsAan(std::move(genest));
    QCOMPARE(venster->gidsDiepte(), 2);
    tstartplanning nieuw;
    nieuw.titel = "Nieuw";
    // The answer is registered before the update is triggered, because the download happens during
    // trigger.
    server.antwoord("/up/gids.zip", 200, maakZip({{"Gids.kvp", gidsAlsBytes(nieuw)}}));
    ScriptDialogen d;
    venster->actie(Actie::Updates1)->trigger();
    QCOMPARE(d.berichten(), QStringList{QStringLiteral("De nieuwe kolverpad is geladen.")});
    QCOMPARE(venster->gids().titel, std::string("Nieuw"));
    QCOMPARE(venster->gids().oudergids, ouder);
    QVERIFY(venster->gids().gewijzigd);
    QCOMPARE(huidigeGids, &venster->gids());
    QCOMPARE(venster->gidsDiepte(), 2);
    QVERIFY(venster->keerTerugNaarOudergids());
    QCOMPARE(&venster->gids(), ouder);
}

// No answer is registered on the server, so the update only shows the message, and the window
// keeps the very same guide object.
void TstOnderhoud::updateNietBeschikbaar() {
    ProefServer server;
    auto venster = maakVenster();
    openGids(*venster, true, server.adres("/up"));
    tstartplanning* voor = &venster->gids();
    ScriptDialogen d;
    venster->actie(Actie::Updates1)->trigger();
    QCOMPARE(d.berichten(), QStringList{QStringLiteral(
                                "No update yet available from the website. Please try later")});
    QCOMPARE(&venster->gids(), voor);
}

// One question titled "Update adres" is asked; the typed answer is stored as given, with its
// backslash, while gewijzigd stays false.
void TstOnderhoud::updateAdres() {
    auto venster = maakVenster();
    openGids(*venster, true, "oud.adres");
    ScriptDialogen d;
    d.antwoord(QStringLiteral("www.school.nl\\kolverpad"));
    venster->actie(Actie::Updateadres1)->trigger();
    QCOMPARE(d.vragen.size(), 1);
    QCOMPARE(d.vragen[0].titel, QStringLiteral("Update adres"));
    QVERIFY(d.vragen[0].tekst.startsWith(QStringLiteral("www adres (")));
    QCOMPARE(venster->gids().updateAdres, std::string("www.school.nl\\kolverpad"));
    QVERIFY(!venster->gids().gewijzigd);
}

QTEST_MAIN(TstOnderhoud)
#include "tst_onderhoud.moc"
