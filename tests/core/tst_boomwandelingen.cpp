// The walks over a guide's item tree.

#include "core/boomwandelingen.h"
#include "platform/paden.h"
#include "support/tijdelijkeschijven.h"

#include <QTest>

using namespace kvp;
using namespace kvp::test;

namespace {

/// Records what maakknopen asks: the entry is the item itself, so the parent can be named.
class OpnameBouwer : public tBoomBouwer {
public:
    // One "parent > child" line per voegToe call, with "-" when the parent entry is null.
    QStringList stappen;
    Ingang voegToe(Ingang ouder, tstarter& item) override {
        const QString o = ouder ? QString::fromStdString(static_cast<tstarter*>(ouder)->naam)
                                : QStringLiteral("-");
        stappen << o + QStringLiteral(" > ") + QString::fromStdString(item.naam);
        // Handing back the item as its own entry lets later calls cast the parent entry back to a
        // tstarter and read its name.
        return &item;
    }
};

// Makes a new item in the guide, names it, gives it the program kind `soort` and appends it to the
// parent's children; returns it so deeper levels can hang under it.
tstarter* kind(tstartplanning& g, tstarter* ouder, const std::string& naam, int soort = 0) {
    tstarter* it = g.nieuwItem();
    it->naam = naam;
    it->programmakeuze = soort;
    ouder->kinderen.push_back(it);
    return it;
}

/// wortel > A > (A1, A2 > A2a), B
void bouwBoom(tstartplanning& g) {
    // Drops the new guide's default "Item 1" from the root, so the tree is exactly the one drawn
    // above.
    g.wortel->kinderen.clear();
    tstarter* a = kind(g, g.wortel, "A");
    kind(g, a, "A1");
    tstarter* a2 = kind(g, a, "A2");
    kind(g, a2, "A2a");
    kind(g, g.wortel, "B");
}

// Turns Latin-1 literals into a QStringList for comparing with the recorded steps.
QStringList teksten(std::initializer_list<const char*> teksten) {
    QStringList uit;
    for (const char* t : teksten)
        uit << QString::fromLatin1(t);
    return uit;
}

} // namespace

class TestBoomwandelingen : public QObject {
    Q_OBJECT

private slots:
    void nieuweGids();
    void itemsVrijgevenEnHergebruiken();
    void knopenInBoomvolgorde();
    void ontkoppelenLaatItemsLeven();
    void indelingVoorAlleItems();
    void gebruikteProgrammas_data();
    void gebruikteProgrammas();
    void alleenLezenOverDeGids();
    void relatiefMakenPerGroep();
    void bestandenVerzamelen();
    void diepeBoomZonderStapeloverloop();
};

// A new guide has the root "Eerste opdracht" with one child "Item 1" of kind 0, and each new item
// takes the guide's current tussenruimte.
void TestBoomwandelingen::nieuweGids() {
    tstartplanning g;
    QCOMPARE(g.wortel->naam, std::string("Eerste opdracht"));
    QCOMPARE(g.wortel->kinderen.size(), std::size_t(1));
    QCOMPARE(g.wortel->kinderen[0]->naam, std::string("Item 1"));
    QCOMPARE(g.wortel->kinderen[0]->programmakeuze, 0);
    g.tussenruimte = 150;
    QCOMPARE(g.nieuwItem()->tussenruimte, 150);
}

void TestBoomwandelingen::itemsVrijgevenEnHergebruiken() {
    // More items than one block holds; release every third one, the root among them.
    tstartplanning g;
    // Index 0 is the root and index 1 is "Item 1"; the 400 named items follow, 402 in all.
    std::vector<tstarter*> items{g.wortel, g.wortel->kinderen[0]};
    for (int i = 0; i < 400; ++i) {
        items.push_back(g.nieuwItem());
        items.back()->naam = "item " + std::to_string(i);
    }
    QCOMPARE(g.aantalItems(), std::size_t(402));
    std::vector<tstarter*> over;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Indices 0, 3, ..., 399 are released: 134 items, the root first, leaving 268.
        if (i % 3 == 0)
            g.geefVrij(items[i]);
        else
            over.push_back(items[i]);
    }
    // Releasing the root clears the guide's root pointer.
    QCOMPARE(g.wortel, nullptr);
    QCOMPARE(g.aantalItems(), over.size());
    // The kept named items still hold their names after their neighbours were released.
    for (std::size_t i = 2; i < over.size(); ++i)
        QVERIFY(over[i]->naam.starts_with("item "));
    // An item of another guide is not released by this one.
    tstartplanning ander;
    // Neither an item of another guide nor nullptr changes this guide's count, and the other
    // guide's root stays intact.
    g.geefVrij(ander.wortel);
    g.geefVrij(nullptr);
    QCOMPARE(ander.wortel->naam, std::string("Eerste opdracht"));
    QCOMPARE(g.aantalItems(), over.size());
    // New items take released places; all stay usable.
    for (int i = 0; i < 200; ++i)
        g.nieuwLeegItem()->naam = "nieuw";
    QCOMPARE(g.aantalItems(), over.size() + 200);
    for (tstarter* it : over)
        g.geefVrij(it);
    QCOMPARE(g.aantalItems(), std::size_t(200));
    // A reset gives back the new guide's two items, whatever was released or reused before.
    g.resetNaarStandaard();
    QCOMPARE(g.aantalItems(), std::size_t(2));
    QCOMPARE(g.wortel->kinderen[0]->naam, std::string("Item 1"));
}

void TestBoomwandelingen::knopenInBoomvolgorde() {
    tstartplanning g;
    bouwBoom(g);
    OpnameBouwer bouwer;
    // Parents come before their children and children in their stored order: a depth-first walk
    // from the root, the root itself not added.
    maakknopen(*g.wortel, bouwer);
    QCOMPARE(bouwer.stappen, teksten({"- > A", "A > A1", "A > A2", "A2 > A2a", "- > B"}));

    // Under a given parent entry.
    OpnameBouwer onder;
    // With a parent entry given, the item's children are added under that entry and the item
    // itself is not, which is why A1 and A2 hang under the root's name.
    maakknopen(*g.wortel->kinderen[0], onder, g.wortel);
    QCOMPARE(onder.stappen, teksten({"Eerste opdracht > A1", "Eerste opdracht > A2", "A2 > A2a"}));
}

void TestBoomwandelingen::ontkoppelenLaatItemsLeven() {
    tstartplanning g;
    bouwBoom(g);
    const std::size_t aantal = g.aantalItems();
    tstarter* a2 = g.wortel->kinderen[0]->kinderen[1];
    // ontkoppelen empties every children list down the tree but releases no item: the count stays
    // and A2 keeps its name.
    ontkoppelen(*g.wortel);
    QCOMPARE(g.aantalItems(), aantal);
    QVERIFY(g.wortel->kinderen.empty());
    QVERIFY(a2->kinderen.empty());
    QCOMPARE(a2->naam, std::string("A2"));
}

void TestBoomwandelingen::indelingVoorAlleItems() {
    tstartplanning g;
    bouwBoom(g);
    // The sizes go to A and every item below it; the root and B keep theirs, so 4 items match.
    zetindeling(*g.wortel->kinderen[0], 11, 22, 33);
    int aangepast = 0;
    voorElkItem(*g.wortel, [&](const tstarter& it) {
        if (it.tussenruimte == 11 && it.commentaarBreedte == 22 && it.maatC == 33)
            ++aangepast;
    });
    QCOMPARE(aangepast, 4); // A and its three descendants, not the root or B
}

void TestBoomwandelingen::gebruikteProgrammas_data() {
    QTest::addColumn<int>("soort");
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("tellox");
    QTest::addColumn<bool>("plotrix");
    QTest::addColumn<bool>("boven2000");
    // Kind 2 marks plotrix and, with a startPlotrix above 2000, the third flag too; kind 1 marks
    // tellox whatever the module; kind 9 marks neither.
    QTest::newRow("grafiek, module 2000") << 2 << 2000 << false << true << false;
    QTest::newRow("grafiek, module 2001") << 2 << 2001 << false << true << true;
    QTest::newRow("statistiek") << 1 << 2001 << true << false << false;
    QTest::newRow("kaart") << 9 << 5000 << false << false << false;
}

void TestBoomwandelingen::gebruikteProgrammas() {
    QFETCH(int, soort);
    QFETCH(int, module);
    QFETCH(bool, tellox);
    QFETCH(bool, plotrix);
    QFETCH(bool, boven2000);
    tstartplanning g;
    bouwBoom(g);
    // The deepest item, A2a, so the result depends on the walk reaching the bottom of the tree.
    tstarter* diep = g.wortel->kinderen[0]->kinderen[1]->kinderen[0];
    diep->programmakeuze = soort;
    diep->startPlotrix = module;
    QCOMPARE(gebruikteprogrammas(g), (GebruikteProgrammas{tellox, plotrix, boven2000}));
}

void TestBoomwandelingen::alleenLezenOverDeGids() {
    TijdelijkeSchijven schijven;
    for (const char* naam : {"lessen/a.tlx", "lessen/prog.exe", "lessen/b.brm", "lessen/www.c.htm",
                             "lessen/sub/e.les", "lessen/f.rvf", "lessen/g.ini"})
        schijven.maakBestand('C', QString::fromLatin1(naam));
    // gidsMap ends in a backslash; the file names of the items are relative to it, apart from
    // telloxLes.
    tstartplanning g;
    g.gidsMap = "C:\\lessen\\";
    bouwBoom(g);
    tstarter* a = g.wortel->kinderen[0];
    a->telloxBestand = "a.tlx";
    a->extraProgramma = "prog.exe";
    a->mindmapBestand = "b.brm";
    a->beeldGeluidBestand = "www.c.htm";
    tstarter* a2a = a->kinderen[1]->kinderen[0];
    a2a->telloxLes = "C:\\lessen\\sub\\e.les";
    a2a->plotrixOntop2 = "f.rvf";
    g.wortel->plotrixIni = "g.ini"; // the root's fields count too
    setCurrentFolder("C:\\");

    // Only the tellox file, the lesson, the second ontop file and the ini file become read-only;
    // the extra program, the mindmap and the picture/sound file are left alone.
    zetalleenlezen(g, true);
    QCOMPARE(currentFolder(), std::string("C:\\lessen"));
    for (const char* naam : {"a.tlx", "sub\\e.les", "f.rvf", "g.ini"})
        QVERIFY2(isReadOnly(std::string("C:\\lessen\\") + naam), naam);
    for (const char* naam : {"prog.exe", "b.brm", "www.c.htm"})
        QVERIFY2(!isReadOnly(std::string("C:\\lessen\\") + naam), naam);

    // Turning the flag off clears read-only on the same files.
    zetalleenlezen(g, false);
    for (const char* naam : {"a.tlx", "sub\\e.les", "f.rvf", "g.ini"})
        QVERIFY2(!isReadOnly(std::string("C:\\lessen\\") + naam), naam);
}

void TestBoomwandelingen::relatiefMakenPerGroep() {
    tstartplanning g;
    g.volledigPad = "C:\\guides\\math\\gids.kvp";
    // maakrelatief works from the guide that huidigeGids points to; it is set back to nullptr at
    // the end so later tests do not see this guide.
    huidigeGids = &g;
    // Paths of four kinds: inside or beside the guide's folder, already relative, without a drive
    // letter, and on another drive.
    auto vul = [](tstarter& it) {
        it.telloxBestand = "C:\\guides\\data\\a.tlx";
        it.kaartOntop = "C:\\guides\\math\\k.rvf";
        it.plotrixBestand = "data\\b.grf";               // already relative
        it.gidsBestand = "http://www.example.org/g.kvp"; // no drive
        it.associatieBestand = "D:\\docs\\x.doc";        // another drive
        it.telloxIni = "C:\\ini\\t.ini";
        it.extraProgramma = "C:\\guides\\prog\\x.exe";
    };
    tstarter& it = *g.wortel;

    vul(it);
    maakrelatief(g, it, true, false, false);
    QCOMPARE(it.telloxBestand, std::string("..\\data\\a.tlx"));
    QCOMPARE(it.kaartOntop, std::string("k.rvf"));
    QCOMPARE(it.plotrixBestand, std::string("data\\b.grf"));
    QCOMPARE(it.gidsBestand, std::string("http://www.example.org/g.kvp"));
    QCOMPARE(it.associatieBestand, std::string("D:\\docs\\x.doc"));
    QCOMPARE(it.telloxIni, std::string("C:\\ini\\t.ini"));
    QCOMPARE(it.extraProgramma, std::string("C:\\guides\\prog\\x.exe"));

    vul(it);
    // First group off, the other two on: the tellox file stays absolute while C:\ini\t.ini becomes
    // ..\..\ini\t.ini, two levels up from C:\guides\math.
    maakrelatief(g, it, false, true, true);
    QCOMPARE(it.telloxBestand, std::string("C:\\guides\\data\\a.tlx"));
    QCOMPARE(it.telloxIni, std::string("..\\..\\ini\\t.ini"));
    QCOMPARE(it.extraProgramma, std::string("..\\prog\\x.exe"));
    huidigeGids = nullptr;
}

void TestBoomwandelingen::bestandenVerzamelen() {
    TijdelijkeSchijven schijven;
    schijven.maakBestand('C', QStringLiteral("lessen/data/a.tlx"), QByteArray(1234, 'a'));
    for (const char* naam : {"lessen/ontop.rvf", "lessen/buiten.les", "lessen/t2.rvf"})
        schijven.maakBestand('C', QString::fromLatin1(naam), "x");
    schijven.maakBestand('C', QStringLiteral("buiten.les"), "x");
    schijven.maakBestand('D', QStringLiteral("prog/x.exe"), "MZ");
    tstartplanning g;
    g.volledigPad = "C:\\lessen\\Gids.kvp";
    schijven.maakBestand('C', QStringLiteral("lessen/Gids.kvp"), QByteArray(77, 'g'));
    // Relative names in the items are looked up from C:\lessen, the guide's folder.
    setCurrentFolder("C:\\lessen");
    g.wortel->kinderen.clear();

    tstarter* t = kind(g, g.wortel, "tellox", 1);
    t->telloxBestand = "data\\a.tlx";
    t->telloxOntop = "  ontop.rvf  ";   // trimmed
    t->telloxOntop2 = "..\\buiten.les"; // leaves the guide's folder: never listed
    t->telloxLes = ".\\t2.rvf";         // begins with ".": not listed either
    t->telloxIni = "ontbreekt.ini";     // missing: skipped
    tstarter* plot = kind(g, t, "plotrix", 2);
    // A missing ini of this item is still listed, with size 0 and date 0, unlike the missing
    // tellox ini above.
    plot->plotrixIni = "mist.ini"; // always listed when not empty
    plot->plotrixBestand = "ontbreekt.grf";
    tstarter* k1 = kind(g, g.wortel, "kaart 1", 9);
    k1->kaartBestand = "kaart.map"; // listed without the presence test
    k1->kaartOntop = "kaart.rvf";
    tstarter* k2 = kind(g, k1, "kaart 2", 9);
    k2->kaartBestand = "KAART.MAP"; // already listed
    tstarter* x = kind(g, g.wortel, "extra", 5);
    x->extraBestand = "";
    x->extraProgramma = "D:\\prog\\x.exe";
    tstarter* geen = kind(g, g.wortel, "geen", 0);
    geen->telloxBestand = "data\\a.tlx"; // kind 0 adds nothing

    // The guide file comes first, then each item's files in tree order; spaces are trimmed, names
    // that leave the folder or begin with "." are dropped, a duplicate that differs only in case
    // is left out, and an empty field adds nothing.
    const std::vector<tverzameld> lijst = verzamelbestanden(g);
    QStringList namen;
    for (const tverzameld& v : lijst)
        namen << QString::fromStdString(v.tekst);
    QCOMPARE(namen, teksten({"Gids.kvp", "data\\a.tlx", "ontop.rvf", "mist.ini", "kaart.map",
                             "kaart.rvf", "D:\\prog\\x.exe"}));

    // A file in the guide's folder has an empty pad; deeper files get their relative folder with a
    // trailing backslash, and a file on another drive its whole folder.
    QCOMPARE(lijst[0].bestand.bestand, std::string("Gids.kvp"));
    QCOMPARE(lijst[0].bestand.pad, std::string());
    QCOMPARE(lijst[0].bestand.omvang, 77);
    QCOMPARE(lijst[1].bestand.bestand, std::string("a.tlx"));
    QCOMPARE(lijst[1].bestand.pad, std::string("data\\"));
    QCOMPARE(lijst[1].bestand.omvang, 1234);
    QCOMPARE(lijst[1].bestand.datum, fileAge("C:\\lessen\\data\\a.tlx").value());
    QVERIFY(lijst[1].bestand.datum > 40000);
    QCOMPARE(lijst[3].bestand.omvang, 0); // listed although missing
    QCOMPARE(lijst[3].bestand.datum, 0.0);
    QCOMPARE(lijst[6].bestand.bestand, std::string("x.exe"));
    QCOMPARE(lijst[6].bestand.pad, std::string("D:\\prog\\"));
}

void TestBoomwandelingen::diepeBoomZonderStapeloverloop() {
    // 100000 levels below the root, with kinds cycling 0, 1, 2 so tellox and plotrix are both
    // used.
    tstartplanning g;
    tstarter* onder = g.wortel;
    for (int i = 0; i < 100000; ++i)
        onder = kind(g, onder, "n", i % 3);
    OpnameBouwer bouwer;
    maakknopen(*g.wortel, bouwer);
    // Every chain item plus the root's default "Item 1", which this test keeps: 100000 + 1.
    QCOMPARE(bouwer.stappen.size(), 100001);
    // No item has a startPlotrix set, so the third flag stays false.
    QCOMPARE(gebruikteprogrammas(g), (GebruikteProgrammas{true, true, false}));
    zetindeling(*g.wortel, 1, 2, 3);
    // onder is the deepest item; the layout reached the bottom of the chain.
    QCOMPARE(onder->maatC, 3);
    ontkoppelen(*g.wortel);
    QVERIFY(g.wortel->kinderen.empty());
}

QTEST_GUILESS_MAIN(TestBoomwandelingen)
#include "tst_boomwandelingen.moc"
