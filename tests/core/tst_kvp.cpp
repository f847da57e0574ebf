// The kvp command-line tool, run as the real program.

#include "core/gidsbestand.h"
#include "support/kleineschijf.h"
#include "support/kvpprogramma.h"
#include "support/versieschrijver.h"
#include "support/voorbeeldgids.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace kvp;
using namespace kvp::test;

namespace {

// Replaces the file's content with bytes. A failed open records a test failure but returns only
// from this helper, so the calling slot goes on and fails later on the file it expected.
void schrijf(const QString& pad, const QByteArray& bytes) {
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives an empty array when the file cannot be opened, so a missing output file shows up as a
// mismatch in the caller's comparison rather than as an error here.
QByteArray lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each slot runs the kvp program through voerKvpUit and checks its exit code, its standard output
// (uit) and its error output (fout). Every slot writes into the one folder map_. Files left by one
// slot are still there for the next, so fouten's check that uit.kvp does not exist holds only
// while no slot creates a file of that name.
class TestKvp : public QObject {
    Q_OBJECT

private slots:
    void nieuwEnDump();
    void dumpVanBekendeGids();
    void waarschuwingenNaarStderr();
    void fouten_data();
    void fouten();
    void opnieuwBewarenVanOudeVersie();
    void mapInPlaatsVanBestand();
    void opnieuwBewarenOpVolleSchijf();
    void dumpGroeitLineairMetDeDiepte();
    void overzicht_data();
    void overzicht();

private:
    // Lives as long as the test object and is shared by all slots and by the data functions.
    QTemporaryDir map_;
    QString pad(const char* naam) const { return map_.filePath(QString::fromLatin1(naam)); }
    /// The name as kvp shows it in a message: as this desktop names the file (not Z:\\…).
    QByteArray naam(const char* bestand) const { return pad(bestand).toUtf8(); }
};

// "new" must write exactly the bytes of a default tstartplanning. "dump" must then print that
// guide as JSON, and both runs must stay silent on stderr.
void TestKvp::nieuwEnDump() {
    const Uitslag nieuw = voerKvpUit({QStringLiteral("new"), pad("nieuw.kvp")});
    QCOMPARE(nieuw.code, 0);
    QCOMPARE(nieuw.fout, QByteArray());
    QCOMPARE(lees(pad("nieuw.kvp")), gidsAlsBytes(tstartplanning()));

    const Uitslag dump = voerKvpUit({QStringLiteral("dump"), pad("nieuw.kvp")});
    QCOMPARE(dump.code, 0);
    QCOMPARE(dump.fout, QByteArray());
    // fromJson gives an empty object for output that is not JSON, so the comparisons below fail
    // instead of crashing.
    const QJsonObject g = QJsonDocument::fromJson(dump.uit).object();
    QCOMPARE(g.value(QStringLiteral("kopRegel1")).toString(), QStringLiteral("Kolverpad"));
    const QJsonObject wortel = g.value(QStringLiteral("wortel")).toObject();
    QCOMPARE(wortel.value(QStringLiteral("naam")).toString(), QStringLiteral("Eerste opdracht"));
    QCOMPARE(wortel.value(QStringLiteral("kinderen"))
                 .toArray()[0]
                 .toObject()
                 .value(QStringLiteral("naam")),
             QJsonValue(QStringLiteral("Item 1")));
    // Fields that are never stored are not printed.
    for (const char* k : {"gewijzigd", "bestandsnaam", "volledigPad", "gidsMap", "vanInternet",
                          "oudergids", "terugItem"})
        QVERIFY2(!g.contains(QString::fromLatin1(k)), k);
    // The expanded state belongs to the root item and not to the guide, so it is checked on
    // wortel.
    QVERIFY(!wortel.contains(QStringLiteral("uitgeklapt")));
}

// The values checked are the ones maakVolleGids puts in the guide. Pictures are printed as a byte
// count and a SHA-256 hex digest, not as their bytes.
void TestKvp::dumpVanBekendeGids() {
    const auto gids = maakVolleGids();
    schrijf(pad("vol.kvp"), gidsAlsBytes(*gids));
    const Uitslag dump = voerKvpUit({QStringLiteral("dump"), pad("vol.kvp")});
    QCOMPARE(dump.code, 0);
    QJsonParseError fout;
    const QJsonObject g = QJsonDocument::fromJson(dump.uit, &fout).object();
    QCOMPARE(fout.error, QJsonParseError::NoError);

    QCOMPARE(g.value(QStringLiteral("kopRegel1")).toString(),
             QString::fromUtf8("Het Caf\xC3\xA9 College"));
    QCOMPARE(g.value(QStringLiteral("kopRegel2")).toString(),
             QString::fromUtf8("Klas 4b \xE2\x82\xAC"));
    QCOMPARE(g.value(QStringLiteral("titel")).toString(), QStringLiteral("Hoofdtitel\twiskunde"));
    QCOMPARE(g.value(QStringLiteral("geldigTot")).toDouble(), 60000.25);
    // JSON numbers are doubles, so a colour such as 0x80000005 comes back as 2147483653.0 and is
    // compared as a double.
    QCOMPARE(g.value(QStringLiteral("kopKleur")).toDouble(), double(0x80000005));
    QCOMPARE(g.value(QStringLiteral("toonKlok")), QJsonValue(false));
    const QJsonObject font = g.value(QStringLiteral("fontBoom")).toObject();
    QCOMPARE(font.value(QStringLiteral("name")).toString(), QStringLiteral("Comic Sans MS"));
    QCOMPARE(font.value(QStringLiteral("style")).toInt(), 3);
    QCOMPARE(font.value(QStringLiteral("height")).toInt(), 17);
    QCOMPARE(font.value(QStringLiteral("pitch")).toInt(), 1);
    QCOMPARE(font.value(QStringLiteral("color")).toDouble(), double(0x80000012));
    const QJsonObject bmp = g.value(QStringLiteral("beeldMiddenBmp")).toObject();
    QCOMPARE(bmp.value(QStringLiteral("bytes")).toInt(), gids->beeldMiddenBmp->bytes.size());
    QCOMPARE(
        bmp.value(QStringLiteral("sha256")).toString().toLatin1(),
        QCryptographicHash::hash(gids->beeldMiddenBmp->bytes, QCryptographicHash::Sha256).toHex());
    const QJsonArray rechten = g.value(QStringLiteral("rechten")).toArray();
    QCOMPARE(rechten.size(), 17);
    QCOMPARE(rechten[0], QJsonValue(false));
    QCOMPARE(rechten[1], QJsonValue(true));

    const QJsonObject wortel = g.value(QStringLiteral("wortel")).toObject();
    const QJsonArray top = wortel.value(QStringLiteral("kinderen")).toArray();
    QCOMPARE(top.size(), 2);
    QCOMPARE(top[1].toObject().value(QStringLiteral("naam")).toString(),
             QStringLiteral("Hoofdstuk twee"));
    // An item without a comment prints null, while an empty comment two levels down prints an
    // object with 0 bytes.
    QCOMPARE(top[1].toObject().value(QStringLiteral("commentaar")), QJsonValue(QJsonValue::Null));
    QCOMPARE(top[1].toObject().value(QStringLiteral("programmakeuze")).toInt(), 100);
    const QJsonObject opgave =
        top[0].toObject().value(QStringLiteral("kinderen")).toArray()[1].toObject();
    QCOMPARE(opgave.value(QStringLiteral("naam")).toString(), QStringLiteral("Opgave 1.2"));
    QCOMPARE(opgave.value(QStringLiteral("kinderen"))
                 .toArray()[0]
                 .toObject()
                 .value(QStringLiteral("commentaar"))
                 .toObject()
                 .value(QStringLiteral("bytes")),
             QJsonValue(0));
}

// A guide that claims version 42 is newer than the reader. The dump still exits with 0, writes the
// warning to stderr and prints the reset default guide on stdout.
void TestKvp::waarschuwingenNaarStderr() {
    const auto gids = maakVolleGids();
    schrijf(pad("v42.kvp"), schrijfVersie(*gids, 42));
    const Uitslag dump = voerKvpUit({QStringLiteral("dump"), pad("v42.kvp")});
    QCOMPARE(dump.code, 0);
    QCOMPARE(dump.fout, QByteArray("warning: Dit bestand is aangemaakt met latere versie van de "
                                   "Kolverpad\nKan bestand niet laden.\n"));
    // The reset guide is printed.
    QCOMPARE(
        QJsonDocument::fromJson(dump.uit).object().value(QStringLiteral("kopRegel1")).toString(),
        QStringLiteral("Kolverpad"));

    // A validity date of 1.0 lies in the past, so the guide is out of date. The dump warns but
    // still prints the guide's own items.
    gids->geldigTot = 1.0;
    schrijf(pad("oud.kvp"), gidsAlsBytes(*gids));
    const Uitslag verlopen = voerKvpUit({QStringLiteral("dump"), pad("oud.kvp")});
    QCOMPARE(verlopen.code, 0);
    QCOMPARE(verlopen.fout, QByteArray("warning: This student guide is out of date\n"));
    QVERIFY(verlopen.uit.contains("\"Eerste opdracht\""));
}

// The input files are written here, once, before any row runs. Exit code 1 marks a file that
// cannot be handled and 2 a wrong command line; each row gives only the start of the expected
// stderr.
void TestKvp::fouten_data() {
    QTest::addColumn<QStringList>("argumenten");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("begin");
    const auto gids = maakVolleGids();
    const QByteArray bytes = gidsAlsBytes(*gids);
    // Only the first half of a valid guide, so reading runs out of bytes.
    schrijf(pad("kort.kvp"), bytes.left(bytes.size() / 2));
    schrijf(pad("marker.kvp"), schrijfVersie(*gids, 41, {"Opgave 1.1"}));
    // Out of date, so resave must refuse it. The uit.kvp check in fouten proves that nothing was
    // written.
    gids->geldigTot = 2.0;
    schrijf(pad("verlopen.kvp"), gidsAlsBytes(*gids));
    QTest::newRow("afgekapt") << QStringList{QStringLiteral("dump"), pad("kort.kvp")} << 1
                              << QByteArray("error: Het bestand ") + naam("kort.kvp") +
                                     " kan niet worden geopend. Het bestand is beschadigd of is "
                                     "geen gids van Kolverpad.\ndetail: ";
    QTest::newRow("ontbreekt") << QStringList{QStringLiteral("dump"), pad("ontbreekt.kvp")} << 1
                               << QByteArray("error: Het bestand ");
    QTest::newRow("markering") << QStringList{QStringLiteral("dump"), pad("marker.kvp")} << 1
                               << QByteArray("warning: Fout bij laden\nerror: Het bestand ") +
                                      naam("marker.kvp") + " kan niet worden geopend.";
    QTest::newRow("map bestaat niet")
        << QStringList{QStringLiteral("new"), pad("geen/map/a.kvp")} << 1 << QByteArray("error: ");
    QTest::newRow("verlopen niet opnieuw bewaard")
        << QStringList{QStringLiteral("resave"), pad("verlopen.kvp"), pad("uit.kvp")} << 1
        << QByteArray("warning: This student guide is out of date\nerror: ");
    QTest::newRow("overzicht: optie")
        << QStringList{QStringLiteral("overview"), pad("kort.kvp"), pad("o.txt"),
                       QStringLiteral("--comments"), QStringLiteral("ja")}
        << 1 << QByteArray("error: --comments takes on or off");
    QTest::newRow("overzicht: onbekende optie")
        << QStringList{QStringLiteral("overview"), pad("kort.kvp"), pad("o.txt"),
                       QStringLiteral("--pictures"), QStringLiteral("on")}
        << 1 << QByteArray("error: unknown option --pictures");
    QTest::newRow("overzicht: ontbreekt")
        << QStringList{QStringLiteral("overview"), pad("ontbreekt.kvp"), pad("o.txt")} << 1
        << QByteArray("error: Het bestand ");
    QTest::newRow("zonder argumenten") << QStringList{} << 2 << QByteArray("usage:");
    QTest::newRow("onbekende opdracht")
        << QStringList{QStringLiteral("xyz")} << 2 << QByteArray("usage:");
    QTest::newRow("te veel argumenten")
        << QStringList{QStringLiteral("dump"), pad("a"), pad("b")} << 2 << QByteArray("usage:");
}

// stdout stays empty in every failure case, so errors never mix with a dump.
void TestKvp::fouten() {
    QFETCH(QStringList, argumenten);
    QFETCH(int, code);
    QFETCH(QByteArray, begin);
    const Uitslag u = voerKvpUit(argumenten);
    QCOMPARE(u.code, code);
    QCOMPARE(u.uit, QByteArray());
    QVERIFY2(u.fout.startsWith(begin), u.fout.constData());
    QVERIFY(!QFile::exists(pad("uit.kvp")));
}

void TestKvp::opnieuwBewarenVanOudeVersie() {
    auto gids = maakVolleGids();
    // The image is removed before writing version 5, and the equality checks below compare the
    // bytes that both versions carry.
    gids->beeldLinksJpg.reset();
    schrijf(pad("v5.kvp"), schrijfVersie(*gids, 5));
    const Uitslag u = voerKvpUit({QStringLiteral("resave"), pad("v5.kvp"), pad("v41.kvp")});
    QCOMPARE(u.code, 0);
    QCOMPARE(u.fout, QByteArray());
    const QByteArray nieuw = lees(pad("v41.kvp"));
    // 0x29 is 41: the resaved file starts with 29 00 00 00, the number in its name as a
    // little-endian 32-bit value.
    QCOMPARE(nieuw.left(4), QByteArray::fromHex("29000000"));
    // Resave must give the same bytes as reading the old file and writing it with the current
    // writer, and the background JPEG must come through the old format.
    GeopendeGids oud = openGidsUitGeheugen(lees(pad("v5.kvp")), {});
    QCOMPARE(nieuw, gidsAlsBytes(*oud.gids));
    QCOMPARE(oud.gids->achtergrondJpg->bytes, gids->achtergrondJpg->bytes);
}

// A folder with a guide's name must give its own message and exit code 1, not a read error.
void TestKvp::mapInPlaatsVanBestand() {
    QVERIFY(QDir(map_.path()).mkpath(QStringLiteral("lessen.kvp")));
    const Uitslag u = voerKvpUit({QStringLiteral("dump"), pad("lessen.kvp")});
    QCOMPARE(u.code, 1);
    QCOMPARE(u.fout, "error: Het bestand " + naam("lessen.kvp") +
                         " kan niet worden geopend: dat is een map, geen bestand.\n");
}

void TestKvp::opnieuwBewarenOpVolleSchijf() {
    // A 128 KiB disk, and the slot is skipped where one cannot be mounted.
    KleineSchijf stick(128 * 1024);
    if (!stick.gemount())
        QSKIP(qPrintable(stick.waaromNiet()));
    const QByteArray oud = gidsAlsBytes(tstartplanning());
    const QString doel = stick.maakBestand(QStringLiteral("les.kvp"), oud);
    // The target already holds the old guide when the disk is filled, so the failed resave has an
    // existing file to keep or damage.
    stick.vulTot(0);
    schrijf(pad("bron.kvp"), gidsAlsBytes(*maakVolleGids()));

    const Uitslag u = voerKvpUit({QStringLiteral("resave"), pad("bron.kvp"), doel});
    QCOMPARE(u.code, 1);
    QVERIFY2(u.fout.startsWith("error: Het bestand " + doel.toUtf8() +
                               " kan niet worden bewaard: de schijf is vol.\ndetail: "),
             u.fout.constData());
    // The failed write must leave the old bytes of the target in place.
    QCOMPARE(inhoudVan(doel), oud);
}

// Each item of the chain is the only child of the one before, so the depth equals the number of
// items below the root.
void TestKvp::dumpGroeitLineairMetDeDiepte() {
    // A chain of items twice as deep gives about twice the output, not four times: the output
    // grows with the items and not with the square of the depth.
    auto keten = [](int diepte) {
        tstartplanning g;
        tstarter* onder = g.wortel;
        for (int i = 0; i < diepte; ++i) {
            tstarter* kind = g.nieuwItem();
            kind->naam = "n";
            onder->kinderen.push_back(kind);
            onder = kind;
        }
        return gidsAlsBytes(g);
    };
    schrijf(pad("half.kvp"), keten(int(maximaleDiepte) / 2));
    schrijf(pad("heel.kvp"), keten(int(maximaleDiepte)));
    const Uitslag half = voerKvpUit({QStringLiteral("dump"), pad("half.kvp")});
    const Uitslag heel = voerKvpUit({QStringLiteral("dump"), pad("heel.kvp")});
    QCOMPARE(half.code, 0);
    QCOMPARE(heel.code, 0);
    // With depth 512 against 1024 (say), output that grew with the square of the depth would give
    // a ratio near 4, and linear output gives about 2. The 2.2 leaves room for fixed overhead.
    const double verhouding = double(heel.uit.size()) / double(half.uit.size());
    QVERIFY2(
        verhouding < 2.2,
        qPrintable(QStringLiteral("%1 tegen %2 bytes").arg(heel.uit.size()).arg(half.uit.size())));
    // Every item is there (Qt's JSON reader stops at 1024 levels, so they are counted).
    QCOMPARE(heel.uit.count("\"naam\": \"n\""), qsizetype(maximaleDiepte));
}

// A txt extension in any case gives plain text that is compared whole. pdf and odt are checked
// only by their first bytes; odt is a zip container, hence PK. The html row has no expected bytes
// and is checked by content in overzicht.
void TestKvp::overzicht_data() {
    QTest::addColumn<QStringList>("opties");
    QTest::addColumn<QString>("extensie");
    QTest::addColumn<QByteArray>("verwacht");
    // By default comments are printed as text lines and file lines are left out.
    QTest::newRow("defaults") << QStringList{} << "txt"
                              << QByteArray("Een\nuitleg \xC3\xA9\xC3\xA9n\nTwee\n");
    QTest::newRow("files, no comments")
        << QStringList{QStringLiteral("--comments"), QStringLiteral("off"),
                       QStringLiteral("--files"), QStringLiteral("on")}
        << "TXT" << QByteArray("Een\nTwee\nTwee Extra programma p.exedata.txt\n");
    QTest::newRow("pdf") << QStringList{} << "pdf" << QByteArray("%PDF");
    QTest::newRow("odf") << QStringList{QStringLiteral("--linked"), QStringLiteral("on")} << "odt"
                         << QByteArray("PK");
    QTest::newRow("html") << QStringList{QStringLiteral("--ontop"), QStringLiteral("off")} << "html"
                          << QByteArray();
}

void TestKvp::overzicht() {
    QFETCH(QStringList, opties);
    QFETCH(QString, extensie);
    QFETCH(QByteArray, verwacht);
    // Een carries an HTML comment with UTF-8 é's, and Twee is its child with an extra program and
    // a data file.
    tstartplanning g;
    tstarter* een = g.wortel->kinderen[0];
    een->naam = "Een";
    een->commentaar = tRVF{"<html><body><p>uitleg \xC3\xA9\xC3\xA9n</p></body></html>"};
    tstarter* twee = g.nieuwItem();
    twee->naam = "Twee";
    twee->programmakeuze = soortExtraProgramma;
    twee->extraProgramma = "p.exe";
    twee->extraBestand = "data.txt";
    een->kinderen.push_back(twee);
    schrijf(pad("overzicht.kvp"), gidsAlsBytes(g));
    const QString uit = pad("overzicht.") + extensie;
    const Uitslag u =
        voerKvpUit(QStringList{QStringLiteral("overview"), pad("overzicht.kvp"), uit} + opties);
    QCOMPARE(u.code, 0);
    QCOMPARE(u.fout, QByteArray());
    const QByteArray inhoud = lees(uit);
    // The comparison ignores case, so the "TXT" row is also compared whole.
    if (extensie.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        QCOMPARE(inhoud, verwacht);
    else if (!verwacht.isEmpty())
        QVERIFY(inhoud.startsWith(verwacht));
    else
        QVERIFY(inhoud.contains("uitleg") && inhoud.contains("Twee"));
}

QTEST_GUILESS_MAIN(TestKvp)
#include "tst_kvp.moc"
