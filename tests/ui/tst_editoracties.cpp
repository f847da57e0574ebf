// The shared rich-text actions change the document of the editor they act on: character and
// paragraph formats, lists, tables, pictures, links, find and replace, files and export.

#include "richtext/stijlblad.h"
#include "support/kleineschijf.h"
#include "support/scriptdialogen.h"
#include "ui/editor/achtergronddialoog.h"
#include "ui/editor/cellensplitsendialoog.h"
#include "ui/editor/dialooguitvoerder.h"
#include "ui/editor/editordocument.h"
#include "ui/editor/editorpaden.h"
#include "ui/editor/hyperlinkdialoog.h"
#include "ui/editor/kleurknop.h"
#include "ui/editor/lettertypedialoog.h"
#include "ui/editor/objecteigenschappendialoog.h"
#include "ui/editor/opsommingdialoog.h"
#include "ui/editor/plakken.h"
#include "ui/editor/richviewacties.h"
#include "ui/editor/rveditor.h"
#include "ui/editor/tabelbewerking.h"
#include "ui/editor/tabelinvoegendialoog.h"
#include "ui/editor/zoekdialoog.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

using namespace kvp;
using A = RichViewActies;

namespace {

/// Answers the editor's own dialogs in order: each step fills in a dialog of the expected type
/// and accepts it; a dialog of another type, or one with no step left, is cancelled.
class DialoogScript {
public:
    // Installs a handler for the lifetime of the script and keeps the one it replaced in vorige_,
    // so the destructor can put it back. The handler records each dialog's title before it looks
    // at the steps, so titels lists cancelled dialogs too.
    DialoogScript() {
        vorige_ = installeerDialoogUitvoerder([this](QDialog& d) {
            titels << d.windowTitle();
            // With no step left, returning false cancels the dialog. This is how a script with no
            // steps makes every command's dialog back out.
            if (stappen_.isEmpty())
                return false;
            // Steps are consumed first in, first out. A step is removed even when it rejects the
            // dialog, so a dialog of the wrong type uses up the step meant for a later one.
            return stappen_.takeFirst()(d);
        });
    }
    // Putting the earlier handler back keeps a script scoped: dialogs opened after it is gone no
    // longer reach its steps.
    ~DialoogScript() { installeerDialoogUitvoerder(vorige_); }

    // Queues one step for dialog type D. The step calls invullen only when the dialog really is a
    // D. For example, a TabelInvoegenDialoog step met by a HyperlinkDialoog returns false, and
    // that dialog is cancelled.
    template <class D, class F> void vul(F invullen) {
        stappen_ << [invullen](QDialog& d) {
            D* dialoog = qobject_cast<D*>(&d);
            if (!dialoog)
                return false;
            // invullen works on the live dialog before it is accepted, so checks inside it see the
            // values the dialog opened with.
            invullen(*dialoog);
            return true;
        };
    }
    // Titles of every dialog that reached the handler, in order, whether answered or cancelled.
    // Tests compare or clear this list between commands.
    QStringList titels;

private:
    // Pending answers, oldest first.
    QList<std::function<bool(QDialog&)>> stappen_;
    // The handler in place before this script, restored by the destructor.
    DialoogUitvoerder vorige_;
};

// Only direct children of the root frame are searched, so a table nested in a cell is not found.
// Returns nullptr when the document has no top-level table.
QTextTable* eersteTabel(QTextDocument* doc) {
    for (QTextFrame* f : doc->rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f))
            return t;
    return nullptr;
}

// Encodes a solid image of the given colour as PNG in memory, for writing picture files. RGB32
// carries no alpha, so every pixel has the fill colour.
QByteArray pngBytes(QColor kleur, QSize maat = QSize(24, 16)) {
    QImage beeld(maat, QImage::Format_RGB32);
    beeld.fill(kleur);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    beeld.save(&b, "PNG");
    return bytes;
}

/// The image formats in the document, in order.
QList<QTextImageFormat> afbeeldingen(const QTextDocument* doc) {
    // Walks every block in document order, including blocks inside table cells, and keeps each
    // fragment whose character format is an image format.
    QList<QTextImageFormat> uit;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                uit << it.fragment().charFormat().toImageFormat();
    return uit;
}

} // namespace

// Drives the shared actions against one RvEditor. init and cleanup give every test function, and
// every data row, a new editor with a new document.
class TstEditorActies : public QObject {
    Q_OBJECT

    QTemporaryDir map;
    // Created in init and deleted in cleanup; null between tests.
    RvEditor* e = nullptr;
    // The action set is process-wide. Settings a test changes on it, such as the default
    // background, outlive that test unless they are put back.
    A& acties() { return richViewActies(); }
    // Fails with the action's object name when the action is disabled. A failed QVERIFY2 returns
    // from this helper only, so the calling test carries on to its next line, already marked as
    // failed.
    void doe(A::Actie a) {
        QAction* actie = acties().actie(a);
        QVERIFY2(actie->isEnabled(), qPrintable(actie->objectName()));
        actie->trigger();
    }
    // File names handed to the scripted file dialogs go through naarWindows. Tests compare stored
    // file names against this same form.
    QString pad(const QString& naam) const { return naarWindows(map.filePath(naam)); }
    // Writes into the temporary directory under its native path. A file that cannot be opened
    // fails the test through QVERIFY.
    void schrijf(const QString& naam, const QByteArray& bytes) {
        QFile f(map.filePath(naam));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Replaces the text and selects all of it, so the next character command acts on every
    // character.
    void tekst(const QString& t) {
        e->setPlainText(t);
        e->selectAll();
    }

private slots:
    void init();
    void cleanup();

    // Each _data function adds rows. QtTest runs the test of the same name once per row, and
    // QFETCH reads that row's columns.
    void tekenopmaak_data();
    void tekenopmaak();
    void grootteStappen();
    void uitlijning_data();
    void uitlijning();
    void opsommingEnNummering();
    void inspringenEnRegelafstand();
    void woordAfbrekenEnPaginaEinde();
    void hoofdlettersWisselen();
    void hoofdlettersInCellen();
    void tabelInvoegenRijKolomSamenvoegenSplitsen();
    void kolomInvoegenNaOpenen();
    void celranden();
    void tabelVerwijderenEnSelecteren();
    void illustratieInvoegenEnGrootte();
    void hyperlinkInvoegenBlijftBijOpslaan();
    void zoekenEnVervangen();
    void plakkenVanBestandenEnAfbeeldingen();
    void kleurenVanTekstParagraafEnDocument();
    void nieuwDocumentKrijgtStandaardAchtergrond();
    void exporteren_data();
    void exporteren();
    void openenVanAnderFormaatVraagtNaamBijOpslaan();
    void volleSchijfLaatOudBestandStaan_data();
    void volleSchijfLaatOudBestandStaan();
    void alleenLezenSchakeltWijzigingenUit();
    void onbekendFormaatWordtNietOngevraagdOverschreven();
    void stijlbladPerEditor();
    void opmaakBlijftBijOpslaanEnLaden();
    void uitgebreidLettertypeBlijftBijOpslaan();
    void elkeOpdrachtLoopt_data();
    void elkeOpdrachtLoopt();
};

// Registers the new editor with the shared actions, makes it their target and starts a new
// document in it, so the actions work on this editor.
void TstEditorActies::init() {
    e = new RvEditor;
    e->resize(600, 400);
    acties().registreer(e);
    acties().zetDoel(e);
    acties().nieuwDocument(e);
}

// Deletes this test's editor; the next init builds a new one.
void TstEditorActies::cleanup() {
    delete e;
    e = nullptr;
}

// The columns hold the action, the QTextFormat property it sets and the value expected while it is
// on. Enums are stored as int, so the rows need no registered metatypes.
void TstEditorActies::tekenopmaak_data() {
    QTest::addColumn<int>("actie");
    QTest::addColumn<int>("eigenschap");
    QTest::addColumn<QVariant>("aan");
    QTest::newRow("vet") << int(A::vet) << int(QTextFormat::FontWeight)
                         << QVariant(int(QFont::Bold));
    QTest::newRow("schuin") << int(A::schuin) << int(QTextFormat::FontItalic) << QVariant(true);
    QTest::newRow("onderstreept") << int(A::onderstreept) << int(QTextFormat::TextUnderlineStyle)
                                  << QVariant(int(QTextCharFormat::SingleUnderline));
    QTest::newRow("doorhalen") << int(A::doorhalen) << int(QTextFormat::FontStrikeOut)
                               << QVariant(true);
    QTest::newRow("bovenstreep") << int(A::bovenstreep) << int(QTextFormat::FontOverline)
                                 << QVariant(true);
    QTest::newRow("hoofdletters") << int(A::hoofdletters) << int(QTextFormat::FontCapitalization)
                                  << QVariant(int(QFont::AllUppercase));
}

// Toggles each character command on and off over selected text. Values are compared with toInt, so
// true compares as 1 and a style enum compares as its number.
void TstEditorActies::tekenopmaak() {
    QFETCH(int, actie);
    QFETCH(int, eigenschap);
    QFETCH(QVariant, aan);
    tekst(QStringLiteral("opmaak"));
    doe(A::Actie(actie));
    QCOMPARE(e->textCursor().charFormat().property(eigenschap).toInt(), aan.toInt());
    QVERIFY(acties().actie(A::Actie(actie))->isChecked());
    // The second trigger turns the format off again and unchecks the action.
    doe(A::Actie(actie));
    QVERIFY(e->textCursor().charFormat().property(eigenschap).toInt() != aan.toInt());
    QVERIFY(!acties().actie(A::Actie(actie))->isChecked());
    // Undo takes the command back as one step.
    e->undo();
    // After undoing the second trigger the property is back at its on value, so the first
    // trigger's change is still in place.
    QCOMPARE(e->textCursor().charFormat().property(eigenschap).toInt(), aan.toInt());
}

// Two runs of text at 10 and 20 points are selected together. Each size command then changes each
// run from that run's own size.
void TstEditorActies::grootteStappen() {
    QTextCursor c = e->textCursor();
    QTextCharFormat klein, groot;
    klein.setFontPointSize(10);
    groot.setFontPointSize(20);
    c.insertText(QStringLiteral("klein"), klein);
    c.insertText(QStringLiteral("groot"), groot);
    e->selectAll();
    // Reads the size of the character at pos. A cursor reports the format of the character before
    // it, so it is placed one further on. pos 0 reads the first character of the 10-point run; pos
    // 6 reads the second character of the 20-point run, which starts at 5.
    auto grootteOp = [this](int pos) {
        QTextCursor k(e->document());
        k.setPosition(pos + 1);
        return k.charFormat().fontPointSize();
    };
    // Traced: the point steps move each run by one (10→11 and 20→21 here, 11→10 and 20→19 at the
    // end). vergroten and verkleinen take the first run 11→12→11 but the second 21→22→20, so
    // verkleinen from 22 does not land back on 21.
    doe(A::vergrotenPunt);
    QCOMPARE(grootteOp(0), 11.0);
    QCOMPARE(grootteOp(6), 21.0);
    doe(A::vergroten);
    QCOMPARE(grootteOp(0), 12.0);
    QCOMPARE(grootteOp(6), 22.0);
    doe(A::verkleinen);
    QCOMPARE(grootteOp(0), 11.0);
    QCOMPARE(grootteOp(6), 20.0);
    doe(A::verkleinenPunt);
    QCOMPARE(grootteOp(0), 10.0);
    QCOMPARE(grootteOp(6), 19.0);
}

// Left comes last. Its test first aligns the first block right, so that the command has something
// to change.
void TstEditorActies::uitlijning_data() {
    QTest::addColumn<int>("actie");
    QTest::addColumn<int>("uitlijning");
    QTest::newRow("centreren") << int(A::centreren) << int(Qt::AlignHCenter);
    QTest::newRow("rechts") << int(A::uitlijnenRechts) << int(Qt::AlignRight);
    QTest::newRow("uitvullen") << int(A::uitvullen) << int(Qt::AlignJustify);
    QTest::newRow("links") << int(A::uitlijnenLinks) << int(Qt::AlignLeft);
}

void TstEditorActies::uitlijning() {
    QFETCH(int, actie);
    QFETCH(int, uitlijning);
    e->setPlainText(QStringLiteral("een\ntwee\ndrie"));
    // Paragraphs start left-aligned. For the left command the first block is therefore made
    // right-aligned first; otherwise the check would pass without the command doing anything.
    if (actie == A::uitlijnenLinks)
        rv::zetUitlijning(QTextCursor(e->document()), Qt::AlignRight);
    // The selection runs from the start of the first block to the start of the second, so it
    // touches the first two blocks and not the third.
    QTextCursor c(e->document());
    c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    e->setTextCursor(c);
    doe(A::Actie(actie));
    QCOMPARE(int(e->document()->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask),
             uitlijning);
    QCOMPARE(
        int(e->document()->begin().next().blockFormat().alignment() & Qt::AlignHorizontal_Mask),
        uitlijning);
    // The third block is outside the selection and keeps the default alignment, which reads as
    // left. For the left command it therefore matches, and the check is waived.
    QVERIFY(int(e->document()->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask) !=
                uitlijning ||
            actie == A::uitlijnenLinks);
    // One of the four is down.
    int aan = 0;
    for (A::Actie a : {A::uitlijnenLinks, A::centreren, A::uitlijnenRechts, A::uitvullen})
        aan += acties().actie(a)->isChecked() ? 1 : 0;
    QCOMPARE(aan, 1);
    QVERIFY(acties().actie(A::Actie(actie))->isChecked());
}

// The three selected paragraphs become one list. Later commands change that list's style rather
// than build a new list, and only the action for the active style is checked.
void TstEditorActies::opsommingEnNummering() {
    e->setPlainText(QStringLiteral("een\ntwee\ndrie"));
    e->selectAll();
    doe(A::opsomming);
    QTextList* lijst = e->document()->begin().textList();
    QVERIFY(lijst);
    QCOMPARE(lijst->count(), 3);
    QCOMPARE(lijst->format().style(), QTextListFormat::ListDisc);
    QVERIFY(acties().actie(A::opsomming)->isChecked());
    // Numbering on a bulleted selection turns the same three-item list decimal.
    doe(A::nummering);
    lijst = e->document()->begin().textList();
    QVERIFY(lijst);
    QCOMPARE(lijst->format().style(), QTextListFormat::ListDecimal);
    QCOMPARE(lijst->count(), 3);
    QVERIFY(acties().actie(A::nummering)->isChecked());
    QVERIFY(!acties().actie(A::opsomming)->isChecked());
    // Numbering again on a numbered list takes every block out of the list.
    doe(A::nummering);
    for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next())
        QVERIFY(!b.textList());

    // The dialog step picks upper-case Roman numerals at indent 2. The recorded titles show that
    // exactly one dialog opened, and which one.
    DialoogScript script;
    script.vul<OpsommingDialoog>(
        [](OpsommingDialoog& d) { d.zetStijl(QTextListFormat::ListUpperRoman, 2); });
    doe(A::opsommingEnNummering);
    QCOMPARE(script.titels, QStringList{QStringLiteral("Opsommingstekens en nummering")});
    lijst = e->document()->begin().textList();
    QVERIFY(lijst);
    QCOMPARE(lijst->format().style(), QTextListFormat::ListUpperRoman);
    QCOMPARE(lijst->format().indent(), 2);
}

// Two increases and one decrease leave indent 1. Each line-spacing command sets a proportional
// height in percent and checks its own action.
void TstEditorActies::inspringenEnRegelafstand() {
    tekst(QStringLiteral("alinea"));
    doe(A::inspringenVergroten);
    doe(A::inspringenVergroten);
    QCOMPARE(e->textCursor().blockFormat().indent(), 2);
    doe(A::inspringenVerkleinen);
    QCOMPARE(e->textCursor().blockFormat().indent(), 1);
    for (auto [actie, procent] : {std::pair{A::regelruimte15, 150}, std::pair{A::regelruimte2, 200},
                                  std::pair{A::regelruimte1, 100}}) {
        doe(actie);
        QCOMPARE(e->textCursor().blockFormat().lineHeightType(),
                 int(QTextBlockFormat::ProportionalHeight));
        QCOMPARE(qRound(e->textCursor().blockFormat().lineHeight()), procent);
        QVERIFY(acties().actie(actie)->isChecked());
    }
    // A list item is indented by its list level.
    doe(A::opsomming);
    doe(A::inspringenVergroten);
    QCOMPARE(e->textCursor().block().textList()->format().indent(), 2);
    QCOMPARE(e->textCursor().block().textList()->format().style(), QTextListFormat::ListCircle);
}

// Word wrapping starts checked. Turning it off sets nonBreakableLines on the paragraph, and
// turning it on again clears that.
void TstEditorActies::woordAfbrekenEnPaginaEinde() {
    tekst(QStringLiteral("een lange regel"));
    QVERIFY(acties().actie(A::woordAfbreken)->isChecked());
    doe(A::woordAfbreken);
    QVERIFY(e->textCursor().blockFormat().nonBreakableLines());
    QVERIFY(!acties().actie(A::woordAfbreken)->isChecked());
    doe(A::woordAfbreken);
    QVERIFY(!e->textCursor().blockFormat().nonBreakableLines());

    // Position 4 is just after "een ", so the page break splits the paragraph there and the second
    // half starts a new page.
    QTextCursor c(e->document());
    c.setPosition(4);
    e->setTextCursor(c);
    doe(A::paginaEindeInvoegen);
    QCOMPARE(e->document()->blockCount(), 2);
    QCOMPARE(e->document()->lastBlock().text(), QStringLiteral("lange regel"));
    QVERIFY(e->document()->lastBlock().blockFormat().pageBreakPolicy() &
            QTextFormat::PageBreak_AlwaysBefore);
    QVERIFY(!(e->document()->begin().blockFormat().pageBreakPolicy() &
              QTextFormat::PageBreak_AlwaysBefore));
    // Once the break is removed, no paragraph carries one, and the remove action is disabled.
    doe(A::paginaEindeVerwijderen);
    QVERIFY(!(e->document()->lastBlock().blockFormat().pageBreakPolicy() &
              QTextFormat::PageBreak_AlwaysBefore));
    QVERIFY(!acties().actie(A::paginaEindeVerwijderen)->isEnabled());
}

// Each trigger moves to the next form in a cycle of three: all upper case, then each word
// capitalised, then all lower case.
void TstEditorActies::hoofdlettersWisselen() {
    QTextCursor c = e->textCursor();
    QTextCharFormat vet;
    vet.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("de "));
    c.insertText(QStringLiteral("grote"), vet);
    c.insertText(QStringLiteral(" stad"));
    e->selectAll();
    doe(A::hoofdlettersWisselen);
    QCOMPARE(e->toPlainText(), QStringLiteral("DE GROTE STAD"));
    doe(A::hoofdlettersWisselen);
    QCOMPARE(e->toPlainText(), QStringLiteral("De Grote Stad"));
    doe(A::hoofdlettersWisselen);
    QCOMPARE(e->toPlainText(), QStringLiteral("de grote stad"));
    // Each piece kept its own format.
    QTextCursor k(e->document());
    // setPosition(5) reads the character before it, the "r" inside the bold run that covers
    // positions 3 to 7. Position 2 reads the "e" of the plain "de ".
    k.setPosition(5);
    QCOMPARE(k.charFormat().fontWeight(), int(QFont::Bold));
    k.setPosition(2);
    QVERIFY(k.charFormat().fontWeight() != QFont::Bold);
}

// On selected cells only the text of those cells changes, each cell keeping its own text.
void TstEditorActies::hoofdlettersInCellen() {
    // A 2×3 table is filled row by row: index i goes to row i/3, column i%3, so "ef" is in (0,2)
    // and "kl" in (1,2).
    QTextCursor c = e->textCursor();
    QTextTable* t = rv::voegTabelIn(c, 2, 3, rv::standaardTabelOpmaak());
    const QStringList teksten = {QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("ef"),
                                 QStringLiteral("gh"), QStringLiteral("ij"), QStringLiteral("kl")};
    for (int i = 0; i < teksten.size(); ++i)
        t->cellAt(i / 3, i % 3).firstCursorPosition().insertText(teksten[i]);
    const QString voor = e->document()->toHtml();
    // The anchor is in (0,0) and the position in (1,1), so the selected cells are rows 0–1 by
    // columns 0–1, leaving column 2 out.
    QTextCursor s = t->cellAt(0, 0).firstCursorPosition();
    s.setPosition(t->cellAt(1, 1).firstCursorPosition().position(), QTextCursor::KeepAnchor);
    e->setTextCursor(s);
    doe(A::hoofdlettersWisselen);
    QStringList na;
    for (int i = 0; i < teksten.size(); ++i)
        na << t->cellAt(i / 3, i % 3).firstCursorPosition().block().text();
    QCOMPARE(na, QStringList({QStringLiteral("AB"), QStringLiteral("CD"), QStringLiteral("ef"),
                              QStringLiteral("GH"), QStringLiteral("IJ"), QStringLiteral("kl")}));
    // One undo restores the HTML exactly, so the change to all four cells was recorded as a single
    // step.
    e->undo();
    QCOMPARE(e->document()->toHtml(), voor);
}

void TstEditorActies::tabelInvoegenRijKolomSamenvoegenSplitsen() {
    DialoogScript script;
    script.vul<TabelInvoegenDialoog>([](TabelInvoegenDialoog& d) {
        d.kolommen->setValue(3);
        d.rijen->setValue(2);
    });
    // rijOnder is disabled while the document has no table.
    QVERIFY(!acties().actie(A::rijOnder)->isEnabled());
    doe(A::tabelInvoegen);
    QTextTable* t = eersteTabel(e->document());
    QVERIFY(t);
    QCOMPARE(t->rows(), 2);
    QCOMPARE(t->columns(), 3);
    // The cursor is left in the first row of the new table.
    QCOMPARE(t->cellAt(e->textCursor()).row(), 0);

    t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("a"));
    t->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("b"));
    // Traced from (1,1): a row below gives 3 rows. A row above gives 4 and shifts the cursor's row
    // to 2. A column left of column 1 gives 4 columns and moves "b" from column 1 to 2. A column
    // to the right gives 5.
    e->setTextCursor(t->cellAt(1, 1).firstCursorPosition());
    doe(A::rijOnder);
    QCOMPARE(t->rows(), 3);
    doe(A::rijBoven);
    QCOMPARE(t->rows(), 4);
    QCOMPARE(t->cellAt(e->textCursor()).row(), 2);
    doe(A::kolomLinks);
    QCOMPARE(t->columns(), 4);
    QCOMPARE(t->cellAt(0, 2).firstCursorPosition().block().text(), QStringLiteral("b"));
    doe(A::kolomRechts);
    QCOMPARE(t->columns(), 5);

    // Select cells (0,0)-(0,2) and merge them.
    QTextCursor sel = t->cellAt(0, 0).firstCursorPosition();
    sel.setPosition(t->cellAt(0, 2).firstCursorPosition().position(), QTextCursor::KeepAnchor);
    e->setTextCursor(sel);
    doe(A::cellenSamenvoegen);
    // The three merged cells become one cell spanning three columns, and the text of (0,0) is
    // kept.
    QCOMPARE(t->cellAt(0, 0).columnSpan(), 3);
    QVERIFY(t->cellAt(0, 0).firstCursorPosition().block().text().contains(QLatin1Char('a')));

    // Split the merged cell back into three columns, then a plain cell into two rows.
    e->setTextCursor(t->cellAt(0, 0).firstCursorPosition());
    // The second step is queued only now, because the first was used up by the insert dialog.
    script.vul<CellenSplitsenDialoog>([](CellenSplitsenDialoog& d) {
        d.kolommen->setValue(3);
        d.rijen->setValue(1);
    });
    doe(A::cellenSplitsen);
    // Splitting into three columns gives back three one-column cells, while the table keeps its 5
    // columns.
    QCOMPARE(t->cellAt(0, 0).columnSpan(), 1);
    QCOMPARE(t->cellAt(0, 2).column(), 2);
    QCOMPARE(t->columns(), 5);

    e->setTextCursor(t->cellAt(3, 4).firstCursorPosition());
    script.vul<CellenSplitsenDialoog>([](CellenSplitsenDialoog& d) {
        d.kolommen->setValue(1);
        d.rijen->setValue(2);
    });
    // Splitting (3,4) into two rows adds a row, so 4 rows become 5.
    doe(A::cellenSplitsen);
    QCOMPARE(t->rows(), 5);
    // The new row is one cell in every other column, two in the split one.
    QCOMPARE(t->cellAt(3, 4).rowSpan(), 1);
    QCOMPARE(t->cellAt(4, 4).row(), 4);
    // Every other cell of row 3 now spans rows 3 and 4, so asking for (4,0) returns the cell that
    // starts in row 3.
    QCOMPARE(t->cellAt(3, 0).rowSpan(), 2);
    QCOMPARE(t->cellAt(4, 0).row(), 3);

    // Delete a row and a column.
    e->setTextCursor(t->cellAt(1, 1).firstCursorPosition());
    // From (1,1), deleting the row leaves 4 rows and deleting the column leaves 4 columns.
    doe(A::rijenVerwijderen);
    QCOMPARE(t->rows(), 4);
    doe(A::kolommenVerwijderen);
    QCOMPARE(t->columns(), 4);
}

void TstEditorActies::kolomInvoegenNaOpenen() {
    // A document just opened has no undo history: the first edit's undo step is announced from
    // inside the edit. Columns inserted into the middle of a table must still come out whole
    // (this used to hang the editor, with memory growing without end).
    QTextDocument bron;
    QTextCursor c(&bron);
    c.insertText(QStringLiteral("Eerste alinea"));
    c.insertBlock();
    rv::voegTabelIn(c, 2, 3, rv::standaardTabelOpmaak());
    eersteTabel(&bron)->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("a"));
    // Loading through HTML and clearing the stacks makes the document look freshly opened: Undo is
    // disabled, as checked below.
    e->document()->setHtml(bron.toHtml());
    e->document()->clearUndoRedoStacks();
    QTextTable* t = eersteTabel(e->document());
    QVERIFY(t);
    QTextCursor sel = t->cellAt(0, 0).firstCursorPosition();
    // The selection spans columns 0 and 1, so inserting to the right adds two columns and 3 become
    // 5.
    sel.setPosition(t->cellAt(1, 1).firstCursorPosition().position(), QTextCursor::KeepAnchor);
    e->setTextCursor(sel);
    QVERIFY(!acties().actie(A::ongedaanMaken)->isEnabled());
    doe(A::kolomRechts);
    QCOMPARE(t->columns(), 5);
    // Cell (0,0) still holds "a", so the inserted columns did not overwrite it.
    QCOMPARE(t->cellAt(0, 0).firstCursorPosition().block().text(), QStringLiteral("a"));
    // The undo command follows at once; one Undo takes both columns back.
    QVERIFY(acties().actie(A::ongedaanMaken)->isEnabled());
    // One Undo brings the table back to 3 columns.
    doe(A::ongedaanMaken);
    QCOMPARE(t->columns(), 3);
}

// Borders of a 2×2 table, with the cursor in (0,1), whose left side starts out drawn.
void TstEditorActies::celranden() {
    QTextCursor c = e->textCursor();
    QTextTable* t = rv::voegTabelIn(c, 2, 2, rv::standaardTabelOpmaak());
    e->setTextCursor(t->cellAt(0, 1).firstCursorPosition());
    QVERIFY(acties().actie(A::randLinks)->isChecked());
    // Toggling the left border off leaves the cell's top border drawn and unchecks the action. A
    // second toggle draws the left side again.
    doe(A::randLinks);
    QVERIFY(!rv::heeftCelrand(e->textCursor(), rv::Rand::links));
    // The line between the two cells is hidden in both (it is drawn by either).
    const auto rechtsVanBuur = t->cellAt(0, 0).format().toTableCellFormat();
    QCOMPARE(rechtsVanBuur.rightBorder(), 0.0);
    QVERIFY(rv::heeftCelrand(e->textCursor(), rv::Rand::boven));
    QVERIFY(!acties().actie(A::randLinks)->isChecked());
    doe(A::randLinks);
    QVERIFY(rv::heeftCelrand(e->textCursor(), rv::Rand::links));
    // randGeen hides all four sides of the cursor's cell only; (1,0) keeps all of its sides.
    doe(A::randGeen);
    for (rv::Rand z : {rv::Rand::links, rv::Rand::boven, rv::Rand::rechts, rv::Rand::onder})
        QVERIFY(!rv::heeftCelrand(e->textCursor(), z));
    QVERIFY(rv::heeftCelrand(t->cellAt(1, 0).firstCursorPosition(), rv::Rand::alle));
    {
        // Written and read back, the hidden sides stay hidden.
        QTextDocument terug;
        // schrijfDocument followed by leesDocument round-trips the saved form into a separate
        // document, which is what these checks read.
        leesDocument(terug, schrijfDocument(*e->document()));
        QTextTable* t2 = eersteTabel(&terug);
        QVERIFY(t2);
        for (rv::Rand z : {rv::Rand::links, rv::Rand::boven, rv::Rand::rechts, rv::Rand::onder})
            QVERIFY(!rv::heeftCelrand(t2->cellAt(0, 1).firstCursorPosition(), z));
        QVERIFY(rv::heeftCelrand(t2->cellAt(1, 0).firstCursorPosition(), rv::Rand::alle));
    }
    // After randAlle on (0,1), the saved table still has a zero right border on (0,0) and
    // collapsed borders set on the table.
    doe(A::randAlle);
    QVERIFY(rv::heeftCelrand(e->textCursor(), rv::Rand::alle));
    // Written and read back, the borders stay.
    QTextDocument terug;
    leesDocument(terug, schrijfDocument(*e->document()));
    QTextTable* t2 = eersteTabel(&terug);
    QVERIFY(t2);
    QCOMPARE(t2->cellAt(0, 0).format().toTableCellFormat().rightBorder(), 0.0);
    QVERIFY(t2->format().borderCollapse());

    // The vertical alignment commands set the cell format of (0,1); the standard command returns
    // it to AlignNormal.
    doe(A::celMidden);
    QCOMPARE(t->cellAt(0, 1).format().verticalAlignment(), QTextCharFormat::AlignMiddle);
    doe(A::celStandaard);
    QCOMPARE(t->cellAt(0, 1).format().verticalAlignment(), QTextCharFormat::AlignNormal);
}

void TstEditorActies::tabelVerwijderenEnSelecteren() {
    QTextCursor c = e->textCursor();
    c.insertText(QStringLiteral("voor"));
    // A 3×3 table goes in after the word "voor", which later shows what deleting the table leaves
    // behind.
    QTextTable* t = rv::voegTabelIn(c, 3, 3, rv::standaardTabelOpmaak());
    e->setTextCursor(t->cellAt(1, 1).firstCursorPosition());
    int r, nr, k, nk;
    // selectedTableCells fills the first row, row count, first column and column count. From
    // (1,1), the row command gives row 1 across all 3 columns, the column command column 1 down
    // all 3 rows, and the table command all 3×3.
    doe(A::selecteerRijen);
    e->textCursor().selectedTableCells(&r, &nr, &k, &nk);
    QCOMPARE(QList<int>({r, nr, k, nk}), QList<int>({1, 1, 0, 3}));
    e->setTextCursor(t->cellAt(1, 1).firstCursorPosition());
    doe(A::selecteerKolommen);
    e->textCursor().selectedTableCells(&r, &nr, &k, &nk);
    QCOMPARE(QList<int>({r, nr, k, nk}), QList<int>({0, 3, 1, 1}));
    doe(A::selecteerTabel);
    e->textCursor().selectedTableCells(&r, &nr, &k, &nk);
    QCOMPARE(QList<int>({r, nr, k, nk}), QList<int>({0, 3, 0, 3}));
    // Deleting the selected table leaves only the text before it.
    doe(A::tabelVerwijderen);
    QVERIFY(!eersteTabel(e->document()));
    QCOMPARE(e->toPlainText().trimmed(), QStringLiteral("voor"));
}

// ScriptDialogen answers the file dialog with rood.png. The picture is stored in the document as a
// base64 PNG data URL, not as a reference to the file.
void TstEditorActies::illustratieInvoegenEnGrootte() {
    test::ScriptDialogen dialogen;
    schrijf(QStringLiteral("rood.png"), pngBytes(Qt::red, QSize(40, 20)));
    schrijf(QStringLiteral("geen.png"), "dit is geen plaatje");
    dialogen.antwoord(pad(QStringLiteral("rood.png")));
    doe(A::illustratie);
    const auto beelden = afbeeldingen(e->document());
    QCOMPARE(beelden.size(), 1);
    QVERIFY(beelden[0].name().startsWith(QLatin1String("data:image/png;base64,")));
    // Embedded: the document holds the picture itself, also after a round trip.
    QTextDocument terug;
    leesDocument(terug, schrijfDocument(*e->document()));
    const auto terugBeelden = afbeeldingen(&terug);
    QCOMPARE(terugBeelden.size(), 1);
    // Read back, the data URL is served as an image resource whose size and pixels match the 40×20
    // red file.
    const QImage beeld = qvariant_cast<QImage>(
        terug.resource(QTextDocument::ImageResource, QUrl(terugBeelden[0].name())));
    QCOMPARE(beeld.size(), QSize(40, 20));
    QCOMPARE(beeld.pixelColor(3, 3), QColor(Qt::red));

    // A file that is not an image adds nothing, and the message shown says so.
    dialogen.antwoord(pad(QStringLiteral("geen.png")));
    doe(A::illustratie);
    QCOMPARE(afbeeldingen(e->document()).size(), 1);
    QVERIFY(dialogen.berichten().last().contains(QStringLiteral("geen afbeelding")));

    // Object properties: the picture before the cursor gets a new size.
    DialoogScript script;
    // Traced: the dialog opens at the picture's width of 40. Setting 80 makes the height field
    // read 40, twice the original 20, so width and height keep their ratio and the picture becomes
    // 80×40.
    script.vul<ObjectEigenschappenDialoog>([](ObjectEigenschappenDialoog& d) {
        QCOMPARE(d.breedte->value(), 40);
        d.breedte->setValue(80);
        QCOMPARE(d.hoogte->value(), 40);
    });
    // At the end of the document, the picture is the object just before the cursor.
    e->moveCursor(QTextCursor::End);
    doe(A::objectEigenschappen);
    QCOMPARE(afbeeldingen(e->document())[0].width(), 80.0);
    QCOMPARE(afbeeldingen(e->document())[0].height(), 40.0);
}

void TstEditorActies::hyperlinkInvoegenBlijftBijOpslaan() {
    DialoogScript script;
    // With no selection, the dialog supplies both the link text and its target.
    script.vul<HyperlinkDialoog>([](HyperlinkDialoog& d) {
        d.tekst->setText(QStringLiteral("de site"));
        d.doel->setText(QStringLiteral("http://www.voorbeeld.nl/les"));
    });
    e->textCursor().insertText(QStringLiteral("Zie "));
    doe(A::hyperlink);
    e->textCursor().insertText(QStringLiteral(" verder"));
    QCOMPARE(e->toPlainText(), QStringLiteral("Zie de site verder"));
    QTextCursor k(e->document());
    // The link text covers positions 4 to 11, so position 6 reads a character inside it. The end,
    // after " verder", is plain again, so text typed after a link does not extend it.
    k.setPosition(6);
    QVERIFY(k.charFormat().isAnchor());
    QCOMPARE(k.charFormat().anchorHref(), QStringLiteral("http://www.voorbeeld.nl/les"));
    k.movePosition(QTextCursor::End);
    QVERIFY(!k.charFormat().isAnchor());

    // A selection becomes a link to a file.
    QTextCursor sel(e->document());
    // The selection from 13 to 18 keeps its own text, so the dialog's text field is disabled and
    // only the target is entered.
    sel.setPosition(13);
    sel.setPosition(18, QTextCursor::KeepAnchor);
    e->setTextCursor(sel);
    script.vul<HyperlinkDialoog>([](HyperlinkDialoog& d) {
        QVERIFY(!d.tekst->isEnabled());
        d.doel->setText(QStringLiteral("uitleg\\blad.rvf"));
    });
    doe(A::hyperlink);

    // Links read with a loaded document keep their target.
    QTextDocument terug;
    leesDocument(terug, schrijfDocument(*e->document()));
    // Position 6 lies in the web link and position 15 in the file link. Both targets, backslash
    // included, survive writing and reading back.
    QTextCursor t(&terug);
    t.setPosition(6);
    QCOMPARE(t.charFormat().anchorHref(), QStringLiteral("http://www.voorbeeld.nl/les"));
    t.setPosition(15);
    QCOMPARE(t.charFormat().anchorHref(), QStringLiteral("uitleg\\blad.rvf"));
}

void TstEditorActies::zoekenEnVervangen() {
    test::ScriptDialogen dialogen;
    DialoogScript script;
    // "kat" occurs at positions 0 and 18, and "Kat" at 9.
    e->setPlainText(QStringLiteral("kat hond Kat muis kat"));
    script.vul<ZoekDialoog>([](ZoekDialoog& d) {
        d.zoekNaar->setText(QStringLiteral("kat"));
        d.hoofdlettergevoelig->setChecked(true);
    });
    // The case-sensitive search finds 0, then 18, skipping the capitalised word at 9, then wraps
    // round to 0.
    doe(A::zoeken);
    QCOMPARE(e->textCursor().selectionStart(), 0);
    doe(A::zoekVolgende);
    QCOMPARE(e->textCursor().selectionStart(), 18);
    doe(A::zoekVolgende); // around to the beginning
    QCOMPARE(e->textCursor().selectionStart(), 0);

    // A case-insensitive replace-all changes all three, reports the count in a message, and one
    // Undo takes it back.
    script.vul<ZoekDialoog>([](ZoekDialoog& d) {
        d.zoekNaar->setText(QStringLiteral("kat"));
        d.hoofdlettergevoelig->setChecked(false);
        d.vervangDoor->setText(QStringLiteral("poes"));
        d.kiesEnSluit(ZoekDialoog::Keuze::allesVervangen);
    });
    doe(A::vervangen);
    QCOMPARE(e->toPlainText(), QStringLiteral("poes hond poes muis poes"));
    QCOMPARE(dialogen.berichten().last(), QStringLiteral("Er zijn 3 vervangingen gedaan."));
    e->undo();
    QCOMPARE(e->toPlainText(), QStringLiteral("kat hond Kat muis kat"));

    // A term with no match leaves a not-found message that names it.
    script.vul<ZoekDialoog>([](ZoekDialoog& d) { d.zoekNaar->setText(QStringLiteral("olifant")); });
    doe(A::zoeken);
    QCOMPARE(dialogen.berichten().last(), QStringLiteral("De tekst \"olifant\" is niet gevonden."));
}

void TstEditorActies::plakkenVanBestandenEnAfbeeldingen() {
    // The dropped files are a PNG, a document in the application's own format, a file of another
    // kind, and a web address.
    schrijf(QStringLiteral("blauw.png"), pngBytes(Qt::blue));
    QTextDocument bron;
    bron.setHtml(QStringLiteral("<p>Uit <b>een ander</b> document</p>"));
    schrijf(QStringLiteral("ander.rvf"), schrijfDocument(bron));
    schrijf(QStringLiteral("werkblad.xls"), "xls");

    QMimeData bestanden;
    bestanden.setUrls({QUrl::fromLocalFile(map.filePath(QStringLiteral("blauw.png"))),
                       QUrl::fromLocalFile(map.filePath(QStringLiteral("ander.rvf"))),
                       QUrl::fromLocalFile(map.filePath(QStringLiteral("werkblad.xls"))),
                       QUrl(QStringLiteral("https://www.voorbeeld.nl/"))});
    QTextCursor c = e->textCursor();
    // One paste handles each URL by its kind. The picture is embedded, and the saved document's
    // content goes in with its bold kept. The other file becomes link text whose target is its
    // path in naarWindows form, and the web address becomes a link.
    QVERIFY(rv::plak(c, bestanden));
    QCOMPARE(afbeeldingen(e->document()).size(), 1);
    QVERIFY(e->toPlainText().contains(QStringLiteral("Uit een ander document")));
    QTextCursor vet = e->document()->find(QStringLiteral("een ander"));
    QCOMPARE(vet.charFormat().fontWeight(), int(QFont::Bold));
    QTextCursor link = e->document()->find(QStringLiteral("werkblad.xls"));
    QVERIFY(!link.isNull());
    QCOMPARE(link.charFormat().anchorHref(), pad(QStringLiteral("werkblad.xls")));
    QTextCursor web = e->document()->find(QStringLiteral("https://www.voorbeeld.nl/"));
    QVERIFY(web.charFormat().isAnchor());

    // A picture on the clipboard is embedded; plain text stays text.
    e->clear();
    QMimeData plaatje;
    QImage groen(10, 10, QImage::Format_RGB32);
    groen.fill(Qt::green);
    plaatje.setImageData(groen);
    c = e->textCursor();
    // An image on the clipboard is inserted as a PNG data URL. Text without HTML is inserted
    // literally, tags and all.
    QVERIFY(rv::plak(c, plaatje));
    QVERIFY(
        afbeeldingen(e->document()).value(0).name().startsWith(QLatin1String("data:image/png")));
    QMimeData platteTekst;
    platteTekst.setText(QStringLiteral("<b>geen opmaak</b>"));
    QVERIFY(rv::plak(c, platteTekst));
    QVERIFY(e->toPlainText().endsWith(QStringLiteral("<b>geen opmaak</b>")));
}

void TstEditorActies::kleurenVanTekstParagraafEnDocument() {
    test::ScriptDialogen dialogen;
    tekst(QStringLiteral("gekleurd"));
    // Each colour picker takes the next queued colour: text, text background, paragraph, and the
    // root frame's background.
    dialogen.antwoord(QColor(Qt::red));
    doe(A::tekstKleur);
    dialogen.antwoord(QColor(Qt::yellow));
    doe(A::tekstAchtergrondKleur);
    dialogen.antwoord(QColor(Qt::cyan));
    doe(A::paragraafKleur);
    dialogen.antwoord(QColor(Qt::lightGray));
    doe(A::achtergrondKleur);
    QCOMPARE(e->textCursor().charFormat().foreground().color(), QColor(Qt::red));
    QCOMPARE(e->textCursor().charFormat().background().color(), QColor(Qt::yellow));
    QCOMPARE(e->textCursor().blockFormat().background().color(), QColor(Qt::cyan));
    QCOMPARE(e->document()->rootFrame()->frameFormat().background().color(), QColor(Qt::lightGray));
    // A cancelled picker changes nothing.
    doe(A::tekstKleur);
    QCOMPARE(e->textCursor().charFormat().foreground().color(), QColor(Qt::red));
    // The document background is kept in the saved document.
    QTextDocument terug;
    leesDocument(terug, schrijfDocument(*e->document()));
    QCOMPARE(terug.rootFrame()->frameFormat().background().color(), QColor(Qt::lightGray));
}

void TstEditorActies::nieuwDocumentKrijgtStandaardAchtergrond() {
    // The default background belongs to the shared actions, so it is saved here and put back at
    // the end.
    const QColor vorige = acties().standaardAchtergrond();
    acties().zetStandaardAchtergrond(QColor(0xC0, 0xE0, 0xFF));
    e->setPlainText(QStringLiteral("weg"));
    // Marked unmodified so that New has nothing to offer for saving and goes ahead at once.
    e->document()->setModified(false);
    doe(A::nieuw);
    QVERIFY(e->toPlainText().isEmpty());
    QCOMPARE(e->document()->rootFrame()->frameFormat().background().color(),
             QColor(0xC0, 0xE0, 0xFF));
    // The fresh document, background included, counts as unmodified.
    QVERIFY(!e->document()->isModified());
    acties().zetStandaardAchtergrond(vorige);
}

void TstEditorActies::exporteren_data() {
    // Each row holds an export file name and the bytes its file must start with; the same command
    // writes a different format for each extension.
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QByteArray>("begin");
    QTest::newRow("HTML") << QStringLiteral("uit.htm") << QByteArray("<!DOCTYPE HTML");
    QTest::newRow("ODF") << QStringLiteral("uit.odt") << QByteArray("PK");
    // Plain-text export starts with the text of the first two paragraphs, one per line.
    QTest::newRow("tekst") << QStringLiteral("uit.txt") << QByteArray("Titel\nMet een plaatje");
    QTest::newRow("PDF") << QStringLiteral("uit.pdf") << QByteArray("%PDF");
}

void TstEditorActies::exporteren() {
    QFETCH(QString, naam);
    QFETCH(QByteArray, begin);
    test::ScriptDialogen dialogen;
    // The document mixes text, a one-cell table and a pasted 8×8 picture, so each format has to
    // cope with all three.
    QTextCursor c = e->textCursor();
    c.insertText(QStringLiteral("Titel"));
    c.insertBlock();
    c.insertText(QStringLiteral("Met een plaatje "));
    rv::voegTabelIn(c, 1, 1, rv::standaardTabelOpmaak());
    QTextCursor eind(e->document());
    eind.movePosition(QTextCursor::End);
    QImage beeld(8, 8, QImage::Format_RGB32);
    beeld.fill(Qt::magenta);
    QMimeData m;
    m.setImageData(beeld);
    rv::plak(eind, m);

    // The save dialog is answered with the export name, and the recorded question is of the
    // "bewaar" kind.
    dialogen.antwoord(pad(naam));
    doe(A::exporteren);
    QCOMPARE(dialogen.vragen.value(0).wat, QStringLiteral("bewaar"));
    QFile f(map.filePath(naam));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray inhoud = f.readAll();
    // On failure, the first 40 bytes are printed.
    QVERIFY2(inhoud.startsWith(begin), inhoud.left(40).constData());
    // HTML carries the picture inside the file as a data URL.
    if (naam.endsWith(QLatin1String(".htm")))
        QVERIFY(inhoud.contains("src=\"data:image/png;base64,"));
    // Exporting leaves the document as it was.
    QVERIFY(e->document()->isModified());
    QVERIFY(acties().bestandsnaam(e).isEmpty());
}

// Opening an RTF file loads its text and makes that file the document's name.
void TstEditorActies::openenVanAnderFormaatVraagtNaamBijOpslaan() {
    test::ScriptDialogen dialogen;
    schrijf(QStringLiteral("brief.rtf"), "{\\rtf1\\ansi Beste leerling}");
    dialogen.antwoord(pad(QStringLiteral("brief.rtf")));
    doe(A::openen);
    QCOMPARE(acties().bestandsnaam(e), pad(QStringLiteral("brief.rtf")));
    QVERIFY(!e->toPlainText().isEmpty());
    // Saving does not write the application's format into the .rtf file: it asks for a name.
    dialogen.vragen.clear();
    // The name is answered without an extension. The save question proposes brief.rvf, the
    // document takes that name, and the RTF file keeps its bytes.
    dialogen.antwoord(pad(QStringLiteral("brief")));
    doe(A::opslaan);
    QCOMPARE(dialogen.vragen.value(0).wat, QStringLiteral("bewaar"));
    QCOMPARE(dialogen.vragen.value(0).tekst, pad(QStringLiteral("brief.rvf")));
    QCOMPARE(acties().bestandsnaam(e), pad(QStringLiteral("brief.rvf")));
    QFile rtf(map.filePath(QStringLiteral("brief.rtf")));
    QVERIFY(rtf.open(QIODevice::ReadOnly));
    QCOMPARE(rtf.readAll(), QByteArray("{\\rtf1\\ansi Beste leerling}"));
    QVERIFY(QFile::exists(map.filePath(QStringLiteral("brief.rvf"))));

    // A file that cannot be read leaves the document as it was.
    e->document()->setModified(false);
    // The error message names the missing file.
    dialogen.antwoord(pad(QStringLiteral("bestaat-niet.rvf")));
    const QString voor = e->toPlainText();
    doe(A::openen);
    QCOMPARE(e->toPlainText(), voor);
    QVERIFY(dialogen.berichten().last().contains(QStringLiteral("bestaat-niet.rvf")));
}

void TstEditorActies::volleSchijfLaatOudBestandStaan_data() {
    // Saving and every export format run against the same full disk.
    QTest::addColumn<int>("opdracht");
    QTest::addColumn<QString>("naam");
    QTest::newRow("opslaan") << int(A::opslaan) << QStringLiteral("les.rvf");
    QTest::newRow("exporteren als HTML") << int(A::exporteren) << QStringLiteral("les.htm");
    QTest::newRow("exporteren als ODF") << int(A::exporteren) << QStringLiteral("les.odt");
    QTest::newRow("exporteren als PDF") << int(A::exporteren) << QStringLiteral("les.pdf");
    QTest::newRow("exporteren als tekst") << int(A::exporteren) << QStringLiteral("les.txt");
}

void TstEditorActies::volleSchijfLaatOudBestandStaan() {
    QFETCH(int, opdracht);
    QFETCH(QString, naam);
    // A 128 KiB disk is mounted for the test; where that cannot be done, the test is skipped with
    // the reason given.
    test::KleineSchijf stick(128 * 1024);
    if (!stick.gemount())
        QSKIP(qPrintable(stick.waaromNiet()));
    // The old file is written first and the disk is then filled to zero free space, so the new
    // content cannot fit.
    const QString host = stick.maakBestand(naam, "oude les");
    stick.vulTot(0);
    test::ScriptDialogen dialogen;
    // 200 lines of 35 characters, about 7000 characters in all, with the document marked modified.
    e->setPlainText(QStringLiteral("Een nieuwe les die niet meer past.\n").repeated(200));
    e->document()->setModified(true);
    const QString windowsNaam = naarWindows(host);
    dialogen.antwoord(windowsNaam);
    doe(A::Actie(opdracht));
    // The message must name the file in its Windows form and say the disk is full. The old bytes
    // must remain, no other file may be left on the disk, and the document stays modified.
    QVERIFY(!dialogen.berichten().isEmpty());
    const QString melding = dialogen.berichten().last();
    QVERIFY2(melding.contains(windowsNaam), qPrintable(melding));
    QVERIFY2(melding.contains(QStringLiteral("de schijf is vol")), qPrintable(melding));
    QCOMPARE(test::inhoudVan(host), QByteArray("oude les"));
    QCOMPARE(QDir(stick.pad()).entryList(QDir::Files), QStringList{naam});
    QVERIFY(e->document()->isModified());
}

void TstEditorActies::alleenLezenSchakeltWijzigingenUit() {
    e->setReadOnly(true);
    // After switching to read-only the target is set again before the checks: editing commands
    // must be off, while preview and search stay on.
    acties().zetDoel(e);
    for (A::Actie a : {A::vet, A::plakken, A::tabelInvoegen, A::nieuw, A::centreren})
        QVERIFY2(!acties().actie(a)->isEnabled(), qPrintable(acties().actie(a)->objectName()));
    QVERIFY(acties().actie(A::afdrukvoorbeeld)->isEnabled());
    QVERIFY(acties().actie(A::zoeken)->isEnabled());
    // Read-only is switched off again before cleanup.
    e->setReadOnly(false);
}

// What the commands set is still there after the document is written and read back.
void TstEditorActies::opmaakBlijftBijOpslaanEnLaden() {
    DialoogScript script;
    test::ScriptDialogen dialogen;
    // The first paragraph gets wrapping turned off, centring and 1.5 line spacing. The last gets a
    // page break set directly through its format.
    e->setPlainText(QStringLiteral("niet afbreken\nvolgende pagina"));
    e->moveCursor(QTextCursor::Start);
    doe(A::woordAfbreken);
    doe(A::centreren);
    doe(A::regelruimte15);
    QTextCursor c(e->document()->lastBlock());
    e->setTextCursor(c);
    QTextBlockFormat pagina;
    pagina.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.mergeBlockFormat(pagina);
    // A background picture over a chosen colour.
    schrijf(QStringLiteral("tegel.png"), pngBytes(Qt::green, QSize(8, 8)));
    // The background dialog runs twice. First it sets a colour; then browsing picks tegel.png,
    // answered by ScriptDialogen. The texture is laid over the colour, which stays in the brush.
    script.vul<AchtergrondDialoog>(
        [](AchtergrondDialoog& d) { d.zetKleur(QColor(255, 255, 200)); });
    doe(A::achtergrond);
    dialogen.antwoord(pad(QStringLiteral("tegel.png")));
    script.vul<AchtergrondDialoog>([](AchtergrondDialoog& d) { d.bladeren->click(); });
    doe(A::achtergrond);
    QCOMPARE(e->document()->rootFrame()->frameFormat().background().style(), Qt::TexturePattern);

    QTextDocument terug;
    leesDocument(terug, schrijfDocument(*e->document()));
    const QTextBlock eerste = terug.begin();
    QCOMPARE(eerste.text(), QStringLiteral("niet afbreken"));
    QVERIFY(eerste.blockFormat().nonBreakableLines());
    QCOMPARE(int(eerste.blockFormat().alignment() & Qt::AlignHorizontal_Mask),
             int(Qt::AlignHCenter));
    QCOMPARE(qRound(eerste.blockFormat().lineHeight()), 150);
    // Not turned into a fixed-pitch font on the way.
    QTextCursor k(eerste);
    k.movePosition(QTextCursor::NextCharacter);
    // The first letter's font families must not include monospace.
    QVERIFY(!k.charFormat().fontFamilies().toStringList().contains(QStringLiteral("monospace")));
    QVERIFY(terug.lastBlock().blockFormat().pageBreakPolicy() &
            QTextFormat::PageBreak_AlwaysBefore);
    const QTextFrameFormat f = terug.rootFrame()->frameFormat();
    QCOMPARE(f.background().style(), Qt::TexturePattern);
    QCOMPARE(f.background().textureImage().pixelColor(2, 2), QColor(Qt::green));
    QCOMPARE(f.background().color(), QColor(255, 255, 200));
    // Taking the picture away shows the colour again.
    e->document()->setHtml(QString());
    leesDocument(*e->document(), schrijfDocument(terug));
    script.vul<AchtergrondDialoog>([](AchtergrondDialoog& d) { d.geenAfbeelding->click(); });
    doe(A::achtergrond);
    QCOMPARE(e->document()->rootFrame()->frameFormat().background().style(), Qt::SolidPattern);
    QCOMPARE(e->document()->rootFrame()->frameFormat().background().color(), QColor(255, 255, 200));
}

// Everything the advanced font dialog can set is still there after saving and loading.
void TstEditorActies::uitgebreidLettertypeBlijftBijOpslaan() {
    DialoogScript script;
    tekst(QStringLiteral("opmaak"));
    QString familie;
    // The dialog picks the last family in its list, 15 points, all six style boxes, the second
    // position entry (which reads back as superscript) and a colour.
    script.vul<LettertypeDialoog>([&familie](LettertypeDialoog& d) {
        d.familie->setCurrentIndex(d.familie->count() - 1);
        familie = d.familie->currentFont().family();
        d.grootte->setValue(15);
        for (QCheckBox* b :
             {d.vet, d.schuin, d.onderstreept, d.doorhalen, d.bovenstreep, d.hoofdletters})
            b->setChecked(true);
        d.positie->setCurrentIndex(1);
        d.kleur->zetKleur(QColor(200, 0, 100));
    });
    doe(A::lettertypeUitgebreid);
    QTextDocument terug;
    leesDocument(terug, schrijfDocument(*e->document()));
    QTextCursor c(&terug);
    // Position 3 reads a character in the middle of "opmaak".
    c.setPosition(3);
    const QTextCharFormat f = c.charFormat();
    QCOMPARE(f.fontFamilies().toStringList().value(0), familie);
    QCOMPARE(f.fontPointSize(), 15.0);
    QCOMPARE(f.fontWeight(), int(QFont::Bold));
    QVERIFY(f.fontItalic());
    QVERIFY(f.fontUnderline());
    QVERIFY(f.fontStrikeOut());
    QVERIFY(f.fontOverline());
    QCOMPARE(f.fontCapitalization(), QFont::AllUppercase);
    QCOMPARE(f.verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QCOMPARE(f.foreground().color(), QColor(200, 0, 100));
    // The dialog offers nothing that saving loses.
    QTextCursor bron(e->document());
    bron.setPosition(3);
    // Every property the dialog left on the editor's text must exist after the round trip.
    // FontFamily alone is exempt, because the family is compared through fontFamilies above. A
    // failure prints the property id in hex.
    for (int eigenschap : bron.charFormat().properties().keys())
        QVERIFY2(f.hasProperty(eigenschap) || eigenschap == QTextFormat::FontFamily,
                 qPrintable(QString::number(eigenschap, 16)));
}

void TstEditorActies::onbekendFormaatWordtNietOngevraagdOverschreven() {
    test::ScriptDialogen dialogen;
    // The binary form of another rich-text component: only its text can be shown.
    const char ruw[] = "\x00\x01RVF\x02\x00Opdracht over breuken\x00\x07\x08\xff";
    // sizeof minus one drops the literal's terminating zero but keeps the zero bytes inside it,
    // which a C-string conversion would cut short.
    const QByteArray vreemd(ruw, sizeof(ruw) - 1);
    schrijf(QStringLiteral("oud.rvf"), vreemd);
    dialogen.antwoord(pad(QStringLiteral("oud.rvf")));
    doe(A::openen);
    // Only the text is shown, and opening leaves the document unmodified.
    QVERIFY(e->toPlainText().contains(QStringLiteral("Opdracht over breuken")));
    QVERIFY(!e->document()->isModified());

    // Save asks for a name; the same name asks once more, and "Nee" keeps the original.
    dialogen.vragen.clear();
    // Two answers are queued: the same file name for the save dialog, then Nee for the warning
    // that only the text would be kept.
    dialogen.antwoord(pad(QStringLiteral("oud.rvf")));
    dialogen.antwoord(int(Dialogen::knopNee));
    doe(A::opslaan);
    QCOMPARE(dialogen.vragen.size(), 2);
    QCOMPARE(dialogen.vragen[0].wat, QStringLiteral("bewaar"));
    QVERIFY(dialogen.vragen[1].tekst.contains(QStringLiteral("alleen de tekst")));
    // The original file still holds exactly the bytes written at the start.
    QFile f(map.filePath(QStringLiteral("oud.rvf")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), vreemd);
    f.close();

    // Another name is written without a further question.
    dialogen.vragen.clear();
    // Saving under a new name asks only for the name and makes it the document's file name.
    dialogen.antwoord(pad(QStringLiteral("nieuw.rvf")));
    doe(A::opslaan);
    QCOMPARE(dialogen.vragen.size(), 1);
    QVERIFY(QFile::exists(map.filePath(QStringLiteral("nieuw.rvf"))));
    QCOMPARE(acties().bestandsnaam(e), pad(QStringLiteral("nieuw.rvf")));
}

void TstEditorActies::stijlbladPerEditor() {
    // The editor window's sheet: Arial 10 on the default background, links red under the mouse.
    QCOMPARE(e->document()->defaultFont().family(), QStringLiteral("Arial"));
    QCOMPARE(e->hoverKleur(), QColor(Qt::red));
    // A comment editor with its own sheet keeps it for new documents.
    RvEditor commentaar;
    acties().registreer(&commentaar);
    acties().zetStijlblad(&commentaar, commentaarStijlblad(QColor(0xE0, 0xF0, 0xE0)));
    acties().zetStandaardAchtergrond(QColor(0xE0, 0xF0, 0xE0));
    acties().zetDoel(&commentaar);
    commentaar.setPlainText(QStringLiteral("weg"));
    commentaar.document()->setModified(false);
    doe(A::nieuw);
    QVERIFY(commentaar.toPlainText().isEmpty());
    QCOMPARE(commentaar.document()->rootFrame()->frameFormat().background().color(),
             QColor(0xE0, 0xF0, 0xE0));
    // Its sheet has no hover colour, while e's sheet still has red.
    QVERIFY(!commentaar.hoverKleur().isValid());
    // The other editor was not touched.
    QCOMPARE(acties().stijlblad(e).hoverKleur, QColor(Qt::red));
    // The shared default background is set back to white.
    acties().zetStandaardAchtergrond(Qt::white);
}

void TstEditorActies::elkeOpdrachtLoopt_data() {
    // 0 means nothing selected, 1 the first paragraph selected, and 2 cells (0,0) to (1,1)
    // selected.
    QTest::addColumn<int>("toestand");
    QTest::newRow("leeg document") << 0;
    QTest::newRow("tekst geselecteerd") << 1;
    QTest::newRow("cellen geselecteerd") << 2;
}

// Every command in three situations, every question cancelled: nothing crashes, a command that
// asks opens its own Dutch dialog, and a cancelled command leaves the document as it was. A
// command that changes the document is taken back by one Undo, entirely and no further: the
// document is exactly as it was. On selected text the formatting commands do change it; New
// empties the document, Undo takes the last edit back and Redo puts it back.
void TstEditorActies::elkeOpdrachtLoopt() {
    QFETCH(int, toestand);
    test::ScriptDialogen dialogen;
    DialoogScript script; // no steps: every dialog is cancelled
    // Commands expected to ask something: a question, a dialog or at least a beep. Since every
    // dialog is cancelled, their document must be unchanged afterwards.
    const QSet<int> vragen = {A::openen,
                              A::opslaan,
                              A::opslaanAls,
                              A::exporteren,
                              A::paginaInstellingen,
                              A::afdrukvoorbeeld,
                              A::afdrukken,
                              A::plakkenSpeciaal,
                              A::zoeken,
                              A::vervangen,
                              A::paragraaf,
                              A::paragraafRanden,
                              A::opsommingEnNummering,
                              A::paragraafKleur,
                              A::lettertype,
                              A::lettertypeUitgebreid,
                              A::tekstKleur,
                              A::tekstAchtergrondKleur,
                              A::achtergrond,
                              A::achtergrondKleur,
                              A::vulKleur,
                              A::bestandInvoegen,
                              A::illustratie,
                              A::hyperlink,
                              A::symbool,
                              A::tabelInvoegen,
                              A::cellenSplitsen,
                              A::tabelEigenschappen,
                              A::zoekVolgende};
    // These two are not run at all.
    const QSet<int> overslaan = {A::snelAfdrukken, A::objectEigenschappen};
    // Commands that replace the document or walk its undo history themselves.
    const QSet<int> eigenGeschiedenis = {A::nieuw, A::openen, A::ongedaanMaken,
                                         A::opnieuwUitvoeren};
    // On selected text (state 1), each of these must change the document.
    const QSet<int> opmaakOpSelectie = {A::vet,           A::schuin,
                                        A::onderstreept,  A::doorhalen,
                                        A::centreren,     A::uitlijnenRechts,
                                        A::knippen,       A::inspringenVergroten,
                                        A::vergrotenPunt, A::hoofdlettersWisselen};
    // What paste finds on the clipboard: formatted text and a table with text in its cells, as
    // copied from another document.
    auto klembordVullen = [] {
        // The clipboard takes ownership of the data, so it is made with new and not deleted here.
        // Both HTML and plain text are set.
        auto* data = new QMimeData;
        data->setHtml(QStringLiteral("<p>Uit <b>een ander</b> document</p><table border=\"1\">"
                                     "<tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr>"
                                     "</table>"));
        data->setText(QStringLiteral("Uit een ander document\na\tb\nc\td"));
        QApplication::clipboard()->setMimeData(data);
    };
    // Each action id in turn, run on a freshly built document: a paragraph and a 2×3 table with
    // text in (0,0).
    for (int i = 0; i < A::aantalActies; ++i) {
        if (overslaan.contains(i))
            continue;
        acties().nieuwDocument(e);
        QTextCursor c = e->textCursor();
        c.insertText(QStringLiteral("Eerste alinea"));
        c.insertBlock();
        QTextTable* t = rv::voegTabelIn(c, 2, 3, rv::standaardTabelOpmaak());
        t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("cel"));
        // State 1 selects the first paragraph from its start to its end; state 2 selects cells
        // (0,0) to (1,1).
        if (toestand == 1) {
            QTextCursor s(e->document());
            s.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            e->setTextCursor(s);
        } else if (toestand == 2) {
            QTextCursor s = t->cellAt(0, 0).firstCursorPosition();
            s.setPosition(t->cellAt(1, 1).firstCursorPosition().position(),
                          QTextCursor::KeepAnchor);
            e->setTextCursor(s);
        }
        // Undo and Redo get an edit to work on: a typed word (for Redo typed and undone).
        const QString zonderWoord = e->document()->toHtml();
        if (i == A::ongedaanMaken || i == A::opnieuwUitvoeren)
            QTextCursor(e->document()).insertText(QStringLiteral("Nieuw "));
        const QString metWoord = e->document()->toHtml();
        if (i == A::opnieuwUitvoeren)
            e->document()->undo();
        // Only the paste commands get the clipboard filled.
        if (i == A::plakken || i == A::plakkenSpeciaal)
            klembordVullen();
        // voor and stappen are taken after all setup, so they describe the document exactly as the
        // command finds it.
        const QString voor = e->document()->toHtml();
        const int stappen = e->document()->availableUndoSteps();
        QAction* actie = acties().actie(A::Actie(i));
        // A command that is disabled in this state is skipped, not failed.
        if (!actie->isEnabled())
            continue;
        const QByteArray naam = actie->objectName().toUtf8();
        // The per-command records are reset, so the checks below count only what this command
        // asked.
        dialogen.vragen.clear();
        dialogen.piepjes = 0;
        script.titels.clear();
        actie->trigger();
        // Changed means any difference in the HTML.
        const bool veranderd = e->document()->toHtml() != voor;
        if (toestand == 1 && opmaakOpSelectie.contains(i))
            QVERIFY2(veranderd, naam.constData());
        // Commands that ask were cancelled, and New, Open, Undo and Redo handle history
        // themselves, so only the remaining commands go through the one-Undo check.
        if (veranderd && !vragen.contains(i) && !eigenGeschiedenis.contains(i)) {
            QAction* ongedaan = acties().actie(A::ongedaanMaken);
            QVERIFY2(ongedaan->isEnabled(), naam.constData());
            ongedaan->trigger();
            // Undo must restore the HTML exactly and bring the undo count back to its earlier
            // value.
            QVERIFY2(e->document()->toHtml() == voor, naam.constData());
            // And no further: the history counts each recorded change (one Undo takes back all
            // the changes of one command), so it is back at the count from before.
            QVERIFY2(e->document()->availableUndoSteps() == stappen, naam.constData());
        }
        // New with nothing asked must leave the document empty; if it asked and was cancelled, the
        // HTML must be unchanged.
        if (i == A::nieuw) {
            // A changed document is offered for saving first; cancelling that keeps it.
            if (dialogen.vragen.isEmpty() && script.titels.isEmpty())
                QVERIFY(e->toPlainText().isEmpty());
            else
                QVERIFY(!veranderd);
        }
        // Undo removes the typed word, so the HTML matches zonderWoord; Redo then brings back
        // metWoord.
        if (i == A::ongedaanMaken) {
            QVERIFY(e->document()->toHtml() == zonderWoord);
            acties().actie(A::opnieuwUitvoeren)->trigger();
            QVERIFY(e->document()->toHtml() == metWoord);
        }
        // Redo restores the word that was undone, and Undo takes it away again.
        if (i == A::opnieuwUitvoeren) {
            QVERIFY(e->document()->toHtml() == metWoord);
            acties().actie(A::ongedaanMaken)->trigger();
            QVERIFY(e->document()->toHtml() == zonderWoord);
        }
        // An asking command must record at least one question, dialog title or beep, and every
        // dialog must have a title. Except for zoekVolgende, the cancelled command must leave the
        // HTML as it was.
        if (vragen.contains(i)) {
            QVERIFY2(dialogen.vragen.size() + script.titels.size() + dialogen.piepjes >= 1,
                     naam.constData());
            for (const QString& titel : script.titels)
                QVERIFY2(!titel.isEmpty(), naam.constData());
            if (i != A::zoekVolgende)
                QVERIFY2(e->document()->toHtml() == voor, naam.constData());
        }
    }
}

// QTEST_MAIN creates the application object that the widgets and the clipboard need, then runs
// every private slot as a test.
QTEST_MAIN(TstEditorActies)
#include "tst_editoracties.moc"
