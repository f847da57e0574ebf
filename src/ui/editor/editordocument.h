#pragma once
// The one place where the editor window and the shared actions read and write document bytes:
// files opened, saved and inserted, pasted and dropped RTF. The bytes are handled by the
// rich-text codec (its own format, RTF, or readable text recovered from anything else, under a
// notice inside the document). On top of the codec two things Qt's HTML loses are kept:
// paragraphs whose lines are not broken, and a background picture with its colour.

#include <QByteArray>
#include <QString>

class QTextDocument;
class QTextDocumentFragment;

namespace kvp {

struct GeladenDocument {
    /// True when the bytes were not a format the editor reads and only their text was recovered;
    /// writing the document back would then replace the original.
    bool hersteld = false;
    /// True when the bytes were RTF or foreign HTML (saving writes the editor's own format).
    bool anderFormaat = false;
};

/// Replaces the content of a document by the document held in the bytes; its default font and
/// background stay unless the document brings its own. Afterwards it is unmodified.
GeladenDocument leesDocument(QTextDocument& document, const QByteArray& bytes);
/// The bytes of a document in the editor's own format, pictures embedded.
QByteArray schrijfDocument(const QTextDocument& document);
/// The content of RTF bytes as a fragment to insert at the cursor.
QTextDocumentFragment rtfFragment(const QByteArray& rtf);

} // namespace kvp
