#pragma once
// Where Wine is: the program that runs Windows programs, and the prefix whose drives and registry
// they see.

#include <QString>

namespace kvp {

/// The Wine program: $KOLVERPAD_WINE (a path or a name on the search path), else "wine" on the
/// search path; empty when there is none.
QString wineProgramma();

/// The Wine prefix the drive map is read from by default: $WINEPREFIX, else ~/.wine (whether it
/// exists or not).
QString winePrefix();

} // namespace kvp
