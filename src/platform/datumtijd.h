#pragma once
// Date-times as the guide stores them: days since 30 December 1899 00:00 (local time), the
// fraction being the time of day.

#include <QDateTime>

namespace kvp {

double naarDatumTijd(const QDateTime& moment);
QDateTime vanDatumTijd(double dagen);
/// The current moment as a date-time.
double nu();

} // namespace kvp
