// The guide document without a window: the item edits of the authoring page on the child lists
// (trees written as "A(A1,A2),B(B1),C"), the signals the views follow, the chain of nested guides
// with `huidigeGids`, and Open, which never gives up the open guide for a file it refuses.

#include "support/tijdelijkeschijven.h"

#include "core/boomwandelingen.h"
#include "core/gidsbestand.h"
#include "core/gidsdocument.h"
#include "platform/fout.h"
#include "platform/paden.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QUndoGroup>
#include <QUndoStack>
#include <functional>

using namespace kvp;
using namespace kvp::test;

/// An edit of the document, as one row of a table.
using Bewerking = std::function<void(GidsDocument&)>;
// Registers the edit type with Qt's meta-type system, so a `std::function` can sit in a QVariant
// and fill the `bewerking` column that `elkeStapTerug_data` declares with `addColumn<Bewerking>`.
Q_DECLARE_METATYPE(Bewerking)

namespace {

/// Adds the items written in `tekst` from position `i` under `ouder`, up to a ")" or the end.
void bouwLijst(tstartplanning& g, tstarter& ouder, const QString& tekst, qsizetype& i) {
    // Reads one list of siblings and stops at the ")" that closes it, leaving `i` on it for the
    // caller. For "A(A1,A2),B" it reads "A", descends for "A1" and "A2", steps past ")" and the
    // comma, then reads "B".
    while (i < tekst.size() && tekst[i] != QLatin1Char(')')) {
        QString naam;
        // A name runs up to the next comma or parenthesis, and any other character, spaces
        // included, belongs to the name.
        while (i < tekst.size() && !QStringLiteral(",()").contains(tekst[i]))
            naam += tekst[i++];
        // Items come from the guide's own `nieuwItem`, so `zetBoom` can hand them back through
        // `geefVrij` when the next tree replaces them.
        tstarter* item = g.nieuwItem();
        item->naam = naam.toStdString();
        ouder.kinderen.push_back(item);
        if (i < tekst.size() && tekst[i] == QLatin1Char('(')) {
            ++i;
            bouwLijst(g, *item, tekst, i);
            // Steps past the ")" at which the nested call stopped. At the end of unbalanced text
            // this only moves `i` past the size, which every loop condition checks.
            ++i; // ")"
        }
        if (i < tekst.size() && tekst[i] == QLatin1Char(','))
            ++i;
    }
}

/// Makes the document's guide hold the tree written as "A(A1,A2),B".
void zetBoom(tstartplanning& g, const QString& tekst) {
    // The old top-level items go back to the guide before the list is emptied, so a test that
    // builds a tree twice does not keep the first one beside it.
    for (tstarter* k : g.wortel->kinderen)
        g.geefVrij(k);
    g.wortel->kinderen.clear();
    qsizetype i = 0;
    bouwLijst(g, *g.wortel, tekst, i);
    // The tree is built around the document, so the flag is reset. Each test then starts clean and
    // can see whether an edit sets `gewijzigd` (adding, removing) or leaves it alone (moving).
    g.gewijzigd = false;
}

// Inverse of `bouwLijst`: children are joined by commas, and parentheses appear only around a
// non-empty child list. "A(A1,A2),B" therefore round-trips, and a guide without items gives the
// empty string.
QString alsTekst(const tstarter& item) {
    QStringList delen;
    for (const tstarter* kind : item.kinderen) {
        QString t = QString::fromStdString(kind->naam);
        if (!kind->kinderen.empty())
            t += QLatin1Char('(') + alsTekst(*kind) + QLatin1Char(')');
        delen << t;
    }
    return delen.join(QLatin1Char(','));
}

QString boomTekst(const tstartplanning& g) {
    return alsTekst(*g.wortel);
}

// Walks every item with `voorElkItem`, skips the root, and gives the first item in walking order
// whose name matches, or nullptr when none does.
tstarter* zoek(const tstartplanning& g, const QString& naam) {
    tstarter* gevonden = nullptr;
    voorElkItem(*g.wortel, [&](tstarter& it) {
        // The walk cannot be stopped early, so the `!gevonden` test keeps the first match when a
        // name occurs twice.
        if (!gevonden && &it != g.wortel && QString::fromStdString(it.naam) == naam)
            gevonden = &it;
    });
    return gevonden;
}

// Searches the document's current guide by a plain C string, which keeps the lambdas of the edit
// table short.
tstarter* zoek(GidsDocument& doc, const char* naam) {
    return zoek(doc.gids(), QString::fromLatin1(naam));
}

/// A guide with the fixture tree, saved as C:\g.kvp (the document holds it clean).
void maakBewaardeGids(GidsDocument& doc) {
    // Besides the tree, A1 gets a file name and B1 gets a comment with its flag set, so the rows
    // that change or remove those fields have something to change.
    zetBoom(doc.gids(), QStringLiteral("A(A1,A2),B(B1(B11)),C"));
    zoek(doc, "A1")->telloxBestand = "C:\\data\\a.tlx";
    zoek(doc, "B1")->commentaar = tRVF{QByteArray("<p>oud</p>")};
    zoek(doc, "B1")->heeftCommentaar = true;
    // `bewaar` needs a target path. Every caller first sets up a `TijdelijkeSchijven`, so C: is a
    // temporary folder.
    doc.gids().volledigPad = "C:\\g.kvp";
    doc.bewaar();
}

} // namespace

// Qt Test class: each private slot is one test, and each slot ending in `_data` fills the table
// that its namesake reads row by row with QFETCH.
class TstGidsdocument : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void verplaatsen_data() {
        // Columns: the starting tree, the move by its button name, the item to move and the tree
        // expected afterwards.
        QTest::addColumn<QString>("boom");
        QTest::addColumn<QString>("zet");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("daarna");
        const QString vast = QStringLiteral("A(A1,A2),B(B1),C");
        // The moves of the item buttons on the fixture of the authoring tests.
        QTest::newRow("omhoog B1: voor A") << vast << "omhoog" << "B1" << "B1,A(A1,A2),B,C";
        // A1 is the first item with no earlier neighbour at any level, so the expected tree equals
        // the start and the move must report false.
        QTest::newRow("omhoog A1: niets") << vast << "omhoog" << "A1" << vast;
        QTest::newRow("omhoog A: niets") << vast << "omhoog" << "A" << vast;
        QTest::newRow("omhoog C: voor B") << vast << "omhoog" << "C" << "A(A1,A2),C,B(B1)";
        QTest::newRow("omhoog A2: voor A1") << vast << "omhoog" << "A2" << "A(A2,A1),B(B1),C";
        // A1 does not swap with A2: it leaves A and lands on the top level right after it, before
        // B.
        QTest::newRow("omlaag A1: uit A, voor B") << vast << "omlaag" << "A1" << "A(A2),A1,B(B1),C";
        QTest::newRow("omlaag A2: voor C") << vast << "omlaag" << "A2" << "A(A1),B(B1),A2,C";
        QTest::newRow("omlaag B: achter C") << vast << "omlaag" << "B" << "A(A1,A2),C,B(B1)";
        QTest::newRow("omlaag C: niets") << vast << "omlaag" << "C" << vast;
        QTest::newRow("omlaag B1: achteraan") << vast << "omlaag" << "B1" << "A(A1,A2),B,C,B1";
        QTest::newRow("omlaag A: voor C") << vast << "omlaag" << "A" << "B(B1),A(A1,A2),C";
        QTest::newRow("links A2: achter A") << vast << "links" << "A2" << "A(A1),A2,B(B1),C";
        QTest::newRow("links A1: achter A") << vast << "links" << "A1" << "A(A2),A1,B(B1),C";
        QTest::newRow("links B1: achter B") << vast << "links" << "B1" << "A(A1,A2),B,B1,C";
        QTest::newRow("links A: niets") << vast << "links" << "A" << vast;
        // Moving right puts the item under its previous sibling as the last child. An item without
        // a previous sibling, like A1 or A, stays put.
        QTest::newRow("rechts A2: onder A1") << vast << "rechts" << "A2" << "A(A1(A2)),B(B1),C";
        QTest::newRow("rechts A1: niets") << vast << "rechts" << "A1" << vast;
        QTest::newRow("rechts B: onder A") << vast << "rechts" << "B" << "A(A1,A2,B(B1)),C";
        QTest::newRow("rechts A: niets") << vast << "rechts" << "A" << vast;
        // Deeper trees: the neighbour is found on the nearest ancestor's level.
        const QString diep = QStringLiteral("A(A1(A11)),B");
        QTest::newRow("omhoog A11: niets") << diep << "omhoog" << "A11" << diep;
        QTest::newRow("omlaag A11: achteraan") << diep << "omlaag" << "A11" << "A(A1),B,A11";
        QTest::newRow("links A11: achter A1") << diep << "links" << "A11" << "A(A1,A11),B";
        QTest::newRow("omhoog B: voor A") << diep << "omhoog" << "B" << "B,A(A1(A11))";
        QTest::newRow("links in laatste: grootouder") << "A(A1(A11,A12)),B" << "links" << "A12" << "A(A1(A11),A12),B";
        QTest::newRow("omlaag: voor de buur na de volgende") << "A(A1(A11),A2),B" << "omlaag" << "A11" << "A(A1,A2),A11,B";
        // A single item has nowhere to go, so the move is refused.
        QTest::newRow("enige item") << "A" << "omlaag" << "A" << "A";
        QTest::newRow("omhoog met subboom") << "A,B(B1(B11))" << "omhoog" << "B" << "B(B1(B11)),A";
    }
    // clang-format on
    void verplaatsen() {
        QFETCH(QString, boom);
        QFETCH(QString, zet);
        QFETCH(QString, item);
        QFETCH(QString, daarna);
        GidsDocument doc;
        tstartplanning& g = doc.gids();
        zetBoom(g, boom);
        tstarter* it = zoek(g, item);
        QVERIFY(it);
        // Counted before the move so the test can show that a move neither makes nor releases
        // items.
        const std::size_t items = g.aantalItems();
        QSignalSpy verplaatst(&doc, &GidsDocument::itemVerplaatst);
        // Picks the member function by the row's move name. Any name other than the first three
        // falls through to `naarRechts`.
        bool (GidsDocument::*doe)(tstarter*) =
            zet == QLatin1String("omhoog")   ? &GidsDocument::omhoog
            : zet == QLatin1String("omlaag") ? &GidsDocument::omlaag
            : zet == QLatin1String("links")  ? &GidsDocument::naarLinks
                                             : &GidsDocument::naarRechts;
        const bool veranderd = (doc.*doe)(it);
        QCOMPARE(boomTekst(g), daarna);
        // A row whose expected tree equals its start describes a refused move, so the return value
        // must be false in exactly those rows.
        QCOMPARE(veranderd, daarna != boom);
        // One signal for the moved item exactly when it moved; nothing made or released; a move
        // does not mark the guide changed.
        QCOMPARE(verplaatst.size(), veranderd ? 1 : 0);
        if (veranderd)
            QCOMPARE(verplaatst.first().first().value<tstarter*>(), it);
        QCOMPARE(g.aantalItems(), items);
        QVERIFY(!g.gewijzigd);
    }

    // A null item makes every move return false, and removing null or the root changes neither the
    // tree nor the change flag.
    void zonderItemGebeurtNiets() {
        GidsDocument doc;
        zetBoom(doc.gids(), QStringLiteral("A(A1),B"));
        QVERIFY(!doc.omhoog(nullptr));
        QVERIFY(!doc.omlaag(nullptr));
        QVERIFY(!doc.naarLinks(nullptr));
        QVERIFY(!doc.naarRechts(nullptr));
        doc.verwijder(nullptr);
        doc.verwijder(doc.gids().wortel);
        QCOMPARE(boomTekst(doc.gids()), QStringLiteral("A(A1),B"));
        QVERIFY(!doc.gids().gewijzigd);
    }

    // clang-format off
    void buren_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("vorige");
        QTest::addColumn<QString>("volgende");
        QTest::newRow("A") << "A" << "" << "B";
        QTest::newRow("A1") << "A1" << "" << "A2";
        QTest::newRow("A2") << "A2" << "A1" << "B";
        // B1 has no siblings, so both neighbours come from its parent's level: A before B and C
        // after it. A1 gets none before it, because A has no earlier sibling either.
        QTest::newRow("B1") << "B1" << "A" << "C";
        QTest::newRow("C") << "C" << "B" << "";
    }
    // clang-format on
    void buren() {
        QFETCH(QString, item);
        QFETCH(QString, vorige);
        QFETCH(QString, volgende);
        GidsDocument doc;
        zetBoom(doc.gids(), QStringLiteral("A(A1,A2),B(B1),C"));
        const tstarter* it = zoek(doc.gids(), item);
        const tstarter* v = vorigeBuur(doc.gids(), it);
        const tstarter* n = volgendeBuur(doc.gids(), it);
        QCOMPARE(v ? QString::fromStdString(v->naam) : QString(), vorige);
        QCOMPARE(n ? QString::fromStdString(n->naam) : QString(), volgende);
    }

    // clang-format off
    void nieuwItem_data() {
        QTest::addColumn<QString>("bij");
        QTest::addColumn<bool>("sub");
        QTest::addColumn<QString>("daarna");
        // A plain item goes at the end of the list that holds the selected item, and a sub item
        // goes at the end of that item's children. Without a selection both go at the end of the
        // top level.
        QTest::newRow("item bij A1") << "A1" << false << "A(A1,A2,N),B(B1),C";
        QTest::newRow("sub item bij A1") << "A1" << true << "A(A1(N),A2),B(B1),C";
        QTest::newRow("sub item bij A") << "A" << true << "A(A1,A2,N),B(B1),C";
        QTest::newRow("item bij C") << "C" << false << "A(A1,A2),B(B1),C,N";
        QTest::newRow("item bij B") << "B" << false << "A(A1,A2),B(B1),C,N";
        QTest::newRow("item zonder selectie") << "" << false << "A(A1,A2),B(B1),C,N";
        QTest::newRow("sub item zonder selectie") << "" << true << "A(A1,A2),B(B1),C,N";
    }
    // clang-format on
    void nieuwItem() {
        QFETCH(QString, bij);
        QFETCH(bool, sub);
        QFETCH(QString, daarna);
        GidsDocument doc;
        tstartplanning& g = doc.gids();
        zetBoom(g, QStringLiteral("A(A1,A2),B(B1),C"));
        const std::size_t items = g.aantalItems();
        QSignalSpy toegevoegd(&doc, &GidsDocument::itemToegevoegd);
        // An empty `bij` means no selection, passed as nullptr.
        tstarter* nieuw = doc.nieuwItem(bij.isEmpty() ? nullptr : zoek(g, bij), sub, "N");
        QCOMPARE(boomTekst(g), daarna);
        QCOMPARE(zoek(g, QStringLiteral("N")), nieuw);
        QCOMPARE(toegevoegd.size(), 1);
        QCOMPARE(toegevoegd.first().first().value<tstarter*>(), nieuw);
        QCOMPARE(g.aantalItems(), items + 1);
        // Unlike a move, adding an item marks the guide changed.
        QVERIFY(g.gewijzigd);
        // A new item takes the guide's panel sizes.
        QCOMPARE(nieuw->commentaarBreedte, g.commentaarBreedte);
    }

    // clang-format off
    void verwijderen_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("daarna");
        // `weg` counts the items the branch holds, its top included: A with A1 and A2 is 3, and B
        // with B1 and B11 is 3.
        QTest::addColumn<int>("weg");
        QTest::newRow("A met kinderen") << "A" << "B(B1(B11)),C" << 3;
        QTest::newRow("B met kleinkind") << "B" << "A(A1,A2),C" << 3;
        QTest::newRow("blad B11") << "B11" << "A(A1,A2),B(B1),C" << 1;
        QTest::newRow("laatste C") << "C" << "A(A1,A2),B(B1(B11))" << 1;
    }
    // clang-format on
    void verwijderen() {
        QFETCH(QString, item);
        QFETCH(QString, daarna);
        QFETCH(int, weg);
        GidsDocument doc;
        tstartplanning& g = doc.gids();
        zetBoom(g, QStringLiteral("A(A1,A2),B(B1(B11)),C"));
        // The item a nested guide would return to is forgotten with its branch.
        g.terugItem = zoek(g, QStringLiteral("B11"));
        // `terugItem` points at B11, so only removing B11 itself or its ancestor B must clear it.
        // Removing A or C leaves it.
        const bool terugWeg = item == QLatin1String("B") || item == QLatin1String("B11");
        const std::size_t items = g.aantalItems();
        tstarter* it = zoek(g, item);
        QSignalSpy verwijderd(&doc, &GidsDocument::itemVerwijderd);
        doc.verwijder(it);
        QCOMPARE(boomTekst(g), daarna);
        QCOMPARE(verwijderd.size(), 1);
        QVERIFY(g.gewijzigd);
        QCOMPARE(g.terugItem == nullptr, terugWeg);
        // The branch stays alive for an undo until its step is gone.
        QCOMPARE(g.aantalItems(), items);
        // Clearing the stack deletes the removal step and the branch it kept. For row A the count
        // then drops from `items` to `items - 3`.
        doc.stapel().clear();
        QCOMPARE(g.aantalItems(), items - std::size_t(weg));
    }

    void hernoemen() {
        GidsDocument doc;
        tstartplanning& g = doc.gids();
        zetBoom(g, QStringLiteral("A(A1),B"));
        QSignalSpy hernoemd(&doc, &GidsDocument::itemHernoemd);
        tstarter* a1 = zoek(g, QStringLiteral("A1"));
        doc.hernoem(a1, "Anders");
        // Renaming to the name the item already has emits nothing, so two calls give one signal.
        doc.hernoem(a1, "Anders");
        QCOMPARE(boomTekst(g), QStringLiteral("A(Anders),B"));
        QCOMPARE(hernoemd.size(), 1);
    }

    void ketenEnHuidigeGids() {
        GidsDocument doc;
        // The global `huidigeGids` follows whichever guide the document currently shows.
        QCOMPARE(huidigeGids, &doc.gids());
        tstartplanning* boven = &doc.gids();
        tstarter* item = boven->wortel->kinderen.front();
        boven->terugItem = item;
        QSignalSpy vervangen(&doc, &GidsDocument::gidsVervangen);
        QSignalSpy wordtVervangen(&doc, &GidsDocument::gidsWordtVervangen);

        auto genest = std::make_unique<tstartplanning>();
        tstartplanning* tweede = genest.get();
        // `betreed` takes ownership of the nested guide, makes it current at depth 2, links it to
        // the guide above through `oudergids` and starts it without a return item.
        doc.betreed(std::move(genest));
        QCOMPARE(doc.diepte(), 2);
        QCOMPARE(&doc.gids(), tweede);
        QCOMPARE(huidigeGids, tweede);
        QCOMPARE(tweede->oudergids, boven);
        QVERIFY(!tweede->terugItem);

        // Returning makes the guide above current again, with the `terugItem` it had before the
        // nested guide was entered.
        QVERIFY(doc.keerTerug());
        QCOMPARE(&doc.gids(), boven);
        QCOMPARE(huidigeGids, boven);
        QCOMPARE(boven->terugItem, item);
        // At depth 1 there is nothing to return to, so `keerTerug` reports false.
        QVERIFY(!doc.keerTerug());
        // Entering and returning each replace the shown guide, and each emits both signals once.
        QCOMPARE(vervangen.size(), 2);
        QCOMPARE(wordtVervangen.size(), 2);

        // A replacement takes the place of the whole chain.
        doc.betreed(std::make_unique<tstartplanning>());
        // `nieuw` called at depth 2 drops the whole chain and leaves one fresh guide without a
        // parent.
        doc.nieuw();
        QCOMPARE(doc.diepte(), 1);
        QCOMPARE(huidigeGids, &doc.gids());
        QVERIFY(!doc.gids().oudergids);
    }

    // ---- undo: every kind of edit is one step that Undo takes back exactly
    // ----------------------------

    // clang-format off
    void elkeStapTerug_data() {
        QTest::addColumn<Bewerking>("bewerking");
        QTest::addColumn<QString>("stap");
        // Each row pairs an edit with the undo text its single step must carry. The names of field
        // edits are the third argument, and `beginStap` gives the name of grouped edits.
        QTest::newRow("nieuw item") << Bewerking([](GidsDocument& d) { d.nieuwItem(zoek(d, "A1"), false, "N"); }) << "nieuw item";
        QTest::newRow("nieuw sub item") << Bewerking([](GidsDocument& d) { d.nieuwItem(zoek(d, "B11"), true, "N"); }) << "nieuw sub item";
        QTest::newRow("verwijderen met subboom") << Bewerking([](GidsDocument& d) { d.verwijder(zoek(d, "B")); }) << "item verwijderen";
        QTest::newRow("verwijderen midden") << Bewerking([](GidsDocument& d) { d.verwijder(zoek(d, "A1")); }) << "item verwijderen";
        QTest::newRow("omhoog") << Bewerking([](GidsDocument& d) { d.omhoog(zoek(d, "B1")); }) << "item omhoog";
        QTest::newRow("omlaag") << Bewerking([](GidsDocument& d) { d.omlaag(zoek(d, "A1")); }) << "item omlaag";
        QTest::newRow("links") << Bewerking([](GidsDocument& d) { d.naarLinks(zoek(d, "B11")); }) << "item naar links";
        QTest::newRow("rechts") << Bewerking([](GidsDocument& d) { d.naarRechts(zoek(d, "B")); }) << "item naar rechts";
        QTest::newRow("naam") << Bewerking([](GidsDocument& d) { d.hernoem(zoek(d, "C"), "Cees"); }) << "naam wijzigen";
        QTest::newRow("bestandsveld") << Bewerking([](GidsDocument& d) {
            // `zetItemVeld` takes a pointer to a `titemvelden` member, a value for it and a field
            // name that becomes the step text.
            d.zetItemVeld(zoek(d, "A1"), &titemvelden::telloxBestand, std::string("C:\\b.tlx"), QStringLiteral("Naam bestand"));
        }) << "Naam bestand";
        QTest::newRow("soort") << Bewerking([](GidsDocument& d) {
            d.zetItemVeld(zoek(d, "A2"), &titemvelden::programmakeuze, std::int32_t(soortEinde), QStringLiteral("Programmakeuze"));
        }) << "Programmakeuze";
        QTest::newRow("commentaar weg") << Bewerking([](GidsDocument& d) {
            // `wijzigItem` runs the lambda on the item's fields as one step, here removing the
            // comment and clearing its flag together.
            d.wijzigItem(zoek(d, "B1"), QStringLiteral("commentaar"), [](titemvelden& v) {
                v.commentaar.reset();
                v.heeftCommentaar = false;
            });
        }) << "commentaar";
        QTest::newRow("kleur kop") << Bewerking([](GidsDocument& d) {
            d.zetGidsVeld(&tgidsvelden::kopKleur, tkleur(0x123456), QStringLiteral("Kleur kop"));
        }) << "Kleur kop";
        QTest::newRow("kopbeeld") << Bewerking([](GidsDocument& d) {
            d.wijzigGids(QStringLiteral("Beeld Links"), [](tstartplanning& g) {
                g.beeldLinksJpg = tjpegplaatje{QByteArray("\xFF\xD8jpeg")};
                g.beeldLinksBmp.reset();
            });
        }) << "Beeld Links";
        QTest::newRow("rechten") << Bewerking([](GidsDocument& d) {
            // Flipping one right changes the guide whatever that right's starting value is.
            d.wijzigGids(QStringLiteral("Beperking mogelijkheden"), [](tstartplanning& g) { g.rechten[3] = !g.rechten[3]; });
        }) << "Beperking mogelijkheden";
        QTest::newRow("gidscommentaar") << Bewerking([](GidsDocument& d) {
            d.zetGidsVeld(&tgidsvelden::gidsCommentaar, tRVF{QByteArray("<p>gids</p>")}, QStringLiteral("Commentaar"));
        }) << "Commentaar";
        QTest::newRow("alles: paden") << Bewerking([](GidsDocument& d) {
            // `wijzigAlles` changes every item and a guide-level field in one step.
            d.wijzigAlles(QStringLiteral("Paden aanpassen"), [](tstartplanning& g) {
                voorElkItem(*g.wortel, [](tstarter& it) { it.gidsBestand = "D:\\" + it.naam; });
                g.updateAdres = "http://school.nl/g.zip";
            });
        }) << "Paden aanpassen";
        QTest::newRow("gekopieerde items") << Bewerking([](GidsDocument& d) {
            // `beginStap` and `eindStap` group a field edit and `voegToe` into one step named by
            // `beginStap`. X, X1 and Y are made by the guide but enter the tree only through
            // `voegToe`, which adds X with its child X1 and adds Y.
            d.beginStap(QStringLiteral("Kopieer vanaf andere kolverpad"));
            d.zetGidsVeld(&tgidsvelden::titel, std::string("Gekopieerd"), QStringLiteral("titel"));
            tstarter* x = d.gids().nieuwItem();
            x->naam = "X";
            tstarter* x1 = d.gids().nieuwItem();
            x1->naam = "X1";
            x->kinderen.push_back(x1);
            tstarter* y = d.gids().nieuwItem();
            y->naam = "Y";
            d.voegToe({x, y}, QStringLiteral("items"));
            d.eindStap();
        }) << "Kopieer vanaf andere kolverpad";
    }
    // clang-format on
    void elkeStapTerug() {
        QFETCH(Bewerking, bewerking);
        QFETCH(QString, stap);
        TijdelijkeSchijven schijven;
        GidsDocument doc;
        maakBewaardeGids(doc);
        tstartplanning& g = doc.gids();
        // A freshly saved fixture has no unsaved edits, which the later checks count from.
        QVERIFY(!doc.nietBewaard());
        const std::size_t items = g.aantalItems();
        // The byte form compares every field of the guide. The tree text adds a check on the
        // structure and names.
        const QByteArray voor = gidsAlsBytes(g);
        const QString boomVoor = boomTekst(g);
        QSignalSpy nietBewaard(&doc, &GidsDocument::nietBewaardGewijzigd);

        bewerking(doc);
        const QByteArray na = gidsAlsBytes(g);
        // Each row must really change the guide, or the undo checks below would prove nothing.
        QVERIFY(na != voor);
        QCOMPARE(doc.stapel().count(), 1);
        QCOMPARE(doc.stapel().undoText(), stap);
        QVERIFY(doc.nietBewaard());
        // Going from saved to unsaved emits the signal once.
        QCOMPARE(nietBewaard.size(), 1);

        doc.stapel().undo();
        QCOMPARE(gidsAlsBytes(g), voor);
        QCOMPARE(boomTekst(g), boomVoor);
        QVERIFY(!doc.nietBewaard());
        doc.stapel().redo();
        QCOMPARE(gidsAlsBytes(g), na);
        QVERIFY(doc.nietBewaard());
        doc.bewaar();
        QVERIFY(!doc.nietBewaard());
        // Four changes of state: unsaved after the edit, saved after undo, unsaved after redo, and
        // saved again after `bewaar`.
        QCOMPARE(nietBewaard.size(), 4);

        // Items made by the step are released with it once they are out of the tree; nothing
        // that is in the tree ever is.
        doc.stapel().undo();
        // The step is discarded while undone, so anything it made is out of the tree and released.
        // The item count and bytes must then match the saved fixture.
        doc.stapel().clear();
        QCOMPARE(g.aantalItems(), items);
        QCOMPARE(gidsAlsBytes(g), voor);
    }

    void verwijderenZetDezelfdeItemsTerug() {
        GidsDocument doc;
        zetBoom(doc.gids(), QStringLiteral("A(A1,A2),B(B1(B11)),C"));
        tstarter* b = zoek(doc, "B");
        tstarter* b11 = zoek(doc, "B11");
        doc.gids().terugItem = b11;
        QSignalSpy toegevoegd(&doc, &GidsDocument::itemToegevoegd);
        // Removing B takes B11 with it, so the return item is cleared.
        doc.verwijder(b);
        QVERIFY(!doc.gids().terugItem);
        // Undo puts back the very same objects, not copies: the pointers, the return item and
        // B11's parent all match, and only B, the branch top, is reported as added.
        doc.stapel().undo();
        QCOMPARE(boomTekst(doc.gids()), QStringLiteral("A(A1,A2),B(B1(B11)),C"));
        QCOMPARE(zoek(doc, "B"), b);
        QCOMPARE(zoek(doc, "B11"), b11);
        QCOMPARE(doc.gids().terugItem, b11);
        QCOMPARE(doc.ouderVan(b11), zoek(doc, "B1"));
        QCOMPARE(toegevoegd.size(), 1);
        QCOMPARE(toegevoegd.first().first().value<tstarter*>(), b);
        // `zetBoom` left the guide unchanged, and undo brings that flag back too.
        QVERIFY(!doc.gids().gewijzigd);
    }

    void typenInEenVeldIsEenStap() {
        GidsDocument doc;
        zetBoom(doc.gids(), QStringLiteral("A,B"));
        tstarter* a = zoek(doc, "A");
        const QString veld = QStringLiteral("Naam bestand");
        // Successive values typed into the same field of the same item merge into one step.
        for (const char* tekst : {"p", "pa", "par", "para"})
            doc.zetItemVeld(a, &titemvelden::telloxBestand, std::string(tekst), veld);
        QCOMPARE(doc.stapel().count(), 1);
        // Another field, or the same field of another item, is a step of its own.
        doc.zetItemVeld(a, &titemvelden::telloxIni, std::string("x.ini"),
                        QStringLiteral("Inifile"));
        doc.zetItemVeld(zoek(doc, "B"), &titemvelden::telloxBestand, std::string("b"), veld);
        QCOMPARE(doc.stapel().count(), 3);
        // Three undos take back the three steps, leaving A's file name empty as it started and the
        // guide saved.
        doc.stapel().undo();
        doc.stapel().undo();
        doc.stapel().undo();
        QCOMPARE(a->telloxBestand, std::string());
        QVERIFY(!doc.nietBewaard());

        // Typing a field back to what it was leaves no step at all; no change makes none either.
        doc.stapel().clear();
        // "p" and then the empty string return the field to its start, so the merged step cancels
        // out and the stack stays empty.
        doc.zetItemVeld(a, &titemvelden::telloxBestand, std::string("p"), veld);
        doc.zetItemVeld(a, &titemvelden::telloxBestand, std::string(), veld);
        QCOMPARE(doc.stapel().count(), 0);
        QVERIFY(!doc.nietBewaard());
        // A change function that changes nothing makes `wijzigGids` return false and push no step.
        QVERIFY(!doc.wijzigGids(QStringLiteral("niets"), [](tstartplanning&) {}));
        QCOMPARE(doc.stapel().count(), 0);
    }

    void openstaandeWijzigingGaatVoor() {
        // The panel holds a typed name when a header colour is chosen: the name becomes a step of
        // its own first, and both survive.
        GidsDocument doc;
        zetBoom(doc.gids(), QStringLiteral("A"));
        tstarter* a = zoek(doc, "A");
        bool openstaand = true;
        // Stands in for a panel with typed text: the request arrives before the colour step is
        // pushed, as the order of the stack texts shows. `std::exchange` clears the flag before
        // the nested edit runs, so a request raised by that edit commits nothing.
        connect(&doc, &GidsDocument::vastleggenGevraagd, &doc, [&] {
            if (std::exchange(openstaand, false))
                doc.zetItemVeld(a, &titemvelden::gidsBestand, std::string("g.kvp"),
                                QStringLiteral("Naam bestand"));
        });
        doc.zetGidsVeld(&tgidsvelden::kopKleur, tkleur(0xFF), QStringLiteral("Kleur kop"));
        QCOMPARE(doc.stapel().count(), 2);
        QCOMPARE(doc.stapel().text(0), QStringLiteral("Naam bestand"));
        QCOMPARE(doc.stapel().text(1), QStringLiteral("Kleur kop"));
        QCOMPARE(a->gidsBestand, std::string("g.kvp"));
        QCOMPARE(doc.gids().kopKleur, tkleur(0xFF));
    }

    void mislukteWijzigingLaatGidsZoals() {
        GidsDocument doc;
        const std::string titel = doc.gids().titel;
        // The exception leaves `wijzigGids`, and the half-made title is put back, with no step and
        // no change flag.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 doc.wijzigGids(QStringLiteral("x"), [](tstartplanning& g) {
                                     g.titel = "half";
                                     throw std::runtime_error("weg");
                                 }));
        QCOMPARE(doc.gids().titel, titel);
        QVERIFY(!doc.gids().gewijzigd);
        QCOMPARE(doc.stapel().count(), 0);
    }

    void onomkeerbaarBlijftNietBewaard() {
        TijdelijkeSchijven schijven;
        GidsDocument doc;
        maakBewaardeGids(doc);
        doc.hernoem(zoek(doc, "A"), "Anders");
        // `onomkeerbaarGewijzigd` drops the undo history, yet the guide stays unsaved until
        // `bewaar`, because undo can no longer reach the saved state.
        doc.onomkeerbaarGewijzigd();
        QCOMPARE(doc.stapel().count(), 0);
        QVERIFY(!doc.stapel().canUndo());
        QVERIFY(doc.nietBewaard());
        doc.bewaar();
        QVERIFY(!doc.nietBewaard());
    }

    void elkeGidsVanDeKetenHeeftZijnStappen() {
        // An update of a nested guide replaces it with a clean one; the guide it was entered from
        // keeps its unsaved edit.
        TijdelijkeSchijven schijven;
        GidsDocument doc;
        maakBewaardeGids(doc);
        doc.hernoem(zoek(doc, "A"), "Anders");
        doc.betreed(std::make_unique<tstartplanning>());
        // `nietBewaard` with an index asks about one level of the chain; without one it is true
        // while any level is unsaved, here level 0.
        QVERIFY(!doc.nietBewaard(1));
        QVERIFY(doc.nietBewaard(0));
        QVERIFY(doc.nietBewaard());
        // Undo works on the current guide only.
        QVERIFY(!doc.stapels().canUndo());
        tstartplanning* boven = &doc.gidsOp(0);
        // `vervangHuidige` swaps the nested guide but keeps its link to level 0, whose unsaved
        // edit still counts.
        doc.vervangHuidige(std::make_unique<tstartplanning>());
        QCOMPARE(doc.gids().oudergids, boven);
        QVERIFY(doc.nietBewaard());
        QVERIFY(doc.keerTerug());
        // Back on level 0, its rename is undoable again.
        QVERIFY(doc.stapels().canUndo());
        QCOMPARE(doc.stapels().undoText(), QStringLiteral("naam wijzigen"));
        // Saves level 0 to the fixture's path, which leaves no level unsaved.
        doc.bewaar(0);
        QVERIFY(!doc.nietBewaard());
        doc.nieuw();
        QVERIFY(!doc.nietBewaard());
        QVERIFY(!doc.stapels().canUndo());
    }

    void legVastVraagtHetPaneel() {
        GidsDocument doc;
        QSignalSpy vastleggen(&doc, &GidsDocument::vastleggenGevraagd);
        // `legVast` only asks the panel to commit, with one signal per call.
        doc.legVast();
        QCOMPARE(vastleggen.size(), 1);
    }

    void weggaanLaatHuidigeGidsLos() {
        {
            GidsDocument doc;
            QCOMPARE(huidigeGids, &doc.gids());
        }
        // Destroying the document resets the global, so `huidigeGids` holds no pointer to a guide
        // that is gone.
        QVERIFY(!huidigeGids);
    }

    // ---- Open keeps the open guide for every file it refuses
    // --------------------------------------

    // clang-format off
    void openWeigert_data() {
        QTest::addColumn<QByteArray>("inhoud");
        // `gooit` says whether Open throws `Fout`; otherwise it refuses with `melding` passed to
        // the message callback.
        QTest::addColumn<bool>("gooit");
        QTest::addColumn<QString>("melding");
        // A text file reads as a version number far above this program's.
        QTest::newRow("tekstbestand") << QByteArray("Dit is geen gids, maar een brief.\n") << false << meldingTeNieuw();
        tstartplanning nieuwer;
        QByteArray versie42 = gidsAlsBytes(nieuwer);
        // With its first byte set to 42, the file claims a newer version, which Open refuses with
        // the same message as the text file.
        versie42[0] = char(42);
        QTest::newRow("nieuwere versie") << versie42 << false << meldingTeNieuw();
        // A file cut to its first 40 bytes or an empty file throws instead of giving a message.
        QTest::newRow("beschadigd") << gidsAlsBytes(nieuwer).left(40) << true << QString();
        QTest::newRow("leeg") << QByteArray() << true << QString();
    }
    // clang-format on
    void openWeigert() {
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, gooit);
        QFETCH(QString, melding);
        TijdelijkeSchijven schijven;
        schijven.maakBestand('C', QStringLiteral("ander.kvp"), inhoud);

        GidsDocument doc;
        tstartplanning* open = &doc.gids();
        zetBoom(*open, QStringLiteral("A(A1),B"));
        // The open guide has unsaved edits and a title, so the test can see that a refused file
        // leaves both alone.
        open->gewijzigd = true; // unsaved edits
        open->titel = "Mijn gids";
        // Entering and leaving a nested guide first, so Open is tried on a document that already
        // has a chain history.
        doc.betreed(std::make_unique<tstartplanning>());
        doc.keerTerug();
        QSignalSpy vervangen(&doc, &GidsDocument::gidsVervangen);
        QStringList meldingen;
        bool voorbereid = false;
        bool geopend = true;
        try {
            geopend = doc.open(
                "C:\\ander.kvp", [&](const QString& t) { meldingen << t; },
                [&](tstartplanning&) { voorbereid = true; });
            QVERIFY(!gooit);
        } catch (const Fout&) {
            QVERIFY(gooit);
        }
        QVERIFY(!geopend || gooit);
        QVERIFY(!voorbereid);
        if (!melding.isEmpty())
            QCOMPARE(meldingen, QStringList{melding});
        // The open guide, its tree and its edits stay; nothing tells the views to change.
        QCOMPARE(&doc.gids(), open);
        QCOMPARE(huidigeGids, open);
        QCOMPARE(boomTekst(*open), QStringLiteral("A(A1),B"));
        QVERIFY(open->gewijzigd);
        QCOMPARE(open->titel, std::string("Mijn gids"));
        QCOMPARE(vervangen.size(), 0);
    }

    void openNeemtGidsOver() {
        TijdelijkeSchijven schijven;
        tstartplanning ander;
        zetBoom(ander, QStringLiteral("X(X1)"));
        ander.volledigPad = "C:\\ander.kvp";
        // `schrijfgids` writes to `volledigPad`, which lies on the temporary C: drive.
        schrijfgids(ander);

        GidsDocument doc;
        // The document stands at depth 2, and opening a file replaces the whole chain with the one
        // loaded guide.
        doc.betreed(std::make_unique<tstartplanning>());
        QSignalSpy vervangen(&doc, &GidsDocument::gidsVervangen);
        tstartplanning* gezien = nullptr;
        // An empty message callback is allowed when no refusal is expected.
        QVERIFY(doc.open("C:\\ander.kvp", {}, [&](tstartplanning& g) { gezien = &g; }));
        QCOMPARE(gezien, &doc.gids());
        QCOMPARE(doc.diepte(), 1);
        QCOMPARE(boomTekst(doc.gids()), QStringLiteral("X(X1)"));
        QCOMPARE(vervangen.size(), 1);
    }

    void bewaarAlsMisluktHoudtNaam() {
        TijdelijkeSchijven schijven;
        GidsDocument doc;
        doc.gids().bestandsnaam = "oud.kvp";
        doc.gids().volledigPad = "C:\\oud.kvp";
        // Saving into a folder that does not exist throws `Fout` and leaves the name and path as
        // they were.
        QVERIFY_THROWS_EXCEPTION(Fout, doc.bewaarAls("C:\\bestaat\\niet\\nieuw.kvp"));
        QCOMPARE(doc.gids().bestandsnaam, std::string("oud.kvp"));
        QCOMPARE(doc.gids().volledigPad, std::string("C:\\oud.kvp"));
        doc.bewaarAls("C:\\nieuw.kvp");
        QCOMPARE(doc.gids().volledigPad, std::string("C:\\nieuw.kvp"));
        // `schijf('C')` maps the drive letter to the real temporary folder on disk.
        QVERIFY(QFile::exists(schijven.schijf('C') + QStringLiteral("/nieuw.kvp")));
    }
};

// Creates the application object and runs every private slot of the class in turn.
QTEST_MAIN(TstGidsdocument)
#include "tst_gidsdocument.moc"
