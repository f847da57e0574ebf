// Web addresses against a real HTTP server on 127.0.0.1: whether an address can be fetched, the
// download into a memory stream, and a guide opened from a web address.

#include "core/gidsbestand.h"
#include "platform/internet.h"
#include "settings/webadres.h"
#include "support/proefserver.h"

#include <QTest>
#include <optional>

using namespace kvp;
using namespace kvp::test;

// Each test function gets a new ProefServer from init, and assigning to the unique_ptr destroys
// the previous one.
class TstWebadres : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { server = std::make_unique<ProefServer>(); }

    void antwoorden_data();
    void antwoorden();
    void geenWebadresVraagtNiets_data();
    void geenWebadresVraagtNiets();
    void verbindingGeweigerd();
    void adresMetSpaties();
    void streamWordtVervangenEnStaatOpNul();
    void gidsVanWebadres();
    void gidsVanWebadresDatNietBestaat();

private:
    std::unique_ptr<ProefServer> server;
};

void TstWebadres::initTestCase() {
    // Set once before any test, so requests to the local server bypass any proxy set in the
    // environment.
    qputenv("no_proxy", "127.0.0.1,localhost");
}

// gedrag holds a ProefServer::Gedrag as an int and is cast back in antwoorden; bestaat is the
// expected answer of webadresBestaat, and geladen the expected stream content.
void TstWebadres::antwoorden_data() {
    QTest::addColumn<int>("gedrag");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("bestaat");
    QTest::addColumn<QByteArray>("geladen");

    // Most rows let the server send the given bytes as a complete answer.
    const auto antwoorden = int(ProefServer::Gedrag::antwoorden);
    QTest::newRow("200") << antwoorden << httpAntwoord(200, "OK", "gidsbytes") << true
                         << QByteArray("gidsbytes");
    QTest::newRow("200 zonder inhoud")
        << antwoorden << httpAntwoord(200, "OK", "") << true << QByteArray();
    QTest::newRow("401") << antwoorden
                         << httpAntwoord(401, "Unauthorized", "login",
                                         "WWW-Authenticate: Basic realm=\"les\"\r\n")
                         << false << QByteArray();
    QTest::newRow("404") << antwoorden << httpAntwoord(404, "Not Found", "weg") << false
                         << QByteArray();
    QTest::newRow("500") << antwoorden << httpAntwoord(500, "Internal Server Error", "stuk")
                         << false << QByteArray();
    // The redirect is followed to /doel, which antwoorden always sets up, so the content comes
    // from there.
    QTest::newRow("doorverwijzing")
        << antwoorden << httpAntwoord(302, "Found", "", "Location: /doel\r\n") << true
        << QByteArray("doelbytes");
    // The redirect points at a path the server was not given, so the address does not exist and
    // nothing is loaded.
    QTest::newRow("doorverwijzing naar 404")
        << antwoorden << httpAntwoord(301, "Moved", "", "Location: /nergens\r\n") << false
        << QByteArray();
    // The silent server sends no bytes; the address counts as missing and nothing is loaded.
    QTest::newRow("server zwijgt")
        << int(ProefServer::Gedrag::zwijgen) << QByteArray() << false << QByteArray();
    // The head arrived with 200, so the address exists; the body was cut off, so nothing of it
    // is handed on.
    QTest::newRow("verbinding valt weg in de inhoud")
        << int(ProefServer::Gedrag::afbreken)
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + QByteArray(40, 'x'))
        << true << QByteArray();
}

void TstWebadres::antwoorden() {
    QFETCH(int, gedrag);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, bestaat);
    QFETCH(QByteArray, geladen);
    // /gids.kvp is the address under test, and /doel gives the redirect rows a target.
    server->zet("/gids.kvp", ProefServer::Gedrag(gedrag), bytes);
    server->antwoord("/doel", 200, "doelbytes");
    std::optional<KorteStilte> kort; // only the silent server is waited for briefly
    if (ProefServer::Gedrag(gedrag) == ProefServer::Gedrag::zwijgen)
        kort.emplace();
    const std::string adres = server->adres("/gids.kvp");

    // webadresBestaat is asked first, so the row's behaviour must hold for a second request too.
    QCOMPARE(webadresBestaat(adres), bestaat);
    QBuffer stroom;
    // Because the return value is true in every row, the outcome is read from the stream content.
    QVERIFY(laadWebadres(adres, stroom)); // true whatever happened
    QCOMPARE(stroom.data(), geladen);
    // The stream is left at position 0, so the caller reads from the start.
    QCOMPARE(stroom.pos(), 0);
    // The server saw the request in every row, the silent one included.
    QVERIFY(server->paden.contains("/gids.kvp"));
}

// None of these texts is treated as a web address, so no request may reach the server.
void TstWebadres::geenWebadresVraagtNiets_data() {
    QTest::addColumn<QString>("tekst");
    QTest::newRow("leeg") << QString();
    QTest::newRow("www") << QStringLiteral("www.127.0.0.1/gids.kvp");
    QTest::newRow("spatie vooraan") << QStringLiteral(" http://127.0.0.1/gids.kvp");
    QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/gids.kvp");
    QTest::newRow("bestand") << QStringLiteral("C:\\lessen\\gids.kvp");
}

void TstWebadres::geenWebadresVraagtNiets() {
    QFETCH(QString, tekst);
    std::string naam = tekst.toStdString();
    // Point what follows the prefix at the test server, so a request would show.
    const std::string poort = ":" + std::to_string(server->poort());
    if (const auto p = naam.find("127.0.0.1"); p != std::string::npos)
        naam.insert(p + 9, poort);
    server->antwoord("/gids.kvp", 200, "gidsbytes");

    // The address is reported as missing, and loading still returns true with an empty stream.
    QVERIFY(!webadresBestaat(naam));
    QBuffer stroom;
    QVERIFY(laadWebadres(naam, stroom));
    QCOMPARE(stroom.size(), 0);
    // An empty paden proves that no request was sent at all.
    QVERIFY(server->paden.isEmpty());
}

// Listening and then closing yields a free local port with nothing behind it, so the connection is
// refused.
void TstWebadres::verbindingGeweigerd() {
    QTcpServer vrij;
    QVERIFY(vrij.listen(QHostAddress::LocalHost));
    const quint16 poort = vrij.serverPort();
    vrij.close(); // nobody listens there any more
    const std::string adres = "http://127.0.0.1:" + std::to_string(poort) + "/gids.kvp";
    // A refused connection means the address does not exist, and the load leaves the stream empty.
    QVERIFY(!webadresBestaat(adres));
    QBuffer stroom;
    QVERIFY(laadWebadres(adres, stroom));
    QCOMPARE(stroom.size(), 0);
}

// The server is keyed on the encoded path, so this answer is found only if the spaces go out as
// %20.
void TstWebadres::adresMetSpaties() {
    server->antwoord("/mijn%20lessen/gids%201.kvp", 200, "met spaties");
    const std::string adres = server->adres("/mijn lessen/gids 1.kvp");
    QVERIFY(webadresBestaat(adres));
    QBuffer stroom;
    laadWebadres(adres, stroom);
    QCOMPARE(stroom.data(), QByteArray("met spaties"));
}

void TstWebadres::streamWordtVervangenEnStaatOpNul() {
    server->antwoord("/a", 200, "nieuw");
    QBuffer stroom;
    stroom.open(QIODevice::ReadWrite);
    // The old content is longer than the new, so a load that merely overwrote the start would
    // leave a tail behind.
    stroom.write("oude inhoud die langer is");
    QVERIFY(laadWebadres(server->adres("/a"), stroom));
    QCOMPARE(stroom.data(), QByteArray("nieuw"));
    QCOMPARE(stroom.pos(), 0);
    QCOMPARE(stroom.readAll(), QByteArray("nieuw"));

    // A failed download empties what the stream held.
    QVERIFY(laadWebadres(server->adres("/bestaat-niet"), stroom));
    QCOMPARE(stroom.size(), 0);
}

void TstWebadres::gidsVanWebadres() {
    // A guide is built in memory, turned into bytes with gidsAlsBytes and served, so opening it
    // must give back the same fields.
    tstartplanning bron;
    bron.titel = "Gids van het web";
    bron.wortel->kinderen.front()->naam = "Eerste les";
    server->antwoord("/les/gids.kvp", 200, gidsAlsBytes(bron));
    const std::string adres = server->adres("/les/gids.kvp");

    // The second argument, for messages, is empty here.
    const GeopendeGids open = openWebGids(adres, {});
    QCOMPARE(open.uitkomst, LeesUitkomst::gelezen);
    QCOMPARE(open.gids->titel, std::string("Gids van het web"));
    QCOMPARE(open.gids->wortel->kinderen.front()->naam, std::string("Eerste les"));
    // bestandsnaam is the web address itself, not a local copy.
    QCOMPARE(open.gids->bestandsnaam, adres);
    QVERIFY(open.gids->vanInternet);
}

void TstWebadres::gidsVanWebadresDatNietBestaat() {
    // The error page is never read as a guide.
    server->antwoord("/weg.kvp", 404, "<html>niet gevonden</html>");
    QStringList meldingen;
    const GeopendeGids open =
        openWebGids(server->adres("/weg.kvp"), [&](const QString& m) { meldingen << m; });
    // The 404 is reported as nietGedownload instead of a read error on the HTML body.
    QCOMPARE(open.uitkomst, LeesUitkomst::nietGedownload);
    // No message goes through the callback for the missing address.
    QVERIFY(meldingen.isEmpty());
    QCOMPARE(open.gids->titel, std::string("KOP Hoofdtitel")); // a usable new guide
}

QTEST_GUILESS_MAIN(TstWebadres)
#include "tst_webadres.moc"
