// `kvp check`, `kvp zip` and `kvp update`, run as the real program on guides written by the test
// and against a local HTTP server.

#include "core/gidsbestand.h"
#include "platform/paden.h"
#include "support/kvpprogramma.h"
#include "support/proefserver.h"
#include "support/proefzip.h"
#include "support/versieschrijver.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

using namespace kvp;
using namespace kvp::test;

// Runs the built kvp program with voerKvpUit or QProcess on guides that the test writes into a
// fresh temporary folder, then checks the exit code, standard output and standard error of its
// check, zip and update commands. init gives each test a new QTemporaryDir and a prog folder
// holding a bare guide.INI, which check receives through --programmamap. Drive letter Z is mapped
// to the root before the first test and unmapped after the last. The update tests start a
// ProefServer and store its address in the guide. They compare the lesson folder before and after
// with mapInhoud, to show that a refused or interrupted update changes nothing.
class TstKvpWerk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setDriveMap({{'Z', QStringLiteral("/")}}); }
    void cleanupTestCase() { setDriveMap({}); }
    void init();

    void checkMeldtOntbrekend();
    void checkNieuwereVersie();
    void checkZonderFouten();
    void zipNaControle();
    void zipWeigertBijFouten();
    void update_data();
    void update();
    void updateGeweigerd();
    void updateMetCtrlC();

private:
    // les(QString()) yields the lesson folder itself, which tests pass to mkpath and mapInhoud;
    // any other name gives a path inside it.
    QString les(const QString& naam) const { return tmp->filePath(QStringLiteral("les/") + naam); }
    /// A guide with one lessons item naming les/data/l.les, and settings without any program.
    void schrijfGids(const std::string& updateAdres = {});
    // Replaced in init before every test, so each test starts in an empty folder and the previous
    // folder goes away when its QTemporaryDir is destroyed.
    std::unique_ptr<QTemporaryDir> tmp;
    // Holds only guide.INI; it is handed to check with --programmamap, while zip and update run
    // without it.
    QString programmamap;
};

void TstKvpWerk::init() {
    tmp = std::make_unique<QTemporaryDir>();
    programmamap = tmp->filePath(QStringLiteral("prog"));
    // Only a section header with a CRLF line end, so the settings name no program at all.
    schrijfBestand(programmamap + QStringLiteral("/guide.INI"), "[Kolverpad]\r\n");
}

// The lesson file data\l.les is resolved against the guide's folder as les/data/l.les. It is not
// created here, so check and zip report it missing unless the test writes it.
void TstKvpWerk::schrijfGids(const std::string& updateAdres) {
    // The folder must exist before schrijfgids writes Gids.kvp into it.
    QDir().mkpath(les(QString()));
    tstartplanning g;
    // The guide's own path is stored in Windows form, which makes the path that check prints
    // Windows-style too.
    g.volledigPad = windowsPath(les(QStringLiteral("Gids.kvp")));
    g.updateAdres = updateAdres;
    tstarter* it = g.nieuwItem();
    it->naam = "Les";
    it->programmakeuze = soortLessen;
    it->lessenBestand = "data\\l.les";
    // Replaces whatever children the root had, so the guide holds exactly this one item.
    g.wortel->kinderen = {it};
    schrijfgids(g);
}

// No lesson file exists, so check finds one missing file and prints exactly one line for it.
void TstKvpWerk::checkMeldtOntbrekend() {
    schrijfGids();
    const Uitslag u = voerKvpUit({QStringLiteral("check"), les(QStringLiteral("Gids.kvp")),
                                  QStringLiteral("--programmamap"), programmamap});
    QCOMPARE(u.code, 1);
    const QByteArray g = QByteArray::fromStdString(windowsPath(les(QStringLiteral("Gids.kvp"))));
    const QByteArray m = QByteArray::fromStdString(windowsPath(les(QStringLiteral("data"))));
    // The line holds the guide path, the item name in the spacing fixed by this expected string,
    // and the missing file's path; windowsPath converts only the data folder, so the file name is
    // appended with a backslash.
    QCOMPARE(u.uit, g + "  Les     " + m + "\\l.les\n");
}

// A guide of a newer version cannot be checked: the warning, and exit code 1.
void TstKvpWerk::checkNieuwereVersie() {
    // schrijfGids is not used here, so the lesson folder has to be made by hand.
    QDir().mkpath(les(QString()));
    tstartplanning g;
    // schrijfVersie returns the bytes of the empty guide stamped with version 42, and those bytes
    // are written unchanged as Nieuw.kvp.
    schrijfBestand(les(QStringLiteral("Nieuw.kvp")), schrijfVersie(g, 42));
    const Uitslag u = voerKvpUit({QStringLiteral("check"), les(QStringLiteral("Nieuw.kvp")),
                                  QStringLiteral("--programmamap"), programmamap});
    QCOMPARE(u.code, 1);
    // Only a substring of the warning is required; on failure the whole standard error is shown.
    QVERIFY2(u.fout.contains("latere versie"), u.fout.constData());
}

// With the lesson file present, check is silent on both streams and exits 0.
void TstKvpWerk::checkZonderFouten() {
    schrijfGids();
    schrijfBestand(les(QStringLiteral("data/l.les")), "les");
    const Uitslag u = voerKvpUit({QStringLiteral("check"), les(QStringLiteral("Gids.kvp")),
                                  QStringLiteral("--programmamap"), programmamap});
    QCOMPARE(u.fout, QByteArray());
    QCOMPARE(u.uit, QByteArray());
    QCOMPARE(u.code, 0);
}

// zip gets no --programmamap, yet it still checks the guide first and only then packs it.
void TstKvpWerk::zipNaControle() {
    schrijfGids();
    schrijfBestand(les(QStringLiteral("data/l.les")), "les");
    const Uitslag u = voerKvpUit({QStringLiteral("zip"), les(QStringLiteral("Gids.kvp"))});
    QCOMPARE(u.fout, QByteArray());
    // The count of 2 is the guide itself plus its single lesson file.
    QCOMPARE(u.uit, QByteArray("Aantal gezipte bestanden 2\n"));
    QCOMPARE(u.code, 0);
    // The archive is written beside the guide as gids.zip. Its entries are relative to the guide's
    // folder and use forward slashes, and leesZip lists them in sorted key order.
    QCOMPARE(leesZip(les(QStringLiteral("gids.zip"))).keys(),
             (QList<QByteArray>{"Gids.kvp", "data/l.les"}));
}

// Without the lesson file, zip prints the same missing line that check prints, exits 1 and creates
// no archive.
void TstKvpWerk::zipWeigertBijFouten() {
    schrijfGids();
    const Uitslag u = voerKvpUit({QStringLiteral("zip"), les(QStringLiteral("Gids.kvp"))});
    QCOMPARE(u.code, 1);
    QVERIFY(u.uit.endsWith("\\l.les\n"));
    QVERIFY(!QFile::exists(les(QStringLiteral("gids.zip"))));
}

// status is what the server answers for the package; code and uit are the exit code and standard
// output expected from kvp update.
void TstKvpWerk::update_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("uit");
    QTest::newRow("nieuw pakket") << 200 << 0 << QByteArray("De nieuwe kolverpad is geladen.\n");
    QTest::newRow("404") << 404 << 1
                         << QByteArray(
                                "No update yet available from the website. Please try later\n");
}

void TstKvpWerk::update() {
    QFETCH(int, status);
    QFETCH(int, code);
    QFETCH(QByteArray, uit);
    ProefServer server;
    // The guide's update address points at /les on the local server, and the package is then
    // served one level below it as gids.zip.
    schrijfGids(server.adres("/les"));
    tstartplanning nieuw;
    nieuw.titel = "Nieuwe titel";
    // The package holds only a guide with a changed title. The 404 row registers the same body,
    // but the status tells the program there is no package.
    server.antwoord("/les/gids.zip", status, maakZip({{"Gids.kvp", gidsAlsBytes(nieuw)}}));
    const Uitslag u = voerKvpUit({QStringLiteral("update"), les(QStringLiteral("Gids.kvp"))});
    QCOMPARE(u.uit, uit);
    QCOMPARE(u.code, code);
    QFile f(les(QStringLiteral("Gids.kvp")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The title shows up in the guide file only when the package was delivered, so a 404 leaves
    // the old guide in place.
    QCOMPARE(f.readAll().contains("Nieuwe titel"), status == 200);
    if (status == 200) {
        // The package kept beside the guide has the mode of any new file, not the private mode
        // of the temporary download.
        const mode_t masker = ::umask(0);
        ::umask(masker);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(les(QStringLiteral("Gids.zip"))).constData(), &st), 0);
        // A new file gets mode 0666 minus the umask; with umask 022, for example, the expected
        // mode is 0644. The kept package is named Gids.zip, after the guide, not the gids.zip of
        // the address.
        QCOMPARE(st.st_mode & 0777, 0666 & ~masker);
    }
}

// A package whose entries cannot be placed together: refused on standard error, naming the
// package by its address (not the temporary download), and the folder stays byte for byte.
void TstKvpWerk::updateGeweigerd() {
    // The package's x is a file and x/y.txt needs x to be a folder, so the entries cannot all be
    // placed. ok_before.txt comes earlier in the package, and it too must not land.
    ProefServer server;
    schrijfGids(server.adres("/les"));
    tstartplanning nieuw;
    nieuw.titel = "Nieuwe titel";
    server.antwoord("/les/gids.zip", 200,
                    maakZip({{"Gids.kvp", gidsAlsBytes(nieuw)},
                             {"ok_before.txt", "x"},
                             {"x", "x"},
                             {"x/y.txt", "y"}}));
    // This snapshot of names and bytes is compared after the run, so a single partly unpacked file
    // would fail the test.
    const auto voor = mapInhoud(les(QString()));
    const Uitslag u = voerKvpUit({QStringLiteral("update"), les(QStringLiteral("Gids.kvp"))});
    QCOMPARE(u.code, 1);
    QCOMPARE(u.uit, QByteArray());
    QVERIFY2(u.fout.startsWith("error: Het zip bestand " +
                               QByteArray::fromStdString(server.adres("/les/gids.zip"))),
             u.fout.constData());
    // The name of the temporary download never appears in the message; the user sees only the
    // address.
    QVERIFY(!u.fout.contains(".kvp-download"));
    QCOMPARE(mapInhoud(les(QString())), voor);
}

// Ctrl+C while the package trickles in: kvp ends with 130 and the folder stays as it was.
void TstKvpWerk::updateMetCtrlC() {
    ProefServer server;
    schrijfGids(server.adres("/les"));
    // The header promises 100000 bytes and the server then trickles the body, so the download is
    // still running when the signal comes.
    server.zet("/les/gids.zip", ProefServer::Gedrag::druppelen,
               "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
    const auto voor = mapInhoud(les(QString()));
    // QProcess is driven directly rather than through voerKvpUit, because the test must signal the
    // process while it runs.
    QProcess p;
    p.setProcessEnvironment(kvpOmgeving());
    // The spy records finished, so the test can tell whether the process had already ended before
    // SIGINT was sent.
    QSignalSpy klaar(&p, &QProcess::finished);
    // KVP_BINARY_DIR is the build tree, so the test runs the freshly built program.
    p.start(QStringLiteral(KVP_BINARY_DIR "/src/app/kvp"),
            {QStringLiteral("update"), les(QStringLiteral("Gids.kvp"))});
    // The download has begun when the server saw the second request (the first asks whether the
    // address exists).
    QTRY_VERIFY_WITH_TIMEOUT(server.paden.size() >= 2, 60000);
    // The process must still be running, or exit code 130 would not come from the interrupt.
    QVERIFY(klaar.isEmpty());
    ::kill(pid_t(p.processId()), SIGINT);
    // Waits up to 60 seconds for the program to react and end.
    QVERIFY(klaar.wait(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    // NormalExit with code 130 means the program caught SIGINT and exited on its own with 128 plus
    // signal 2, rather than being killed by the signal.
    QCOMPARE(p.exitCode(), 130);
    QVERIFY(p.readAllStandardError().contains("afgebroken"));
    QCOMPARE(mapInhoud(les(QString())), voor);
}

// The test runs without a GUI application object, since it only starts processes and a server.
QTEST_GUILESS_MAIN(TstKvpWerk)
#include "tst_kvpwerk.moc"
