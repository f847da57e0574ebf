#pragma once
// The program's own rich-text format: the HTML of QTextDocument in UTF-8, after a fixed first
// line, with every picture inside the document as a "data:" URI so a saved document needs no
// other file.

#include <QByteArray>

class QTextDocument;

namespace kvp {

/// The first line of every document written in the own format.
QByteArray eigenFormaatKop();

/// The document in the own format. Pictures that live only as resources of the document are
/// written into it; a picture it refused to load (geslotendocument.h) keeps its name.
QByteArray schrijfEigenFormaat(const QTextDocument& doc);

/// Reads HTML (the own format, or any HTML) into doc, replacing its content. Text without a
/// character set of its own is read as UTF-8.
void leesHtml(const QByteArray& html, QTextDocument& doc);

} // namespace kvp
