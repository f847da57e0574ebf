// The internet session against a real HTTP server on 127.0.0.1, scripted per address: answers
// with every kind of status, redirects, a server that never answers, a connection that drops
// in the middle of the body, and the agent string.

#include "platform/internet.h"
#include "platform/paden.h"
#include "support/proefserver.h"

#include <QBuffer>
#include <QTcpServer>
#include <QTest>

using namespace kvp;
using namespace kvp::test;

namespace {

using Gedrag = ProefServer::Gedrag;

} // namespace

class TstInternet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void antwoorden_data();
    void antwoorden();
    void doorverwijzingen_data();
    void doorverwijzingen();
    void kringVanDoorverwijzingenOpentNiets();
    void serverDieZwijgt();
    void verbindingValtWegInDeInhoud();
    void inhoudDieNietUitpakt();
    void druppelendeServer();
    void stilteNaDeKop();
    void nietTeOpenen_data();
    void nietTeOpenen();
    void agentEnGeenExtraKoppen();
    void adresMetSpaties();

private:
    std::unique_ptr<ProefServer> server;
};

void TstInternet::initTestCase() {
    // The test server is local, and the unknown name below is refused before any look-up: a
    // proxy configured in the environment must not be asked for either.
    qputenv("no_proxy", "127.0.0.1,localhost,.invalid");
}

void TstInternet::init() {
    server = std::make_unique<ProefServer>();
}

void TstInternet::antwoorden_data() {
    QTest::addColumn<QByteArray>("antwoord");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("inhoud");
    QTest::newRow("200") << httpAntwoord(200, "OK", "hallo") << 200 << QByteArray("hallo");
    QTest::newRow("200 leeg") << httpAntwoord(200, "OK", "") << 200 << QByteArray();
    QTest::newRow("401") << httpAntwoord(401, "Unauthorized", "geen toegang",
                                         "WWW-Authenticate: Basic realm=\"gids\"\r\n")
                         << 401 << QByteArray("geen toegang");
    QTest::newRow("404") << httpAntwoord(404, "Not Found", "bestaat niet") << 404
                         << QByteArray("bestaat niet");
    QTest::newRow("500") << httpAntwoord(500, "Internal Server Error", "stuk") << 500
                         << QByteArray("stuk");
    QByteArray binair(70000, '\0');
    for (int i = 0; i < binair.size(); ++i)
        binair[i] = char(i * 31 + i / 256);
    QTest::newRow("groot en binair") << httpAntwoord(200, "OK", binair) << 200 << binair;
}

void TstInternet::antwoorden() {
    QFETCH(QByteArray, antwoord);
    QFETCH(int, status);
    QFETCH(QByteArray, inhoud);
    server->zet("/gids.kvp", Gedrag::antwoorden, antwoord);
    const std::string adres = server->adres("/gids.kvp");

    QVERIFY(openUrl(adres)); // any HTTP answer opens
    QCOMPARE(downloadUrl(adres), inhoud);
    const Antwoord a = haalUrl(adres);
    QCOMPARE(a.status, status);
    QVERIFY(a.volledig);
}

void TstInternet::doorverwijzingen_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("absoluut");
    for (int status : {301, 302, 303, 307, 308}) {
        QTest::addRow("%d relatief", status) << status << false;
        QTest::addRow("%d absoluut", status) << status << true;
    }
}

void TstInternet::doorverwijzingen() {
    QFETCH(int, status);
    QFETCH(bool, absoluut);
    const QByteArray doel = absoluut ? QByteArray::fromStdString(server->adres("/nieuw/gids.kvp"))
                                     : QByteArray("nieuw/gids.kvp");
    server->zet("/oud/gids.kvp", Gedrag::antwoorden,
                httpAntwoord(status, "Moved", "elders", "Location: " + doel + "\r\n"));
    server->zet("/oud/nieuw/gids.kvp", Gedrag::antwoorden, httpAntwoord(200, "OK", "relatief"));
    server->zet("/nieuw/gids.kvp", Gedrag::antwoorden, httpAntwoord(200, "OK", "absoluut"));

    const Antwoord a = haalUrl(server->adres("/oud/gids.kvp"));
    QCOMPARE(a.status, 200);
    QCOMPARE(a.inhoud, absoluut ? QByteArray("absoluut") : QByteArray("relatief"));
    QVERIFY(openUrl(server->adres("/oud/gids.kvp")));
}

void TstInternet::kringVanDoorverwijzingenOpentNiets() {
    server->zet("/a", Gedrag::antwoorden, httpAntwoord(302, "Found", "", "Location: /b\r\n"));
    server->zet("/b", Gedrag::antwoorden, httpAntwoord(302, "Found", "", "Location: /a\r\n"));
    QVERIFY(!openUrl(server->adres("/a")));
    QVERIFY(downloadUrl(server->adres("/a")).isEmpty());
}

void TstInternet::serverDieZwijgt() {
    KorteStilte kort;
    server->zet("/stil", Gedrag::zwijgen);
    const std::string adres = server->adres("/stil");
    QVERIFY(!openUrl(adres));
    QVERIFY(downloadUrl(adres).isEmpty());
    QVERIFY(server->paden.contains("/stil")); // the request did arrive
}

void TstInternet::verbindingValtWegInDeInhoud() {
    const QByteArray deel(40, 'x');
    server->zet("/half", Gedrag::afbreken, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + deel);
    const std::string adres = server->adres("/half");
    QVERIFY(openUrl(adres));
    QCOMPARE(downloadUrl(adres), deel);
    const Antwoord a = haalUrl(adres);
    QVERIFY(a.geopend);
    QVERIFY(!a.volledig);
}

void TstInternet::inhoudDieNietUitpakt() {
    // A body announced as gzip that does not decompress (as a bomb cut off by Qt): not whole, also
    // when it is written to a file.
    server->zet("/bom", Gedrag::antwoorden,
                httpAntwoord(200, "OK", QByteArray(4000, 'x'), "Content-Encoding: gzip\r\n"));
    const std::string adres = server->adres("/bom");
    const Antwoord a = haalUrl(adres);
    QVERIFY(a.geopend);
    QVERIFY(!a.volledig);
    QBuffer doel;
    doel.open(QIODevice::WriteOnly);
    QVERIFY(!haalNaar(adres, doel, {}).volledig);
}

void TstInternet::druppelendeServer() {
    // A byte every 100 ms keeps the idle time-out from firing; the floor (here 1,000 bytes in
    // half a second) ends the request.
    setInternetSnelheidsvloer(1000, 500);
    server->zet("/druppel", Gedrag::druppelen, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
    const Antwoord a = haalUrl(server->adres("/druppel"));
    setInternetSnelheidsvloer(60 * 1024, 60000);
    QVERIFY(a.geopend);
    QVERIFY(a.teTraag);
    QVERIFY(!a.volledig);
    QVERIFY(a.inhoud.size() < 1000);
}

void TstInternet::stilteNaDeKop() {
    // Headers and the first bytes come in one write; the silence after them ends the request.
    // The idle time is long enough that a busy machine always delivers those bytes first.
    KorteStilte kort(5000);
    server->zet("/traag", Gedrag::zwijgen,
                "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789");
    const std::string adres = server->adres("/traag");
    QVERIFY(openUrl(adres)); // the headers came, so it opened
    const Antwoord a = haalUrl(adres);
    QCOMPARE(a.inhoud, QByteArray("0123456789"));
    QVERIFY(!a.volledig);
}

void TstInternet::nietTeOpenen_data() {
    QTest::addColumn<QByteArray>("adres");
    QTcpServer dicht;
    QVERIFY(dicht.listen(QHostAddress::LocalHost));
    const QByteArray poort = QByteArray::number(dicht.serverPort());
    dicht.close();
    QTest::newRow("verbinding geweigerd") << "http://127.0.0.1:" + poort + "/gids.kvp";
    // A name no name server can know: longer than the 253 characters a DNS name may have, so the
    // resolver refuses it before any query leaves the machine (and no proxy is asked for it).
    QTest::newRow("onbekende naam")
        << "http://" + QByteArray("bestaat-niet.").repeated(20) + "invalid/gids.kvp";
    QTest::newRow("geen webadres") << QByteArray("C:\\gids.kvp");
    QTest::newRow("ander schema") << QByteArray("file:///etc/hostname");
    QTest::newRow("zonder host") << QByteArray("http://");
    QTest::newRow("leeg") << QByteArray();
}

void TstInternet::nietTeOpenen() {
    QFETCH(QByteArray, adres);
    QVERIFY(!openUrl(adres.toStdString()));
    QVERIFY(downloadUrl(adres.toStdString()).isEmpty());
}

void TstInternet::agentEnGeenExtraKoppen() {
    server->zet("/x", Gedrag::antwoorden, httpAntwoord(200, "OK", "x"));
    const std::string adres = server->adres("/x");
    QVERIFY(openUrl(adres));
    QVERIFY(!downloadUrl(adres).isEmpty());
    QCOMPARE(server->verzoeken.size(), 2);

    // The program's name, without the folder it was started from.
    const std::string agent = internetAgent();
    const std::string programma = extractFileName(programFile());
    QVERIFY(!programma.empty());
    QVERIFY(agent.rfind(programma, 0) == 0);
    QVERIFY(agent.find('\\') == std::string::npos && agent.find('/') == std::string::npos);
    bool getal = false;
    const int n = QByteArray::fromStdString(agent.substr(programma.size())).toInt(&getal);
    QVERIFY(getal && n >= 0 && n <= 9999);

    const QSet<QByteArray> gewoon = {"host", "user-agent", "connection", "accept-encoding",
                                     "accept-language"};
    for (const QByteArray& verzoek : server->verzoeken) {
        QVERIFY(verzoek.startsWith("GET /x HTTP/1.1\r\n"));
        QByteArray ontvangenAgent;
        for (const QByteArray& regel : verzoek.split('\n').mid(1)) {
            const QByteArray naam = regel.left(regel.indexOf(':')).trimmed().toLower();
            QVERIFY2(gewoon.contains(naam), naam.constData());
            if (naam == "user-agent")
                ontvangenAgent = regel.mid(regel.indexOf(':') + 1).trimmed();
        }
        QCOMPARE(ontvangenAgent, QByteArray::fromStdString(agent)); // one session, one agent
    }
}

void TstInternet::adresMetSpaties() {
    server->zet("/met%20spatie.kvp", Gedrag::antwoorden, httpAntwoord(200, "OK", "ok"));
    QCOMPARE(downloadUrl(server->adres("/met spatie.kvp")), QByteArray("ok"));
}

QTEST_GUILESS_MAIN(TstInternet)
#include "tst_internet.moc"
