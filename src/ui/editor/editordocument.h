#pragma once
// The one place where the editor window reads and writes document bytes: files it opens and
// saves, pasted and dropped RTF, inserted files. The bytes are the application's native
// rich-text format; RTF is read too, and anything else is shown as the text that can be recovered
// from it, with a notice.

#include <QByteArray>
#include <QString>

class QTextDocument;
class QTextDocumentFragment;

namespace kvp {

struct GeladenDocument {
    /// True when the bytes were not a format the editor reads and only their text was recovered;
    /// writing the document back would then replace the original.
    bool hersteld = false;
    /// The one-line notice shown for recovered text (empty otherwise).
    QString melding;
};

/// Replaces the content of a document by the document held in the bytes.
GeladenDocument laadDocument(QTextDocument& document, const QByteArray& bytes);
/// The bytes of a document in the native format, pictures embedded.
QByteArray bewaarDocument(const QTextDocument& document);
/// The content of RTF bytes as a fragment to insert at the cursor.
QTextDocumentFragment rtfFragment(const QByteArray& rtf);
/// True when the bytes begin as an RTF document.
bool isRtf(const QByteArray& bytes);
/// Gives a new, empty document the editor window's style sheet ("Normal": Arial).
void pasStijlbladToe(QTextDocument& document);

} // namespace kvp
