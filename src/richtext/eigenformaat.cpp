#include "richtext/eigenformaat.h"

#include "richtext/geslotendocument.h"
#include "richtext/htmlnesting.h"
#include "richtext/rtfplaatje.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

#include <memory>
#include <vector>

namespace kvp {

namespace {

struct Plaatje {
    int positie = 0;
    QTextImageFormat formaat;
    QString uri;
};

QString pngUri(const QImage& beeld) {
    if (beeld.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!beeld.save(&buffer, "PNG"))
        return {};
    return dataUri(png, QByteArrayLiteral("image/png"));
}

// A data: URI for a picture resource: image file bytes are kept as they are, a decoded picture
// is written as PNG. Empty when the resource is no picture.
QString uriVanBron(const QVariant& bron) {
    switch (bron.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray bytes = bron.toByteArray();
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        const QByteArray formaat = QImageReader(&buffer).format();
        if (formaat == "png" || formaat == "jpeg" || formaat == "gif")
            return dataUri(bytes, "image/" + formaat);
        return pngUri(QImage::fromData(bytes));
    }
    case QMetaType::QImage:
        return pngUri(bron.value<QImage>());
    case QMetaType::QPixmap:
        return pngUri(bron.value<QPixmap>().toImage());
    default:
        return {};
    }
}

// Every picture of the document that is not yet a data: URI, with the URI it should get.
std::vector<Plaatje> teInsluitenPlaatjes(const QTextDocument& doc) {
    std::vector<Plaatje> plaatjes;
    for (QTextBlock blok = doc.begin(); blok.isValid(); blok = blok.next()) {
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            const QTextImageFormat formaat = fragment.charFormat().toImageFormat();
            if (formaat.name().startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
                continue;
            // A picture the document refused to load keeps its name: it is not written in as
            // the stand-in it shows.
            const QVariant bron = doc.resource(QTextDocument::ImageResource, QUrl(formaat.name()));
            const QString uri = isWeigering(bron) ? QString() : uriVanBron(bron);
            if (uri.isEmpty())
                continue;
            for (int i = 0; i < fragment.length(); ++i)
                plaatjes.push_back({fragment.position() + i, formaat, uri});
        }
    }
    return plaatjes;
}

// Every cell of every table of the frame and the frames inside it (a merged cell once).
void verzamelCellen(QTextFrame* frame, QList<QTextTableCell>& cellen) {
    for (QTextFrame* kind : frame->childFrames()) {
        if (auto* tabel = qobject_cast<QTextTable*>(kind)) {
            for (int r = 0; r < tabel->rows(); ++r)
                for (int k = 0; k < tabel->columns(); ++k) {
                    const QTextTableCell cel = tabel->cellAt(r, k);
                    if (cel.row() == r && cel.column() == k)
                        cellen.append(cel);
                }
        }
        verzamelCellen(kind, cellen);
    }
}

/// A side of a cell: its width and style properties.
struct Celzijde {
    QTextFormat::Property breedte;
    QTextFormat::Property stijl;
    bool operator==(const Celzijde&) const = default;
};

Celzijde celzijde(const QString& kant) {
    if (kant == QLatin1String("left"))
        return {QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle};
    if (kant == QLatin1String("top"))
        return {QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle};
    if (kant == QLatin1String("right"))
        return {QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle};
    return {QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle};
}

// The sides a cell label hides: "border-left:0px", "border-left-style:none" and the like.
QList<Celzijde> verborgenZijden(const QString& label) {
    static const QRegularExpression stijl(QStringLiteral("\\sstyle\\s*=\\s*\"([^\"]*)\""),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression zijde(
        QStringLiteral("border-(left|top|right|bottom)(-style|-width)?\\s*:\\s*([^;]*)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression nul(QStringLiteral("^0*(\\.0*)?(px|pt)?$"),
                                        QRegularExpression::CaseInsensitiveOption);
    QList<Celzijde> uit;
    const QString stijlen = stijl.match(label).captured(1);
    for (auto it = zijde.globalMatch(stijlen); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QStringList delen =
            m.captured(3).trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const bool verborgen = std::any_of(delen.begin(), delen.end(), [&](const QString& d) {
            return d.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0 ||
                   (m.captured(2).compare(QLatin1String("-style"), Qt::CaseInsensitive) != 0 &&
                    nul.match(d).hasMatch());
        });
        if (!verborgen)
            continue;
        const Celzijde p = celzijde(m.captured(1).toLower());
        if (!uit.contains(p))
            uit.append(p);
    }
    return uit;
}

// Qt writes a hidden side of a cell as "border-left:0px; border-left-style:none", but its reader
// passes over a width of 0 and the style none, so the side would come back drawn with the
// table's border. Every <td> of the HTML made one cell, in the order of the text; the hidden
// sides are put back from the labels. When the numbers do not agree nothing is guessed.
void herstelVerborgenCelranden(const QString& html, QTextDocument& doc) {
    static const QRegularExpression td(QStringLiteral("<t[dh]\\b[^>]*>"),
                                       QRegularExpression::CaseInsensitiveOption);
    if (!html.contains(QLatin1String("border-"), Qt::CaseInsensitive))
        return;
    QList<QTextTableCell> cellen;
    verzamelCellen(doc.rootFrame(), cellen);
    std::stable_sort(cellen.begin(), cellen.end(),
                     [](const QTextTableCell& a, const QTextTableCell& b) {
                         return a.firstPosition() < b.firstPosition();
                     });
    QStringList labels;
    for (auto it = td.globalMatch(html); it.hasNext();)
        labels.append(it.next().captured());
    if (labels.size() != cellen.size())
        return;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QList<Celzijde> zijden = verborgenZijden(labels.at(i));
        if (zijden.isEmpty())
            continue;
        QTextTableCellFormat f = cellen.at(i).format().toTableCellFormat();
        for (const Celzijde& z : zijden) {
            f.setProperty(z.breedte, 0.0);
            f.setProperty(z.stijl, int(QTextFrameFormat::BorderStyle_None));
        }
        QTextTableCell(cellen.at(i)).setFormat(f);
    }
}

} // namespace

QByteArray eigenFormaatKop() {
    return QByteArrayLiteral("<!-- Kolverpad rich text 1 -->\n");
}

QByteArray schrijfEigenFormaat(const QTextDocument& doc) {
    const std::vector<Plaatje> plaatjes = teInsluitenPlaatjes(doc);
    QString html;
    if (plaatjes.empty()) {
        html = doc.toHtml();
    } else {
        const std::unique_ptr<QTextDocument> kopie = kopieVan(doc);
        QTextCursor cursor(kopie.get());
        for (const Plaatje& p : plaatjes) {
            QTextImageFormat formaat = p.formaat;
            formaat.setName(p.uri);
            cursor.setPosition(p.positie);
            cursor.setPosition(p.positie + 1, QTextCursor::KeepAnchor);
            cursor.setCharFormat(formaat);
        }
        html = kopie->toHtml();
    }
    return eigenFormaatKop() + html.toUtf8();
}

void leesHtml(const QByteArray& html, QTextDocument& doc) {
    QStringDecoder decoder = QStringDecoder::decoderForHtml(html);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    const QString tekst = begrensHtmlNesting(decoder(html));
    doc.setHtml(tekst);
    herstelVerborgenCelranden(tekst, doc);
}

} // namespace kvp
