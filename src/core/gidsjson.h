#pragma once
// A guide as JSON, for checking files and for comparing guides: every stored field under its own
// name (fields that are never stored are left out), `wortel` as an object with every stored item
// field and `kinderen` as an array of child objects in order. Texts are JSON strings (decoded from
// Windows-1252); numbers, colours and date-times are JSON numbers (a date-time that is not a
// number gives null); flags are booleans; a font is {"name","style","height","pitch","color"};
// a bitmap, JPEG picture or blob is null when absent, else {"bytes": N, "sha256": "<hex>"}.

#include "core/tstartplanning.h"

#include <QByteArray>

namespace kvp {

/// The guide as indented UTF-8 JSON, ending in a newline.
QByteArray gidsAlsJson(const tstartplanning& gids);

} // namespace kvp
