// The start-up decisions from the command line: author-mode word, guide file, web address,
// arguments that are ignored, later ones overriding earlier ones, and the begin guide of the
// program folder.

#include "core/gidsbestand.h"
#include "platform/ansi.h"
#include "platform/paden.h"
#include "settings/instellingen.h"
#include "settings/opstart.h"
#include "support/proefinstallatie.h"
#include "support/proefserver.h"

#include <QFile>
#include <QTest>
#include <memory>

using namespace kvp;
using namespace kvp::test;

// Registering OpstartBesluit as a metatype lets argumenten_data use it as a column type and lets
// argumenten read it back with QFETCH.
Q_DECLARE_METATYPE(OpstartBesluit)

namespace {

// Writes a guide file to the given drive path, with only the full path and title filled in; init
// uses it to create the guides the data rows refer to.
void schrijfGids(const std::string& pad, const std::string& titel) {
    tstartplanning g;
    g.volledigPad = pad;
    g.titel = titel;
    schrijfgids(g);
}

// Builds an expected decision for a data row; naam stays empty for rows that choose no guide, and
// ontbreekt keeps its default.
OpstartBesluit besluit(bool maak, OpstartBesluit::Gids gids, const std::string& naam = {}) {
    OpstartBesluit b;
    b.maakModus = maak;
    b.gids = gids;
    b.naam = naam;
    return b;
}

/// No guide chosen, and the guide file named that does not exist.
OpstartBesluit ontbreekt(bool maak, const std::string& naam) {
    // A missing guide file does not choose a guide: the expected gids is nieuw, and only ontbreekt
    // carries the name.
    OpstartBesluit b = besluit(maak, OpstartBesluit::Gids::nieuw);
    b.ontbreekt = naam;
    return b;
}

} // namespace

// Each test function gets a fresh test installation and a fresh test server, both built in init
// and destroyed in cleanup.
class TstOpstart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void argumenten_data();
    void argumenten();
    void hostpadAlsArgument();
    void zonderArgumenten_data();
    void zonderArgumenten();
    void gidsOpenen();
    void leesOpstartZetModusEnInstellingen();

private:
    std::unique_ptr<ProefInstallatie> schijven;
    std::unique_ptr<ProefServer> server;
};

void TstOpstart::initTestCase() {
    // Keeps any proxy set in the environment out of the requests sent to the local test server.
    qputenv("no_proxy", "127.0.0.1,localhost");
}

void TstOpstart::init() {
    schijven = std::make_unique<ProefInstallatie>();
    server = std::make_unique<ProefServer>();
    // D:\Lessen is created first so the two guides below have a folder to be written into.
    schijven->maakMap('D', QStringLiteral("Lessen"));
    schrijfGids("D:\\Lessen\\les.kvp", "les");
    schrijfGids("D:\\Lessen\\twee.kvp", "twee");
    schrijfGids("C:\\Kolverpad\\hier.kvp", "hier");
    // The web rows rely on these two answers: /gids.kvp answers 200, and /weg.kvp answers 404.
    server->antwoord("/gids.kvp", 200, "gidsbytes");
    server->antwoord("/weg.kvp", 404, "niet gevonden");
    leesInstellingen(); // as the start-up sequence does first: the program folder is current
}

void TstOpstart::cleanup() {
    // Torn down in the reverse order of init.
    server.reset();
    schijven.reset();
}

void TstOpstart::argumenten_data() {
    QTest::addColumn<QStringList>("argumenten");
    QTest::addColumn<OpstartBesluit>("verwacht");
    using G = OpstartBesluit::Gids;
    // Only the exact word ZEVANT turns on author mode; the next three rows show that lower case, a
    // leading slash or a trailing space leave it off.
    QTest::newRow("ZEVANT") << QStringList{QStringLiteral("ZEVANT")} << besluit(true, G::nieuw);
    QTest::newRow("zevant") << QStringList{QStringLiteral("zevant")} << besluit(false, G::nieuw);
    QTest::newRow("/ZEVANT") << QStringList{QStringLiteral("/ZEVANT")} << besluit(false, G::nieuw);
    QTest::newRow("ZEVANT met spatie")
        << QStringList{QStringLiteral("ZEVANT ")} << besluit(false, G::nieuw);
    QTest::newRow("bestand") << QStringList{QStringLiteral("D:\\Lessen\\les.kvp")}
                             << besluit(false, G::bestand, "D:\\Lessen\\les.kvp");
    // The file is found although its case differs, but naam keeps the argument exactly as typed.
    QTest::newRow("bestand in kleine letters") << QStringList{QStringLiteral("d:\\lessen\\LES.KVP")}
                                               << besluit(false, G::bestand, "d:\\lessen\\LES.KVP");
    // The relative name is found in the program folder, which leesInstellingen in init made
    // current; naam stays relative.
    QTest::newRow("relatief tegen de programmamap")
        << QStringList{QStringLiteral("hier.kvp")} << besluit(false, G::bestand, "hier.kvp");
    // The folder exists but the file does not, so no guide is chosen and the path is recorded in
    // ontbreekt.
    QTest::newRow("bestand bestaat niet") << QStringList{QStringLiteral("D:\\Lessen\\weg.kvp")}
                                          << ontbreekt(false, "D:\\Lessen\\weg.kvp");
    // A missing relative name is reported in full: the program folder is put in front, the slash
    // becomes a backslash, and the case is kept. The ZEVANT that follows still sets author mode.
    QTest::newRow("relatief bestaat niet")
        << QStringList{QStringLiteral("gui/x.KVP"), QStringLiteral("ZEVANT")}
        << ontbreekt(true, "C:\\Kolverpad\\gui\\x.KVP");
    // An argument without the guide extension is ignored and is not reported as missing.
    QTest::newRow("geen gidsnaam")
        << QStringList{QStringLiteral("onzin.txt")} << besluit(false, G::nieuw);
    QTest::newRow("map is geen bestand")
        << QStringList{QStringLiteral("D:\\Lessen")} << besluit(false, G::nieuw);
    // Control characters are not removed, and the name is reported as missing unchanged.
    QTest::newRow("stuurtekens") << QStringList{QStringLiteral("D:\\Les\x01sen\n\\les.kvp")}
                                 << ontbreekt(false, "D:\\Les\x01sen\n\\les.kvp");
    // The mode word and the guide do not depend on each other's position.
    QTest::newRow("modus en gids")
        << QStringList{QStringLiteral("D:\\Lessen\\les.kvp"), QStringLiteral("ZEVANT")}
        << besluit(true, G::bestand, "D:\\Lessen\\les.kvp");
    // Of two valid guides, the later argument wins.
    QTest::newRow("later gaat voor") << QStringList{QStringLiteral("D:\\Lessen\\les.kvp"),
                                                    QStringLiteral("D:\\Lessen\\twee.kvp")}
                                     << besluit(false, G::bestand, "D:\\Lessen\\twee.kvp");
    // A missing file and a stray word that come after a chosen guide leave that guide in place,
    // and they set no ontbreekt.
    QTest::newRow("genegeerd overschrijft niets")
        << QStringList{QStringLiteral("D:\\Lessen\\twee.kvp"), QStringLiteral("D:\\weg.kvp"),
                       QStringLiteral("onzin")}
        << besluit(false, G::bestand, "D:\\Lessen\\twee.kvp");
    // "@" stands for the test server's address.
    QTest::newRow("webadres") << QStringList{QStringLiteral("@/gids.kvp")}
                              << besluit(false, G::webadres, "@/gids.kvp");
    // An address that answers 404 is ignored, so the file before it stays chosen.
    QTest::newRow("webadres dat niet bestaat")
        << QStringList{QStringLiteral("D:\\Lessen\\les.kvp"), QStringLiteral("@/weg.kvp")}
        << besluit(false, G::bestand, "D:\\Lessen\\les.kvp");
    // A file after a web address replaces it, as with two files.
    QTest::newRow("webadres dan bestand")
        << QStringList{QStringLiteral("@/gids.kvp"), QStringLiteral("D:\\Lessen\\twee.kvp")}
        << besluit(false, G::bestand, "D:\\Lessen\\twee.kvp");
}

void TstOpstart::argumenten() {
    QFETCH(QStringList, argumenten);
    QFETCH(OpstartBesluit, verwacht);
    // The server address with an empty path replaces each '@', so both the arguments and the
    // expected name contain the real address.
    const QString basis = QString::fromStdString(server->adres(""));
    for (QString& a : argumenten)
        a.replace(QLatin1Char('@'), basis);
    // For web rows the expected naam is passed through toAnsi so it compares byte for byte with
    // the std::string the decision holds.
    if (verwacht.gids == OpstartBesluit::Gids::webadres)
        verwacht.naam =
            toAnsi(QString::fromStdString(verwacht.naam).replace(QLatin1Char('@'), basis));

    // A begin guide in the program folder plays no part once there are arguments.
    schrijfGids("C:\\Kolverpad\\begin.kvp", "begin");
    const OpstartBesluit b = beslisOpstart(argumenten);
    QCOMPARE(b.maakModus, verwacht.maakModus);
    // The enum is compared as an int so QCOMPARE can print both values when they differ.
    QCOMPARE(int(b.gids), int(verwacht.gids));
    QCOMPARE(b.naam, verwacht.naam);
    QCOMPARE(b.ontbreekt, verwacht.ontbreekt);
}

void TstOpstart::hostpadAlsArgument() {
    const QString host = schijven->schijf('D') + QStringLiteral("/Lessen/les.kvp");
    const OpstartBesluit b = beslisOpstart({host});
    QCOMPARE(int(b.gids), int(OpstartBesluit::Gids::bestand));
    QCOMPARE(b.naam, std::string("D:\\Lessen\\les.kvp"));
}

void TstOpstart::zonderArgumenten_data() {
    QTest::addColumn<QStringList>("bestanden"); // "C:pad" files, "C:pad/" folders
    QTest::addColumn<QString>("verwacht");      // empty: the front page
    QTest::newRow("geen") << QStringList{} << QString();
    // The rows show which names count as a begin guide: "begin" followed by anything and ending in
    // .kvp, in any case, as a regular file that is not hidden.
    QTest::newRow("begin-gids") << QStringList{QStringLiteral("C:Kolverpad/begin les 1.kvp")}
                                << QStringLiteral("C:\\Kolverpad\\begin les 1.kvp");
    QTest::newRow("hoofdletters") << QStringList{QStringLiteral("C:Kolverpad/BEGIN.KVP")}
                                  << QStringLiteral("C:\\Kolverpad\\BEGIN.KVP");
    QTest::newRow("map telt niet")
        << QStringList{QStringLiteral("C:Kolverpad/begin2.kvp/")} << QString();
    QTest::newRow("verborgen telt niet")
        << QStringList{QStringLiteral("C:Kolverpad/.begin.kvp")} << QString();
    QTest::newRow("andere naam") << QStringList{QStringLiteral("C:Kolverpad/start.kvp"),
                                                QStringLiteral("C:Kolverpad/begin.kvp.bak"),
                                                QStringLiteral("C:Kolverpad/mijnbegin.kvp")}
                                 << QString();
    // Begin guides in the root of C: or in D:\Lessen, the folder the program is started from, are
    // ignored.
    QTest::newRow("alleen in de map van de aanroeper")
        << QStringList{QStringLiteral("C:begin.kvp"), QStringLiteral("D:Lessen/begin.kvp")}
        << QString();
}

void TstOpstart::zonderArgumenten() {
    QFETCH(QStringList, bestanden);
    QFETCH(QString, verwacht);
    for (const QString& b : bestanden) {
        // Each entry reads as a drive letter, a colon and a path; mid(2) drops the first two
        // characters, and a trailing slash marks a folder.
        const QString pad = b.mid(2);
        if (pad.endsWith(QLatin1Char('/')))
            schijven->maakMap(b[0].toLatin1(), pad);
        else
            schijven->maakBestand(b[0].toLatin1(), pad);
    }
    // Started from another folder than the program's, with a begin guide of its own: the
    // start-up makes the program folder current and looks there only.
    setCurrentFolder("D:\\Lessen");
    // With no arguments leesOpstart first switches the current folder to the program folder, which
    // the next line checks.
    const OpstartBesluit b = leesOpstart({});
    QCOMPARE(currentFolder(), std::string("C:\\Kolverpad"));
    QVERIFY(!b.maakModus);
    if (verwacht.isEmpty()) {
        QCOMPARE(int(b.gids), int(OpstartBesluit::Gids::voorpagina));
    } else {
        QCOMPARE(int(b.gids), int(OpstartBesluit::Gids::bestand));
        QCOMPARE(QString::fromStdString(b.naam), verwacht);
    }
}

void TstOpstart::gidsOpenen() {
    // ZEVANT comes first here, the reverse of the "modus en gids" row.
    const OpstartBesluit bestand =
        beslisOpstart({QStringLiteral("ZEVANT"), QStringLiteral("D:\\Lessen\\les.kvp")});
    const GeopendeGids g1 = openOpstartGids(bestand, {});
    QCOMPARE(g1.gids->titel, std::string("les"));
    // gidsMap is the guide's folder with a trailing backslash.
    QCOMPARE(g1.gids->gidsMap, std::string("D:\\Lessen\\"));

    tstartplanning bron;
    bron.titel = "van het web";
    // The server returns a real serialized guide, so openOpstartGids can load the title from the
    // response.
    server->antwoord("/echt.kvp", 200, gidsAlsBytes(bron));
    const OpstartBesluit web = beslisOpstart({QString::fromStdString(server->adres("/echt.kvp"))});
    const GeopendeGids g2 = openOpstartGids(web, {});
    QCOMPARE(g2.gids->titel, std::string("van het web"));
    QVERIFY(g2.gids->vanInternet);
}

void TstOpstart::leesOpstartZetModusEnInstellingen() {
    // A settings file in the program folder turns the menu off and gives TELLOX as a path relative
    // to that folder.
    QFile ini(schijven->schijf('C') + QStringLiteral("/Kolverpad/guide.INI"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[KOLVERPAD]\r\nmenuKolverpad=0\r\nTELLOX=T\\TELLOX.EXE\r\n");
    ini.close();
    herstelInstellingenVoorTest();
    zetProgrammaBestand("C:\\Kolverpad\\kolverpad.exe");
    // Set beforehand so the test can show that leesOpstart clears author mode when ZEVANT is
    // absent.
    maakModus = true;
    setCurrentFolder("D:\\Lessen");

    OpstartBesluit b = leesOpstart({QStringLiteral("hier.kvp")});
    QVERIFY(!maakModus);
    QVERIFY(!menuTonen);
    // The relative TELLOX entry is resolved against the program folder, not against D:\Lessen.
    QCOMPARE(telloxPad, std::string("C:\\Kolverpad\\T\\TELLOX.EXE"));
    QCOMPARE(b.naam, std::string("hier.kvp")); // found in the program folder, now current

    // A second call decides again from its own arguments and turns author mode back on.
    b = leesOpstart({QStringLiteral("ZEVANT")});
    QVERIFY(maakModus);
    QCOMPARE(int(b.gids), int(OpstartBesluit::Gids::nieuw));
}

QTEST_GUILESS_MAIN(TstOpstart)
#include "tst_opstart.moc"
