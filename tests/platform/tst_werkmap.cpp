// Work folders and the placing journal: a process killed between two placements of an unpacking,
// or while it writes a package, leaves only a hidden work folder, and the next run rolls the
// folder back to what it held before, byte for byte. A work folder in use stays; a journal from
// the disk cannot lead the rollback out of its folder.

#include "platform/datumtijd.h"
#include "platform/paden.h"
#include "platform/werkmap.h"
#include "platform/zippakket.h"
#include "support/proefklok.h"
#include "support/proefzip.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace kvp;
using namespace kvp::test;

namespace {

/// Runs the work in a child process that kills itself where the work says; true when the child
/// died of that kill.
bool doodInKind(const std::function<void()>& werk) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        try {
            werk();
        } catch (...) {
        }
        ::_exit(0); // not killed: the test fails
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

QStringList werkmappen(const QString& map) {
    return QDir(map).entryList({QStringLiteral(".kvp-*")},
                               QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

QStringList zichtbaar(const QString& map) {
    return QDir(map).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

class TstWerkmap : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setDriveMap({{'Z', QStringLiteral("/")}}); }
    void cleanupTestCase() { setDriveMap({}); }
    void init() { tmp = std::make_unique<QTemporaryDir>(); }
    void cleanup() { naPlaatsingVoorProef = {}; }

    void uitpakkenOnderbroken_data();
    void uitpakkenOnderbroken();
    void inpakkenOnderbroken();
    void inGebruikBlijft();
    void zonderSlotNaEenUur();
    void journaalBlijftInDeMap();

private:
    std::unique_ptr<QTemporaryDir> tmp;
    QString pad(const QString& naam) const { return tmp->filePath(naam); }
};

void TstWerkmap::uitpakkenOnderbroken_data() {
    QTest::addColumn<int>("geplaatst"); // files placed when the process is killed
    QTest::newRow("na de eerste") << 1;
    QTest::newRow("midden") << 3;
    QTest::newRow("na de laatste") << 5;
}

// Killed between two placements: the next clean-up undoes every placed file, brings back the
// files they replaced (a read-only one too) and removes the folders the unpacking made.
void TstWerkmap::uitpakkenOnderbroken() {
    QFETCH(int, geplaatst);
    const QString les = pad(QStringLiteral("les"));
    schrijfBestand(les + QStringLiteral("/a.txt"), "oud a");
    schrijfBestand(les + QStringLiteral("/sub/b.txt"), "oud b");
    schrijfBestand(les + QStringLiteral("/c.txt"), "oud c");
    schrijfBestand(les + QStringLiteral("/blijft.txt"), "blijft");
    QFile::setPermissions(les + QStringLiteral("/c.txt"), QFile::ReadOwner);
    const QMap<QString, QByteArray> voor = mapInhoud(les);
    const QByteArray pakket = maakZip({{"a.txt", "nieuw a"},
                                       {"sub/b.txt", "nieuw b"},
                                       {"nieuw/diep/d.txt", "nieuw d"},
                                       {"e.txt", "nieuw e"},
                                       {"c.txt", "nieuw c"}});
    schrijfBestand(pad(QStringLiteral("p.zip")), pakket);
    const std::string zip = windowsPath(pad(QStringLiteral("p.zip")));

    QVERIFY(doodInKind([&] {
        naPlaatsingVoorProef = [geplaatst](int n) {
            if (n == geplaatst)
                ::raise(SIGKILL);
        };
        pakUit(zip, windowsPath(les));
    }));
    QCOMPARE(werkmappen(les).size(), 1);
    QVERIFY(mapInhoud(les) != voor);
    QCOMPARE(QFile(les + QStringLiteral("/a.txt")).size(), qint64(7)); // "nieuw a"

    ruimVerlatenWerkOp(les);
    QCOMPARE(mapInhoud(les), voor);
    QCOMPARE(QFile::permissions(les + QStringLiteral("/c.txt")) & QFile::WriteOwner,
             QFile::Permissions());

    // A rollback that was itself interrupted is finished by the next: here it runs again over
    // what is already rolled back, and changes nothing.
    ruimVerlatenWerkOp(les);
    QCOMPARE(mapInhoud(les), voor);

    // The update can then be made whole.
    QCOMPARE(pakUit(zip, windowsPath(les)), 5);
    QCOMPARE(mapInhoud(les).value(QStringLiteral("nieuw/diep/d.txt")), QByteArray("nieuw d"));
    QVERIFY(werkmappen(les).isEmpty());
}

// Killed while libzip writes the package: nothing in sight beside the guide, the old package as
// it was, and the next packing removes the hidden rest.
void TstWerkmap::inpakkenOnderbroken() {
    const QString map = pad(QStringLiteral("les"));
    QByteArray groot(8 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < groot.size(); ++i)
        groot[i] = char((i * 7919) >> 3);
    schrijfBestand(map + QStringLiteral("/groot.bin"), groot);
    schrijfBestand(map + QStringLiteral("/klein.txt"), "klein");
    schrijfBestand(map + QStringLiteral("/g.zip"), maakZip({{"oud.txt", "oud"}}));
    const QMap<QString, QByteArray> voor = mapInhoud(map);
    const std::string pakket = windowsPath(map + QStringLiteral("/g.zip"));
    const std::vector<ZipBestand> bestanden{
        {"groot.bin", windowsPath(map + QStringLiteral("/groot.bin"))}};
    const QStringList inZicht{QStringLiteral("g.zip"), QStringLiteral("groot.bin"),
                              QStringLiteral("klein.txt")};

    QVERIFY(doodInKind([&] {
        pakIn(pakket, bestanden, [](qint64 gedaan, qint64 totaal) {
            if (gedaan > 0 && gedaan < totaal)
                ::raise(SIGKILL);
            return true;
        });
    }));
    QCOMPARE(zichtbaar(map), inZicht);
    QCOMPARE(werkmappen(map).size(), 1);
    QCOMPARE(mapInhoud(map).value(QStringLiteral("g.zip")), voor.value(QStringLiteral("g.zip")));

    QCOMPARE(pakIn(pakket, {{"klein.txt", windowsPath(map + QStringLiteral("/klein.txt"))}}), 1);
    QVERIFY(werkmappen(map).isEmpty());
    QCOMPARE(zichtbaar(map), inZicht);
    QCOMPARE(leesZip(map + QStringLiteral("/g.zip")),
             (QMap<QByteArray, QByteArray>{{"oud.txt", "oud"}, {"klein.txt", "klein"}}));
}

// A work folder whose lock a running program holds is left alone, even by this same process.
void TstWerkmap::inGebruikBlijft() {
    const QString map = pad(QStringLiteral("les"));
    QDir().mkpath(map);
    {
        WerkMap werk(map, QStringLiteral("uitpakken"), map);
        schrijfBestand(werk.bestand(QStringLiteral("0")), "bezig");
        ruimVerlatenWerkOp(map);
        QCOMPARE(werkmappen(map).size(), 1);
        QVERIFY(QFile::exists(werk.bestand(QStringLiteral("0"))));
    }
    QVERIFY(werkmappen(map).isEmpty());
}

// A work folder without its lock file may be one that is being made: it goes after an hour.
void TstWerkmap::zonderSlotNaEenUur() {
    const QString map = pad(QStringLiteral("les"));
    schrijfBestand(map + QStringLiteral("/.kvp-uitpakken-Xy34Zw/0"), "stuk");
    {
        ProefKlok klok(QDateTime::currentDateTime());
        ruimVerlatenWerkOp(map);
        QCOMPARE(werkmappen(map).size(), 1);
    }
    ProefKlok klok(QDateTime::currentDateTime().addSecs(2 * 3600));
    ruimVerlatenWerkOp(map);
    QVERIFY(werkmappen(map).isEmpty());
}

// A work folder can come from anywhere (a package may hold one): a journal naming a file outside
// the folder, or one that leads through a link, moves nothing.
void TstWerkmap::journaalBlijftInDeMap() {
    const QString map = pad(QStringLiteral("les"));
    schrijfBestand(pad(QStringLiteral("buiten/geheim.txt")), "geheim");
    QDir().mkpath(map);
    QFile::link(pad(QStringLiteral("buiten")), map + QStringLiteral("/koppeling"));
    const QString werk = map + QStringLiteral("/.kvp-uitpakken-Ab12Cd");
    schrijfBestand(werk + QStringLiteral("/slot"), {});
    QFile journaal(werk + QStringLiteral("/journaal"));
    QVERIFY(journaal.open(QIODevice::WriteOnly));
    QDataStream uit(&journaal);
    const QStringList doelen{QStringLiteral("../buiten/geheim.txt"),
                             pad(QStringLiteral("buiten/geheim.txt")),
                             QStringLiteral("koppeling/geheim.txt")};
    uit << quint32(0x4b56504a) << qint32(1) << QStringList{QStringLiteral("../buiten")}
        << qint32(doelen.size());
    for (int i = 0; i < doelen.size(); ++i)
        uit << QString::number(i) << doelen[i];
    journaal.close();

    ruimVerlatenWerkOp(map);
    QCOMPARE(mapInhoud(pad(QStringLiteral("buiten"))),
             (QMap<QString, QByteArray>{{QStringLiteral("geheim.txt"), "geheim"}}));
}

QTEST_GUILESS_MAIN(TstWerkmap)
#include "tst_werkmap.moc"
