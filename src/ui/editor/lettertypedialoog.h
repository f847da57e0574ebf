#pragma once
// The advanced font dialog: family, size, styles, all capitals, overline, position and colour
// of the selected text. (Letter spacing is not offered: the documents' format cannot keep it.)

#include <QDialog>
#include <QTextCharFormat>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;

namespace kvp {

class KleurKnop;

class LettertypeDialoog : public QDialog {
    Q_OBJECT
public:
    explicit LettertypeDialoog(QWidget* ouder = nullptr);
    /// Shows the format of the selection (the document's default font fills what it lacks).
    void zetOpmaak(const QTextCharFormat& f, const QFont& standaard);
    /// Every property the dialog shows, to merge into the selection.
    QTextCharFormat opmaak() const;

    QFontComboBox* familie;
    QDoubleSpinBox* grootte;
    QCheckBox* vet;
    QCheckBox* schuin;
    QCheckBox* onderstreept;
    QCheckBox* doorhalen;
    QCheckBox* bovenstreep;
    QCheckBox* hoofdletters;
    QComboBox* positie;
    KleurKnop* kleur;
};

} // namespace kvp
