// The guide file: the exact bytes of a new guide, every version's layout read back through the
// "From" table, the conversions and fix-ups for old files, refusal, expiry, damaged files, and the
// open and save operations.

#include "core/boomwandelingen.h"
#include "core/gidsbestand.h"
#include "core/gidsjson.h"
#include "platform/datumtijd.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "support/kleineschijf.h"
#include "support/tijdelijkeschijven.h"
#include "support/versieschrijver.h"
#include "support/voorbeeldgids.h"

#include "support/proefklok.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QTest>
#include <functional>

using namespace kvp;
using namespace kvp::test;

namespace {

// The guide as one JSON object, so whole guides can be compared field by field.
QJsonObject alsJson(const tstartplanning& g) {
    return QJsonDocument::fromJson(gidsAlsJson(g)).object();
}

/// Reads bytes into a new guide, collecting the warnings.
GeopendeGids lees(const QByteArray& bytes, QStringList* meldingen = nullptr) {
    // Reads in memory; with no list given the warnings are dropped.
    return openGidsUitGeheugen(bytes, [meldingen](const QString& t) {
        if (meldingen)
            meldingen->append(t);
    });
}

// A font in the JSON form of the guide, used for the values the reader supplies when a font field
// is not stored.
QJsonValue font(const char* naam, int hoogte, int stijl) {
    return QJsonObject{{QStringLiteral("name"), QString::fromLatin1(naam)},
                       {QStringLiteral("style"), stijl},
                       {QStringLiteral("height"), hoogte},
                       {QStringLiteral("pitch"), 0},
                       {QStringLiteral("color"), double(clWindowText)}};
}

// The JSON of a new guide's empty comment block, the value the reader supplies for a block field
// an older file lacks.
QJsonValue leegBlok() {
    tstartplanning g;
    return alsJson(g).value(QStringLiteral("gidsCommentaar"));
}

/// A field of the guide or item record: the first version that stores it and the value the
/// reader supplies for older files.
struct Rij {
    const char* sleutel;
    int vanaf;
    // Rows stored from version 1 are always present in a file of the table test, so they leave
    // this empty.
    QJsonValue afwezig;
};

// The guide record's fields in the order of the table; fields whose supplied value depends on the
// version itself are checked separately in elkeVersieVolgensDeTabel.
const std::vector<Rij>& gidsRijen() {
    static const std::vector<Rij> rijen = {
        {"kopRegel1", 1, {}},
        {"kopRegel2", 1, {}},
        {"subtitel", 1, {}},
        {"kopRegel3", 1, {}},
        {"titel", 1, {}},
        {"beeldLinksBmp", 1, {}},
        {"achtergrondBmp", 1, {}},
        {"oudeTekst1", 1, {}},
        {"oudeTekst2", 1, {}},
        {"geldigTot", 33, 50000.0},
        {"fontRegel1", 3, font("MS Sans Serif", -16, 0)},
        {"fontRegel2", 3, font("MS Sans Serif", -13, 0)},
        {"fontRegel3", 3, font("MS Sans Serif", -13, 0)},
        {"fontSubtitel", 6, font("MS Sans Serif", -16, 1)},
        {"fontTitel", 6, font("MS Sans Serif", -16, 2)},
        {"fontBoom", 6, font("Arial", -16, 0)},
        {"boomKleur", 3, double(0xFFFF00)},
        {"kopKleur", 3, double(0xC0EF05)},
        {"oudeVoortekst", 4, leegBlok()},
        {"titelKleur", 7, 0},
        {"boomBreedte", 7, 320},
        {"logboek", 7, false},
        {"commentaarHoogte", 7, 79},
        {"maatA", 7, 79},
        {"margeLinks", 7, 91},
        {"tussenruimte", 7, 105},
        {"maatC", 7, 49},
        {"margeOnder", 7, 40},
        {"margeBoven", 7, 40},
        {"studieadvies", 9, QStringLiteral("Studieadviezen_wiskunde.htm")},
        {"beeldLinksJpg", 5, QJsonValue::Null},
        {"achtergrondJpg", 5, QJsonValue::Null},
        {"beeldMiddenBmp", 24, QJsonValue::Null},
        {"beeldMiddenJpg", 24, QJsonValue::Null},
        {"beeldRechtsBmp", 25, QJsonValue::Null},
        {"beeldRechtsJpg", 25, QJsonValue::Null},
        {"regel1Links", 11, 201},
        {"regel2Links", 11, 201},
        {"regel3Links", 11, 201},
        {"regel1Boven", 11, 11},
        {"regel2Boven", 11, 41},
        {"regel3Boven", 11, 74},
        {"kopCentreren", 16, false},
        {"oudGetal", 17, 2},
        {"toonKlok", 23, true},
        {"kleurUurwijzer", 23, 255},
        {"kleurMinuutwijzer", 23, double(0x800000)},
        {"kleurSecondewijzer", 23, 0},
        {"icoon", 28, 0},
        {"updateAdres", 26, QString::fromLatin1(standaardUpdateAdres)},
        {"bewaarRelatief", 34, false},
        {"rechten", 35,
         QJsonArray{true, true, true, true, true, true, true, true, true, true, true, true, true,
                    true, true, true, true}},
        {"reserveTekst1", 40, QString()},
        {"reserveTekst2", 40, QString()},
        {"reserveTekst3", 40, QString()},
        {"reserveGetal1", 40, 2147483647},
        {"reserveGetal2", 40, 2147483647},
        {"reserveVlag1", 40, true},
        {"reserveVlag2", 40, true},
        {"reserveVlag3", 40, true},
        {"gidsCommentaar", 41, leegBlok()},
    };
    return rijen;
}

// The item record's fields; the three panel sizes are not in the table, since before version 38
// they come from the guide and are checked on their own.
const std::vector<Rij>& itemRijen() {
    static const std::vector<Rij> rijen = {
        {"naam", 1, {}},
        {"commentaar", 1, {}},
        {"programmakeuze", 1, {}},
        {"oudGetal1", 1, {}},
        {"oudGetal2", 1, {}},
        {"oudGetal3", 1, {}},
        {"oudGetal4", 1, {}},
        {"oudGetal5", 1, {}},
        {"oudGetal6", 1, {}},
        {"telloxBestand", 1, {}},
        {"telloxIni", 1, {}},
        {"plotrixBestand", 1, {}},
        {"plotrixIni", 1, {}},
        {"extraProgramma", 1, {}},
        {"startPlotrix", 1, {}},
        {"startTellox", 1, {}},
        {"extraBestand", 1, {}},
        {"commentaarIsRtf", 19, true},
        {"associatieBestand", 2, QString()},
        {"gidsBestand", 8, QString()},
        {"heeftCommentaar", 10, true},
        {"beeldGeluidBestand", 13, QString()},
        {"mindmapBestand", 15, QString()},
        {"plotrixOntop", 18, QString()},
        {"telloxOntop", 18, QString()},
        {"plotrixOntop2", 39, QString()},
        {"telloxOntop2", 39, QString()},
        {"mindmapOntop", 21, QString()},
        {"lessenOntop", 22, QString()},
        {"lessenBestand", 22, QString()},
        {"kaartOntop", 30, QString()},
        {"kaartBestand", 30, QString()},
        {"kaartNummer", 22, -2},
        {"kaartWeergave", 22, 2},
        {"kaartNiveau", 22, 0},
        {"ontopLinks", 29, -1},
        {"ontopBreedte", 29, -1},
        {"ontopBoven", 29, -1},
        {"ontopHoogte", 29, -1},
        {"telloxQnBestand", 31, QString()},
        {"plotrixQnBestand", 31, QString()},
        {"ontopTonen", 32, true},
        {"plotrixLes", 36, QString()},
        {"telloxLes", 36, QString()},
        {"reserveTekst1", 40, QString()},
        {"reserveTekst2", 40, QString()},
        {"reserveTekst3", 40, QString()},
        {"reserveGetal1", 40, 2147483647},
        {"reserveGetal2", 40, 2147483647},
        {"reserveVlag1", 40, true},
        {"reserveVlag2", 40, true},
        {"reserveVlag3", 40, true},
    };
    return rijen;
}

/// The full example guide with item kinds that no conversion changes (0 to 3), a mix of
/// `heeftCommentaar` values, and, for versions 5 and 6, only the background JPEG (a JPEG of those
/// versions runs to the end of the file).
std::unique_ptr<tstartplanning> gidsVoorVersie(int versie) {
    auto g = maakVolleGids();
    int n = 0;
    voorElkItem(*g->wortel, [&n](tstarter& it) {
        // Kinds 0 to 3 only, since higher kinds are renumbered by some versions and would not come
        // back as written.
        it.programmakeuze = n % 4;
        // Alternating values, so an item whose file lacks the field, read as true, differs from
        // the source for some items.
        it.heeftCommentaar = n % 2 == 1;
        ++n;
    });
    if (versie == 5 || versie == 6)
        g->beeldLinksJpg.reset();
    return g;
}

/// A guide whose layout block holds the given sizes.
std::unique_ptr<tstartplanning> gidsMetIndeling(std::function<void(tstartplanning&)> zet) {
    auto g = std::make_unique<tstartplanning>();
    zet(*g);
    return g;
}

/// A device that takes only the first `ruimte` bytes.
class VolApparaat : public QIODevice {
public:
    // Opened for writing at once; each write succeeds in full while the room lasts.
    explicit VolApparaat(qint64 ruimte) : ruimte_(ruimte) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 n) override {
        // A write larger than the room left fails as a whole, with nothing taken, like a disk that
        // is full.
        if (ruimte_ < n)
            return -1;
        ruimte_ -= n;
        return n;
    }

private:
    qint64 ruimte_;
};

} // namespace

class TestGidsbestand : public QObject {
    Q_OBJECT

private slots:
    void nieuweGidsBegintMetDeseBytes();
    void volleGidsDektElkVeld();
    void schrijvenEnLezenGeeftElkVeldTerug();
    void elkeVersieVolgensDeTabel_data();
    void elkeVersieVolgensDeTabel();
    void soortOmzetting_data();
    void soortOmzetting();
    void indelingVanOudeBestanden_data();
    void indelingVanOudeBestanden();
    void versie37GeeftItemsDeIndelingVanDeGids();
    void verlopenGids_data();
    void verlopenGids();
    void nieuwereVersieGeweigerd();
    void versieOnderEenAlsOudsteBestanden();
    void jpegVanVersie5LooptTotHetEinde();
    void verkeerdeMarkeringMeldtEenmaalEnBreektAf();
    void afgekaptBijElkeByteGeeftLeesFout();
    void diepGenesteBoom();
    void teDiepeBoomGeweigerd_data();
    void teDiepeBoomGeweigerd();
    void openEnBewaarBestand();
    void mislukteBewaringLaatOudBestandStaan();
    void schrijffoutVanApparaat();
    void groteVeldenInGeheugenEnOpApparaat_data();
    void groteVeldenInGeheugenEnOpApparaat();
    void volleSchijfLaatOudBestandStaan_data();
    void volleSchijfLaatOudBestandStaan();
    void openVanWebadres();
};

void TestGidsbestand::nieuweGidsBegintMetDeseBytes() {
    tstartplanning g;
    // Only the start is pinned byte for byte: the record's first values, the root's name, the
    // child count and the first child's name; the other fields are covered by the round trip and
    // the version table.
    const QByteArray bytes = gidsAlsBytes(g);
    const QByteArray verwacht = QByteArray::fromHex("29000000 00000000006AE840 0F000000") +
                                "Eerste opdracht" +
                                QByteArray::fromHex("01000000 27000000 06000000") + "Item 1" +
                                QByteArray::fromHex("00000000 39000000");
    QCOMPARE(bytes.left(verwacht.size()).toHex(' '), verwacht.toHex(' '));
}

void TestGidsbestand::volleGidsDektElkVeld() {
    // The example guide must differ from a new guide in every stored field, or the round trip
    // below would not notice a field that is lost.
    const auto vol = maakVolleGids();
    tstartplanning nieuw;
    const QJsonObject a = alsJson(*vol);
    const QJsonObject b = alsJson(nieuw);
    // The same keys: the example guide stores no field a new guide lacks, and the other way round.
    QCOMPARE(a.keys(), b.keys());
    for (const QString& k : a.keys())
        if (k != QLatin1String("wortel"))
            QVERIFY2(a.value(k) != b.value(k), qPrintable(k));

    // Every item field differs from a new item's in at least one item of the tree.
    const QJsonObject standaard = b.value(QStringLiteral("wortel")).toObject();
    std::vector<QJsonObject> items;
    // An explicit stack walk over the JSON tree gathers every item, the root included.
    std::vector<QJsonObject> open{a.value(QStringLiteral("wortel")).toObject()};
    while (!open.empty()) {
        const QJsonObject it = open.back();
        open.pop_back();
        items.push_back(it);
        for (const QJsonValue k : it.value(QStringLiteral("kinderen")).toArray())
            open.push_back(k.toObject());
    }
    // The example guide has six items, the root included.
    QCOMPARE(items.size(), std::size_t(6));
    for (const QString& k : standaard.keys()) {
        if (k == QLatin1String("kinderen"))
            continue;
        bool anders = false;
        for (const QJsonObject& it : items)
            anders = anders || it.value(k) != standaard.value(k);
        QVERIFY2(anders, qPrintable(k));
    }
}

void TestGidsbestand::schrijvenEnLezenGeeftElkVeldTerug() {
    const auto vol = maakVolleGids();
    const QByteArray bytes = gidsAlsBytes(*vol);
    QStringList meldingen;
    GeopendeGids terug = lees(bytes, &meldingen);
    // A fresh file reads with no warnings, gives the same JSON and the same bytes again, and
    // leaves the guide marked as not changed.
    QCOMPARE(terug.uitkomst, LeesUitkomst::gelezen);
    QVERIFY(meldingen.isEmpty());
    QCOMPARE(alsJson(*terug.gids), alsJson(*vol));
    QCOMPARE(gidsAlsBytes(*terug.gids), bytes);
    // Pictures and blobs come back byte for byte.
    QCOMPARE(terug.gids->beeldLinksBmp->bytes, vol->beeldLinksBmp->bytes);
    QCOMPARE(terug.gids->achtergrondJpg->bytes, vol->achtergrondJpg->bytes);
    QCOMPARE(terug.gids->oudeVoortekst.bytes, vol->oudeVoortekst.bytes);
    QCOMPARE(terug.gids->fontBoom, vol->fontBoom);
    QCOMPARE(terug.gids->icoon, 4);
    QVERIFY(!terug.gids->gewijzigd);
    QCOMPARE(terug.gids->aantalItems(), vol->aantalItems());
}

void TestGidsbestand::elkeVersieVolgensDeTabel_data() {
    QTest::addColumn<int>("versie");
    for (int v = 1; v <= 41; ++v)
        QTest::addRow("versie %d", v) << v;
}

void TestGidsbestand::elkeVersieVolgensDeTabel() {
    QFETCH(int, versie);
    const auto bron = gidsVoorVersie(versie);
    // The guide written in the layout of that version, for each of the 41.
    const QByteArray bytes = schrijfVersie(*bron, versie);
    // Seeds for the fuzz target: KVP_CORPUS_MAP=<folder> saves every version's file there.
    if (const QByteArray map = qgetenv("KVP_CORPUS_MAP"); !map.isEmpty()) {
        QFile f(QString::fromLocal8Bit(map) +
                QStringLiteral("/versie%1.kvp").arg(versie, 2, 10, QLatin1Char('0')));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QStringList meldingen;
    GeopendeGids gelezen = lees(bytes, &meldingen);
    QCOMPARE(gelezen.uitkomst, LeesUitkomst::gelezen);
    QVERIFY(meldingen.isEmpty());
    const QJsonObject g = alsJson(*gelezen.gids);
    const QJsonObject b = alsJson(*bron);

    for (const Rij& r : gidsRijen()) {
        const QString k = QString::fromLatin1(r.sleutel);
        // A field the version stores comes back from the source; one it does not store gets the
        // table's value.
        const QJsonValue verwacht = versie >= r.vanaf ? b.value(k) : r.afwezig;
        QVERIFY2(g.value(k) == verwacht, qPrintable(k));
    }
    // Fields whose absent value depends on the version, and the layout fix-ups.
    const QString fck = QStringLiteral("fontCommentaarKop");
    // From 27 the comment heading font is stored; from 6 to 26 it copies the title font; before 6
    // it is the reader's default.
    if (versie >= 27)
        QCOMPARE(g.value(fck), b.value(fck));
    else if (versie >= 6)
        QCOMPARE(g.value(fck), b.value(QStringLiteral("fontTitel")));
    else
        QCOMPARE(g.value(fck), font("MS Sans Serif", -16, 2));
    // From 20 the flag is stored; older files get true only for versions 4 to 18.
    const bool rtf = versie >= 20 ? b.value(QStringLiteral("voortekstIsRtf")).toBool()
                                  : (versie >= 4 && versie <= 18);
    QCOMPARE(gelezen.gids->voortekstIsRtf, rtf);
    // The height under the comment is 52 from version 11 and 51 before.
    QCOMPARE(gelezen.gids->onderCommentaarHoogte, versie >= 11 ? 52 : 51);
    // 1040 - 92 - 107 - 82 - 106 - 250 = 403 for the block that held maatB.
    QCOMPARE(gelezen.gids->commentaarBreedte, versie >= 37 ? 333 : versie >= 7 ? 403 : 301);

    // The items, walked side by side.
    std::vector<std::pair<QJsonObject, QJsonObject>> open{
        {g.value(QStringLiteral("wortel")).toObject(),
         b.value(QStringLiteral("wortel")).toObject()}};
    int aantal = 0;
    while (!open.empty()) {
        // The read and the source tree are walked side by side; children are pushed in the same
        // order so each pair is the same item.
        auto [gi, bi] = open.back();
        open.pop_back();
        ++aantal;
        for (const Rij& r : itemRijen()) {
            const QString k = QString::fromLatin1(r.sleutel);
            const QJsonValue verwacht = versie >= r.vanaf ? bi.value(k) : r.afwezig;
            QVERIFY2(
                gi.value(k) == verwacht,
                qPrintable(k + QLatin1Char(' ') + gi.value(QStringLiteral("naam")).toString()));
        }
        // Before version 38 every item carries the guide's panel sizes.
        for (const char* k : {"tussenruimte", "commentaarBreedte", "maatC"}) {
            const QString s = QString::fromLatin1(k);
            QCOMPARE(gi.value(s), versie >= 38 ? bi.value(s) : g.value(s));
        }
        const QJsonArray gk = gi.value(QStringLiteral("kinderen")).toArray();
        const QJsonArray bk = bi.value(QStringLiteral("kinderen")).toArray();
        // The number of children must match before the pairs go on the stack.
        QCOMPARE(gk.size(), bk.size());
        for (qsizetype i = 0; i < gk.size(); ++i)
            open.emplace_back(gk[i].toObject(), bk[i].toObject());
    }
    // All six items were compared.
    QCOMPARE(aantal, 6);
}

void TestGidsbestand::soortOmzetting_data() {
    QTest::addColumn<int>("versie");
    QTest::addColumn<int>("opgeslagen");
    QTest::addColumn<int>("verwacht");
    // In version 12 kind 4 becomes 3 and 7 becomes 100 (Einde); 13 also turns 6 into 5; 14 still
    // ends at 7, 21 at 8, 28 at 9; version 41 keeps every value.
    QTest::newRow("12: 4 wordt 3") << 12 << 4 << 3;
    QTest::newRow("12: 5 blijft 5") << 12 << 5 << 5;
    QTest::newRow("12: 6 blijft 6") << 12 << 6 << 6;
    QTest::newRow("12: 7 wordt Einde") << 12 << 7 << 100;
    QTest::newRow("12: 3 blijft 3") << 12 << 3 << 3;
    QTest::newRow("13: 4 wordt 3") << 13 << 4 << 3;
    QTest::newRow("13: 6 wordt 5") << 13 << 6 << 5;
    QTest::newRow("14: 7 wordt Einde") << 14 << 7 << 100;
    QTest::newRow("14: 6 blijft 6") << 14 << 6 << 6;
    QTest::newRow("15: 7 blijft 7") << 15 << 7 << 7;
    QTest::newRow("21: 8 wordt Einde") << 21 << 8 << 100;
    QTest::newRow("21: 7 blijft 7") << 21 << 7 << 7;
    QTest::newRow("28: 8 blijft 8") << 28 << 8 << 8;
    QTest::newRow("28: 9 wordt Einde") << 28 << 9 << 100;
    QTest::newRow("29: 9 blijft 9") << 29 << 9 << 9;
    QTest::newRow("41: Einde blijft") << 41 << 100 << 100;
    QTest::newRow("41: 55 blijft") << 41 << 55 << 55;
    // The largest int comes back as the smallest, the 32-bit wrap-around of the conversion's
    // arithmetic.
    QTest::newRow("12: grootste getal loopt rond") << 12 << 2147483647 << int(-2147483647 - 1);
}

void TestGidsbestand::soortOmzetting() {
    QFETCH(int, versie);
    QFETCH(int, opgeslagen);
    QFETCH(int, verwacht);
    tstartplanning g;
    g.wortel->kinderen.front()->programmakeuze = opgeslagen;
    GeopendeGids gelezen = lees(schrijfVersie(g, versie));
    QCOMPARE(gelezen.gids->wortel->kinderen.front()->programmakeuze, verwacht);
    // The root's kind is not converted and stays 0.
    QCOMPARE(gelezen.gids->wortel->programmakeuze, 0);
}

void TestGidsbestand::indelingVanOudeBestanden_data() {
    QTest::addColumn<int>("versie");
    QTest::addColumn<int>("boomBreedte");
    QTest::addColumn<int>("onder");
    QTest::addColumn<int>("opgeslagenBreedte"); // maatB before 37, commentaarBreedte from 37
    QTest::addColumn<int>("verwachtBoom");
    QTest::addColumn<int>("verwachtOnder");
    QTest::addColumn<int>("verwachtCommentaar");
    // margeLinks 91, tussenruimte 105, maatA 79 in every row.
    QTest::newRow("36: 1040-91-105-79-105-220") << 36 << 220 << 51 << 105 << 220 << 51 << 440;
    QTest::newRow("36: brede boom geeft 310") << 36 << 700 << 51 << 105 << 700 << 51 << 310;
    QTest::newRow("36: boom 5 wordt 220") << 36 << 5 << 51 << 105 << 220 << 51 << 440;
    QTest::newRow("36: onder 0 wordt 20") << 36 << 220 << 0 << 105 << 220 << 20 << 440;
    QTest::newRow("37: opgeslagen breedte") << 37 << 220 << 51 << 333 << 220 << 51 << 333;
    // From 37 the stored width is used, but never under 50.
    QTest::newRow("37: smaller dan 50 wordt 50") << 37 << 220 << 51 << 20 << 220 << 51 << 50;
    QTest::newRow("41: boom 9 wordt 220") << 41 << 9 << 51 << 300 << 220 << 51 << 300;
    QTest::newRow("41: boom 10 blijft") << 41 << 10 << 51 << 300 << 10 << 51 << 300;
    QTest::newRow("11: onder 0 wordt 20") << 11 << 220 << 0 << 105 << 220 << 20 << 440;
    QTest::newRow("10: onder altijd 51") << 10 << 220 << 77 << 105 << 220 << 51 << 440;
    QTest::newRow("10: onder 0 ook 51") << 10 << 220 << 0 << 105 << 220 << 51 << 440;
    QTest::newRow("7: berekend") << 7 << 300 << 60 << 5 << 300 << 51 << 460;
    QTest::newRow("6: geen blok") << 6 << 900 << 60 << 5 << 320 << 51 << 301;
    // 1040 - 91 - 105 - 79 + 2147483647 - 100 wraps around to a negative number, as in 32 bits.
    QTest::newRow("36: reusachtige maten lopen rond")
        << 36 << 100 << 51 << -2147483647 << 100 << 51 << 310;
}

void TestGidsbestand::indelingVanOudeBestanden() {
    QFETCH(int, versie);
    QFETCH(int, boomBreedte);
    QFETCH(int, onder);
    QFETCH(int, opgeslagenBreedte);
    QFETCH(int, verwachtBoom);
    QFETCH(int, verwachtOnder);
    QFETCH(int, verwachtCommentaar);
    auto g = gidsMetIndeling([&](tstartplanning& g) {
        g.boomBreedte = boomBreedte;
        g.onderCommentaarHoogte = onder;
        // Both fields get the row's width, so it is stored whichever of the two the version
        // writes.
        g.maatB = opgeslagenBreedte;
        g.commentaarBreedte = opgeslagenBreedte;
    });
    GeopendeGids gelezen = lees(schrijfVersie(*g, versie));
    QCOMPARE(gelezen.gids->boomBreedte, verwachtBoom);
    QCOMPARE(gelezen.gids->onderCommentaarHoogte, verwachtOnder);
    QCOMPARE(gelezen.gids->commentaarBreedte, verwachtCommentaar);
}

void TestGidsbestand::versie37GeeftItemsDeIndelingVanDeGids() {
    auto g = maakVolleGids();
    g->tussenruimte = 121;
    g->commentaarBreedte = 345;
    g->maatC = 67;
    for (int versie : {37, 38}) {
        GeopendeGids gelezen = lees(schrijfVersie(*g, versie));
        int aantal = 0;
        voorElkItem(*gelezen.gids->wortel, [&](const tstarter& it) {
            ++aantal;
            if (versie == 37) {
                // A version-37 file gives every item the guide's three panel sizes.
                QCOMPARE(it.tussenruimte, 121);
                QCOMPARE(it.commentaarBreedte, 345);
                QCOMPARE(it.maatC, 67);
            } else {
                // From 38 each item keeps the sizes it was written with.
                QVERIFY(it.tussenruimte >= 150); // the item's own values (150 + n)
                QCOMPARE(it.commentaarBreedte - it.tussenruimte, 250);
            }
        });
        QCOMPARE(aantal, 6);
    }
}

void TestGidsbestand::verlopenGids_data() {
    QTest::addColumn<int>("versie");
    QTest::addColumn<double>("verschuiving"); // days from the test's clock
    QTest::addColumn<bool>("verlopen");
    QTest::addColumn<bool>("auteur"); // read as author mode reads it
    const double minuut = 1.0 / (24 * 60);
    // A minute either way decides; expiry is stored from version 33, so a version-32 file never
    // expires, even 1000 days late.
    QTest::newRow("35, een minuut geleden") << 35 << -minuut << true << false;
    QTest::newRow("35, over een minuut") << 35 << minuut << false << false;
    QTest::newRow("33, gisteren") << 33 << -1.0 << true << false;
    QTest::newRow("41, een minuut geleden") << 41 << -minuut << true << false;
    QTest::newRow("32 verloopt nooit") << 32 << -1000.0 << false << false;
    QTest::newRow("41, gisteren, auteur") << 41 << -1.0 << true << true;
    QTest::newRow("41, morgen, auteur") << 41 << 1.0 << false << true;
}

void TestGidsbestand::verlopenGids() {
    QFETCH(int, versie);
    QFETCH(double, verschuiving);
    QFETCH(bool, verlopen);
    QFETCH(bool, auteur);
    // The clock is fixed, so nu() and the date in the author's warning are known in advance.
    ProefKlok klok(QDateTime(QDate(2026, 12, 14), QTime(12, 0)));
    auto g = maakVolleGids();
    g->geldigTot = nu() + verschuiving;
    // Sets the author switch for this read and keeps the old value, put back right after so other
    // tests see it unchanged.
    const bool vorige = std::exchange(verlopenGidsenOpenen, auteur);
    QStringList meldingen;
    GeopendeGids gelezen = lees(schrijfVersie(*g, versie), &meldingen);
    verlopenGidsenOpenen = vorige;
    if (verlopen && auteur) {
        // The author opens it as it is, warned with the date in Dutch and what it means.
        QCOMPARE(gelezen.uitkomst, LeesUitkomst::gelezen);
        QCOMPARE(meldingen.size(), 1);
        QVERIFY(meldingen[0].contains(QStringLiteral("verlopen op zondag 13 december 2026")));
        QVERIFY(meldingen[0].contains(QStringLiteral("leerlingen kunnen hem niet openen")));
        QCOMPARE(gelezen.gids->kopRegel1, g->kopRegel1);
        QCOMPARE(gelezen.gids->geldigTot, g->geldigTot);
    } else if (verlopen) {
        // A student gets the outcome verlopen, one English warning, and a new guide's contents
        // with no file name.
        QCOMPARE(gelezen.uitkomst, LeesUitkomst::verlopen);
        QCOMPARE(meldingen, QStringList{QStringLiteral("This student guide is out of date")});
        tstartplanning nieuw;
        QCOMPARE(alsJson(*gelezen.gids), alsJson(nieuw));
        QVERIFY(gelezen.gids->bestandsnaam.empty());
        QCOMPARE(gelezen.gids->aantalItems(), std::size_t(2));
    } else {
        QCOMPARE(gelezen.uitkomst, LeesUitkomst::gelezen);
        QVERIFY(meldingen.isEmpty());
        QCOMPARE(gelezen.gids->kopRegel1, g->kopRegel1);
        // Before 33 the date is not stored and the reader supplies 50000, as in the table.
        QCOMPARE(gelezen.gids->geldigTot, versie >= 33 ? g->geldigTot : 50000.0);
    }
}

void TestGidsbestand::nieuwereVersieGeweigerd() {
    auto g = maakVolleGids();
    QStringList meldingen;
    // Version 42, one past the newest the reader knows, is refused with a Dutch message and leaves
    // a new guide.
    GeopendeGids gelezen = lees(schrijfVersie(*g, 42), &meldingen);
    QCOMPARE(gelezen.uitkomst, LeesUitkomst::teNieuw);
    QCOMPARE(meldingen, QStringList{QStringLiteral("Dit bestand is aangemaakt met latere versie "
                                                   "van de Kolverpad\rKan bestand niet laden.")});
    tstartplanning nieuw;
    QCOMPARE(alsJson(*gelezen.gids), alsJson(nieuw));

    meldingen.clear();
    GeopendeGids v41 = lees(schrijfVersie(*g, 41), &meldingen);
    QCOMPARE(v41.uitkomst, LeesUitkomst::gelezen);
    QVERIFY(meldingen.isEmpty());
    QCOMPARE(v41.gids->kopRegel1, g->kopRegel1);
}

void TestGidsbestand::versieOnderEenAlsOudsteBestanden() {
    // Every version up to 41 is read: 0 and negative numbers have the oldest layout.
    auto g = maakVolleGids();
    const QJsonObject versie1 = alsJson(*lees(schrijfVersie(*g, 1)).gids);
    for (std::int32_t versie : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
        QByteArray bytes = schrijfVersie(*g, 1);
        // Replaces the version number at the start of a version-1 file.
        std::memcpy(bytes.data(), &versie, 4);
        GeopendeGids gelezen = lees(bytes);
        QCOMPARE(gelezen.uitkomst, LeesUitkomst::gelezen);
        QCOMPARE(alsJson(*gelezen.gids), versie1);
    }
    // A version-41 body behind a 0 does not fit the oldest layout: damaged, not half-read.
    const QByteArray bytes = QByteArray::fromHex("00000000") + gidsAlsBytes(*g).mid(4);
    QVERIFY_THROWS_EXCEPTION(LeesFout, lees(bytes));
}

void TestGidsbestand::jpegVanVersie5LooptTotHetEinde() {
    auto g = maakVolleGids();
    for (int versie : {5, 6}) {
        const QByteArray bytes = schrijfVersie(*g, versie);
        GeopendeGids gelezen = lees(bytes);
        // The first picture takes everything after it, the second picture included.
        QVERIFY(gelezen.gids->beeldLinksJpg);
        QVERIFY(!gelezen.gids->achtergrondJpg);
        // The left JPEG swallows the byte between the two pictures and the whole background JPEG,
        // so the background comes back empty.
        const QByteArray verwacht =
            g->beeldLinksJpg->bytes + QByteArray(1, '\1') + g->achtergrondJpg->bytes;
        QCOMPARE(gelezen.gids->beeldLinksJpg->bytes, verwacht);
        QCOMPARE(gelezen.gids->kopRegel1, g->kopRegel1);
    }
}

void TestGidsbestand::verkeerdeMarkeringMeldtEenmaalEnBreektAf() {
    auto g = maakVolleGids();
    for (int versie : {1, 18, 41}) {
        for (const char* naam : {"Opgave 1.2", "Wortel \xE9\xE8", "Hoofdstuk twee"}) {
            VersieOpties opties;
            // The position marker is written wrong at the item with this name, among them a name
            // with Latin-1 bytes.
            opties.verkeerdeMarkerBij = naam;
            QStringList meldingen;
            try {
                lees(schrijfVersie(*g, versie, opties), &meldingen);
                QFAIL("geen LeesFout");
            } catch (const LeesFout& f) {
                QCOMPARE(f.melding(), meldingBeschadigd());
                QVERIFY2(f.details().contains(QStringLiteral("positiemarkering")),
                         qPrintable(f.details()));
            }
            // The warning goes out exactly once, however deep in the tree the bad marker lies.
            QCOMPARE(meldingen, QStringList{QStringLiteral("Fout bij laden")});
        }
    }
}

void TestGidsbestand::afgekaptBijElkeByteGeeftLeesFout() {
    TijdelijkeSchijven schijven;
    auto g = maakVolleGids();
    g->volledigPad = "C:\\gids.kvp";
    schrijfgids(*g);
    QFile bestand(schijven.schijf('C') + QStringLiteral("/gids.kvp"));
    QVERIFY(bestand.open(QIODevice::ReadOnly));
    const QByteArray bytes = bestand.readAll();
    // Large enough that the cuts fall in every part of the record.
    QVERIFY(bytes.size() > 1000);
    // Every prefix, from 0 bytes up to one byte short, must fail with the byte position in the
    // details.
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        const QByteArray deel = bytes.left(n);
        try {
            lees(deel);
            QFAIL(qPrintable(QStringLiteral("geen fout bij %1 bytes").arg(n)));
        } catch (const LeesFout& f) {
            QCOMPARE(f.melding(), meldingBeschadigd());
            QVERIFY2(f.details().contains(QStringLiteral("bij byte")), qPrintable(f.details()));
        }
        // The same through a device, as a file is read.
        QBuffer apparaat;
        apparaat.setData(deel);
        QVERIFY(apparaat.open(QIODevice::ReadOnly));
        // The stream is given the length of the data as well as the device.
        LeesStroom s(apparaat, deel.size());
        tstartplanning doel;
        QVERIFY_THROWS_EXCEPTION(LeesFout, leesgids(doel, s, {}));
    }
    // Only the whole file reads.
    QCOMPARE(lees(bytes).uitkomst, LeesUitkomst::gelezen);
}

namespace {

/// A guide whose items form one chain `diepte` levels below the root.
void maakKeten(tstartplanning& g, int diepte) {
    // Each new item hangs under the previous one: a single chain, one item per level.
    tstarter* onder = g.wortel;
    for (int i = 0; i < diepte; ++i) {
        tstarter* kind = g.nieuwItem();
        kind->naam = "n";
        onder->kinderen.push_back(kind);
        onder = kind;
    }
}

} // namespace

void TestGidsbestand::diepGenesteBoom() {
    // A tree as deep as allowed reads and writes, and every walk over it works.
    tstartplanning g;
    // Exactly as deep as the limit allows.
    maakKeten(g, int(maximaleDiepte));
    const QByteArray bytes = gidsAlsBytes(g);
    GeopendeGids gelezen = lees(bytes);
    QCOMPARE(gelezen.gids->aantalItems(), g.aantalItems());
    QCOMPARE(gidsAlsBytes(*gelezen.gids), bytes);
    // The JSON writer handles a tree this deep as well.
    QVERIFY(gidsAlsJson(*gelezen.gids).size() > 0);
    ontkoppelen(*gelezen.gids->wortel);
    QVERIFY(gelezen.gids->wortel->kinderen.empty());
}

void TestGidsbestand::teDiepeBoomGeweigerd_data() {
    QTest::addColumn<int>("diepte");
    // One level past the limit, and far past it.
    QTest::newRow("een niveau te diep") << int(maximaleDiepte) + 1;
    QTest::newRow("5.000 niveaus") << 5000;
}

void TestGidsbestand::teDiepeBoomGeweigerd() {
    QFETCH(int, diepte);
    tstartplanning g;
    maakKeten(g, diepte);
    // Not written: it could not be read back.
    QVERIFY_THROWS_EXCEPTION(SchrijfFout, gidsAlsBytes(g));

    // A file that deep (written field by field) is refused with a message that says why.
    const QByteArray bytes = schrijfVersie(g, 41);
    try {
        lees(bytes);
        QFAIL("een te diepe gids werd gelezen");
    } catch (const LeesFout& f) {
        QCOMPARE(f.melding(), meldingTeDiep());
        QVERIFY2(f.melding().contains(QStringLiteral("1000 niveaus")), qPrintable(f.melding()));
    }
}

void TestGidsbestand::openEnBewaarBestand() {
    TijdelijkeSchijven schijven;
    schijven.maakMap('C', QStringLiteral("lessen"));
    auto g = maakVolleGids();
    g->volledigPad = "C:\\lessen\\gids.kvp";
    g->gewijzigd = true;
    schrijfgids(*g);
    // Saving sets gidsMap from the full path, with its trailing backslash, and clears the changed
    // flag.
    QCOMPARE(g->gidsMap, std::string("C:\\lessen\\"));
    QVERIFY(!g->gewijzigd);

    setCurrentFolder("C:\\");
    QStringList meldingen;
    // A relative name in other letter case, resolved from C:\: the file name stays as given, while
    // the full path and the folder are made absolute.
    GeopendeGids open = openGids("lessen\\GIDS.kvp", [&](const QString& t) { meldingen << t; });
    QCOMPARE(open.uitkomst, LeesUitkomst::gelezen);
    QCOMPARE(open.gids->bestandsnaam, std::string("lessen\\GIDS.kvp"));
    QCOMPARE(open.gids->volledigPad, std::string("C:\\lessen\\GIDS.kvp"));
    QCOMPARE(open.gids->gidsMap, std::string("C:\\lessen\\"));
    QVERIFY(!open.gids->vanInternet);
    QCOMPARE(alsJson(*open.gids), alsJson(*g));

    // A missing file and a drive that does not exist both throw BestandFout.
    QVERIFY_THROWS_EXCEPTION(BestandFout, openGids("C:\\lessen\\bestaat-niet.kvp", {}));
    QVERIFY_THROWS_EXCEPTION(BestandFout, openGids("Q:\\geen-schijf.kvp", {}));
}

void TestGidsbestand::mislukteBewaringLaatOudBestandStaan() {
    TijdelijkeSchijven schijven;
    auto g = maakVolleGids();
    g->volledigPad = "C:\\gids.kvp";
    schrijfgids(*g);
    const QString host = schijven.schijf('C') + QStringLiteral("/gids.kvp");
    QFile oud(host);
    QVERIFY(oud.open(QIODevice::ReadOnly));
    const QByteArray oudeBytes = oud.readAll();
    oud.close();

    // A failure half-way through writing (a bitmap that cannot be stored).
    g->kopRegel1 = "gewijzigd";
    g->gewijzigd = true;
    // A bitmap that cannot be stored, so the writer fails after it has started.
    g->beeldRechtsBmp = tbitmap{QByteArray("kapot")};
    g->gidsMap.clear();
    QVERIFY_THROWS_EXCEPTION(SchrijfFout, schrijfgids(*g));
    // After a failed save the guide still counts as changed and gidsMap is not filled in.
    QVERIFY(g->gewijzigd);
    QVERIFY(g->gidsMap.empty());
    QVERIFY(oud.open(QIODevice::ReadOnly));
    QCOMPARE(oud.readAll(), oudeBytes);
    oud.close();
    // Only the old file is in the folder: no temporary file is left behind.
    QCOMPARE(QDir(schijven.schijf('C')).entryList(QDir::Files),
             QStringList{QStringLiteral("gids.kvp")});

    // A read-only file is not replaced.
    g->beeldRechtsBmp.reset();
    QVERIFY(setReadOnly("C:\\gids.kvp", true));
    QVERIFY_THROWS_EXCEPTION(SchrijfFout, schrijfgids(*g));
    QVERIFY(g->gewijzigd);
    QVERIFY(oud.open(QIODevice::ReadOnly));
    QCOMPARE(oud.readAll(), oudeBytes);
    oud.close();
    QVERIFY(setReadOnly("C:\\gids.kvp", false));

    // A web address (a guide opened from the internet) is not a place to save to.
    g->volledigPad = "http://www.example.org/gids.kvp";
    QVERIFY_THROWS_EXCEPTION(SchrijfFout, schrijfgids(*g));
    QVERIFY(g->gewijzigd);

    // A folder that does not exist.
    g->volledigPad = "C:\\bestaat\\niet\\gids.kvp";
    QVERIFY_THROWS_EXCEPTION(SchrijfFout, schrijfgids(*g));
    QVERIFY(g->gewijzigd);

    // After all that, a save that can succeed does.
    g->volledigPad = "C:\\gids.kvp";
    schrijfgids(*g);
    QVERIFY(!g->gewijzigd);
    QCOMPARE(openGids("C:\\gids.kvp", {}).gids->kopRegel1, std::string("gewijzigd"));
}

void TestGidsbestand::schrijffoutVanApparaat() {
    auto g = maakVolleGids();
    const qint64 totaal = gidsAlsBytes(*g).size();
    // No room, a little, half, and one byte short; each fails with SchrijfFout no later than
    // klaar().
    for (qint64 ruimte : {qint64(0), qint64(100), totaal / 2, totaal - 1}) {
        VolApparaat vol(ruimte);
        SchrijfStroom s(vol);
        QVERIFY_THROWS_EXCEPTION(SchrijfFout, {
            schrijfgidsrecord(*g, s);
            s.klaar();
        });
    }
    VolApparaat genoeg(totaal);
    SchrijfStroom s(genoeg);
    schrijfgidsrecord(*g, s);
    s.klaar();
    // With exactly enough room the save succeeds and the stream's position is the file's size.
    QCOMPARE(s.positie(), totaal);
}

void TestGidsbestand::groteVeldenInGeheugenEnOpApparaat_data() {
    // The small fields of a record are written into room reserved at once, up to 64 KB; a record
    // with more goes field by field. The lengths straddle that limit: the name with the child count
    // and marker (12 bytes more), and the fields after the comment (193 bytes when every text
    // is empty).
    QTest::addColumn<int>("naam");
    QTest::addColumn<int>("tekst");
    QTest::newRow("klein") << 10 << 10;
    // 65536 - 12 lets the name, child count and marker fill the reserved room exactly; one byte
    // more goes field by field.
    QTest::newRow("kop vult het stuk") << 65536 - 12 << 0;
    QTest::newRow("kop een byte te groot") << 65536 - 11 << 0;
    // 65536 - 193 fills the room with the fields after the comment; one byte more goes field by
    // field.
    QTest::newRow("velden vullen het stuk") << 0 << 65536 - 193;
    QTest::newRow("velden een byte te groot") << 0 << 65536 - 192;
    QTest::newRow("veel groter") << 200000 << 300000;
}

void TestGidsbestand::groteVeldenInGeheugenEnOpApparaat() {
    QFETCH(int, naam);
    QFETCH(int, tekst);
    auto g = maakVolleGids();
    // In the middle of the tree, so that records are written before and after it; every other
    // stored field as in a new item.
    tstarter& it = *g->wortel->kinderen.front();
    // Resets the item's stored fields to a new item's, so only the two long texts add to the sizes
    // worked out above.
    static_cast<titemvelden&>(it) = titemvelden{};
    it.naam = std::string(std::size_t(naam), 'n');
    it.telloxBestand = std::string(std::size_t(tekst), 't');
    const QByteArray geheugen = gidsAlsBytes(*g);

    QBuffer apparaat;
    QVERIFY(apparaat.open(QIODevice::WriteOnly));
    SchrijfStroom s(apparaat);
    schrijfgidsrecord(*g, s);
    s.klaar();
    QCOMPARE(s.positie(), geheugen.size());
    // Writing to a device and writing in memory give the same bytes.
    QVERIFY(apparaat.data() == geheugen);

    GeopendeGids terug = lees(geheugen);
    QCOMPARE(terug.uitkomst, LeesUitkomst::gelezen);
    QCOMPARE(terug.gids->wortel->kinderen.front()->naam.size(), std::size_t(naam));
    QCOMPARE(terug.gids->wortel->kinderen.front()->telloxBestand.size(), std::size_t(tekst));
    QCOMPARE(alsJson(*terug.gids), alsJson(*g));
    // Reading back and writing again gives the same bytes.
    QVERIFY(gidsAlsBytes(*terug.gids) == geheugen);
}

void TestGidsbestand::volleSchijfLaatOudBestandStaan_data() {
    QTest::addColumn<int>("items");
    QTest::addColumn<qint64>("vrij");
    // The last part of a file stays in the save file's buffer until it is committed: a small
    // guide is written there entirely, a large one mostly before.
    QTest::newRow("kleine gids, schijf vol") << 1 << qint64(0);
    QTest::newRow("gids van 70 KB, 40 KB vrij") << 700 << qint64(40 * 1024);
    QTest::newRow("gids van 70 KB, 64 KB vrij") << 700 << qint64(64 * 1024);
}

void TestGidsbestand::volleSchijfLaatOudBestandStaan() {
    QFETCH(int, items);
    QFETCH(qint64, vrij);
    // A small disk of 256 KB; the test is skipped where it cannot be mounted.
    KleineSchijf stick(256 * 1024);
    if (!stick.gemount())
        QSKIP(qPrintable(stick.waaromNiet()));
    TijdelijkeSchijven schijven;
    // Linked into drive C, so the Windows path C:\stick\les.kvp reaches the small disk.
    QVERIFY(QFile::link(stick.pad(), schijven.schijf('C') + QStringLiteral("/stick")));

    auto g = std::make_unique<tstartplanning>();
    for (int i = 0; i < items; ++i) {
        tstarter* kind = g->nieuwItem();
        kind->naam = "Opgave " + std::to_string(i);
        // Each item carries a 60-character file name; 700 items make the guide of about 70 KB in
        // the row names.
        kind->telloxBestand = std::string(60, 'a');
        g->wortel->kinderen.push_back(kind);
    }
    // The file already on the disk holds a new guide's bytes.
    const QByteArray oudeBytes = gidsAlsBytes(tstartplanning());
    const QString host = stick.maakBestand(QStringLiteral("les.kvp"), oudeBytes);
    // Fills the disk until only `vrij` bytes are left.
    stick.vulTot(vrij);

    g->volledigPad = "C:\\stick\\les.kvp";
    g->gewijzigd = true;
    try {
        schrijfgids(*g);
        QFAIL("bewaren op een volle schijf meldde geen fout");
    } catch (const SchrijfFout& f) {
        // The file as this desktop names it, not by its Windows name.
        QVERIFY2(f.melding().contains(schijven.schijf('C') + QStringLiteral("/stick/les.kvp")),
                 qPrintable(f.melding()));
        QVERIFY2(f.melding().contains(QStringLiteral("de schijf is vol")), qPrintable(f.melding()));
        QVERIFY(!f.details().isEmpty());
    }
    QVERIFY(g->gewijzigd);
    // The old file is unchanged after the failed save.
    QCOMPARE(inhoudVan(host), oudeBytes);
    // No temporary file is left behind.
    QCOMPARE(QDir(stick.pad()).entryList(QDir::Files), QStringList{QStringLiteral("les.kvp")});
}

void TestGidsbestand::openVanWebadres() {
    auto g = maakVolleGids();
    const QByteArray bytes = gidsAlsBytes(*g);
    std::vector<std::string> gevraagd;
    const std::string adres = "http://www.example.org/gidsen/les.kvp";
    GeopendeGids open = openGidsVanWebadres(adres,
                                            [&](const std::string& a) -> std::optional<QByteArray> {
                                                gevraagd.push_back(a);
                                                return bytes;
                                            },
                                            {});
    QCOMPARE(gevraagd, std::vector<std::string>{adres});
    QCOMPARE(open.uitkomst, LeesUitkomst::gelezen);
    // The file name and full path are the address; the guide's folder is the program's own folder.
    QCOMPARE(open.gids->bestandsnaam, adres);
    QCOMPARE(open.gids->volledigPad, adres);
    QCOMPARE(open.gids->gidsMap, extractFilePath(programFile()));
    QVERIFY(open.gids->vanInternet);
    QCOMPARE(alsJson(*open.gids), alsJson(*g));

    // A failed download gives a usable guide with a new guide's defaults.
    GeopendeGids mislukt = openGidsVanWebadres(
        adres, [](const std::string&) -> std::optional<QByteArray> { return std::nullopt; }, {});
    QCOMPARE(mislukt.uitkomst, LeesUitkomst::nietGedownload);
    tstartplanning nieuw;
    QCOMPARE(alsJson(*mislukt.gids), alsJson(nieuw));
    QVERIFY(mislukt.gids->vanInternet);
}

QTEST_GUILESS_MAIN(TestGidsbestand)
#include "tst_gidsbestand.moc"
