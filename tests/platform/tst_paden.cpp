// Windows names on the host: the drive map from a Wine prefix, the conversions in both
// directions with case-insensitive lookup, the current folder and the expansion of names.

#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "support/tijdelijkeschijven.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

using namespace kvp;
using kvp::test::TijdelijkeSchijven;

namespace {

// Turns a std::string into QByteArray, so QCOMPARE compares and prints the exact bytes, including
// the 8-bit ones.
QByteArray b(const std::string& s) {
    return QByteArray::fromStdString(s);
}

} // namespace

class TstPaden : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void schijvenUitDosdevices();
    void zonderDosdevicesAlleenZ();
    void prefixUitOmgeving();

    void hostPad_data();
    void hostPad();
    void windowsPad_data();
    void windowsPad();
    void langsteSchijfWint();

    void beginmapIsWerkmapVanHetProces();
    void beginmapBuitenElkeSchijf();
    void huidigeMapZetten();
    void onbestaandeMapVeranderdNiets();

    void uitbreiden_data();
    void uitbreiden();
    void delenVanEenNaam_data();
    void delenVanEenNaam();
    void extensieVervangen_data();
    void extensieVervangen();
    void jokertekens_data();
    void jokertekens();

private:
    // Temporary drives for one test function: created in init and removed in cleanup, so files
    // made by one test never reach the next.
    std::unique_ptr<TijdelijkeSchijven> schijven;
};

void TstPaden::init() {
    schijven = std::make_unique<TijdelijkeSchijven>();
}
void TstPaden::cleanup() {
    schijven.reset();
}

void TstPaden::schijvenUitDosdevices() {
    // The temporary drives give a map of exactly C and D, which the other tests rely on.
    QCOMPARE(driveMap().size(), std::size_t(2));
    QCOMPARE(driveMap().at('C'), schijven->schijf('C'));
    QCOMPARE(driveMap().at('D'), schijven->schijf('D'));

    // Wine also keeps raw devices ("c::") and ports there; they are no drives. A real folder
    // and an upper-case name count.
    QTemporaryDir prefix;
    // A second prefix: E: is a real folder with an upper-case name and c: a link to drive C. The
    // entries c:: and com1 point at /dev/null and must be dropped, and z: points at the root.
    QDir p(prefix.path());
    p.mkpath(QStringLiteral("dosdevices/E:"));
    QVERIFY(QFile::link(schijven->schijf('C'), prefix.path() + QStringLiteral("/dosdevices/c:")));
    QVERIFY(QFile::link(QStringLiteral("/dev/null"),
                        prefix.path() + QStringLiteral("/dosdevices/c::")));
    QVERIFY(QFile::link(QStringLiteral("/dev/null"),
                        prefix.path() + QStringLiteral("/dosdevices/com1")));
    QVERIFY(QFile::link(QStringLiteral("/"), prefix.path() + QStringLiteral("/dosdevices/z:")));
    useWinePrefix(prefix.path());
    // C maps to the target of the c: link, while E keeps the folder's own path under dosdevices.
    const std::map<char, QString> verwacht = {
        {'C', schijven->schijf('C')},
        {'E', prefix.path() + QStringLiteral("/dosdevices/E:")},
        {'Z', QStringLiteral("/")},
    };
    QVERIFY(driveMap() == verwacht);
}

// A prefix with no dosdevices folder still maps Z to the root, so Z:\etc\hosts becomes /etc/hosts.
void TstPaden::zonderDosdevicesAlleenZ() {
    QTemporaryDir leeg;
    useWinePrefix(leeg.path());
    QVERIFY(driveMap() == (std::map<char, QString>{{'Z', QStringLiteral("/")}}));
    QCOMPARE(hostPath("Z:\\etc\\hosts"), QStringLiteral("/etc/hosts"));
}

void TstPaden::prefixUitOmgeving() {
    const QByteArray oud = qgetenv("WINEPREFIX");
    qputenv("WINEPREFIX", schijven->prefix().toLocal8Bit());
    // Emptying the map makes the next driveMap call read the prefix again, now from WINEPREFIX.
    setDriveMap({});
    const auto kaart = driveMap();
    // The environment is restored before comparing, because a failed QCOMPARE leaves the function
    // at once and would otherwise keep the variable changed.
    if (oud.isNull())
        qunsetenv("WINEPREFIX");
    else
        qputenv("WINEPREFIX", oud);
    QCOMPARE(kaart.size(), std::size_t(2));
    QCOMPARE(kaart.at('D'), schijven->schijf('D'));
}

void TstPaden::hostPad_data() {
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("host"); // below the prefix; empty: expect an empty result

    QTest::newRow("zelfde spelling") << QStringLiteral("C:\\Lessen\\Data\\Som.TLX")
                                     << QStringLiteral("drive_c/Lessen/Data/Som.TLX");
    // Each part of the name is matched without regard to case against what exists on disk, and the
    // disk's spelling is returned.
    QTest::newRow("andere hoofdletters") << QStringLiteral("c:\\LESSEN\\data\\som.tlx")
                                         << QStringLiteral("drive_c/Lessen/Data/Som.TLX");
    // Resolved against the current folder C:\lessen, which hostPad sets and which itself matches
    // Lessen.
    QTest::newRow("relatief tegen de huidige map")
        << QStringLiteral("data\\SOM.tlx") << QStringLiteral("drive_c/Lessen/Data/Som.TLX");
    // Forward slashes are accepted, and .. is applied before lookup: DATA/../data is the Data
    // folder, and X.TXT finds x.txt.
    QTest::newRow("schuine strepen en ..")
        << QStringLiteral("D:/DATA/../data/X.TXT") << QStringLiteral("drive_d/Data/x.txt");
    // The existing start is corrected to Lessen, and the missing rest is kept exactly as given.
    QTest::newRow("rest bestaat niet: zoals gegeven")
        << QStringLiteral("c:\\lessen\\Nieuw\\Map\\a.TXT")
        << QStringLiteral("drive_c/Lessen/Nieuw/Map/a.TXT");
    // Both twee.txt and Twee.txt exist; an exact spelling wins over a case-insensitive match, so
    // each name finds its own file.
    QTest::newRow("exacte spelling gaat voor")
        << QStringLiteral("C:\\twee.txt") << QStringLiteral("drive_c/twee.txt");
    QTest::newRow("andere exacte spelling")
        << QStringLiteral("C:\\Twee.txt") << QStringLiteral("drive_c/Twee.txt");
    QTest::newRow("verborgen naam")
        << QStringLiteral("C:\\.VERBORGEN") << QStringLiteral("drive_c/.verborgen");
    // Case folding also covers accented letters: ÉÉN finds Één.
    QTest::newRow("accenten") << QStringLiteral("C:\\\u00C9\u00C9N.TXT")
                              << QStringLiteral("drive_c/\u00C9\u00E9n.txt");
    // The drive root maps to the drive's folder without a trailing slash.
    QTest::newRow("wortel") << QStringLiteral("C:\\") << QStringLiteral("drive_c");
    // A UNC name, an unmapped drive and an empty name all give an empty result.
    QTest::newRow("UNC") << QStringLiteral("\\\\server\\share\\a.txt") << QString();
    QTest::newRow("schijf zonder map") << QStringLiteral("E:\\a.txt") << QString();
    QTest::newRow("leeg") << QString() << QString();
}

void TstPaden::hostPad() {
    QFETCH(QString, naam);
    QFETCH(QString, host);
    // The files are made for each row, because init gives every row fresh drives.
    schijven->maakBestand('C', QStringLiteral("Lessen/Data/Som.TLX"));
    schijven->maakBestand('C', QStringLiteral("twee.txt"));
    schijven->maakBestand('C', QStringLiteral("Twee.txt"));
    schijven->maakBestand('C', QStringLiteral(".verborgen"));
    schijven->maakBestand('C', QStringLiteral("\u00C9\u00E9n.txt"));
    schijven->maakBestand('D', QStringLiteral("Data/x.txt"));
    setCurrentFolder("C:\\lessen");

    const QString verwacht =
        host.isEmpty() ? QString() : schijven->prefix() + QLatin1Char('/') + host;
    // toAnsi gives the 8-bit form that hostPath takes.
    QCOMPARE(hostPath(toAnsi(naam)), verwacht);
}

void TstPaden::windowsPad_data() {
    QTest::addColumn<QString>("host"); // "@" stands for the prefix
    QTest::addColumn<QByteArray>("windows");
    QTest::newRow("bestand op C") << QStringLiteral("@/drive_c/Lessen/a.tlx")
                                  << QByteArray("C:\\Lessen\\a.tlx");
    QTest::newRow("wortel van C") << QStringLiteral("@/drive_c") << QByteArray("C:\\");
    QTest::newRow("wortel met slash") << QStringLiteral("@/drive_d/") << QByteArray("D:\\");
    // The .. is resolved before the drive is chosen, so the path lands on D.
    QTest::newRow("via .. naar D")
        << QStringLiteral("@/drive_c/../drive_d/x") << QByteArray("D:\\x");
    // Each accented letter becomes a single byte in the 8-bit Windows name.
    QTest::newRow("accenten in 8 bits")
        << QStringLiteral("@/drive_c/\u00C9\u00E9n.txt") << QByteArray("C:\\\xC9\xE9n.txt");
    // The map holds only C and D, so a host path under neither comes back unchanged.
    QTest::newRow("geen schijf: zoals het is")
        << QStringLiteral("/nergens/x y") << QByteArray("/nergens/x y");
    // drive_cc starts with the text of drive_c but is not inside it: a drive matches only up to a
    // separator.
    QTest::newRow("lijkt op C maar is het niet")
        << QStringLiteral("@/drive_cc/a") << QByteArray("@/drive_cc/a");
}

void TstPaden::windowsPad() {
    QFETCH(QString, host);
    QFETCH(QByteArray, windows);
    host.replace(QLatin1Char('@'), schijven->prefix());
    // The prefix is substituted in the expected bytes too; only the last row uses "@" there.
    windows.replace('@', schijven->prefix().toUtf8());
    QCOMPARE(b(windowsPath(host)), windows);
}

void TstPaden::langsteSchijfWint() {
    // E's folder lies inside C's, and its trailing slash must not matter.
    setDriveMap({{'C', QStringLiteral("/srv/a")},
                 {'E', QStringLiteral("/srv/a/sub/")},
                 {'Z', QStringLiteral("/")}});
    QCOMPARE(b(windowsPath(QStringLiteral("/srv/a/sub/x"))), QByteArray("E:\\x"));
    QCOMPARE(b(windowsPath(QStringLiteral("/srv/a/x"))), QByteArray("C:\\x"));
    // /srv/ab shares its text with /srv/a but is not inside it, so it falls to Z.
    QCOMPARE(b(windowsPath(QStringLiteral("/srv/ab"))), QByteArray("Z:\\srv\\ab"));
    QCOMPARE(b(windowsPath(QStringLiteral("/"))), QByteArray("Z:\\"));
    // The drive letter is matched in either case; the missing rest is kept as given.
    QCOMPARE(hostPath("e:\\x\\y.txt"), QStringLiteral("/srv/a/sub/x/y.txt"));
}

void TstPaden::beginmapIsWerkmapVanHetProces() {
    setDriveMap({{'Z', QStringLiteral("/")}});
    const QString werkmap = QDir::currentPath();
    QString verwacht = QStringLiteral("Z:") + werkmap;
    verwacht.replace(QLatin1Char('/'), QLatin1Char('\\'));
    QCOMPARE(QString::fromStdString(currentFolder()), verwacht);
    setCurrentFolder("Z:\\tmp");
    QCOMPARE(b(currentFolder()), QByteArray("Z:\\tmp"));
    // setCurrentFolder keeps its own folder and does not change the process's working folder.
    QCOMPARE(QDir::currentPath(), werkmap); // the process is not moved
}

void TstPaden::beginmapBuitenElkeSchijf() {
    setDriveMap(
        {{'D', QStringLiteral("/bestaat-niet-d")}, {'C', QStringLiteral("/bestaat-niet-c")}});
    // When no drive holds the working folder, the root of the first drive in letter order is used:
    // C, then D once C is gone.
    QCOMPARE(b(currentFolder()), QByteArray("C:\\"));
    setDriveMap({{'D', QStringLiteral("/bestaat-niet-d")}});
    QCOMPARE(b(currentFolder()), QByteArray("D:\\"));
}

void TstPaden::huidigeMapZetten() {
    schijven->maakMap('C', QStringLiteral("les/sub"));
    schijven->maakMap('D', QStringLiteral("data"));
    // A trailing backslash is dropped.
    setCurrentFolder("C:\\les\\");
    QCOMPARE(b(currentFolder()), QByteArray("C:\\les"));
    setCurrentFolder("sub");
    QCOMPARE(b(currentFolder()), QByteArray("C:\\les\\sub"));
    // The .. parts stop at the root.
    setCurrentFolder("..\\..");
    QCOMPARE(b(currentFolder()), QByteArray("C:\\"));
    // The name is kept as typed, with lower-case d and DATA, only with backslashes.
    setCurrentFolder("d:/DATA");
    QCOMPARE(b(currentFolder()), QByteArray("d:\\DATA"));
    // Each drive remembers its own current folder; a bare "C:" switches back to it.
    setCurrentFolder("C:"); // back to what drive C had
    QCOMPARE(b(currentFolder()), QByteArray("C:\\"));
    setCurrentFolder("D:"); // and D still remembers its folder
    QCOMPARE(b(currentFolder()), QByteArray("d:\\DATA"));
}

// Each name here must throw BestandFout and leave the current folder unchanged: a missing folder,
// a file, an unmapped drive, a UNC name and an empty name.
void TstPaden::onbestaandeMapVeranderdNiets() {
    schijven->maakMap('C', QStringLiteral("les"));
    schijven->maakBestand('C', QStringLiteral("les/bestand.txt"));
    setCurrentFolder("C:\\les");
    const char* fout[] = {"C:\\bestaat\\niet", "les\\bestand.txt", "E:\\", "\\\\server\\share", ""};
    for (const char* naam : fout) {
        QVERIFY_THROWS_EXCEPTION(BestandFout, setCurrentFolder(naam));
        QCOMPARE(b(currentFolder()), QByteArray("C:\\les"));
    }
}

void TstPaden::uitbreiden_data() {
    QTest::addColumn<QByteArray>("naam");
    QTest::addColumn<QByteArray>("vol");
    QTest::newRow("kale naam") << QByteArray("a.txt") << QByteArray("C:\\les\\sub\\a.txt");
    QTest::newRow("punt") << QByteArray(".\\a.txt") << QByteArray("C:\\les\\sub\\a.txt");
    QTest::newRow("ouder") << QByteArray("..\\a.txt") << QByteArray("C:\\les\\a.txt");
    // Extra .. parts stop at the root.
    QTest::newRow("niet boven de wortel")
        << QByteArray("..\\..\\..\\..\\a.txt") << QByteArray("C:\\a.txt");
    // A trailing backslash is kept.
    QTest::newRow("map met slot") << QByteArray("data\\") << QByteArray("C:\\les\\sub\\data\\");
    // A bare .. gives the parent folder without a trailing backslash.
    QTest::newRow("alleen punten") << QByteArray("..") << QByteArray("C:\\les");
    // A rooted name takes the drive of the current folder.
    QTest::newRow("geworteld") << QByteArray("\\x\\y.txt") << QByteArray("C:\\x\\y.txt");
    // A drive-relative name uses that drive's remembered folder, D:\data, set in uitbreiden.
    QTest::newRow("schijfrelatief D") << QByteArray("D:x.txt") << QByteArray("D:\\data\\x.txt");
    // The drive letter comes out in upper case: d: gives D:.
    QTest::newRow("schijfrelatief omhoog") << QByteArray("d:..\\y") << QByteArray("D:\\y");
    QTest::newRow("schijfrelatief eigen schijf")
        << QByteArray("c:z") << QByteArray("C:\\les\\sub\\z");
    // E has no remembered folder and no mapping; expansion goes to its root without the drive
    // having to exist.
    QTest::newRow("schijf zonder eigen map") << QByteArray("E:x.txt") << QByteArray("E:\\x.txt");
    QTest::newRow("kale schijf") << QByteArray("D:") << QByteArray("D:\\data");
    QTest::newRow("volledig met . en ..")
        << QByteArray("D:\\a\\.\\b\\..\\c") << QByteArray("D:\\a\\c");
    QTest::newRow("schuine strepen") << QByteArray("C:/a/b/c.txt") << QByteArray("C:\\a\\b\\c.txt");
    // Doubled separators collapse into one, and the trailing one stays.
    QTest::newRow("dubbele scheiding") << QByteArray("C:\\a\\\\b\\") << QByteArray("C:\\a\\b\\");
    QTest::newRow("wortel") << QByteArray("C:\\") << QByteArray("C:\\");
    QTest::newRow("wortel en ..") << QByteArray("C:\\..") << QByteArray("C:\\");
    // \\server\share acts as the root, so .. cannot climb above the share.
    QTest::newRow("UNC") << QByteArray("\\\\server\\share\\a\\..\\b")
                         << QByteArray("\\\\server\\share\\b");
    QTest::newRow("UNC niet boven de share")
        << QByteArray("\\\\server\\share\\..\\..\\x") << QByteArray("\\\\server\\share\\x");
    QTest::newRow("UNC met schuine strepen")
        << QByteArray("//server/share/x") << QByteArray("\\\\server\\share\\x");
    QTest::newRow("UNC alleen share")
        << QByteArray("\\\\server\\share") << QByteArray("\\\\server\\share");
    // Bytes above 127 pass through unchanged.
    QTest::newRow("8 bits") << QByteArray("caf\xE9\\\x80.txt")
                            << QByteArray("C:\\les\\sub\\caf\xE9\\\x80.txt");
    // An empty name stays empty and does not become the current folder.
    QTest::newRow("leeg") << QByteArray() << QByteArray();
}

void TstPaden::uitbreiden() {
    QFETCH(QByteArray, naam);
    QFETCH(QByteArray, vol);
    schijven->maakMap('C', QStringLiteral("les/sub"));
    schijven->maakMap('D', QStringLiteral("data"));
    // D is set first so that it remembers D:\data, then C last so that it is the current drive.
    setCurrentFolder("D:\\data");
    setCurrentFolder("C:\\les\\sub");
    QCOMPARE(b(expandFileName(naam.toStdString())), vol);
}

void TstPaden::delenVanEenNaam_data() {
    QTest::addColumn<QByteArray>("naam");
    QTest::addColumn<QByteArray>("schijf");
    QTest::addColumn<QByteArray>("pad");
    QTest::addColumn<QByteArray>("map");
    QTest::addColumn<QByteArray>("bestand");
    QTest::addColumn<QByteArray>("extensie");
    // The path keeps its trailing separator, while the folder drops it except at a root.
    QTest::newRow("volledig") << QByteArray("C:\\les\\a.kvp") << QByteArray("C:")
                              << QByteArray("C:\\les\\") << QByteArray("C:\\les")
                              << QByteArray("a.kvp") << QByteArray(".kvp");
    // Only the last dot in the file name starts the extension.
    QTest::newRow("in de wortel") << QByteArray("C:\\a.b.kvp") << QByteArray("C:")
                                  << QByteArray("C:\\") << QByteArray("C:\\")
                                  << QByteArray("a.b.kvp") << QByteArray(".kvp");
    // For a drive-relative name both path and folder are just "C:".
    QTest::newRow("schijfrelatief") << QByteArray("C:a") << QByteArray("C:") << QByteArray("C:")
                                    << QByteArray("C:") << QByteArray("a") << QByteArray();
    // For a UNC name the drive part is \\srv\deel.
    QTest::newRow("UNC") << QByteArray("\\\\srv\\deel\\map\\x.txt") << QByteArray("\\\\srv\\deel")
                         << QByteArray("\\\\srv\\deel\\map\\") << QByteArray("\\\\srv\\deel\\map")
                         << QByteArray("x.txt") << QByteArray(".txt");
    QTest::newRow("relatief") << QByteArray("data\\x") << QByteArray() << QByteArray("data\\")
                              << QByteArray("data") << QByteArray("x") << QByteArray();
    // A dot in a folder name is not an extension.
    QTest::newRow("punt in de map")
        << QByteArray("a.map\\x") << QByteArray() << QByteArray("a.map\\") << QByteArray("a.map")
        << QByteArray("x") << QByteArray();
    // A trailing dot gives the extension ".".
    QTest::newRow("kaal") << QByteArray("x.") << QByteArray() << QByteArray() << QByteArray()
                          << QByteArray("x.") << QByteArray(".");
    // A rooted name has "\" as both path and folder.
    QTest::newRow("geworteld") << QByteArray("\\x") << QByteArray() << QByteArray("\\")
                               << QByteArray("\\") << QByteArray("x") << QByteArray();
}

void TstPaden::delenVanEenNaam() {
    QFETCH(QByteArray, naam);
    const std::string n = naam.toStdString();
    QTEST(b(extractFileDrive(n)), "schijf");
    QTEST(b(extractFilePath(n)), "pad");
    QTEST(b(extractFileDir(n)), "map");
    QTEST(b(extractFileName(n)), "bestand");
    QTEST(b(extractFileExt(n)), "extensie");
}

void TstPaden::extensieVervangen_data() {
    QTest::addColumn<QByteArray>("naam");
    QTest::addColumn<QByteArray>("extensie");
    QTest::addColumn<QByteArray>("uit");
    QTest::newRow("vervangen") << QByteArray("C:\\a\\x.kvp") << QByteArray(".hlp")
                               << QByteArray("C:\\a\\x.hlp");
    // The dot in the folder a.b is ignored, so .zip is appended.
    QTest::newRow("toevoegen") << QByteArray("C:\\a.b\\x") << QByteArray(".zip")
                               << QByteArray("C:\\a.b\\x.zip");
    // An empty extension removes only the last one.
    QTest::newRow("weghalen") << QByteArray("x.tar.gz") << QByteArray() << QByteArray("x.tar");
}

void TstPaden::extensieVervangen() {
    QFETCH(QByteArray, naam);
    QFETCH(QByteArray, extensie);
    QTEST(b(changeFileExt(naam.toStdString(), extensie.toStdString())), "uit");
    QCOMPARE(b(includeTrailingBackslash("C:\\a")), QByteArray("C:\\a\\"));
    QCOMPARE(b(includeTrailingBackslash("C:\\a\\")), QByteArray("C:\\a\\"));
    QCOMPARE(b(excludeTrailingBackslash("C:\\a\\")), QByteArray("C:\\a"));
    // At a drive root the backslash is kept.
    QCOMPARE(b(excludeTrailingBackslash("C:\\")), QByteArray("C:\\"));
}

void TstPaden::jokertekens_data() {
    QTest::addColumn<QByteArray>("naam");
    QTest::addColumn<QByteArray>("patroon");
    QTest::addColumn<bool>("past");
    QTest::newRow("begin*") << QByteArray("begin1.kvp") << QByteArray("begin*.kvp") << true;
    QTest::newRow("ster leeg") << QByteArray("begin.kvp") << QByteArray("begin*.kvp") << true;
    // Matching ignores case for 8-bit letters too: É against é.
    QTest::newRow("hoofdletters") << QByteArray("BEGIN\xC9.KVP") << QByteArray("begin\xE9*.kvp")
                                  << true;
    // The pattern must cover the whole name, so a trailing .bak fails.
    QTest::newRow("andere extensie")
        << QByteArray("begin.kvp.bak") << QByteArray("begin*.kvp") << false;
    QTest::newRow("ander begin") << QByteArray("xbegin.kvp") << QByteArray("begin*.kvp") << false;
    // *.* also matches a name without a dot.
    QTest::newRow("*.* zonder punt") << QByteArray("LEESMIJ") << QByteArray("*.*") << true;
    QTest::newRow("vraagteken") << QByteArray("a.txt") << QByteArray("?.txt") << true;
    // ? stands for exactly one character.
    QTest::newRow("vraagteken is een teken")
        << QByteArray("ab.txt") << QByteArray("?.txt") << false;
    QTest::newRow("twee sterren") << QByteArray("a-b-c.kvp") << QByteArray("*b*.kvp") << true;
}

void TstPaden::jokertekens() {
    QFETCH(QByteArray, naam);
    QFETCH(QByteArray, patroon);
    QTEST(matchesWildcard(naam.toStdString(), patroon.toStdString()), "past");
}

// Runs without a QApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstPaden)
#include "tst_paden.moc"
