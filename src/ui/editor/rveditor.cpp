/*
 * Extends QTextEdit with link following, link highlighting on hover, Ctrl+Tab focus moves, its own
 * pasting and on-screen guides. Mouse moves, Ctrl presses and releases, and leaving the widget all
 * lead to toonLinkOnderMuis. That method sets the pointer shape and, when the link under the mouse
 * changes, replaces the extra selections with one that covers the whole link found by linkBereik.
 * Pasting tries rv::plak first and falls back to QTextEdit. After the base class paints,
 * paintEvent draws dashed page-break lines and, when rasterTonen_ is set, dotted grids for the
 * borderless tables that verzamelTabellen collects, in document coordinates shifted by the scroll
 * position.
 */
#include "ui/editor/rveditor.h"

#include "richtext/geslotendocument.h"
#include "ui/editor/plakken.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

namespace kvp {

namespace {

/// The stretch of text around a position that belongs to the same link.
QTextCursor linkBereik(QTextDocument* doc, int pos, const QString& href) {
    // Reads the link target of the single character at p: the cursor selects p..p+1, and
    // charFormat then reports that character's format.
    auto hrefOp = [doc](int p) {
        QTextCursor c(doc);
        c.setPosition(p);
        c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        return c.charFormat().anchorHref();
    };
    // Grows left while the character before begin has the same target and right while the
    // character at eind has it, so begin..eind covers the whole link. Example: a link on
    // characters 2 to 5 with pos 3 gives begin 2 and eind 6.
    int begin = pos, eind = pos;
    while (begin > 0 && hrefOp(begin - 1) == href)
        --begin;
    // The last position, before the document's closing paragraph separator, bounds the walk to the
    // right.
    const int laatste = doc->characterCount() - 1;
    while (eind < laatste && hrefOp(eind) == href)
        ++eind;
    QTextCursor c(doc);
    c.setPosition(begin);
    c.setPosition(eind, QTextCursor::KeepAnchor);
    return c;
}

// Walks the frame tree depth first, so tables nested in table cells are collected too, each one
// after the table that holds it.
void verzamelTabellen(QTextFrame* frame, QList<QTextTable*>& uit) {
    for (QTextFrame* kind : frame->childFrames()) {
        if (auto* t = qobject_cast<QTextTable*>(kind))
            uit.append(t);
        verzamelTabellen(kind, uit);
    }
}

} // namespace

RvEditor::RvEditor(QWidget* ouder) : QTextEdit(ouder) {
    // The editor shows only the pictures inside a text: nothing it names is read from the disk.
    auto* doc = new GeslotenDocument(this);
    // Copies the font of the document QTextEdit made for itself before that document is replaced,
    // so the editor's font carries over.
    doc->setDefaultFont(document()->defaultFont());
    setDocument(doc);
    // The viewport receives the mouse events; tracking on it makes mouseMoveEvent arrive with no
    // button pressed, so the link highlight follows the mouse.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setAcceptRichText(true);
}

void RvEditor::zetRasterTonen(bool aan) {
    rasterTonen_ = aan;
    // Repaints so that paintEvent draws or drops the grids at once.
    viewport()->update();
}

bool RvEditor::canInsertFromMimeData(const QMimeData* bron) const {
    // Accepts data when rv::kanPlakken or QTextEdit accepts it; a null pointer is refused.
    return bron && (rv::kanPlakken(*bron) || QTextEdit::canInsertFromMimeData(bron));
}

void RvEditor::insertFromMimeData(const QMimeData* bron) {
    if (!bron || isReadOnly())
        return;
    QTextCursor c = textCursor();
    // rv::plak works on a copy of the text cursor; only when it reports success is the moved
    // cursor put back and scrolled into view, otherwise QTextEdit handles the data.
    if (rv::plak(c, *bron)) {
        setTextCursor(c);
        ensureCursorVisible();
    } else {
        QTextEdit::insertFromMimeData(bron);
    }
}

void RvEditor::mousePressEvent(QMouseEvent* e) {
    // A Ctrl+left click on a link emits linkGevolgd and stops here, so QTextEdit neither moves the
    // cursor nor starts a selection; any other press, including a Ctrl+click beside a link, edits
    // as usual.
    if (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ControlModifier)) {
        const QString href = anchorAt(e->position().toPoint());
        if (!href.isEmpty()) {
            emit linkGevolgd(href);
            e->accept();
            return;
        }
    }
    QTextEdit::mousePressEvent(e);
}

void RvEditor::mouseMoveEvent(QMouseEvent* e) {
    // Updates the pointer and the highlight before QTextEdit handles the move.
    toonLinkOnderMuis(e->position().toPoint(), e->modifiers());
    QTextEdit::mouseMoveEvent(e);
}

bool RvEditor::event(QEvent* e) {
    // Ctrl+Tab is caught in event(), before QTextEdit's key handling would receive the key. Both
    // Backtab and Shift count as backwards, since Shift+Tab usually arrives as Key_Backtab.
    if (e->type() == QEvent::KeyPress) {
        auto* toets = static_cast<QKeyEvent*>(e);
        const bool tab = toets->key() == Qt::Key_Tab || toets->key() == Qt::Key_Backtab;
        if (tab && (toets->modifiers() & Qt::ControlModifier)) {
            const bool terug =
                toets->key() == Qt::Key_Backtab || (toets->modifiers() & Qt::ShiftModifier);
            // QTextEdit's own version keeps the focus in an editable text.
            QWidget::focusNextPrevChild(!terug);
            return true;
        }
    }
    return QTextEdit::event(e);
}

void RvEditor::keyPressEvent(QKeyEvent* e) {
    QTextEdit::keyPressEvent(e);
    // Pressing Ctrl without moving the mouse must still turn the pointer into a hand over a link,
    // so the mouse position is taken from QCursor and mapped into the viewport.
    if (e->key() == Qt::Key_Control)
        toonLinkOnderMuis(viewport()->mapFromGlobal(QCursor::pos()), e->modifiers());
}

void RvEditor::keyReleaseEvent(QKeyEvent* e) {
    QTextEdit::keyReleaseEvent(e);
    // Releasing Ctrl likewise turns the hand back into a text pointer.
    if (e->key() == Qt::Key_Control)
        toonLinkOnderMuis(viewport()->mapFromGlobal(QCursor::pos()), e->modifiers());
}

void RvEditor::leaveEvent(QEvent* e) {
    // (-1, -1) lies outside the viewport, so the highlight and the hand are cleared when the mouse
    // leaves.
    toonLinkOnderMuis(QPoint(-1, -1), Qt::NoModifier);
    QTextEdit::leaveEvent(e);
}

void RvEditor::toonLinkOnderMuis(const QPoint& pos, Qt::KeyboardModifiers toetsen) {
    // A point outside the viewport counts as no link.
    const QString href = viewport()->rect().contains(pos) ? anchorAt(pos) : QString();
    // The hand shows that a Ctrl+click follows the link; without Ctrl a click edits the text.
    viewport()->setCursor(!href.isEmpty() && (toetsen & Qt::ControlModifier)
                              ? Qt::PointingHandCursor
                              : Qt::IBeamCursor);
    // The pointer shape is set on every call because Ctrl can change while the link stays the
    // same; the highlight is rebuilt only when the link changes.
    if (href == linkOnderMuis_)
        return;
    linkOnderMuis_ = href;
    QList<ExtraSelection> selecties;
    if (!href.isEmpty() && hoverKleur_.isValid()) {
        ExtraSelection s;
        // The highlight covers the whole link around the character under the mouse, not only that
        // character; an empty list clears any earlier highlight.
        s.cursor = linkBereik(document(), cursorForPosition(pos).position(), href);
        s.format.setForeground(hoverKleur_);
        selecties.append(s);
    }
    setExtraSelections(selecties);
}

void RvEditor::paintEvent(QPaintEvent* e) {
    // Drawn after QTextEdit so that the guides lie over the text.
    QTextEdit::paintEvent(e);
    QPainter p(viewport());
    // The layout works in document coordinates, and shifting by the scroll values maps them onto
    // the viewport. Example: scrolled down 200 pixels, a break at document y 500 is drawn at
    // viewport y 300.
    p.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    tekenPaginaEinden(p);
    if (rasterTonen_)
        tekenRasters(p);
}

void RvEditor::tekenPaginaEinden(QPainter& p) {
    QAbstractTextDocumentLayout* opmaak = document()->documentLayout();
    QPen pen(QColor(128, 128, 128), 1, Qt::DashLine);
    p.setPen(pen);
    const qreal breedte = document()->size().width();
    // Starts at the second block, since a break before the first block would have nothing above it
    // to mark.
    for (QTextBlock b = document()->begin().next(); b.isValid(); b = b.next()) {
        if (!(b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
            continue;
        // The line runs one pixel above the block's top, across the document width.
        const qreal y = opmaak->blockBoundingRect(b).top() - 1;
        p.drawLine(QPointF(0, y), QPointF(breedte, y));
    }
}

void RvEditor::tekenRasters(QPainter& p) {
    QList<QTextTable*> tabellen;
    verzamelTabellen(document()->rootFrame(), tabellen);
    QAbstractTextDocumentLayout* opmaak = document()->documentLayout();
    p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DotLine));
    for (QTextTable* t : tabellen) {
        // Tables with a border already show their lines; only borderless ones get a grid.
        if (t->format().border() > 0)
            continue;
        const QRectF kader = opmaak->frameBoundingRect(t);
        const qreal marge = t->format().cellPadding();
        const int rijen = t->rows(), kolommen = t->columns();
        // Where every row and column begins, from the text of the cells that begin there.
        QList<qreal> x(kolommen + 1, kader.right()), y(rijen + 1, kader.bottom());
        // The first pass sets x[k] and y[r] from the cells whose top-left corner is at (r, k).
        // cellAt returns a merged cell for every position it covers, so the other positions are
        // skipped. x[kolommen] and y[rijen] keep the frame's right and bottom edges and close the
        // last column and row. Example: padding 4 and text of column 1 starting at x 104 give x[1]
        // = 100.
        for (int r = 0; r < rijen; ++r)
            for (int k = 0; k < kolommen; ++k) {
                const QTextTableCell cel = t->cellAt(r, k);
                if (cel.row() != r || cel.column() != k)
                    continue;
                const QRectF tekst = opmaak->blockBoundingRect(cel.firstCursorPosition().block());
                x[k] = std::min(x[k], tekst.left() - marge);
                y[r] = std::min(y[r], tekst.top() - marge);
            }
        for (int r = 0; r < rijen; ++r)
            for (int k = 0; k < kolommen; ++k) {
                const QTextTableCell cel = t->cellAt(r, k);
                if (cel.row() != r || cel.column() != k)
                    continue;
                // Each cell runs from its own start to the start of the column and row after its
                // span.
                p.drawRect(QRectF(QPointF(x[k], y[r]),
                                  QPointF(x[k + cel.columnSpan()], y[r + cel.rowSpan()])));
            }
    }
}

} // namespace kvp
