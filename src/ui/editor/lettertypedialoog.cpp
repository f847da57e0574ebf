/*
 * A font dialog with family, size, style boxes, position and colour. zetOpmaak fills the controls
 * from a character format and falls back to the default font for family and size. opmaak reads
 * them back into a fresh format that sets every property shown. The usual order is zetOpmaak, then
 * exec, then opmaak after acceptance, then a merge into the selection.
 */
#include "ui/editor/lettertypedialoog.h"

#include "ui/editor/dialoogknoppen.h"
#include "ui/editor/kleurknop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>

namespace kvp {

LettertypeDialoog::LettertypeDialoog(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("LettertypeDialoog"));
    setWindowTitle(QStringLiteral("Lettertype"));
    familie = new QFontComboBox(this);
    grootte = new QDoubleSpinBox(this);
    // Size range from 1 to 1638 points, in steps of one decimal.
    grootte->setRange(1, 1638);
    grootte->setDecimals(1);
    grootte->setSuffix(QStringLiteral(" pt"));
    vet = new QCheckBox(QStringLiteral("&Vet"), this);
    schuin = new QCheckBox(QStringLiteral("&Schuin"), this);
    onderstreept = new QCheckBox(QStringLiteral("&Onderstreept"), this);
    doorhalen = new QCheckBox(QStringLiteral("&Doorhalen"), this);
    bovenstreep = new QCheckBox(QStringLiteral("&Bovenstreep"), this);
    hoofdletters = new QCheckBox(QStringLiteral("Alleen &hoofdletters"), this);
    positie = new QComboBox(this);
    // This item order is the index mapping used both by zetOpmaak and by the posities array in
    // opmaak, so the three must stay in step.
    positie->addItems(
        {QStringLiteral("Normaal"), QStringLiteral("Superscript"), QStringLiteral("Subscript")});
    kleur = new KleurKnop(this);

    auto* stijl = new QGroupBox(QStringLiteral("Stijl"), this);
    auto* raster = new QGridLayout(stijl);
    raster->addWidget(vet, 0, 0);
    raster->addWidget(schuin, 0, 1);
    raster->addWidget(onderstreept, 1, 0);
    raster->addWidget(doorhalen, 1, 1);
    raster->addWidget(bovenstreep, 2, 0);
    raster->addWidget(hoofdletters, 2, 1);

    // The form layout belongs to the dialog and holds the style group box as a full-width row.
    auto* vorm = new QFormLayout(this);
    vorm->addRow(QStringLiteral("&Lettertype:"), familie);
    vorm->addRow(QStringLiteral("&Grootte:"), grootte);
    vorm->addRow(stijl);
    vorm->addRow(QStringLiteral("&Positie:"), positie);
    vorm->addRow(QStringLiteral("&Kleur:"), kleur);
    vorm->addRow(okAnnuleren(this));
}

void LettertypeDialoog::zetOpmaak(const QTextCharFormat& f, const QFont& standaard) {
    const QStringList families = f.fontFamilies().toStringList();
    // A format without families shows the default font's family. Only the first family of the list
    // is shown.
    familie->setCurrentFont(QFont(families.isEmpty() ? standaard.family() : families.first()));
    // An unset point size reads as 0, so the default size is shown instead.
    grootte->setValue(f.fontPointSize() > 0 ? f.fontPointSize() : standaard.pointSizeF());
    // Any weight from Bold upward checks the box. opmaak then writes plain Bold back, so a weight
    // of 900 comes back as 700.
    vet->setChecked(f.fontWeight() >= QFont::Bold);
    schuin->setChecked(f.fontItalic());
    onderstreept->setChecked(f.fontUnderline());
    doorhalen->setChecked(f.fontStrikeOut());
    bovenstreep->setChecked(f.fontOverline());
    hoofdletters->setChecked(f.fontCapitalization() == QFont::AllUppercase);
    positie->setCurrentIndex(f.verticalAlignment() == QTextCharFormat::AlignSuperScript ? 1
                             : f.verticalAlignment() == QTextCharFormat::AlignSubScript ? 2
                                                                                        : 0);
    // A format without a foreground shows black. As set from here the button never shows "no
    // colour".
    kleur->zetKleur(f.foreground().style() != Qt::NoBrush ? f.foreground().color()
                                                          : QColor(Qt::black));
}

QTextCharFormat LettertypeDialoog::opmaak() const {
    QTextCharFormat f;
    // Only one family is written back, so any fallback families of the selection are replaced.
    f.setFontFamilies({familie->currentFont().family()});
    f.setFontPointSize(grootte->value());
    f.setFontWeight(vet->isChecked() ? QFont::Bold : QFont::Normal);
    f.setFontItalic(schuin->isChecked());
    f.setFontUnderline(onderstreept->isChecked());
    f.setFontStrikeOut(doorhalen->isChecked());
    f.setFontOverline(bovenstreep->isChecked());
    f.setFontCapitalization(hoofdletters->isChecked() ? QFont::AllUppercase : QFont::MixedCase);
    static const QTextCharFormat::VerticalAlignment posities[] = {QTextCharFormat::AlignNormal,
                                                                  QTextCharFormat::AlignSuperScript,
                                                                  QTextCharFormat::AlignSubScript};
    // The clamp maps index -1, meaning no item, to AlignNormal.
    f.setVerticalAlignment(posities[std::clamp(positie->currentIndex(), 0, 2)]);
    // The foreground is set only for a valid colour. An invalid colour leaves the selection's own
    // colour untouched when merged.
    if (kleur->kleur().isValid())
        f.setForeground(kleur->kleur());
    return f;
}

} // namespace kvp
