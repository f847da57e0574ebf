#pragma once
// The locations dialog: where the base software lives (seven program files), whether the main
// menu is shown, and whether the file types are registered or removed at OK. One object lives for
// the whole run (the two association check boxes keep their state between uses); it is centred
// on the screen whenever it shows. The main window fills it from the settings, shows it, and on
// OK hands what it holds to the settings layer (locatiesBevestigen).

#include "settings/locaties.h"

#include <QDialog>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace kvp {

class BestandVeld;

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* ouder = nullptr);

    /// Puts the seven names into their fields and the menu choice into "Menu Kolverpad tonen".
    void zetVelden(const LocatieVelden& velden);
    /// What the fields and "Menu Kolverpad tonen" hold now.
    LocatieVelden velden() const;
    /// "Associaties Windows" and "Verwijder Associaties Windows".
    bool associaties() const;
    bool verwijderAssociaties() const;

    BestandVeld* lmdFileOpenEdit1() const { return plotrix_; }
    BestandVeld* bestandtellox() const { return tellox_; }
    BestandVeld* bestandmindmap() const { return mindmap_; }
    BestandVeld* lmdFileOpenEdit2() const { return kaart_; }
    BestandVeld* lmdFileOpenEdit3() const { return lessen_; }
    BestandVeld* lmdFileOpenEdit5() const { return lesbouwer_; }
    BestandVeld* lmdFileOpenEdit4() const { return rvfEditor_; }

public slots:
    /// "Automatisch vullen": searches the fixed drives for the fields that are empty or name no
    /// existing file (the wait cursor shows meanwhile); what is found goes into the fields only.
    void Button2Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    BestandVeld* maakVeld(const char* naam, const QString& label, const char* filter);

    BestandVeld* plotrix_;
    BestandVeld* tellox_;
    BestandVeld* mindmap_;
    BestandVeld* kaart_;
    BestandVeld* lessen_;
    BestandVeld* lesbouwer_;
    BestandVeld* rvfEditor_;
    QCheckBox* checkBox1_;
    QCheckBox* checkBox2_;
    QCheckBox* checkBox3_;
    QGridLayout* rooster_;
};

/// A menu caption as a window caption: its first "&" taken out.
QString zonderEersteAmpersand(QString tekst);

/// Centres a window on the screen it will show on.
void centreerOpScherm(QWidget& venster);

} // namespace kvp
