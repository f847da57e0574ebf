/*
 * A dialog for a table's border, cell padding, cell spacing, width, horizontal alignment and
 * background colour. zetOpmaak copies an existing QTextTableFormat into the widgets, and opmaak
 * writes the widget values onto a format passed in, so properties the dialog does not show are
 * kept. Both methods use the same conventions: a width of 0 means no width property, and an
 * invalid colour in the colour button means no background.
 */
#include "ui/editor/tabeleigenschappendialoog.h"

#include "ui/editor/dialoogknoppen.h"
#include "ui/editor/kleurknop.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace kvp {

TabelEigenschappenDialoog::TabelEigenschappenDialoog(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("TabelEigenschappenDialoog"));
    setWindowTitle(QStringLiteral("Tabel eigenschappen"));
    rand = new QSpinBox(this);
    rand->setRange(0, 20);
    celmarge = new QSpinBox(this);
    celmarge->setRange(0, 50);
    celafstand = new QSpinBox(this);
    celafstand->setRange(0, 50);
    for (QSpinBox* v : {rand, celmarge, celafstand})
        v->setSuffix(QStringLiteral(" pixels"));
    breedte = new QSpinBox(this);
    breedte->setRange(0, 100);
    breedte->setSuffix(QStringLiteral(" %"));
    // The special text replaces the minimum value 0, which opmaak turns into removing the width
    // property.
    breedte->setSpecialValueText(QStringLiteral("automatisch"));
    uitlijning = new QComboBox(this);
    uitlijning->addItems(
        {QStringLiteral("Links"), QStringLiteral("Centreren"), QStringLiteral("Rechts")});
    achtergrond = new KleurKnop(this);
    auto* geen = new QPushButton(QStringLiteral("&Geen"), this);
    // An invalid QColor means "no colour"; opmaak reads it as a request to clear the table
    // background.
    connect(geen, &QPushButton::clicked, this, [this] { achtergrond->zetKleur(QColor()); });
    auto* rij = new QHBoxLayout;
    rij->addWidget(achtergrond);
    rij->addWidget(geen);
    auto* vorm = new QFormLayout(this);
    vorm->addRow(QStringLiteral("&Rand:"), rand);
    vorm->addRow(QStringLiteral("Cel&marge:"), celmarge);
    vorm->addRow(QStringLiteral("Cel&afstand:"), celafstand);
    vorm->addRow(QStringLiteral("&Breedte:"), breedte);
    vorm->addRow(QStringLiteral("&Uitlijning:"), uitlijning);
    auto* kleurLabel = new QLabel(QStringLiteral("Achtergrond&kleur:"), this);
    // The colour row holds a layout rather than a widget, so the buddy is set by hand; the label's
    // mnemonic then focuses the colour button.
    kleurLabel->setBuddy(achtergrond);
    vorm->addRow(kleurLabel, rij);
    vorm->addRow(okAnnuleren(this));
}

void TabelEigenschappenDialoog::zetOpmaak(const QTextTableFormat& f) {
    // The format stores qreal values and the spin boxes hold integers, so each value is rounded;
    // QSpinBox clamps anything outside its range.
    rand->setValue(qRound(f.border()));
    celmarge->setValue(qRound(f.cellPadding()));
    celafstand->setValue(qRound(f.cellSpacing()));
    breedte->setValue(
        f.width().type() == QTextLength::PercentageLength ? qRound(f.width().rawValue()) : 0);
    const Qt::Alignment a = f.alignment();
    // AlignHCenter is tested first, so Qt::AlignCenter gives 1 and AlignRight|AlignVCenter gives
    // 2; AlignLeft or no horizontal flag gives 0.
    uitlijning->setCurrentIndex(a & Qt::AlignHCenter ? 1 : a & Qt::AlignRight ? 2 : 0);
    // A NoBrush background becomes an invalid QColor, which the button shows as no colour.
    achtergrond->zetKleur(f.background().style() != Qt::NoBrush ? f.background().color()
                                                                : QColor());
}

QTextTableFormat TabelEigenschappenDialoog::opmaak(QTextTableFormat f) const {
    f.setBorder(rand->value());
    f.setCellPadding(celmarge->value());
    f.setCellSpacing(celafstand->value());
    if (breedte->value() > 0)
        f.setWidth(QTextLength(QTextLength::PercentageLength, breedte->value()));
    else
        f.clearProperty(QTextFormat::FrameWidth);
    static const Qt::Alignment soorten[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    // The clamp keeps the table index inside its three entries, so an index of -1 (nothing chosen)
    // maps to left.
    f.setAlignment(soorten[std::clamp(uitlijning->currentIndex(), 0, 2)]);
    if (achtergrond->kleur().isValid())
        f.setBackground(achtergrond->kleur());
    else
        f.clearBackground();
    return f;
}

} // namespace kvp
