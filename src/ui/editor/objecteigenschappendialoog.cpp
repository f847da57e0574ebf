/*
 * Builds the picture-size dialog: width and height spin boxes, a keep-proportions check box and a
 * button that restores the picture's own size. zetGrootte has to run before the dialog is shown,
 * because it stores the own size that the proportion links and the reset button read. The bezig_
 * flag marks changes the dialog makes itself, so setting one box from the other does not bounce
 * back and round the ratio a second time.
 */
#include "ui/editor/objecteigenschappendialoog.h"

#include "ui/editor/dialoogknoppen.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace kvp {

ObjectEigenschappenDialoog::ObjectEigenschappenDialoog(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("ObjectEigenschappenDialoog"));
    setWindowTitle(QStringLiteral("Eigenschappen van de illustratie"));
    breedte = new QSpinBox(this);
    hoogte = new QSpinBox(this);
    for (QSpinBox* v : {breedte, hoogte}) {
        // 1 is the floor, so a side can never reach zero; the proportion handlers also clamp their
        // results to 1.
        v->setRange(1, 10000);
        v->setSuffix(QStringLiteral(" pixels"));
    }
    verhouding = new QCheckBox(QStringLiteral("&Verhouding behouden"), this);
    verhouding->setChecked(true);
    auto* oorspronkelijk = new QPushButton(QStringLiteral("&Oorspronkelijke grootte"), this);
    connect(oorspronkelijk, &QPushButton::clicked, this, [this] {
        bezig_ = true;
        breedte->setValue(eigen_.width());
        hoogte->setValue(eigen_.height());
        bezig_ = false;
    });
    // With proportions kept, a new width sets the height to width × own height / own width. For
    // example, own size 200×100 and width 300 give height 150. bezig_ stops the height handler
    // from then recomputing the width. The handler does nothing while the own width is 0, as it is
    // before zetGrootte.
    connect(breedte, &QSpinBox::valueChanged, this, [this](int b) {
        if (bezig_ || !verhouding->isChecked() || eigen_.width() <= 0)
            return;
        bezig_ = true;
        hoogte->setValue(std::max(1, qRound(double(b) * eigen_.height() / eigen_.width())));
        bezig_ = false;
    });
    connect(hoogte, &QSpinBox::valueChanged, this, [this](int h) {
        if (bezig_ || !verhouding->isChecked() || eigen_.height() <= 0)
            return;
        bezig_ = true;
        breedte->setValue(std::max(1, qRound(double(h) * eigen_.width() / eigen_.height())));
        bezig_ = false;
    });
    auto* vorm = new QFormLayout(this);
    vorm->addRow(QStringLiteral("&Breedte:"), breedte);
    vorm->addRow(QStringLiteral("&Hoogte:"), hoogte);
    vorm->addRow(QString(), verhouding);
    vorm->addRow(QString(), oorspronkelijk);
    vorm->addRow(okAnnuleren(this));
}

void ObjectEigenschappenDialoog::zetGrootte(const QSize& getoond, const QSize& eigen) {
    eigen_ = eigen;
    // bezig_ is held so both values are taken as given and are not rescaled from each other.
    bezig_ = true;
    breedte->setValue(getoond.width());
    hoogte->setValue(getoond.height());
    bezig_ = false;
}

QSize ObjectEigenschappenDialoog::grootte() const {
    return {breedte->value(), hoogte->value()};
}

} // namespace kvp
