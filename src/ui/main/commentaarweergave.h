#pragma once
// Loads an item's comment into the student page's comment view.

#include "core/trvf.h"
#include "richtext/tekstdocument.h"

#include <functional>

class QTextDocument;

namespace kvp {

/// Replaces the document's content by the comment, in whatever form it was stored: the program's
/// own format, RTF (comments of old guides), or anything else as the text that can be read from it
/// under a one-line notice. The document starts from the comment style sheet's font ("Normal
/// text", Arial). Every hyperlink read from a comment that is not in the program's own format is
/// reported to bijHyperlink; it stays a link the student can click, and nothing is opened here.
LaadResultaat laadCommentaar(QTextDocument& document, const tRVF& commentaar,
                             const std::function<void(const QString&)>& bijHyperlink = {});

} // namespace kvp
