#include "tools/einddatum.h"

#include <cmath>

namespace kvp {

namespace {

/// Day 0 of the date-time count.
const QDate nulpunt(1899, 12, 30);

} // namespace

QDate einddatum(const tstartplanning& gids) {
    return nulpunt.addDays(qint64(std::trunc(gids.geldigTot)));
}

void zetEinddatum(tstartplanning& gids, const QDate& datum) {
    // Before day 0 the fraction counts the other way (-1.25 is 29 December 1899, 06:00), so the
    // time of day is the absolute value of the fraction.
    const double tijd = std::fabs(gids.geldigTot - std::trunc(gids.geldigTot));
    const double dag = double(nulpunt.daysTo(datum));
    gids.geldigTot = dag < 0 ? dag - tijd : dag + tijd;
}

} // namespace kvp
