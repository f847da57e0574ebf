/*
 * Shows and edits a paragraph format in familiar units: cm for indents, points for spacing and a
 * percentage for line height. The rich text itself holds pixels at 96 dpi. zetOpmaak converts a
 * QTextBlockFormat into the fields, and opmaak converts them back into a new format. The
 * line-spacing combo drives the percentage field: its three fixed rows fill in 100, 150 or 200 and
 * disable the field, and only Percentage enables it.
 */
#include "ui/editor/paragraafdialoog.h"

#include "ui/editor/dialoogknoppen.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>

namespace kvp {

double pixelsNaarCm(double px) {
    // An inch is 2.54 cm and 96 pixels, so 96 px is 2.54 cm and 1 cm is about 37.8 px.
    return px * 2.54 / 96.0;
}
double cmNaarPixels(double cm) {
    return cm * 96.0 / 2.54;
}
double pixelsNaarPunten(double px) {
    // A point is 1/72 inch, so 96 px is 72 pt and 16 px is 12 pt.
    return px * 72.0 / 96.0;
}
double puntenNaarPixels(double pt) {
    return pt * 96.0 / 72.0;
}

namespace {

QDoubleSpinBox* cmVeld(QWidget* ouder, double min) {
    auto* v = new QDoubleSpinBox(ouder);
    v->setRange(min, 50);
    v->setDecimals(2);
    v->setSingleStep(0.25);
    v->setSuffix(QStringLiteral(" cm"));
    return v;
}

} // namespace

ParagraafDialoog::ParagraafDialoog(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("ParagraafDialoog"));
    setWindowTitle(QStringLiteral("Paragraaf"));
    uitlijning = new QComboBox(this);
    uitlijning->addItems({QStringLiteral("Links"), QStringLiteral("Centreren"),
                          QStringLiteral("Rechts"), QStringLiteral("Uitvullen")});
    links = cmVeld(this, 0);
    rechts = cmVeld(this, 0);
    // The first line may hang left of the rest of the paragraph, so this field goes down to -50
    // cm.
    eersteRegel = cmVeld(this, -50);
    voor = new QSpinBox(this);
    na = new QSpinBox(this);
    for (QSpinBox* v : {voor, na}) {
        v->setRange(0, 500);
        v->setSuffix(QStringLiteral(" pt"));
    }
    regelafstand = new QComboBox(this);
    regelafstand->addItems({QStringLiteral("Enkel"), QStringLiteral("1,5 regel"),
                            QStringLiteral("Dubbel"), QStringLiteral("Percentage")});
    procent = new QSpinBox(this);
    procent->setRange(50, 500);
    procent->setSuffix(QStringLiteral(" %"));
    procent->setValue(100);
    connect(regelafstand, &QComboBox::currentIndexChanged, this, [this](int i) {
        static const int waarden[] = {100, 150, 200};
        procent->setEnabled(i == 3);
        // For rows 0 to 2 the percentage follows the row; row 3 keeps the value already in the
        // field.
        if (i < 3)
            procent->setValue(waarden[i]);
    });
    // The field starts disabled because the combo starts on Enkel, and the signal fires only on
    // later changes.
    procent->setEnabled(false);

    auto* vorm = new QFormLayout(this);
    vorm->addRow(QStringLiteral("&Uitlijning:"), uitlijning);
    vorm->addRow(QStringLiteral("Inspringen &links:"), links);
    vorm->addRow(QStringLiteral("Inspringen &rechts:"), rechts);
    vorm->addRow(QStringLiteral("&Eerste regel:"), eersteRegel);
    vorm->addRow(QStringLiteral("Afstand &voor:"), voor);
    vorm->addRow(QStringLiteral("Afstand &na:"), na);
    vorm->addRow(QStringLiteral("Re&gelafstand:"), regelafstand);
    vorm->addRow(QStringLiteral("&Percentage:"), procent);
    vorm->addRow(okAnnuleren(this));
}

void ParagraafDialoog::zetOpmaak(const QTextBlockFormat& f) {
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    // Only the horizontal bits are tested, in the order centre, right, justify. Anything else,
    // including a format with no alignment, shows as Links.
    uitlijning->setCurrentIndex(a & Qt::AlignHCenter   ? 1
                                : a & Qt::AlignRight   ? 2
                                : a & Qt::AlignJustify ? 3
                                                       : 0);
    // Each indent level counts as 40 px added to the left margin. For example, margin 0 with
    // indent 1 gives 40 px, about 1.06 cm. opmaak then sets indent 0 and puts the whole amount
    // into the margin.
    links->setValue(pixelsNaarCm(f.leftMargin() + f.indent() * 40));
    rechts->setValue(pixelsNaarCm(f.rightMargin()));
    eersteRegel->setValue(pixelsNaarCm(f.textIndent()));
    voor->setValue(qRound(pixelsNaarPunten(f.topMargin())));
    na->setValue(qRound(pixelsNaarPunten(f.bottomMargin())));
    const int p =
        f.lineHeightType() == QTextBlockFormat::ProportionalHeight ? qRound(f.lineHeight()) : 100;
    regelafstand->setCurrentIndex(p == 100 ? 0 : p == 150 ? 1 : p == 200 ? 2 : 3);
    // Set after the combo, because changing the combo row overwrites the percentage.
    procent->setValue(p);
}

QTextBlockFormat ParagraafDialoog::opmaak() const {
    static const Qt::Alignment soorten[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                            Qt::AlignJustify};
    QTextBlockFormat f;
    // The index is clamped so an out-of-range row cannot read past the table.
    f.setAlignment(soorten[std::clamp(uitlijning->currentIndex(), 0, 3)]);
    f.setIndent(0);
    f.setLeftMargin(cmNaarPixels(links->value()));
    f.setRightMargin(cmNaarPixels(rechts->value()));
    f.setTextIndent(cmNaarPixels(eersteRegel->value()));
    f.setTopMargin(puntenNaarPixels(voor->value()));
    f.setBottomMargin(puntenNaarPixels(na->value()));
    // The percentage is always written, also for the fixed rows, where it holds 100, 150 or 200.
    f.setLineHeight(procent->value(), QTextBlockFormat::ProportionalHeight);
    return f;
}

} // namespace kvp
