#pragma once
// "Tabel eigenschappen": border, cell margin and spacing, width, alignment and background.

#include <QDialog>
#include <QTextTableFormat>

class QComboBox;
class QSpinBox;

namespace kvp {

class KleurKnop;

class TabelEigenschappenDialoog : public QDialog {
    Q_OBJECT
public:
    explicit TabelEigenschappenDialoog(QWidget* ouder = nullptr);
    void zetOpmaak(const QTextTableFormat& f);
    /// The table's format with the dialog's values put in.
    QTextTableFormat opmaak(QTextTableFormat f) const;

    QSpinBox* rand;
    QSpinBox* celmarge;
    QSpinBox* celafstand;
    QSpinBox* breedte; ///< percent; 0 = as wide as its content
    QComboBox* uitlijning;
    KleurKnop* achtergrond;
};

} // namespace kvp
