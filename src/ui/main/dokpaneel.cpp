/*
 * Arranges child widgets by docking. DokPaneel keeps a list of places (widget, side, size) in the
 * order they were docked. dok appends a place and calls schik. schik cuts each top, bottom, left
 * and right child from the inner rectangle in turn, gives the rest to the filling children, and
 * records that rest in vrij_. A child that is destroyed removes its own place. A Splitter whose
 * parent is a DokPaneel uses buurVoor to find the child it resizes and changes that child's size
 * through zetMaat, bounded by the recorded free room.
 */
#include "ui/main/dokpaneel.h"

#include <QMouseEvent>
#include <algorithm>

namespace kvp {

// An empty name leaves the object name as it is.
DokPaneel::DokPaneel(QWidget* ouder, const QString& naam) : QWidget(ouder) {
    if (!naam.isEmpty())
        setObjectName(naam);
}

DokPaneel::~DokPaneel() {
    // The children are destroyed after this panel's own members; they must not report back.
    for (const Plek& p : plekken_)
        disconnect(p.widget, &QObject::destroyed, this, nullptr);
    // Emptied here so that no later code finds places whose widgets are about to be destroyed.
    plekken_.clear();
}

// Each call adds a place, so docking a widget twice gives two entries. plekVan and maat then see
// only the first, while the destroyed handler removes both.
void DokPaneel::dok(QWidget* widget, Dok waar, int maat) {
    if (widget->parentWidget() != this)
        widget->setParent(this);
    // A splitter gets a resize cursor that suits its side, and the default thickness of 3 pixels
    // when no size is given.
    if (qobject_cast<Splitter*>(widget)) {
        widget->setCursor(waar == Dok::links || waar == Dok::rechts ? Qt::SplitHCursor
                                                                    : Qt::SplitVCursor);
        if (maat == 0)
            maat = Splitter::dikte;
    }
    plekken_.push_back({widget, waar, maat});
    // Without this, schik would call setGeometry on a deleted widget the next time it arranges the
    // children.
    connect(widget, &QObject::destroyed, this, [this, widget] {
        std::erase_if(plekken_, [widget](const Plek& p) { return p.widget == widget; });
    });
    schik();
}

// Returns a pointer into plekken_. It stays valid only until the next dok or the next removal of a
// place.
const DokPaneel::Plek* DokPaneel::plekVan(const QWidget* widget) const {
    for (const Plek& p : plekken_)
        if (p.widget == widget)
            return &p;
    return nullptr;
}

int DokPaneel::maat(const QWidget* widget) const {
    const Plek* p = plekVan(widget);
    return p ? p->maat : 0;
}

// An unknown widget is reported as filling. Splitter::mouseMoveEvent does nothing for filling
// children, so a splitter that was never docked does not drag.
Dok DokPaneel::dokVan(const QWidget* widget) const {
    const Plek* p = plekVan(widget);
    return p ? p->waar : Dok::vullen;
}

void DokPaneel::zetMaat(QWidget* widget, int maat) {
    if (Plek* p = const_cast<Plek*>(plekVan(widget))) {
        // Negative sizes become 0. Each change re-arranges the panel at once.
        p->maat = std::max(0, maat);
        schik();
    }
}

void DokPaneel::zetRand(int rand) {
    rand_ = rand;
    schik();
}

// Finds the last visible place before the widget that has the same side. Example: top places A, B
// (hidden), S. For S the result is A. If the widget is first on its side, or not docked, the
// result is null.
QWidget* DokPaneel::buurVoor(const QWidget* widget) const {
    const Plek* eigen = plekVan(widget);
    if (!eigen)
        return nullptr;
    QWidget* buur = nullptr;
    for (const Plek& p : plekken_) {
        if (p.widget == widget)
            break;
        if (p.waar == eigen->waar && !p.widget->isHidden())
            buur = p.widget;
    }
    return buur;
}

void DokPaneel::schik() {
    // The border is taken off all four sides before any child is placed.
    QRect r = rect().adjusted(rand_, rand_, -rand_, -rand_);
    const auto plaats = [](QWidget* w, int x, int y, int b, int h) {
        // Sizes are clamped at 0, because a panel smaller than its docked sizes would otherwise
        // give negative widths. A nested DokPaneel is arranged at once with its new geometry.
        w->setGeometry(x, y, std::max(0, b), std::max(0, h));
        if (auto* binnen = qobject_cast<DokPaneel*>(w))
            binnen->schik();
    };
    // Top first, then bottom, left and right; each group in the order docked.
    for (Dok groep : {Dok::boven, Dok::onder, Dok::links, Dok::rechts}) {
        for (const Plek& p : plekken_) {
            if (p.waar != groep || p.widget->isHidden())
                continue;
            switch (groep) {
            case Dok::boven:
                // Example: a panel 400 high with no border and top children of 30 and 20. The
                // first child covers y 0–30, the second 30–50, and the free rectangle starts at
                // 50.
                plaats(p.widget, r.left(), r.top(), r.width(), p.maat);
                r.setTop(r.top() + p.maat);
                break;
            case Dok::onder:
                // Bottom children are placed against the lower edge of what is still free, so the
                // first one docked ends up lowest.
                plaats(p.widget, r.left(), r.top() + r.height() - p.maat, r.width(), p.maat);
                r.setHeight(r.height() - p.maat);
                break;
            case Dok::links:
                plaats(p.widget, r.left(), r.top(), p.maat, r.height());
                r.setLeft(r.left() + p.maat);
                break;
            case Dok::rechts:
                plaats(p.widget, r.left() + r.width() - p.maat, r.top(), p.maat, r.height());
                r.setWidth(r.width() - p.maat);
                break;
            // Never reached, because the loop only visits the four sides. The case keeps the
            // switch complete.
            case Dok::vullen:
                break;
            }
        }
    }
    // Recorded before the filling children are placed. Splitter drags use it to know how much room
    // can still be taken.
    vrij_ = r;
    // Every visible filling child gets the same rectangle, so several filling children lie on top
    // of each other.
    for (const Plek& p : plekken_)
        if (p.waar == Dok::vullen && !p.widget->isHidden())
            plaats(p.widget, r.left(), r.top(), r.width(), r.height());
}

void DokPaneel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    schik();
}

// ---- splitter ---------------------------------------------------------------------------------

Splitter::Splitter(const QString& naam, QWidget* ouder) : QWidget(ouder) {
    setObjectName(naam);
}

DokPaneel* Splitter::paneel() const {
    // Null when the parent is not a DokPaneel. All mouse handling then does nothing.
    return qobject_cast<DokPaneel*>(parentWidget());
}

void Splitter::mousePressEvent(QMouseEvent* event) {
    DokPaneel* p = paneel();
    QWidget* buur = p ? p->buurVoor(this) : nullptr;
    // Only a left-button press starts a drag, and only when there is a visible neighbour to
    // resize.
    if (event->button() != Qt::LeftButton || !buur)
        return;
    sleept_ = true;
    // Global coordinates are used because the splitter itself moves while it is dragged, which
    // would change local positions.
    begin_ = event->globalPosition().toPoint();
    beginMaat_ = p->maat(buur);
}

void Splitter::mouseMoveEvent(QMouseEvent* event) {
    DokPaneel* p = paneel();
    QWidget* buur = p ? p->buurVoor(this) : nullptr;
    if (!sleept_ || !buur)
        return;
    const QPoint d = event->globalPosition().toPoint() - begin_;
    int verschil = 0;
    int vrij = 0;
    // For right and bottom splitters, moving toward the panel's centre (negative x or y) makes the
    // neighbour larger, hence the sign flip.
    switch (p->dokVan(this)) {
    case Dok::links:
        verschil = d.x();
        vrij = p->vrijeRuimte().width();
        break;
    case Dok::rechts:
        verschil = -d.x();
        vrij = p->vrijeRuimte().width();
        break;
    case Dok::boven:
        verschil = d.y();
        vrij = p->vrijeRuimte().height();
        break;
    case Dok::onder:
        verschil = -d.y();
        vrij = p->vrijeRuimte().height();
        break;
    case Dok::vullen:
        return;
    }
    const int huidig = p->maat(buur);
    // The free room already excludes the neighbour's current size, so current + free − 30 leaves
    // the filling area 30 pixels. Example: current 100, free 200 gives a largest size of 270. The
    // max with the minimum keeps the clamp bounds ordered when little room is left.
    const int grootste = std::max(minimum, huidig + vrij - minimum);
    const int nieuw = std::clamp(beginMaat_ + verschil, minimum, grootste);
    // Nothing is re-arranged or signalled for a move that does not change the size.
    if (nieuw != huidig) {
        p->zetMaat(buur, nieuw);
        emit verschoven();
    }
}

void Splitter::mouseReleaseEvent(QMouseEvent*) {
    // Any button's release ends the drag.
    sleept_ = false;
}

} // namespace kvp
