// The internet session against a real HTTP server on 127.0.0.1, scripted per address: answers
// with every kind of status, redirects, a server that never answers, a connection that drops
// in the middle of the body, and the agent string.

#include "platform/internet.h"
#include "platform/paden.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace kvp;

namespace {

/// How the test server treats one address.
struct Script {
    enum class Gedrag { antwoorden, zwijgen, kopEnStilte, halverwegeAfbreken };
    Gedrag gedrag = Gedrag::antwoorden;
    QByteArray antwoord; ///< the bytes sent (all of them, or the part before silence or the cut)
};

QByteArray http(int status, const QByteArray& reden, const QByteArray& inhoud,
                const QByteArray& extraKop = {}) {
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reden + "\r\n" + extraKop +
           "Content-Length: " + QByteArray::number(inhoud.size()) +
           "\r\nConnection: close\r\n\r\n" + inhoud;
}

} // namespace

/// A small HTTP server: reads one request per connection and acts on the script of its path.
class ProefServer : public QObject {
    Q_OBJECT
public:
    ProefServer() {
        connect(&server, &QTcpServer::newConnection, this, &ProefServer::nieuw);
        server.listen(QHostAddress::LocalHost);
    }
    QByteArray adres(const QByteArray& pad) const {
        return "http://127.0.0.1:" + QByteArray::number(server.serverPort()) + pad;
    }

    QHash<QByteArray, Script> scripts;
    QList<QByteArray> verzoeken; ///< request heads as received
    QList<QByteArray> paden;

private slots:
    void nieuw() {
        while (QTcpSocket* s = server.nextPendingConnection()) {
            s->setParent(this);
            connect(s, &QTcpSocket::readyRead, this, [this, s] { lees(s); });
        }
    }

private:
    void lees(QTcpSocket* s) {
        QByteArray& buffer = buffers[s];
        buffer += s->readAll();
        const qsizetype eind = buffer.indexOf("\r\n\r\n");
        if (eind < 0)
            return;
        const QByteArray kop = buffer.left(eind);
        buffer.clear();
        verzoeken << kop;
        const QByteArray pad = kop.split(' ').value(1);
        paden << pad;
        const Script script = scripts.value(
            pad, Script{Script::Gedrag::antwoorden, http(404, "Not Found", "onbekend")});
        switch (script.gedrag) {
        case Script::Gedrag::zwijgen:
        case Script::Gedrag::kopEnStilte:
            s->write(script.antwoord);
            break; // and never anything more
        case Script::Gedrag::antwoorden:
        case Script::Gedrag::halverwegeAfbreken:
            s->write(script.antwoord);
            s->disconnectFromHost();
            break;
        }
    }

    QTcpServer server;
    QHash<QTcpSocket*, QByteArray> buffers;
};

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
    void stilteNaDeKop();
    void nietTeOpenen_data();
    void nietTeOpenen();
    void agentEnGeenExtraKoppen();
    void adresMetSpaties();

private:
    std::unique_ptr<ProefServer> server;
};

void TstInternet::initTestCase() {
    // The test server is local; a proxy configured in the environment must not be asked.
    qputenv("no_proxy", "127.0.0.1,localhost");
    setInternetTimeouts(5000, 500);
}

void TstInternet::init() {
    server = std::make_unique<ProefServer>();
}

void TstInternet::antwoorden_data() {
    QTest::addColumn<QByteArray>("antwoord");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("inhoud");
    QTest::newRow("200") << http(200, "OK", "hallo") << 200 << QByteArray("hallo");
    QTest::newRow("200 leeg") << http(200, "OK", "") << 200 << QByteArray();
    QTest::newRow("401") << http(401, "Unauthorized", "geen toegang",
                                 "WWW-Authenticate: Basic realm=\"gids\"\r\n")
                         << 401 << QByteArray("geen toegang");
    QTest::newRow("404") << http(404, "Not Found", "bestaat niet") << 404
                         << QByteArray("bestaat niet");
    QTest::newRow("500") << http(500, "Internal Server Error", "stuk") << 500 << QByteArray("stuk");
    QByteArray binair(70000, '\0');
    for (int i = 0; i < binair.size(); ++i)
        binair[i] = char(i * 31 + i / 256);
    QTest::newRow("groot en binair") << http(200, "OK", binair) << 200 << binair;
}

void TstInternet::antwoorden() {
    QFETCH(QByteArray, antwoord);
    QFETCH(int, status);
    QFETCH(QByteArray, inhoud);
    server->scripts["/gids.kvp"] = {Script::Gedrag::antwoorden, antwoord};
    const std::string adres = server->adres("/gids.kvp").toStdString();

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
    const QByteArray doel =
        absoluut ? server->adres("/nieuw/gids.kvp") : QByteArray("nieuw/gids.kvp");
    server->scripts["/oud/gids.kvp"] = {
        Script::Gedrag::antwoorden, http(status, "Moved", "elders", "Location: " + doel + "\r\n")};
    server->scripts["/oud/nieuw/gids.kvp"] = {Script::Gedrag::antwoorden,
                                              http(200, "OK", "relatief")};
    server->scripts["/nieuw/gids.kvp"] = {Script::Gedrag::antwoorden, http(200, "OK", "absoluut")};

    const Antwoord a = haalUrl(server->adres("/oud/gids.kvp").toStdString());
    QCOMPARE(a.status, 200);
    QCOMPARE(a.inhoud, absoluut ? QByteArray("absoluut") : QByteArray("relatief"));
    QVERIFY(openUrl(server->adres("/oud/gids.kvp").toStdString()));
}

void TstInternet::kringVanDoorverwijzingenOpentNiets() {
    server->scripts["/a"] = {Script::Gedrag::antwoorden,
                             http(302, "Found", "", "Location: /b\r\n")};
    server->scripts["/b"] = {Script::Gedrag::antwoorden,
                             http(302, "Found", "", "Location: /a\r\n")};
    QVERIFY(!openUrl(server->adres("/a").toStdString()));
    QVERIFY(downloadUrl(server->adres("/a").toStdString()).isEmpty());
}

void TstInternet::serverDieZwijgt() {
    server->scripts["/stil"] = {Script::Gedrag::zwijgen, {}};
    const std::string adres = server->adres("/stil").toStdString();
    QVERIFY(!openUrl(adres));
    QVERIFY(downloadUrl(adres).isEmpty());
    QVERIFY(server->paden.contains("/stil")); // the request did arrive
}

void TstInternet::verbindingValtWegInDeInhoud() {
    const QByteArray deel(40, 'x');
    server->scripts["/half"] = {Script::Gedrag::halverwegeAfbreken,
                                "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + deel};
    const std::string adres = server->adres("/half").toStdString();
    QVERIFY(openUrl(adres));
    QCOMPARE(downloadUrl(adres), deel);
    const Antwoord a = haalUrl(adres);
    QVERIFY(a.geopend);
    QVERIFY(!a.volledig);
}

void TstInternet::stilteNaDeKop() {
    server->scripts["/traag"] = {Script::Gedrag::kopEnStilte,
                                 "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789"};
    const std::string adres = server->adres("/traag").toStdString();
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
    QTest::newRow("onbekende naam") << QByteArray("http://bestaat-niet.invalid/gids.kvp");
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
    server->scripts["/x"] = {Script::Gedrag::antwoorden, http(200, "OK", "x")};
    const std::string adres = server->adres("/x").toStdString();
    QVERIFY(openUrl(adres));
    QVERIFY(!downloadUrl(adres).isEmpty());
    QCOMPARE(server->verzoeken.size(), 2);

    const std::string agent = internetAgent();
    const std::string programma = programFile();
    QVERIFY(agent.rfind(programma, 0) == 0);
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
    server->scripts["/met%20spatie.kvp"] = {Script::Gedrag::antwoorden, http(200, "OK", "ok")};
    QCOMPARE(downloadUrl(server->adres("/met spatie.kvp").toStdString()), QByteArray("ok"));
}

QTEST_GUILESS_MAIN(TstInternet)
#include "tst_internet.moc"
