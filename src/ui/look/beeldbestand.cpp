/*
 * Reads picture bytes into a Beeld and turns a Beeld back into a QImage. beeldUitBytes lets
 * QImageReader decide the format from the content. It keeps a BMP or a JPEG as its own bytes when
 * the reported format and the leading bytes agree, and otherwise converts the decoded image into a
 * 24-bit BMP through alsBmp. leesBeeld reads a file and passes its bytes on, and every failure
 * leaves as a LeesFout whose message names the file.
 */
#include "ui/look/beeldbestand.h"

#include "core/stroom.h"
#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/paden.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace kvp {

namespace {

bool isBmp(const QByteArray& b) {
    return b.startsWith("BM");
}
bool isJpeg(const QByteArray& b) {
    return b.startsWith("\xFF\xD8\xFF");
}

/// A picture as a 24-bit BMP file; transparent parts become white, since a bitmap of the guide
/// has no transparency.
QByteArray alsBmp(const QImage& plaatje) {
    // The image is painted onto a surface already filled with white, so transparent pixels end up
    // white and partly transparent ones are blended with white.
    QImage vlak(plaatje.size(), QImage::Format_RGB888);
    vlak.fill(Qt::white);
    {
        QPainter p(&vlak);
        p.drawImage(0, 0, plaatje);
    }
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    vlak.save(&buffer, "BMP");
    return uit;
}

} // namespace

QImage Beeld::plaatje() const {
    // An empty byte array counts as no picture, so an empty bitmap falls through to the JPEG.
    if (bmp && !bmp->bytes.isEmpty())
        return QImage::fromData(bmp->bytes, "BMP");
    if (jpg && !jpg->bytes.isEmpty())
        return QImage::fromData(jpg->bytes, "JPG");
    return {};
}

QString beeldFilter() {
    QStringList alle;
    for (const QByteArray& soort : QImageReader::supportedImageFormats())
        alle << QStringLiteral("*.") + QString::fromLatin1(soort);
    // Description and pattern list alternate, separated by bars; with readers for png and bmp, for
    // example, the last pair would be Alle plaatjes|*.png;*.bmp.
    return QStringLiteral("BMP bestanden|*.bmp;*.BMP|JPEG bestanden|*.jpg;*.jpeg;*.JPG;*.JPEG|"
                          "Alle plaatjes|") +
           alle.join(QLatin1Char(';'));
}

Beeld beeldUitBytes(const QByteArray& bytes, const QString& naam) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lezer(&buffer);
    lezer.setDecideFormatFromContent(true);
    // The format is asked before reading: once the data is read the reader no longer tells it.
    const QByteArray soort = lezer.format().toLower();
    const QImage plaatje = lezer.read();
    if (plaatje.isNull())
        throw LeesFout(QStringLiteral("%1 is geen plaatje dat gelezen kan worden (%2).")
                           .arg(naam, lezer.errorString()));
    Beeld b;
    try {
        // The reader's format and the leading bytes must both match; a file the reader reports as
        // bmp that does not start with BM is converted like any other picture.
        if (soort == "bmp" && isBmp(bytes))
            b.bmp = bitmapUitBestand(bytes); // the image alone, as its headers measure it
        else if ((soort == "jpeg" || soort == "jpg") && isJpeg(bytes))
            b.jpg = tjpegplaatje{bytes};
        else
            b.bmp = bitmapUitBestand(alsBmp(plaatje));
    } catch (const LeesFout& f) {
        // A LeesFout raised while building the bitmap is thrown again with the file name put in
        // front of its message.
        throw LeesFout(QStringLiteral("%1: %2").arg(naam, f.melding()));
    }
    return b;
}

Beeld leesBeeld(const QString& windowsNaam) {
    QFile bestand(hostPath(toAnsi(windowsNaam)));
    if (!bestand.open(QIODevice::ReadOnly))
        throw LeesFout(QStringLiteral("Het bestand %1 kan niet worden gelezen.").arg(windowsNaam));
    return beeldUitBytes(bestand.readAll(), windowsNaam);
}

} // namespace kvp
