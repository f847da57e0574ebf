// The file system through Windows names: existence, times, the read-only attribute, folder
// listings in file-system order and the first match of a wildcard pattern.

#include "platform/datumtijd.h"
#include "platform/paden.h"
#include "support/tijdelijkeschijven.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

using namespace kvp;
using kvp::test::TijdelijkeSchijven;

namespace {

// Converts to QByteArray so results can be compared and shown by QTest.
QByteArray b(const std::string& s) {
    return QByteArray::fromStdString(s);
}

// Returns the permission bits, set-id and sticky included, or 0 when stat fails; stat follows
// links.
mode_t modusVan(const QString& host) {
    struct stat st {};
    if (::stat(QFile::encodeName(host).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

/// The names of a host folder as readdir gives them, without "." and "..".
QStringList leesMapRechtstreeks(const QString& host) {
    QStringList namen;
    DIR* map = ::opendir(QFile::encodeName(host).constData());
    if (!map)
        return namen;
    // readdir gives the directory's own unsorted order, which is the reference listFolder must
    // match.
    while (const dirent* item = ::readdir(map)) {
        const QString naam = QFile::decodeName(item->d_name);
        if (naam != QLatin1String(".") && naam != QLatin1String(".."))
            namen << naam;
    }
    ::closedir(map);
    return namen;
}

} // namespace

class TstBestanden : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void bestaat_data();
    void bestaat();
    void laatsteWijziging();
    void alleenLezen_data();
    void alleenLezen();
    void alleenLezenVanWatNietBestaat();
    void lijstInVolgordeVanHetBestandssysteem();
    void systeemmappenZijnVerborgen();
    void eersteBestand_data();
    void eersteBestand();
    void vasteSchijven();
    void programmabestand();

private:
    // Fresh temporary drives for each test. By default they provide C and D, as vasteSchijven
    // expects.
    std::unique_ptr<TijdelijkeSchijven> schijven;
};

void TstBestanden::init() {
    schijven = std::make_unique<TijdelijkeSchijven>();
}
void TstBestanden::cleanup() {
    schijven.reset();
}

void TstBestanden::bestaat_data() {
    QTest::addColumn<QByteArray>("naam");
    QTest::addColumn<bool>("bestand");
    QTest::addColumn<bool>("map");
    // Names match whatever their case, and a trailing backslash still names the folder. A link
    // counts as its target and a dangling link as nothing. An unmapped drive letter or an empty
    // name is neither file nor folder.
    QTest::newRow("bestand") << QByteArray("C:\\Les\\a.TXT") << true << false;
    QTest::newRow("andere hoofdletters") << QByteArray("c:\\LES\\A.txt") << true << false;
    QTest::newRow("relatief") << QByteArray("les\\a.txt") << true << false;
    QTest::newRow("map") << QByteArray("C:\\Les") << false << true;
    QTest::newRow("map met slot") << QByteArray("C:\\les\\") << false << true;
    QTest::newRow("wortel") << QByteArray("D:\\") << false << true;
    QTest::newRow("koppeling naar bestand") << QByteArray("C:\\Les\\link.txt") << true << false;
    QTest::newRow("losse koppeling") << QByteArray("C:\\Les\\los.txt") << false << false;
    QTest::newRow("ontbreekt") << QByteArray("C:\\Les\\b.txt") << false << false;
    QTest::newRow("schijf zonder map") << QByteArray("Q:\\a.txt") << false << false;
    QTest::newRow("leeg") << QByteArray() << false << false;
}

void TstBestanden::bestaat() {
    QFETCH(QByteArray, naam);
    const QString a = schijven->maakBestand('C', QStringLiteral("Les/a.TXT"), "x");
    QVERIFY(QFile::link(a, schijven->schijf('C') + QStringLiteral("/Les/link.txt")));
    // The target is relative and does not exist, so los.txt is a dangling link.
    QVERIFY(QFile::link(QStringLiteral("weg.txt"),
                        schijven->schijf('C') + QStringLiteral("/Les/los.txt")));
    QTEST(fileExists(naam.toStdString()), "bestand");
    QTEST(directoryExists(naam.toStdString()), "map");
}

void TstBestanden::laatsteWijziging() {
    const QString host = schijven->maakBestand('D', QStringLiteral("x.txt"), "x");
    const QDateTime moment(QDate(2003, 10, 7), QTime(8, 30));
    QFile f(host);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(moment, QFileDevice::FileModificationTime));
    f.close();
    // Read back through a name with different case; the value must equal naarDatumTijd of the
    // moment that was set.
    const auto leeftijd = fileAge("d:\\X.TXT");
    QVERIFY(leeftijd.has_value());
    QCOMPARE(*leeftijd, naarDatumTijd(moment));
    QVERIFY(*leeftijd > 37900.0);         // later than 6 October 2003
    QVERIFY(fileAge("D:\\").has_value()); // folders have a time too
    // A missing file gives no value rather than zero.
    QVERIFY(!fileAge("D:\\y.txt").has_value());
}

void TstBestanden::alleenLezen_data() {
    QTest::addColumn<int>("begin");
    QTest::newRow("gewoon") << 0644;
    QTest::newRow("uitvoerbaar") << 0755;
    QTest::newRow("alleen eigenaar") << 0600;
    QTest::newRow("groep schrijft") << 0664;
    QTest::newRow("set-id en sticky") << (S_ISUID | S_ISGID | S_ISVTX | 0750);
    QTest::newRow("al alleen lezen") << 0444;
}

void TstBestanden::alleenLezen() {
    QFETCH(int, begin);
    const QString host = schijven->maakBestand('C', QStringLiteral("Data/Som.tlx"), "x");
    QCOMPARE(::chmod(QFile::encodeName(host).constData(), mode_t(begin)), 0);
    QCOMPARE(int(modusVan(host)), begin);

    QVERIFY(setReadOnly("c:\\data\\som.TLX", true));
    // Setting read-only clears all three write bits and keeps the rest. For example, 0664 becomes
    // 0444 and 07750 becomes 07550.
    QCOMPARE(int(modusVan(host)), begin & ~0222);
    QVERIFY(isReadOnly("C:\\Data\\Som.tlx"));

    QVERIFY(setReadOnly("C:\\Data\\Som.tlx", false));
    // Clearing it adds back only the owner's write bit. So 0664 ends as 0644, not as it began, and
    // 0444 also ends as 0644.
    QCOMPARE(int(modusVan(host)), (begin & ~0222) | 0200);
    QVERIFY(!isReadOnly("C:\\Data\\Som.tlx"));
}

void TstBestanden::alleenLezenVanWatNietBestaat() {
    // A missing file and a UNC name both report false.
    QVERIFY(!setReadOnly("C:\\geen.txt", true));
    QVERIFY(!isReadOnly("C:\\geen.txt"));
    QVERIFY(!setReadOnly("\\\\server\\share\\a.txt", true));
    QVERIFY(!fileExists("C:\\geen.txt")); // nothing was created
}

void TstBestanden::lijstInVolgordeVanHetBestandssysteem() {
    const QString map = schijven->maakMap('C', QStringLiteral("Lijst"));
    // enough names that a sorted listing would differ from the directory's own order
    for (int i = 0; i < 40; ++i)
        schijven->maakBestand('C', QStringLiteral("Lijst/b%1.txt").arg((i * 7919) % 100));
    // Adds a hidden file, a real folder, a hidden folder and a link to a folder, each checked for
    // its flags below.
    schijven->maakBestand('C', QStringLiteral("Lijst/.verborgen"));
    schijven->maakMap('C', QStringLiteral("Lijst/Sub"));
    schijven->maakMap('C', QStringLiteral("Lijst/.git"));
    QVERIFY(QFile::link(map + QStringLiteral("/Sub"), map + QStringLiteral("/naarSub")));
    const QDateTime moment(QDate(2010, 5, 6), QTime(7, 8, 9));
    {
        QFile f(map + QStringLiteral("/b0.txt"));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(moment, QFileDevice::FileModificationTime));
    }

    // listFolder returns entries in directory order, not sorted. The 40 names from (i * 7919) %
    // 100 are scattered, so a sorted list would differ.
    const std::vector<FolderEntry> lijst = listFolder("c:\\lijst");
    QStringList namen;
    for (const FolderEntry& item : lijst)
        namen << QString::fromLatin1(b(item.name));
    QCOMPARE(namen, leesMapRechtstreeks(map));

    for (const FolderEntry& item : lijst) {
        const QByteArray naam = b(item.name);
        // Hidden means a leading dot. A link to a folder counts both as a folder and as a link.
        QCOMPARE(item.isHidden, naam.startsWith('.'));
        QCOMPARE(item.isFolder, naam == "Sub" || naam == ".git" || naam == "naarSub");
        QCOMPARE(item.isSymLink, naam == "naarSub");
        if (naam == "b0.txt")
            QCOMPARE(item.lastWrite, naarDatumTijd(moment));
    }
    // With times turned off, no time is read and lastWrite stays 0.0.
    const auto zonderTijden = listFolder("C:\\Lijst", false);
    QCOMPARE(zonderTijden.size(), lijst.size());
    QCOMPARE(zonderTijden.front().lastWrite, 0.0);
    // A missing folder gives an empty list.
    QVERIFY(listFolder("C:\\bestaat-niet").empty());
}

void TstBestanden::systeemmappenZijnVerborgen() {
    setDriveMap({{'Z', QStringLiteral("/")}});
    int systeem = 0;
    for (const FolderEntry& item : listFolder("Z:\\")) {
        const bool isSysteem =
            item.name == "proc" || item.name == "sys" || item.name == "dev" || item.name == "run";
        systeem += isSysteem;
        QCOMPARE(item.isHidden, isSysteem || item.name.front() == '.');
    }
    QVERIFY(systeem > 0); // this host has at least /proc or /dev
}

void TstBestanden::eersteBestand_data() {
    QTest::addColumn<QByteArray>("patroon");
    QTest::addColumn<QByteArray>("gevonden");
    // Only Begin2.KVP matches, and it comes back in its own case. The hidden file, the folders and
    // names with text before begin or after .kvp are skipped. A pattern that matches only a folder
    // finds nothing.
    QTest::newRow("alleen het gewone bestand")
        << QByteArray("begin*.kvp") << QByteArray("Begin2.KVP");
    QTest::newRow("hoofdletters in patroon")
        << QByteArray("BEGIN*.KVP") << QByteArray("Begin2.KVP");
    QTest::newRow("niets") << QByteArray("eind*.kvp") << QByteArray();
    QTest::newRow("geen map") << QByteArray("beginmap*") << QByteArray();
}

void TstBestanden::eersteBestand() {
    QFETCH(QByteArray, patroon);
    schijven->maakBestand('C', QStringLiteral("Prog/.begin1.kvp")); // hidden
    schijven->maakMap('C', QStringLiteral("Prog/begin_map.kvp"));   // a folder
    schijven->maakMap('C', QStringLiteral("Prog/beginmap"));
    schijven->maakBestand('C', QStringLiteral("Prog/begin.kvp.bak"));
    schijven->maakBestand('C', QStringLiteral("Prog/xbegin.kvp"));
    schijven->maakBestand('C', QStringLiteral("Prog/Begin2.KVP"));
    setCurrentFolder("C:\\prog");
    QTEST(b(findFirstFile("C:\\PROG", patroon.toStdString())), "gevonden");
    // The same search through the current folder, which was set with different case, gives the
    // same result.
    QTEST(b(findFirstFile(currentFolder(), patroon.toStdString())), "gevonden");
}

void TstBestanden::vasteSchijven() {
    QCOMPARE(b(fixedDrives()), QByteArray("CD"));
    const QString bestand = schijven->maakBestand('C', QStringLiteral("geen-map"));
    setDriveMap({{'A', schijven->schijf('C')},
                 {'B', schijven->schijf('C')},
                 {'E', QStringLiteral("/bestaat/niet")},
                 {'F', bestand},
                 {'G', schijven->schijf('D')},
                 {'Z', QStringLiteral("/")}});
    // After remapping only G and Z count. A and B are left out although they map to a real folder,
    // E's target is missing, and F names a file.
    QCOMPARE(b(fixedDrives()), QByteArray("GZ"));
}

void TstBestanden::programmabestand() {
    setDriveMap({{'Z', QStringLiteral("/")}});
    const std::string naam = programFile();
    QVERIFY(naam.rfind("Z:\\", 0) == 0);
    QCOMPARE(hostPath(naam), QCoreApplication::applicationFilePath());
    QVERIFY(fileExists(naam));
}

QTEST_GUILESS_MAIN(TstBestanden)
#include "tst_bestanden.moc"
