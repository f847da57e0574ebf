/*
 * The hint is split at its first "|" into tool tip and status tip, and it is applied again after
 * construction, after zetHint and after every change of the action. With an empty hint the button
 * copies the action's own tips instead.
 */
#include "ui/editor/hintknop.h"

#include <QAction>
#include <QActionEvent>

namespace kvp {

HintKnop::HintKnop(QAction* actie, const QString& naam, const QString& hint, QWidget* ouder)
    : QToolButton(ouder), hint_(hint) {
    setObjectName(naam);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setDefaultAction(actie);
    pasHintToe();
}

void HintKnop::zetHint(const QString& hint) {
    hint_ = hint;
    pasHintToe();
}

QString HintKnop::hint() const {
    // Built from the button's current tips, so with no hint of its own it reports the action's
    // texts.
    return toolTip() + QLatin1Char('|') + statusTip();
}

void HintKnop::actionEvent(QActionEvent* e) {
    // The base handler runs first because it copies the action's texts onto the button; applying
    // the hint afterwards overrides them.
    QToolButton::actionEvent(e);
    if (e->type() == QEvent::ActionChanged)
        pasHintToe();
}

void HintKnop::pasHintToe() {
    if (hint_.isEmpty()) {
        if (QAction* a = defaultAction()) {
            setToolTip(a->toolTip());
            setStatusTip(a->statusTip());
        }
        return;
    }
    // "Vet|Maakt de tekst vet" gives the tool tip "Vet" and that status tip; with no bar the whole
    // hint is the tool tip and the status tip is emptied.
    const qsizetype streep = hint_.indexOf(QLatin1Char('|'));
    setToolTip(streep < 0 ? hint_ : hint_.left(streep));
    setStatusTip(streep < 0 ? QString() : hint_.mid(streep + 1));
}

} // namespace kvp
