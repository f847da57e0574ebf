#pragma once
// The texts of the demo guide: comments and ontop instructions in the program's own rich-text
// format, and the documents that two items open.

#include "core/trvf.h"

#include <QByteArray>
#include <QString>

namespace kvp::demo {

/// A rich-text document (written as HTML, with the headings and colours of a comment) in the
/// program's own format.
QByteArray rijkeTekst(const QString& html);
/// The same as a comment blob.
tRVF commentaar(const QString& html);

/// The web page that the "Associatie" item opens.
QByteArray uitlegPagina();
/// The plain-text exercises that the extra program opens.
QByteArray opgavenTekst();

} // namespace kvp::demo
