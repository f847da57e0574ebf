#include "richtext/eigenformaat.h"

#include "richtext/rtfplaatje.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <memory>
#include <vector>

namespace kvp {

namespace {

struct Plaatje {
    int positie = 0;
    QTextImageFormat formaat;
    QString uri;
};

QString pngUri(const QImage& beeld)
{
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
QString uriVanBron(const QVariant& bron)
{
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
std::vector<Plaatje> teInsluitenPlaatjes(const QTextDocument& doc)
{
    std::vector<Plaatje> plaatjes;
    for (QTextBlock blok = doc.begin(); blok.isValid(); blok = blok.next()) {
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            const QTextImageFormat formaat = fragment.charFormat().toImageFormat();
            if (formaat.name().startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
                continue;
            const QString uri = uriVanBron(doc.resource(QTextDocument::ImageResource, QUrl(formaat.name())));
            if (uri.isEmpty())
                continue;
            for (int i = 0; i < fragment.length(); ++i)
                plaatjes.push_back({fragment.position() + i, formaat, uri});
        }
    }
    return plaatjes;
}

} // namespace

QByteArray eigenFormaatKop()
{
    return QByteArrayLiteral("<!-- Kolverpad rich text 1 -->\n");
}

QByteArray schrijfEigenFormaat(const QTextDocument& doc)
{
    const std::vector<Plaatje> plaatjes = teInsluitenPlaatjes(doc);
    QString html;
    if (plaatjes.empty()) {
        html = doc.toHtml();
    } else {
        std::unique_ptr<QTextDocument> kopie(doc.clone());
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

void leesHtml(const QByteArray& html, QTextDocument& doc)
{
    QStringDecoder decoder = QStringDecoder::decoderForHtml(html);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    doc.setHtml(decoder(html));
}

} // namespace kvp
