#pragma once
// The progress window of long work (file check, packing, unpacking, downloading): a modal
// QProgressDialog with a "Annuleren" button. Its progress callback keeps the window painting and
// answers false once the user cancelled, so the work stops.

#include "platform/voortgang.h"

#include <QProgressDialog>
#include <functional>

namespace kvp {

class VoortgangVenster {
public:
    /// `eenheid` formats the amounts in the label ("%1 van %2 kB"); none shows only the text.
    VoortgangVenster(QWidget* ouder, const QString& titel, const QString& tekst,
                     std::function<QString(qint64 gedaan, qint64 totaal)> eenheid = {});
    /// The callback to hand to the work.
    Voortgang voortgang();
    /// A new step in the same window: new text, progress from the start.
    void zetTekst(const QString& tekst, std::function<QString(qint64, qint64)> eenheid = {});
    bool afgebroken() const { return dialoog_.wasCanceled(); }
    QProgressDialog& dialoog() { return dialoog_; }

    /// "12,3 MB van 100,0 MB" (bytes; a total of 0 or less: only what arrived).
    static QString megabytes(qint64 gedaan, qint64 totaal);

private:
    QProgressDialog dialoog_;
    QString tekst_;
    std::function<QString(qint64, qint64)> eenheid_;
};

} // namespace kvp
