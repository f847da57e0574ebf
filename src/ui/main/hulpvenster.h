#pragma once
// The manual's window (Help → Help): the Dutch manual that travels inside the program, shown in a
// browser view of the program's own, so it reads the same on every desktop, with or without a
// web browser. Links inside the manual move within it; a web address goes to the desktop's
// browser. One window for the whole run; asking again brings it to the front.

#include <QDialog>

class QTextBrowser;

namespace kvp {

class HulpVenster : public QDialog {
    Q_OBJECT
public:
    explicit HulpVenster(QWidget* ouder = nullptr);

    /// The resource that holds the manual.
    static const QString bron;

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

/// Shows the manual's window beside the owner (created the first time), non-modal, in front, at
/// the section whose anchor is given (the beginning when none is).
HulpVenster& toonHandleiding(QWidget* eigenaar, const QString& onderwerp = {});

} // namespace kvp
