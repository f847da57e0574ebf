#pragma once
// The window side of publishing a guide for students outside the classroom: the folder (or the
// package's file) is asked for, the site is written behind a progress window that can be
// cancelled, the files that could not be found are listed in the file check's results window,
// and at the end the site can be opened in the desktop's browser.

#include "core/tstartplanning.h"

class QWidget;

namespace kvp {

class TForm5;

/// Publishes the guide (its folder current) as a web site in a folder the author chooses, or,
/// with `pakket`, as a SCORM package for the school's learning environment. A cancel at any point
/// leaves everything as it was; an error is left to the caller to show.
void publiceerGids(const tstartplanning& gids, bool pakket, TForm5& resultaten, QWidget* ouder);

} // namespace kvp
