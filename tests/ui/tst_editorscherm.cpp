// The editor window with a formatted document, as a user sees it: the bands, ruler, editor and
// status bar lie in order, and the document's headings, colours, list, table, picture, link and
// page break are drawn. The picture of the window is written to $KVP_SCREENSHOT_DIR, when set, as
// editorvenster.png.

#include "support/afdrukmap.h"
#include "ui/editor/invoegen.h"
#include "ui/editor/liniaal.h"
#include "ui/editor/richviewacties.h"
#include "ui/editor/rveditor.h"
#include "ui/editor/tabelbewerking.h"
#include "ui/editor/tekstbewerking.h"
#include "ui/editor/trichviewform.h"

#include <QDir>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTest>
#include <QTextTable>
#include <QToolBar>

using namespace kvp;

namespace {

// Builds a bold character format with the given point size and colour. It serves the two headings
// and also the table's header row, as kop(10, Qt::black).
QTextCharFormat kop(int grootte, const QColor& kleur) {
    QTextCharFormat f;
    f.setFontPointSize(grootte);
    f.setFontWeight(QFont::Bold);
    f.setForeground(kleur);
    return f;
}

/// A document with what an ontop text or a comment holds.
void schrijfVoorbeeld(QTextEdit& e) {
    // The cursor starts in the empty document. Each insertText call passes its own format, so a
    // run does not take on the format of the character before it.
    QTextCursor c(e.document());
    c.insertText(QStringLiteral("Breuken vergelijken"), kop(18, QColor(0, 0, 160)));
    c.insertBlock();
    c.insertText(QStringLiteral("Opdracht 3"), kop(13, QColor(0, 0, 128)));
    c.insertBlock();
    // Gives the cursor an empty format. Without this, the body text would pick up the bold, size
    // and colour of the heading that was just inserted.
    c.setCharFormat(QTextCharFormat());
    c.insertText(QStringLiteral("Lees eerst de "));
    QTextCharFormat rood;
    rood.setForeground(QColor(200, 0, 0));
    c.insertText(QStringLiteral("uitleg"), rood);
    // The empty format is passed explicitly so that the text after "uitleg" does not stay red.
    c.insertText(QStringLiteral(" en beantwoord dan de vragen. "), QTextCharFormat());
    QTextCharFormat gemarkeerd;
    gemarkeerd.setBackground(QColor(255, 240, 120));
    c.insertText(QStringLiteral("Werk netjes."), gemarkeerd);
    // Resets the format after the highlighted run, so the blocks after it do not get the yellow
    // background.
    c.setCharFormat(QTextCharFormat());
    c.insertBlock();
    c.insertText(QStringLiteral("Welke breuk is groter?"));
    c.insertBlock();
    c.insertText(QStringLiteral("Hoe maak je de noemers gelijk?"));
    c.insertBlock();
    c.insertText(QStringLiteral("Controleer met de rekenmachine."));
    // The blocks so far are 0 "Breuken vergelijken", 1 "Opdracht 3", 2 the sentence, and 3 to 5
    // the three questions. The anchor goes to the start of block 3 and the position to the start
    // of block 5, so the selection touches blocks 3 to 5.
    QTextCursor lijst(e.document());
    lijst.setPosition(e.document()->findBlockByNumber(3).position());
    lijst.setPosition(e.document()->findBlockByNumber(5).position(), QTextCursor::KeepAnchor);
    rv::pasLijstToe(lijst, QTextListFormat::ListDisc, 1);
    c.movePosition(QTextCursor::End);
    // A new block after a list item stays in that item's list. The call with an undefined style
    // and level 0 is applied to this block before the table goes in after it.
    c.insertBlock();
    rv::pasLijstToe(c, QTextListFormat::ListStyleUndefined, 0);

    // Inserts a 3 by 3 table at the cursor. The nine strings below fill it row by row.
    QTextTable* t = rv::voegTabelIn(c, 3, 3, rv::standaardTabelOpmaak());
    const QStringList cellen = {
        QStringLiteral("Breuk"), QStringLiteral("Decimaal"), QStringLiteral("Procent"),
        QStringLiteral("1/2"),   QStringLiteral("0,5"),      QStringLiteral("50%"),
        QStringLiteral("3/4"),   QStringLiteral("0,75"),     QStringLiteral("75%")};
    for (int i = 0; i < cellen.size(); ++i) {
        // Index i maps to row i / 3 and column i % 3. For example, i = 5 gives row 1, column 2,
        // which holds "50%".
        QTextCursor cel = t->cellAt(i / 3, i % 3).firstCursorPosition();
        // Only the first three strings, the header row, get the bold 10 pt black format; the other
        // cells get a plain one.
        cel.insertText(cellen[i], i < 3 ? kop(10, Qt::black) : QTextCharFormat());
    }
    // The first call uses a cursor with no selection in cell (0, 0). The next call uses a cursor
    // anchored in (0, 0) with its position in (0, 2), so the selection covers the whole header
    // row.
    rv::zetCelAchtergrond(t->cellAt(0, 0).firstCursorPosition(), QColor(210, 230, 250));
    QTextCursor kopRij = t->cellAt(0, 0).firstCursorPosition();
    kopRij.setPosition(t->cellAt(0, 2).firstCursorPosition().position(), QTextCursor::KeepAnchor);
    rv::zetCelAchtergrond(kopRij, QColor(210, 230, 250));

    // Moves back to the end of the document, past the table just filled, so the picture and link
    // follow it.
    c.movePosition(QTextCursor::End);
    // Paints a 160 by 90 picture in memory, so the test needs no image file.
    QImage plaatje(160, 90, QImage::Format_RGB32);
    {
        // The painter lives in this inner block, so painting is finished before the image is
        // passed to voegAfbeeldingIn.
        QPainter p(&plaatje);
        QLinearGradient verloop(0, 0, 160, 90);
        verloop.setColorAt(0, QColor(120, 190, 255));
        verloop.setColorAt(1, QColor(40, 90, 170));
        p.fillRect(plaatje.rect(), verloop);
        p.setBrush(QColor(255, 200, 60));
        p.setPen(Qt::NoPen);
        // Qt measures pie angles in sixteenths of a degree. 270 * 16 is three quarters of a
        // circle, matching the "3/4" label.
        p.drawPie(QRect(40, 10, 70, 70), 0, 270 * 16);
        p.setPen(Qt::white);
        // The rectangle is pulled in 6 px from the right and 4 px from the bottom, so the label
        // does not touch the edge.
        p.drawText(plaatje.rect().adjusted(0, 0, -6, -4), Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("3/4"));
    }
    rv::voegAfbeeldingIn(c, plaatje);
    c.insertText(QStringLiteral("  Meer oefeningen op "));
    rv::voegLinkIn(c, QStringLiteral("de website"),
                   QStringLiteral("http://www.voorbeeld.nl/breuken"));
    c.insertText(QStringLiteral("."));
    rv::voegHorizontaleLijnIn(c);
    c.insertText(QStringLiteral("Volgende pagina: antwoorden"));
    // Takes a cursor on the block that ends the document at this point, the one holding the
    // closing text, and puts the page break on that block.
    QTextCursor pagina(e.document()->lastBlock());
    rv::voegPaginaEindeIn(pagina);
    // Centres the first block, the main heading.
    QTextCursor centreer(e.document()->firstBlock());
    rv::zetUitlijning(centreer, Qt::AlignHCenter);
}

} // namespace

// Has a single slot that builds the window, checks its layout top to bottom and then checks its
// rendered pixels.
class TstEditorScherm : public QObject {
    Q_OBJECT
private slots:
    void vensterMetOpgemaaktDocument();
};

void TstEditorScherm::vensterMetOpgemaaktDocument() {
    // The window is 1000 px wide, which is the width the band check below measures each band's
    // buttons against.
    Trichviewform venster;
    venster.resize(1000, 720);
    // The document is written before the window is shown, so the first layout and paint already
    // contain it.
    schrijfVoorbeeld(*venster.editor());
    venster.show();
    // Waits until the window is on screen; geometry and grab() only reflect the real layout after
    // that.
    QVERIFY(QTest::qWaitForWindowExposed(&venster));
    // Moving the cursor to the start keeps the top of the document, with the blue heading, in view
    // for the pixel scan.
    venster.editor()->moveCursor(QTextCursor::Start);
    // The layout requests that showing posted are handled before anything is measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Handles whatever else is still queued, such as repaints, before positions are read.
    QCoreApplication::processEvents();

    // Top to bottom: menu bar, the three bands, ruler, editor, status bar.
    auto y = [&venster](QWidget* w) { return w->mapTo(&venster, QPoint(0, 0)).y(); };
    QVERIFY(venster.menuBar()->isVisible());
    const QList<QToolBar*> banden = {venster.werkbalken().ToolBar1, venster.werkbalken().ToolBar2,
                                     venster.werkbalken().ToolBar3};
    // Holds the y of the previous widget. Each band must lie strictly below the one before it,
    // starting below the menu bar.
    int vorige = y(venster.menuBar());
    for (QToolBar* band : banden) {
        QVERIFY(band->isVisible());
        // The band's object name is the failure message, so a failing check shows which band is
        // out of order.
        QVERIFY2(y(band) > vorige, qPrintable(band->objectName()));
        // Every button of the band fits in the window.
        QVERIFY2(band->childrenRect().right() < venster.width(), qPrintable(band->objectName()));
        vorige = y(band);
    }
    QVERIFY(y(venster.RVRuler1()) > vorige);
    // The editor must start at or below the ruler's bottom edge, so the two do not overlap.
    QVERIFY(y(venster.editor()) >= y(venster.RVRuler1()) + venster.RVRuler1()->height());
    QVERIFY(y(venster.StatusBar1()) > y(venster.editor()));

    // grab() renders the whole window. The image may be larger than the window on a high-density
    // screen, hence the scaling in the scan.
    const QImage beeld = venster.grab().toImage();
    QVERIFY(!beeld.isNull());
    // The table's black border and the blue heading are drawn in the editor.
    const QRect editorVlak(venster.editor()->mapTo(&venster, QPoint(0, 0)),
                           venster.editor()->size());
    bool blauw = false, zwart = false;
    // Scans every row and every second column of the editor's area in window coordinates. One hit
    // is enough for each flag.
    for (int yy = editorVlak.top(); yy < editorVlak.bottom(); ++yy)
        for (int xx = editorVlak.left(); xx < editorVlak.right(); xx += 2) {
            // Maps window coordinates to image pixels. At a device pixel ratio of 2, window x 100
            // reads image x 200.
            const QColor k = beeld.pixelColor(xx * beeld.width() / venster.width(),
                                              yy * beeld.height() / venster.height());
            // The heading colours (0, 0, 160) and (0, 0, 128) both pass the blue test, since 160
            // and 128 exceed 120. Any pixel under 30 in all three channels counts as black.
            blauw |= k.blue() > 120 && k.red() < 40 && k.green() < 40;
            zwart |= k.red() < 30 && k.green() < 30 && k.blue() < 30;
        }
    QVERIFY(blauw);
    QVERIFY(zwart);

    // Fails the test if the picture could not be stored.
    QVERIFY(kvp::test::bewaarAfdrukAls(beeld, QStringLiteral("editorvenster")));
}

QTEST_MAIN(TstEditorScherm)
#include "tst_editorscherm.moc"
