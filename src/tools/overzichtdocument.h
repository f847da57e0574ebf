#pragma once
// The overview written into a QTextDocument with the editor window's style sheet: item names in
// the blue style, headings of inserted files in the fuchsia style, everything else in "Normal";
// every paragraph in the first paragraph style. The same document is shown in the editor window
// or written to a file by the command-line tool.

#include "core/overzicht.h"
#include "richtext/stijlblad.h"

#include <QString>
#include <QTextCursor>

class QTextDocument;

namespace kvp {

class OverzichtDocument : public OverzichtDoel {
public:
    /// Appends to the end of the document; its default font and background become the sheet's.
    explicit OverzichtDocument(QTextDocument& doc, Stijlblad blad = tekstverwerkerStijlblad());

    void voegAlineaToe(const std::string& tekst, OverzichtStijl stijl) override;
    void voegDocumentToe(const QByteArray& bytes) override;

private:
    /// A new paragraph at the end (the document's first, empty one the first time).
    void nieuweAlinea();

    QTextDocument& doc_;
    Stijlblad blad_;
    QTextCursor cursor_;
    bool leeg_;
};

/// Writes the document to a file whose extension chooses the form: ".htm"/".html" the program's
/// own HTML, ".pdf" a PDF, ".odt" an OpenDocument text, ".txt" plain UTF-8 text with one paragraph
/// a line. The file is written through a temporary one beside it. Throws SchrijfFout, also for an
/// extension it does not know.
void schrijfOverzichtBestand(QTextDocument& doc, const QString& hostNaam);

} // namespace kvp
