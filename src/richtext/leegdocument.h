#pragma once
// When a comment editor's document counts as empty, so that committing it removes the comment
// instead of storing an empty text.
//
// The rule: a document is empty when it holds nothing at all, or exactly one empty piece of text
// in the sheet's first text style ("Normal text"). In a QTextDocument that is:
//   - exactly one block, with no text and no object in it (a picture is an object character),
//   - no table or other frame below the root frame,
//   - the block is not a list item and carries no horizontal line,
//   - and the block's character format (the format new text would get there) is the first text
//     style: every font property it sets (family, size, weight, italic, underline, strike-out,
//     colour, background, link, raised or lowered) agrees with that style. A property it does not
//     set is taken from the document's defaults and counts as plain text.
// The paragraph's own format (alignment, indents) does not matter: a centred empty paragraph in
// "Normal text" is still empty.

class QTextDocument;

namespace kvp {

struct Stijlblad;

bool telktAlsLeeg(const QTextDocument& doc, const Stijlblad& blad);

} // namespace kvp
