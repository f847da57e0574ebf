/*
 * Builds what the insert commands put at a text cursor. Pictures are embedded as data URIs, and
 * the decoded image is registered as a resource of the cursor's document under that same URI. A
 * document file is read into a GeslotenDocument, its pictures are copied into the target, and it
 * is spliced in as a fragment. Hyperlinks are character formats carrying anchor, href, blue and
 * underline. A horizontal line is a paragraph with a full-width trailing ruler. The byte overload
 * of voegAfbeeldingIn keeps PNG, JPEG and GIF bytes as they are and sends every other format
 * through the QImage overload, which re-encodes it as PNG.
 */
#include "ui/editor/invoegen.h"

#include "richtext/geslotendocument.h"
#include "ui/editor/editordocument.h"
#include "ui/editor/editorpaden.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

namespace kvp::rv {

namespace {

/// Pictures wider than this are shown smaller (the picture itself is kept whole).
constexpr int maxBreedte = 640;

// Example: soort "png" gives "data:image/png;base64," followed by the Base64 text of the bytes.
// Callers pass "jpeg" for "jpg" so the MIME subtype is image/jpeg.
QString dataUri(const QByteArray& soort, const QByteArray& bytes) {
    return QStringLiteral("data:image/%1;base64,").arg(QString::fromLatin1(soort)) +
           QString::fromLatin1(bytes.toBase64());
}

void plaatsAfbeelding(QTextCursor& cursor, const QString& naam, const QImage& beeld) {
    QTextDocument* doc = cursor.document();
    // The decoded image is registered under the same name the image format carries, so the
    // document draws it from memory and does not load it by that name again.
    doc->addResource(QTextDocument::ImageResource, QUrl(naam), beeld);
    QTextImageFormat f;
    f.setName(naam);
    // Only wide pictures get an explicit size, and the height keeps the aspect ratio. Example:
    // 1280×720 gets width 640 and height qRound(720 × 640 / 1280) = 360. Pictures of 640 pixels or
    // less get no size and show at their natural size.
    if (beeld.width() > maxBreedte) {
        f.setWidth(maxBreedte);
        f.setHeight(qRound(double(beeld.height()) * maxBreedte / beeld.width()));
    }
    cursor.insertImage(f);
}

/// Pictures of an inserted document that the target cannot load by their names (resources
/// added to the source document) are copied along.
void neemAfbeeldingenOver(const QTextDocument& bron, QTextDocument& doel) {
    // Walks every fragment of every block of the source and looks only at image fragments.
    for (QTextBlock b = bron.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            const QUrl naam(f.toImageFormat().name());
            const QVariant beeld =
                const_cast<QTextDocument&>(bron).resource(QTextDocument::ImageResource, naam);
            // Only pictures the source can actually supply are copied. Any others stay in the text
            // by name alone.
            if (beeld.isValid())
                doel.addResource(QTextDocument::ImageResource, naam, beeld);
        }
}

} // namespace

// The comparison is exact, so extensieVan must return the extension with its dot, in the same case
// as the entries here.
bool isAfbeeldingBestand(const QString& naam) {
    static const QStringList soorten = {QStringLiteral(".bmp"),  QStringLiteral(".jpg"),
                                        QStringLiteral(".jpeg"), QStringLiteral(".png"),
                                        QStringLiteral(".gif"),  QStringLiteral(".ico"),
                                        QStringLiteral(".wmf"),  QStringLiteral(".emf")};
    return soorten.contains(extensieVan(naam));
}

bool voegAfbeeldingIn(QTextCursor& cursor, const QByteArray& bestand) {
    QBuffer buffer;
    buffer.setData(bestand);
    // QImageReader detects the format from the content, not from a file name, so the buffer only
    // needs to be readable.
    buffer.open(QIODevice::ReadOnly);
    QImageReader lezer(&buffer);
    const QByteArray soort = lezer.format();
    const QImage beeld = lezer.read();
    // Bytes that do not decode as a picture insert nothing.
    if (beeld.isNull())
        return false;
    // These formats are stored as the file's own bytes. Any other format, such as BMP or ICO, is
    // re-encoded as PNG by the QImage overload. "jpg" is mapped to "jpeg" for the URI.
    if (soort == "png" || soort == "jpeg" || soort == "jpg" || soort == "gif")
        plaatsAfbeelding(cursor, dataUri(soort == "jpg" ? QByteArray("jpeg") : soort, bestand),
                         beeld);
    else
        voegAfbeeldingIn(cursor, beeld);
    return true;
}

void voegAfbeeldingIn(QTextCursor& cursor, const QImage& beeld) {
    // Encodes the image as PNG in memory for the URI. The resource itself holds the QImage as
    // given.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    plaatsAfbeelding(cursor, dataUri("png", png), beeld);
}

void voegDocumentIn(QTextCursor& cursor, const QByteArray& bytes) {
    GeslotenDocument bron;
    // Setting the default font before reading gives text that has no font of its own the target's
    // default font, rather than the source's default.
    bron.setDefaultFont(cursor.document()->defaultFont());
    leesDocument(bron, bytes);
    // Runs before the fragment is inserted. The source is a local that is gone when this returns,
    // so its pictures must already be resources of the target when the fragment's image names are
    // resolved.
    neemAfbeeldingenOver(bron, *cursor.document());
    cursor.insertFragment(QTextDocumentFragment(&bron));
}

// Shared by voegLinkIn and maakLink. Merged into an existing format, it adds only these link
// properties and leaves the font as it is.
QTextCharFormat linkOpmaak(const QString& doel) {
    QTextCharFormat f;
    f.setAnchor(true);
    f.setAnchorHref(doel);
    f.setForeground(QColor(Qt::blue));
    f.setFontUnderline(true);
    return f;
}

void voegLinkIn(QTextCursor& cursor, const QString& tekst, const QString& doel) {
    // A copy of the current format with all link properties removed. Clearing the foreground falls
    // back to the document's default colour instead of forcing one.
    QTextCharFormat gewoon = cursor.charFormat();
    gewoon.setAnchor(false);
    gewoon.clearProperty(QTextFormat::AnchorHref);
    gewoon.clearProperty(QTextFormat::ForegroundBrush);
    gewoon.setFontUnderline(false);
    // The link keeps the current font and style and only adds the link properties.
    QTextCharFormat link = cursor.charFormat();
    link.merge(linkOpmaak(doel));
    // With an empty text the target itself is shown, so a link is never invisible.
    cursor.insertText(tekst.isEmpty() ? doel : tekst, link);
    // Typing on after the link continues in ordinary text.
    cursor.setCharFormat(gewoon);
}

void maakLink(QTextCursor& cursor, const QString& doel) {
    // An empty target removes the link: anchor off, href empty, underline off, and an explicit
    // black foreground.
    if (doel.isEmpty()) {
        QTextCharFormat f;
        f.setAnchor(false);
        f.setAnchorHref(QString());
        f.setFontUnderline(false);
        f.setForeground(QColor(Qt::black));
        cursor.mergeCharFormat(f);
        return;
    }
    cursor.mergeCharFormat(linkOpmaak(doel));
}

void voegHorizontaleLijnIn(QTextCursor& cursor) {
    // One edit block, so the optional split, the ruler paragraph and the paragraph after it undo
    // as one step.
    cursor.beginEditBlock();
    // Unless the cursor stands in an empty paragraph at its start, a new paragraph is begun so the
    // line is a paragraph of its own. Example: "abc|def" is split into "abc" and "def" and the
    // ruler goes on "def".
    if (!cursor.atBlockStart() || !cursor.block().text().isEmpty())
        cursor.insertBlock();
    QTextBlockFormat gewoon = cursor.blockFormat();
    // The paragraph after the line is given this plain format, so it does not carry the ruler on.
    gewoon.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
    QTextBlockFormat lijn = gewoon;
    lijn.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                     QTextLength(QTextLength::PercentageLength, 100));
    cursor.setBlockFormat(lijn);
    // The cursor ends in a fresh paragraph below the line, in the format without the ruler.
    cursor.insertBlock(gewoon);
    cursor.endEditBlock();
}

} // namespace kvp::rv
