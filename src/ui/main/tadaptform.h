#pragma once
// The dialog "Aanpassen paden": a text that is added to or removed from the front of the names of
// every item, or one of two other rewrites of those names. Each of the four action buttons closes
// the dialog with its action; "Annuleren" and closing choose none; "Help" does nothing.

#include "settings/padcommandos.h"

#include <QDialog>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;

namespace kvp {

class TadaptForm : public QDialog {
    Q_OBJECT
public:
    explicit TadaptForm(QWidget* ouder = nullptr);

    /// The captions of the action buttons as the form stores them (a line break as "\r\n").
    static const char* const toevoegenTekst;
    static const char* const verwijderenTekst;
    static const char* const verwijderInfoTekst;
    static const char* const kleineLettersTekst;
    /// A stored caption as a button shows it: every "\r\n" a line break.
    static QString alsKnoptekst(const char* opgeslagen);

    /// The action chosen when the dialog closed (none for "Annuleren" or closing).
    std::optional<PadAanpassing> gekozen() const { return gekozen_; }
    /// The text of `Edit1` as 8-bit text.
    std::string tekst() const;

    QLineEdit* edit1() const { return edit1_; }

private:
    QPushButton* actieknop(const char* naam, const char* tekst, PadAanpassing actie);

    QLineEdit* edit1_;
    std::optional<PadAanpassing> gekozen_;
};

} // namespace kvp
