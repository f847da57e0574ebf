// "Paden aanpassen" and "Relatieve paden" over the items of a guide in tree order.

#include "core/tstartplanning.h"
#include "platform/paden.h"
#include "settings/instellingen.h"
#include "settings/padcommandos.h"
#include "support/proefinstallatie.h"
#include "support/scriptdialogen.h"

#include <QFile>
#include <QTest>
#include <memory>
#include <vector>

using namespace kvp;
using namespace kvp::test;

namespace {

/// The seventeen names "Paden aanpassen" works on, in its order.
std::vector<std::string> zeventien(const tstarter& it) {
    // The order is fixed so the flattened names in padenAanpassen match the order of the expected
    // lists in padenAanpassen_data.
    return {it.telloxBestand, it.telloxIni,      it.plotrixBestand, it.plotrixIni,
            it.telloxOntop,   it.telloxOntop2,   it.plotrixOntop,   it.plotrixOntop2,
            it.mindmapOntop,  it.kaartOntop,     it.lessenOntop,    it.telloxLes,
            it.plotrixLes,    it.mindmapBestand, it.kaartBestand,   it.lessenBestand,
            it.gidsBestand};
}

/// Windows-1252 texts as a list (the bytes taken as Latin-1, as alsLijst does).
QStringList L(std::initializer_list<const char*> teksten) {
    // Latin-1 maps each byte to the code point with the same value, so the high bytes compare
    // equal to what alsLijst produces from the items.
    QStringList uit;
    for (const char* t : teksten)
        uit << QString::fromLatin1(t);
    return uit;
}

QStringList alsLijst(const std::vector<std::string>& namen) {
    QStringList uit;
    for (const std::string& n : namen)
        uit << QString::fromLatin1(n.data(), qsizetype(n.size()));
    return uit;
}

} // namespace

// Each test gets a saved guide that huidigeGids points to, with item a at the top level and item b
// as its child.
class TstPadcommandos : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void padenAanpassen_data();
    void padenAanpassen();
    void padenAanpassenMelding();
    void relatiefAlleenNaBewaren();
    void relatievePaden_data();
    void relatievePaden();
    void basisSoftwareRelatief();
    void maakPadenRelatiefVolgtKinderen();

private:
    std::unique_ptr<ProefInstallatie> schijven;
    std::unique_ptr<ScriptDialogen> dialogen;
    std::unique_ptr<tstartplanning> gids;
    tstarter* a = nullptr; // top-level
    tstarter* b = nullptr; // child of a
};

void TstPadcommandos::init() {
    schijven = std::make_unique<ProefInstallatie>();
    dialogen = std::make_unique<ScriptDialogen>();

    gids = std::make_unique<tstartplanning>();
    gids->bestandsnaam = "gids.kvp";
    gids->volledigPad = "C:\\Gidsen\\Wiskunde\\gids.kvp";
    gids->gidsMap = "C:\\Gidsen\\Wiskunde\\";
    // cleanup clears this global before the guide is destroyed, so it never refers to a freed
    // guide.
    huidigeGids = gids.get();
    // a is the first top-level item that a new guide already holds.
    a = gids->wortel->kinderen.front();
    b = gids->nieuwItem();
    a->kinderen.push_back(b);

    a->telloxBestand = "C:\\Gidsen\\Data\\Som.TLX";
    a->telloxIni = "C:\\Gidsen\\Wiskunde\\instel.ini";
    // The test names cover the cases the commands treat differently: an absolute path, a relative
    // name, a web address and another drive.
    a->plotrixBestand = "data\\Grafiek.PX";
    a->gidsBestand = "http://School.nl/Gids.kvp";
    a->kaartOntop = "D:\\Kaart\\Uitleg.rvf";
    // These four names are outside the seventeen that padenAanpassen works on.
    a->extraProgramma = "C:\\Prog\\Extra.EXE";
    a->extraBestand = "C:\\Gidsen\\A.TXT";
    a->associatieBestand = "C:\\Gidsen\\B.DOC";
    a->beeldGeluidBestand = "C:\\Gidsen\\C.JPG";
    // The non-ASCII bytes check that case changes and relative paths treat them as plain bytes.
    b->lessenBestand = "C:\\LES\\\xC9\xC9N.LES";
    b->telloxLes = "les.les";
}

void TstPadcommandos::cleanup() {
    huidigeGids = nullptr;
    gids.reset();
    dialogen.reset();
    schijven.reset();
}

void TstPadcommandos::padenAanpassen_data() {
    QTest::addColumn<int>("actie");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("aantal");
    QTest::addColumn<QStringList>("namenA"); // the non-empty names of a, then those of b
    using P = PadAanpassing;
    QTest::newRow("toevoegen") << int(P::toevoegen) << QStringLiteral("X:\\") << 7
                               << L({"X:\\C:\\Gidsen\\Data\\Som.TLX",
                                     "X:\\C:\\Gidsen\\Wiskunde\\instel.ini", "X:\\data\\Grafiek.PX",
                                     "X:\\D:\\Kaart\\Uitleg.rvf", "X:\\http://School.nl/Gids.kvp",
                                     "X:\\les.les", "X:\\C:\\LES\\\xC9\xC9N.LES"});
    // Appending empty text changes nothing, yet the count is still 7: every non-empty name, 5 in a
    // and 2 in b.
    QTest::newRow("toevoegen leeg telt toch")
        << int(P::toevoegen) << QString() << 7
        << L({"C:\\Gidsen\\Data\\Som.TLX", "C:\\Gidsen\\Wiskunde\\instel.ini", "data\\Grafiek.PX",
              "D:\\Kaart\\Uitleg.rvf", "http://School.nl/Gids.kvp", "les.les",
              "C:\\LES\\\xC9\xC9N.LES"});
    QTest::newRow("verwijderen") << int(P::verwijderen) << QStringLiteral("C:\\Gidsen\\") << 2
                                 << L({"Data\\Som.TLX", "Wiskunde\\instel.ini", "data\\Grafiek.PX",
                                       "D:\\Kaart\\Uitleg.rvf", "http://School.nl/Gids.kvp",
                                       "les.les", "C:\\LES\\\xC9\xC9N.LES"});
    QTest::newRow("verwijderen let op hoofdletters")
        << int(P::verwijderen) << QStringLiteral("c:\\gidsen\\") << 0
        << L({"C:\\Gidsen\\Data\\Som.TLX", "C:\\Gidsen\\Wiskunde\\instel.ini", "data\\Grafiek.PX",
              "D:\\Kaart\\Uitleg.rvf", "http://School.nl/Gids.kvp", "les.les",
              "C:\\LES\\\xC9\xC9N.LES"});
    // Removing empty text changes nothing and counts nothing, unlike appending it.
    QTest::newRow("verwijderen leeg")
        << int(P::verwijderen) << QString() << 0
        << L({"C:\\Gidsen\\Data\\Som.TLX", "C:\\Gidsen\\Wiskunde\\instel.ini", "data\\Grafiek.PX",
              "D:\\Kaart\\Uitleg.rvf", "http://School.nl/Gids.kvp", "les.les",
              "C:\\LES\\\xC9\xC9N.LES"});
    // After the last backslash or colon: a web address keeps what follows "http:".
    QTest::newRow("verwijder info") << int(P::verwijderInfo) << QStringLiteral("genegeerd") << 6
                                    << L({"Som.TLX", "instel.ini", "Grafiek.PX", "Uitleg.rvf",
                                          "//School.nl/Gids.kvp", "les.les", "\xC9\xC9N.LES"});
    // Only A to Z: accented capitals stay.
    QTest::newRow("kleine letters")
        << int(P::kleineLetters) << QString() << 6
        << L({"c:\\gidsen\\data\\som.tlx", "c:\\gidsen\\wiskunde\\instel.ini", "data\\grafiek.px",
              "d:\\kaart\\uitleg.rvf", "http://school.nl/gids.kvp", "les.les",
              "c:\\les\\\xC9\xC9n.les"});
}

void TstPadcommandos::padenAanpassen() {
    QFETCH(int, actie);
    QFETCH(QString, tekst);
    QFETCH(int, aantal);
    QFETCH(QStringList, namenA);
    // The null entry is passed so the test can check that the command skips it.
    std::vector<tstarter*> items{a, nullptr, b}; // an entry without an item is skipped
    // The text is passed as Latin-1 bytes, the same encoding as the names.
    QCOMPARE(kvp::padenAanpassen(items, PadAanpassing(actie), tekst.toLatin1().toStdString()),
             aantal);
    std::vector<std::string> nietLeeg;
    for (const tstarter* it : {a, b})
        for (const std::string& n : zeventien(*it))
            if (!n.empty())
                nietLeeg.push_back(n);
    QCOMPARE(alsLijst(nietLeeg), namenA);
    // Empty names stay empty; these four are never touched.
    QVERIFY(a->plotrixIni.empty() && b->telloxBestand.empty());
    QCOMPARE(a->extraProgramma, std::string("C:\\Prog\\Extra.EXE"));
    QCOMPARE(a->extraBestand, std::string("C:\\Gidsen\\A.TXT"));
    QCOMPARE(a->associatieBestand, std::string("C:\\Gidsen\\B.DOC"));
    QCOMPARE(a->beeldGeluidBestand, std::string("C:\\Gidsen\\C.JPG"));
    // Changing the paths does not mark the guide as modified.
    QVERIFY(!gids->gewijzigd);
}

void TstPadcommandos::padenAanpassenMelding() {
    std::vector<tstarter*> items{a, b};
    int berichtenBijToon = -1;
    // Of the names that begin with C:\, telloxBestand, telloxIni and lessenBestand match, which
    // gives 3. The callback records how many dialogs had appeared when it ran.
    QCOMPARE(padenAanpassenCommando(items, PadAanpassing::verwijderen, "C:\\",
                                    [&] { berichtenBijToon = int(dialogen->vragen.size()); }),
             3);
    QCOMPARE(berichtenBijToon, 0); // the item is shown again before the message
    // The message gives the count returned.
    QCOMPARE(dialogen->berichten(), QStringList{QStringLiteral("3 bestandsnamen zijn aangepast")});
    QCOMPARE(dialogen->vragen.front().wat, QStringLiteral("eenvoudig"));
    QVERIFY(!gids->gewijzigd);
}

void TstPadcommandos::relatiefAlleenNaBewaren() {
    // A guide with a saved path is accepted, and no dialog is shown.
    QVERIFY(relatievePadenMogelijk(gids.get()));
    QCOMPARE(dialogen->vragen.size(), 0);
    tstartplanning nooitBewaard;
    // A null guide and a guide that was never saved are each refused with one warning that has
    // only an OK button.
    const tstartplanning* gidsen[] = {nullptr, &nooitBewaard};
    for (const tstartplanning* g : gidsen) {
        dialogen->vragen.clear();
        QVERIFY(!relatievePadenMogelijk(g));
        QCOMPARE(dialogen->vragen.size(), 1);
        QCOMPARE(dialogen->vragen[0].tekst, QStringLiteral("Bewaar het bestand eerst op schijf"));
        QCOMPARE(dialogen->vragen[0].titel, QStringLiteral("Waarschuwing"));
        QCOMPARE(dialogen->vragen[0].knoppen, int(Dialogen::knopOk));
    }
}

void TstPadcommandos::relatievePaden_data() {
    QTest::addColumn<bool>("bestanden");
    QTest::addColumn<bool>("inifiles");
    QTest::addColumn<bool>("programma");
    QTest::addColumn<bool>("nieuw");
    QTest::newRow("alles") << true << true << true << true;
    QTest::newRow("alleen bestanden") << true << false << false << false;
    QTest::newRow("alleen ini en programma") << false << true << true << true;
    QTest::newRow("niets") << false << false << false << false;
}

void TstPadcommandos::relatievePaden() {
    QFETCH(bool, bestanden);
    QFETCH(bool, inifiles);
    QFETCH(bool, programma);
    QFETCH(bool, nieuw);
    // Both defaults are preset to the opposite of nieuw, so the checks show that
    // relatievePadenToepassen sets them to it.
    standaardRelatief = !nieuw;
    gids->bewaarRelatief = !nieuw;
    a->extraProgramma = "C:\\Gidsen\\Prog\\Extra.EXE";
    b->plotrixIni = "c:\\gidsen\\wiskunde\\sub\\b.ini"; // drive and folders in other case

    RelatievePadenKeuze keuze;
    keuze.namenBestanden = bestanden;
    keuze.namenInifiles = inifiles;
    keuze.extraProgramma = programma;
    keuze.nieuweRelatief = nieuw;
    std::vector<tstarter*> items{a, b};
    relatievePadenToepassen(*gids, items, keuze);

    // The guide is marked as modified even when no group is ticked.
    QVERIFY(gids->gewijzigd);
    QCOMPARE(gids->bewaarRelatief, nieuw);
    QCOMPARE(standaardRelatief, nieuw);
    QCOMPARE(a->telloxBestand, bestanden ? std::string("..\\Data\\Som.TLX")
                                         : std::string("C:\\Gidsen\\Data\\Som.TLX"));
    QCOMPARE(a->extraBestand,
             bestanden ? std::string("..\\A.TXT") : std::string("C:\\Gidsen\\A.TXT"));
    QCOMPARE(b->lessenBestand, bestanden ? std::string("..\\..\\LES\\\xC9\xC9N.LES")
                                         : std::string("C:\\LES\\\xC9\xC9N.LES"));
    QCOMPARE(a->telloxIni, inifiles ? std::string("instel.ini")
                                    : std::string("C:\\Gidsen\\Wiskunde\\instel.ini"));
    QCOMPARE(b->plotrixIni, inifiles ? std::string("sub\\b.ini")
                                     : std::string("c:\\gidsen\\wiskunde\\sub\\b.ini"));
    QCOMPARE(a->extraProgramma, programma ? std::string("..\\Prog\\Extra.EXE")
                                          : std::string("C:\\Gidsen\\Prog\\Extra.EXE"));
    // Never changed: another drive, a web address, a name that is relative already.
    QCOMPARE(a->kaartOntop, std::string("D:\\Kaart\\Uitleg.rvf"));
    QCOMPARE(a->gidsBestand, std::string("http://School.nl/Gids.kvp"));
    QCOMPARE(a->plotrixBestand, std::string("data\\Grafiek.PX"));
    // Without "Plek basis software" the settings file is not written.
    QVERIFY(!QFile::exists(schijven->schijf('C') + QStringLiteral("/Kolverpad/guide.INI")));
    // No dialog is shown in any row.
    QCOMPARE(dialogen->vragen.size(), 0);
}

void TstPadcommandos::basisSoftwareRelatief() {
    // Loads the program settings, so the names not assigned below keep the values read here.
    leesInstellingen();
    telloxNaam = "C:\\Basis\\Tellox\\TELLOX.EXE";
    // The name is matched against C:\Kolverpad without regard to case, so only Les\Lesbouwer.exe
    // remains.
    lesbouwerNaam = "c:\\kolverpad\\Les\\Lesbouwer.exe";
    kaartNaam = "D:\\Kaart\\Streekkijker";    // another drive: unchanged
    rvfEditorNaam = "..\\rvf\\rvfeditor.exe"; // no colon: unchanged
    RelatievePadenKeuze keuze;
    keuze.basisSoftware = true;
    keuze.nieuweRelatief = true;
    std::vector<tstarter*> items{a, b};
    relatievePadenToepassen(*gids, items, keuze);

    QCOMPARE(telloxNaam, std::string("..\\Basis\\Tellox\\TELLOX.EXE"));
    QCOMPARE(lesbouwerNaam, std::string("Les\\Lesbouwer.exe"));
    QCOMPARE(kaartNaam, std::string("D:\\Kaart\\Streekkijker"));
    QCOMPARE(rvfEditorNaam, std::string("..\\rvf\\rvfeditor.exe"));
    // plotrixNaam is not assigned here; it keeps the value from leesInstellingen, which has no
    // drive and so is unchanged.
    QCOMPARE(plotrixNaam, std::string("PXPLUS.EXE"));
    // Saved (with the new default) and the full paths still lead to the same files.
    QCOMPARE(telloxPad, std::string("C:\\Basis\\Tellox\\TELLOX.EXE"));
    // The full path uses the case of the program folder rather than the case that was assigned.
    QCOMPARE(lesbouwerPad, std::string("C:\\Kolverpad\\Les\\Lesbouwer.exe"));
    QFile ini(schijven->schijf('C') + QStringLiteral("/Kolverpad/guide.INI"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray inhoud = ini.readAll();
    // The relative TELLOX entry is written, and BEWAARRELATIEF=1 follows from nieuweRelatief.
    QVERIFY(inhoud.contains("\r\nTELLOX=..\\Basis\\Tellox\\TELLOX.EXE\r\n"));
    QVERIFY(inhoud.contains("\r\nBEWAARRELATIEF=1\r\n"));
    // Nothing else of the guide changed: no data group was ticked.
    QCOMPARE(a->telloxBestand, std::string("C:\\Gidsen\\Data\\Som.TLX"));
}

void TstPadcommandos::maakPadenRelatiefVolgtKinderen() {
    // c is a grandchild, so reaching it shows that maakPadenRelatief walks the whole tree down
    // from the root.
    tstarter* c = gids->nieuwItem();
    b->kinderen.push_back(c);
    c->mindmapBestand = "C:\\Gidsen\\Wiskunde\\kaart.brm";
    // With only the first flag set, file names become relative while the ini name telloxIni stays
    // absolute.
    maakPadenRelatief(*gids, *gids->wortel, true, false, false);
    QCOMPARE(a->telloxBestand, std::string("..\\Data\\Som.TLX"));
    QCOMPARE(c->mindmapBestand, std::string("kaart.brm"));
    QCOMPARE(a->telloxIni, std::string("C:\\Gidsen\\Wiskunde\\instel.ini"));
}

QTEST_GUILESS_MAIN(TstPadcommandos)
#include "tst_padcommandos.moc"
