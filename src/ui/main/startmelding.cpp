/*
 * A notice label that floats near the bottom centre of its parent page. It hides itself after duur
 * milliseconds or on a click, and moves itself again when the page is resized while it is showing.
 * startMelding keeps one notice per page by reusing the direct child with that object name.
 */
#include "ui/main/startmelding.h"

#include <QEvent>
#include <QTimer>

namespace kvp {

StartMelding::StartMelding(QWidget* pagina) : QLabel(pagina), klok_(new QTimer(this)) {
    // The notice names files and programs from the guide: shown as text, never as markup.
    setTextFormat(Qt::PlainText);
    setObjectName(QStringLiteral("StartMelding"));
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setMargin(10);
    // Dark text on a light yellow box with a border: readable over any background picture.
    setStyleSheet(QStringLiteral("QLabel#StartMelding { background: #fff4c2; color: #3a2a00;"
                                 " border: 1px solid #b08a00; border-radius: 4px; }"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Klik om deze melding te sluiten"));
    klok_->setSingleShot(true);
    connect(klok_, &QTimer::timeout, this, &QWidget::hide);
    // Watching the page's events lets the notice follow resizes without the page knowing about it.
    pagina->installEventFilter(this);
    hide();
}

void StartMelding::toon(const QString& tekst) {
    setText(tekst);
    plaats();
    show();
    raise();
    // Each call restarts the single-shot timer, so a new text gets the full duration.
    klok_->start(duur);
}

void StartMelding::plaats() {
    const QWidget* pagina = parentWidget();
    // The width is kept between 200 and 520 with a 20-pixel margin each side: a page 300 wide
    // gives 260, one 1000 wide gives 520.
    const int breedte = qMin(520, qMax(200, pagina->width() - 40));
    setFixedWidth(breedte);
    const int hoogte = heightForWidth(breedte);
    setFixedHeight(hoogte > 0 ? hoogte : sizeHint().height());
    // The notice is centred and sits 24 pixels above the page's bottom, but never above its top.
    move((pagina->width() - breedte) / 2, qMax(0, pagina->height() - height() - 24));
}

void StartMelding::mousePressEvent(QMouseEvent*) {
    klok_->stop();
    hide();
}

bool StartMelding::eventFilter(QObject* o, QEvent* e) {
    // Only resizes of the page itself count, and only while the notice is showing.
    if (o == parentWidget() && e->type() == QEvent::Resize && isVisible())
        plaats();
    return QLabel::eventFilter(o, e);
}

StartMelding& startMelding(QWidget* pagina) {
    auto* melding = pagina->findChild<StartMelding*>(QStringLiteral("StartMelding"),
                                                     Qt::FindDirectChildrenOnly);
    // A new notice is parented to the page, which then owns it.
    return melding ? *melding : *new StartMelding(pagina);
}

} // namespace kvp
