/*
 * Edits only a paragraph's background colour: a colour button, a no-background box, and a disabled
 * label saying that borders are not drawn. An invalid colour means no background, both in
 * zetAchtergrond and in achtergrond.
 */
#include "ui/editor/paragraafrandendialoog.h"

#include "ui/editor/dialoogknoppen.h"
#include "ui/editor/kleurknop.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>

namespace kvp {

ParagraafRandenDialoog::ParagraafRandenDialoog(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("ParagraafRandenDialoog"));
    setWindowTitle(QStringLiteral("Paragraaf randen en achtergrond"));
    kleur = new KleurKnop(this);
    geen = new QCheckBox(QStringLiteral("&Geen achtergrond"), this);
    // Picking a colour unticks the no-background box, so the picked colour takes effect.
    connect(kleur, &KleurKnop::kleurGewijzigd, this, [this] { geen->setChecked(false); });
    auto* vorm = new QFormLayout(this);
    vorm->addRow(QStringLiteral("&Achtergrondkleur:"), kleur);
    vorm->addRow(QString(), geen);
    auto* uitleg =
        new QLabel(QStringLiteral("Randen om een paragraaf kunnen niet worden getekend;\n"
                                  "gebruik daarvoor een tabel met één cel."),
                   this);
    uitleg->setEnabled(false);
    vorm->addRow(uitleg);
    vorm->addRow(okAnnuleren(this));
}

void ParagraafRandenDialoog::zetAchtergrond(const QColor& c) {
    // With no background the button still shows white, so it has a colour to start from.
    kleur->zetKleur(c.isValid() ? c : QColor(Qt::white));
    geen->setChecked(!c.isValid());
}

QColor ParagraafRandenDialoog::achtergrond() const {
    // A ticked box returns an invalid colour, which zetParagraafAchtergrond takes as removing the
    // background.
    return geen->isChecked() ? QColor() : kleur->kleur();
}

} // namespace kvp
