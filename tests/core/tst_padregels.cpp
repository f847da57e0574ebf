// The name rules of items: web addresses, relative names, the resolved form of an item path and
// the read-only marking of one file.

#include "core/padregels.h"
#include "core/tstartplanning.h"
#include "platform/paden.h"
#include "support/tijdelijkeschijven.h"

#include <QTest>

using namespace kvp;
using namespace kvp::test;

// The test class for the name rules. QTest runs each private slot in turn. Each slot ending in
// _data fills a table of rows, and the slot with the same name without _data runs once per row. It
// reads that row's columns by name with QFETCH.
class TestPadregels : public QObject {
    Q_OBJECT

private slots:
    void webadres_data();
    void webadres();
    void naamUitAdres_data();
    void naamUitAdres();
    void relatief_data();
    void relatief();
    void volledigeNaam_data();
    void volledigeNaam();
    void itemBestand();
    void alleenLezen();
};

void TestPadregels::webadres_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("web");
    QTest::newRow("http") << "http://www.example.org/a.kvp" << true;
    QTest::newRow("https") << "https://example.org" << true;
    QTest::newRow("hoofdletters") << "HTTP://WWW.EXAMPLE.ORG" << true;
    QTest::newRow("gemengd") << "HtTpS://x" << true;
    QTest::newRow("alleen het voorvoegsel") << "http://" << true;
    QTest::newRow("www zonder voorvoegsel") << "www.example.org" << false;
    QTest::newRow("spatie vooraan") << " http://www.example.org" << false;
    QTest::newRow("ftp") << "ftp://example.org" << false;
    QTest::newRow("een schuine streep") << "http:/example.org" << false;
    QTest::newRow("pad") << "C:\\lessen\\a.kvp" << false;
    QTest::newRow("leeg") << "" << false;
}

// All rows are plain ASCII, so toStdString gives the same bytes that isWebadres sees for the
// literal.
void TestPadregels::webadres() {
    QFETCH(QString, tekst);
    QFETCH(bool, web);
    QCOMPARE(isWebadres(tekst.toStdString()), web);
}

void TestPadregels::naamUitAdres_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("naam");
    QTest::newRow("webadres") << "http://www.example.org/map/gids.kvp"
                              << "gids.kvp";
    QTest::newRow("volledig pad") << "C:\\lessen\\gids.kvp"
                                  << "gids.kvp";
    QTest::newRow("kale naam") << "gids.kvp"
                               << "gids.kvp";
    QTest::newRow("beide scheidingen") << "http://x.nl/a\\b/c\\d.kvp"
                                       << "d.kvp";
    QTest::newRow("eindigt op scheiding") << "http://x.nl/map/"
                                          << "";
    QTest::newRow("leeg") << ""
                          << "";
}

void TestPadregels::naamUitAdres() {
    QFETCH(QString, tekst);
    QFETCH(QString, naam);
    QCOMPARE(QString::fromStdString(kvp::naamUitAdres(tekst.toStdString())), naam);
}

void TestPadregels::relatief_data() {
    QTest::addColumn<QString>("basis");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("relatief");
    // Only the folder of this base file, C:\guides\math, decides the result. The file name
    // gids.kvp never appears in any expected value.
    const QString b = QStringLiteral("C:\\guides\\math\\gids.kvp");
    // The common part is C:\guides. One step up from math reaches it, so the result is
    // "..\data\a.tlx".
    QTest::newRow("buurmap") << b << "C:\\guides\\data\\a.tlx"
                             << "..\\data\\a.tlx";
    QTest::newRow("submap") << b << "C:\\guides\\math\\sub\\a.tlx"
                            << "sub\\a.tlx";
    QTest::newRow("dieper") << b << "C:\\guides\\math\\sub\\diep\\a.tlx"
                            << "sub\\diep\\a.tlx";
    QTest::newRow("zelfde map") << b << "C:\\guides\\math\\a.tlx"
                                << "a.tlx";
    // From C:\guides\math it takes two steps up to reach C:\, which gives "..\..\a.tlx".
    QTest::newRow("wortel") << b << "C:\\a.tlx"
                            << "..\\..\\a.tlx";
    QTest::newRow("elders") << b << "C:\\ander\\x\\y\\a.tlx"
                            << "..\\..\\ander\\x\\y\\a.tlx";
    QTest::newRow("bovenliggende map") << b << "C:\\guides\\a.tlx"
                                       << "..\\a.tlx";
    // A different drive letter has no relative form, so the name comes back exactly as given.
    QTest::newRow("ander station") << b << "D:\\guides\\math\\a.tlx"
                                   << "D:\\guides\\math\\a.tlx";
    // The folders are compared without regard to case. So c:\GUIDES\Math counts as the base
    // folder, and only the file name remains.
    QTest::newRow("hoofdletters tellen niet") << b << "c:\\GUIDES\\Math\\a.tlx"
                                              << "a.tlx";
    QTest::newRow("webadres") << b << "http://www.example.org/a.tlx"
                              << "http://www.example.org/a.tlx";
    // A guide opened from a web address has no drive either; its web names stay as they are.
    QTest::newRow("webadres, gids van een webadres") << "http://www.x.nl/dir/g.kvp"
                                                     << "http://www.y.nl/b.kvp"
                                                     << "http://www.y.nl/b.kvp";
    // A web name is never made relative, even when it lies on the guide's own server below the
    // guide's folder.
    QTest::newRow("webadres op dezelfde server als de gids") << "https://www.x.nl/dir/g.kvp"
                                                             << "https://www.x.nl/dir/sub/b.kvp"
                                                             << "https://www.x.nl/dir/sub/b.kvp";
    // With the base in the root, the folder is C:\. What is left is "x\a.tlx", with no leading
    // backslash.
    QTest::newRow("basis in de wortel") << "C:\\g.kvp"
                                        << "C:\\x\\a.tlx"
                                        << "x\\a.tlx";
    // For a network path, \\server\share plays the role of the drive. The rest is made relative as
    // on a drive, so one step up from gids gives "..\data\a.tlx".
    QTest::newRow("netwerkpad") << "\\\\server\\share\\gids\\g.kvp"
                                << "\\\\server\\share\\data\\a.tlx"
                                << "..\\data\\a.tlx";
    QTest::newRow("netwerkpad, hoofdletters") << "\\\\server\\share\\gids\\g.kvp"
                                              << "\\\\SERVER\\Share\\gids\\a.tlx"
                                              << "a.tlx";
    // Another share on the same server counts like another drive, so the full name is kept.
    QTest::newRow("andere share") << "\\\\server\\share\\gids\\g.kvp"
                                  << "\\\\server\\ander\\a.tlx"
                                  << "\\\\server\\ander\\a.tlx";
}

void TestPadregels::relatief() {
    QFETCH(QString, basis);
    QFETCH(QString, naam);
    QFETCH(QString, relatief);
    QCOMPARE(QString::fromStdString(relatiefPad(basis.toStdString(), naam.toStdString())),
             relatief);
}

// The prefix column goes into reserveTekst1 of the current guide. The current folder is C:\lessen.
// A bare name is resolved as folder, then prefix, then name. "..\" steps up, so "..\a.tlx" gives
// "C:\a.tlx". An empty path stays empty even when there is a prefix.
void TestPadregels::volledigeNaam_data() {
    QTest::addColumn<QString>("voorvoegsel"); // the current guide's reserveTekst1
    QTest::addColumn<QString>("pad");
    QTest::addColumn<QString>("verwacht");
    QTest::newRow("leeg") << ""
                          << ""
                          << "";
    QTest::newRow("leeg met voorvoegsel") << "data\\"
                                          << ""
                                          << "";
    // In web addresses every backslash becomes a forward slash. Spaces and the case of the scheme
    // stay as they are.
    QTest::newRow("webadres met backslashes") << ""
                                              << "http://www.example.org\\map\\a b.htm"
                                              << "http://www.example.org/map/a b.htm";
    QTest::newRow("webadres krijgt geen voorvoegsel") << "data\\"
                                                      << "HTTPS://x.nl\\a.htm"
                                                      << "HTTPS://x.nl/a.htm";
    QTest::newRow("kale naam") << ""
                               << "a.tlx"
                               << "C:\\lessen\\a.tlx";
    QTest::newRow("relatief met ..") << ""
                                     << "..\\a.tlx"
                                     << "C:\\a.tlx";
    QTest::newRow("volledig pad") << ""
                                  << "D:\\x\\a.tlx"
                                  << "D:\\x\\a.tlx";
    QTest::newRow("voorvoegsel") << "data\\"
                                 << "a.tlx"
                                 << "C:\\lessen\\data\\a.tlx";
    QTest::newRow("voorvoegsel maakt een webadres") << "http://server/"
                                                    << "map\\a.tlx"
                                                    << "http://server/map/a.tlx";
}

// Resolves each row once with the guide set as huidigeGids. It then clears the global and repeats
// the call only for rows without a prefix. Those are the rows whose result must not depend on a
// current guide being present.
void TestPadregels::volledigeNaam() {
    QFETCH(QString, voorvoegsel);
    QFETCH(QString, pad);
    QFETCH(QString, verwacht);
    TijdelijkeSchijven schijven;
    // C:\lessen is created before it becomes the current folder, and the bare-name rows resolve
    // against that folder.
    schijven.maakMap('C', QStringLiteral("lessen"));
    setCurrentFolder("C:\\lessen");
    tstartplanning gids;
    gids.reserveTekst1 = voorvoegsel.toStdString();
    huidigeGids = &gids;
    QCOMPARE(QString::fromStdString(volledigenaam(*gids.wortel, pad.toStdString())), verwacht);
    // huidigeGids is reset while gids is still in scope, so the global is not left pointing at a
    // destroyed local.
    huidigeGids = nullptr;
    // Without a current guide there is no prefix.
    if (voorvoegsel.isEmpty())
        QCOMPARE(QString::fromStdString(volledigenaam(*gids.wortel, pad.toStdString())), verwacht);
}

// itemBestandBestaat is true only for a regular file that exists under the resolved name. The name
// may be bare or full, in any case. A folder, an empty name and a web address all give false.
void TestPadregels::itemBestand() {
    TijdelijkeSchijven schijven;
    schijven.maakBestand('C', QStringLiteral("lessen/a.tlx"));
    schijven.maakMap('C', QStringLiteral("lessen/map"));
    setCurrentFolder("C:\\lessen");
    tstartplanning gids;
    huidigeGids = &gids;
    const tstarter& it = *gids.wortel;
    QVERIFY(itemBestandBestaat(it, "a.tlx"));
    QVERIFY(itemBestandBestaat(it, "C:\\LESSEN\\A.TLX"));
    QVERIFY(!itemBestandBestaat(it, "b.tlx"));
    QVERIFY(!itemBestandBestaat(it, "map")); // a folder is not a file
    QVERIFY(!itemBestandBestaat(it, ""));
    QVERIFY(!itemBestandBestaat(it, "http://www.example.org/a.tlx"));
    // With the prefix "..\lessen\", "a.tlx" leads from C:\lessen up and back into C:\lessen. So
    // the same file is still found.
    gids.reserveTekst1 = "..\\lessen\\";
    QVERIFY(itemBestandBestaat(it, "a.tlx"));
    huidigeGids = nullptr;
}

// alleenLezenBestand sets or clears the read-only mark of a file named relative to the current
// folder. Setting it twice keeps it set, and a full name in other case reaches the same file.
void TestPadregels::alleenLezen() {
    TijdelijkeSchijven schijven;
    for (const char* naam :
         {"lessen/a.tlx", "lessen/www.b.htm", "lessen/WWW.c.htm", "lessen/d.tlx"})
        schijven.maakBestand('C', QString::fromLatin1(naam));
    setCurrentFolder("C:\\lessen");

    alleenLezenBestand("a.tlx", true);
    QVERIFY(isReadOnly("C:\\lessen\\a.tlx"));
    alleenLezenBestand("a.tlx", true); // already set: stays set
    QVERIFY(isReadOnly("C:\\lessen\\a.tlx"));
    alleenLezenBestand("C:\\LESSEN\\A.TLX", false);
    QVERIFY(!isReadOnly("C:\\lessen\\a.tlx"));

    // Names that look like web or network addresses are left alone, even when such a file exists.
    alleenLezenBestand("www.b.htm", true);
    alleenLezenBestand("WWW.c.htm", true);
    // A doubled separator after the drive ("\\\\" or "//") makes the name count as a network-like
    // address. So d.tlx stays writable under both spellings.
    alleenLezenBestand("C:\\lessen\\\\d.tlx", true);
    alleenLezenBestand("C://lessen/d.tlx", true);
    // QVERIFY2 passes the name as the failure message, so a failing row shows which file was
    // marked.
    for (const char* naam : {"C:\\lessen\\www.b.htm", "C:\\lessen\\WWW.c.htm", "C:\\lessen\\d.tlx"})
        QVERIFY2(!isReadOnly(naam), naam);
    // Missing files and empty names are skipped without complaint.
    alleenLezenBestand("ontbreekt.tlx", true);
    // An empty name returns without effect. The next check shows that the missing name was not
    // created as a file either.
    alleenLezenBestand("", true);
    QVERIFY(!fileExists("C:\\lessen\\ontbreekt.tlx"));
}

QTEST_GUILESS_MAIN(TestPadregels)
#include "tst_padregels.moc"
