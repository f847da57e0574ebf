/*
 * Builds the OK and cancel button row shared by the editor's dialogs. The cancel button is
 * relabelled in Dutch, and the two buttons are wired to the dialog's accept and reject.
 */
#pragma once
// The OK / Annuleren row of the editor's dialogs.

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace kvp {

inline QDialogButtonBox* okAnnuleren(QDialog* dialoog) {
    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialoog);
    knoppen->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuleren"));
    QObject::connect(knoppen, &QDialogButtonBox::accepted, dialoog, &QDialog::accept);
    QObject::connect(knoppen, &QDialogButtonBox::rejected, dialoog, &QDialog::reject);
    return knoppen;
}

} // namespace kvp
