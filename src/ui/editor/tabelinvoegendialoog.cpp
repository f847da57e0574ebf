/*
 * A dialog that asks for the column count, row count, border width and full-width choice of a new
 * table. The counts are read straight from the public spin boxes. opmaak starts from
 * rv::standaardTabelOpmaak, sets the border, and removes any width that format carries when the
 * full-width box is unchecked.
 */
#include "ui/editor/tabelinvoegendialoog.h"

#include "ui/editor/dialoogknoppen.h"
#include "ui/editor/tabelbewerking.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QSpinBox>

namespace kvp {

TabelInvoegenDialoog::TabelInvoegenDialoog(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("TabelInvoegenDialoog"));
    setWindowTitle(QStringLiteral("Tabel invoegen"));
    kolommen = new QSpinBox(this);
    kolommen->setRange(1, 63);
    kolommen->setValue(2);
    rijen = new QSpinBox(this);
    rijen->setRange(1, 1000);
    rijen->setValue(2);
    rand = new QSpinBox(this);
    rand->setRange(0, 10);
    rand->setValue(1);
    rand->setSuffix(QStringLiteral(" pixels"));
    heleBreedte = new QCheckBox(QStringLiteral("Over de &hele breedte"), this);
    heleBreedte->setChecked(true);
    auto* vorm = new QFormLayout(this);
    vorm->addRow(QStringLiteral("Aantal &kolommen:"), kolommen);
    vorm->addRow(QStringLiteral("Aantal &rijen:"), rijen);
    vorm->addRow(QStringLiteral("R&and:"), rand);
    vorm->addRow(QString(), heleBreedte);
    vorm->addRow(okAnnuleren(this));
}

QTextTableFormat TabelInvoegenDialoog::opmaak() const {
    QTextTableFormat f = rv::standaardTabelOpmaak();
    f.setBorder(rand->value());
    // Without the width property the table is only as wide as its content.
    if (!heleBreedte->isChecked())
        f.clearProperty(QTextFormat::FrameWidth);
    return f;
}

} // namespace kvp
