#pragma once
// Date-times as the guide stores them: days since 30 December 1899 00:00 (local time), the
// fraction being the time of day.

#include <QDateTime>

namespace kvp {

/// A moment (converted to local time) as a day count. Before the zero point the whole part
/// counts back while the fraction still runs forward from midnight (-1.25 is 29-12-1899 06:00).
double naarDatumTijd(const QDateTime& moment);
/// The local moment of a day count, to the millisecond; an invalid QDateTime for a value that is
/// not finite or lies beyond some 8000 years from the zero point.
QDateTime vanDatumTijd(double dagen);
/// The current moment as a date-time.
double nu();

} // namespace kvp
