#pragma once
// Loads an item's comment into the student page's comment view.

#include "core/trvf.h"

class QTextDocument;

namespace kvp {

/// Replaces the document's content by the comment: the rich-text component's own HTML as it is;
/// RTF (`isRtf`, or bytes beginning "{\rtf") and anything else as the text that can be read from
/// it.
void laadCommentaar(QTextDocument& document, const tRVF& commentaar, bool isRtf);

} // namespace kvp
