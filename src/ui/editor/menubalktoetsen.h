#pragma once
// Keyboard access to a window's menu bar, as desktop programs give it: F10, or Alt pressed and
// released on its own, opens the first menu; the arrow keys, Enter and Esc then work as in any
// menu. The menu captions stay as they are (they need no access keys for this).

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

class QMainWindow;
class QMenuBar;

namespace kvp {

/// The desktop's keys for a standard command; where the desktop names none (Save as and Quit
/// have no key on some), the common one: Ctrl+Shift+S, Ctrl+Q, Ctrl+W.
QList<QKeySequence> standaardToetsen(QKeySequence::StandardKey toets);

class MenubalkToetsen : public QObject {
    Q_OBJECT
public:
    /// Gives the window's menu bar its keys; owned by the window.
    explicit MenubalkToetsen(QMainWindow* venster);

    /// Opens the first visible, enabled menu of the bar; false when the bar is hidden or empty.
    bool openMenubalk();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool inVenster(QObject* o) const;
    /// The window's menu bar; none once the window is being destroyed.
    QMenuBar* balk() const;
    /// Held as a widget: application events still reach the filter while the window's destructor
    /// runs, when the object is no longer a QMainWindow.
    QPointer<QWidget> venster_;
    /// Alt is down and nothing else was pressed since.
    bool alleenAlt_ = false;
};

} // namespace kvp
