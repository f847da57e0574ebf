// An item's text: the value semantics of a string, and texts read into a guide's own blocks that
// stay valid in every copy after the guide is gone.

#include "core/boomwandelingen.h"
#include "core/gidsbestand.h"
#include "core/itemtekst.h"
#include "core/tstartplanning.h"
#include "platform/paden.h"
#include "support/voorbeeldgids.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kvp;

class TstItemTekst : public QObject {
    Q_OBJECT
private slots:
    void alsTekst_data();
    void alsTekst();
    void deelVanZichzelf();
    void gelezenTekstenOverlevenDeGids();
};

void TstItemTekst::alsTekst_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("a");
    QTest::newRow("fifteen") << QByteArray("Opgave 1.2: abc");
    QTest::newRow("with a zero byte") << QByteArray("voor\0na", 7);
    QTest::newRow("long") << QByteArray(3000, '\xe9');
}

void TstItemTekst::alsTekst() {
    QFETCH(QByteArray, bytes);
    const std::string tekst(bytes.constData(), std::size_t(bytes.size()));
    ItemTekst t;
    t = tekst;
    QCOMPARE(t.size(), tekst.size());
    QCOMPARE(t.empty(), tekst.empty());
    QVERIFY(t == tekst);
    QCOMPARE(t.c_str()[t.size()], '\0');
    QCOMPARE(std::string(t), tekst);

    ItemTekst kopie = t;
    ItemTekst verplaatst = std::move(t);
    QVERIFY(kopie == verplaatst);
    QVERIFY(kopie == tekst);
    QVERIFY(kopie + "!" == tekst + "!");
    kopie += "x";
    QVERIFY(kopie > verplaatst);
    QVERIFY(kopie != verplaatst);
    kopie.clear();
    QVERIFY(kopie.empty());
    QCOMPARE(kopie.c_str(), "");
}

void TstItemTekst::deelVanZichzelf() {
    ItemTekst t;
    t = "C:\\Lessen\\hoofdstuk 1\\opgave.tlx";
    t = t.view().substr(3);
    QVERIFY(t == "Lessen\\hoofdstuk 1\\opgave.tlx");
    t = t;
    QVERIFY(t == "Lessen\\hoofdstuk 1\\opgave.tlx");
}

// A guide read from a file keeps its items' texts in blocks of its own. Undo steps, the clipboard
// and every other copy must hold texts of their own: under the address sanitizer a copy that
// still pointed into the blocks fails here once the guide is gone.
void TstItemTekst::gelezenTekstenOverlevenDeGids() {
    auto bron = test::maakVolleGids();
    // Texts larger than a block and larger than the reader's window, and enough items that their
    // texts fill several blocks.
    bron->wortel->kinderen.front()->naam = std::string(700 * 1024, 'g');
    for (int i = 0; i < 3000; ++i) {
        tstarter* it = bron->nieuwItem();
        test::vulItem(*it, i);
        it->telloxBestand = std::string(std::size_t(100 + i % 300), char('a' + i % 26));
        bron->wortel->kinderen.push_back(it);
    }
    QTemporaryDir map;
    bron->volledigPad = windowsPath(map.filePath(QStringLiteral("groot.kvp")));
    schrijfgids(*bron);

    auto gids = openGids(bron->volledigPad, {}).gids;
    QVERIFY(gids);
    std::vector<titemvelden> kopieen;
    std::vector<ItemTekst> verplaatst;
    std::vector<tstarter*> gelezen, origineel;
    voorElkItem(*gids->wortel, [&](tstarter& it) { gelezen.push_back(&it); });
    voorElkItem(*bron->wortel, [&](tstarter& it) { origineel.push_back(&it); });
    QCOMPARE(gelezen.size(), origineel.size());
    for (std::size_t i = 0; i < gelezen.size(); ++i) {
        QVERIFY(gelezen[i]->zelfdeOpslag(*origineel[i]));
        kopieen.push_back(*gelezen[i]);
        verplaatst.push_back(std::move(gelezen[i]->telloxBestand));
    }
    gids.reset();

    for (std::size_t i = 0; i < origineel.size(); ++i) {
        QVERIFY(kopieen[i].zelfdeOpslag(*origineel[i]));
        QVERIFY(verplaatst[i] == origineel[i]->telloxBestand);
    }
}

QTEST_GUILESS_MAIN(TstItemTekst)
#include "tst_itemtekst.moc"
