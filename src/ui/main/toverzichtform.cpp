/*
 * Overview dialog: four check boxes in a group, preset from a default-constructed OverzichtOpties.
 * opties reads the boxes back into a fresh OverzichtOpties, one member per box, and the Help
 * button explains each option in an information message.
 */
#include "ui/main/toverzichtform.h"

#include "platform/dialogen.h"
#include "ui/main/knoppenrij.h"
#include "ui/main/tform3.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace kvp {

Toverzichtform::Toverzichtform(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("overzichtform"));
    setWindowTitle(QStringLiteral("Overzicht maken"));

    auto* groep = new QGroupBox(QStringLiteral("Opnemen in het overzicht"), this);
    groep->setObjectName(QStringLiteral("GroupBox1"));
    auto* vinkjes = new QVBoxLayout(groep);
    // namen, aan, checkBox_ and the members set in opties are parallel. Index i pairs a caption,
    // its default and its member, so all four must stay in the same order.
    static const char* const namen[4] = {"Tekstvenster", "Gelinkte bestanden", "On-top teksten",
                                         "Gelinkte kolverpaden"};
    // Taking the initial ticks from a default-constructed OverzichtOpties keeps them in step with
    // that struct's defaults.
    const OverzichtOpties standaard;
    const bool aan[4] = {standaard.tekstvenster, standaard.gelinkteBestanden,
                         standaard.ontopTeksten, standaard.gelinkteKolverpaden};
    for (int i = 0; i < 4; ++i) {
        checkBox_[i] = new QCheckBox(QString::fromLatin1(namen[i]), groep);
        checkBox_[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        checkBox_[i]->setChecked(aan[i]);
        vinkjes->addWidget(checkBox_[i]);
    }

    const KnoppenRij knoppen =
        maakKnoppenRij(this, QStringLiteral("Annuleren"), QStringLiteral("Help"));
    connect(knoppen.help, &QPushButton::clicked, this, &Toverzichtform::HelpBtnClick);

    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins(14, 12, 14, 12);
    geheel->addWidget(groep);
    geheel->addSpacing(8);
    geheel->addLayout(knoppen.rij);
    adjustSize();
    // The minimum width is set after adjustSize. A window narrower than 320 pixels is widened to
    // it before centring.
    setMinimumWidth(320);
    // Centring comes last, so it uses the final size.
    centreerOpScherm(*this);
}

OverzichtOpties Toverzichtform::opties() const {
    OverzichtOpties o;
    o.tekstvenster = checkBox_[0]->isChecked();
    o.gelinkteBestanden = checkBox_[1]->isChecked();
    o.ontopTeksten = checkBox_[2]->isChecked();
    o.gelinkteKolverpaden = checkBox_[3]->isChecked();
    return o;
}

void Toverzichtform::HelpBtnClick() {
    dialogen().berichtVenster(
        QStringLiteral(
            "Het overzicht noemt alle items van de kolverpad, in de volgorde van de boom.\n"
            "Tekstvenster: met de commentaartekst van elk item.\n"
            "Gelinkte bestanden: met een regel die de bestanden van het item noemt.\n"
            "On-top teksten: met de inhoud van de on-top bestanden.\n"
            "Gelinkte kolverpaden: met de items van de kolverpaden waarnaar items verwijzen.\n"
            "Het overzicht verschijnt in de RVF tekstverwerker, waar u het kunt bewaren of "
            "printen."),
        QStringLiteral("Help"), Dialogen::Soort::informatie, Dialogen::knopOk);
}

} // namespace kvp
