#pragma once
// "Paragraaf": alignment, indents, spacing and line spacing of the selected paragraphs.

#include <QDialog>
#include <QTextBlockFormat>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

namespace kvp {

class ParagraafDialoog : public QDialog {
    Q_OBJECT
public:
    explicit ParagraafDialoog(QWidget* ouder = nullptr);
    /// Shows the format of the cursor's paragraph.
    void zetOpmaak(const QTextBlockFormat& f);
    /// The format to merge into every selected paragraph.
    QTextBlockFormat opmaak() const;

    QComboBox* uitlijning;
    QDoubleSpinBox* links;       ///< cm
    QDoubleSpinBox* rechts;      ///< cm
    QDoubleSpinBox* eersteRegel; ///< cm
    QSpinBox* voor;              ///< pt
    QSpinBox* na;                ///< pt
    QComboBox* regelafstand;
    QSpinBox* procent;
};

/// Screen units of the rich text (pixels at 96 dpi) and the units the dialogs show.
double pixelsNaarCm(double px);
double cmNaarPixels(double cm);
double pixelsNaarPunten(double px);
double puntenNaarPixels(double pt);

} // namespace kvp
