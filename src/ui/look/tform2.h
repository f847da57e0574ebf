#pragma once
// "Titels en Vormgeving": edits nearly the whole look of a guide at once — the header (its three
// lines with their fonts, centring, the clock and its hands, the header colour and the three
// pictures), the title and subtitle over the item list, the colours and fonts of the item list and
// of the comment heading, the background picture, the update location and the expiry date.
//
// The dialog is made once and reused. It works on copies: filling it copies the guide's values
// and pictures into the controls and into a working copy per picture slot; only OK writes them
// back into the guide.

#include "core/tstartplanning.h"
#include "ui/look/beeldbestand.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QDateTimeEdit;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kvp {

class AnaloogKlok;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* ouder = nullptr);

    /// The four picture slots of the working copies.
    enum Slot { links = 0, midden = 1, rechts = 2, achtergrond = 3 };

    /// Fills every control and the working copies from the guide.
    void vulUit(const tstartplanning& gids);
    /// Enables each control that a restriction governs exactly when its flag allows the change.
    void verwerkrechten(const std::array<bool, 17>& rechten);
    /// Writes every edited value and the working copies back into the guide, marks it changed
    /// and removes every space from the update location.
    void schrijfTerug(tstartplanning& gids) const;

    const Beeld& werkkopie(Slot slot) const { return werk_[slot]; }

    AnaloogKlok* klok() const { return klok_; }

public slots:
    /// The picture buttons: a picture file replaces the slot's working copy.
    void kiesBeeld(int slot);
    /// The "Verwijder" buttons: the slot's working copy is emptied.
    void verwijderBeeld(int slot);
    void HelpClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* maakKop();
    QWidget* maakItems();
    QWidget* maakStrook();
    QPushButton* fontKnop(const char* naam, tlettertype* font, QWidget* ouder);
    QPushButton* kleurKnop(const char* naam, const QString& tekst, tkleur* kleur, QFrame* staal,
                           QWidget* ouder);
    void toonFont(QPushButton* knop, const tlettertype& font);
    void toonVerwijderKnoppen();
    void toonKlokvoorbeeld();

    // Values being edited that have no control of their own to keep them.
    tlettertype fontRegel_[3], fontTitel_, fontSubtitel_, fontBoom_, fontCommentaarKop_;
    tkleur kopKleur_ = 0, titelKleur_ = 0, boomKleur_ = 0;
    tkleur uurwijzer_ = 0, minuutwijzer_ = 0, secondewijzer_ = 0;
    double geldigTot_ = geldigTotStandaard;
    std::array<Beeld, 4> werk_;

    QTabWidget* a_;
    QCheckBox* checkBox1_;
    QCheckBox* checkBox2_;
    QLineEdit* regels_[3];
    QLineEdit* edit3_;
    QLineEdit* edit4_;
    QLineEdit* edit5_;
    QDateTimeEdit* dateTimePicker1_;
    QFrame* shape1_;
    QFrame* shape2_;
    QFrame* shape3_;
    QWidget* paintBox1_;
    AnaloogKlok* klok_;
    QPushButton* verwijder_[4];
    std::vector<std::pair<QPushButton*, tlettertype*>> fontKnoppen_;
    std::vector<std::pair<QFrame*, tkleur*>> stalen_;
};

/// Edits the look of a guide in the dialog: fills it, applies the guide's restrictions, shows it
/// modally and, on OK, writes it back. True on OK; on anything else the guide is unchanged.
bool bewerkVormgeving(TForm2& dialoog, tstartplanning& gids);

} // namespace kvp
