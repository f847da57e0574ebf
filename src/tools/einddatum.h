#pragma once
// The guide's expiry moment ("Einddatum"): the author picks a date; the time of day the moment had
// stays.

#include "core/tstartplanning.h"

#include <QDate>

namespace kvp {

/// The date part of `geldigTot`.
QDate einddatum(const tstartplanning& gids);
/// `geldigTot` takes the date, keeping its time of day.
void zetEinddatum(tstartplanning& gids, const QDate& datum);

} // namespace kvp
