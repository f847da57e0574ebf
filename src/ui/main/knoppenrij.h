#pragma once
// The OK / cancel / help row at the foot of the path dialogs, with the buttons' form names
// ("OKBtn", "CancelBtn", "HelpBtn"): OK is the default button and accepts, cancel rejects; the
// help button is left for the dialog to connect or hide.

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace kvp {

struct KnoppenRij {
    QPushButton* ok;
    QPushButton* annuleren;
    QPushButton* help;
    QHBoxLayout* rij;
};

inline KnoppenRij maakKnoppenRij(QDialog* dialoog, const QString& annulerenTekst,
                                 const QString& helpTekst) {
    KnoppenRij k;
    k.ok = new QPushButton(QStringLiteral("OK"), dialoog);
    k.ok->setObjectName(QStringLiteral("OKBtn"));
    k.ok->setDefault(true);
    k.annuleren = new QPushButton(annulerenTekst, dialoog);
    k.annuleren->setObjectName(QStringLiteral("CancelBtn"));
    k.annuleren->setAutoDefault(false);
    k.help = new QPushButton(helpTekst, dialoog);
    k.help->setObjectName(QStringLiteral("HelpBtn"));
    k.help->setAutoDefault(false);
    QObject::connect(k.ok, &QPushButton::clicked, dialoog, &QDialog::accept);
    QObject::connect(k.annuleren, &QPushButton::clicked, dialoog, &QDialog::reject);
    k.rij = new QHBoxLayout;
    k.rij->addStretch();
    k.rij->addWidget(k.ok);
    k.rij->addWidget(k.annuleren);
    k.rij->addWidget(k.help);
    return k;
}

} // namespace kvp
