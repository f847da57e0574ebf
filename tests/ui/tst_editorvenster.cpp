// The RVF text editor window: title rules, close check, font boxes, captions of the font
// commands, tool bars, hints and menus.

#include "platform/starter.h"
#include "support/opnamestarter.h"
#include "support/scriptdialogen.h"
#include "ui/editor/afdrukdienst.h"
#include "ui/editor/dialooguitvoerder.h"
#include "ui/editor/editorpaden.h"
#include "ui/editor/hintknop.h"
#include "ui/editor/invoegen.h"
#include "ui/editor/liniaal.h"
#include "ui/editor/menubalktoetsen.h"
#include "ui/editor/paginadialoog.h"
#include "ui/editor/paragraafdialoog.h"
#include "ui/editor/richviewacties.h"
#include "ui/editor/rveditor.h"
#include "ui/editor/trichviewform.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenuBar>
#include <QPagedPaintDevice>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextFrame>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using namespace kvp;
using A = RichViewActies;

// The QTemporaryDir member lives as long as the test object. Files written by different slots
// share one folder, which is removed when the object is destroyed.
class TstEditorVenster : public QObject {
    Q_OBJECT

    QTemporaryDir map;
    // Converts a file in the temporary folder with naarWindows. The result is the form that is
    // given as the answer to the scripted open and save questions, and naarHost turns it back into
    // a host path.
    QString windowsNaam(const QString& naam) const { return naarWindows(map.filePath(naam)); }

    // Inserts through a copy of the editor's cursor rather than with key events, then puts the
    // moved cursor back. Later calls then continue after the text already typed.
    static void typ(QTextEdit* e, const QString& tekst) {
        QTextCursor c = e->textCursor();
        c.insertText(tekst);
        e->setTextCursor(c);
    }

private slots:
    void titelVolgtOpslaanEnWijzigen();
    void sluitcontrole_data();
    void sluitcontrole();
    void lettertypeNaamInAndereLetterkastWordtGekozen();
    void lettertypeNaamGetyptInHetVakMetEnter();
    void geslotenVensterLaatDeActiesLos();
    void sneltoetsenVanHetVenster_data();
    void sneltoetsenVanHetVenster();
    void ctrlTabVerlaatDeEditor();
    void f10EnAltOpenenDeMenubalk();
    void onbekendeLettertypeNaamPiept();
    void grootte_data();
    void grootte();
    void huidigeStijlInDeKeuzelijsten();
    void lettertypeOpschriftenEenmaalAangevuld();
    void vrijgegevenVensterLaatActiesWerkend();
    void knoppenEnHints_data();
    void knoppenEnHints();
    void menus_data();
    void menus();
    void kleurknopIngedruktZolangKiezerOpenIs();
    void statusbalkToontLangeHint();
    void linkVolgenMetCtrlKlik();
    void linkRoodOnderDeMuis();
    void liniaalVerschuiftInspringing();
    void liniaalVolgtPaginaInstellingen();
    void tekstverwerkerModaalMetWitteAchtergrond();
};

void TstEditorVenster::titelVolgtOpslaanEnWijzigen() {
    test::ScriptDialogen dialogen;
    Trichviewform venster;
    // An unnamed, unchanged document is titled "Naamloos". A change adds " (*)" after the name.
    QCOMPARE(venster.windowTitle(), QStringLiteral("Naamloos - RVF texteditor"));
    typ(venster.editor(), QStringLiteral("Hallo"));
    QCOMPARE(venster.windowTitle(), QStringLiteral("Naamloos (*) - RVF texteditor"));

    // The file name is scripted before the action fires, because the save question is asked inside
    // trigger().
    dialogen.antwoord(windowsNaam(QStringLiteral("notes.rvf")));
    // The action set is shared by the program, so it is pointed at this editor before "Opslaan
    // als" acts on it.
    richViewActies().zetDoel(venster.editor());
    richViewActies().actie(A::opslaanAls)->trigger();
    QCOMPARE(venster.windowTitle(), QStringLiteral("notes.rvf - RVF texteditor"));
    QVERIFY(QFile::exists(map.filePath(QStringLiteral("notes.rvf"))));
    // After saving, the print title follows the saved file name as well.
    QCOMPARE(richViewActies().afdruktitel(), QStringLiteral("notes.rvf"));

    typ(venster.editor(), QStringLiteral(" wereld"));
    QCOMPARE(venster.windowTitle(), QStringLiteral("notes.rvf (*) - RVF texteditor"));
    // Undoing back to the saved text drops the " (*)" marker, so the marker follows the document's
    // modified state rather than every edit.
    venster.editor()->undo();
    QCOMPARE(venster.windowTitle(), QStringLiteral("notes.rvf - RVF texteditor"));
}

void TstEditorVenster::sluitcontrole_data() {
    // Each row gives the button that answers the close question, whether the window then closes,
    // and whether the file was written again.
    QTest::addColumn<int>("antwoord");
    QTest::addColumn<bool>("gesloten");
    QTest::addColumn<bool>("bewaard");
    QTest::newRow("Annuleer houdt open") << int(Dialogen::knopAnnuleer) << false << false;
    QTest::newRow("Nee sluit zonder opslaan") << int(Dialogen::knopNee) << true << false;
    QTest::newRow("Ja slaat op en sluit") << int(Dialogen::knopJa) << true << true;
}

void TstEditorVenster::sluitcontrole() {
    QFETCH(int, antwoord);
    QFETCH(bool, gesloten);
    QFETCH(bool, bewaard);
    test::ScriptDialogen dialogen;
    Trichviewform venster;
    venster.show();
    // A document with a name: "Ja" saves it under that name.
    const QString naam = windowsNaam(QStringLiteral("sluit.rvf"));
    richViewActies().zetDoel(venster.editor());
    dialogen.antwoord(naam);
    richViewActies().actie(A::opslaanAls)->trigger();
    // Captures the file exactly as "Opslaan als" wrote it. A later difference proves that
    // answering "Ja" saved again.
    const QByteArray eerst = [&] {
        QFile f(naarHost(naam));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    typ(venster.editor(), QStringLiteral("nieuwe tekst"));

    // Drops the question recorded during the save, so that only the close question is counted.
    dialogen.vragen.clear();
    dialogen.antwoord(antwoord);
    // close() returns false when the question is cancelled. In the "Annuleer" row the window
    // therefore stays visible.
    QCOMPARE(venster.close(), gesloten);
    QCOMPARE(venster.isVisible(), !gesloten);
    QCOMPARE(dialogen.vragen.size(), 1);
    QCOMPARE(dialogen.vragen[0].tekst, QStringLiteral("Wijzigingen in sluit.rvf opslaan?"));
    QCOMPARE(dialogen.vragen[0].knoppen,
             int(Dialogen::knopJa | Dialogen::knopNee | Dialogen::knopAnnuleer));
    QFile f(naarHost(naam));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file differs from the first save only in the "Ja" row, where the new text was written.
    QCOMPARE(f.readAll() != eerst, bewaard);
    // Only a save clears the modified flag. "Nee" closes but leaves the document marked as
    // changed.
    QCOMPARE(venster.editor()->document()->isModified(), !bewaard);

    // An unmodified document closes without a question.
    if (!gesloten) {
        // Clearing the flag by hand makes the window's document count as unchanged, so the second
        // close must not ask anything.
        venster.editor()->document()->setModified(false);
        dialogen.vragen.clear();
        QVERIFY(venster.close());
        QVERIFY(dialogen.vragen.isEmpty());
    }
}

void TstEditorVenster::lettertypeNaamInAndereLetterkastWordtGekozen() {
    test::ScriptDialogen dialogen;
    Trichviewform venster;
    venster.show();
    QFontComboBox* cmbFont = venster.werkbalken().cmbFont;
    const QString familie = QStringLiteral("Liberation Serif");
    // The test needs this family to exist; the message names the script that installs it.
    QVERIFY2(cmbFont->findText(familie) >= 0, "Liberation fonts are installed by setup.sh");

    typ(venster.editor(), QStringLiteral("Een zin"));
    venster.editor()->selectAll();
    // A lower-case spelling of an existing family, entered in the box's text field. The box must
    // accept it and switch to the family's own spelling.
    cmbFont->setEditText(familie.toLower());
    QTest::keyClick(cmbFont->lineEdit(), Qt::Key_Return);

    // The script counts beeps in piepjes. Zero means the name was accepted.
    QCOMPARE(dialogen.piepjes, 0);
    QCOMPARE(cmbFont->currentText(), familie);
    QCOMPARE(cmbFont->currentIndex(), cmbFont->findText(familie));
    // Reads the format of the first character, then the format at the end of the text, so both
    // ends of the selection are shown to have the family.
    QTextCursor c(venster.editor()->document());
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    QCOMPARE(c.charFormat().fontFamilies().toStringList(), QStringList{familie});
    c.movePosition(QTextCursor::End);
    QCOMPARE(c.charFormat().fontFamilies().toStringList(), QStringList{familie});
}

void TstEditorVenster::lettertypeNaamGetyptInHetVakMetEnter() {
    // As a user types: the keys go to the control with the focus, which for an editable combo
    // box is the box itself (its text field is only a proxy).
    test::ScriptDialogen dialogen;
    Trichviewform venster;
    venster.show();
    // Focus only works in an active window, so the test waits for activation before moving the
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(&venster));
    QFontComboBox* cmbFont = venster.werkbalken().cmbFont;
    const QString familie = QStringLiteral("Liberation Serif");
    QVERIFY2(cmbFont->findText(familie) >= 0, "Liberation fonts are installed by setup.sh");
    typ(venster.editor(), QStringLiteral("Een zin"));
    venster.editor()->selectAll();

    cmbFont->setFocus();
    // Selects the box's current text so that the typed name replaces it instead of being added to
    // it.
    cmbFont->lineEdit()->selectAll();
    QWidget* focus = QApplication::focusWidget();
    // The reported focus widget can be either the box or its text field; the keys go to whichever
    // one it is.
    QVERIFY(focus == cmbFont || focus == cmbFont->lineEdit());
    QTest::keyClicks(focus, QStringLiteral("liberation serif"));
    // Before Enter, the box still shows the text exactly as typed; Enter is what turns it into the
    // family.
    QCOMPARE(cmbFont->currentText(), QStringLiteral("liberation serif"));
    QTest::keyClick(focus, Qt::Key_Return);

    QCOMPARE(dialogen.piepjes, 0);
    QCOMPARE(cmbFont->currentText(), familie);
    QTextCursor c(venster.editor()->document());
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    QCOMPARE(c.charFormat().fontFamilies().toStringList(), QStringList{familie});
    // The focus goes back to the text.
    QCOMPARE(QApplication::focusWidget(), venster.editor());
}

void TstEditorVenster::geslotenVensterLaatDeActiesLos() {
    // The main window holds an editor of its own (the comment editor) and a line edit.
    test::ScriptDialogen dialogen;
    QWidget hoofd;
    auto* laag = new QVBoxLayout(&hoofd);
    auto* commentaar = new RvEditor(&hoofd);
    auto* veld = new QLineEdit(&hoofd);
    laag->addWidget(commentaar);
    laag->addWidget(veld);
    // Registers the comment editor with the shared action set; the matching afmelden call at the
    // end of this test removes it again.
    richViewActies().registreer(commentaar);
    hoofd.show();
    commentaar->setFocus();
    richViewActies().zetDoel(commentaar);
    commentaar->setPlainText(QStringLiteral("commentaar"));
    // Empties the comment editor's undo history, so "Ongedaan maken" is disabled whenever the
    // actions serve this editor.
    commentaar->document()->clearUndoRedoStacks();

    {
        // The window is a child of the main window and lives only inside this block.
        Trichviewform venster(Trichviewform::Gebruik::tekstverwerker, &hoofd);
        venster.show();
        // Showing the window makes its editor the target of the actions.
        QCOMPARE(richViewActies().doel(), venster.editor());
        typ(venster.editor(), QStringLiteral("in het venster"));
        venster.editor()->selectAll();
        richViewActies().actie(A::vet)->trigger();
        // Making the text bold gives the window's editor something to undo, which enables
        // "Ongedaan maken".
        QVERIFY(richViewActies().actie(A::ongedaanMaken)->isEnabled());

        // Closed without saving: the window stays (the text editor keeps its document), but
        // the actions let go of it.
        dialogen.antwoord(int(Dialogen::knopNee));
        venster.close();
        QVERIFY(!venster.isVisible());
        QCOMPARE(richViewActies().doel(), commentaar);
        QVERIFY(!richViewActies().actie(A::ongedaanMaken)->isEnabled());

        // Also when the comment editor loses the focus to another control.
        veld->setFocus();
        // Moving the focus to the line edit does not drop the target; the comment editor stays it.
        QCOMPARE(richViewActies().doel(), commentaar);
        commentaar->selectAll();
        // "Knippen" and "Nieuw" act on the comment editor, and the hidden window's text stays as
        // it was.
        richViewActies().actie(A::knippen)->trigger();
        QVERIFY(commentaar->toPlainText().isEmpty());
        QCOMPARE(venster.editor()->toPlainText(), QStringLiteral("in het venster"));
        richViewActies().actie(A::nieuw)->trigger();
        QCOMPARE(venster.editor()->toPlainText(), QStringLiteral("in het venster"));

        // Shown again, the window is the one the actions serve.
        venster.show();
        QCOMPARE(richViewActies().doel(), venster.editor());
        QVERIFY(richViewActies().actie(A::ongedaanMaken)->isEnabled());
        // Clears the modified flag before the window is destroyed at the end of the block.
        venster.editor()->document()->setModified(false);
    }
    // A page with the comment editor that is left lets go of it as well: no target at all.
    hoofd.hide();
    // With the main window hidden, the actions have no target, and "Plakken" is disabled as a
    // result.
    QCOMPARE(richViewActies().doel(), nullptr);
    QVERIFY(!richViewActies().actie(A::plakken)->isEnabled());
    hoofd.show();
    QCOMPARE(richViewActies().doel(), commentaar);
    // Undoes the earlier registration while the comment editor still exists.
    richViewActies().afmelden(commentaar);
}

void TstEditorVenster::sneltoetsenVanHetVenster_data() {
    // Each row is a standard key and the kind of question it should raise. "zoek" stands for the
    // editor's own search dialog, and "open" and "bewaar" for scripted questions.
    QTest::addColumn<int>("toets");
    QTest::addColumn<QString>("vraag"); // what the scripted dialogs are asked
    QTest::newRow("zoeken") << int(QKeySequence::Find) << QStringLiteral("zoek");
    QTest::newRow("vervangen") << int(QKeySequence::Replace) << QStringLiteral("zoek");
    QTest::newRow("openen") << int(QKeySequence::Open) << QStringLiteral("open");
    QTest::newRow("opslaan als") << int(QKeySequence::SaveAs) << QStringLiteral("bewaar");
    QTest::newRow("opslaan zonder naam") << int(QKeySequence::Save) << QStringLiteral("bewaar");
}

void TstEditorVenster::sneltoetsenVanHetVenster() {
    QFETCH(int, toets);
    QFETCH(QString, vraag);
    test::ScriptDialogen dialogen;
    Trichviewform venster;
    venster.show();
    QVERIFY(QTest::qWaitForWindowActive(&venster));
    typ(venster.editor(), QStringLiteral("tekst"));
    // The editor's own search dialog is recorded instead of shown.
    QStringList eigenDialogen;
    // installeerDialoogUitvoerder returns the handler it replaces. That handler is put back right
    // after the key press, so later tests show dialogs as usual.
    const DialoogUitvoerder vorige = installeerDialoogUitvoerder([&](QDialog& d) {
        eigenDialogen << QString::fromLatin1(d.metaObject()->className());
        return false;
    });
    // A document without changes: opening asks nothing else first.
    venster.editor()->document()->setModified(false);
    // Uses the platform's first binding for the standard key. An empty list would mean the
    // platform has no binding, and the row fails.
    const QList<QKeySequence> reeksen = standaardToetsen(QKeySequence::StandardKey(toets));
    QVERIFY(!reeksen.isEmpty());
    const QKeySequence reeks = reeksen.first();
    // Sends the keys to the widget that has the focus, so the shortcut is resolved the way it is
    // for a user.
    QTest::keySequence(QApplication::focusWidget(), reeks);
    installeerDialoogUitvoerder(vorige);
    // Find and Replace both lead to ZoekDialoog. The other rows raise exactly one scripted
    // question, and "Opslaan" on an unnamed document asks for a name, as "bewaar".
    if (vraag == QLatin1String("zoek")) {
        QCOMPARE(eigenDialogen, QStringList{QStringLiteral("kvp::ZoekDialoog")});
    } else {
        QCOMPARE(dialogen.vragen.size(), 1);
        QCOMPARE(dialogen.vragen[0].wat, vraag);
    }
    // Clears the flag again, so the window is destroyed without a pending change.
    venster.editor()->document()->setModified(false);
}

void TstEditorVenster::ctrlTabVerlaatDeEditor() {
    Trichviewform venster;
    venster.show();
    QVERIFY(QTest::qWaitForWindowActive(&venster));
    venster.editor()->setFocus();
    // A plain Tab goes into the text as a tab character, and the focus stays in the editor.
    QTest::keyClick(venster.editor(), Qt::Key_Tab);
    QCOMPARE(venster.editor()->toPlainText(), QStringLiteral("\t"));
    QCOMPARE(QApplication::focusWidget(), venster.editor());
    // Ctrl+Tab leads to the font boxes; from there Tab goes on as usual.
    QTest::keyClick(venster.editor(), Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(QApplication::focusWidget() != venster.editor());
    QVERIFY(venster.werkbalken().ToolBar3->isAncestorOf(QApplication::focusWidget()));
    venster.editor()->setFocus();
    // Ctrl+Shift+Backtab leaves the editor backwards. The text is still a single tab afterwards,
    // so neither Ctrl combination typed anything.
    QTest::keyClick(venster.editor(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QApplication::focusWidget() != venster.editor());
    QCOMPARE(venster.editor()->toPlainText(), QStringLiteral("\t"));
    venster.editor()->document()->setModified(false);
}

void TstEditorVenster::f10EnAltOpenenDeMenubalk() {
    Trichviewform venster;
    venster.show();
    QVERIFY(QTest::qWaitForWindowActive(&venster));
    venster.editor()->setFocus();
    QMenuBar* balk = venster.menuBar();
    // F10 activates the first menu of the bar, "&Bestand".
    QTest::keyClick(venster.editor(), Qt::Key_F10);
    QVERIFY(balk->activeAction());
    QCOMPARE(balk->activeAction()->text(), QStringLiteral("&Bestand"));
    // Escape goes to the open popup if F10 opened one, otherwise to the bar. Any popup still open
    // is then closed, so the next check starts from a closed bar.
    QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : balk,
                    Qt::Key_Escape);
    if (QApplication::activePopupWidget())
        QApplication::activePopupWidget()->close();
    // Resets the bar's active entry and gives the focus back to the editor before the Alt checks.
    balk->setActiveAction(nullptr);
    venster.editor()->setFocus();
    QVERIFY(!balk->activeAction());
    // Alt on its own, pressed and released.
    QTest::keyPress(venster.editor(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(venster.editor(), Qt::Key_Alt);
    // A lone Alt press and release activates the bar.
    QVERIFY(balk->activeAction());
    if (QApplication::activePopupWidget())
        QApplication::activePopupWidget()->close();
    // Alt used with another key (Alt+F) opens nothing by itself.
    balk->setActiveAction(nullptr);
    venster.editor()->setFocus();
    QTest::keyPress(venster.editor(), Qt::Key_Alt, Qt::AltModifier);
    // A key is pressed while Alt is held down, so the Alt release that follows must not activate
    // the bar.
    QTest::keyClick(venster.editor(), Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(venster.editor(), Qt::Key_Alt);
    QVERIFY(!balk->activeAction());
}

void TstEditorVenster::onbekendeLettertypeNaamPiept() {
    test::ScriptDialogen dialogen;
    Trichviewform venster;
    venster.show();
    typ(venster.editor(), QStringLiteral("Een zin"));
    venster.editor()->selectAll();
    const QTextCharFormat voor = venster.editor()->textCursor().charFormat();
    QFontComboBox* cmbFont = venster.werkbalken().cmbFont;
    // A family name that does not exist, entered like a typed name.
    cmbFont->setEditText(QStringLiteral("Geen Bestaand Lettertype"));
    QTest::keyClick(cmbFont->lineEdit(), Qt::Key_Return);
    // The unknown name gives exactly one beep, and the selection keeps the format it had before.
    QCOMPARE(dialogen.piepjes, 1);
    QCOMPARE(venster.editor()->textCursor().charFormat(), voor);
}

void TstEditorVenster::grootte_data() {
    // Whole numbers are accepted, even one not in the list (13). Letters, a fraction or empty text
    // beep once and leave the size as it was.
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("piepjes");
    QTest::addColumn<double>("grootte");
    QTest::newRow("geheel getal") << QStringLiteral("14") << 0 << 14.0;
    QTest::newRow("getal niet in de lijst") << QStringLiteral("13") << 0 << 13.0;
    QTest::newRow("geen getal") << QStringLiteral("12a") << 1 << 0.0;
    QTest::newRow("breuk") << QStringLiteral("10.5") << 1 << 0.0;
    QTest::newRow("leeg") << QString() << 1 << 0.0;
}

void TstEditorVenster::grootte() {
    QFETCH(QString, tekst);
    QFETCH(int, piepjes);
    QFETCH(double, grootte);
    test::ScriptDialogen dialogen;
    Trichviewform venster;
    venster.show();
    typ(venster.editor(), QStringLiteral("Een zin"));
    venster.editor()->selectAll();
    // The size before the change; it is the expected value in the rows that beep.
    const qreal voor = venster.editor()->textCursor().charFormat().fontPointSize();
    QComboBox* cmbFontSize = venster.werkbalken().cmbFontSize;
    cmbFontSize->setEditText(tekst);
    QTest::keyClick(cmbFontSize->lineEdit(), Qt::Key_Return);
    QCOMPARE(dialogen.piepjes, piepjes);
    // For example, the "breuk" row has 1 beep, so the size must still equal voor; the "13" row has
    // no beep, so it must be 13.0.
    QCOMPARE(venster.editor()->textCursor().charFormat().fontPointSize(), piepjes ? voor : grootte);
}

void TstEditorVenster::huidigeStijlInDeKeuzelijsten() {
    test::ScriptDialogen dialogen;
    Trichviewform venster;
    venster.show();
    // Inserts "groot" with DejaVu Serif 18 and " gewoon" with an empty format, then puts the
    // cursor at position 2, inside "groot".
    QTextCursor c = venster.editor()->textCursor();
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("DejaVu Serif")});
    f.setFontPointSize(18);
    c.insertText(QStringLiteral("groot"), f);
    c.insertText(QStringLiteral(" gewoon"), QTextCharFormat());
    c.setPosition(2);
    venster.editor()->setTextCursor(c);
    QCOMPARE(venster.werkbalken().cmbFont->currentText(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(venster.werkbalken().cmbFontSize->currentText(), QStringLiteral("18"));
    QVERIFY(!venster.stijlBijwerken());
    // The end of the text lies in " gewoon", which has no font of its own, so the boxes show the
    // document's default font.
    c.movePosition(QTextCursor::End);
    venster.editor()->setTextCursor(c);
    // The document's own font, Arial 10 (the host may substitute a look-alike when drawing).
    QCOMPARE(venster.werkbalken().cmbFont->currentText(), QStringLiteral("Arial"));
    QCOMPARE(venster.werkbalken().cmbFontSize->currentText(), QStringLiteral("10"));
    // Showing the style applied nothing and sounded nothing.
    QCOMPARE(dialogen.piepjes, 0);
    QVERIFY(venster.editor()->document()->isModified());
}

void TstEditorVenster::lettertypeOpschriftenEenmaalAangevuld() {
    // Three windows exist at the same time. Each of the two font actions still carries its suffix
    // once, not once per window.
    Trichviewform eerste;
    auto tweede = maakOverzichtvenster();
    auto derde = maakOverzichtvenster();
    QCOMPARE(richViewActies().actie(A::lettertype)->text(),
             QStringLiteral("&Lettertype... (Standard)"));
    QCOMPARE(richViewActies().actie(A::lettertypeUitgebreid)->text(),
             QStringLiteral("&Font... (Advanced)"));
}

void TstEditorVenster::vrijgegevenVensterLaatActiesWerkend() {
    test::ScriptDialogen dialogen;
    Trichviewform blijft;
    QString titelVanOverzicht;
    {
        // The overview window lives only in this block. While it exists and has focus, its editor
        // is the actions' target.
        auto overzicht = maakOverzichtvenster();
        overzicht->show();
        typ(overzicht->editor(), QStringLiteral("overzicht"));
        QCOMPARE(richViewActies().doel(), overzicht->editor());
        titelVanOverzicht = overzicht->windowTitle();
    }
    // The set no longer refers to the released viewer: its commands reach the other editor.
    QCOMPARE(richViewActies().doel(), blijft.editor());
    typ(blijft.editor(), QStringLiteral("tekst"));
    blijft.editor()->selectAll();
    richViewActies().actie(A::vet)->trigger();
    // "Vet" reaches the remaining editor and makes its selection bold.
    QCOMPARE(blijft.editor()->textCursor().charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(blijft.windowTitle(), QStringLiteral("Naamloos (*) - RVF texteditor"));
    QCOMPARE(titelVanOverzicht, QStringLiteral("Naamloos (*) - RVF texteditor"));
}

void TstEditorVenster::knoppenEnHints_data() {
    // For each band: the object names of its widgets in order, with "|" for a separator, and the
    // hint of each hint button as "short|long".
    QTest::addColumn<QString>("band");
    QTest::addColumn<QStringList>("knoppen");
    QTest::addColumn<QStringList>("hints");
    QTest::newRow("ToolBar1")
        << QStringLiteral("ToolBar1")
        << QStringList{QStringLiteral("ToolButton11"),
                       QStringLiteral("ToolButton1"),
                       QStringLiteral("ToolButton2"),
                       QStringLiteral("|"),
                       QStringLiteral("ToolButton13"),
                       QStringLiteral("ToolButton22"),
                       QStringLiteral("ToolButton32"),
                       QStringLiteral("|"),
                       QStringLiteral("ToolButton17"),
                       QStringLiteral("ToolButton18"),
                       QStringLiteral("ToolButton19"),
                       QStringLiteral("|"),
                       QStringLiteral("ToolButton20"),
                       QStringLiteral("ToolButton21"),
                       QStringLiteral("|"),
                       QStringLiteral("ToolButton46"),
                       QStringLiteral("ToolButton27"),
                       QStringLiteral("|"),
                       QStringLiteral("ToolButton48"),
                       QStringLiteral("ToolButton52"),
                       QStringLiteral("ToolButton55"),
                       QStringLiteral("ToolButton56"),
                       QStringLiteral("ToolButton58"),
                       QStringLiteral("ToolButton59")}
        << QStringList{
               QStringLiteral("Nieuw|Opent een nieuw blanco document"),
               QStringLiteral("Open|Opent een document van schijf"),
               QStringLiteral("Opslaan|Opslaan van document op schijf"),
               QStringLiteral("Afdrukvoorbeeld|Toont document zoals het wordt afgedrukt"),
               QStringLiteral("Afdrukken|Afdrukken van het document"),
               QStringLiteral("Zoek|Zoekt opgegeven tekst in het document"),
               QStringLiteral("Knip|Knippen van selectie en plaatst dit op het klembord"),
               QStringLiteral("Kopieer|Kopieeren van selectie en plaatst dit op het klembord"),
               QStringLiteral("Plakken|Plakt de inhoud van het klembord"),
               QStringLiteral("Ongedaan maken|Maakt de laatste actie ongedaan"),
               QStringLiteral("Opnieuw uitvoeren|Voert de laatste actie opnieuw uit"),
               QStringLiteral("Invoegen illustratie|Invoegen van illustratie van schijf"),
               QStringLiteral("Achtergrond kleur|Past de achtergrond kleur van het document aan"),
               QStringLiteral("Rand links|Toont of verbergt linkerrand van cel"),
               QStringLiteral("Rand rechts|Toont of verbergt rechterrand van cel"),
               QStringLiteral("Rand boven|Toont of verbergt bovenrand van cel"),
               QStringLiteral("Rand onder|Toont of verbergt onderrand van cel"),
               QStringLiteral("Alle randen|Toont of verbergt alle randen van een cel"),
               QStringLiteral("Geen randen|Verbergt alle celranden")};
    QTest::newRow("ToolBar2")
        << QStringLiteral("ToolBar2")
        << QStringList{QStringLiteral("ToolButton39"), QStringLiteral("ToolButton49"),
                       QStringLiteral("ToolButton50"), QStringLiteral("ToolButton51"),
                       QStringLiteral("ToolButton8"),  QStringLiteral("ToolButton57"),
                       QStringLiteral("ToolButton61"), QStringLiteral("ToolButton54"),
                       QStringLiteral("ToolButton53"), QStringLiteral("|"),
                       QStringLiteral("ToolButton12"), QStringLiteral("ToolButton9"),
                       QStringLiteral("ToolButton14"), QStringLiteral("ToolButton15"),
                       QStringLiteral("ToolButton16"), QStringLiteral("ToolButton23"),
                       QStringLiteral("ToolButton24"), QStringLiteral("ToolButton45"),
                       QStringLiteral("ToolButton25"), QStringLiteral("ToolButton26")}
        << QStringList{
               QStringLiteral(
                   "Paragraaf Achtergrond Kleur|Instellen van paragraaf achtergrond kleur"),
               QStringLiteral("Links uitlijnen|Links uitlijnen van tekst"),
               QStringLiteral("Centreren|Centreert de tekst"),
               QStringLiteral("Rechts uitlijnen|Rechts uitlijnen van tekst"),
               QStringLiteral("Uitvullen|Uitvullen van de tekst"),
               QStringLiteral("Opsommingstekens|Voegt toe of verwijderd opsommingstekens"),
               QStringLiteral("Nummering|Voegt toe of verwijderd opsommingstekens"),
               QStringLiteral("Inspringen vergroten|Vergroot inspringen in paragraaf"),
               QStringLiteral("Inspringen verkleinen|Verkleint inspringen in paragraaf"),
               QStringLiteral("Invoegen tabel|Invoegen nieuwe tabel"),
               QStringLiteral(
                   "Invoegen kolom links|Invoegen van kolom links van geselecteerde cel"),
               QStringLiteral(
                   "Invoegen kolom rechts|Invoegen van kolom rechts van geselecteerde cel"),
               QStringLiteral("Invoegen rij boven|Invoegen van rij boven geselecteerde cel"),
               QStringLiteral("Invoegen rij onder|Invoegen van rij onder geselecteerde cel"),
               QStringLiteral("Verwijder rijen|Verwijder rij met geselecteerde cellen"),
               QStringLiteral("Verwijder kolommen|Verwijder kolommen met geselecteerde cellen"),
               QStringLiteral("Verwijder tabel|Verwijdert geselecteerde tabel"),
               QStringLiteral("Samenvoegen van cellen|Voegt geselecteerde cellen samen"),
               QStringLiteral("Splitsen van cellen|Splitst de geselecteerde cel")};
    // The two boxes appear among the names but add no hint, because only hint buttons give one.
    // This band therefore has twelve entries and ten hints.
    QTest::newRow("ToolBar3")
        << QStringLiteral("ToolBar3")
        << QStringList{QStringLiteral("cmbFontSize"),  QStringLiteral("cmbFont"),
                       QStringLiteral("ToolButton41"), QStringLiteral("ToolButton42"),
                       QStringLiteral("ToolButton43"), QStringLiteral("ToolButton44"),
                       QStringLiteral("ToolButton29"), QStringLiteral("|"),
                       QStringLiteral("ToolButton30"), QStringLiteral("ToolButton31"),
                       QStringLiteral("ToolButton36"), QStringLiteral("ToolButton38"),
                       QStringLiteral("ToolButton47")}
        << QStringList{
               QStringLiteral("Vet|Verandert de style van geselecteerde tekst naar vet"),
               QStringLiteral("Schuin|Verandert de style van geselecteerde tekst naar schuin"),
               QStringLiteral(
                   "Onderstrepen|Verandert de stijl van geselecteerde tekst naar onderstreept"),
               QStringLiteral(
                   "Doorhalen|Verandert de style van geselecteerde tekst naar doorhalen"),
               QStringLiteral("Bovenstreep|Plaatst een lijn boven geselecteerde tekst"),
               QStringLiteral(
                   "Vergroot letterype met 1 punt|Vergroot lettertype van tekst met 1 punt"),
               QStringLiteral(
                   "Verklein letterype met 1 punt|Verkleint lettertype van tekst met 1 punt"),
               QStringLiteral("Tekst kleur|Past kleur aan van geselecteerde text"),
               QStringLiteral(
                   "Tekst achtergrond kleur|Past achtergrond kleur aan van geselecteerde text"),
               QStringLiteral("Invoegen Hyperlink|Invoegen van een hypertekst link")};
}

void TstEditorVenster::knoppenEnHints() {
    QFETCH(QString, band);
    QFETCH(QStringList, knoppen);
    QFETCH(QStringList, hints);
    Trichviewform venster;
    // Finds the band by its object name; a missing band fails the row.
    auto* balk = venster.findChild<QToolBar*>(band);
    QVERIFY(balk);
    QStringList gevonden;
    QStringList gevondenHints;
    // Walks the band's actions in order. A separator adds "|"; any other action adds the object
    // name of the widget that shows it.
    for (QAction* a : balk->actions()) {
        if (a->isSeparator()) {
            gevonden << QStringLiteral("|");
            continue;
        }
        QWidget* w = balk->widgetForAction(a);
        QVERIFY(w);
        gevonden << w->objectName();
        if (auto* knop = qobject_cast<HintKnop*>(w)) {
            gevondenHints << knop->hint();
            // The hint survives a change of the action (enabled, checked, ...).
            knop->defaultAction()->setEnabled(!knop->defaultAction()->isEnabled());
            knop->defaultAction()->setEnabled(!knop->defaultAction()->isEnabled());
            QCOMPARE(knop->hint(), gevondenHints.last());
        }
    }
    QCOMPARE(gevonden, knoppen);
    QCOMPARE(gevondenHints, hints);
    // Only the font band holds the two boxes. They show 20 entries and have no completer.
    if (band == QLatin1String("ToolBar3")) {
        QCOMPARE(venster.werkbalken().cmbFont->maxVisibleItems(), 20);
        QCOMPARE(venster.werkbalken().cmbFontSize->maxVisibleItems(), 20);
        QVERIFY(!venster.werkbalken().cmbFont->completer());
        QVERIFY(!venster.werkbalken().cmbFontSize->completer());
    }
}

namespace {

/// The entries of a menu as captions, "-" for a separator, "name>" for a submenu.
QStringList opschriften(const QMenu* m) {
    // Separators become "-", entries with a submenu become their text plus ">", and plain entries
    // their text. For example, the font menu's style entry reads "Stijl>".
    QStringList uit;
    for (QAction* a : m->actions())
        uit << (a->isSeparator() ? QStringLiteral("-")
                : a->menu()      ? a->text() + QLatin1Char('>')
                                 : a->text());
    return uit;
}

} // namespace

void TstEditorVenster::menus_data() {
    // An empty menu name stands for the menu bar itself; the other rows name a menu by its title.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("regels");
    // Turns a list of UTF-8 C strings into a QStringList to keep the rows short.
    auto L = [](std::initializer_list<const char*> s) {
        QStringList uit;
        for (const char* t : s)
            uit << QString::fromUtf8(t);
        return uit;
    };
    QTest::newRow("balk") << QString()
                          << L({"&Bestand", "&Wijzig", "&Paragraaf", "Le&ttertype", "&Beeld",
                                "&Invoegen", "&Tabel"});
    QTest::newRow("Bestand") << QStringLiteral("&Bestand")
                             << L({"&Nieuw", "&Open...", "&Opslaan", "Opslaan &Als...",
                                   "&Exporteer...", "-", "Pa&gina Instellingen...",
                                   "A&fdrukvoorbeeld", "&Afdrukken...", "-", "&Afsluiten"});
    QTest::newRow("Wijzig") << QStringLiteral("&Wijzig")
                            << L({"&Ongedaan maken", "&Opnieuw uitvoeren", "-", "K&nip", "&Kopieer",
                                  "&Plakken", "Plakken &Speciaal...", "-", "&Zoek...",
                                  "Zoek &Volgende", "Ver&vang...", "-", "Character Case", "-",
                                  "Invoegen &Pagina einde", "&Verwijder pagina einde", "-",
                                  "Selecteer &Alles"});
    QTest::newRow("Paragraaf") << QStringLiteral("&Paragraaf")
                               << L({"&Paragraaf...",
                                     "Paragraaf &Randen en achtergrond...",
                                     "-",
                                     "&Links uitlijnen",
                                     "&Centreren",
                                     "&Rechts uitlijnen",
                                     "&Uitvullen",
                                     "-",
                                     "&Opsommingstekens en nummering...",
                                     "O&psommingstekens",
                                     "&Nummering",
                                     "-",
                                     "&Afbreken woorden",
                                     "-",
                                     "Inspringen verkleinen",
                                     "Inspringen ver&groten",
                                     "-",
                                     "&Enkele regelruimte",
                                     "1.5 Re&gelruimte",
                                     "&Dubbele regelruimte",
                                     "-",
                                     "Paragraaf &Achtergrond Kleur..."});
    // "Stijl" and "&Grootte" are submenus. Their own rows below check what they hold.
    QTest::newRow("Lettertype") << QStringLiteral("Le&ttertype")
                                << L({"&Lettertype... (Standard)", "&Font... (Advanced)", "-",
                                      "Stijl>", "&Grootte>", "Tekst &Kleur...",
                                      "Tekst Ach&tergrond kleur..."});
    QTest::newRow("Stijl") << QStringLiteral("Stijl")
                           << L({"&Vet", "&Schuin", "&Onderstreept", "&Doorhalen", "-",
                                 "Alleen &Hoofdletters", "&Bovenstreep"});
    QTest::newRow("Grootte") << QStringLiteral("&Grootte")
                             << L({"Ver&klein lettertype", "&Vergroot lettertype", "-",
                                   "Verk&lein letterype met 1 punt",
                                   "Ver&groot letterype met 1 punt"});
    QTest::newRow("Beeld") << QStringLiteral("&Beeld")
                           << L({"&Achtergrond...", "Tekst Ach&tergrond kleur...", "-",
                                 "&Vul kleur...", "Object &Eigenschappen..."});
    QTest::newRow("Invoegen") << QStringLiteral("&Invoegen")
                              << L({"&Invoegen Bestand...", "&Illustratie...", "&Horizontale Lijn",
                                    "Hypertekst &Link...", "&Symbool..."});
    QTest::newRow("Tabel") << QStringLiteral("&Tabel")
                           << L({"Invoegen &Tabel...",
                                 "-",
                                 "Invoegen kolom &Links",
                                 "Invoegen kolom &Rechts",
                                 "-",
                                 "Invoegen rij &Boven",
                                 "Invoegen rij &Onder",
                                 "-",
                                 "Verwijder R&ijen",
                                 "Verwijder &Kolommen",
                                 "&Verwijder tabel",
                                 "-",
                                 "S&elect>",
                                 "-",
                                 "Align Cell Contents>",
                                 "Cell Borders>",
                                 "-",
                                 "Cellen S&plitsen...",
                                 "Cellen &Samenvoegen",
                                 "-",
                                 "Toon &tabel lijnen",
                                 "-",
                                 "Tabel &Eigenschappen..."});
    QTest::newRow("Select") << QStringLiteral("S&elect")
                            << L({"&Selecteer tabel", "Selecteer k&olommen", "Selecteer r&ijen",
                                  "Selecteer c&el"});
    QTest::newRow("Align") << QStringLiteral("Align Cell Contents")
                           << L({"Celuitlijning &boven", "Celuitlijning &Midden",
                                 "Celuitlijning  &Onder", "Standaard &verticale celuitlijning"});
    QTest::newRow("Borders") << QStringLiteral("Cell Borders")
                             << L({"Rand &Links", "Rand &Boven", "Rand &Rechts", "Rand &Onder",
                                   "&Alle randen", "&Geen randen"});
}

void TstEditorVenster::menus() {
    QFETCH(QString, menu);
    QFETCH(QStringList, regels);
    Trichviewform venster;
    // For the bar row, compares the bar's own entries and stops there.
    if (menu.isEmpty()) {
        QStringList balk;
        for (QAction* a : venster.menuBar()->actions())
            balk << a->text();
        QCOMPARE(balk, regels);
        return;
    }
    const QMenu* gevonden = nullptr;
    // findChildren searches all descendants, so submenus owned inside the bar's tree are found
    // too. If two menus share a title, the last one found wins.
    for (const QMenu* m : venster.menuBar()->findChildren<QMenu*>())
        if (m->title() == menu)
            gevonden = m;
    QVERIFY2(gevonden, qPrintable(menu));
    QCOMPARE(opschriften(gevonden), regels);
}

void TstEditorVenster::kleurknopIngedruktZolangKiezerOpenIs() {
    // The scripted colour question looks at the button while the picker is "open".
    struct KijkendeDialogen : test::ScriptDialogen {
        std::function<void()> tijdensKiezen;
        std::optional<QColor> kiesKleur(const QColor& begin) override {
            if (tijdensKiezen)
                tijdensKiezen();
            return ScriptDialogen::kiesKleur(begin);
        }
    } dialogen;
    Trichviewform venster;
    venster.show();
    typ(venster.editor(), QStringLiteral("kleur"));
    venster.editor()->selectAll();
    // ToolButton36 is the "Tekst kleur" button in the third band.
    auto* knop = venster.findChild<HintKnop*>(QStringLiteral("ToolButton36"));
    QVERIFY(knop);
    bool ingedrukt = false;
    // Records whether the button is pressed at the moment the colour is asked for.
    dialogen.tijdensKiezen = [&] { ingedrukt = knop->isDown(); };
    dialogen.antwoord(QColor(Qt::red));
    knop->click();
    QVERIFY(ingedrukt);
    // After click() returns, the button is up again, and the chosen red has reached the selection.
    QVERIFY(!knop->isDown());
    QCOMPARE(venster.editor()->textCursor().charFormat().foreground().color(), QColor(Qt::red));
}

void TstEditorVenster::statusbalkToontLangeHint() {
    Trichviewform venster;
    venster.show();
    // ToolButton41 is "Vet". Its tooltip holds the short part of the hint and its status tip the
    // long part.
    auto* knop = venster.findChild<HintKnop*>(QStringLiteral("ToolButton41"));
    QVERIFY(knop);
    QCOMPARE(knop->toolTip(), QStringLiteral("Vet"));
    // Sends the button a status-tip event with its own long text, which ends up as the message of
    // the window's status bar.
    QStatusTipEvent tip(knop->statusTip());
    QCoreApplication::sendEvent(knop, &tip);
    QCOMPARE(venster.StatusBar1()->currentMessage(),
             QStringLiteral("Verandert de style van geselecteerde tekst naar vet"));
}

void TstEditorVenster::linkVolgenMetCtrlKlik() {
    // The recorder captures shellOpen requests instead of starting anything, and regels() lists
    // them in order.
    test::OpnameStarter opnemer;
    test::ScriptDialogen dialogen;
    Trichviewform venster;
    venster.resize(700, 500);
    venster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&venster));
    // The document lives in a folder: a relative link belongs to that folder.
    dialogen.antwoord(windowsNaam(QStringLiteral("les.rvf")));
    richViewActies().actie(A::opslaanAls)->trigger();
    QTextCursor c = venster.editor()->textCursor();
    c.insertText(QStringLiteral("Zie "));
    rv::voegLinkIn(c, QStringLiteral("de site"), QStringLiteral("www.voorbeeld.nl"));
    c.insertText(QStringLiteral(" en "));
    rv::voegLinkIn(c, QStringLiteral("het blad"), QStringLiteral("blad.rvf"));
    // Positions run "Zie " 0–3, "de site" 4–10, " en " 11–14 and "het blad" 15–22. Each point lies
    // 2 px right of the cursor position, on the character after it.
    auto punt = [&venster](int pos) {
        QTextCursor k(venster.editor()->document());
        k.setPosition(pos);
        return venster.editor()->cursorRect(k).center() + QPoint(2, 0);
    };
    QWidget* vlak = venster.editor()->viewport();
    // Without Ctrl a click only places the cursor.
    QTest::mouseClick(vlak, Qt::LeftButton, Qt::NoModifier, punt(6));
    QVERIFY(opnemer.starts.empty());
    // A click without Ctrl at position 6 only moves the cursor into "de site", between 5 and 10,
    // and starts nothing.
    QVERIFY(venster.editor()->textCursor().position() > 4);
    QVERIFY(venster.editor()->textCursor().position() < 11);
    QTest::mouseClick(vlak, Qt::LeftButton, Qt::ControlModifier, punt(6));
    QTest::mouseClick(vlak, Qt::LeftButton, Qt::ControlModifier, punt(17));
    QCOMPARE(opnemer.regels(),
             (QStringList{QStringLiteral("shellOpen http://www.voorbeeld.nl"),
                          QStringLiteral("shellOpen ") + windowsNaam(QStringLiteral("blad.rvf"))}));
}

void TstEditorVenster::linkRoodOnderDeMuis() {
    Trichviewform venster;
    venster.resize(700, 500);
    venster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&venster));
    // Positions run "Zie " 0–3, "de site" 4–10 and " verder" 11–17. Position 7 lies in the link
    // and position 15 does not.
    QTextCursor c = venster.editor()->textCursor();
    c.insertText(QStringLiteral("Zie "));
    rv::voegLinkIn(c, QStringLiteral("de site"), QStringLiteral("http://www.voorbeeld.nl"));
    c.insertText(QStringLiteral(" verder"));
    QTextCursor k(venster.editor()->document());
    k.setPosition(7);
    QTest::mouseMove(venster.editor()->viewport(), venster.editor()->cursorRect(k).center());
    const auto selecties = venster.editor()->extraSelections();
    // Hovering over the link gives exactly one extra selection, in red, covering the link text.
    // Hovering off the link leaves none.
    QCOMPARE(selecties.size(), 1);
    QCOMPARE(selecties[0].format.foreground().color(), QColor(Qt::red));
    QCOMPARE(selecties[0].cursor.selectedText(), QStringLiteral("de site"));
    k.setPosition(15);
    QTest::mouseMove(venster.editor()->viewport(), venster.editor()->cursorRect(k).center());
    QVERIFY(venster.editor()->extraSelections().isEmpty());
}

// The page margins chosen in the page set-up show on the ruler of the open window and of a
// window made later.
void TstEditorVenster::liniaalVolgtPaginaInstellingen() {
    Trichviewform venster;
    // The default left margin is 2.54 cm.
    QCOMPARE(venster.RVRuler1()->margeLinks(), 2.54);
    QPagedPaintDevice* printer = richViewActies().printer();
    QVERIFY(printer);
    // The check needs the program's own page dialog; a system printer would get Qt's dialog
    // instead.
    if (afdrukdienst()->isSysteemprinter(*printer))
        QSKIP("A system printer gets Qt's own page set-up dialog, which cannot be filled in here.");
    // Fills the left margin with 3.0 and the right with 1.5 in PaginaDialoog and reports it as
    // handled. Any other dialog is left to the default.
    const DialoogUitvoerder vorige = installeerDialoogUitvoerder([](QDialog& d) {
        auto* pagina = qobject_cast<PaginaDialoog*>(&d);
        if (!pagina)
            return false;
        pagina->links->setValue(3.0);
        pagina->rechts->setValue(1.5);
        return true;
    });
    richViewActies().zetDoel(venster.editor());
    richViewActies().actie(A::paginaInstellingen)->trigger();
    installeerDialoogUitvoerder(vorige);
    QCOMPARE(venster.RVRuler1()->margeLinks(), 3.0);
    QCOMPARE(venster.RVRuler1()->margeRechts(), 1.5);
    {
        // A window made after the change reads the same shared printer, so its ruler starts at 3.0
        // as well.
        Trichviewform later;
        QCOMPARE(later.RVRuler1()->margeLinks(), 3.0);
    }
    // The printer is shared by the whole program: the next tests get the usual margins.
    printer->setPageMargins(QMarginsF(25.4, 25.4, 25.4, 25.4), QPageLayout::Millimeter);
}

void TstEditorVenster::liniaalVerschuiftInspringing() {
    Trichviewform venster;
    venster.resize(800, 500);
    venster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&venster));
    venster.editor()->textCursor().insertText(QStringLiteral("Een alinea die inspringt."));
    Liniaal* liniaal = venster.RVRuler1();
    // 0 cm on the ruler is the left edge of the text.
    const int nul = venster.editor()->viewport()->mapTo(&venster, QPoint(0, 0)).x() -
                    liniaal->mapTo(&venster, QPoint(0, 0)).x() +
                    int(venster.editor()->document()->documentMargin());
    // y = height − 3 is near the bottom edge of the ruler, where the left-indent marker is
    // grabbed.
    const int onder = liniaal->height() - 3;
    QTest::mousePress(liniaal, Qt::LeftButton, Qt::NoModifier, QPoint(nul, onder));
    QTest::mouseMove(liniaal, QPoint(nul + 20, onder));
    QTest::mouseRelease(liniaal, Qt::LeftButton, Qt::NoModifier,
                        QPoint(nul + qRound(cmNaarPixels(2)), onder));
    // The result is compared within half a pixel, since the drag positions were rounded to whole
    // pixels.
    QVERIFY(qAbs(venster.editor()->textCursor().blockFormat().leftMargin() - cmNaarPixels(2)) <
            0.5);
    // The first-line marker sits at the top.
    QTest::mousePress(liniaal, Qt::LeftButton, Qt::NoModifier,
                      QPoint(nul + qRound(cmNaarPixels(2)), 3));
    // Dragging the top marker from 2 cm to 3 cm sets the first-line indent to 1 cm. The indent is
    // measured from the left margin, which stays at 2 cm.
    QTest::mouseRelease(liniaal, Qt::LeftButton, Qt::NoModifier,
                        QPoint(nul + qRound(cmNaarPixels(3)), 3));
    QVERIFY(qAbs(venster.editor()->textCursor().blockFormat().textIndent() - cmNaarPixels(1)) <
            0.5);
    QVERIFY(qAbs(venster.editor()->textCursor().blockFormat().leftMargin() - cmNaarPixels(2)) <
            0.5);
    // A press away from the markers changes nothing.
    QTest::mousePress(liniaal, Qt::LeftButton, Qt::NoModifier,
                      QPoint(nul + qRound(cmNaarPixels(6)), onder));
    // At 6 cm there is no marker, so a drag from there leaves the left margin at 2 cm.
    QTest::mouseRelease(liniaal, Qt::LeftButton, Qt::NoModifier,
                        QPoint(nul + qRound(cmNaarPixels(8)), onder));
    QVERIFY(qAbs(venster.editor()->textCursor().blockFormat().leftMargin() - cmNaarPixels(2)) <
            0.5);
}

void TstEditorVenster::tekstverwerkerModaalMetWitteAchtergrond() {
    test::ScriptDialogen dialogen;
    QWidget hoofdvenster;
    const QColor boomKleur(0xC8, 0xF0, 0xC8);
    // Sets a non-white default background for the program, which must not show in the text editor.
    richViewActies().zetStandaardAchtergrond(boomKleur);
    QColor tijdens, documentKleur;
    bool modaal = false;
    // The single-shot timer fires from the event loop that toonTekstverwerker runs. The window is
    // therefore inspected and closed while it is shown, and the call after it returns only then.
    QTimer::singleShot(0, [&] {
        Trichviewform& v = tekstverwerker();
        tijdens = richViewActies().standaardAchtergrond();
        documentKleur = v.editor()->document()->rootFrame()->frameFormat().background().color();
        modaal = v.isModal() || v.windowModality() == Qt::ApplicationModal;
        v.editor()->textCursor().insertText(QStringLiteral("blijft staan"));
        // Answers "Nee" to the close question, so the typed text is not saved but stays in the
        // instance.
        dialogen.antwoord(int(Dialogen::knopNee));
        v.close();
    });
    toonTekstverwerker(&hoofdvenster);
    QVERIFY(modaal);
    // While the editor was open, both the default and the document's root frame were white. After
    // it closed, the earlier default is back.
    QCOMPARE(tijdens, QColor(Qt::white));
    QCOMPARE(documentKleur, QColor(Qt::white));
    QCOMPARE(richViewActies().standaardAchtergrond(), boomKleur);
    // The one instance keeps its document between uses; its owner is the main window.
    Trichviewform& v = tekstverwerker();
    QCOMPARE(v.parentWidget(), &hoofdvenster);
    QCOMPARE(v.editor()->toPlainText(), QStringLiteral("blijft staan"));
    QVERIFY(v.editor()->document()->isModified());
    QVERIFY(!v.isVisible());
    // Restores white as the shared default and releases the single instance, so later tests start
    // from a fresh one.
    richViewActies().zetStandaardAchtergrond(Qt::white);
    geefTekstverwerkerVrij();
}

// Creates the application object and runs every private slot in order, once per data row for slots
// that have one.
QTEST_MAIN(TstEditorVenster)
#include "tst_editorvenster.moc"
