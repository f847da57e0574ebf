#pragma once
// A reader for the published Rich Text Format. It builds the document in a QTextDocument:
// text in every code page of the font table (\ansicpg, \fcharset, \'xx, \uN with \ucN), fonts,
// sizes, bold, italic, underline, strike-out, raised and lowered text, text and background
// colours, paragraphs with alignment, indents and spacing, line breaks and tabs, tables
// (\trowd \cellx \cell \row) and tables inside their cells (\itap \nestcell \nestrow), pictures
// (PNG, JPEG, bitmaps, and the bitmap inside a metafile), hyperlink fields and the result of every
// other field. Destinations it does not show (style
// sheet, document information, headers and footers, footnotes, anything marked \*) are skipped.
//
// Damaged input never stops it: unbalanced braces, a document cut off anywhere, absurd numbers
// and stray bytes give the text that can be read.

#include <QByteArray>
#include <QStringList>

class QTextDocument;

namespace kvp {

/// Reads an RTF document into doc, replacing its content. Returns the targets of the hyperlinks
/// read, in the order of the document.
QStringList leesRtf(const QByteArray& rtf, QTextDocument& doc);

/// The target of a HYPERLINK field instruction ("HYPERLINK \"http://x\" \\l \"deel\"" gives
/// "http://x#deel"); empty for another field.
QString hyperlinkDoel(const QString& veldInstructie);

} // namespace kvp
