#include "platform/datumtijd.h"

#include <cmath>
#include <utility>

namespace kvp {

namespace {

const QDate nulpunt(1899, 12, 30);
constexpr qint64 msPerDag = 86'400'000;

Klok& klok() {
    static Klok k;
    return k;
}

} // namespace

// The whole part counts days from the zero point; the fraction is the time of day. Before the
// zero point the fraction still counts forward from midnight: -1.25 is 29 December 1899 06:00.
double naarDatumTijd(const QDateTime& moment) {
    const QDateTime lokaal = moment.toLocalTime();
    const auto dagen = static_cast<double>(nulpunt.daysTo(lokaal.date()));
    const double deel = static_cast<double>(lokaal.time().msecsSinceStartOfDay()) / msPerDag;
    return dagen >= 0 ? dagen + deel : dagen - deel;
}

QDateTime vanDatumTijd(double dagen) {
    if (!std::isfinite(dagen) || std::fabs(dagen) > 3.0e6)
        return {};
    double heel = std::trunc(dagen);
    auto ms = static_cast<qint64>(std::llround(std::fabs(dagen - heel) * msPerDag));
    if (ms >= msPerDag) { // rounding reached the next midnight
        ms -= msPerDag;
        heel += dagen >= 0 ? 1 : -1;
    }
    const QDate datum = nulpunt.addDays(static_cast<qint64>(heel));
    return QDateTime(datum, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QDateTime huidigMoment() {
    return klok() ? klok()() : QDateTime::currentDateTime();
}

double nu() {
    return naarDatumTijd(huidigMoment());
}

Klok installeerKlok(Klok nieuw) {
    return std::exchange(klok(), std::move(nieuw));
}

} // namespace kvp
