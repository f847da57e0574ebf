// `kvp cmdline` and `kvp open`, run as the real program on a guide written by the test and on a
// guide served by a local HTTP server.

#include "core/gidsbestand.h"
#include "platform/paden.h"
#include "support/kvpprogramma.h"
#include "support/proefserver.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace kvp;
using namespace kvp::test;

namespace {

/// The Windows form of a host folder on drive Z:.
QByteArray win(const QString& host) {
    // The Windows path comes from the drive map set in initTestCase, so expected output is built
    // the same way the program builds it.
    return QByteArray::fromStdString(windowsPath(host));
}

} // namespace

class TstKvpCmdline : public QObject {
    Q_OBJECT
private slots:
    // Drive Z: is mapped to the host root so that every host path has a Windows form; the map is
    // cleared after the last test.
    void initTestCase() { setDriveMap({{'Z', QStringLiteral("/")}}); }
    void cleanupTestCase() { setDriveMap({}); }

    void regelsPerItem();
    void standaardDeMapVanKvp();
    void fouten_data();
    void fouten();
    void openWebadres();

private:
    // All tests share this folder, and schrijfGids writes the same guide into it each time.
    QTemporaryDir tmp;
    QString schrijfGids();
};

// The folder name holds a space to check quoting. The chapter name is stored in Latin-1, and the
// expected output shows it converted to UTF-8. The two identical Tellox items make the second one
// carry TIJDSCONTROLE. The map item is not shown on top and gets NOSHOW. The end item under Extra
// prints an empty command.
QString TstKvpCmdline::schrijfGids() {
    QDir(tmp.path()).mkpath(QStringLiteral("les sen"));
    tstartplanning g;
    g.volledigPad = windowsPath(tmp.path() + QStringLiteral("/les sen/gids.kvp"));
    tstarter* hoofdstuk = g.wortel->kinderen.front();
    hoofdstuk->naam = "Hoofdstuk \xE9\xE9n";
    // A null parent puts the item directly under the root.
    auto nieuw = [&g](tstarter* ouder, const char* naam, std::int32_t soort) {
        tstarter* it = g.nieuwItem();
        it->naam = naam;
        it->programmakeuze = soort;
        (ouder ? ouder : g.wortel)->kinderen.push_back(it);
        return it;
    };
    tstarter* t1 = nieuw(hoofdstuk, "Galton", soortTellox);
    t1->startTellox = 6002;
    t1->telloxBestand = "data.tlx";
    tstarter* t2 = nieuw(hoofdstuk, "Galton weer", soortTellox);
    t2->startTellox = 6002;
    t2->telloxBestand = "data.tlx";
    tstarter* k = nieuw(nullptr, "Kaart", soortKaart);
    k->kaartNummer = 4;
    k->ontopTonen = false;
    tstarter* e = nieuw(nullptr, "Extra", soortExtraProgramma);
    e->extraProgramma = "notepad.exe";
    e->extraBestand = "werk blad.txt";
    nieuw(e, "Einde", soortEinde);
    schrijfgids(g);
    return tmp.path() + QStringLiteral("/les sen/gids.kvp");
}

// The INI gives Tellox as a path relative to the program folder, which is joined to that folder
// and quoted because it has a space, while KAART is absolute and printed as it stands. Each line
// is the item's path of names joined by "/", a tab, then the command, which may be empty.
void TstKvpCmdline::regelsPerItem() {
    const QString gids = schrijfGids();
    const QString programma = tmp.path() + QStringLiteral("/pro gramma");
    QDir().mkpath(programma);
    QFile ini(programma + QStringLiteral("/guide.INI"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(
        "[Kolverpad]\r\nTellox = Tellox Map\\TELLOX.EXE\r\nKAART=C:\\Kaart\\Streekkijker\r\n");
    ini.close();

    const Uitslag u =
        voerKvpUit({QStringLiteral("cmdline"), gids, QStringLiteral("--programmamap"), programma});
    QCOMPARE(u.fout, QByteArray());
    QCOMPARE(u.code, 0);
    const QByteArray p = win(programma), g = win(tmp.path() + QStringLiteral("/les sen"));
    QCOMPARE(u.uit, QByteArray("Hoofdstuk \xC3\xA9\xC3\xA9n\t\n"
                               "Hoofdstuk \xC3\xA9\xC3\xA9n/Galton\t\"" +
                               p + "\\Tellox Map\\TELLOX.EXE\" 6002 \"" + g +
                               "\\data.tlx\"     L23 W40 T15 H35\n"
                               "Hoofdstuk \xC3\xA9\xC3\xA9n/Galton weer\t\"" +
                               p + "\\Tellox Map\\TELLOX.EXE\" 6002 \"" + g +
                               "\\data.tlx\"     TIJDSCONTROLE L23 W40 T15 H35\n"
                               "Kaart\tC:\\Kaart\\Streekkijker   4 P3 L23 W40 T15 H35 NOSHOW\n"
                               "Extra\tnotepad.exe \"" +
                               g +
                               "\\werk blad.txt\"\n"
                               "Extra/Einde\t\n"));
}

// Without --programmamap, Tellox is looked up in the folder of the built program; this path has no
// space, so it is not quoted. The output ends with a newline, which gives a seventh, empty piece
// after splitting.
void TstKvpCmdline::standaardDeMapVanKvp() {
    const QString gids = schrijfGids();
    const Uitslag u = voerKvpUit({QStringLiteral("cmdline"), gids});
    QCOMPARE(u.code, 0);
    const QList<QByteArray> regels = u.uit.split('\n');
    QCOMPARE(regels.size(), 7); // six items and the end of the last line
    QVERIFY(regels[1].contains("\t" + win(QStringLiteral(KVP_BINARY_DIR "/src/app")) +
                               "\\TELLOX.EXE 6002 "));
}

// Errors exit with 1 and an "error: " text; a command with no guide at all exits with 2 and a
// usage text.
void TstKvpCmdline::fouten_data() {
    QTest::addColumn<QStringList>("argumenten");
    QTest::addColumn<int>("code");
    QTest::newRow("gids ontbreekt")
        << QStringList{QStringLiteral("cmdline"), QStringLiteral("/nergens/gids.kvp")} << 1;
    QTest::newRow("programmamap ontbreekt")
        << QStringList{QStringLiteral("cmdline"), QStringLiteral("x.kvp"),
                       QStringLiteral("--programmamap")}
        << 1;
    QTest::newRow("programmamap bestaat niet")
        << QStringList{QStringLiteral("cmdline"), QStringLiteral("x.kvp"),
                       QStringLiteral("--programmamap"), QStringLiteral("/nergens")}
        << 1;
    QTest::newRow("twee gidsen") << QStringList{QStringLiteral("cmdline"), QStringLiteral("a.kvp"),
                                                QStringLiteral("b.kvp")}
                                 << 1;
    QTest::newRow("zonder gids") << QStringList{QStringLiteral("cmdline")} << 2;
    QTest::newRow("open zonder webadres")
        << QStringList{QStringLiteral("open"), QStringLiteral("gids.kvp")} << 1;
}

void TstKvpCmdline::fouten() {
    QFETCH(QStringList, argumenten);
    QFETCH(int, code);
    // Whatever the failure, nothing reaches standard output.
    const Uitslag u = voerKvpUit(argumenten);
    QCOMPARE(u.code, code);
    QCOMPARE(u.uit, QByteArray());
    QVERIFY(u.fout.startsWith(code == 1 ? "error: " : "usage:"));
}

// The open command prints the guide as JSON, and an address answered with 404 fails like any other
// read error.
void TstKvpCmdline::openWebadres() {
    ProefServer server;
    tstartplanning g;
    g.titel = "Gids van de school";
    server.antwoord("/gids.kvp", 200, gidsAlsBytes(g));
    server.antwoord("/weg.kvp", 404, "niet gevonden");

    const Uitslag u =
        voerKvpUit({QStringLiteral("open"), QString::fromStdString(server.adres("/gids.kvp"))});
    // The message from standard error is shown only when the exit code is not zero.
    QVERIFY2(u.code == 0, u.fout.constData()); // what went wrong, when it did
    QCOMPARE(u.code, 0);
    const QJsonObject json = QJsonDocument::fromJson(u.uit).object();
    QCOMPARE(json.value(QStringLiteral("titel")).toString(), QStringLiteral("Gids van de school"));

    const Uitslag weg =
        voerKvpUit({QStringLiteral("open"), QString::fromStdString(server.adres("/weg.kvp"))});
    QCOMPARE(weg.code, 1);
    QCOMPARE(weg.uit, QByteArray());
    QVERIFY(weg.fout.startsWith("error: "));
}

QTEST_GUILESS_MAIN(TstKvpCmdline)
#include "tst_kvpcmdline.moc"
