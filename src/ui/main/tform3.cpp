/*
 * Builds the locations dialog: a header row with "Automatisch vullen", a two-column grid of
 * labelled file fields, three check boxes and the shared button row. Each file field is created
 * through maakVeld, which appends a label and field pair to the grid. zetVelden and velden convert
 * between the fields' text and the ANSI strings of LocatieVelden. Button2Click passes the current
 * values through automatischVullen and writes the result back. The two association boxes are read
 * on their own and are not part of LocatieVelden.
 */
#include "ui/main/tform3.h"

#include "platform/ansi.h"
#include "ui/main/bestandveld.h"
#include "ui/main/knoppenrij.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kvp {

// Only the first ampersand is removed, so "&&Bestand" becomes "&Bestand". Text without one comes
// back unchanged.
QString zonderEersteAmpersand(QString tekst) {
    const qsizetype plek = tekst.indexOf(QLatin1Char('&'));
    if (plek >= 0)
        tekst.remove(plek, 1);
    return tekst;
}

void centreerOpScherm(QWidget& venster) {
    // If the window has no screen yet, the primary screen is used. If neither exists, the window
    // stays where it is.
    const QScreen* scherm = venster.screen() ? venster.screen() : QGuiApplication::primaryScreen();
    if (!scherm)
        return;
    // frameGeometry includes the title bar and borders, so the whole window is centred and not
    // only its client area.
    QRect plek = venster.frameGeometry();
    plek.moveCenter(scherm->availableGeometry().center());
    venster.move(plek.topLeft());
}

TForm3::TForm3(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Plek Basissoftware"));

    auto* label4 = new QLabel(QStringLiteral("Geef de plek aan waar de programma's staan"), this);
    label4->setObjectName(QStringLiteral("Label4"));
    auto* button2 = new QPushButton(QStringLiteral("Automatisch vullen"), this);
    button2->setObjectName(QStringLiteral("Button2"));
    // With auto-default off, pressing Enter while this button has focus goes to the dialog's
    // default button and does not start the search.
    button2->setAutoDefault(false);
    connect(button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    auto* kop = new QHBoxLayout;
    kop->addWidget(label4, 1);
    kop->addWidget(button2);

    // The grid must exist before the maakVeld calls below, because each call adds to it. Column 1,
    // which holds the fields, takes all spare width.
    rooster_ = new QGridLayout;
    rooster_->setColumnStretch(1, 1);
    rooster_->setHorizontalSpacing(10);
    // The order of these calls sets the row order in the grid. It does not affect which
    // LocatieVelden member a field maps to.
    plotrix_ = maakVeld("LMDFileOpenEdit1", QStringLiteral("Plotrix"), "px*.exe|px*.exe");
    tellox_ = maakVeld("bestandtellox", QStringLiteral("Tellox"), "tellox.exe|tellox.exe");
    mindmap_ = maakVeld("bestandmindmap", QStringLiteral("Breinveld"), "Breinveld.exe");
    kaart_ = maakVeld("LMDFileOpenEdit2", QStringLiteral("Kaart"), "streekkijker.exe");
    lessen_ = maakVeld("LMDFileOpenEdit3", QStringLiteral("Lessen"), "lessen|*.exe");
    lesbouwer_ = maakVeld("LMDFileOpenEdit5", QStringLiteral("Lesbouwer"), "Lesbouwer|*.exe");
    rvfEditor_ = maakVeld("LMDFileOpenEdit4", QStringLiteral("RVFeditor"), "rvfeditor|*.exe");

    checkBox1_ = new QCheckBox(QStringLiteral("Menu Kolverpad tonen"), this);
    checkBox1_->setObjectName(QStringLiteral("CheckBox1"));
    checkBox2_ = new QCheckBox(QStringLiteral("Associaties Windows"), this);
    checkBox2_->setObjectName(QStringLiteral("CheckBox2"));
    checkBox3_ = new QCheckBox(QStringLiteral("Verwijder Associaties Windows"), this);
    checkBox3_->setObjectName(QStringLiteral("CheckBox3"));

    const KnoppenRij knoppen =
        maakKnoppenRij(this, QStringLiteral("Annuleren"), QStringLiteral("Help"));
    // The form carries a help button that is never shown.
    knoppen.help->setVisible(false);

    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins(14, 12, 14, 12);
    geheel->addLayout(kop);
    geheel->addSpacing(6);
    geheel->addLayout(rooster_);
    geheel->addSpacing(6);
    geheel->addWidget(checkBox1_);
    geheel->addWidget(checkBox2_);
    geheel->addWidget(checkBox3_);
    geheel->addSpacing(8);
    geheel->addLayout(knoppen.rij);
    setMinimumWidth(460);
    adjustSize();
}

BestandVeld* TForm3::maakVeld(const char* naam, const QString& label, const char* filter) {
    auto* veld = new BestandVeld({naam, filter, "EXE", 0, false}, this);
    veld->zetDialoogTitel(label);
    auto* bijschrift = new QLabel(label, this);
    bijschrift->setObjectName(QLatin1String(naam) + QStringLiteral("Label"));
    // The buddy lets the label's keyboard shortcut move focus into the field's line edit.
    bijschrift->setBuddy(veld->edit());
    // Each earlier call added exactly two widgets, so count()/2 is the next free row. For example,
    // the third call sees 4 items and lands on row 2. This holds only while nothing else is put
    // into rooster_.
    const int rij = rooster_->count() / 2;
    rooster_->addWidget(bijschrift, rij, 0);
    rooster_->addWidget(veld, rij, 1);
    return veld;
}

// Only the seven fields and the menu box are set. The two association boxes keep whatever state
// they had.
void TForm3::zetVelden(const LocatieVelden& v) {
    plotrix_->zetTekst(fromAnsi(v.plotrix));
    tellox_->zetTekst(fromAnsi(v.tellox));
    mindmap_->zetTekst(fromAnsi(v.mindmap));
    kaart_->zetTekst(fromAnsi(v.kaart));
    lessen_->zetTekst(fromAnsi(v.lessen));
    lesbouwer_->zetTekst(fromAnsi(v.lesbouwer));
    rvfEditor_->zetTekst(fromAnsi(v.rvfEditor));
    checkBox1_->setChecked(v.menuTonen);
}

LocatieVelden TForm3::velden() const {
    LocatieVelden v;
    v.plotrix = toAnsi(plotrix_->tekst());
    v.tellox = toAnsi(tellox_->tekst());
    v.mindmap = toAnsi(mindmap_->tekst());
    v.kaart = toAnsi(kaart_->tekst());
    v.lessen = toAnsi(lessen_->tekst());
    v.lesbouwer = toAnsi(lesbouwer_->tekst());
    v.rvfEditor = toAnsi(rvfEditor_->tekst());
    v.menuTonen = checkBox1_->isChecked();
    return v;
}

bool TForm3::associaties() const {
    return checkBox2_->isChecked();
}

bool TForm3::verwijderAssociaties() const {
    return checkBox3_->isChecked();
}

// Nothing is stored in the settings here. The found names only replace the field contents, and OK
// decides what is kept.
void TForm3::Button2Click() {
    LocatieVelden v = velden();
    automatischVullen(v);
    zetVelden(v);
}

void TForm3::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centring runs after the base show handling, on every show, so the dialog uses the frame size
    // it has at that moment.
    centreerOpScherm(*this);
}

} // namespace kvp
