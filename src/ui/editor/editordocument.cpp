#include "ui/editor/editordocument.h"

#include "richtext/geslotendocument.h"
#include "richtext/rtflezer.h"
#include "richtext/tekstdocument.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QUrl>
#include <memory>

namespace kvp {

namespace {

// A paragraph whose lines are not broken does not survive Qt's HTML: it is written as <pre> and
// read back as an ordinary paragraph in a fixed-pitch font. It is written instead as an ordinary
// paragraph marked with a block state that Qt's HTML keeps (-qt-user-state), and the mark is
// turned back into the paragraph property after reading.
constexpr int nietAfbrekenMerk = 0x4B56;

/// The document as it is written: nullptr when it needs no change, else a marked copy.
std::unique_ptr<QTextDocument> metGemerkteAlineas(const QTextDocument& doc) {
    bool nodig = false;
    for (QTextBlock b = doc.begin(); b.isValid() && !nodig; b = b.next())
        nodig = b.blockFormat().nonBreakableLines();
    if (!nodig)
        return nullptr;
    std::unique_ptr<QTextDocument> kopie = kopieVan(doc);
    for (QTextBlock b = kopie->begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat f = b.blockFormat();
        if (!f.nonBreakableLines())
            continue;
        f.setNonBreakableLines(false);
        QTextCursor(b).setBlockFormat(f);
        b.setUserState(nietAfbrekenMerk);
    }
    return kopie;
}

void herstelNietAfgebrokenAlineas(QTextDocument& doc) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.userState() != nietAfbrekenMerk)
            continue;
        QTextBlockFormat f = b.blockFormat();
        f.setNonBreakableLines(true);
        QTextCursor(b).setBlockFormat(f);
        b.setUserState(-1);
    }
}

const QRegularExpression& bodyLabel() {
    static const QRegularExpression body(QStringLiteral("<body[^>]*>"));
    return body;
}

// A background picture is written as <body background="data:...">, without the colour under it;
// that colour is added as bgcolor.
QByteArray metAchtergrondkleur(const QByteArray& html, const QTextDocument& doc) {
    const QTextFrameFormat f = doc.rootFrame()->frameFormat();
    if (!f.hasProperty(QTextFormat::BackgroundImageUrl) ||
        f.background().style() != Qt::TexturePattern)
        return html;
    QString tekst = QString::fromUtf8(html);
    const auto m = bodyLabel().match(tekst);
    if (!m.hasMatch())
        return html;
    QString label = m.captured();
    static const QRegularExpression bgcolor(QStringLiteral("\\sbgcolor=\"[^\"]*\""));
    label.remove(bgcolor);
    label.insert(label.size() - 1,
                 QStringLiteral(" bgcolor=\"%1\"").arg(f.background().color().name()));
    tekst.replace(m.capturedStart(), m.capturedLength(), label);
    return tekst.toUtf8();
}

// Qt's reader passes over <body background="...">; the picture is put back as the tiled
// background of the document, over the colour read from bgcolor.
void herstelAchtergrondAfbeelding(QTextDocument& doc, const QByteArray& html) {
    const qsizetype begin = html.indexOf("<body");
    if (begin < 0)
        return;
    const QString label = QString::fromUtf8(html.mid(begin, html.indexOf('>', begin) + 1 - begin));
    static const QRegularExpression achtergrond(QStringLiteral("\\sbackground=\"([^\"]*)\""));
    const auto m = achtergrond.match(label);
    if (!m.hasMatch())
        return;
    const QString uri = m.captured(1);
    const QVariant bron = doc.resource(QTextDocument::ImageResource, QUrl(uri));
    const QImage beeld = isWeigering(bron) ? QImage() : qvariant_cast<QImage>(bron);
    if (beeld.isNull())
        return;
    // The colour is read from the label itself: with a picture Qt writes the page as a root
    // table, whose format replaces what the body gave the document.
    QTextFrameFormat f = doc.rootFrame()->frameFormat();
    static const QRegularExpression bgcolor(QStringLiteral("\\sbgcolor=\"([^\"]*)\""));
    QColor kleur = QColor::fromString(bgcolor.match(label).captured(1));
    if (!kleur.isValid())
        kleur = f.background().style() == Qt::NoBrush ? QColor(Qt::white) : f.background().color();
    f.setProperty(QTextFormat::BackgroundImageUrl, uri);
    f.setBackground(QBrush(kleur, QPixmap::fromImage(beeld)));
    doc.rootFrame()->setFrameFormat(f);
}

/// The repairs after Qt's reader, without undo steps and without marking the document changed.
void herstel(QTextDocument& doc, const QByteArray& html) {
    const bool ongedaanMaken = doc.isUndoRedoEnabled();
    const bool gewijzigd = doc.isModified();
    doc.setUndoRedoEnabled(false);
    herstelNietAfgebrokenAlineas(doc);
    herstelAchtergrondAfbeelding(doc, html);
    doc.setUndoRedoEnabled(ongedaanMaken);
    doc.setModified(gewijzigd);
}

} // namespace

GeladenDocument leesDocument(QTextDocument& document, const QByteArray& bytes) {
    const LaadResultaat r = laadDocument(bytes, document);
    GeladenDocument uit;
    uit.hersteld = r.alleenLeesbareTekst();
    uit.anderFormaat = r.formaat == DocumentFormaat::rtf || r.formaat == DocumentFormaat::html;
    if (r.formaat == DocumentFormaat::eigen || r.formaat == DocumentFormaat::html)
        herstel(document, bytes);
    return uit;
}

QByteArray schrijfDocument(const QTextDocument& document) {
    const auto gemerkt = metGemerkteAlineas(document);
    return metAchtergrondkleur(bewaarDocument(gemerkt ? *gemerkt : document), document);
}

QTextDocumentFragment rtfFragment(const QByteArray& rtf) {
    GeslotenDocument bron;
    leesRtf(rtf, bron);
    return QTextDocumentFragment(&bron);
}

} // namespace kvp
