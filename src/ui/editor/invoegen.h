#pragma once
// What the insert commands, paste and drop put into a document: embedded pictures, other
// documents, hyperlinks, a horizontal line.

#include <QByteArray>
#include <QString>
#include <QTextCharFormat>

class QImage;
class QTextCursor;

namespace kvp::rv {

/// True for the extensions of picture files the editor embeds.
bool isAfbeeldingBestand(const QString& naam);
/// Inserts the picture held in the bytes of a picture file, embedded in the document (the
/// file's own bytes when it is PNG, JPEG or GIF). False when the bytes are no picture.
bool voegAfbeeldingIn(QTextCursor& cursor, const QByteArray& bestand);
/// Inserts a picture, embedded as PNG.
void voegAfbeeldingIn(QTextCursor& cursor, const QImage& beeld);
/// Inserts the content of a document file (native format, RTF, or its recovered text).
void voegDocumentIn(QTextCursor& cursor, const QByteArray& bytes);

/// The character format of a hyperlink to the target.
QTextCharFormat linkOpmaak(const QString& doel);
/// Inserts the text as a hyperlink; with an empty text the target is shown.
void voegLinkIn(QTextCursor& cursor, const QString& tekst, const QString& doel);
/// Makes the selection a hyperlink to the target (an empty target takes the link away).
void maakLink(QTextCursor& cursor, const QString& doel);

/// Inserts a horizontal line as a paragraph of its own.
void voegHorizontaleLijnIn(QTextCursor& cursor);

} // namespace kvp::rv
