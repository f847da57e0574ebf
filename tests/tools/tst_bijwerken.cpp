// The update of a guide from a web server on 127.0.0.1: the address rules, a good package (the
// guide read again, its parent kept), and every way the download or the package can fail — each
// leaving the guide's folder exactly as it was.

#include "core/gidsbestand.h"
#include "platform/paden.h"
#include "support/proefserver.h"
#include "support/proefzip.h"
#include "tools/bijwerken.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kvp;
using namespace kvp::test;
using Uitkomst = BijwerkUitslag::Soort;

// Registers the outcome enum as a Qt metatype so that mislukt_data can use it as a column type and
// mislukt can QFETCH it.
Q_DECLARE_METATYPE(kvp::BijwerkUitslag::Soort)

namespace {

// Serializes a default guide with only its title set, so the tests can tell the old guide ("Oud")
// from the new one ("Nieuw") by title alone.
QByteArray gidsBytes(const char* titel) {
    tstartplanning g;
    g.titel = titel;
    return gidsAlsBytes(g);
}

// Builds a raw HTTP answer whose header announces the full length but whose body is only the first
// half. For example, a 1000-byte package gets "Content-Length: 1000" and then only 500 bytes
// before the connection closes.
QByteArray afgebroken(const QByteArray& inhoud) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(inhoud.size()) +
           "\r\nConnection: close\r\n\r\n" + inhoud.left(inhoud.size() / 2);
}

} // namespace

class TstBijwerken : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Maps drive letter Z to the host root, so the Windows-form path that init builds with
        // windowsPath can be opened on the host.
        setDriveMap({{'Z', QStringLiteral("/")}});
        // A folder of the test's own that an absolute entry name points into.
        buiten = std::make_unique<QTemporaryDir>();
    }
    void cleanupTestCase() { setDriveMap({}); }
    void init();
    // Clears the global current guide, so it never points at a guide that the next init replaces.
    void cleanup() { huidigeGids = nullptr; }

    void mapAdres_data();
    void mapAdres();
    void pakketAdresInKleineLetters();
    void goedPakket_data();
    void goedPakket();
    void verlatenTijdelijkeOpgeruimd();
    void mislukt_data();
    void mislukt();
    void gidsOnleesbaarNaUitpakken();
    void downloadAfgebroken();
    void afgebrokenVoorHetEersteAntwoord();

private:
    // Path of a file inside the lesson folder "les" of this test's own temporary folder.
    QString les(const QString& naam) const { return tmp->filePath(QStringLiteral("les/") + naam); }
    // The package that should be accepted: a new guide titled "Nieuw", and data/a.tlx with the
    // text "nieuw" in place of "oud".
    QByteArray goedZip() const {
        return maakZip({{"gids.kvp", gidsBytes("Nieuw")}, {"data/a.tlx", "nieuw"}});
    }
    // Made anew for every test in init, so each test starts from the same lesson folder.
    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<QTemporaryDir> buiten;
    std::unique_ptr<ProefServer> server;
    // The guide opened from the lesson folder; werkBij works on it and compares against its full
    // path.
    std::unique_ptr<tstartplanning> gids;
    // Parent guide whose address goedPakket expects to find unchanged on the reloaded guide.
    tstartplanning ouder;
};

void TstBijwerken::init() {
    tmp = std::make_unique<QTemporaryDir>();
    server = std::make_unique<ProefServer>();
    schrijfBestand(les(QStringLiteral("gids.kvp")), gidsBytes("Oud"));
    schrijfBestand(les(QStringLiteral("data/a.tlx")), "oud");
    // The old data file is owner-read-only, yet goedPakket expects it to hold "nieuw" afterwards,
    // so the update must replace files that cannot be written.
    QFile::setPermissions(les(QStringLiteral("data/a.tlx")), QFileDevice::ReadOwner);
    // A package from an earlier update. A good update overwrites it with the new download; a
    // failed one must leave it as it was.
    schrijfBestand(les(QStringLiteral("gids.zip")), "vorig pakket");
    // Takes ownership of the opened guide out of the open result.
    gids = std::move(openGids(windowsPath(les(QStringLiteral("gids.kvp"))), {}).gids);
    // Upper case and a trailing backslash on purpose: requests must still arrive at
    // "/up/gids.zip", the lowercased folder plus the guide's file name with .zip.
    gids->updateAdres = server->adres("/Up\\");
    gids->oudergids = &ouder;
    huidigeGids = gids.get();
}

void TstBijwerken::mapAdres_data() {
    QTest::addColumn<QByteArray>("adres");
    QTest::addColumn<QByteArray>("map");
    QTest::newRow("backslashes, geen schema") << QByteArray("www.school.nl\\les\\updates")
                                              << QByteArray("http://www.school.nl/les/updates/");
    QTest::newRow("https blijft") << QByteArray("https://school.nl/u")
                                  << QByteArray("https://school.nl/u/");
    QTest::newRow("hoofdletters schema")
        << QByteArray("HTTP://School.nl/u/") << QByteArray("HTTP://School.nl/u/");
    // An empty address gets the scheme but no trailing slash.
    QTest::newRow("leeg") << QByteArray("") << QByteArray("http://");
}

void TstBijwerken::mapAdres() {
    QFETCH(QByteArray, adres);
    QFETCH(QByteArray, map);
    // updateMapAdres keeps the case of host and path; only the package address below is
    // lowercased.
    QCOMPARE(QByteArray::fromStdString(updateMapAdres(adres.toStdString())), map);
}

void TstBijwerken::pakketAdresInKleineLetters() {
    gids->bestandsnaam = "Les\\Hoofdstuk1.KVP";
    gids->updateAdres = "WWW.School.NL\\Up";
    QCOMPARE(QByteArray::fromStdString(updatePakketAdres(*gids)),
             QByteArray("http://www.school.nl/up/hoofdstuk1.zip"));
    gids->updateAdres.clear();
    // Without an address only the scheme and the package name remain.
    QCOMPARE(QByteArray::fromStdString(updatePakketAdres(*gids)),
             QByteArray("http://hoofdstuk1.zip"));
}

void TstBijwerken::goedPakket_data() {
    QTest::addColumn<bool>("doorverwijzing");
    QTest::newRow("direct") << false;
    QTest::newRow("doorverwezen") << true;
}

void TstBijwerken::goedPakket() {
    QFETCH(bool, doorverwijzing);
    const QByteArray pakket = goedZip();
    if (doorverwijzing) {
        // The first request gets a 302 to another path, so the update must follow the Location
        // header; the last requested path checked below shows which one served the package.
        server->antwoord("/up/gids.zip", 302, {}, "Location: /elders/p.zip\r\n");
        server->antwoord("/elders/p.zip", 200, pakket);
    } else {
        server->antwoord("/up/gids.zip", 200, pakket);
    }
    qint64 ontvangen = 0;
    // The progress callback keeps the latest received count and returns true to let the download
    // continue. Its final value must equal the package size.
    const BijwerkUitslag u = werkBij(*gids, {},
                                     {[&](qint64 g, qint64) {
                                          ontvangen = g;
                                          return true;
                                      },
                                      {}});
    QCOMPARE(u.melding, QStringLiteral("De nieuwe kolverpad is geladen."));
    QCOMPARE(u.soort, Uitkomst::geladen);
    QCOMPARE(ontvangen, pakket.size());
    QVERIFY(u.gids);
    QCOMPARE(u.gids->titel, std::string("Nieuw"));
    QCOMPARE(u.gids->oudergids, &ouder);
    // The reloaded guide is marked as changed, while its full path stays that of the guide it
    // replaces.
    QVERIFY(u.gids->gewijzigd);
    QCOMPARE(u.gids->volledigPad, gids->volledigPad);
    QCOMPARE(server->paden.last(),
             doorverwijzing ? QByteArray("/elders/p.zip") : QByteArray("/up/gids.zip"));
    // Directories show up as a name ending in "/" with empty contents. gids.zip now holds exactly
    // the downloaded bytes.
    const QMap<QString, QByteArray> verwacht{{QStringLiteral("data/"), {}},
                                             {QStringLiteral("data/a.tlx"), "nieuw"},
                                             {QStringLiteral("gids.kvp"), gidsBytes("Nieuw")},
                                             {QStringLiteral("gids.zip"), pakket}};
    QCOMPARE(mapInhoud(les(QString())), verwacht);
}

// The hidden work folders of an update that was killed (their lock no longer held) are removed
// by the next one.
void TstBijwerken::verlatenTijdelijkeOpgeruimd() {
    const QByteArray pakket = goedZip();
    server->antwoord("/up/gids.zip", 200, pakket);
    schrijfBestand(les(QStringLiteral(".kvp-download-Ab12Cd/slot")), {});
    schrijfBestand(les(QStringLiteral(".kvp-download-Ab12Cd/pakket.zip")), "half");
    schrijfBestand(les(QStringLiteral(".kvp-uitpakken-Xy34Zw/slot")), {});
    schrijfBestand(les(QStringLiteral(".kvp-uitpakken-Xy34Zw/0")), "stuk");
    QCOMPARE(werkBij(*gids, {}).soort, Uitkomst::geladen);
    const QMap<QString, QByteArray> verwacht{{QStringLiteral("data/"), {}},
                                             {QStringLiteral("data/a.tlx"), "nieuw"},
                                             {QStringLiteral("gids.kvp"), gidsBytes("Nieuw")},
                                             {QStringLiteral("gids.zip"), pakket}};
    // The same contents as after a good update, so both hidden work folders are gone entirely,
    // lock file and all.
    QCOMPARE(mapInhoud(les(QString())), verwacht);
}

void TstBijwerken::mislukt_data() {
    QTest::addColumn<QByteArray>("script"); // the raw answer at /up/gids.zip
    QTest::addColumn<Uitkomst>("soort");
    QTest::addColumn<QString>("melding");
    const QString geen =
        QStringLiteral("No update yet available from the website. Please try later");
    const QByteArray goed = maakZip({{"gids.kvp", gidsBytes("Nieuw")}, {"data/a.tlx", "nieuw"}});
    QTest::newRow("404") << httpAntwoord(404, "Not Found", "weg") << Uitkomst::nietBeschikbaar
                         << geen;
    // A valid package under an error status is still refused: the status decides, not the body.
    QTest::newRow("500") << httpAntwoord(500, "Error", goed) << Uitkomst::nietBeschikbaar << geen;
    QTest::newRow("401 met pakket")
        << httpAntwoord(401, "Unauthorized", goed) << Uitkomst::nietBeschikbaar << geen;
    // The redirect target has no answer set on the server, so the download ends in a 404 after the
    // redirect is followed.
    QTest::newRow("doorverwijzing naar 404")
        << httpAntwoord(302, "Found", {}, "Location: /nergens.zip\r\n") << Uitkomst::nietBeschikbaar
        << geen;
    QTest::newRow("verbinding valt weg") << afgebroken(goed) << Uitkomst::nietBeschikbaar << geen;
    // The entry text can be found in the archive bytes, so it is stored as-is. Changing its first
    // letter keeps the size but no longer matches the CRC the archive recorded, and the package
    // must be reported as damaged.
    QByteArray kapot = maakZip({{"gids.kvp", gidsBytes("Nieuw")}, {"data/a.tlx", "nieuwe inhoud"}});
    kapot[kapot.indexOf("nieuwe inhoud")] = 'N';
    QTest::newRow("beschadigd") << httpAntwoord(200, "OK", kapot) << Uitkomst::mislukt
                                << QStringLiteral("beschadigd");
    QTest::newRow("geen zip") << httpAntwoord(200, "OK", "<html>hallo</html>") << Uitkomst::mislukt
                              << QStringLiteral("beschadigd");
    // An absolute path inside the test's own outside folder, so any file written there would be
    // seen by mislukt.
    const QByteArray absoluut = buiten->filePath(QStringLiteral("x")).toUtf8();
    // Entry names that lead out of the guide's folder by a parent step, an absolute path, a drive
    // letter or a nested parent step. Each must be refused, and the message must name the entry.
    for (const QByteArray& naam :
         {QByteArray("../x"), absoluut, QByteArray("C:\\x"), QByteArray("data/../../x")})
        QTest::newRow(naam.constData())
            << httpAntwoord(200, "OK", maakZip({{"gids.kvp", gidsBytes("Nieuw")}, {naam, "x"}}))
            << Uitkomst::mislukt << QString::fromLatin1(naam);
    // An entry flagged by the third field, whose content is a target path, must be refused with
    // "koppeling" in the message.
    QTest::newRow("koppeling") << httpAntwoord(200, "OK",
                                               maakZip({{"gids.kvp", gidsBytes("Nieuw")},
                                                        {"data/a.tlx", "/etc/passwd", true}}))
                               << Uitkomst::mislukt << QStringLiteral("koppeling");
}

void TstBijwerken::mislukt() {
    QFETCH(QByteArray, script);
    QFETCH(Uitkomst, soort);
    QFETCH(QString, melding);
    // The server sends the row's bytes as they stand as its whole answer.
    server->zet("/up/gids.zip", ProefServer::Gedrag::antwoorden, script);
    // Snapshot of the whole temporary folder: the old guide, the read-only file and the previous
    // package, with no work folders.
    const auto voor = mapInhoud(tmp->path());
    const BijwerkUitslag u = werkBij(*gids, {});
    QCOMPARE(u.soort, soort);
    QVERIFY2(u.melding.contains(melding), qPrintable(u.melding));
    QVERIFY(!u.gids);
    // Byte for byte the same as before, so a failure leaves no partial files, no work folders and
    // no replaced package behind.
    QCOMPARE(mapInhoud(tmp->path()), voor);
    // No entry name managed to write outside the guide's folder.
    QCOMPARE(QDir(buiten->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

void TstBijwerken::gidsOnleesbaarNaUitpakken() {
    // The package unpacks, but its gids.kvp cannot be read as a guide.
    server->antwoord("/up/gids.zip", 200, maakZip({{"gids.kvp", "geen gids"}}));
    const BijwerkUitslag u = werkBij(*gids, {});
    QCOMPARE(u.soort, Uitkomst::mislukt);
    QVERIFY(!u.gids);
    // The message must say that the current guide stays open.
    QVERIFY2(u.melding.contains(QStringLiteral("het huidige blijft open")), qPrintable(u.melding));
}

void TstBijwerken::downloadAfgebroken() {
    server->antwoord(
        "/up/gids.zip", 200,
        maakZip({{"gids.kvp", gidsBytes("Nieuw")}, {"groot", QByteArray(1 << 20, 'g')}}));
    const auto voor = mapInhoud(tmp->path());
    // Returning false from the progress callback cancels. A cancel gives its own outcome with no
    // message, and the folder is left unchanged.
    const BijwerkUitslag u = werkBij(*gids, {}, {[](qint64, qint64) { return false; }, {}});
    QCOMPARE(u.soort, Uitkomst::afgebroken);
    QVERIFY(u.melding.isEmpty());
    QCOMPARE(mapInhoud(tmp->path()), voor);
}

// A cancel while the server has not answered the first request (that the package is there) ends
// the update at once instead of after the silent-server time-out.
void TstBijwerken::afgebrokenVoorHetEersteAntwoord() {
    server->zet("/up/gids.zip", ProefServer::Gedrag::zwijgen);
    // Kept in scope until the end of the test.
    const KorteStilte stilte(20000);
    const auto voor = mapInhoud(tmp->path());
    int gevraagd = 0;
    const BijwerkUitslag u = werkBij(*gids, {},
                                     {[&](qint64, qint64) {
                                          ++gevraagd;
                                          return false;
                                      },
                                      {}});
    QCOMPARE(u.soort, Uitkomst::afgebroken);
    // The first false is enough: the callback is not asked again before werkBij returns.
    QCOMPARE(gevraagd, 1);
    QCOMPARE(mapInhoud(tmp->path()), voor);
}

QTEST_GUILESS_MAIN(TstBijwerken)
#include "tst_bijwerken.moc"
