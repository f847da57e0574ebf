#pragma once
// Date-times as the guide stores them: days since 30 December 1899 00:00 (local time), the
// fraction being the time of day.

#include <QDateTime>
#include <functional>

namespace kvp {

/// A moment (converted to local time) as a day count. Before the zero point the whole part
/// counts back while the fraction still runs forward from midnight (-1.25 is 29-12-1899 06:00).
double naarDatumTijd(const QDateTime& moment);
/// The local moment of a day count, to the millisecond; an invalid QDateTime for a value that is
/// not finite or lies beyond some 8000 years from the zero point.
QDateTime vanDatumTijd(double dagen);
/// The current moment as a date-time, read from the installed clock.
double nu();
/// The current moment, read from the installed clock.
QDateTime huidigMoment();

/// The clock nu() reads: the system clock unless another is installed. Tests install one they
/// drive, so that a rule such as "at most once a second" does not depend on how fast the machine
/// runs. Installing an empty function restores the system clock; the previous one is returned.
using Klok = std::function<QDateTime()>;
Klok installeerKlok(Klok klok);

} // namespace kvp
