/*
 * Recognises a document's format from its leading bytes, loads it into a QTextDocument with the
 * matching reader, and reads and writes document files. laadDocument is the single load path.
 * laadBestand and laadHostBestand read the bytes with leesAlles, which throws before the document
 * is touched, and then hand them to it. Saving always goes through bewaarDocument to the own
 * format, and the file write goes through schrijfAlles.
 */
#include "richtext/tekstdocument.h"

#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/veiligschrijven.h"
#include "richtext/eigenformaat.h"
#include "richtext/leesbaretekst.h"
#include "richtext/rtflezer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

namespace kvp {

namespace {

// The bytes after a UTF-8 byte order mark and leading white space.
QByteArrayView begin(const QByteArray& bytes) {
    QByteArrayView v(bytes);
    if (v.startsWith("\xEF\xBB\xBF"))
        v = v.sliced(3);
    qsizetype i = 0;
    while (i < v.size() && (v[i] == ' ' || v[i] == '\t' || v[i] == '\r' || v[i] == '\n'))
        ++i;
    return v.sliced(i);
}

bool beginsMetKlein(QByteArrayView v, QByteArrayView voorvoegsel) {
    return v.size() >= voorvoegsel.size() &&
           v.first(voorvoegsel.size()).compare(voorvoegsel, Qt::CaseInsensitive) == 0;
}

void toonLeesbareTekst(const QByteArray& bytes, QTextDocument& doc) {
    doc.clear();
    QTextCursor cursor(&doc);
    QTextCharFormat melding;
    melding.setFontItalic(true);
    melding.setForeground(QColor(128, 128, 128));
    // The grey italic notice stays as the first paragraph. Each recovered line then follows in a
    // new block with plain formats, so the notice's format does not carry over.
    cursor.insertText(onbekendFormaatMelding(), melding);
    const QStringList regels = leesbareTekst(bytes);
    for (const QString& regel : regels) {
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        cursor.insertText(regel, QTextCharFormat());
    }
}

QByteArray leesAlles(const QString& hostNaam, const QString& getoondeNaam) {
    QFile bestand(hostNaam);
    // An empty name, a folder, or a file that cannot be opened all give the same LeesFout, named
    // by the name shown to the user rather than the host path.
    if (hostNaam.isEmpty() || !QFileInfo(hostNaam).isFile() || !bestand.open(QIODevice::ReadOnly))
        throw LeesFout(
            QStringLiteral("Het bestand \"%1\" kan niet worden gelezen.").arg(getoondeNaam));
    const QByteArray bytes = bestand.readAll();
    // A read error after a successful open is reported too, so a partly read file is never loaded.
    if (bestand.error() != QFileDevice::NoError)
        throw LeesFout(
            QStringLiteral("Het bestand \"%1\" kan niet worden gelezen.").arg(getoondeNaam));
    return bytes;
}

void schrijfAlles(const QByteArray& bytes, const QString& hostNaam, const QString& getoondeNaam) {
    const QString fout =
        QStringLiteral("Het bestand \"%1\" kan niet worden geschreven.").arg(getoondeNaam);
    if (hostNaam.isEmpty())
        throw SchrijfFout(fout);
    schrijfBestandVeilig(hostNaam, bytes, QStringLiteral("\"%1\"").arg(getoondeNaam));
}

// The targets of the links of a document; a link split over several pieces of text counts once.
QStringList hyperlinksVan(const QTextDocument& doc) {
    QStringList doelen;
    QString vorige;
    for (QTextBlock blok = doc.begin(); blok.isValid(); blok = blok.next()) {
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QString doel = f.isAnchor() ? f.anchorHref() : QString();
            // Consecutive fragments with the same target count once. Any fragment without a link
            // in between resets the comparison, so the same target later in the text is listed
            // again.
            if (!doel.isEmpty() && doel != vorige)
                doelen.append(doel);
            vorige = doel;
        }
        // Clearing at each block end means a link running over a paragraph break is listed once
        // per paragraph.
        vorige.clear();
    }
    return doelen;
}

} // namespace

DocumentFormaat herkenFormaat(const QByteArray& bytes) {
    const QByteArrayView v = begin(bytes);
    if (v.isEmpty())
        return DocumentFormaat::leeg;
    // Checked before HTML because the own format is itself HTML; the comparison uses the header
    // without its last byte.
    if (v.startsWith(QByteArrayView(eigenFormaatKop()).chopped(1)))
        return DocumentFormaat::eigen;
    if (beginsMetKlein(v, "{\\rtf"))
        return DocumentFormaat::rtf;
    if (beginsMetKlein(v, "<!doctype") || beginsMetKlein(v, "<html"))
        return DocumentFormaat::html;
    return DocumentFormaat::onbekend;
}

LaadResultaat laadDocument(const QByteArray& bytes, QTextDocument& doc, const LaadOpties& opties) {
    LaadResultaat resultaat;
    resultaat.formaat = herkenFormaat(bytes);

    // Undo is switched off while the content is replaced, so the load leaves no undo steps;
    // afterwards it is set back to what it was.
    const bool ongedaanMaken = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    // Saved before the readers run, since replacing the content can replace the root frame format
    // as well.
    const QTextFrameFormat vorigeOpmaak = doc.rootFrame()->frameFormat();

    switch (resultaat.formaat) {
    case DocumentFormaat::leeg:
        doc.clear();
        break;
    case DocumentFormaat::eigen:
    case DocumentFormaat::html:
        leesHtml(bytes, doc);
        break;
    case DocumentFormaat::rtf:
        // The RTF reader gets the bytes without the byte order mark and leading white space, and
        // it returns the link targets itself.
        resultaat.hyperlinks = leesRtf(begin(bytes).toByteArray(), doc);
        break;
    case DocumentFormaat::onbekend:
        toonLeesbareTekst(bytes, doc);
        break;
    }

    // The background of the document wins; without one the background it had stays.
    QTextFrameFormat opmaak = doc.rootFrame()->frameFormat();
    if (!opmaak.hasProperty(QTextFormat::BackgroundBrush) &&
        vorigeOpmaak.hasProperty(QTextFormat::BackgroundBrush)) {
        opmaak.setBackground(vorigeOpmaak.background());
        doc.rootFrame()->setFrameFormat(opmaak);
    }

    if (resultaat.formaat == DocumentFormaat::html)
        resultaat.hyperlinks = hyperlinksVan(doc);

    doc.setUndoRedoEnabled(ongedaanMaken);
    doc.setModified(false);

    // The callback runs only after the document is complete and undo is restored, once per
    // collected target.
    if (opties.bijHyperlink) {
        for (const QString& doel : resultaat.hyperlinks)
            opties.bijHyperlink(doel);
    }
    return resultaat;
}

QByteArray bewaarDocument(const QTextDocument& doc) {
    return schrijfEigenFormaat(doc);
}

LaadResultaat laadBestand(const std::string& windowsNaam, QTextDocument& doc,
                          const LaadOpties& opties) {
    const QString host = hostPath(windowsNaam);
    const QByteArray bytes = leesAlles(host, fromAnsi(windowsNaam));
    return laadDocument(bytes, doc, opties);
}

LaadResultaat laadHostBestand(const QString& hostNaam, QTextDocument& doc,
                              const LaadOpties& opties) {
    const QByteArray bytes = leesAlles(hostNaam, QDir::toNativeSeparators(hostNaam));
    return laadDocument(bytes, doc, opties);
}

void bewaarBestand(const QTextDocument& doc, const std::string& windowsNaam) {
    schrijfAlles(bewaarDocument(doc), hostPath(windowsNaam), fromAnsi(windowsNaam));
}

void bewaarHostBestand(const QTextDocument& doc, const QString& hostNaam) {
    schrijfAlles(bewaarDocument(doc), hostNaam, QDir::toNativeSeparators(hostNaam));
}

} // namespace kvp
