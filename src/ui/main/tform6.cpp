/*
 * Builds the "Relatieve paden" dialog: an explanation, a framed column of five check boxes and the
 * shared button row. Box i is named CheckBox(i+1), and keuze reads it into a fixed member of
 * RelatievePadenKeuze. Only the fifth box can be preset, through zetNieuweRelatief. HelpBtnClick
 * explains each choice in an information message.
 */
#include "ui/main/tform6.h"

#include "platform/dialogen.h"
#include "ui/main/knoppenrij.h"
#include "ui/main/tform3.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

TForm6::TForm6(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Relatieve paden"));

    auto* notitie = new QLabel(
        QStringLiteral(
            "Relatieve paden worden gegeven op basis van de map waarin de kolverpad staat.\n"
            "Relatieve paden maken het gemakkelijker om een kolverpad te verplaatsen."),
        this);
    notitie->setObjectName(QStringLiteral("Label1"));

    // A caption's index here is its index in checkBox_, and keuze reads each index into a fixed
    // member. Reordering captions would therefore change what each box means.
    static const char* const teksten[5] = {"Namen bestanden", "Namen inifiles",
                                           "Naam extra programma", "Plek basis software",
                                           "Nieuwe Bestanden relatief bewaren"};
    auto* groep = new QFrame(this);
    groep->setObjectName(QStringLiteral("Bevel1"));
    groep->setFrameShape(QFrame::StyledPanel);
    auto* vinkjes = new QVBoxLayout(groep);
    for (int i = 0; i < 5; ++i) {
        checkBox_[i] = new QCheckBox(QString::fromLatin1(teksten[i]), groep);
        checkBox_[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        // The extra gap sets the fifth box, a setting for later saves, apart from the four
        // conversion choices.
        if (i == 4)
            vinkjes->addSpacing(6);
        vinkjes->addWidget(checkBox_[i]);
    }

    const KnoppenRij knoppen =
        maakKnoppenRij(this, QStringLiteral("Cancel"), QStringLiteral("&Help"));
    // The Help button is wired to its handler here, while TForm3 hides its Help button.
    connect(knoppen.help, &QPushButton::clicked, this, &TForm6::HelpBtnClick);

    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins(14, 12, 14, 12);
    geheel->addWidget(notitie);
    geheel->addSpacing(4);
    geheel->addWidget(groep);
    geheel->addSpacing(6);
    geheel->addLayout(knoppen.rij);
    adjustSize();
    // Centring comes after adjustSize so the final size is used. It runs once, in the constructor,
    // not on each show.
    centreerOpScherm(*this);
}

void TForm6::zetNieuweRelatief(bool aan) {
    // Index 4 is "Nieuwe Bestanden relatief bewaren". The other four boxes are never preset and
    // start unticked.
    checkBox_[4]->setChecked(aan);
}

RelatievePadenKeuze TForm6::keuze() const {
    RelatievePadenKeuze k;
    k.namenBestanden = checkBox_[0]->isChecked();
    k.namenInifiles = checkBox_[1]->isChecked();
    k.extraProgramma = checkBox_[2]->isChecked();
    k.basisSoftware = checkBox_[3]->isChecked();
    k.nieuweRelatief = checkBox_[4]->isChecked();
    return k;
}

void TForm6::HelpBtnClick() {
    dialogen().berichtVenster(
        QStringLiteral(
            "Namen bestanden: de gegevens-, les- en ontopbestanden, de documenten en de geneste "
            "kolverpaden van alle items worden relatief ten opzichte van de map van de kolverpad.\n"
            "Namen inifiles: hetzelfde voor de inifiles van Tellox en Plotrix.\n"
            "Naam extra programma: hetzelfde voor het extra programma.\n"
            "Plek basis software: de plekken van de basissoftware worden relatief ten opzichte van "
            "de map van Kolverpad zelf.\n"
            "Nieuwe Bestanden relatief bewaren: bij het bewaren worden de namen voortaan steeds "
            "relatief gemaakt.\n\n"
            "Namen op een andere schijf en webadressen blijven zoals ze zijn."),
        QStringLiteral("Relatieve paden"), Dialogen::Soort::informatie, Dialogen::knopOk);
}

} // namespace kvp
