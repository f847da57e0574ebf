#pragma once
// A comment (the program's own rich text, RTF or other HTML) as a piece of HTML for a published
// page. The comment is read by the rich-text codec and written anew from the document, element
// by element, so nothing of its source reaches the page as markup: text is escaped, links are
// only web and mail addresses, pictures become files of the site. Nothing is loaded from the disk
// or the network: only pictures held inside the comment itself are published.

#include <QByteArray>
#include <QString>
#include <functional>

namespace kvp {

/// Stores a picture held in a comment (the bytes of an image file, or of an image the document
/// decoded) in the site; gives its path there, or empty when the bytes are no picture.
using PlaatjeOpslag = std::function<QString(const QByteArray& bytes)>;

/// The comment's content as HTML (paragraphs, headings, lists, tables, bold, italic, underline,
/// strike-out, super- and subscript, colours, links and pictures); empty for a comment without
/// text or pictures.
QString commentaarHtml(const QByteArray& bytes, const PlaatjeOpslag& opslag);

} // namespace kvp
