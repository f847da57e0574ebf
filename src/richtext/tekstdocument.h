#pragma once
// Rich-text documents as bytes: the comments held in a guide (tRVF blobs) and the ontop texts
// kept as files. Loading looks at the first bytes:
//   - the program's own format (QTextDocument's HTML with its pictures inside), or any HTML that
//     begins with "<!DOCTYPE" or "<html";
//   - RTF ("{\rtf"), read by the reader of rtflezer.h (comments of old guides);
//   - no bytes at all, or only white space: an empty document;
//   - anything else (for instance the binary form of another rich-text component): the readable
//     text recovered from it under a one-line notice. The caller must not write such a document
//     back unless the author changed it, so the original bytes are never lost.
// Saving always writes the own format.

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <string>

class QTextDocument;

namespace kvp {

enum class DocumentFormaat {
    leeg,     ///< no bytes (or only white space): an empty document
    eigen,    ///< the program's own format
    html,     ///< other HTML
    rtf,      ///< Rich Text Format
    onbekend, ///< not readable: only the recovered text is shown
};

struct LaadOpties {
    /// Called once for every hyperlink read from a text that is not in the own format (RTF or
    /// other HTML), with its target, after the document has been built.
    std::function<void(const QString& doel)> bijHyperlink;
};

struct LaadResultaat {
    DocumentFormaat formaat = DocumentFormaat::leeg;
    QStringList hyperlinks; ///< targets of the hyperlinks of a text not in the own format
    /// True when the document shows only text recovered from an unknown format: the original
    /// bytes must then be kept unless the author edits the document.
    bool alleenLeesbareTekst() const { return formaat == DocumentFormaat::onbekend; }
};

/// The format of a document by its first bytes (a UTF-8 byte order mark and white space before
/// them are passed over).
DocumentFormaat herkenFormaat(const QByteArray& bytes);

/// Loads a document into doc, replacing its content. Never throws for damaged content. Pass a
/// GeslotenDocument (geslotendocument.h) so that nothing the document names is read from the disk
/// or the network. The
/// document's default font and background stay unless the document brings its own background;
/// afterwards the document is unmodified and has no undo history.
LaadResultaat laadDocument(const QByteArray& bytes, QTextDocument& doc,
                           const LaadOpties& opties = {});

/// The document in the own format (UTF-8 HTML with its pictures inside).
QByteArray bewaarDocument(const QTextDocument& doc);

/// Loads a file given by its Windows name (resolved with hostPath). Like every document the program
/// builds, it shows only the pictures inside it (geslotendocument.h): a picture the HTML names by a
/// file name, also beside the file, is not read. Throws LeesFout when the file cannot be read; the
/// document is then left as it was.
LaadResultaat laadBestand(const std::string& windowsNaam, QTextDocument& doc,
                          const LaadOpties& opties = {});
/// Loads a file given by its host name. Throws LeesFout when the file cannot be read.
LaadResultaat laadHostBestand(const QString& hostNaam, QTextDocument& doc,
                              const LaadOpties& opties = {});

/// Saves the document in the own format under its Windows name; a failed save leaves the previous
/// file as it was. Throws SchrijfFout.
void bewaarBestand(const QTextDocument& doc, const std::string& windowsNaam);
/// The same under a host name.
void bewaarHostBestand(const QTextDocument& doc, const QString& hostNaam);

} // namespace kvp
