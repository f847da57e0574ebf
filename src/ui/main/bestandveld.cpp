/*
 * Builds the file field used by the property panel. It is an edit with a fixed-size browse button,
 * and it forwards the edit's text changes and finished edits as its own signals. The filter,
 * extension, tag and double-click choice are copied from the Instelling once, and the tag is also
 * stored as the "tag" property. Browsing fills the edit and emits bewerkt. A double-click is
 * swallowed and reported only when the field takes double-clicks.
 */
#include "ui/main/bestandveld.h"

#include "platform/ansi.h"
#include "platform/dialogen.h"
#include "platform/paden.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace kvp {

BestandVeld::BestandVeld(const Instelling& instelling, QWidget* ouder)
    : QWidget(ouder), filter_(QString::fromLatin1(instelling.filter)),
      standaardExtensie_(QString::fromLatin1(instelling.standaardExtensie)), tag_(instelling.tag),
      dubbelklik_(instelling.dubbelklik) {
    setObjectName(QLatin1String(instelling.naam));
    setProperty("tag", tag_);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(objectName() + QStringLiteral("Edit"));
    knop_ = new QToolButton(this);
    knop_->setObjectName(objectName() + QStringLiteral("Knop"));
    knop_->setText(QStringLiteral("..."));
    knop_->setToolTip(QStringLiteral("Bladeren"));
    knop_->setFocusPolicy(Qt::NoFocus);
    auto* laag = new QHBoxLayout(this);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(1);
    laag->addWidget(edit_, 1);
    laag->addWidget(knop_);
    // 22 pixels wide and as tall as the edit's size hint, so the two line up in one row.
    knop_->setFixedSize(22, edit_->sizeHint().height());
    setFocusProxy(edit_);
    connect(edit_, &QLineEdit::textChanged, this, &BestandVeld::gewijzigd);
    connect(edit_, &QLineEdit::editingFinished, this, &BestandVeld::bewerkt);
    connect(knop_, &QToolButton::clicked, this, &BestandVeld::blader);
    edit_->installEventFilter(this);
}

BestandVeld::~BestandVeld() {
    edit_->disconnect(this);
    knop_->disconnect(this);
    edit_->removeEventFilter(this);
}

QString BestandVeld::tekst() const {
    return edit_->text();
}

void BestandVeld::zetTekst(const QString& tekst) {
    // An equal text is not set again, so nothing that setText sets off happens for it.
    if (edit_->text() != tekst)
        edit_->setText(tekst);
}

void BestandVeld::blader() {
    Dialogen::BestandVraag vraag;
    vraag.titel = titel_;
    vraag.filter = filter_;
    vraag.standaardExtensie = standaardExtensie_;
    const std::string huidig = toAnsi(edit_->text().trimmed());
    if (!huidig.empty()) {
        vraag.voorgesteldeNaam = fromAnsi(extractFileName(huidig));
        const std::string map = extractFilePath(expandFileName(huidig));
        if (directoryExists(map))
            vraag.beginMap = fromAnsi(map);
    }
    if (const std::optional<QString> naam = dialogen().openBestand(vraag)) {
        edit_->setText(*naam);
        // setText already led to gewijzigd through textChanged. bewerkt is sent by hand because
        // editingFinished comes only from Enter or the focus leaving the edit.
        emit bewerkt();
    }
}

bool BestandVeld::eventFilter(QObject* object, QEvent* event) {
    if (object == edit_ && event->type() == QEvent::MouseButtonDblClick && dubbelklik_) {
        emit dubbelGeklikt();
        // Returning true swallows the double-click, so the edit does not act on it too; fields
        // without double-clicks pass it on.
        return true;
    }
    return QWidget::eventFilter(object, event);
}

} // namespace kvp
