/*
 * A ruler widget that follows a QTextEdit through koppel. Every position derives from nulpunt, the
 * text's left edge in ruler coordinates, which tracks horizontal scrolling. To that come the block
 * format of the paragraph at the cursor, for the indent markers, and the tab width, which is also
 * written into the document's default text option. The ruler repaints on cursor moves, scrolling,
 * content changes and viewport resizes. A mouse press picks a marker, and the release snaps its
 * position to quarter centimetres and merges the new indent into the cursor's paragraphs.
 */
#include "ui/editor/liniaal.h"

#include "ui/editor/paragraafdialoog.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

namespace kvp {

namespace {

// The fixed height. merktekenBij also splits it in two halves: the upper half for the first-line
// marker, the lower half for the left and right markers.
constexpr int hoogte = 26;

// A triangle 10 pixels wide whose tip lies 6 pixels below y when omlaag, or 6 pixels above it
// otherwise.
void driehoek(QPainter& p, qreal x, qreal y, bool omlaag) {
    QPainterPath pad;
    const qreal h = omlaag ? 6 : -6;
    pad.moveTo(x - 5, y);
    pad.lineTo(x + 5, y);
    pad.lineTo(x, y + h);
    pad.closeSubpath();
    p.drawPath(pad);
}

} // namespace

Liniaal::Liniaal(QWidget* ouder) : QWidget(ouder) {
    setObjectName(QStringLiteral("RVRuler1"));
    setFixedHeight(hoogte);
    // Tracking lets mouseMoveEvent run without a button pressed, so the cursor shape can change
    // over markers.
    setMouseTracking(true);
}

QSize Liniaal::sizeHint() const {
    return {400, hoogte};
}

void Liniaal::koppel(QTextEdit* editor) {
    // Stops watching the previous editor's viewport before switching.
    if (editor_)
        editor_->viewport()->removeEventFilter(this);
    editor_ = editor;
    if (!editor)
        return;
    // The viewport's resize events change the text width, which eventFilter turns into a repaint.
    editor->viewport()->installEventFilter(this);
    auto bij = [this] { update(); };
    connect(editor, &QTextEdit::cursorPositionChanged, this, bij);
    connect(editor->horizontalScrollBar(), &QScrollBar::valueChanged, this, bij);
    connect(editor->document(), &QTextDocument::contentsChanged, this, bij);
    // Applies the stored tab width to the newly attached document.
    zetTabbreedte(tabbreedte_);
}

void Liniaal::zetMarges(double linksCm, double rechtsCm) {
    margeLinks_ = linksCm;
    margeRechts_ = rechtsCm;
    update();
}

void Liniaal::zetTabbreedte(double cm) {
    tabbreedte_ = cm;
    if (editor_) {
        QTextOption optie = editor_->document()->defaultTextOption();
        optie.setTabStopDistance(cmNaarPixels(cm));
        editor_->document()->setDefaultTextOption(optie);
    }
    update();
}

bool Liniaal::eventFilter(QObject* o, QEvent* e) {
    // Repaints on a viewport resize. The event is passed on, never consumed.
    if (e->type() == QEvent::Resize)
        update();
    return QWidget::eventFilter(o, e);
}

qreal Liniaal::nulpunt() const {
    if (!editor_)
        return 0;
    // Both points are mapped to window coordinates, so the offset holds whatever widgets lie
    // between the two. Example: viewport at x 30, ruler at x 10, document margin 4, scroll 0 gives
    // 24.
    const QPoint hoek = editor_->viewport()->mapTo(window(), QPoint(0, 0));
    const QPoint eigen = mapTo(window(), QPoint(0, 0));
    return hoek.x() - eigen.x() + editor_->document()->documentMargin() -
           editor_->horizontalScrollBar()->value();
}

qreal Liniaal::tekstbreedte() const {
    if (!editor_)
        return width();
    // A fixed text width is used when one is set, otherwise the viewport width, minus the margin
    // on both sides. Example: viewport 600 with margin 4 gives 592.
    return editor_->document()->textWidth() > 0
               ? editor_->document()->textWidth() - 2 * editor_->document()->documentMargin()
               : editor_->viewport()->width() - 2 * editor_->document()->documentMargin();
}

qreal Liniaal::xVan(Merkteken m) const {
    if (!editor_)
        return 0;
    const QTextBlockFormat f = editor_->textCursor().blockFormat();
    // Example: left margin 10 and indent level 2 with an indent width of 40 give 90.
    const qreal links = f.leftMargin() + f.indent() * editor_->document()->indentWidth();
    switch (m) {
    case Merkteken::eersteRegel:
        // The first line adds textIndent, which is negative for a hanging indent.
        return nulpunt() + links + f.textIndent();
    case Merkteken::links:
        return nulpunt() + links;
    case Merkteken::rechts:
        // The right marker is measured back from the right end of the text.
        return nulpunt() + tekstbreedte() - f.rightMargin();
    default:
        return 0;
    }
}

Liniaal::Merkteken Liniaal::merktekenBij(const QPoint& p) const {
    for (Merkteken m : {Merkteken::eersteRegel, Merkteken::links, Merkteken::rechts}) {
        const bool boven = m == Merkteken::eersteRegel;
        // A hit lies within 5 pixels horizontally and in the marker's half. The left and right
        // markers share the lower half, and the one tested first wins when both are in reach.
        if (std::abs(p.x() - xVan(m)) <= 5 && (boven ? p.y() < hoogte / 2 : p.y() >= hoogte / 2))
            return m;
    }
    return Merkteken::geen;
}

void Liniaal::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().window());
    const qreal nul = nulpunt();
    const qreal breedte = tekstbreedte();
    const QRectF strook(0, 4, width(), hoogte - 10);
    // Margins grey, the text area white.
    p.fillRect(strook, QColor(200, 200, 200));
    p.fillRect(QRectF(nul, strook.top(), breedte, strook.height()), Qt::white);
    p.setPen(QColor(120, 120, 120));
    p.drawLine(QPointF(0, strook.bottom()), QPointF(width(), strook.bottom()));

    // Centimetre scale: numbers every cm, a tick every half cm.
    QFont f = font();
    f.setPixelSize(9);
    p.setFont(f);
    const qreal cm = cmNaarPixels(1);
    // The range of centimetre indices that covers the whole widget, including negative ones left
    // of the text edge. Their labels show the absolute value, and 0 is left unlabelled.
    const int eerste = int(std::floor(-nul / cm));
    const int laatste = int(std::ceil((width() - nul) / cm));
    for (int i = eerste; i <= laatste; ++i) {
        const qreal x = nul + i * cm;
        if (i != 0)
            p.drawText(QRectF(x - 10, strook.top(), 20, strook.height()), Qt::AlignCenter,
                       QString::number(std::abs(i)));
        // The half-centimetre tick sits between two numbers.
        const qreal xh = x + cm / 2;
        p.drawLine(QPointF(xh, strook.center().y() - 2), QPointF(xh, strook.center().y() + 2));
    }

    // Tab stops: the paragraph's own as marks, the default ones as small ticks after them.
    qreal laatsteTab = 0;
    if (editor_) {
        p.setPen(QPen(Qt::black, 1.5));
        // The paragraph's own tab positions are pixel offsets from the text edge.
        for (const QTextOption::Tab& t : editor_->textCursor().blockFormat().tabPositions()) {
            const qreal x = nul + t.position;
            p.drawLine(QPointF(x, strook.bottom() - 5), QPointF(x, strook.bottom()));
            p.drawLine(QPointF(x, strook.bottom()), QPointF(x + 4, strook.bottom()));
            laatsteTab = std::max(laatsteTab, t.position);
        }
    }
    p.setPen(QColor(90, 90, 90));
    const qreal tab = cmNaarPixels(tabbreedte_);
    // Default ticks begin at the first multiple of the tab width after the last own tab. Example:
    // tab 48 pixels and last own tab at 100 give floor(100/48)+1 = 3, so the first tick is at 144.
    for (qreal x = (std::floor(laatsteTab / tab) + 1) * tab; x < breedte; x += tab)
        p.drawLine(QPointF(nul + x, strook.bottom()), QPointF(nul + x, strook.bottom() + 3));

    // Indent markers.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(230, 230, 230));
    // The first-line marker hangs from the top edge and points down. The left and right markers
    // rise from the bottom edge and point up.
    driehoek(p, xVan(Merkteken::eersteRegel), 0, true);
    driehoek(p, xVan(Merkteken::links), hoogte, false);
    driehoek(p, xVan(Merkteken::rechts), hoogte, false);
}

void Liniaal::mousePressEvent(QMouseEvent* e) {
    // Records which marker was hit, or geen if none was.
    sleep_ = merktekenBij(e->position().toPoint());
    sleepX_ = e->position().x();
}

void Liniaal::mouseMoveEvent(QMouseEvent* e) {
    // Without a drag, the move only switches the cursor shape to show whether a marker is in
    // reach.
    if (sleep_ == Merkteken::geen) {
        setCursor(merktekenBij(e->position().toPoint()) == Merkteken::geen ? Qt::ArrowCursor
                                                                           : Qt::SizeHorCursor);
        return;
    }
    sleepX_ = e->position().x();
}

void Liniaal::mouseReleaseEvent(QMouseEvent* e) {
    // A press beside the markers, a missing editor or a read-only editor ends the drag without a
    // change.
    if (sleep_ == Merkteken::geen || !editor_ || editor_->isReadOnly()) {
        sleep_ = Merkteken::geen;
        return;
    }
    // Snap to a quarter centimetre, as the scale shows.
    const qreal stap = cmNaarPixels(0.25);
    // The position is taken relative to the text edge and rounded to the nearest
    // quarter-centimetre step.
    const qreal x = std::round((e->position().x() - nulpunt()) / stap) * stap;
    QTextBlockFormat nu = editor_->textCursor().blockFormat();
    const qreal links = nu.leftMargin() + nu.indent() * editor_->document()->indentWidth();
    QTextBlockFormat f;
    switch (sleep_) {
    case Merkteken::eersteRegel:
        // The text indent is relative to the left indent, so the first line lands at x. Example:
        // left 90 and x 60 give -30.
        f.setTextIndent(x - links);
        break;
    case Merkteken::links:
        // The indent level is replaced by an absolute left margin. The text indent is kept, so the
        // first line keeps its offset from the new left edge.
        f.setIndent(0);
        f.setLeftMargin(std::max<qreal>(0, x));
        f.setTextIndent(nu.textIndent());
        break;
    case Merkteken::rechts:
        // The right margin is the distance from the right end of the text, and never negative.
        f.setRightMargin(std::max<qreal>(0, tekstbreedte() - x));
        break;
    default:
        break;
    }
    // The copy of the editor's cursor has the same selection, so every selected paragraph gets the
    // change. Properties not set in f are left as they are.
    editor_->textCursor().mergeBlockFormat(f);
    sleep_ = Merkteken::geen;
    update();
}

} // namespace kvp
