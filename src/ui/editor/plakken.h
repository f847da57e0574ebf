#pragma once
// What paste and drop put into a document, by what the clipboard or the drag offers: files
// (a picture is embedded, a document is inserted, any other file becomes a link), web links,
// pictures, RTF (through the RTF reader), HTML and text.

#include <optional>

#include "ui/editor/plakkenspeciaaldialoog.h"

class QMimeData;
class QTextCursor;

namespace kvp::rv {

/// True when the data holds something the editors can insert.
bool kanPlakken(const QMimeData& data);
/// Inserts the data at the cursor, in the chosen form or else in the richest form it offers.
/// Returns false when nothing could be inserted.
bool plak(QTextCursor& cursor, const QMimeData& data,
          std::optional<PlakkenSpeciaalDialoog::Vorm> vorm = std::nullopt);
/// Inserts a file as paste and drop do: a picture embedded, a document's content, or a link.
/// False when the file cannot be read.
bool voegBestandIn(QTextCursor& cursor, const QString& windowsNaam);

} // namespace kvp::rv
