/*
 * Builds the find dialog, or with vervangen the replace dialog, from a single constructor: a
 * search line, an optional replacement line, two option boxes and an up/down choice above a button
 * box. zetOpdracht fills the controls from an rv::Zoekopdracht and opdracht() reads them back. The
 * accepting buttons record their Keuze through kiesEnSluit before closing, so keuze() is meant to
 * be read after the dialog has closed.
 */
#include "ui/editor/zoekdialoog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kvp {

ZoekDialoog::ZoekDialoog(bool vervangen, QWidget* ouder) : QDialog(ouder) {
    setObjectName(vervangen ? QStringLiteral("VervangDialoog") : QStringLiteral("ZoekDialoog"));
    setWindowTitle(vervangen ? QStringLiteral("Vervangen") : QStringLiteral("Zoeken"));
    zoekNaar = new QLineEdit(this);
    zoekNaar->setMinimumWidth(260);
    hoofdlettergevoelig =
        new QCheckBox(QStringLiteral("&Identieke hoofdletters/kleine letters"), this);
    heleWoorden = new QCheckBox(QStringLiteral("Alleen &hele woorden"), this);
    auto* richting = new QGroupBox(QStringLiteral("Richting"), this);
    omhoog = new QRadioButton(QStringLiteral("Om&hoog"), richting);
    omlaag = new QRadioButton(QStringLiteral("Om&laag"), richting);
    // Down is the preset direction, so opdracht() reports achteruit as false unless the user picks
    // up.
    omlaag->setChecked(true);
    auto* rl = new QHBoxLayout(richting);
    rl->addWidget(omhoog);
    rl->addWidget(omlaag);

    auto* vorm = new QFormLayout(this);
    vorm->addRow(QStringLiteral("&Zoeken naar:"), zoekNaar);
    if (vervangen) {
        // vervangDoor is created only here; in the find dialog it stays nullptr, and vervanging()
        // then returns an empty string.
        vervangDoor = new QLineEdit(this);
        vorm->addRow(QStringLiteral("&Vervangen door:"), vervangDoor);
    }
    vorm->addRow(hoofdlettergevoelig);
    vorm->addRow(heleWoorden);
    vorm->addRow(richting);

    auto* knoppen = new QDialogButtonBox(this);
    auto* eerste = knoppen->addButton(vervangen ? QStringLiteral("&Vervangen")
                                                : QStringLiteral("&Volgende zoeken"),
                                      QDialogButtonBox::AcceptRole);
    eerste->setDefault(true);
    // The accepting buttons close the dialog through kiesEnSluit rather than through the box's
    // accepted signal, so keuze_ is set before accept() ends the dialog.
    connect(eerste, &QPushButton::clicked, this,
            [this, vervangen] { kiesEnSluit(vervangen ? Keuze::vervangen : Keuze::zoeken); });
    if (vervangen) {
        auto* alles =
            knoppen->addButton(QStringLiteral("&Alles vervangen"), QDialogButtonBox::AcceptRole);
        connect(alles, &QPushButton::clicked, this, [this] { kiesEnSluit(Keuze::allesVervangen); });
    }
    auto* annuleren = knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    // Cancelling leaves keuze_ at its default of zoeken, so only the dialog's result shows that it
    // was cancelled.
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
    vorm->addRow(knoppen);
}

void ZoekDialoog::kiesEnSluit(Keuze k) {
    keuze_ = k;
    accept();
}

void ZoekDialoog::zetOpdracht(const rv::Zoekopdracht& o) {
    zoekNaar->setText(o.tekst);
    // The text is selected so that typing replaces the previous search text.
    zoekNaar->selectAll();
    hoofdlettergevoelig->setChecked(o.hoofdlettergevoelig);
    heleWoorden->setChecked(o.heleWoorden);
    (o.achteruit ? omhoog : omlaag)->setChecked(true);
}

rv::Zoekopdracht ZoekDialoog::opdracht() const {
    rv::Zoekopdracht o;
    o.tekst = zoekNaar->text();
    o.hoofdlettergevoelig = hoofdlettergevoelig->isChecked();
    o.heleWoorden = heleWoorden->isChecked();
    // Up means searching backwards.
    o.achteruit = omhoog->isChecked();
    return o;
}

QString ZoekDialoog::vervanging() const {
    return vervangDoor ? vervangDoor->text() : QString();
}

} // namespace kvp
