/*
 * Gives keyboard access to the main window's menu bar. F10, and Alt pressed and released on its
 * own, focus the bar and highlight its first usable entry. The filter is installed on the whole
 * application. alleenAlt_ is set by a lone Alt press inside this window and cleared by any other
 * key press, by a mouse press or by focus loss. standaardToetsen supplies fallback bindings for
 * three commands when the platform defines none.
 */
#include "ui/editor/menubalktoetsen.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

namespace kvp {

QList<QKeySequence> standaardToetsen(QKeySequence::StandardKey toets) {
    QList<QKeySequence> uit = QKeySequence::keyBindings(toets);
    // The platform's bindings take precedence. Only Save As, Quit and Close have fallbacks here,
    // and every other key gets an empty list.
    if (!uit.isEmpty())
        return uit;
    switch (toets) {
    case QKeySequence::SaveAs:
        return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)};
    case QKeySequence::Quit:
        return {QKeySequence(Qt::CTRL | Qt::Key_Q)};
    case QKeySequence::Close:
        return {QKeySequence(Qt::CTRL | Qt::Key_W)};
    default:
        return {};
    }
}

MenubalkToetsen::MenubalkToetsen(QMainWindow* venster) : QObject(venster), venster_(venster) {
    // The shortcut is parented to the window, so F10 works wherever the focus is inside that
    // window.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), venster);
    f10->setObjectName(QStringLiteral("F10"));
    connect(f10, &QShortcut::activated, this, &MenubalkToetsen::openMenubalk);
    // Alt on its own reaches the filter only through the application: the key goes to the
    // control with the focus.
    qApp->installEventFilter(this);
}

QMenuBar* MenubalkToetsen::balk() const {
    // Yields null once the window is gone or is not a QMainWindow.
    auto* venster = qobject_cast<QMainWindow*>(venster_.data());
    return venster ? venster->menuBar() : nullptr;
}

bool MenubalkToetsen::openMenubalk() {
    QMenuBar* balk = this->balk();
    // Refuses a missing, hidden or disabled bar.
    if (!balk || !balk->isVisible() || !balk->isEnabled())
        return false;
    // Highlights the first visible, enabled entry that is not a separator, and returns false when
    // there is none.
    for (QAction* a : balk->actions()) {
        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
            balk->setFocus(Qt::MenuBarFocusReason);
            balk->setActiveAction(a);
            return true;
        }
    }
    return false;
}

bool MenubalkToetsen::inVenster(QObject* o) const {
    auto* w = qobject_cast<QWidget*>(o);
    // Only widgets of this top-level window count, so Alt inside other windows does nothing here.
    return w && venster_ && w->window() == venster_;
}

bool MenubalkToetsen::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress: {
        const auto* toets = static_cast<QKeyEvent*>(e);
        // Reassigned on every key press, so a second key such as F in Alt+F cancels the menu
        // opening. An auto-repeated Alt, from holding the key, cancels it too.
        alleenAlt_ = toets->key() == Qt::Key_Alt &&
                     (toets->modifiers() & ~Qt::AltModifier) == Qt::NoModifier && inVenster(o) &&
                     !toets->isAutoRepeat();
        break;
    }
    case QEvent::KeyRelease: {
        const auto* toets = static_cast<QKeyEvent*>(e);
        if (toets->key() == Qt::Key_Alt && alleenAlt_ && inVenster(o)) {
            alleenAlt_ = false;
            // A style that handles Alt itself has activated the bar already.
            if (QMenuBar* b = balk(); b && !b->activeAction())
                openMenubalk();
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::FocusOut:
        // Clicking or leaving the focus cancels a pending Alt.
        if (inVenster(o))
            alleenAlt_ = false;
        break;
    default:
        break;
    }
    // Events are only observed, never consumed.
    return QObject::eventFilter(o, e);
}

} // namespace kvp
