/*
 * Asks into how many columns (1 to 20, default 2) and rows (1 to 100, default 1) a cell is split.
 * The caller reads both public spin boxes after the dialog is accepted.
 */
#include "ui/editor/cellensplitsendialoog.h"

#include "ui/editor/dialoogknoppen.h"

#include <QFormLayout>
#include <QSpinBox>

namespace kvp {

CellenSplitsenDialoog::CellenSplitsenDialoog(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("CellenSplitsenDialoog"));
    setWindowTitle(QStringLiteral("Cellen splitsen"));
    kolommen = new QSpinBox(this);
    kolommen->setRange(1, 20);
    kolommen->setValue(2);
    rijen = new QSpinBox(this);
    rijen->setRange(1, 100);
    rijen->setValue(1);
    auto* vorm = new QFormLayout(this);
    vorm->addRow(QStringLiteral("Aantal &kolommen:"), kolommen);
    vorm->addRow(QStringLiteral("Aantal &rijen:"), rijen);
    vorm->addRow(okAnnuleren(this));
}

} // namespace kvp
