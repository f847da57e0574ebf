// `kvp check`, `kvp zip` and `kvp update`, run as the real program on guides written by the test
// and against a local HTTP server.

#include "core/gidsbestand.h"
#include "platform/paden.h"
#include "support/kvpprogramma.h"
#include "support/proefserver.h"
#include "support/proefzip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kvp;
using namespace kvp::test;

class TstKvpWerk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setDriveMap({{'Z', QStringLiteral("/")}}); }
    void cleanupTestCase() { setDriveMap({}); }
    void init();

    void checkMeldtOntbrekend();
    void checkZonderFouten();
    void zipNaControle();
    void zipWeigertBijFouten();
    void update_data();
    void update();

private:
    QString les(const QString& naam) const { return tmp->filePath(QStringLiteral("les/") + naam); }
    /// A guide with one lessons item naming les/data/l.les, and settings without any program.
    void schrijfGids(const std::string& updateAdres = {});
    std::unique_ptr<QTemporaryDir> tmp;
    QString programmamap;
};

void TstKvpWerk::init() {
    tmp = std::make_unique<QTemporaryDir>();
    programmamap = tmp->filePath(QStringLiteral("prog"));
    schrijfBestand(programmamap + QStringLiteral("/guide.INI"), "[Kolverpad]\r\n");
}

void TstKvpWerk::schrijfGids(const std::string& updateAdres) {
    QDir().mkpath(les(QString()));
    tstartplanning g;
    g.volledigPad = windowsPath(les(QStringLiteral("Gids.kvp")));
    g.updateAdres = updateAdres;
    tstarter* it = g.nieuwItem();
    it->naam = "Les";
    it->programmakeuze = soortLessen;
    it->lessenBestand = "data\\l.les";
    g.wortel->kinderen = {it};
    schrijfgids(g);
}

void TstKvpWerk::checkMeldtOntbrekend() {
    schrijfGids();
    const Uitslag u = voerKvpUit({QStringLiteral("check"), les(QStringLiteral("Gids.kvp")),
                                  QStringLiteral("--programmamap"), programmamap});
    QCOMPARE(u.code, 1);
    const QByteArray g = QByteArray::fromStdString(windowsPath(les(QStringLiteral("Gids.kvp"))));
    const QByteArray m = QByteArray::fromStdString(windowsPath(les(QStringLiteral("data"))));
    QCOMPARE(u.uit, g + "  Les     " + m + "\\l.les\n");
}

void TstKvpWerk::checkZonderFouten() {
    schrijfGids();
    schrijfBestand(les(QStringLiteral("data/l.les")), "les");
    const Uitslag u = voerKvpUit({QStringLiteral("check"), les(QStringLiteral("Gids.kvp")),
                                  QStringLiteral("--programmamap"), programmamap});
    QCOMPARE(u.fout, QByteArray());
    QCOMPARE(u.uit, QByteArray());
    QCOMPARE(u.code, 0);
}

void TstKvpWerk::zipNaControle() {
    schrijfGids();
    schrijfBestand(les(QStringLiteral("data/l.les")), "les");
    const Uitslag u = voerKvpUit({QStringLiteral("zip"), les(QStringLiteral("Gids.kvp"))});
    QCOMPARE(u.fout, QByteArray());
    QCOMPARE(u.uit, QByteArray("Aantal gezipte bestanden 2\n"));
    QCOMPARE(u.code, 0);
    QCOMPARE(leesZip(les(QStringLiteral("gids.zip"))).keys(),
             (QList<QByteArray>{"Gids.kvp", "data/l.les"}));
}

void TstKvpWerk::zipWeigertBijFouten() {
    schrijfGids();
    const Uitslag u = voerKvpUit({QStringLiteral("zip"), les(QStringLiteral("Gids.kvp"))});
    QCOMPARE(u.code, 1);
    QVERIFY(u.uit.endsWith("\\l.les\n"));
    QVERIFY(!QFile::exists(les(QStringLiteral("gids.zip"))));
}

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
    schrijfGids(server.adres("/les"));
    tstartplanning nieuw;
    nieuw.titel = "Nieuwe titel";
    server.antwoord("/les/gids.zip", status, maakZip({{"Gids.kvp", gidsAlsBytes(nieuw)}}));
    const Uitslag u = voerKvpUit({QStringLiteral("update"), les(QStringLiteral("Gids.kvp"))});
    QCOMPARE(u.uit, uit);
    QCOMPARE(u.code, code);
    QFile f(les(QStringLiteral("Gids.kvp")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().contains("Nieuwe titel"), status == 200);
}

QTEST_GUILESS_MAIN(TstKvpWerk)
#include "tst_kvpwerk.moc"
