// The settings file guide.INI through the real settings functions, against files written by hand
// in Windows style, on a temporary drive map; the search for missing base software; the logic of
// the locations dialog.

#include "core/tstartplanning.h"
#include "platform/paden.h"
#include "settings/instellingen.h"
#include "settings/locaties.h"
#include "support/kleineschijf.h"
#include "support/proefinstallatie.h"
#include "support/scriptdialogen.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

using namespace kvp;
using namespace kvp::test;

namespace {

/// Also remembers how deep the wait cursor went.
class OpnameDialogen : public ScriptDialogen {
public:
    // The deepest wait-cursor nesting reached. The base class updates wachtDiepte first, so the
    // maximum includes the depth after each call.
    int hoogsteWacht = 0;
    void wachtcursor(bool aan) override {
        ScriptDialogen::wachtcursor(aan);
        hoogsteWacht = std::max(hoogsteWacht, wachtDiepte);
    }
};

QByteArray lees(const QString& pad) {
    QFile f(pad);
    // A missing file returns a marker rather than empty bytes, so it can never compare equal to
    // expected content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}

void maakOud(const QString& pad) {
    QFile f(pad);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Sets the file's modification time to a fixed moment long past. The "tellox te oud" row uses
    // this to make the file count as too old.
    QVERIFY(f.setFileTime(QDateTime(QDate(2003, 10, 5), QTime(12, 0)),
                          QFileDevice::FileModificationTime));
}

} // namespace

class TstInstellingen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void beginwaarden();
    void zonderBestand();
    void handgeschrevenBestand();
    void vlaggen_data();
    void vlaggen();
    void relatieveWaardeTegenProgrammamap();
    void bewarenInVolgorde();
    void bewarenLaatRestVanBestandStaan();
    void bewarenMislukt_data();
    void bewarenMislukt();
    void menuTonenWordtBewaard();

    void basisprogrammaGezocht_data();
    void basisprogrammaGezocht();
    void basisprogrammaAanwezigWordtNietGezocht();

    void automatischVullen();
    void locatiesBevestigen();
    void locatiesBevestigenMislukt();

private:
    // The host path of the file that the code under test addresses as C:\Kolverpad\guide.INI.
    QString ini() const { return schijven->schijf('C') + QStringLiteral("/Kolverpad/guide.INI"); }
    // The bytes are written as they are, with no line-ending or encoding conversion, so CRLF and
    // Windows-1252 bytes reach the reader unchanged.
    void schrijfIni(const QByteArray& inhoud) {
        QFile f(ini());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    }

    // Created fresh in init for every test. cleanup releases dialogen before schijven, the reverse
    // of the order of creation.
    std::unique_ptr<ProefInstallatie> schijven;
    std::unique_ptr<OpnameDialogen> dialogen;
};

void TstInstellingen::init() {
    schijven = std::make_unique<ProefInstallatie>();
    dialogen = std::make_unique<OpnameDialogen>();
}

void TstInstellingen::cleanup() {
    dialogen.reset();
    schijven.reset();
}

void TstInstellingen::beginwaarden() {
    // Before the file is read the map program is in capitals, the paths equal the names.
    QCOMPARE(kaartNaam, std::string("STREEKKIJKER"));
    QCOMPARE(kaartPad, std::string("STREEKKIJKER"));
    QCOMPARE(telloxPad, std::string("TELLOX.EXE"));
    QVERIFY(programmaMap.empty());
    QVERIFY(menuTonen);
    QVERIFY(!standaardRelatief);
    QVERIFY(!maakModus);
}

void TstInstellingen::zonderBestand() {
    // The current folder is set elsewhere on purpose: the settings file is still looked for in the
    // program folder, and reading sets the current folder to that folder.
    setCurrentFolder("D:\\");
    QCOMPARE(instellingenBestand(), std::string("C:\\Kolverpad\\guide.INI"));
    leesInstellingen();
    // Each path is the program folder joined with the default name, because no file exists.
    QCOMPARE(programmaMap, std::string("C:\\Kolverpad\\"));
    QCOMPARE(currentFolder(), std::string("C:\\Kolverpad"));
    QCOMPARE(plotrixPad, std::string("C:\\Kolverpad\\PXPLUS.EXE"));
    QCOMPARE(telloxPad, std::string("C:\\Kolverpad\\TELLOX.EXE"));
    QCOMPARE(mindmapPad, std::string("C:\\Kolverpad\\BREINVELD.exe"));
    QCOMPARE(kaartNaam, std::string("Streekkijker")); // the default of a missing key
    QCOMPARE(kaartPad, std::string("C:\\Kolverpad\\Streekkijker"));
    QCOMPARE(lessenPad, std::string("C:\\Kolverpad\\LESSEN"));
    QCOMPARE(rvfEditorPad, std::string("C:\\Kolverpad\\rvfeditor.exe"));
    QCOMPARE(lesbouwerPad, std::string("C:\\Kolverpad\\Lesbouwer"));
    QVERIFY(menuTonen);
    QVERIFY(!standaardRelatief);
    QCOMPARE(dialogen->vragen.size(), 0);
    QVERIFY(!QFile::exists(ini())); // reading writes nothing
}

void TstInstellingen::handgeschrevenBestand() {
    // As a person edits it in Notepad: another section with the same keys first, a comment, mixed
    // case, spaces around "=", quotes, a key without a value, lines that are no key at all, an
    // accented letter in Windows-1252.
    schrijfIni("; instellingen van de school\r\n"
               "[Anders]\r\n"
               "TELLOX=C:\\Fout\\TELLOX.EXE\r\n"
               "\r\n"
               "[kolverPAD]\r\n"
               "  Tellox  =  C:\\Programma's\\Tellox\\TELLOX.EXE  \r\n"
               "gc=\"D:\\Plot rix\\PXPLUS.EXE\"\r\n"
               "; MINDMAP=C:\\uitgezet.exe\r\n"
               "dit is geen sleutel\r\n"
               "=zonder naam\r\n"
               "\x01\x02 rommel \xFF\r\n"
               "Kaart=\r\n"
               "VRAGEN=Lessen\\L\xE9s.exe\r\n"
               "menukolverpad=0\r\n"
               "BewaarRelatief=1\r\n"
               "[Nog een]\r\n"
               "RVF=C:\\niet\\deze.exe\r\n");
    leesInstellingen();
    // Only the section whose name matches "kolverpad" without regard to case counts. Spaces around
    // the key and around the value are trimmed.
    QCOMPARE(telloxNaam, std::string("C:\\Programma's\\Tellox\\TELLOX.EXE"));
    QCOMPARE(telloxPad, telloxNaam);
    // The surrounding quotes are removed from the value.
    QCOMPARE(plotrixNaam, std::string("D:\\Plot rix\\PXPLUS.EXE"));
    QCOMPARE(mindmapNaam, std::string("BREINVELD.exe")); // commented out: the default
    QCOMPARE(kaartNaam, std::string());                  // present but empty: empty
    QCOMPARE(kaartPad, std::string());
    // The Windows-1252 byte is kept as the same byte in the std::string.
    QCOMPARE(lessenNaam, std::string("Lessen\\L\xE9s.exe"));
    // A relative name is joined to the program folder.
    QCOMPARE(lessenPad, std::string("C:\\Kolverpad\\Lessen\\L\xE9s.exe"));
    QCOMPARE(rvfEditorNaam, std::string("rvfeditor.exe")); // only in another section
    QVERIFY(!menuTonen);
    QVERIFY(standaardRelatief);
}

void TstInstellingen::vlaggen_data() {
    QTest::addColumn<QByteArray>("regel");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<bool>("relatief");
    // Missing flags default to showing the menu and not saving relatively. Any integer other than
    // 0 means true.
    QTest::newRow("ontbreken") << QByteArray() << true << false;
    QTest::newRow("1 en 1") << QByteArray("MENUKOLVERPAD=1\r\nBEWAARRELATIEF=1") << true << true;
    QTest::newRow("0 en 0") << QByteArray("MENUKOLVERPAD=0\r\nBEWAARRELATIEF=0") << false << false;
    QTest::newRow("elk getal behalve 0")
        << QByteArray("MENUKOLVERPAD=-7\r\nBEWAARRELATIEF=42") << true << true;
    // A value that is not a number, or that is empty, keeps the default rather than becoming 0.
    QTest::newRow("geen getal: standaard")
        << QByteArray("MENUKOLVERPAD=nee\r\nBEWAARRELATIEF=ja") << true << false;
    QTest::newRow("leeg: standaard")
        << QByteArray("MENUKOLVERPAD=\r\nBEWAARRELATIEF=") << true << false;
    QTest::newRow("spaties en aanhalingstekens")
        << QByteArray("MENUKOLVERPAD = \"0\" \r\nBEWAARRELATIEF= 1 ") << false << true;
    // "$0" is read as hex 0, so the menu is off, and "0x10" as 16, so the flag is on.
    QTest::newRow("zestientallig")
        << QByteArray("MENUKOLVERPAD=$0\r\nBEWAARRELATIEF=0x10") << false << true;
    // 99999999999 does not fit in a 32-bit int, so both flags keep their defaults, as they also do
    // for "0x" and "1e3".
    QTest::newRow("te groot: standaard")
        << QByteArray("MENUKOLVERPAD=99999999999\r\nBEWAARRELATIEF=99999999999") << true << false;
    QTest::newRow("getal met rommel: standaard")
        << QByteArray("MENUKOLVERPAD=0x\r\nBEWAARRELATIEF=1e3") << true << false;
}

void TstInstellingen::vlaggen() {
    QFETCH(QByteArray, regel);
    QFETCH(bool, menu);
    QFETCH(bool, relatief);
    // The section header, followed by the row's lines, with a final CRLF.
    schrijfIni("[KOLVERPAD]\r\n" + regel + "\r\n");
    leesInstellingen();
    QCOMPARE(menuTonen, menu);
    QCOMPARE(standaardRelatief, relatief);
}

void TstInstellingen::relatieveWaardeTegenProgrammamap() {
    // Both values are relative. They are resolved against the program folder, not the current
    // folder D:\, so "..\Basis" becomes C:\Basis.
    schrijfIni("[KOLVERPAD]\r\nTELLOX=..\\Basis\\TELLOX.EXE\r\nGC=Plotrix\\PXPLUS.EXE\r\n");
    setCurrentFolder("D:\\"); // e.g. a guide's folder
    leesInstellingen();
    QCOMPARE(telloxPad, std::string("C:\\Basis\\TELLOX.EXE"));
    QCOMPARE(plotrixPad, std::string("C:\\Kolverpad\\Plotrix\\PXPLUS.EXE"));
}

void TstInstellingen::bewarenInVolgorde() {
    leesInstellingen();
    telloxNaam = "C:\\Tellox\\TELLOX.EXE";
    standaardRelatief = true;
    QVERIFY(bewaarInstellingen());
    // The file is written in a fixed key order with CRLF line ends and the section name in
    // capitals. Unchanged names are written too.
    QCOMPARE(lees(ini()), QByteArray("[KOLVERPAD]\r\n"
                                     "GC=PXPLUS.EXE\r\n"
                                     "TELLOX=C:\\Tellox\\TELLOX.EXE\r\n"
                                     "MINDMAP=BREINVELD.exe\r\n"
                                     "KAART=Streekkijker\r\n"
                                     "VRAGEN=LESSEN\r\n"
                                     "MENUKOLVERPAD=1\r\n"
                                     "BEWAARRELATIEF=1\r\n"
                                     "RVF=rvfeditor.exe\r\n"
                                     "LESBOUWERSEN=Lesbouwer\r\n"));
    // After saving, the path is recomputed from the new name.
    QCOMPARE(telloxPad, std::string("C:\\Tellox\\TELLOX.EXE")); // recomputed
    QCOMPARE(dialogen->vragen.size(), 0);

    // What was written reads back the same.
    herstelInstellingenVoorTest();
    zetProgrammaBestand("C:\\Kolverpad\\kolverpad.exe");
    leesInstellingen();
    QCOMPARE(telloxNaam, std::string("C:\\Tellox\\TELLOX.EXE"));
    QVERIFY(standaardRelatief);
}

void TstInstellingen::bewarenLaatRestVanBestandStaan() {
    schrijfIni("; beheer: niet wissen\r\n"
               "[Anders]\r\nGC=blijft\r\n\r\n"
               "[Kolverpad]\r\n"
               "tellox = oud.exe\r\n"
               "; opmerking in de sectie\r\n"
               "Eigen=waarde\r\n"
               "\r\n"
               "[Laatste]\r\nx=1\r\n");
    leesInstellingen();
    telloxNaam = "nieuw.exe";
    QVERIFY(bewaarInstellingen());
    // Existing lines and other sections stay where they are. An existing key keeps its spelling
    // but loses the spaces around "=". Missing keys are appended after the section's last line,
    // before its trailing blank line.
    QCOMPARE(lees(ini()), QByteArray("; beheer: niet wissen\r\n"
                                     "[Anders]\r\nGC=blijft\r\n\r\n"
                                     "[Kolverpad]\r\n"
                                     "tellox=nieuw.exe\r\n"
                                     "; opmerking in de sectie\r\n"
                                     "Eigen=waarde\r\n"
                                     "GC=PXPLUS.EXE\r\n"
                                     "MINDMAP=BREINVELD.exe\r\n"
                                     "KAART=Streekkijker\r\n"
                                     "VRAGEN=LESSEN\r\n"
                                     "MENUKOLVERPAD=1\r\n"
                                     "BEWAARRELATIEF=0\r\n"
                                     "RVF=rvfeditor.exe\r\n"
                                     "LESBOUWERSEN=Lesbouwer\r\n"
                                     "\r\n"
                                     "[Laatste]\r\nx=1\r\n"));
}

void TstInstellingen::bewarenMislukt_data() {
    QTest::addColumn<int>("oorzaak");
    QTest::newRow("bestand alleen-lezen") << 0;
    QTest::newRow("halverwege: regeleinde in een naam") << 1;
    QTest::newRow("programmamap op een onbekende schijf") << 2;
    QTest::newRow("schijf vol") << 3;
}

void TstInstellingen::bewarenMislukt() {
    QFETCH(int, oorzaak);
    std::unique_ptr<KleineSchijf> stick;
    // In case 3 the program folder is replaced by a link to a small disk, which is filled after
    // the file has been written.
    if (oorzaak == 3) {
        // The program folder lies on a small disk that is full.
        stick = std::make_unique<KleineSchijf>(64 * 1024);
        if (!stick->gemount())
            QSKIP(qPrintable(stick->waaromNiet()));
        const QString map = schijven->schijf('C') + QStringLiteral("/Kolverpad");
        QVERIFY(QDir(map).removeRecursively());
        QVERIFY(QFile::link(stick->pad(), map));
    }
    const QByteArray origineel = "[KOLVERPAD]\r\nTELLOX=oud.exe\r\n; blijft\r\n";
    schrijfIni(origineel);
    leesInstellingen();
    const std::string padVoor = telloxPad;
    // Case 0 makes guide.INI read-only before the save.
    if (oorzaak == 0)
        QVERIFY(setReadOnly("C:\\Kolverpad\\guide.INI", true));
    if (oorzaak == 3)
        stick->vulTot(0);

    // The lambda changes the names. If the save then fails, every change must be undone: the file,
    // the names and the paths.
    const bool bewaard = wijzigInstellingen([&] {
        plotrixNaam = "C:\\Plotrix\\PXPLUS.EXE"; // GC is written first and succeeds in case 1
        // In case 1 a value with a line break makes writing fail after GC has already been
        // written.
        telloxNaam = oorzaak == 1 ? std::string("nieuw\r\nGC=kwaad.exe") : "nieuw.exe";
        // In case 2 the program folder moves to an unmapped drive.
        if (oorzaak == 2)
            zetProgrammaBestand("Q:\\Kolverpad\\kolverpad.exe");
    });

    QVERIFY(!bewaard);
    // Each failure cause shows the same single message.
    QCOMPARE(dialogen->berichten(),
             QStringList{QStringLiteral("Saving does not work. The file guide")});
    QCOMPARE(dialogen->vragen.front().wat, QStringLiteral("eenvoudig"));
    // Nothing changed: not the file, not the names, not the paths.
    QCOMPARE(lees(ini()), origineel);
    QCOMPARE(telloxNaam, std::string("oud.exe"));
    QCOMPARE(plotrixNaam, std::string("PXPLUS.EXE"));
    QCOMPARE(telloxPad, padVoor);
}

void TstInstellingen::menuTonenWordtBewaard() {
    leesInstellingen();
    // zetMenuTonen saves the file at once, with the flag written as 0.
    QVERIFY(zetMenuTonen(false));
    QVERIFY(lees(ini()).contains("\r\nMENUKOLVERPAD=0\r\n"));
    menuTonen = true;
    leesInstellingen(); // the reader asks for the key in small letters
    QVERIFY(!menuTonen);
}

void TstInstellingen::basisprogrammaGezocht_data() {
    QTest::addColumn<int>("soort");
    QTest::addColumn<int>("module");
    QTest::addColumn<QStringList>("opSchijf"); // "D:pad" entries; a trailing "/" makes a folder
    QTest::addColumn<bool>("oud");
    QTest::addColumn<QString>("tellox");
    QTest::addColumn<QString>("plotrix");

    const QString t0 = QStringLiteral("TELLOX.EXE"), p0 = QStringLiteral("PXPLUS.EXE");
    // Tellox is only searched for when the item's program choice is 1. A file that is too old is
    // not taken.
    QTest::newRow("tellox gevonden")
        << 1 << -1 << QStringList{QStringLiteral("D:Prog/Tellox/tellox.exe")} << false
        << QStringLiteral("D:\\Prog\\Tellox\\tellox.exe") << p0;
    QTest::newRow("tellox te oud")
        << 1 << -1 << QStringList{QStringLiteral("D:Prog/TELLOX.EXE")} << true << t0 << p0;
    QTest::newRow("geen tellox-item: niet gezocht")
        << 0 << -1 << QStringList{QStringLiteral("D:Prog/TELLOX.EXE")} << false << t0 << p0;
    // PXPLUS.EXE wins over a PX folder. A PX folder is only accepted for a module number up to
    // 2000. A file named PX.EXE is no PX.
    QTest::newRow("pxplus gaat voor px")
        << 2 << 1000 << QStringList{QStringLiteral("C:PX/"), QStringLiteral("D:Plot/PXPLUS.EXE")}
        << false << t0 << QStringLiteral("D:\\Plot\\PXPLUS.EXE");
    QTest::newRow("px als de module het toelaat")
        << 2 << 2000 << QStringList{QStringLiteral("D:Oud/PX/")} << false << t0
        << QStringLiteral("D:\\Oud\\PX");
    QTest::newRow("geen px voor een module boven 2000")
        << 2 << 2001 << QStringList{QStringLiteral("D:Oud/PX/")} << false << t0 << p0;
    QTest::newRow("px.exe is geen px")
        << 2 << 1000 << QStringList{QStringLiteral("D:Oud/PX.EXE")} << false << t0 << p0;
}

void TstInstellingen::basisprogrammaGezocht() {
    QFETCH(int, soort);
    QFETCH(int, module);
    QFETCH(QStringList, opSchijf);
    QFETCH(bool, oud);
    QFETCH(QString, tellox);
    QFETCH(QString, plotrix);
    for (const QString& ingang : opSchijf) {
        // Each entry reads "D:pad": the drive letter is at index 0 and the path starts after the
        // colon at index 2.
        const char letter = ingang[0].toLatin1();
        const QString pad = ingang.mid(2);
        const QString host = pad.endsWith(QLatin1Char('/')) ? schijven->maakMap(letter, pad)
                                                            : schijven->maakBestand(letter, pad);
        if (oud)
            maakOud(host);
    }
    leesInstellingen();
    tstartplanning gids;
    tstarter* item = gids.wortel->kinderen.front();
    // The first item of a fresh plan gets the row's program choice and module number.
    item->programmakeuze = soort;
    item->startPlotrix = module;

    controleerBasisprogrammas(gids);
    QCOMPARE(QString::fromStdString(telloxNaam), tellox);
    QCOMPARE(QString::fromStdString(plotrixNaam), plotrix);
    // The search asks no questions.
    QCOMPARE(dialogen->vragen.size(), 0); // silent
    // Something was found when either name differs from its default, and only then must the file
    // exist.
    const bool iets =
        tellox != QStringLiteral("TELLOX.EXE") || plotrix != QStringLiteral("PXPLUS.EXE");
    QCOMPARE(QFile::exists(ini()), iets); // saved only when something was found
    if (iets) {
        // The settings are read again from the file to show that the found names were saved.
        herstelInstellingenVoorTest();
        zetProgrammaBestand("C:\\Kolverpad\\kolverpad.exe");
        leesInstellingen();
        QCOMPARE(QString::fromStdString(telloxNaam), tellox);
        QCOMPARE(QString::fromStdString(plotrixNaam), plotrix);
    }
}

void TstInstellingen::basisprogrammaAanwezigWordtNietGezocht() {
    // TELLOX.EXE is present in the program folder, so the copy on D is ignored and nothing is
    // written.
    schijven->maakBestand('C', QStringLiteral("Kolverpad/TELLOX.EXE"));
    schijven->maakBestand('D', QStringLiteral("Elders/TELLOX.EXE"));
    leesInstellingen();
    tstartplanning gids;
    gids.wortel->kinderen.front()->programmakeuze = soortTellox;
    controleerBasisprogrammas(gids);
    QCOMPARE(telloxNaam, std::string("TELLOX.EXE"));
    QVERIFY(!QFile::exists(ini()));
}

void TstInstellingen::automatischVullen() {
    // All candidates are placed on D, except the map program and an existing mindmap on C.
    schijven->maakBestand('D', QStringLiteral("Basis/PX.EXE"));
    schijven->maakBestand('D', QStringLiteral("Basis/Tellox/TELLOX.EXE"));
    schijven->maakBestand('D', QStringLiteral("Basis/Breinveld.EXE"));
    schijven->maakBestand('C', QStringLiteral("Kaart/Streekkijker"));
    schijven->maakBestand('D', QStringLiteral("Basis/LESSEN"));
    schijven->maakBestand('D', QStringLiteral("Basis/Lesbouwer"));
    schijven->maakBestand('D', QStringLiteral("Basis/rvfeditor.exe"));
    schijven->maakBestand('C', QStringLiteral("Bestaat/BREINVELD.exe"));
    leesInstellingen();

    LocatieVelden velden = locatieVeldenUitInstellingen();
    QCOMPARE(velden.tellox, std::string("TELLOX.EXE"));
    QVERIFY(velden.menuTonen);
    velden.mindmap = "C:\\Bestaat\\BREINVELD.exe"; // names an existing file: left alone
    // Lessen and lesbouwer are emptied to show that lessen is filled while lesbouwer is not.
    velden.lessen.clear();
    velden.lesbouwer.clear();
    velden.rvfEditor = "weg.exe";
    const LocatieVelden voor = velden;

    kvp::automatischVullen(velden);
    QCOMPARE(velden.plotrix, std::string("D:\\Basis\\PX.EXE")); // no PXPLUS.EXE: PX.EXE
    QCOMPARE(velden.tellox, std::string("D:\\Basis\\Tellox\\TELLOX.EXE"));
    QCOMPARE(velden.mindmap, voor.mindmap);
    QCOMPARE(velden.kaart, std::string("C:\\Kaart\\Streekkijker"));
    QCOMPARE(velden.lessen, std::string("D:\\Basis\\LESSEN"));
    QCOMPARE(velden.lesbouwer, std::string()); // never searched
    // rvfEditor keeps "weg.exe" even though rvfeditor.exe exists on D.
    QCOMPARE(velden.rvfEditor, std::string("weg.exe"));
    // The wait cursor went exactly one level deep and came back to 0.
    QCOMPARE(dialogen->hoogsteWacht, 1);
    QCOMPARE(dialogen->wachtDiepte, 0);
    QCOMPARE(telloxNaam, std::string("TELLOX.EXE")); // the settings wait for OK
    QVERIFY(!QFile::exists(ini()));
}

void TstInstellingen::locatiesBevestigen() {
    leesInstellingen();
    setCurrentFolder("D:\\");
    LocatieVelden velden = locatieVeldenUitInstellingen();
    velden.tellox = "D:\\Nieuw\\TELLOX.EXE";
    velden.lesbouwer = "..\\Les\\Lesbouwer.exe";
    velden.menuTonen = false;

    QStringList volgorde;
    // The two booleans switch the registration callback and the removal callback on.
    const bool bewaard = kvp::locatiesBevestigen(
        velden, true, true,
        [&] {
            volgorde << QStringLiteral("registreer ") + QString::fromStdString(telloxPad) +
                            QLatin1Char(' ') + QString::fromStdString(currentFolder());
        },
        [&] { volgorde << QStringLiteral("verwijder ") + QString::fromStdString(telloxNaam); });
    QVERIFY(bewaard);
    // Registration runs before the new values are applied, while telloxPad is still the old path
    // and the current folder is the program folder. Removal runs after, when telloxNaam already
    // holds the new name.
    QCOMPARE(volgorde,
             (QStringList{QStringLiteral("registreer C:\\Kolverpad\\TELLOX.EXE C:\\Kolverpad"),
                          QStringLiteral("verwijder D:\\Nieuw\\TELLOX.EXE")}));
    QCOMPARE(telloxPad, std::string("D:\\Nieuw\\TELLOX.EXE"));
    // The relative "..\Les" is resolved against C:\Kolverpad, not against the current folder D:\.
    QCOMPARE(lesbouwerPad, std::string("C:\\Les\\Lesbouwer.exe"));
    QVERIFY(!menuTonen);
    QVERIFY(lees(ini()).contains("\r\nTELLOX=D:\\Nieuw\\TELLOX.EXE\r\n"));
    QVERIFY(lees(ini()).contains("\r\nMENUKOLVERPAD=0\r\n"));

    // Unchecked boxes call nothing.
    volgorde.clear();
    // With both flags false, neither callback is called.
    QVERIFY(kvp::locatiesBevestigen(
        velden, false, false, [&] { volgorde << QStringLiteral("r"); },
        [&] { volgorde << QStringLiteral("v"); }));
    QVERIFY(volgorde.isEmpty());
}

void TstInstellingen::locatiesBevestigenMislukt() {
    schrijfIni("[KOLVERPAD]\r\nTELLOX=oud.exe\r\n");
    leesInstellingen();
    // guide.INI is made read-only so the save fails.
    QVERIFY(setReadOnly("C:\\Kolverpad\\guide.INI", true));
    LocatieVelden velden = locatieVeldenUitInstellingen();
    velden.tellox = "nieuw.exe";
    const LocatieVelden voor = locatieVeldenUitInstellingen();
    int verwijderd = 0;
    // The registration callback is empty and switched off. Removal is switched on.
    QVERIFY(!kvp::locatiesBevestigen(velden, false, true, {}, [&] { ++verwijderd; }));
    // After the failure, the settings still give the same fields as before.
    QCOMPARE(locatieVeldenUitInstellingen(), voor);
    QCOMPARE(telloxPad, std::string("C:\\Kolverpad\\oud.exe"));
    // The failure shows exactly one message.
    QCOMPARE(dialogen->berichten().size(), 1);
    QCOMPARE(verwijderd, 1); // the removal is not tied to the save
}

QTEST_GUILESS_MAIN(TstInstellingen)
#include "tst_instellingen.moc"
