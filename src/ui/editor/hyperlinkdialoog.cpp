/*
 * Builds the link dialog: a field for the shown text and a field for the target, with a browse
 * button beside the target, laid out as a form above OK and Cancel. Both fields are public, so the
 * caller fills them before running the dialog and reads them back afterwards.
 */
#include "ui/editor/hyperlinkdialoog.h"

#include "platform/dialogen.h"
#include "ui/editor/dialoogknoppen.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace kvp {

HyperlinkDialoog::HyperlinkDialoog(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("HyperlinkDialoog"));
    setWindowTitle(QStringLiteral("Hypertekst link"));
    tekst = new QLineEdit(this);
    doel = new QLineEdit(this);
    doel->setPlaceholderText(QStringLiteral("http://www.voorbeeld.nl of een bestand"));
    doel->setMinimumWidth(320);
    auto* bladeren = new QPushButton(QStringLiteral("&Bladeren..."), this);
    connect(bladeren, &QPushButton::clicked, this, [this] {
        Dialogen::BestandVraag vraag;
        vraag.titel = QStringLiteral("Bestand voor de link");
        vraag.filter = QStringLiteral("Alle bestanden|*.*");
        // A cancelled file dialog returns no name and leaves the target as it was.
        if (auto naam = dialogen().openBestand(vraag))
            doel->setText(*naam);
    });
    auto* rij = new QHBoxLayout;
    rij->addWidget(doel);
    rij->addWidget(bladeren);
    auto* vorm = new QFormLayout(this);
    vorm->addRow(QStringLiteral("&Tekst:"), tekst);
    auto* adres = new QLabel(QStringLiteral("&Adres:"), this);
    // The target's row holds a layout rather than a widget, so the label is built by hand and
    // given a buddy; this lets the &A mnemonic focus the target field.
    adres->setBuddy(doel);
    vorm->addRow(adres, rij);
    vorm->addRow(okAnnuleren(this));
}

} // namespace kvp
