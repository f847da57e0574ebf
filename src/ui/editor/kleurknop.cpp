/*
 * A push button whose icon is a 28×14 swatch of its colour. Clicking it opens the colour chooser
 * of dialogen(). An accepted choice updates the swatch and emits kleurGewijzigd, and a cancel
 * changes nothing.
 */
#include "ui/editor/kleurknop.h"

#include "platform/dialogen.h"

#include <QPainter>
#include <QPixmap>

namespace kvp {

KleurKnop::KleurKnop(QWidget* ouder) : QPushButton(ouder) {
    // Starts with an invalid colour, which shows as "no colour".
    zetKleur(QColor());
    connect(this, &QPushButton::clicked, this, &KleurKnop::kies);
}

void KleurKnop::zetKleur(const QColor& kleur) {
    kleur_ = kleur;
    QPixmap staal(28, 14);
    // "No colour" is drawn as a white swatch with a diagonal stroke.
    staal.fill(kleur.isValid() ? kleur : QColor(Qt::white));
    QPainter p(&staal);
    p.setPen(Qt::black);
    p.drawRect(0, 0, staal.width() - 1, staal.height() - 1);
    if (!kleur.isValid())
        p.drawLine(0, staal.height() - 1, staal.width() - 1, 0);
    setIcon(QIcon(staal));
    setIconSize(staal.size());
    setText(kleur.isValid() ? QStringLiteral("Kleur...") : QStringLiteral("Geen kleur..."));
}

void KleurKnop::kies() {
    // White is offered when there is no colour yet. The signal comes only from a user's choice,
    // never from zetKleur.
    if (auto gekozen = dialogen().kiesKleur(kleur_.isValid() ? kleur_ : QColor(Qt::white))) {
        zetKleur(*gekozen);
        emit kleurGewijzigd(*gekozen);
    }
}

} // namespace kvp
