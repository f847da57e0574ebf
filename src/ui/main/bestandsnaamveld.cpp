/*
 * Builds a file-name field: an edit that stretches, and a browse button beside it. The edit takes
 * the focus for the whole widget. Browsing gives the file dialog the field's filter, extension and
 * title, plus a suggested name and start folder drawn from the current text, and a chosen path
 * replaces the text. Double-clicks on the edit are seen by an event filter and reported with
 * dubbelklik.
 */
#include "ui/main/bestandsnaamveld.h"

#include "platform/ansi.h"
#include "platform/dialogen.h"
#include "platform/paden.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace kvp {

BestandsnaamVeld::BestandsnaamVeld(const QString& naam, const QString& filter, QWidget* ouder)
    : QWidget(ouder), filter_(filter) {
    setObjectName(naam);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(naam + QStringLiteral("Edit"));
    edit_->installEventFilter(this);
    knop_ = new QToolButton(this);
    knop_->setObjectName(naam + QStringLiteral("Knop"));
    knop_->setText(QStringLiteral("..."));
    knop_->setToolTip(QStringLiteral("Bladeren"));
    // The button never takes the focus, so clicking it leaves the focus where it was.
    knop_->setFocusPolicy(Qt::NoFocus);
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(2);
    rij->addWidget(edit_, 1);
    rij->addWidget(knop_);
    setFocusProxy(edit_);
    connect(knop_, &QToolButton::clicked, this, &BestandsnaamVeld::bladeren);
}

QString BestandsnaamVeld::text() const { return edit_->text(); }

void BestandsnaamVeld::setText(const QString& tekst) { edit_->setText(tekst); }

void BestandsnaamVeld::bladeren() {
    Dialogen::BestandVraag vraag;
    vraag.titel = titel_;
    vraag.filter = filter_;
    vraag.standaardExtensie = standaardExtensie_;
    // An empty field asks with no suggested name and no start folder.
    const std::string huidig = toAnsi(text().trimmed());
    if (!huidig.empty()) {
        vraag.voorgesteldeNaam = fromAnsi(extractFileName(huidig));
        const std::string map = extractFilePath(expandFileName(huidig));
        // A folder that does not exist is not passed, and the dialog picks its own start.
        if (directoryExists(map))
            vraag.beginMap = fromAnsi(map);
    }
    if (const std::optional<QString> gekozen = dialogen().openBestand(vraag))
        setText(*gekozen);
}

bool BestandsnaamVeld::eventFilter(QObject* object, QEvent* event) {
    if (object == edit_ && event->type() == QEvent::MouseButtonDblClick)
        emit dubbelklik();
    // The double-click is passed on, so the edit still handles it itself.
    return QWidget::eventFilter(object, event);
}

} // namespace kvp
