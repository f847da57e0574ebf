#pragma once
// The dialog "Aanpassen font en achtergrond": which texts to restyle (comments, ontop texts, the
// texts of linked guides; "Lessen" has no effect), the font name ("None" keeps the fonts), the
// text colour for the text editor window and the background colour.

#include "core/aanpassenteksten.h"

#include <QDialog>

class QCheckBox;
class QComboBox;

namespace kvp {

class KleurKeuze;

class Taanpassenform : public QDialog {
    Q_OBJECT
public:
    explicit Taanpassenform(QWidget* ouder = nullptr);

    /// The font name: the chosen or typed entry of ComboBox1; "None" gives the empty name.
    QString lettertype() const;
    QColor tekstkleur() const;
    QColor achtergrondkleur() const;
    /// The walk's choices (the background colour as a model colour).
    AanpasOpties opties() const;

    QCheckBox* checkBox(int nummer) const { return checkBox_[nummer - 1]; }
    QComboBox* comboBox1() const { return comboBox1_; }
    KleurKeuze* RVColorCombo1() const { return tekstkleur_; }
    KleurKeuze* cmbColor() const { return achtergrond_; }

public slots:
    void HelpBtnClick();

private:
    QCheckBox* checkBox_[4];
    QComboBox* comboBox1_;
    KleurKeuze* tekstkleur_;
    KleurKeuze* achtergrond_;
};

} // namespace kvp
