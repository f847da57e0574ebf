// Copying groups of settings, pictures and items from another guide.

#include "core/gidsbestand.h"
#include "support/voorbeeldgids.h"
#include "tools/kopieer.h"

#include <QTest>

using namespace kvp;
using namespace kvp::test;

namespace {

using G = KopieerGroep;

// Choice with only the listed groups ticked and every other group off.
KopieerKeuze alleen(std::initializer_list<G> groepen) {
    KopieerKeuze k;
    for (G g : groepen)
        k[g] = true;
    return k;
}

KopieerKeuze alles() {
    KopieerKeuze k;
    k.groep.fill(true);
    return k;
}

/// The fields of each group as text, to compare a guide before and after.
QStringList groepVelden(const tstartplanning& g, G groep) {
    auto s = [](const std::string& t) { return QString::fromLatin1(t.c_str()); };
    auto f = [&s](const tlettertype& l) {
        return s(l.naam) + QString::number(l.hoogte) + QString::number(l.stijl);
    };
    // First 64 hex characters (32 bytes) of a picture, or "-" when there is none, so a removed
    // picture differs from a present one.
    auto b = [](const auto& plaatje) {
        return plaatje ? QString::fromLatin1(plaatje->bytes.toHex().left(64)) : QStringLiteral("-");
    };
    switch (groep) {
    case G::plaatjesKopEnKlok:
        return {QString::number(g.kopKleur),
                QString::number(g.kleurUurwijzer),
                QString::number(g.kleurMinuutwijzer),
                QString::number(g.kleurSecondewijzer),
                QString::number(g.toonKlok),
                QString::number(g.kopCentreren),
                b(g.beeldLinksBmp),
                b(g.beeldLinksJpg),
                b(g.beeldMiddenBmp),
                b(g.beeldMiddenJpg),
                b(g.beeldRechtsBmp),
                b(g.beeldRechtsJpg)};
    case G::layoutTitelsKop:
        return {f(g.fontRegel1), f(g.fontRegel2), f(g.fontRegel3)};
    case G::titels:
        return {s(g.kopRegel1), s(g.kopRegel2), s(g.kopRegel3)};
    case G::wwwAdres:
        return {s(g.updateAdres)};
    case G::layoutTitels:
        return {f(g.fontSubtitel), f(g.fontTitel)};
    case G::titelsItems:
        return {s(g.subtitel), s(g.titel)};
    case G::achtergrond:
        return {QString::number(g.boomKleur), QString::number(g.titelKleur), b(g.achtergrondBmp),
                b(g.achtergrondJpg)};
    case G::layoutItems:
        return {f(g.fontBoom), f(g.fontCommentaarKop)};
    case G::items:
        // The items group has no guide-level fields; groepen checks it through the returned items
        // and the item count instead.
        break;
    }
    return {};
}

} // namespace

class TestKopieer : public QObject {
    Q_OBJECT

private slots:
    void groepen_data();
    void groepen();
    void bronZonderToestemmingGeeftNiets();
    void itemsMetHunSubboom();
    void plaatjesVanGidsZonderPlaatjesWissen();
};

void TestKopieer::groepen_data() {
    QTest::addColumn<int>("groep");
    QTest::addColumn<int>("recht");
    const char* namen[] = {
        "Plaatjes kop en klok", "Layout titels kop", "Titels",      "www adres",
        "Lay-out titels",       "Titels items",      "Achtergrond", "Layout items"};
    // Each of the first eight groups needs the right with its own index.
    for (int i = 0; i < 8; ++i)
        QTest::newRow(namen[i]) << i << i;
    // The items group needs right 9, not the next index.
    QTest::newRow("Items") << int(G::items) << 9;
}

void TestKopieer::groepen() {
    QFETCH(int, groep);
    QFETCH(int, recht);
    const G g = G(groep);
    QCOMPARE(kopieerRecht(g), recht);
    // Only the ticked group comes over, and all of it.
    auto bron = maakVolleGids();
    // The other guide must allow copying, or nothing comes over (see
    // bronZonderToestemmingGeeftNiets).
    bron->rechten[rechtGebruikAndereKolverpaden] = true;
    tstartplanning doel;
    const std::size_t itemsVoor = doel.aantalItems();
    const QStringList bronVelden = groepVelden(*bron, g);
    std::vector<QStringList> doelVoor;
    // Snapshot of every group of the target, so that groups that were not ticked can be shown to
    // be unchanged.
    for (int i = 0; i < aantalKopieerGroepen; ++i)
        doelVoor.push_back(groepVelden(doel, G(i)));
    const std::vector<tstarter*> nieuw = kopieervanafgids(doel, *bron, alleen({g}));
    for (int i = 0; i < aantalKopieerGroepen; ++i) {
        if (G(i) == g)
            QCOMPARE(groepVelden(doel, G(i)), bronVelden);
        else
            QCOMPARE(groepVelden(doel, G(i)), doelVoor[std::size_t(i)]);
    }
    // Only the items group returns new items, one per top-level item of the other guide.
    QCOMPARE(nieuw.size(), g == G::items ? bron->wortel->kinderen.size() : 0u);
    if (g != G::items)
        QCOMPARE(doel.aantalItems(), itemsVoor);
}

void TestKopieer::bronZonderToestemmingGeeftNiets() {
    auto bron = maakVolleGids();
    bron->rechten[rechtGebruikAndereKolverpaden] = false;
    tstartplanning doel;
    const QByteArray voor = gidsAlsBytes(doel);
    // Even with every group ticked, a guide without the right gives no items and changes not one
    // stored byte of the target.
    QVERIFY(kopieervanafgids(doel, *bron, alles()).empty());
    QCOMPARE(gidsAlsBytes(doel), voor);
    QVERIFY(bron->achtergrondBmp); // nothing moved out of the other guide either
}

void TestKopieer::itemsMetHunSubboom() {
    auto bron = maakVolleGids();
    bron->rechten[rechtGebruikAndereKolverpaden] = true;
    tstartplanning doel;
    const std::vector<tstarter*> nieuw = kopieervanafgids(doel, *bron, alleen({G::items}));
    QCOMPARE(nieuw.size(), bron->wortel->kinderen.size());
    QVERIFY(nieuw.size() >= 2);
    for (std::size_t i = 0; i < nieuw.size(); ++i) {
        // Every stored field of every item in the subtree, names as stored.
        SchrijfStroom a, b;
        schrijfitem(*nieuw[i], a);
        schrijfitem(*bron->wortel->kinderen[i], b);
        // The same stored bytes from a separate object, so the subtree is copied, not shared.
        QCOMPARE(a.bytes(), b.bytes());
        QVERIFY(nieuw[i] != bron->wortel->kinderen[i]);
    }
    // The copies belong to the current guide: releasing the other guide leaves them alive.
    const std::string naam = nieuw[0]->naam;
    bron.reset();
    QCOMPARE(nieuw[0]->naam, naam);

    tstartplanning leegBron;
    leegBron.rechten[rechtGebruikAndereKolverpaden] = true;
    leegBron.wortel->kinderen.clear();
    // An other guide without top-level items gives an empty result.
    QVERIFY(kopieervanafgids(doel, leegBron, alleen({G::items})).empty());
}

void TestKopieer::plaatjesVanGidsZonderPlaatjesWissen() {
    auto doel = maakVolleGids();
    tstartplanning bron; // no pictures, centring on
    bron.kopCentreren = true;
    doel->kopCentreren = false;
    // Copying from a guide without pictures clears the target's pictures rather than keeping them,
    // and the centring setting comes over too.
    kopieervanafgids(*doel, bron, alleen({G::plaatjesKopEnKlok, G::achtergrond}));
    QVERIFY(!doel->beeldLinksBmp && !doel->beeldLinksJpg && !doel->beeldMiddenBmp &&
            !doel->beeldMiddenJpg && !doel->beeldRechtsBmp && !doel->beeldRechtsJpg &&
            !doel->achtergrondBmp && !doel->achtergrondJpg);
    QVERIFY(doel->kopCentreren);

    // Pictures move: the other guide no longer holds them.
    auto vol = maakVolleGids();
    vol->rechten[rechtGebruikAndereKolverpaden] = true;
    const QByteArray links = vol->beeldLinksBmp->bytes;
    tstartplanning nieuw;
    kopieervanafgids(nieuw, *vol, alleen({G::plaatjesKopEnKlok}));
    QCOMPARE(nieuw.beeldLinksBmp->bytes, links);
    // Pictures are moved: the target holds the bytes and the other guide's pointer is empty
    // afterwards.
    QVERIFY(!vol->beeldLinksBmp);
}

QTEST_MAIN(TestKopieer)
#include "tst_kopieer.moc"
