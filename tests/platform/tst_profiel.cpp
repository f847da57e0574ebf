// Profile (INI) files against a file written by hand in Windows style: mixed case, spaces,
// quotes, comments, other and repeated sections; reading, writing one key in place, and the
// failures that must leave the file as it was.

#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/profiel.h"
#include "support/kleineschijf.h"
#include "support/tijdelijkeschijven.h"

#include <QFile>
#include <QTest>
#include <memory>

using namespace kvp;
using kvp::test::inhoudVan;
using kvp::test::KleineSchijf;
using kvp::test::TijdelijkeSchijven;

namespace {

// As a teacher's editor would leave it: CR LF, a comment, spaces around "=", quotes, a key
// without value, a line without "=", blank lines, another section and the same section twice.
const QByteArray handwerk = "; Instellingen van Kolverpad\r\n"
                            "[Algemeen]\r\n"
                            "Taal = NL\r\n"
                            "\r\n"
                            " [ kolverpad ] \r\n"
                            "GC = \"C:\\Program Files\\PX\\PXPLUS.EXE\"  \r\n"
                            "Tellox='C:\\tellox.exe'\r\n"
                            "  MenuKolverpad=0\r\n"
                            "; KAART=D:\\oud\\kaart.exe\r\n"
                            "KAART=\r\n"
                            "VRAGEN = \" spaties binnen \"\r\n"
                            "RVF = \"half\r\n"
                            "alleen een naam\r\n"
                            "Mindmap=caf\xE9\\m\xEAme.exe\r\n"
                            "\r\n"
                            "[Anders]\r\n"
                            "GC=ander\r\n"
                            "[KOLVERPAD]\r\n"
                            "LESBOUWERSEN=tweede sectie\r\n"
                            "GC=niet deze\r\n";

// Returns the file's bytes exactly as stored, so CR LF and 8-bit bytes are compared raw; an
// unreadable file yields "<ontbreekt>", which can never equal an expected content.
QByteArray lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}

} // namespace

// init and cleanup run around every test function and every data row, so each row starts with a
// fresh copy of handwerk and no write can leak into the next row.
class TstProfiel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void lezen_data();
    void lezen();
    void ontbrekendBestandIsLeeg();
    void schrijven_data();
    void schrijven();
    void nieuwBestand();
    void terugLezenWatGeschrevenIs();
    void regeleindenWordenCrLf();
    void mislukkenLaatHetBestandStaan_data();
    void mislukkenLaatHetBestandStaan();
    void volleSchijfLaatHetBestandStaan();

private:
    // Owns the temporary drives; it is destroyed in cleanup and rebuilt in init, so the mapping of
    // drive letters to host folders is new for each row.
    std::unique_ptr<TijdelijkeSchijven> schijven;
    // Host path of the hand-written file, used to read its bytes directly instead of through the
    // profile functions under test.
    QString ini;
};

void TstProfiel::init() {
    schijven = std::make_unique<TijdelijkeSchijven>();
    // Stored as Kolverpad/guide.INI, while the tests name it with other cases
    // (KOLVERPAD\Guide.ini, GUIDE.INI), so every lookup also checks case-insensitive path
    // resolution.
    ini = schijven->maakBestand('C', QStringLiteral("Kolverpad/guide.INI"), handwerk);
}

void TstProfiel::cleanup() {
    schijven.reset();
}

// Reading rules shown by these rows: section and key names match without regard to case, spaces
// around names and around "=" are dropped, one pair of matching quotes is removed, and an empty
// value is returned as empty rather than as the default.
void TstProfiel::lezen_data() {
    QTest::addColumn<QByteArray>("sectie");
    QTest::addColumn<QByteArray>("sleutel");
    QTest::addColumn<QByteArray>("waarde");
    // The section header " [ kolverpad ] " has spaces inside and outside the brackets and still
    // matches KOLVERPAD; the first GC wins over "GC=niet deze" in the repeated section.
    QTest::newRow("dubbele aanhalingstekens en spaties")
        << QByteArray("KOLVERPAD") << QByteArray("GC")
        << QByteArray("C:\\Program Files\\PX\\PXPLUS.EXE");
    QTest::newRow("enkele aanhalingstekens, andere hoofdletters")
        << QByteArray("kolverpad") << QByteArray("tellox") << QByteArray("C:\\tellox.exe");
    QTest::newRow("ingesprongen sleutel")
        << QByteArray("KOLVERPAD") << QByteArray("menukolverpad") << QByteArray("0");
    QTest::newRow("lege waarde is geen standaard")
        << QByteArray("KOLVERPAD") << QByteArray("KAART") << QByteArray();
    QTest::newRow("spaties binnen aanhalingstekens")
        << QByteArray("KOLVERPAD") << QByteArray("VRAGEN") << QByteArray(" spaties binnen ");
    // "\"half" has no closing quote, so nothing is stripped and the lone quote stays in the value.
    QTest::newRow("een aanhalingsteken blijft")
        << QByteArray("KOLVERPAD") << QByteArray("RVF") << QByteArray("\"half");
    // Bytes above 127 pass through unchanged in both directions; no character set conversion is
    // applied to values.
    QTest::newRow("8 bits") << QByteArray("KOLVERPAD") << QByteArray("MINDMAP")
                            << QByteArray("caf\xE9\\m\xEAme.exe");
    // LESBOUWERSEN exists only in the second [KOLVERPAD] block, so a lookup continues into later
    // sections with the same name when the first has no such key.
    QTest::newRow("uit de tweede gelijke sectie")
        << QByteArray("Kolverpad") << QByteArray("LesbouwerSen") << QByteArray("tweede sectie");
    QTest::newRow("andere sectie")
        << QByteArray("ANDERS") << QByteArray("gc") << QByteArray("ander");
    QTest::newRow("eerste sectie")
        << QByteArray("algemeen") << QByteArray("TAAL") << QByteArray("NL");
    QTest::newRow("ontbrekende sleutel")
        << QByteArray("KOLVERPAD") << QByteArray("BEWAARRELATIEF") << QByteArray("<standaard>");
    // A line without "=" is not a key even if its whole text is used as the key name.
    QTest::newRow("regel zonder =")
        << QByteArray("KOLVERPAD") << QByteArray("alleen een naam") << QByteArray("<standaard>");
    // A line starting with ";" is a comment, so "; KAART" is never a key name, and the commented
    // KAART does not hide or replace the real, empty one.
    QTest::newRow("commentaar is geen sleutel")
        << QByteArray("KOLVERPAD") << QByteArray("; KAART") << QByteArray("<standaard>");
    QTest::newRow("ontbrekende sectie")
        << QByteArray("GEEN") << QByteArray("GC") << QByteArray("<standaard>");
}

void TstProfiel::lezen() {
    QFETCH(QByteArray, sectie);
    QFETCH(QByteArray, sleutel);
    QFETCH(QByteArray, waarde);
    setCurrentFolder("C:\\");
    const std::string w = profileString("c:\\KOLVERPAD\\Guide.ini", sectie.toStdString(),
                                        sleutel.toStdString(), "<standaard>");
    QCOMPARE(QByteArray::fromStdString(w), waarde);
}

// A missing file gives the default, both on drive C and on Q:, which this test does not create.
void TstProfiel::ontbrekendBestandIsLeeg() {
    QCOMPARE(QByteArray::fromStdString(profileString("C:\\geen.ini", "A", "B", "std")),
             QByteArray("std"));
    QCOMPARE(QByteArray::fromStdString(profileString("Q:\\geen.ini", "A", "B", "std")),
             QByteArray("std"));
}

// Each expected file is handwerk with exactly one textual replacement, so comments, spacing,
// quotes, other sections and the second [KOLVERPAD] must all survive byte for byte.
void TstProfiel::schrijven_data() {
    QTest::addColumn<QByteArray>("sectie");
    QTest::addColumn<QByteArray>("sleutel");
    QTest::addColumn<QByteArray>("waarde");
    QTest::addColumn<QByteArray>("verwacht"); // the whole file afterwards

    QByteArray bestaand = handwerk;
    // The key is written in the file's own spelling "MenuKolverpad", not the caller's
    // MENUKOLVERPAD, and the indentation of the old line is not kept.
    bestaand.replace("  MenuKolverpad=0\r\n", "MenuKolverpad=1\r\n");
    QTest::newRow("bestaande sleutel, spelling van het bestand")
        << QByteArray("KOLVERPAD") << QByteArray("MENUKOLVERPAD") << QByteArray("1") << bestaand;

    QByteArray leeg = handwerk;
    leeg.replace("KAART=\r\n", "KAART=D:\\kaart\\streekkijker.exe\r\n");
    QTest::newRow("lege waarde vullen") << QByteArray("kolverpad") << QByteArray("kaart")
                                        << QByteArray("D:\\kaart\\streekkijker.exe") << leeg;

    QByteArray nieuweSleutel = handwerk;
    // The new key goes after the last key line of the first [KOLVERPAD] block and before its blank
    // line, not into the repeated [KOLVERPAD] at the end.
    nieuweSleutel.replace("me.exe\r\n\r\n[Anders]", "me.exe\r\nBEWAARRELATIEF=0\r\n\r\n[Anders]");
    QTest::newRow("nieuwe sleutel aan het eind van de sectie")
        << QByteArray("KOLVERPAD") << QByteArray("BEWAARRELATIEF") << QByteArray("0")
        << nieuweSleutel;

    QByteArray anders = handwerk;
    // [Anders] has no blank line before the next header, so the new key lands directly after
    // GC=ander.
    anders.replace("GC=ander\r\n", "GC=ander\r\nTELLOX=x\r\n");
    QTest::newRow("nieuwe sleutel in een sectie zonder lege regel")
        << QByteArray("Anders") << QByteArray("TELLOX") << QByteArray("x") << anders;

    // A missing section is appended after one blank line; the value is written verbatim, quotes
    // and trailing space included, without trimming or quoting.
    QTest::newRow("nieuwe sectie achteraan")
        << QByteArray("NIEUW") << QByteArray("Sleutel") << QByteArray("\"met spaties\" ")
        << handwerk + "\r\n[NIEUW]\r\nSleutel=\"met spaties\" \r\n";
}

void TstProfiel::schrijven() {
    QFETCH(QByteArray, sectie);
    QFETCH(QByteArray, sleutel);
    QFETCH(QByteArray, waarde);
    QFETCH(QByteArray, verwacht);
    // The path differs in case from the stored name, so the write must find and rewrite the
    // existing file rather than create a second one.
    writeProfileString("C:\\Kolverpad\\GUIDE.INI", sectie.toStdString(), sleutel.toStdString(),
                       waarde.toStdString());
    QCOMPARE(lees(ini), verwacht);
}

void TstProfiel::nieuwBestand() {
    // D:\nieuw.ini does not exist yet: the first write creates it with no leading blank line, and
    // the second adds to the same section instead of opening a new one.
    writeProfileString("D:\\nieuw.ini", "KOLVERPAD", "GC", "PXPLUS.EXE");
    writeProfileString("D:\\nieuw.ini", "KOLVERPAD", "TELLOX", "TELLOX.EXE");
    QCOMPARE(lees(schijven->schijf('D') + QStringLiteral("/nieuw.ini")),
             QByteArray("[KOLVERPAD]\r\nGC=PXPLUS.EXE\r\nTELLOX=TELLOX.EXE\r\n"));
}

// Each value overwrites the same key, written as "Proef" and read as "PROEF"; reading back applies
// the trimming and quote stripping, so "  rond  " returns "rond" and "'a'" returns "a".
void TstProfiel::terugLezenWatGeschrevenIs() {
    const std::vector<std::string> waarden = {
        "", "  rond  ", "'a'", "C:\\Mijn Map\\x.exe", "\x80 caf\xE9", "a=b=c"};
    for (const std::string& w : waarden) {
        writeProfileString("C:\\Kolverpad\\guide.INI", "KOLVERPAD", "Proef", w);
        std::string verwacht = w;
        if (w == "  rond  ")
            verwacht = "rond";
        if (w == "'a'")
            verwacht = "a";
        QCOMPARE(QByteArray::fromStdString(profileString("C:\\Kolverpad\\guide.INI", "KOLVERPAD",
                                                         "PROEF", "<standaard>")),
                 QByteArray::fromStdString(verwacht));
    }
}

void TstProfiel::regeleindenWordenCrLf() {
    const QString pad = schijven->maakBestand('C', QStringLiteral("unix.ini"),
                                              "[A]\nx=1\n; commentaar\n\n[B]\ny=2");
    QCOMPARE(QByteArray::fromStdString(profileString("C:\\unix.ini", "B", "y", "")),
             QByteArray("2"));
    writeProfileString("C:\\unix.ini", "A", "x", "3");
    QCOMPARE(lees(pad), QByteArray("[A]\r\nx=3\r\n; commentaar\r\n\r\n[B]\r\ny=2\r\n"));
}

// Every row must make writeProfileString throw SchrijfFout; the invalid key, section and value
// rows would otherwise inject extra lines or sections into the file.
void TstProfiel::mislukkenLaatHetBestandStaan_data() {
    QTest::addColumn<QByteArray>("bestand");
    QTest::addColumn<QByteArray>("sectie");
    QTest::addColumn<QByteArray>("sleutel");
    QTest::addColumn<QByteArray>("waarde");
    QTest::addColumn<bool>("alleenLezen");
    const QByteArray guide = "C:\\Kolverpad\\guide.INI";
    QTest::newRow("alleen lezen") << guide << QByteArray("KOLVERPAD") << QByteArray("GC")
                                  << QByteArray("x") << true;
    QTest::newRow("regeleinde in de waarde") << guide << QByteArray("KOLVERPAD") << QByteArray("GC")
                                             << QByteArray("x\r\n[Anders]\r\nGC=y") << false;
    QTest::newRow("regeleinde in de sleutel")
        << guide << QByteArray("KOLVERPAD") << QByteArray("GC\nTELLOX") << QByteArray("x") << false;
    QTest::newRow("= in de sleutel")
        << guide << QByteArray("KOLVERPAD") << QByteArray("GC=x") << QByteArray("y") << false;
    QTest::newRow("] in de sectie")
        << guide << QByteArray("A]B") << QByteArray("GC") << QByteArray("y") << false;
    QTest::newRow("map ontbreekt")
        << QByteArray("C:\\geen\\map\\guide.INI") << QByteArray("KOLVERPAD") << QByteArray("GC")
        << QByteArray("x") << false;
    QTest::newRow("schijf zonder map") << QByteArray("Q:\\guide.INI") << QByteArray("KOLVERPAD")
                                       << QByteArray("GC") << QByteArray("x") << false;
    // The target is the existing folder C:\Kolverpad itself, not a file.
    QTest::newRow("een map") << QByteArray("C:\\Kolverpad") << QByteArray("KOLVERPAD")
                             << QByteArray("GC") << QByteArray("x") << false;
}

void TstProfiel::mislukkenLaatHetBestandStaan() {
    QFETCH(QByteArray, bestand);
    QFETCH(QByteArray, sectie);
    QFETCH(QByteArray, sleutel);
    QFETCH(QByteArray, waarde);
    QFETCH(bool, alleenLezen);
    if (alleenLezen)
        QVERIFY(setReadOnly("C:\\Kolverpad\\guide.INI", true));
    QVERIFY_THROWS_EXCEPTION(SchrijfFout,
                             writeProfileString(bestand.toStdString(), sectie.toStdString(),
                                                sleutel.toStdString(), waarde.toStdString()));
    // The guide file is compared with handwerk after every failure, including rows that target
    // another path, and no folder "geen" may appear, so missing folders are not created.
    QCOMPARE(lees(ini), handwerk);
    QVERIFY(!QFile::exists(schijven->schijf('C') + QStringLiteral("/geen")));
}

void TstProfiel::volleSchijfLaatHetBestandStaan() {
    // A real 64 KiB filesystem is needed; where it cannot be mounted the test is skipped with the
    // reason given.
    KleineSchijf stick(64 * 1024);
    if (!stick.gemount())
        QSKIP(qPrintable(stick.waaromNiet()));
    // The link makes the small filesystem reachable as C:\stick, so the Windows path goes through
    // the normal drive mapping.
    QVERIFY(QFile::link(stick.pad(), schijven->schijf('C') + QStringLiteral("/stick")));
    const QByteArray oud = "[KOLVERPAD]\r\nGC=oud.exe\r\n";
    const QString host = stick.maakBestand(QStringLiteral("guide.INI"), oud);
    stick.vulTot(0);
    try {
        // After vulTot(0) a 5000-byte value cannot be stored, so the write must fail.
        writeProfileString("C:\\stick\\guide.INI", "KOLVERPAD", "TELLOX", std::string(5000, 'x'));
        QFAIL("geen SchrijfFout");
    } catch (const SchrijfFout& f) {
        // The message must name the file in the Windows form the caller used, not the host path,
        // and state that the disk is full.
        QVERIFY2(f.melding().contains(QStringLiteral("C:\\stick\\guide.INI")),
                 qPrintable(f.melding()));
        QVERIFY2(f.melding().contains(QStringLiteral("de schijf is vol")), qPrintable(f.melding()));
    }
    // The original bytes must still be on the full filesystem, read through its host path.
    QCOMPARE(inhoudVan(host), oud);
}

QTEST_GUILESS_MAIN(TstProfiel)
#include "tst_profiel.moc"
