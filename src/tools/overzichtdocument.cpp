/*
 * Builds an overview by appending paragraphs and rich-text pieces to the end of a QTextDocument
 * styled by a stylesheet. It also writes a finished document to a file in the format its extension
 * names. OverzichtDocument keeps one cursor at the end. Each append goes through nieuweAlinea, so
 * every text or piece starts its own paragraph.
 */
#include "tools/overzichtdocument.h"

#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/veiligschrijven.h"
#include "richtext/geslotendocument.h"
#include "richtext/tekstdocument.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextDocumentWriter>

namespace kvp {

OverzichtDocument::OverzichtDocument(QTextDocument& doc, Stijlblad blad)
    : doc_(doc), blad_(std::move(blad)), cursor_(&doc), leeg_(doc.isEmpty()) {
    pasStijlbladToe(doc_, blad_);
    cursor_.movePosition(QTextCursor::End);
}

void OverzichtDocument::nieuweAlinea() {
    if (!leeg_)
        cursor_.insertBlock();
    leeg_ = false;
    // Every paragraph takes the sheet's first paragraph style, or the default format when the
    // sheet has none.
    const QTextBlockFormat alinea = blad_.alineaStijlen.isEmpty()
                                        ? QTextBlockFormat()
                                        : alineaOpmaak(blad_, blad_.alineaStijlen[0].naam);
    cursor_.setBlockFormat(alinea);
}

void OverzichtDocument::voegAlineaToe(const std::string& tekst, OverzichtStijl stijl) {
    nieuweAlinea();
    const int i = int(stijl);
    // An index past the sheet's text styles gives plain formatting. With three styles, index 5 is
    // plain.
    const QTextCharFormat opmaak =
        i < blad_.tekstStijlen.size() ? tekenOpmaak(blad_.tekstStijlen[i]) : QTextCharFormat();
    // The paragraph mark gets the same format, so text typed there later matches.
    cursor_.setBlockCharFormat(opmaak);
    cursor_.insertText(fromAnsi(tekst), opmaak);
}

void OverzichtDocument::voegDocumentToe(const QByteArray& bytes) {
    GeslotenDocument stuk;
    // Parts of the piece without a font of their own take the overview's default font.
    stuk.setDefaultFont(doc_.defaultFont());
    laadDocument(bytes, stuk);
    nieuweAlinea();
    // The block's character format is reset so the inserted fragment keeps only its own
    // formatting.
    cursor_.setBlockCharFormat(QTextCharFormat());
    cursor_.insertFragment(QTextDocumentFragment(&stuk));
}

namespace {

[[noreturn]] void schrijfFout(const QString& naam, const QString& waarom) {
    throw SchrijfFout(
        QStringLiteral("Het bestand %1 kan niet worden geschreven: %2.").arg(naam, waarom));
}

} // namespace

void schrijfOverzichtBestand(QTextDocument& doc, const QString& hostNaam) {
    // The extension is compared in lower case, so "Lijst.PDF" is written as PDF.
    const QString extensie = QFileInfo(hostNaam).suffix().toLower();
    if (extensie != QLatin1String("htm") && extensie != QLatin1String("html") &&
        extensie != QLatin1String("pdf") && extensie != QLatin1String("odt") &&
        extensie != QLatin1String("txt"))
        schrijfFout(hostNaam, QStringLiteral("onbekende extensie (.html, .pdf, .odt of .txt)"));
    // The writers of PDF and ODF close the device they are given, which a QSaveFile does not
    // allow; they write into memory first.
    QByteArray inhoud;
    bool gelukt = true;
    if (extensie == QLatin1String("pdf") || extensie == QLatin1String("odt")) {
        QBuffer buffer(&inhoud);
        buffer.open(QIODevice::WriteOnly);
        if (extensie == QLatin1String("pdf")) {
            QPdfWriter pdf(&buffer);
            pdf.setTitle(doc.metaInformation(QTextDocument::DocumentTitle));
            doc.print(&pdf);
        } else {
            QTextDocumentWriter odf(&buffer, "odf");
            gelukt = odf.write(&doc);
        }
    } else if (extensie == QLatin1String("txt")) {
        // Plain text ends with a newline unless it is empty.
        inhoud = doc.toPlainText().toUtf8();
        if (!inhoud.isEmpty())
            inhoud += '\n';
    } else {
        // .htm and .html are written in the program's own document format.
        inhoud = bewaarDocument(doc);
    }
    if (!gelukt)
        schrijfFout(hostNaam, QStringLiteral("het document kon niet worden omgezet"));
    // Through a temporary file, with the reason of a failure in words ("de schijf is vol").
    schrijfBestandVeilig(hostNaam, inhoud, hostNaam);
}

} // namespace kvp
