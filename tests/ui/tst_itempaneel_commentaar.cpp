// The comment editor of the property panel and the comment view of the student page: the
// empty-editor rule, comments of old guides (RTF) and of unknown form left byte for byte until the
// author changes them, the font boxes (beeps, a known name in another case), the saved font for
// new items, the tool bands with their hints and the 800-pixel rule, the first activation, links
// on Ctrl+click, pasting, and RTF comments shown with their links clickable but never opened on
// display.

#include "support/opnamestarter.h"
#include "support/scriptdialogen.h"
#include "support/verbodenbronnen.h"
#include "ui/main/gidscommandos.h"
#include "vensterhulp.h"

#include "richtext/eigenformaat.h"
#include "richtext/geslotendocument.h"
#include "richtext/tekstdocument.h"
#include "settings/instellingen.h"
#include "ui/editor/editorpaden.h"
#include "ui/editor/hintknop.h"
#include "ui/editor/liniaal.h"
#include "ui/editor/richviewacties.h"
#include "ui/editor/rveditor.h"
#include "ui/main/commentaareditor.h"
#include "ui/main/itempaneel.h"
#include "ui/main/studentpagina.h"
#include "ui/main/uiterlijk.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>

using namespace kvp;
using namespace kvp::test;

namespace {

// The RTF comment shared by the RTF row of oudFormaatAlleenNaWijziging, the paste test and the
// student-page test. Its readable text is "Oude vette uitleg, zie site." with one bold word and
// one hyperlink field, so a single blob lets each test check formatting and link handling
// together.
const QByteArray rtfCommentaar("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                               "\\f0\\fs20 Oude {\\b vette} uitleg, zie "
                               "{\\field{\\*\\fldinst{HYPERLINK "
                               "\"http://www.example.org/les\"}}{\\fldrslt{\\ul site}}}.\\par}");

// Holds a main window showing a guide built from the given nodes, plus its item panel, comment
// editor and that editor's text widget. These are cached once so each test reaches them without
// walking the widget tree.
struct Opstelling {
    std::unique_ptr<TstarterForm> venster;
    ItemPaneel* paneel = nullptr;
    CommentaarEditor* ce = nullptr;
    RvEditor* editor = nullptr;

    explicit Opstelling(const std::vector<Knoop>& knopen = {{QStringLiteral("A")},
                                                            {QStringLiteral("B")}}) {
        venster = maakVenster();
        venster->toonGeopendeGids(maakGids(knopen));
        paneel = venster->itemPaneel();
        ce = paneel->commentaarEditor();
        editor = ce->editor();
        // Cleared after the guide is shown, so a later check of gewijzigd reflects only what the
        // test itself did.
        venster->gids().gewijzigd = false;
    }
    // Finds the tree row by its shown name and returns the model item behind it, which tests set
    // up or inspect directly.
    tstarter* item(const QString& naam) const {
        return ItemBoom::itemVan(zoek(*venster->treeView1(), naam));
    }
    // Changing the current item in the authoring tree is what makes the panel store the editor's
    // content in the item it leaves. The tests rely on this: selecteer("B") is how A's comment
    // gets committed.
    void selecteer(const QString& naam) const {
        venster->treeView1()->setCurrentItem(zoek(*venster->treeView1(), naam));
    }
    HintKnop* knop(const char* naam) const {
        // Searches every child of the panel by object name; the result is null when no button has
        // that name.
        return paneel->findChild<HintKnop*>(QLatin1String(naam));
    }
    /// Types into the editor as a user does.
    void typ(const QString& tekst) const {
        // Focus is set first so the key clicks take the editor's normal input path, as a user's
        // typing would.
        editor->setFocus();
        QTest::keyClicks(editor, tekst);
    }
    // Select-all followed by Delete leaves the document as one empty block, the starting point
    // that the rows of legeEditor build on.
    void wisAlles() const {
        editor->setFocus();
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
    }
};

/// The plain text of a comment blob, read the way the program reads it.
QString tekstVan(const tRVF& blob) {
    // Loads through laadDocument, the program's own reader. Tests can then compare text, whatever
    // format the stored bytes are in.
    GeslotenDocument doc;
    laadDocument(blob.bytes, doc);
    return doc.toPlainText();
}

/// The names of a band's buttons in order, "|" for a separator, hidden buttons left out.
QString bandInhoud(QToolBar* band) {
    // Hidden actions are skipped, so buttons removed by the narrow-screen rule simply drop out of
    // the string. Separators stay, because they are never hidden here.
    QStringList uit;
    for (QAction* a : band->actions()) {
        if (!a->isVisible())
            continue;
        if (a->isSeparator())
            uit << QStringLiteral("|");
        else if (QWidget* w = band->widgetForAction(a))
            uit << w->objectName().remove(QStringLiteral("ToolButton"));
    }
    // "ToolButton" is stripped from each name, so a band of ToolButton11, a separator and
    // ToolButton13 reads "11 | 13"; the combo boxes keep their full names. Actions without a
    // widget add nothing.
    return uit.join(QLatin1Char(' '));
}

} // namespace

class TstItemPaneelCommentaar : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test, so settings written by one test cannot change the outcome of the
    // next.
    void init() { herstelInstellingenVoorTest(); }

    // Each row empties A's comment and then does one thing; blijft says whether A should still
    // have a comment afterwards. An empty paragraph that is only centred counts as empty, while an
    // empty paragraph with bold switched on counts as content.
    void legeEditor_data() {
        QTest::addColumn<QString>("handeling");
        QTest::addColumn<bool>("blijft");
        QTest::newRow("alles gewist") << "wis" << false;
        QTest::newRow("lege gecentreerde alinea") << "centreer" << false;
        QTest::newRow("lege vette alinea") << "vet" << true;
        QTest::newRow("tekst") << "tekst" << true;
    }
    void legeEditor() {
        QFETCH(QString, handeling);
        QFETCH(bool, blijft);
        Opstelling o;
        tstarter& a = *o.item(QStringLiteral("A"));
        a.heeftCommentaar = true;
        a.commentaar = tRVF{QByteArray("<html><body><p>Uitleg bij A</p></body></html>")};
        o.venster->toonstarter();
        QVERIFY(o.editor->toPlainText().contains(QStringLiteral("Uitleg bij A")));
        QVERIFY(!o.ce->gewijzigd());

        // Per the row names, ToolButton50 centres the paragraph and ToolButton41 switches bold on.
        o.wisAlles();
        if (handeling == QLatin1String("centreer"))
            o.knop("ToolButton50")->click();
        else if (handeling == QLatin1String("vet"))
            o.knop("ToolButton41")->click();
        else if (handeling == QLatin1String("tekst"))
            o.typ(QStringLiteral("Nieuwe tekst"));
        // The editor reports a change even when the result will be dropped as empty. This is why
        // the guide counts as modified in every row.
        QVERIFY(o.ce->gewijzigd());
        // Leaving A commits its comment; every check below reads the stored result.
        o.selecteer(QStringLiteral("B"));

        QVERIFY(o.venster->gids().gewijzigd);
        QCOMPARE(a.heeftCommentaar, blijft);
        QCOMPARE(a.commentaar.has_value(), blijft);
        // A kept comment is rewritten in the program's own format, which is recognised by
        // eigenFormaatKop at the start of the bytes.
        if (blijft)
            QVERIFY(a.commentaar->bytes.startsWith(eigenFormaatKop()));
        // The student page shows the comment panel only for an item that keeps its comment.
        o.venster->tabSet1()->setCurrentIndex(1);
        // treeView2 is the tree on the student page. The comment panel there is hidden exactly
        // when A lost its comment.
        ItemBoom* boom = o.venster->treeView2();
        boom->setCurrentItem(zoek(*boom, QStringLiteral("A")));
        QCOMPARE(o.venster->studentPagina()->panel3->isHidden(), !blijft);
    }

    // Types part of A's comment, switches bold on for the rest, commits by moving to B, then
    // selects A again to see the stored version reloaded.
    void opgeslagenCommentaarKomtTerug() {
        Opstelling o;
        o.typ(QStringLiteral("Eerste regel"));
        o.knop("ToolButton41")->click();
        o.typ(QStringLiteral(" vet"));
        o.selecteer(QStringLiteral("B"));
        tstarter& a = *o.item(QStringLiteral("A"));
        QVERIFY(a.heeftCommentaar);
        QVERIFY(!a.commentaarIsRtf);
        // The typed pieces join into "Eerste regel vet". The stored blob is not marked as RTF.
        QCOMPARE(tekstVan(*a.commentaar), QStringLiteral("Eerste regel vet"));
        // The editor shows B's (empty) comment now, then A's again with its bold word.
        QCOMPARE(o.editor->toPlainText(), QString());
        o.selecteer(QStringLiteral("A"));
        QTextCursor c = o.editor->document()->find(QStringLiteral("vet"));
        // The bold word survives the round trip through storage. Loading a stored comment does not
        // count as a change.
        QVERIFY(c.charFormat().fontWeight() >= QFont::Bold);
        QVERIFY(!o.ce->gewijzigd());
    }

    // One row is valid RTF marked as such; the other is bytes of no known form that still contain
    // a readable run. In both, the editor must show the text while the stored bytes stay untouched
    // until the author edits.
    void oudFormaatAlleenNaWijziging_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("isRtf");
        QTest::addColumn<QString>("leesbaar");
        QTest::newRow("rtf") << rtfCommentaar << true << "vette uitleg";
        // The literal is split after \x03 because a hex escape would otherwise also consume the
        // following "B", which is a hex digit. Taking sizeof minus one drops only the terminating
        // NUL, so the explicit \x00 and \x07 stay in the data.
        const char vreemd[] = "-8 1 2\r\n\x01\x02\x03"
                              "Binaire tekst van elders\x00\x07";
        QTest::newRow("onbekend formaat")
            << QByteArray(vreemd, sizeof vreemd - 1) << false << "Binaire tekst van elders";
    }
    void oudFormaatAlleenNaWijziging() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, isRtf);
        QFETCH(QString, leesbaar);
        Opstelling o;
        tstarter& a = *o.item(QStringLiteral("A"));
        a.heeftCommentaar = true;
        a.commentaar = tRVF{bytes};
        a.commentaarIsRtf = isRtf;
        o.venster->toonstarter();
        QVERIFY(o.editor->toPlainText().contains(leesbaar));
        // Looked at and left: the bytes stay as they were.
        o.selecteer(QStringLiteral("B"));
        o.selecteer(QStringLiteral("A"));
        o.venster->tabSet1()->setCurrentIndex(1);
        o.venster->tabSet1()->setCurrentIndex(0);
        o.selecteer(QStringLiteral("B"));
        QCOMPARE(a.commentaar->bytes, bytes);
        QCOMPARE(a.commentaarIsRtf, isRtf);
        QVERIFY(!o.venster->gids().gewijzigd);
        // Changed: written back in the program's own format, no longer marked as RTF.
        o.selecteer(QStringLiteral("A"));
        // Putting the cursor at the end makes the typed words the comment's last text, which the
        // endsWith check below depends on.
        QTextCursor eind(o.editor->document());
        eind.movePosition(QTextCursor::End);
        o.editor->setTextCursor(eind);
        o.typ(QStringLiteral(" erbij"));
        o.selecteer(QStringLiteral("B"));
        // Once the author has edited the comment, it is stored in the program's own format and the
        // RTF flag is dropped. The old readable text is still kept.
        QVERIFY(a.commentaar->bytes.startsWith(eigenFormaatKop()));
        QVERIFY(!a.commentaarIsRtf);
        QVERIFY(tekstVan(*a.commentaar).contains(leesbaar));
        QVERIFY(tekstVan(*a.commentaar).endsWith(QStringLiteral(" erbij")));
    }

    void lettertypeKeuzes() {
        Opstelling o;
        const Werkbalken& b = o.ce->werkbalken();
        o.typ(QStringLiteral("woord"));
        o.editor->selectAll();
        // ScriptDialogen counts beeps in piepjes, and every check compares against the running
        // total.
        ScriptDialogen d;
        // A name that is not in the list only beeps.
        b.cmbFont->setCurrentIndex(-1);
        b.cmbFont->setEditText(QStringLiteral("Geen Bestaand Lettertype"));
        // The click handler is called directly here; later steps reach the same path by pressing
        // Return in the box.
        o.ce->cmbFontClick();
        QCOMPARE(d.piepjes, 1);
        // A known name in another case selects its entry and goes to the selected text.
        const int gewoon = b.cmbFont->findText(QStringLiteral("Liberation Serif"));
        // Stops with a clear message on a machine where the expected font is not installed,
        // instead of failing later on an index of -1.
        QVERIFY2(gewoon >= 0, "Liberation fonts missing");
        b.cmbFont->setCurrentIndex(-1);
        b.cmbFont->setEditText(QStringLiteral("liberation serif"));
        // Return in the line edit is the user's route. The lower-case name must be matched to the
        // listed entry without a beep, and then applied to the selected word.
        QTest::keyClick(b.cmbFont->lineEdit(), Qt::Key_Return);
        QCOMPARE(d.piepjes, 1);
        QCOMPARE(b.cmbFont->currentIndex(), gewoon);
        QTextCursor c = o.editor->document()->find(QStringLiteral("woord"));
        QCOMPARE(c.charFormat().fontFamilies().toStringList().value(0),
                 QStringLiteral("Liberation Serif"));
        // A size that is not a whole number beeps; a whole number is applied.
        o.editor->selectAll();
        // "12,5" is not a whole number, so it is rejected with the second beep and nothing is
        // applied. "18" is then accepted.
        b.cmbFontSize->setEditText(QStringLiteral("12,5"));
        o.ce->cmbFontSizeClick();
        QCOMPARE(d.piepjes, 2);
        b.cmbFontSize->setEditText(QStringLiteral("18"));
        QTest::keyClick(b.cmbFontSize->lineEdit(), Qt::Key_Return);
        QCOMPARE(d.piepjes, 2);
        c = o.editor->document()->find(QStringLiteral("woord"));
        QCOMPARE(c.charFormat().fontPointSize(), 18.0);
        QVERIFY(!o.paneel->stijlBijwerken());
        // Moving the cursor into other text shows that text's font in the boxes, applying nothing.
        QTextCursor begin(o.editor->document());
        begin.insertText(QStringLiteral("x"), QTextCharFormat());
        begin.setPosition(0);
        begin.movePosition(QTextCursor::NextCharacter);
        o.editor->setTextCursor(begin);
        QCOMPARE(b.cmbFont->currentText(), QStringLiteral("Arial"));
        QCOMPARE(b.cmbFontSize->currentText(), QStringLiteral("10"));
        // An unchanged beep count shows that moving the cursor did not feed a rejected value to
        // either handler.
        QCOMPARE(d.piepjes, 2);
    }

    // Picks a font and size, commits each through its handler, then creates item "Nieuw" through
    // BitBtn1Click, answering its name prompt by script.
    void herstelLettertypeVoorNieuwItem() {
        Opstelling o;
        const Werkbalken& b = o.ce->werkbalken();
        const int serif = b.cmbFont->findText(QStringLiteral("Liberation Serif"));
        QVERIFY(serif >= 0);
        b.cmbFont->setCurrentIndex(serif);
        o.ce->cmbFontClick();
        const int maat = b.cmbFontSize->findText(QStringLiteral("14"));
        QVERIFY(maat >= 0);
        b.cmbFontSize->setCurrentIndex(maat);
        o.ce->cmbFontSizeClick();
        ScriptDialogen d;
        d.antwoord(QStringLiteral("Nieuw"));
        o.venster->commandos().BitBtn1Click();
        // The commit saved the choice; the new item's editor starts with it and is untouched.
        QCOMPARE(o.paneel->fontKeuze, serif);
        QCOMPARE(o.paneel->fontGrootteKeuze, b.cmbFontSize->findText(QStringLiteral("14")));
        QCOMPARE(b.cmbFont->currentText(), QStringLiteral("Liberation Serif"));
        QCOMPARE(b.cmbFontSize->currentText(), QStringLiteral("14"));
        QVERIFY(!o.ce->gewijzigd());
        o.typ(QStringLiteral("tekst"));
        QTextCursor c = o.editor->document()->find(QStringLiteral("tekst"));
        QCOMPARE(c.charFormat().fontFamilies().toStringList().value(0),
                 QStringLiteral("Liberation Serif"));
        QCOMPARE(c.charFormat().fontPointSize(), 14.0);
        QCOMPARE(d.piepjes, 0);
        // An item that is left untouched gets no comment.
        o.venster->treeView1()->setCurrentItem(o.venster->treeView1()->topLevelItem(0));
        d.antwoord(QStringLiteral("Leeg"));
        o.venster->commandos().BitBtn1Click();
        o.venster->treeView1()->setCurrentItem(o.venster->treeView1()->topLevelItem(0));
        QVERIFY(!o.item(QStringLiteral("Leeg"))->commentaar);
        QVERIFY(!o.item(QStringLiteral("Leeg"))->heeftCommentaar);
    }

    // Checks that CoolBar1 holds exactly three bands, each with its buttons in a fixed order.
    void werkbalken() {
        Opstelling o;
        QWidget* coolBar = o.ce->CoolBar1();
        QCOMPARE(coolBar->objectName(), QStringLiteral("CoolBar1"));
        const QList<QToolBar*> banden = coolBar->findChildren<QToolBar*>();
        QCOMPARE(banden.size(), 3);
        const Werkbalken& b = o.ce->werkbalken();
        QCOMPARE(
            bandInhoud(b.ToolBar1),
            QStringLiteral("11 1 2 | 13 22 32 | 17 18 19 | 20 21 | 46 27 | 48 52 55 56 58 59"));
        QCOMPARE(bandInhoud(b.ToolBar2),
                 QStringLiteral("39 49 50 51 8 57 61 54 53 | 12 9 14 15 16 23 24 45 25 26"));
        QCOMPARE(bandInhoud(b.ToolBar3),
                 QStringLiteral("cmbFontSize cmbFont 41 42 43 44 29 | 30 31 36 38 47"));
        QCOMPARE(b.cmbFont->maxVisibleItems(), 20);
        QCOMPARE(b.cmbFontSize->maxVisibleItems(), 20);
        // The four alignment buttons form one group with one of them down.
        int neer = 0;
        for (const char* n : {"ToolButton49", "ToolButton50", "ToolButton51", "ToolButton8"})
            neer += o.knop(n)->isChecked() ? 1 : 0;
        QCOMPARE(neer, 1);
        // Hints as the authoring page shows them.
        QCOMPARE(o.knop("ToolButton53")->toolTip(), QStringLiteral("Inspringen verkleinen"));
        QCOMPARE(o.knop("ToolButton53")->statusTip(), QString());
        QCOMPARE(o.knop("ToolButton11")->hint(),
                 QStringLiteral("Nieuw|Opent een nieuw blanco document"));
        QCOMPARE(o.knop("ToolButton30")->hint(),
                 QStringLiteral(
                     "Vergroot letterype met 1 punt|Vergroot lettertype van tekst met 1 punt"));
        QCOMPARE(o.knop("ToolButton61")->hint(),
                 QStringLiteral("Nummering|Voegt toe of verwijderd opsommingstekens"));
        QCOMPARE(o.knop("ToolButton47")->hint(),
                 QStringLiteral("Invoegen Hyperlink|Invoegen van een hypertekst link"));
        QVERIFY(!o.knop("ToolButton56")->hint().isEmpty());
        // The ruler: margins of 2.54 cm, a default tab every 1.27 cm.
        QCOMPARE(o.ce->RVRuler1()->objectName(), QStringLiteral("RVRuler1"));
        QCOMPARE(o.ce->RVRuler1()->margeLinks(), 2.54);
        QCOMPARE(o.ce->RVRuler1()->margeRechts(), 2.54);
        QCOMPARE(o.ce->RVRuler1()->tabbreedte(), 1.27);
        // The pop-up menu of the editor.
        QCOMPARE(o.ce->RVAPopupMenu1()->objectName(), QStringLiteral("RVAPopupMenu1"));
        QVERIFY(o.ce->RVAPopupMenu1()->actions().contains(
            richViewActies().actie(RichViewActies::plakken)));
        // With CustomContextMenu, Qt emits customContextMenuRequested instead of showing its own
        // menu.
        QCOMPARE(o.editor->contextMenuPolicy(), Qt::CustomContextMenu);

        // On a screen exactly 800 pixels wide sixteen buttons go.
        o.paneel->verbergKnoppenVoorSmalScherm();
        QCOMPARE(bandInhoud(b.ToolBar1),
                 QStringLiteral("11 1 2 | 13 22 32 | 17 18 19 | 20 21 | 46 27 |"));
        QCOMPARE(bandInhoud(b.ToolBar2), QStringLiteral("39 49 50 51 8 57 61 54 53 | 12 45"));
        QCOMPARE(bandInhoud(b.ToolBar3),
                 QStringLiteral("cmbFontSize cmbFont 41 42 43 | 30 31 36 38 47"));
    }

    void eersteActivering() {
        Opstelling o;
        RichViewActies& acties = richViewActies();
        // The guide's item-list colour is the background of new documents and of the editor.
        QCOMPARE(acties.standaardAchtergrond(), naarKleur(o.venster->gids().boomKleur));
        QCOMPARE(o.editor->palette().color(QPalette::Base), naarKleur(o.venster->gids().boomKleur));
        const QString geavanceerd = acties.actie(RichViewActies::lettertypeUitgebreid)->text();
        QVERIFY(geavanceerd.endsWith(QStringLiteral(" (Advanced)")));
        QVERIFY(acties.actie(RichViewActies::lettertype)
                    ->text()
                    .endsWith(QStringLiteral(" (Standard)")));
        // Running it again changes nothing.
        o.paneel->rvfactiveren(0x0000FF);
        o.paneel->vertaalActies();
        QCOMPARE(acties.actie(RichViewActies::lettertypeUitgebreid)->text(), geavanceerd);
        QCOMPARE(acties.standaardAchtergrond(), naarKleur(o.venster->gids().boomKleur));
        // Read-only under the restriction on item texts.
        o.paneel->zetCommentaarAlleenLezen(true);
        o.typ(QStringLiteral("x"));
        QCOMPARE(o.editor->toPlainText(), QString());
        o.paneel->zetCommentaarAlleenLezen(false);
        o.typ(QStringLiteral("x"));
        QCOMPARE(o.editor->toPlainText(), QStringLiteral("x"));
    }

    void linkOpCtrlKlik() {
        Opstelling o;
        tstarter& a = *o.item(QStringLiteral("A"));
        a.heeftCommentaar = true;
        a.commentaar = tRVF{QByteArray(
            "<html><body><p>Zie <a href=\"http://www.example.org/x\">hier</a>.</p></body></html>")};
        o.venster->toonstarter();
        // OpnameStarter records launches instead of performing them, and regels() lists each one
        // as "shellOpen" followed by the link.
        OpnameStarter starter;
        QTextCursor c = o.editor->document()->find(QStringLiteral("hier"));
        // find leaves the cursor at the end of the match, so cursorRect marks the end of "hier".
        // Eight pixels to the left lands inside the word, and anchorAt confirms the point is on
        // the link before any click.
        const QRect r = o.editor->cursorRect(c);
        const QPoint p(r.left() - 8, r.center().y());
        QCOMPARE(o.editor->anchorAt(p), QStringLiteral("http://www.example.org/x"));
        // A plain click only places the cursor; Ctrl+click follows the link.
        QTest::mouseClick(o.editor->viewport(), Qt::LeftButton, {}, p);
        QVERIFY(starter.starts.empty());
        QTest::mouseClick(o.editor->viewport(), Qt::LeftButton, Qt::ControlModifier, p);
        QCOMPARE(starter.regels(),
                 QStringList{QStringLiteral("shellOpen http://www.example.org/x")});
        // Following a link is not an edit of the comment.
        QVERIFY(!o.ce->gewijzigd());
    }

    // The tool bands' save, new and open commands clear the document's own modified mark; the
    // item still gets what the editor shows.
    void opslaanNieuwOpenenGaanNaarHetItem_data() {
        QTest::addColumn<QString>("opdracht");
        QTest::addColumn<QString>("verwacht"); // the comment's text afterwards; empty: no comment
        QTest::newRow("opslaan in een bestand") << "opslaan"
                                                << "Uitleg bij A en meer";
        QTest::newRow("nieuw document") << "nieuw"
                                        << "";
        QTest::newRow("bestand openen") << "openen"
                                        << "Uit een bestand";
    }
    void opslaanNieuwOpenenGaanNaarHetItem() {
        QFETCH(QString, opdracht);
        QFETCH(QString, verwacht);
        // The source file is written before the window exists. The temporary directory and both
        // files are removed when the test ends.
        QTemporaryDir map;
        ScriptDialogen dialogen;
        QTextDocument bron;
        bron.setPlainText(QStringLiteral("Uit een bestand"));
        bewaarHostBestand(bron, map.filePath(QStringLiteral("bron.rvf")));
        Opstelling o;
        tstarter& a = *o.item(QStringLiteral("A"));
        a.heeftCommentaar = true;
        a.commentaar = tRVF{QByteArray("<html><body><p>Uitleg bij A</p></body></html>")};
        o.venster->toonstarter();
        // zetDoel points the shared actions at this editor, so the band buttons act on it.
        richViewActies().zetDoel(o.editor);
        if (opdracht == QLatin1String("opslaan")) {
            o.editor->moveCursor(QTextCursor::End);
            o.typ(QStringLiteral(" en meer"));
            // The scripted save dialog is answered with a path converted by naarWindows;
            // ToolButton2 saves, ToolButton11 starts a new document and ToolButton1 opens a file.
            dialogen.antwoord(naarWindows(map.filePath(QStringLiteral("kopie.rvf"))));
            o.knop("ToolButton2")->click();
            QVERIFY(QFile::exists(map.filePath(QStringLiteral("kopie.rvf"))));
        } else if (opdracht == QLatin1String("nieuw")) {
            o.knop("ToolButton11")->click();
        } else {
            dialogen.antwoord(naarWindows(map.filePath(QStringLiteral("bron.rvf"))));
            o.knop("ToolButton1")->click();
        }
        // Each command clears the document's own modified mark, yet the comment editor still
        // reports a change. Leaving A therefore stores what the editor shows: the extended text,
        // nothing for a new blank document, or the opened file's text.
        QVERIFY(!o.editor->document()->isModified());
        QVERIFY(o.ce->gewijzigd());
        o.selecteer(QStringLiteral("B"));
        QVERIFY(o.venster->gids().gewijzigd);
        QCOMPARE(a.heeftCommentaar, !verwacht.isEmpty());
        QCOMPARE(a.commentaar.has_value(), !verwacht.isEmpty());
        if (!verwacht.isEmpty())
            QCOMPARE(tekstVan(*a.commentaar).trimmed(), verwacht);
    }

    void plakkenRtf() {
        Opstelling o;
        o.editor->setFocus();
        // QClipboard takes ownership of the mime data, so it is allocated and never deleted here.
        auto* data = new QMimeData;
        data->setData(QStringLiteral("text/rtf"), rtfCommentaar);
        data->setText(QStringLiteral("alleen tekst"));
        QApplication::clipboard()->setMimeData(data);
        // The clipboard offers both RTF and plain text. The result, with "Oude vette uitleg" and a
        // bold word, shows that the RTF part was used rather than "alleen tekst".
        o.editor->paste();
        QVERIFY(o.editor->toPlainText().contains(QStringLiteral("Oude vette uitleg")));
        QTextCursor c = o.editor->document()->find(QStringLiteral("vette"));
        QVERIFY(c.charFormat().fontWeight() >= QFont::Bold);
        QVERIFY(o.ce->gewijzigd());
        // Moving to B stores the pasted content as A's comment.
        o.selecteer(QStringLiteral("B"));
        QVERIFY(tekstVan(*o.item(QStringLiteral("A"))->commentaar)
                    .contains(QStringLiteral("Oude vette uitleg")));
    }

    // Builds its own window instead of using Opstelling. The RTF flag and the own-format header
    // are then set on the items before the guide is shown.
    void studentZietRtfMetVeiligeLinks() {
        auto venster = maakVenster();
        auto g = maakGids({{QStringLiteral("Oud")}, {QStringLiteral("Nieuw")}});
        g->wortel->kinderen[0]->heeftCommentaar = true;
        g->wortel->kinderen[0]->commentaar = tRVF{rtfCommentaar};
        g->wortel->kinderen[0]->commentaarIsRtf = true;
        g->wortel->kinderen[1]->heeftCommentaar = true;
        g->wortel->kinderen[1]->commentaar =
            tRVF{eigenFormaatKop() +
                 QByteArray("<html><body><p><a href=\"http://x.nl\">x</a></p></body></html>")};
        venster->toonGeopendeGids(std::move(g));
        // The spy is attached before the student tab is opened, so links reported while a comment
        // is shown are caught.
        QSignalSpy gelezen(venster.get(), &TstarterForm::hyperlinkGelezen);
        OpnameStarter starter;
        venster->tabSet1()->setCurrentIndex(1);
        ItemBoom* boom = venster->treeView2();
        boom->setCurrentItem(zoek(*boom, QStringLiteral("Oud")));
        QTextBrowser* rv = venster->studentPagina()->richedit5;
        // Shown formatted, not as the RTF source.
        QVERIFY(rv->toPlainText().contains(QStringLiteral("Oude vette uitleg, zie site.")));
        QVERIFY(!rv->toPlainText().contains(QStringLiteral("\\rtf")));
        QVERIFY(rv->document()->find(QStringLiteral("vette")).charFormat().fontWeight() >=
                QFont::Bold);
        // The link read is reported (each time the comment is shown), and nothing opens until the
        // student clicks it.
        QVERIFY(!gelezen.isEmpty());
        // Each report carries the link's target as its first argument.
        for (const QList<QVariant>& melding : gelezen)
            QCOMPARE(melding[0].toString(), QStringLiteral("http://www.example.org/les"));
        // Cleared so that the check for the own-format item sees only reports made after this
        // point.
        gelezen.clear();
        QVERIFY(starter.starts.empty());
        QTextCursor c = rv->document()->find(QStringLiteral("site"));
        const QRect r = rv->cursorRect(c);
        const QPoint p(r.left() - 8, r.center().y());
        // A plain click is enough on the student page. Only then does exactly one launch appear.
        QTest::mouseClick(rv->viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(starter.regels(),
                 QStringList{QStringLiteral("shellOpen http://www.example.org/les")});
        // A comment in the program's own format reports no link.
        boom->setCurrentItem(zoek(*boom, QStringLiteral("Nieuw")));
        QVERIFY(venster->studentPagina()->richedit5->toPlainText().contains(QLatin1Char('x')));
        QVERIFY(gelezen.isEmpty());
        // The count stays at the one launch from the earlier click: showing an own-format comment
        // opens nothing and reports nothing.
        QCOMPARE(starter.starts.size(), std::size_t(1));
    }
    // A comment naming a private file, a FIFO and endless devices as pictures: the author's
    // editor and the student's view show the item, and nothing named is read; the author's edit
    // keeps the names as they were, without the file's bytes.
    void vijandigCommentaarWordtGetoond() {
        // Called before any window exists. VerbodenBronnen supplies the named paths and reports
        // through aangeraakt whether any of them was touched.
        begrensAdresruimte();
        VerbodenBronnen bronnen;
        auto venster = maakVenster();
        auto g = maakGids({{QStringLiteral("A")}, {QStringLiteral("B")}});
        g->wortel->kinderen[0]->heeftCommentaar = true;
        g->wortel->kinderen[0]->commentaar = tRVF{bronnen.vijandigeHtml(eindelozeApparaten())};
        venster->toonGeopendeGids(std::move(g));
        venster->show();
        ItemPaneel* paneel = venster->itemPaneel();
        RvEditor* editor = paneel->commentaarEditor()->editor();
        venster->treeView1()->setCurrentItem(zoek(*venster->treeView1(), QStringLiteral("A")));
        QVERIFY(editor->toPlainText().contains(QStringLiteral("voor")));
        // grab paints the widget, so whatever rendering would load is exercised, and not only
        // parsing.
        editor->grab();
        editor->setFocus();
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, QStringLiteral("!"));
        venster->treeView1()->setCurrentItem(zoek(*venster->treeView1(), QStringLiteral("B")));
        tstarter* a = ItemBoom::itemVan(zoek(*venster->treeView1(), QStringLiteral("A")));
        QVERIFY(a->commentaar);
        // The typed "!" follows the comment's last text, and the edit is stored.
        QVERIFY(tekstVan(*a->commentaar).contains(QStringLiteral("na!")));
        // The stored bytes keep the private file's path as written, but not the base64 form of its
        // contents.
        QVERIFY(!a->commentaar->bytes.contains(bronnen.geheimBase64()));
        QVERIFY(a->commentaar->bytes.contains(bronnen.geheimPad().toUtf8()));

        venster->tabSet1()->setCurrentIndex(1);
        ItemBoom* boom = venster->treeView2();
        boom->setCurrentItem(zoek(*boom, QStringLiteral("A")));
        QTextBrowser* rv = venster->studentPagina()->richedit5;
        QVERIFY(rv->toPlainText().contains(QStringLiteral("voor")));
        rv->grab();
        // Neither the editing, nor painting the editor, nor showing and painting on the student
        // page touched any named source.
        QVERIFY(!bronnen.aangeraakt());
    }

    // Markup in the guide's own texts — header lines, title, subtitle, an item's name — is shown
    // as text on both pages: nothing it names is read.
    void vijandigeNamenZijnTekst() {
        begrensAdresruimte();
        VerbodenBronnen bronnen;
        // The same image tag is used as a header line, as the title inside bold markup, as the
        // subtitle and as part of an item's name.
        const std::string plaatje = "<img src=\"" + bronnen.geheimPad().toStdString() + "\">";
        auto venster = maakVenster();
        auto g = maakGids({{QStringLiteral("A")}, {QStringLiteral("B")}});
        g->kopRegel1 = plaatje;
        g->titel = "<b>" + plaatje + "</b>";
        g->subtitel = plaatje;
        g->wortel->kinderen[0]->naam = "A" + plaatje;
        venster->toonGeopendeGids(std::move(g));
        venster->show();
        // Waiting until the window is exposed means grab paints the real window with all the
        // guide's texts laid out.
        QVERIFY(QTest::qWaitForWindowExposed(venster.get()));
        venster->grab();
        venster->tabSet1()->setCurrentIndex(1);
        ItemBoom* boom = venster->treeView2();
        boom->setCurrentItem(boom->topLevelItem(0));
        QLabel* naam = venster->studentPagina()->label11;
        // The label shows the tag literally, so its text still contains "<img"; on failure, the
        // message shows what the label holds.
        QVERIFY2(naam->text().contains(QStringLiteral("<img")), qPrintable(naam->text()));
        venster->grab();
        QVERIFY(!bronnen.aangeraakt());
    }
};

// QTEST_MAIN supplies main and the QApplication that the widgets and the clipboard need.
QTEST_MAIN(TstItemPaneelCommentaar)
#include "tst_itempaneel_commentaar.moc"
