// Zip packages through libzip: packing (new and updated packages, cancel), and unpacking, which
// must refuse every package that would write outside its folder or that is damaged, and then
// leave the folder exactly as it was.

#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/zippakket.h"
#include "support/kleineschijf.h"
#include "support/proefzip.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kvp;
using namespace kvp::test;

// Each test function and each data row gets a fresh temporary folder from init, while buiten is
// made once for the whole class and must stay empty through every row of geweigerd.
class TstZippakket : public QObject {
    Q_OBJECT
private slots:
    // Maps drive letter Z to the host root for the whole class, so that w() can give each host
    // path the Windows form that pakIn and pakUit take; cleanupTestCase clears the map again.
    void initTestCase() {
        setDriveMap({{'Z', QStringLiteral("/")}});
        // A folder of the test's own that an absolute entry name points into.
        buiten = std::make_unique<QTemporaryDir>();
    }
    void cleanupTestCase() { setDriveMap({}); }
    // Replacing the unique_ptr deletes the previous QTemporaryDir, which removes its folder, so
    // files left by one row or test never reach the next.
    void init() { tmp = std::make_unique<QTemporaryDir>(); }

    void veiligeNamen_data();
    void veiligeNamen();
    void inpakkenEnTerug();
    void bestaandPakketBijgewerkt();
    void inpakkenAfgebroken();
    void kleineSchijf();
    void bronVerdwenen();
    void koppelingNietGevolgd_data();
    void koppelingNietGevolgd();
    void unzipTest();
    void geweigerd_data();
    void geweigerd();
    void uitpakkenAfgebroken();
    void vervangtAlleenLezen();
    void eenSpellingPerNaam();

private:
    std::unique_ptr<QTemporaryDir> tmp;
    // Outlives every test; the "absoluut" row of geweigerd names a file in it, so a write through
    // an absolute entry name would show up there and not in tmp.
    std::unique_ptr<QTemporaryDir> buiten;
    // naam may hold subfolders, as in "bron/Data/b.bin"; schrijfBestand is given such paths before
    // the folders exist.
    QString pad(const QString& naam) const { return tmp->filePath(naam); }
    static std::string w(const QString& host) { return windowsPath(host); }
};

// Both slash and backslash count as separators, and a step is refused only when it is exactly "."
// or "..", empty, absolute or a drive: "a..b/c...txt" passes while "a/../../x", "./a" and "a//b"
// do not.
void TstZippakket::veiligeNamen_data() {
    QTest::addColumn<QByteArray>("naam");
    QTest::addColumn<bool>("veilig");
    QTest::newRow("bestand") << QByteArray("a.txt") << true;
    QTest::newRow("submap") << QByteArray("data/sub/a.txt") << true;
    QTest::newRow("map") << QByteArray("data/") << true;
    QTest::newRow("punten in naam") << QByteArray("a..b/c...txt") << true;
    QTest::newRow("leeg") << QByteArray("") << false;
    QTest::newRow("omhoog") << QByteArray("../x") << false;
    QTest::newRow("omhoog midden") << QByteArray("a/../../x") << false;
    QTest::newRow("absoluut") << QByteArray("/x") << false;
    QTest::newRow("station") << QByteArray("C:\\x") << false;
    QTest::newRow("station slash") << QByteArray("c:/x") << false;
    QTest::newRow("backslash omhoog") << QByteArray("..\\x") << false;
    QTest::newRow("lege stap") << QByteArray("a//b") << false;
    QTest::newRow("punt") << QByteArray("./a") << false;
    QTest::newRow("stuurteken") << QByteArray("a\nb") << false;
}

void TstZippakket::veiligeNamen() {
    QFETCH(QByteArray, naam);
    QFETCH(bool, veilig);
    // toStdString keeps every byte, so the newline in "a\nb" reaches isVeiligeZipNaam unchanged.
    QCOMPARE(isVeiligeZipNaam(naam.toStdString()), veilig);
}

void TstZippakket::inpakkenEnTerug() {
    schrijfBestand(pad(QStringLiteral("bron/a.txt")), "alfa");
    schrijfBestand(pad(QStringLiteral("bron/Data/b.bin")), QByteArray(100000, 'b'));
    schrijfBestand(pad(QString::fromUtf8("bron/\xC3\xA9t\xC3\xA9.txt")), "zomer");
    // The third name is given as Latin-1 bytes (\xE9), while the file on disk is named in UTF-8.
    const int n =
        pakIn(w(pad(QStringLiteral("p.zip"))),
              {{"a.txt", w(pad(QStringLiteral("bron/a.txt")))},
               {"Data/b.bin", w(pad(QStringLiteral("bron/Data/b.bin")))},
               {"\xE9t\xE9.txt", w(pad(QString::fromUtf8("bron/\xC3\xA9t\xC3\xA9.txt")))}});
    QCOMPARE(n, 3);
    const auto inhoud = leesZip(pad(QStringLiteral("p.zip")));
    // The package holds the name as UTF-8 (\xC3\xA9). QMap orders keys bytewise: "Data/b.bin"
    // sorts before "a.txt" because 'D' is 0x44 and 'a' is 0x61, and the 0xC3 name comes last.
    QCOMPARE(inhoud.keys(), (QList<QByteArray>{"Data/b.bin", "a.txt", "\xC3\xA9t\xC3\xA9.txt"}));
    QCOMPARE(inhoud.value("Data/b.bin"), QByteArray(100000, 'b'));

    QDir().mkpath(pad(QStringLiteral("doel")));
    QCOMPARE(pakUit(w(pad(QStringLiteral("p.zip"))), w(pad(QStringLiteral("doel")))), 3);
    // Comparing the two trees by relative path and content shows that the UTF-8 name unpacks back
    // to the same host file name as its source.
    QCOMPARE(mapInhoud(pad(QStringLiteral("doel"))), mapInhoud(pad(QStringLiteral("bron"))));
}

// Entries not named in the list stay (blijft/k.txt), and "B.TXT" is replaced by "b.txt": names
// that differ only in letter case are one entry, and the new spelling wins.
void TstZippakket::bestaandPakketBijgewerkt() {
    QFile oud(pad(QStringLiteral("p.zip")));
    oud.open(QIODevice::WriteOnly);
    oud.write(maakZip({{"a.txt", "oud"}, {"blijft/k.txt", "kept"}, {"B.TXT", "oud b"}}));
    oud.close();
    schrijfBestand(pad(QStringLiteral("a.txt")), "nieuw");
    schrijfBestand(pad(QStringLiteral("b.txt")), "nieuw b");
    schrijfBestand(pad(QStringLiteral("c.txt")), "erbij");
    const int n =
        pakIn(w(pad(QStringLiteral("p.zip"))), {{"a.txt", w(pad(QStringLiteral("a.txt")))},
                                                {"b.txt", w(pad(QStringLiteral("b.txt")))},
                                                {"c.txt", w(pad(QStringLiteral("c.txt")))}});
    // The count is of the three files given, not of the four entries the package ends with.
    QCOMPARE(n, 3);
    const QMap<QByteArray, QByteArray> verwacht{
        {"a.txt", "nieuw"}, {"blijft/k.txt", "kept"}, {"b.txt", "nieuw b"}, {"c.txt", "erbij"}};
    QCOMPARE(leesZip(pad(QStringLiteral("p.zip"))), verwacht);
}

void TstZippakket::inpakkenAfgebroken() {
    QFile oud(pad(QStringLiteral("p.zip")));
    oud.open(QIODevice::WriteOnly);
    const QByteArray voor = maakZip({{"a.txt", "oud"}});
    oud.write(voor);
    oud.close();
    // 4 << 20 is 4 MiB, enough for the progress callback to be called at least twice.
    schrijfBestand(pad(QStringLiteral("groot.bin")), QByteArray(4 << 20, 'x'));
    int meldingen = 0;
    QVERIFY_THROWS_EXCEPTION(AfgebrokenFout,
                             pakIn(w(pad(QStringLiteral("p.zip"))),
                                   {{"groot.bin", w(pad(QStringLiteral("groot.bin")))}},
                                   [&](qint64, qint64) { return ++meldingen < 2; }));
    QVERIFY(meldingen >= 2);
    QFile na(pad(QStringLiteral("p.zip")));
    QVERIFY(na.open(QIODevice::ReadOnly));
    // The old package must be unchanged byte for byte after the cancel.
    QCOMPARE(na.readAll(), voor);
    // Nothing of the temporary package is left behind.
    QCOMPARE(QDir(tmp->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("groot.bin"), QStringLiteral("p.zip")}));
}

// On a small disk a small package is unpacked; one larger than what is free is refused and
// leaves the folder as it was.
void TstZippakket::kleineSchijf() {
    // A 20 MiB disk; when it cannot be mounted the test is skipped with the reason KleineSchijf
    // gives.
    KleineSchijf schijf(20 * 1024 * 1024);
    if (!schijf.gemount())
        QSKIP(qPrintable(schijf.waaromNiet()));
    const QString doel = schijf.pad() + QStringLiteral("/les");
    // The small package replaces this "oud" gids.kvp with 1300 bytes of 'g'.
    schrijfBestand(doel + QStringLiteral("/gids.kvp"), "oud");
    schrijfBestand(pad(QStringLiteral("klein.zip")),
                   maakZip({{"gids.kvp", QByteArray(1300, 'g')}}));
    QCOMPARE(pakUit(w(pad(QStringLiteral("klein.zip"))), w(doel)), 1);
    QCOMPARE(mapInhoud(doel).value(QStringLiteral("gids.kvp")), QByteArray(1300, 'g'));

    schrijfBestand(pad(QStringLiteral("groot.zip")),
                   maakZip({{"gids.kvp", "nieuw"}, {"film.bin", QByteArray(schijf.vrij(), 'f')}}));
    const auto voor = mapInhoud(doel);
    // try/catch rather than QVERIFY_THROWS_EXCEPTION so the message can be checked; QFAIL is
    // reached only if pakUit returns.
    try {
        pakUit(w(pad(QStringLiteral("groot.zip"))), w(doel));
        QFAIL("the package was unpacked");
    } catch (const LeesFout& f) {
        QVERIFY2(f.melding().contains(QStringLiteral("vrije ruimte")), qPrintable(f.melding()));
    }
    // The folder still holds the 1300-byte gids.kvp from the first unpacking, not "nieuw".
    QCOMPARE(mapInhoud(doel), voor);
}

// A file that vanishes while the package is written is named, not the package.
void TstZippakket::bronVerdwenen() {
    // Both sources exist when pakIn starts; the progress callback removes b.txt while the package
    // is being written.
    schrijfBestand(pad(QStringLiteral("a.txt")), "a");
    schrijfBestand(pad(QStringLiteral("b.txt")), "b");
    try {
        pakIn(w(pad(QStringLiteral("p.zip"))),
              {{"a.txt", w(pad(QStringLiteral("a.txt")))},
               {"b.txt", w(pad(QStringLiteral("b.txt")))}},
              [&](qint64, qint64) {
                  // Every call tries the removal; after the first one the file is gone and
                  // QFile::remove just returns false.
                  QFile::remove(pad(QStringLiteral("b.txt")));
                  return true;
              });
        QFAIL("the package was written");
    } catch (const BestandFout& f) {
        QVERIFY2(f.melding().contains(QString::fromStdString(w(pad(QStringLiteral("b.txt"))))),
                 qPrintable(f.melding()));
        QVERIFY2(f.melding().contains(QStringLiteral("verdwenen")), qPrintable(f.melding()));
    }
    QVERIFY(!QFile::exists(pad(QStringLiteral("p.zip"))));
}

void TstZippakket::koppelingNietGevolgd_data() {
    // Both rows lie under les: the first is itself a link to a file in buiten, the second reaches
    // the same file through the linked folder les/elders.
    QTest::addColumn<QString>("bron"); // below the package's folder
    QTest::newRow("bestand") << QStringLiteral("les/geheim.txt");
    QTest::newRow("map") << QStringLiteral("les/elders/geheim.txt");
}

// Packing takes no file that a link leads to, whether the link is the file or one of the folders
// below the package's folder; the package is not written.
void TstZippakket::koppelingNietGevolgd() {
    QFETCH(QString, bron);
    schrijfBestand(pad(QStringLiteral("buiten/geheim.txt")), "geheim");
    schrijfBestand(pad(QStringLiteral("les/a.txt")), "a");
    QVERIFY(QFile::link(pad(QStringLiteral("buiten/geheim.txt")),
                        pad(QStringLiteral("les/geheim.txt"))));
    // On this host QFile::link makes a symbolic link, here from les/elders to the whole buiten
    // folder.
    QVERIFY(QFile::link(pad(QStringLiteral("buiten")), pad(QStringLiteral("les/elders"))));
    try {
        pakIn(w(pad(QStringLiteral("les/p.zip"))),
              {{"a.txt", w(pad(QStringLiteral("les/a.txt")))}, {"geheim.txt", w(pad(bron))}});
        QFAIL("the package was written");
    } catch (const BestandFout& f) {
        QVERIFY2(f.melding().contains(QString::fromStdString(w(pad(bron)))),
                 qPrintable(f.melding()));
    }
    QVERIFY(!QFile::exists(pad(QStringLiteral("les/p.zip"))));
}

void TstZippakket::unzipTest() {
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    // A missing unzip makes this test fail, not skip.
    QVERIFY2(!unzip.isEmpty(), "unzip (Info-ZIP) is not installed; scripts/setup.sh installs it");
    schrijfBestand(pad(QStringLiteral("a.txt")), QByteArray(5000, 'a'));
    schrijfBestand(pad(QStringLiteral("sub/b.txt")), "bee");
    pakIn(w(pad(QStringLiteral("p.zip"))), {{"a.txt", w(pad(QStringLiteral("a.txt")))},
                                            {"sub/b.txt", w(pad(QStringLiteral("sub/b.txt")))}});
    QProcess p;
    // "unzip -t" checks every entry; both a zero exit code and the "No errors detected" line are
    // required.
    p.start(unzip, {QStringLiteral("-t"), pad(QStringLiteral("p.zip"))});
    QVERIFY(p.waitForFinished(60000));
    const QByteArray uit = p.readAllStandardOutput();
    QVERIFY2(p.exitCode() == 0, uit.constData());
    QVERIFY(uit.contains("No errors detected"));

    // Text is deflated at the normal level, not at libzip's maximum; a picture is stored.
    schrijfBestand(pad(QStringLiteral("c.jpg")), QByteArray(5000, 'c'));
    pakIn(w(pad(QStringLiteral("q.zip"))),
          {{"a.txt", w(pad(QStringLiteral("a.txt")))}, {"c.jpg", w(pad(QStringLiteral("c.jpg")))}});
    // The same QProcess is reused, which is possible because the unzip run has already finished.
    p.start(QStandardPaths::findExecutable(QStringLiteral("zipinfo")),
            {QStringLiteral("-v"), pad(QStringLiteral("q.zip"))});
    QVERIFY(p.waitForFinished(60000));
    // simplified() folds zipinfo's runs of spaces and line breaks into single spaces, so the
    // multi-word phrase below matches as one string.
    const QString info = QString::fromLatin1(p.readAllStandardOutput()).simplified();
    QVERIFY2(p.exitCode() == 0, qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("compression method: deflated compression sub-type "
                                          "(deflation): normal")),
             qPrintable(info));
    QVERIFY2(!info.contains(QStringLiteral("maximum")), qPrintable(info));
    // c.jpg holds 5000 identical bytes that would deflate well, so its stored method follows from
    // the name, not from the content.
    QVERIFY2(info.contains(QStringLiteral("compression method: none (stored)")), qPrintable(info));
}

// Each row gives the package bytes and a fragment that the LeesFout message must contain.
void TstZippakket::geweigerd_data() {
    QTest::addColumn<QByteArray>("pakket");
    QTest::addColumn<QString>("melding");
    // The bad entry follows a harmless a.txt; because geweigerd compares the whole tmp folder
    // afterwards, a.txt must not have been placed either.
    QTest::newRow("omhoog") << maakZip({{"a.txt", "a"}, {"../x", "x"}}) << QStringLiteral("../x");
    const QByteArray absoluut = buiten->filePath(QStringLiteral("x")).toUtf8();
    QTest::newRow("absoluut") << maakZip({{"a.txt", "a"}, {absoluut, "x"}})
                              << QString::fromUtf8(absoluut);
    QTest::newRow("station") << maakZip({{"a.txt", "a"}, {"C:\\x", "x"}})
                             << QStringLiteral("C:\\x");
    QTest::newRow("koppeling") << maakZip({{"a.txt", "a"}, {"l", "/etc/passwd", true}})
                               << QStringLiteral("koppeling");
    // A file entry where the folder already holds a folder of that name.
    QTest::newRow("bestand op map")
        << maakZip({{"a.txt", "a"}, {"sub", "x"}}) << QStringLiteral("map");
    // Entries that cannot be placed together, or not over what the folder holds: refused before
    // anything is placed, also the entries before them.
    QTest::newRow("bestand en map in het pakket")
        << maakZip({{"gids.kvp", "nieuw"}, {"ok_before.txt", "x"}, {"x", "x"}, {"x/y.txt", "y"}})
        << QStringLiteral("zowel een bestand als een map");
    // "X/" as a folder and "x" as a file differ only in letter case and still clash.
    QTest::newRow("map en bestand in andere letters")
        << maakZip({{"gids.kvp", "nieuw"}, {"X/y.txt", "y"}, {"x", "x"}})
        << QStringLiteral("zowel een bestand als een map");
    QTest::newRow("map in het pakket, bestand in het pakket")
        << maakZip({{"gids.kvp", "nieuw"}, {"d/", ""}, {"D", "d"}})
        << QStringLiteral("zowel een bestand als een map");
    // geweigerd makes doel/sub/a.txt a file, so this entry would need it as a folder.
    QTest::newRow("onder een bestaand bestand")
        << maakZip({{"gids.kvp", "nieuw"}, {"ok_before.txt", "x"}, {"sub/a.txt/inner.txt", "i"}})
        << QStringLiteral("is een bestand");
    // doel/gids.kvp exists as a file; the entry's GIDS.KVP matches it despite the case.
    QTest::newRow("onder een bestaand bestand in andere letters")
        << maakZip({{"ok_before.txt", "x"}, {"GIDS.KVP/x.txt", "x"}})
        << QStringLiteral("is een bestand");
    QTest::newRow("twee keer in andere letters")
        << maakZip({{"gids.kvp", "nieuw"}, {"a.txt", "1"}, {"A.TXT", "2"}})
        << QStringLiteral("twee keer");
    QByteArray crc = maakZip({{"a.txt", "ongeschonden inhoud"}, {"b.txt", "b"}});
    // Changes the first byte of a.txt's data, found by searching for its text, so the data no
    // longer matches the package's check value.
    crc[crc.indexOf("ongeschonden")] = 'O';
    QTest::newRow("controlegetal") << crc << QStringLiteral("beschadigd");
    QTest::newRow("afgekapt") << maakZip({{"a.txt", QByteArray(2000, 'a')}}).left(1500)
                              << QStringLiteral("beschadigd");
    // Bytes that are no zip at all get the same "beschadigd" message as damaged packages.
    QTest::newRow("geen zip") << QByteArray("<html>Not found</html>")
                              << QStringLiteral("beschadigd");
}

void TstZippakket::geweigerd() {
    QFETCH(QByteArray, pakket);
    QFETCH(QString, melding);
    // Guards against a row whose package came out empty.
    QVERIFY(!pakket.isEmpty());
    schrijfBestand(pad(QStringLiteral("doel/gids.kvp")), "gids");
    // The existing gids.kvp and sub/a.txt are what the "onder een bestaand bestand" rows collide
    // with.
    schrijfBestand(pad(QStringLiteral("doel/sub/a.txt")), "oud");
    schrijfBestand(pad(QStringLiteral("p.zip")), pakket);
    // The snapshot covers all of tmp, p.zip included, so a file written beside doel is caught as
    // well.
    const auto voor = mapInhoud(tmp->path());
    try {
        pakUit(w(pad(QStringLiteral("p.zip"))), w(pad(QStringLiteral("doel"))));
        QFAIL("the package was unpacked");
    } catch (const LeesFout& f) {
        QVERIFY2(f.melding().contains(melding), qPrintable(f.melding()));
    }
    QCOMPARE(mapInhoud(tmp->path()), voor);
    // buiten must still be empty: nothing was written through the absolute entry name.
    QCOMPARE(QDir(buiten->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

void TstZippakket::uitpakkenAfgebroken() {
    schrijfBestand(pad(QStringLiteral("doel/a.txt")), "oud");
    schrijfBestand(pad(QStringLiteral("p.zip")), maakZip({{"a.txt", QByteArray(600000, 'n')},
                                                          {"b.txt", QByteArray(600000, 'b')}}));
    const auto voor = mapInhoud(tmp->path());
    qint64 laatste = -1;
    QVERIFY_THROWS_EXCEPTION(AfgebrokenFout,
                             pakUit(w(pad(QStringLiteral("p.zip"))), w(pad(QStringLiteral("doel"))),
                                    [&](qint64 gedaan, qint64 totaal) {
                                        laatste = gedaan;
                                        // Once gedaan reaches half of totaal the callback returns
                                        // false; if totaal counts both 600000-byte entries, that
                                        // is at 600000, around the point where a.txt is fully
                                        // written.
                                        return gedaan < totaal / 2;
                                    }));
    // A positive last value shows the cancel came after bytes had been written, so the rollback
    // had something to undo.
    QVERIFY(laatste > 0);
    // The whole tree matches the snapshot again, so doel/a.txt holds "oud" and no b.txt is left.
    QCOMPARE(mapInhoud(tmp->path()), voor);
}

void TstZippakket::vervangtAlleenLezen() {
    schrijfBestand(pad(QStringLiteral("doel/a.txt")), "oud");
    // Only the owner may read and nobody may write, yet the unpacking replaces the file.
    QFile::setPermissions(pad(QStringLiteral("doel/a.txt")), QFileDevice::ReadOwner);
    schrijfBestand(pad(QStringLiteral("p.zip")),
                   maakZip({{"a.txt", "nieuw"}, {"nieuw/", {}}, {"Sub/b.txt", "b"}}));
    // The count is 2 for a.txt and Sub/b.txt; the folder entry "nieuw/" is not counted.
    QCOMPARE(pakUit(w(pad(QStringLiteral("p.zip"))), w(pad(QStringLiteral("doel")))), 2);
    // mapInhoud lists folders with a trailing slash and empty content; "Sub/" appears although
    // only Sub/b.txt implies it.
    QMap<QString, QByteArray> verwacht{{QStringLiteral("a.txt"), "nieuw"},
                                       {QStringLiteral("nieuw/"), {}},
                                       {QStringLiteral("Sub/"), {}},
                                       {QStringLiteral("Sub/b.txt"), "b"}};
    QCOMPARE(mapInhoud(pad(QStringLiteral("doel"))), verwacht);
}

// Names that differ only in letter case are one file or folder, as on Windows: the folder's
// spelling wins, else the first entry's.
void TstZippakket::eenSpellingPerNaam() {
    // The existing "sub" folder decides the spelling for "SUB/c.txt".
    schrijfBestand(pad(QStringLiteral("doel/sub/a.txt")), "oud");
    schrijfBestand(pad(QStringLiteral("p.zip")), maakZip({{"SUB/c.txt", "c"},
                                                          {"n/", {}},
                                                          {"N/y.txt", "y"},
                                                          {"N/Z/w.txt", "w"},
                                                          {"n/z/v.txt", "v"}}));
    // Four files: c.txt, y.txt, w.txt and v.txt; the folder entry "n/" is not counted.
    QCOMPARE(pakUit(w(pad(QStringLiteral("p.zip"))), w(pad(QStringLiteral("doel")))), 4);
    QMap<QString, QByteArray> verwacht{
        {QStringLiteral("sub/"), {}},       {QStringLiteral("sub/a.txt"), "oud"},
        {QStringLiteral("sub/c.txt"), "c"}, {QStringLiteral("n/"), {}},
        {QStringLiteral("n/y.txt"), "y"},   {QStringLiteral("n/Z/"), {}},
        {QStringLiteral("n/Z/w.txt"), "w"}, {QStringLiteral("n/Z/v.txt"), "v"}};
    // "n/" comes before "N/y.txt", so n wins; "N/Z/w.txt" comes before "n/z/v.txt", so Z wins, and
    // v.txt lands in n/Z.
    QCOMPARE(mapInhoud(pad(QStringLiteral("doel"))), verwacht);
}

// Runs every slot with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TstZippakket)
#include "tst_zippakket.moc"
