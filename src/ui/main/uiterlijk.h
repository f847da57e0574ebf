#pragma once
// The main window's resources and fonts. The conversions between the guide's colours, fonts and
// pictures and Qt's live in ui/look/omzetten.h, which the look dialogs share.

#include "ui/look/omzetten.h"

#include <QFont>

namespace kvp {

/// Makes the pictures and the manual built into the program available (":/kolverpad/...").
void laadHulpbronnen();

/// Maps the Windows font names the guides use to the metric twins installed here.
void registreerLettertypen();

/// The platform's screen font of a new window: MS Sans Serif at 8 points.
QFont vensterLettertype();

} // namespace kvp
