#pragma once
// "Zoeken" and "Vervangen": what to find (and what to put in its place) and how.

#include <QDialog>

#include "ui/editor/tekstbewerking.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace kvp {

class ZoekDialoog : public QDialog {
    Q_OBJECT
public:
    enum class Keuze { zoeken, vervangen, allesVervangen };
    /// With vervangen the dialog also asks for the replacement and offers "Alles vervangen".
    explicit ZoekDialoog(bool vervangen, QWidget* ouder = nullptr);

    void zetOpdracht(const rv::Zoekopdracht& o);
    rv::Zoekopdracht opdracht() const;
    QString vervanging() const;
    /// The button the dialog was closed with.
    Keuze keuze() const { return keuze_; }
    /// Closes the dialog as that button does.
    void kiesEnSluit(Keuze k);

    QLineEdit* zoekNaar;
    QLineEdit* vervangDoor = nullptr;
    QCheckBox* hoofdlettergevoelig;
    QCheckBox* heleWoorden;
    QRadioButton* omhoog;
    QRadioButton* omlaag;

private:
    Keuze keuze_ = Keuze::zoeken;
};

} // namespace kvp
