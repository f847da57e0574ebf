#pragma once
// Bounds the nesting of HTML before Qt builds a document from it. Qt's HTML reader and layout
// take time that grows with the square of the nesting (40,000 nested <div> took half a minute),
// and every further level of nested tables about doubles the layout time. So, as the RTF reader
// does, elements deeper than a fixed number of levels are read into the deepest one: their
// opening and closing tags are left out and their content stays. Tables deeper than the table
// bound are left out the same way with their rows and cells; their text stays.
//
// The scan is one pass over the text: tags, comments, declarations and the raw text of <style>,
// <script>, <title> and <textarea> are recognised; an end tag closes the nearest open element of
// its name and everything opened inside it; a new <p>, <li>, <dt>, <dd>, <tr>, <td>, <th> or
// <option> closes an open one just above it, as HTML does. Text within the bounds comes back
// unchanged.

#include <QString>

namespace kvp {

/// Elements nested deeper than this are read into the deepest one.
constexpr int grootsteHtmlDiepte = 64;
/// Tables nested deeper than this are read into the cells of the deepest one (the RTF reader's
/// bound).
constexpr int grootsteHtmlTabelDiepte = 8;

/// The HTML with the tags beyond the bounds left out.
QString begrensHtmlNesting(const QString& html);

} // namespace kvp
