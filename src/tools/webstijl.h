#pragma once
// The one style sheet of a published guide ("stijl.css"): small, no framework, no font or picture
// from elsewhere. The page reads well on a phone 360 pixels wide and on a 1280 by 800 screen; the
// tree's entries are large enough to tap and show where the keyboard is.

#include <QByteArray>

namespace kvp {

QByteArray webStijlblad();

} // namespace kvp
