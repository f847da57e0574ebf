/*
 * Builds the path dialog: a text field over four action buttons in a two-by-two grid, then
 * Annuleren and Help. Each action button stores its PadAanpassing in gekozen_ and accepts, so
 * after the dialog closes the caller reads gekozen() and tekst(). Captions are kept with CR-LF
 * breaks and turned into newlines when the buttons are made.
 */
#include "ui/main/tadaptform.h"

#include "platform/ansi.h"
#include "ui/main/tform3.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

// The trailing space before the break belongs to the stored caption.
const char* const TadaptForm::toevoegenTekst = "Toevoegen \r\ntekst";
const char* const TadaptForm::verwijderenTekst = "Verwijderen\r\ntekst";
const char* const TadaptForm::verwijderInfoTekst = "Verwijder info\r\nwebsite of directory";
const char* const TadaptForm::kleineLettersTekst = "Bestandsnamen met\r\nkleine letters";

// Reads the caption as Latin-1 and turns each CR-LF pair into one newline, so
// "Verwijderen\r\ntekst" shows on two lines.
QString TadaptForm::alsKnoptekst(const char* opgeslagen) {
    QString t = QString::fromLatin1(opgeslagen);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

TadaptForm::TadaptForm(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("adaptForm"));
    setWindowTitle(QStringLiteral("Aanpassen paden"));

    auto* notitie = new QLabel(
        QStringLiteral("Onderstaande tekst wordt aan alle paden toegevoegd of verwijderd"), this);
    notitie->setObjectName(QStringLiteral("Label1"));
    edit1_ = new QLineEdit(this);
    edit1_->setObjectName(QStringLiteral("Edit1"));

    QPushButton* toevoegen = actieknop("OKBtn", toevoegenTekst, PadAanpassing::toevoegen);
    // As default button, Enter in the text field chooses toevoegen; the other buttons have
    // auto-default off so focus on them does not take Enter over.
    toevoegen->setDefault(true);
    QPushButton* verwijderen = actieknop("BitBtn1", verwijderenTekst, PadAanpassing::verwijderen);
    QPushButton* info = actieknop("BitBtn2", verwijderInfoTekst, PadAanpassing::verwijderInfo);
    QPushButton* klein = actieknop("BitBtn3", kleineLettersTekst, PadAanpassing::kleineLetters);

    auto* annuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    annuleren->setObjectName(QStringLiteral("CancelBtn"));
    annuleren->setAutoDefault(false);
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("HelpBtn"));
    // Help has no connection, so a click does nothing.
    help->setAutoDefault(false);

    auto* acties = new QGridLayout;
    acties->addWidget(toevoegen, 0, 0);
    acties->addWidget(verwijderen, 0, 1);
    acties->addWidget(info, 1, 0);
    acties->addWidget(klein, 1, 1);
    auto* overig = new QHBoxLayout;
    overig->addStretch();
    overig->addWidget(annuleren);
    overig->addWidget(help);

    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins(14, 12, 14, 12);
    geheel->addWidget(notitie);
    geheel->addWidget(edit1_);
    geheel->addSpacing(8);
    geheel->addLayout(acties);
    geheel->addSpacing(8);
    geheel->addLayout(overig);
    adjustSize();
    centreerOpScherm(*this);
    // Focus starts in the field so the text can be typed at once.
    edit1_->setFocus();
}

QPushButton* TadaptForm::actieknop(const char* naam, const char* tekst, PadAanpassing actie) {
    auto* knop = new QPushButton(alsKnoptekst(tekst), this);
    knop->setObjectName(QLatin1String(naam));
    knop->setAutoDefault(false);
    // Room for two text lines plus 12 pixels, since each caption holds one break.
    knop->setMinimumHeight(2 * knop->fontMetrics().height() + 12);
    // The action is captured by value, one per button.
    connect(knop, &QPushButton::clicked, this, [this, actie] {
        // Set before accept, so it is in place when the dialog's exec returns.
        gekozen_ = actie;
        accept();
    });
    return knop;
}

std::string TadaptForm::tekst() const {
    // The field's text as 8-bit text, read at call time, so it also works after the dialog has
    // closed.
    return toAnsi(edit1_->text());
}

} // namespace kvp
