/*
 * Builds the manual's window, a separate top-level dialog holding a text browser loaded from the
 * manual resource and a close button, sized to fit the screen. toonHandleiding reuses a window
 * that is already a direct child of the owner, or creates one centred over the owner. It then
 * points the window at the requested anchor and brings it to the front.
 */
#include "ui/main/hulpvenster.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace kvp {

// The base address; toonHandleiding appends "#" and an anchor to jump to a section.
const QString HulpVenster::bron = QStringLiteral("qrc:/kolverpad/help.html");

// Qt::Window keeps the dialog a top-level window of its own even though it has a parent.
HulpVenster::HulpVenster(QWidget* ouder) : QDialog(ouder, Qt::Window) {
    setObjectName(QStringLiteral("Hulpvenster"));
    setWindowTitle(QStringLiteral("Kolverpad - Help"));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("Handleiding"));
    // Web addresses go to the desktop's browser; anchors within the manual stay here.
    browser_->setOpenExternalLinks(true);
    browser_->setSource(QUrl(bron));

    auto* knoppen = new QDialogButtonBox(this);
    QPushButton* sluiten =
        knoppen->addButton(QStringLiteral("&Sluiten"), QDialogButtonBox::RejectRole);
    sluiten->setObjectName(QStringLiteral("Sluiten"));
    // Sluiten has RejectRole, so clicking it emits rejected. close() only hides a dialog without
    // WA_DeleteOnClose, so the window stays a child of its owner and a later toonHandleiding finds
    // it again.
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* laag = new QVBoxLayout(this);
    // Stretch 1 gives the browser all extra height; the button row keeps its own height.
    laag->addWidget(browser_, 1);
    laag->addWidget(knoppen);

    // A readable column of text, no larger than the screen leaves room for.
    QSize maat(760, 720);
    // For example, an available area of 1366×768 scales to 1229×691, so the size becomes 760×691.
    if (const QScreen* scherm = ouder ? ouder->screen() : screen())
        maat = maat.boundedTo(scherm->availableGeometry().size() * 9 / 10);
    resize(maat);
}

// With no owner, no existing window is looked up, so every call creates a new parentless window.
HulpVenster& toonHandleiding(QWidget* eigenaar, const QString& onderwerp) {
    auto* venster = eigenaar
                        ? eigenaar->findChild<HulpVenster*>(QString(), Qt::FindDirectChildrenOnly)
                        : nullptr;
    if (!venster) {
        venster = new HulpVenster(eigenaar);
        if (eigenaar)
            venster->move(eigenaar->geometry().center() - venster->rect().center());
    }
    // An empty topic reloads the bare address, so a section shown by an earlier call is not kept.
    if (onderwerp.isEmpty())
        venster->browser()->setSource(QUrl(HulpVenster::bron));
    else
        venster->browser()->setSource(QUrl(HulpVenster::bron + QLatin1Char('#') + onderwerp));
    venster->show();
    venster->raise();
    venster->activateWindow();
    return *venster;
}

} // namespace kvp
