// The authoring tree's commands through the window on the fixture A (A1, A2), B (B1), C: the four
// moves, new item and new sub item, delete, collapse, rename, and the rule that the guide's child
// lists always hold the tree shown. The edits themselves are tested on the document alone in
// tst_gidsdocument.

#include "support/scriptdialogen.h"
#include "vensterhulp.h"

#include "core/gidsbestand.h"
#include "core/gidsdocument.h"
#include "ui/main/itemboom.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QUndoStack>

using namespace kvp;
using namespace kvp::test;

// Qt Test fixture: Qt Test calls init before and cleanup after each private slot, so every test
// starts from a new window showing the A(A1,A2),B(B1),C guide fully expanded.
class TstItemboom : public QObject {
    Q_OBJECT

    std::unique_ptr<TstarterForm> venster;
    // Set afresh in init from the window that init creates, so it never refers to an earlier
    // test's window.
    ItemBoom* boom = nullptr;

    // Selects the entry whose text is naam. On a failed lookup, QVERIFY2 returns from kies only,
    // so the calling test records the failure and carries on with the old selection.
    void kies(const QString& naam) {
        QTreeWidgetItem* i = zoek(*boom, naam);
        QVERIFY2(i, qPrintable(naam));
        boom->setCurrentItem(i);
    }

private slots:
    void init() {
        venster = maakVenster();
        venster->toonGeopendeGids(maakBoomGids());
        boom = venster->treeView1();
        boom->expandAll();
        // boomTekst's notation puts children in parentheses after their parent and separates
        // siblings with commas. Checking it here gives every test below a known starting shape.
        QCOMPARE(boomTekst(*boom), QStringLiteral("A(A1,A2),B(B1),C"));
    }
    // Releasing venster destroys the window and its trees before the next init builds new ones.
    void cleanup() { venster.reset(); }

    void diepsteGidsUitklappen() {
        // A guide as deep as a file may be: the authoring tree is built, expanded ("Uitklappen")
        // and drawn.
        auto gids = std::make_unique<tstartplanning>();
        // Builds one chain below the root, with each pass adding a new item as the only child of
        // the previous one. With a depth of 3 the chain is n0, n1, n2, so the deepest name is
        // n(maximaleDiepte-1).
        tstarter* onder = gids->wortel;
        for (int i = 0; i < int(maximaleDiepte); ++i) {
            tstarter* kind = gids->nieuwItem();
            kind->naam = "n" + std::to_string(i);
            onder->kinderen.push_back(kind);
            onder = kind;
        }
        venster->toonGeopendeGids(std::move(gids));
        // A one-element list. The body works for any tree, and objectName tells which tree failed.
        for (ItemBoom* b : {venster->treeView1()}) {
            b->expandAll();
            QTreeWidgetItem* diepste = zoek(*b, QStringLiteral("n%1").arg(maximaleDiepte - 1));
            QVERIFY2(diepste != nullptr, qPrintable(b->objectName()));
            b->scrollToItem(diepste);
            // grab() renders the tree into a pixmap; a null pixmap would mean it could not be
            // drawn at that depth.
            QVERIFY(!b->grab().isNull());
        }
    }

    // Columns: the button's objectName, the entry selected before the click, and the expected tree
    // afterwards. Up and down can carry a child out of its parent: B1 up ends first at top level,
    // and A1 down lands before B. Left puts a child right after its parent. Right makes an entry
    // the last child of its preceding sibling.
    void verplaatsen_data() {
        QTest::addColumn<QString>("knop");
        QTest::addColumn<QString>("gekozen");
        QTest::addColumn<QString>("daarna");
        // The unchanged fixture, expected wherever the selected entry has no place to move to.
        const QString gelijk = QStringLiteral("A(A1,A2),B(B1),C");
        QTest::newRow("omhoog B1: voor A") << "SpeedButton2"
                                           << "B1"
                                           << "B1,A(A1,A2),B,C";
        QTest::newRow("omhoog A1: niets") << "SpeedButton2"
                                          << "A1" << gelijk;
        QTest::newRow("omhoog A: niets") << "SpeedButton2"
                                         << "A" << gelijk;
        QTest::newRow("omhoog C: voor B") << "SpeedButton2"
                                          << "C"
                                          << "A(A1,A2),C,B(B1)";
        QTest::newRow("omlaag A1: uit A, voor B") << "SpeedButton3"
                                                  << "A1"
                                                  << "A(A2),A1,B(B1),C";
        QTest::newRow("omlaag A2: voor C") << "SpeedButton3"
                                           << "A2"
                                           << "A(A1),B(B1),A2,C";
        QTest::newRow("omlaag B: achter C") << "SpeedButton3"
                                            << "B"
                                            << "A(A1,A2),C,B(B1)";
        QTest::newRow("omlaag C: niets") << "SpeedButton3"
                                         << "C" << gelijk;
        QTest::newRow("omlaag B1: achteraan") << "SpeedButton3"
                                              << "B1"
                                              << "A(A1,A2),B,C,B1";
        QTest::newRow("links A2: achter A") << "SpeedButton1"
                                            << "A2"
                                            << "A(A1),A2,B(B1),C";
        QTest::newRow("links A1: achter A") << "SpeedButton1"
                                            << "A1"
                                            << "A(A2),A1,B(B1),C";
        QTest::newRow("links B1: achter B") << "SpeedButton1"
                                            << "B1"
                                            << "A(A1,A2),B,B1,C";
        QTest::newRow("links A: niets") << "SpeedButton1"
                                        << "A" << gelijk;
        QTest::newRow("rechts A2: onder A1") << "SpeedButton4"
                                             << "A2"
                                             << "A(A1(A2)),B(B1),C";
        QTest::newRow("rechts A1: niets") << "SpeedButton4"
                                          << "A1" << gelijk;
        QTest::newRow("rechts B: onder A") << "SpeedButton4"
                                           << "B"
                                           << "A(A1,A2,B(B1)),C";
    }
    // The item pointer is taken before the click so the check afterwards proves the selection
    // follows the same document item, not whatever entry now sits at the old position.
    void verplaatsen() {
        QFETCH(QString, knop);
        QFETCH(QString, gekozen);
        QFETCH(QString, daarna);
        kies(gekozen);
        tstarter* item = ItemBoom::itemVan(boom->currentItem());
        auto* b = venster->findChild<QPushButton*>(knop);
        QVERIFY(b);
        b->click();
        QCOMPARE(boomTekst(*boom), daarna);
        // The moved entry stays selected, the guide is not marked changed, the lists stay empty.
        QCOMPARE(ItemBoom::itemVan(boom->currentItem()), item);
        // Moves leave gewijzigd false, whereas new item and delete below set it.
        QVERIFY(!venster->gids().gewijzigd);
        QVERIFY(lijstenVolgenBoom(*boom, venster->gids()));
    }

    // With no current item, each move button and the delete button BitBtn7 must leave the tree as
    // it was.
    void verplaatsenZonderSelectie() {
        boom->setCurrentItem(nullptr);
        for (const char* knop :
             {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "BitBtn7"})
            venster->findChild<QPushButton*>(QLatin1String(knop))->click();
        QCOMPARE(boomTekst(*boom), QStringLiteral("A(A1,A2),B(B1),C"));
    }

    void verplaatsenHoudtUitgeklapt() {
        // B with its child, moved up before A, keeps showing B1.
        kies(QStringLiteral("B"));
        venster->findChild<QPushButton*>(QStringLiteral("SpeedButton2"))->click();
        QCOMPARE(boomTekst(*boom), QStringLiteral("B(B1),A(A1,A2),C"));
        QVERIFY(zoek(*boom, QStringLiteral("B"))->isExpanded());
    }

    // Columns: button, selected entry (empty for none), expected input-box title, and expected
    // tree. BitBtn1 appends N to the selected entry's sibling list (after A2, or after C). BitBtn4
    // makes N a child of the selected entry, and its title names that entry. With no selection,
    // BitBtn4 behaves like a plain new item.
    void nieuwItem_data() {
        QTest::addColumn<QString>("knop");
        QTest::addColumn<QString>("gekozen");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("daarna");
        QTest::newRow("item bij A1") << "BitBtn1"
                                     << "A1"
                                     << "Nieuw Item"
                                     << "A(A1,A2,N),B(B1),C";
        QTest::newRow("sub item bij A1") << "BitBtn4"
                                         << "A1"
                                         << "Nieuw deel item of item A1"
                                         << "A(A1(N),A2),B(B1),C";
        QTest::newRow("item bij C") << "BitBtn1"
                                    << "C"
                                    << "Nieuw Item"
                                    << "A(A1,A2),B(B1),C,N";
        QTest::newRow("sub item zonder selectie") << "BitBtn4"
                                                  << ""
                                                  << "Nieuw Item"
                                                  << "A(A1,A2),B(B1),C,N";
    }
    void nieuwItem() {
        QFETCH(QString, knop);
        QFETCH(QString, gekozen);
        QFETCH(QString, titel);
        QFETCH(QString, daarna);
        if (gekozen.isEmpty())
            boom->setCurrentItem(nullptr);
        else
            kies(gekozen);
        // Counted before the click so the later check proves exactly one document item was
        // created.
        const std::size_t items = venster->gids().aantalItems();
        // d supplies N as the answer to the next dialog and records every dialog shown in
        // d.vragen.
        ScriptDialogen d;
        d.antwoord(QStringLiteral("N"));
        venster->findChild<QPushButton*>(knop)->click();
        // Exactly one dialog is expected: an input box of kind "invoer" with the row's title and
        // the prompt "Geef naam".
        QCOMPARE(d.vragen.size(), 1);
        QCOMPARE(d.vragen[0].wat, QStringLiteral("invoer"));
        QCOMPARE(d.vragen[0].titel, titel);
        QCOMPARE(d.vragen[0].tekst, QStringLiteral("Geef naam"));
        QCOMPARE(boomTekst(*boom), daarna);
        // The new entry becomes current, and both its shown text and the document item's naam are
        // N.
        QCOMPARE(boom->currentItem()->text(0), QStringLiteral("N"));
        QCOMPARE(ItemBoom::itemVan(boom->currentItem())->naam, std::string("N"));
        QCOMPARE(venster->gids().aantalItems(), items + 1);
        QVERIFY(venster->gids().gewijzigd);
        QVERIFY(lijstenVolgenBoom(*boom, venster->gids()));
    }

    void nieuwItemAnnuleren() {
        kies(QStringLiteral("A1"));
        ScriptDialogen d; // no answer: the input box is cancelled
        venster->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        QCOMPARE(boomTekst(*boom), QStringLiteral("A(A1,A2),B(B1),C"));
        // Cancelling leaves the guide unmarked as well as the tree unchanged.
        QVERIFY(!venster->gids().gewijzigd);
    }

    // An empty answer is not taken as a cancel. The item is still added after C, and boomTekst
    // shows its empty name after a trailing comma.
    void nieuwItemMetLegeNaam() {
        kies(QStringLiteral("C"));
        ScriptDialogen d;
        d.antwoord(QString());
        venster->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        QCOMPARE(boomTekst(*boom), QStringLiteral("A(A1,A2),B(B1),C,"));
    }

    void verwijderen() {
        kies(QStringLiteral("A"));
        const std::size_t items = venster->gids().aantalItems();
        ScriptDialogen d;
        // Answers the confirmation with yes. Deleting A removes A1 and A2 with it.
        d.antwoord(int(Dialogen::knopJa));
        venster->findChild<QPushButton*>(QStringLiteral("BitBtn7"))->click();
        QCOMPARE(d.vragen.size(), 1);
        QCOMPARE(d.vragen[0].tekst, QStringLiteral("Wil je item A verwijderen?"));
        QCOMPARE(d.vragen[0].titel, QStringLiteral("Bevestiging"));
        // knoppen holds the OR of the flags for the buttons offered, here yes and no.
        QCOMPARE(d.vragen[0].knoppen, int(Dialogen::knopJa | Dialogen::knopNee));
        QCOMPARE(boomTekst(*boom), QStringLiteral("B(B1),C"));
        QVERIFY(venster->gids().gewijzigd);
        // Some entry remains current after the delete; which one is not fixed here.
        QVERIFY(boom->currentItem());
        // "Ongedaan maken" puts the same branch back where it was; "Opnieuw" takes it out again.
        QAction* terug = venster->actie(Actie::Ongedaanmaken1);
        // While a command can be undone, the action text carries that command's description. Once
        // nothing is left to undo, the action falls back to the bare text and is disabled.
        QCOMPARE(terug->text(), QStringLiteral("Ongedaan maken: item verwijderen"));
        terug->trigger();
        QCOMPARE(boomTekst(*boom), QStringLiteral("A(A1,A2),B(B1),C"));
        QVERIFY(lijstenVolgenBoom(*boom, venster->gids()));
        QCOMPARE(terug->text(), QStringLiteral("Ongedaan maken"));
        QVERIFY(!terug->isEnabled());
        venster->actie(Actie::Opnieuw1)->trigger();
        QCOMPARE(boomTekst(*boom), QStringLiteral("B(B1),C"));
        // A, A1 and A2 are released once nothing can bring them back.
        QCOMPARE(venster->gids().aantalItems(), items);
        venster->document().stapel().clear();
        QCOMPARE(venster->gids().aantalItems(), items - 3);
    }

    void verwijderenNaStudentpagina() {
        // The item selected on the student page is deleted on the authoring page; a later
        // "Reset posities" there must not reach the released item.
        kies(QStringLiteral("B1"));
        // Showing the student page gives its tree the authoring selection, B1.
        venster->tabSet1()->setCurrentIndex(1);
        QCOMPARE(venster->treeView2()->currentItem()->text(0), QStringLiteral("B1"));
        venster->tabSet1()->setCurrentIndex(0);
        ScriptDialogen d;
        d.antwoord(int(Dialogen::knopJa));
        venster->findChild<QPushButton*>(QStringLiteral("BitBtn7"))->click();
        QCOMPARE(boomTekst(*boom), QStringLiteral("A(A1,A2),B,C"));
        // The student tree holds no entries right after the delete. Showing its page again fills
        // it from the current guide.
        QCOMPARE(venster->treeView2()->topLevelItemCount(), 0);
        // Triggered while the authoring page is current and the student tree is still empty.
        venster->actie(Actie::Origineleposities1)->trigger();
        venster->tabSet1()->setCurrentIndex(1);
        QCOMPARE(boomTekst(*venster->treeView2()), QStringLiteral("A(A1,A2),B,C"));
    }

    // Answering no leaves both the tree and gewijzigd untouched.
    void verwijderenNee() {
        kies(QStringLiteral("B1"));
        ScriptDialogen d;
        d.antwoord(int(Dialogen::knopNee));
        venster->findChild<QPushButton*>(QStringLiteral("BitBtn7"))->click();
        QCOMPARE(boomTekst(*boom), QStringLiteral("A(A1,A2),B(B1),C"));
        QVERIFY(!venster->gids().gewijzigd);
    }

    // Button4 collapses every entry. Because A2 would then be hidden, the selection moves to its
    // visible parent A. Button5 expands again; A and B are checked because they are the entries
    // with children.
    void inklappenGeeftSelectieAanZichtbareOuder() {
        kies(QStringLiteral("A2"));
        venster->findChild<QPushButton*>(QStringLiteral("Button4"))->click();
        QCOMPARE(boom->currentItem()->text(0), QStringLiteral("A"));
        for (QTreeWidgetItem* i : boom->alleIngangen())
            QVERIFY(!i->isExpanded());
        venster->findChild<QPushButton*>(QStringLiteral("Button5"))->click();
        for (const char* n : {"A", "B"})
            QVERIFY(zoek(*boom, QLatin1String(n))->isExpanded());
    }

    // Changing an entry's text directly, as in-place editing does, must reach the document so that
    // the student tree shows the new name, and no message may appear.
    void hernoemenBereiktStudentboomZonderMelding() {
        ScriptDialogen d;
        zoek(*boom, QStringLiteral("A1"))->setText(0, QStringLiteral("Anders"));
        venster->tabSet1()->setCurrentIndex(1);
        QVERIFY(zoek(*venster->treeView2(), QStringLiteral("Anders")));
        QVERIFY(d.berichten().isEmpty());
        QVERIFY(lijstenVolgenBoom(*boom, venster->gids()));
    }

    void afwijkendeNaamGeeftSomethingRotten() {
        ScriptDialogen d;
        {
            // A view out of step with its items: the rename does not reach the document.
            const QSignalBlocker stil(boom);
            zoek(*boom, QStringLiteral("B1"))->setText(0, QStringLiteral("Anders"));
        }
        // Saving the tree state then finds the mismatch. It must show exactly one message,
        // "Something rotten", of kind "eenvoudig".
        bewaarBoomstand(*boom);
        QCOMPARE(d.berichten(), QStringList{QStringLiteral("Something rotten")});
        QCOMPARE(d.vragen[0].wat, QStringLiteral("eenvoudig"));
    }

    void editStartBewerking() {
        kies(QStringLiteral("C"));
        // From the student tree's pop-up nothing is edited, not even later on the authoring page.
        venster->tabSet1()->setCurrentIndex(1);
        // Triggered while the student page is current and C is selected.
        venster->actie(Actie::Edit1)->trigger();
        venster->tabSet1()->setCurrentIndex(0);
        // No QLineEdit child means no in-place editor was opened, even after returning to the
        // authoring page.
        QVERIFY(!boom->findChild<QLineEdit*>());
        venster->actie(Actie::Edit1)->trigger();
        // On the authoring page the same action does open an editor on the selected entry.
        QVERIFY(boom->findChild<QLineEdit*>());
    }
};

// QTEST_MAIN supplies main(), which creates the application and runs each private slot, once per
// data row where a _data slot exists. The moc include is needed because a Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TstItemboom)
#include "tst_itemboom.moc"
