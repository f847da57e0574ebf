#include "ui/main/voortgangvenster.h"

#include <QCoreApplication>
#include <QLocale>

namespace kvp {

namespace {

/// The bar counts in thousandths, so amounts above the range of int do not matter.
constexpr int schaal = 1000;

} // namespace

VoortgangVenster::VoortgangVenster(QWidget* ouder, const QString& titel, const QString& tekst,
                                   std::function<QString(qint64, qint64)> eenheid)
    : dialoog_(tekst, QStringLiteral("Annuleren"), 0, schaal, ouder), tekst_(tekst),
      eenheid_(std::move(eenheid)) {
    dialoog_.setObjectName(QStringLiteral("Voortgang"));
    dialoog_.setWindowTitle(titel);
    // Modal, so setValue keeps the window painting and its cancel button answering while the work
    // runs; short work finishes before the window appears.
    dialoog_.setWindowModality(Qt::WindowModal);
    dialoog_.setMinimumDuration(400);
    dialoog_.setAutoClose(false);
    dialoog_.setAutoReset(false);
    dialoog_.setMinimumWidth(380);
    dialoog_.setValue(0);
}

Voortgang VoortgangVenster::voortgang() {
    return [this](qint64 gedaan, qint64 totaal) {
        // An amount not known beforehand shows a busy bar.
        const int maximum = totaal > 0 ? schaal : 0;
        const int waarde = totaal > 0 ? int(std::min<qint64>(schaal, gedaan * schaal / totaal)) : 0;
        if (eenheid_)
            dialoog_.setLabelText(tekst_ + QLatin1Char('\n') + eenheid_(gedaan, totaal));
        if (dialoog_.maximum() != maximum)
            dialoog_.setMaximum(maximum);
        // setValue lets the window paint and its cancel button answer; the same value again would
        // restart the dialog's wait before it appears, so then the events are handled here.
        if (waarde != dialoog_.value())
            dialoog_.setValue(waarde);
        else
            QCoreApplication::processEvents();
        return !dialoog_.wasCanceled();
    };
}

void VoortgangVenster::zetTekst(const QString& tekst,
                                std::function<QString(qint64, qint64)> eenheid) {
    tekst_ = tekst;
    eenheid_ = std::move(eenheid);
    dialoog_.setLabelText(tekst);
    dialoog_.setMaximum(schaal);
    dialoog_.setValue(0);
}

QString VoortgangVenster::megabytes(qint64 gedaan, qint64 totaal) {
    const QLocale taal;
    auto mb = [&](qint64 bytes) {
        return taal.toString(double(bytes) / (1024.0 * 1024.0), 'f', 1);
    };
    if (totaal <= 0)
        return QStringLiteral("%1 MB").arg(mb(gedaan));
    return QStringLiteral("%1 MB van %2 MB").arg(mb(gedaan), mb(totaal));
}

} // namespace kvp
