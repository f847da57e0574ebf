#pragma once
// "Lettertype": the program's font dialog for the guide's fonts and the editor's text. It shows
// the font as the guide stores it — its own family even when this computer lacks it, with the
// face that stands in for it here — and its colour, and gives back exactly what came in for
// every property the user did not touch.

#include <QColor>
#include <QDialog>
#include <QFont>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace kvp {

class KleurKnop;

class LettertypeVenster : public QDialog {
    Q_OBJECT
public:
    LettertypeVenster(const QFont& begin, const QColor& kleur, QWidget* ouder = nullptr);

    /// The font shown: the one it began with, changed only where the user changed something.
    QFont lettertype() const;
    QColor kleur() const;

    QComboBox* familie() const { return familie_; }
    QComboBox* stijl() const { return stijl_; }
    QSpinBox* punten() const { return punten_; }
    QCheckBox* onderstreept() const { return onderstreept_; }
    QCheckBox* doorgehaald() const { return doorgehaald_; }
    KleurKnop* kleurKnop() const { return kleurKnop_; }
    QLabel* vervanging() const { return vervanging_; }
    QLabel* voorbeeld() const { return voorbeeld_; }

    /// The size in points of a font that may be set in pixels (96 pixels to the inch).
    static int puntenVan(const QFont& f);

private:
    void toonVoorbeeld();

    const QFont begin_;
    const QColor beginKleur_;
    QComboBox* familie_;
    QComboBox* stijl_;
    QSpinBox* punten_;
    QCheckBox* onderstreept_;
    QCheckBox* doorgehaald_;
    KleurKnop* kleurKnop_;
    QLabel* vervanging_;
    QLabel* voorbeeld_;
};

} // namespace kvp
