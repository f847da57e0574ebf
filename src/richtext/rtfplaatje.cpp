/*
 * Turns the picture data of an RTF document into image file bytes, a MIME type and a display size,
 * and writes such bytes as a data URI. maakAfbeelding picks a path by the picture's kind: PNG and
 * JPEG go straight to afbeeldingVan, a bare bitmap first gets a BMP file header from dibNaarBmp,
 * and a metafile first has the bitmap of its first drawing record cut out. Every read of the raw
 * bytes goes through leesDword and leesWord, which give 0 outside the buffer, so cut-off data ends
 * in an empty result rather than a read past the end.
 */
#include "richtext/rtfplaatje.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstdint>

namespace kvp {

namespace {

// Largest side, in pixels, at which a picture is shown; larger sizes in a document are scaled down.
constexpr int grootsteZijde = 4000;

// Reads a little-endian 32-bit value at pos; gives 0 when any of the four bytes lies outside b.
quint32 leesDword(const QByteArray& b, qint64 pos) {
    if (pos < 0 || pos + 4 > b.size())
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + pos);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// The 16-bit counterpart of leesDword, also 0 outside b.
quint16 leesWord(const QByteArray& b, qint64 pos) {
    if (pos < 0 || pos + 2 > b.size())
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + pos);
    return quint16(p[0] | p[1] << 8);
}

// Appends v in little-endian order, the byte order of the BMP file header.
void schrijfDword(QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// The bitmap of the first record of a Windows metafile that draws one (StretchDIBits,
// DIBStretchBlt, DIBBitBlt); empty when there is none.
QByteArray dibUitWmf(const QByteArray& wmf) {
    qint64 pos = 0;
    if (leesDword(wmf, 0) == 0x9AC6CDD7u)
        pos = 22; // placeable header
    // The second word of the standard header is its size in words; less than 9 means the data is
    // no metafile this code can walk.
    const quint16 kopWoorden = leesWord(wmf, pos + 2);
    if (kopWoorden < 9)
        return {};
    pos += qint64(kopWoorden) * 2;
    while (pos + 6 <= wmf.size()) {
        // Record sizes are counted in 16-bit words; a size below 6 bytes cannot hold the size and
        // function fields and would also keep pos from advancing.
        const qint64 lengte = qint64(leesDword(wmf, pos)) * 2;
        const quint16 functie = leesWord(wmf, pos + 4);
        if (lengte < 6 || functie == 0)
            break;
        qint64 dibBegin = -1;
        if (functie == 0x0F43)
            dibBegin = 28; // StretchDIBits
        else if (functie == 0x0B41)
            dibBegin = 26; // DIBStretchBlt
        else if (functie == 0x0940)
            dibBegin = 22; // DIBBitBlt
        // dibBegin is where the bitmap starts inside the record; more than 12 bytes beyond it
        // leaves room for at least the smallest bitmap header. A record cut off by the end of the
        // file is clamped to what is there.
        if (dibBegin > 0 && lengte > dibBegin + 12) {
            const qint64 einde = std::min<qint64>(pos + lengte, wmf.size());
            if (pos + dibBegin < einde)
                return wmf.mid(pos + dibBegin, einde - pos - dibBegin);
        }
        pos += lengte;
    }
    return {};
}

// The bitmap of the first StretchDIBits or SetDIBitsToDevice record of an enhanced metafile.
QByteArray dibUitEmf(const QByteArray& emf) {
    qint64 pos = 0;
    while (pos + 8 <= emf.size()) {
        const quint32 soort = leesDword(emf, pos);
        // Enhanced metafile records start with a type and a size in bytes; a size under 8 would
        // stop pos from moving.
        const qint64 lengte = leesDword(emf, pos + 4);
        if (lengte < 8 || soort == 14 /* end of file */)
            break;
        if ((soort == 80 || soort == 81) && lengte >= 64 && pos + lengte <= emf.size()) {
            const qint64 infoPos = leesDword(emf, pos + 48);
            const qint64 infoLengte = leesDword(emf, pos + 52);
            const qint64 pixelPos = leesDword(emf, pos + 56);
            const qint64 pixelLengte = leesDword(emf, pos + 60);
            // The header and pixel offsets are relative to the record, and both parts must lie
            // inside it; joining them gives a packed bitmap.
            if (infoPos + infoLengte <= lengte && pixelPos + pixelLengte <= lengte &&
                infoLengte >= 12)
                return emf.mid(pos + infoPos, infoLengte) + emf.mid(pos + pixelPos, pixelLengte);
        }
        pos += lengte;
    }
    return {};
}

QByteArray alsPng(const QImage& beeld) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!beeld.save(&buffer, "PNG"))
        return {};
    return png;
}

// The file bytes and MIME type of image data; PNG, JPEG and GIF are kept as they are, any other
// format Qt can read becomes PNG.
std::optional<Afbeelding> afbeeldingVan(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lezer(&buffer);
    const QByteArray formaat = lezer.format();
    if (formaat.isEmpty())
        return std::nullopt;
    // These formats are kept byte for byte, so only their size is read and nothing is decoded; an
    // empty size rejects the picture.
    if (formaat == "png" || formaat == "jpeg" || formaat == "gif") {
        const QSize grootte = lezer.size();
        if (!grootte.isValid() || grootte.isEmpty())
            return std::nullopt;
        return Afbeelding{bytes, "image/" + formaat, grootte};
    }
    const QImage beeld = lezer.read();
    if (beeld.isNull())
        return std::nullopt;
    QByteArray png = alsPng(beeld);
    if (png.isEmpty())
        return std::nullopt;
    return Afbeelding{png, QByteArrayLiteral("image/png"), beeld.size()};
}

// Applies a percentage with rounding, percent held to 1..10000 and the result to 1..grootsteZijde:
// 300 at 150 gives (45000 + 50) / 100 = 450.
int schaal(qint64 waarde, int procent) {
    const qint64 s = (waarde * std::clamp(procent, 1, 10000) + 50) / 100;
    return int(std::clamp<qint64>(s, 1, grootsteZijde));
}

} // namespace

// Puts a 14-byte file header before a packed bitmap, with the pixel offset worked out from header
// size, palette and masks: a 40-byte header, 8 bits and no used-colour count give 14 + 40 + 256 *
// 4 = 1078.
QByteArray dibNaarBmp(const QByteArray& dib) {
    const quint32 kopLengte = leesDword(dib, 0);
    if (kopLengte < 12 || kopLengte > quint32(dib.size()))
        return {};
    qint64 kleuren = 0;
    int bytesPerKleur = 4;
    qint64 maskers = 0;
    // The 12-byte header keeps its bit count at offset 10 and its palette as 3-byte entries.
    if (kopLengte == 12) { // the old core header
        const quint16 bits = leesWord(dib, 10);
        bytesPerKleur = 3;
        kleuren = bits <= 8 ? (qint64(1) << bits) : 0;
    } else {
        const quint16 bits = leesWord(dib, 14);
        const quint32 compressie = leesDword(dib, 16);
        const quint32 gebruikt = leesDword(dib, 32);
        kleuren = gebruikt != 0 ? qint64(gebruikt) : (bits <= 8 ? (qint64(1) << bits) : 0);
        // A 40-byte header is followed by three masks for compression 3 and four for compression
        // 6.
        if (kopLengte == 40 && compressie == 3)
            maskers = 12;
        else if (kopLengte == 40 && compressie == 6)
            maskers = 16;
    }
    const qint64 pixelBegin = 14 + qint64(kopLengte) + kleuren * bytesPerKleur + maskers;
    // A pixel offset beyond the end of the file it would describe means a damaged header.
    if (pixelBegin > 14 + qint64(dib.size()))
        return {};
    QByteArray bmp("BM");
    schrijfDword(bmp, quint32(14 + dib.size()));
    schrijfDword(bmp, 0);
    schrijfDword(bmp, quint32(pixelBegin));
    bmp.append(dib);
    return bmp;
}

std::optional<Afbeelding> maakAfbeelding(const RtfPlaatje& plaatje) {
    std::optional<Afbeelding> beeld;
    switch (plaatje.soort) {
    case RtfPlaatje::Soort::png:
    case RtfPlaatje::Soort::jpeg:
        beeld = afbeeldingVan(plaatje.data);
        break;
    case RtfPlaatje::Soort::dib:
        beeld = afbeeldingVan(dibNaarBmp(plaatje.data));
        break;
    case RtfPlaatje::Soort::wmf:
        beeld = afbeeldingVan(dibNaarBmp(dibUitWmf(plaatje.data)));
        break;
    case RtfPlaatje::Soort::emf:
        beeld = afbeeldingVan(dibNaarBmp(dibUitEmf(plaatje.data)));
        break;
    case RtfPlaatje::Soort::onbekend:
        break;
    }
    if (!beeld)
        return std::nullopt;
    // The intended size in twips wins over the picture's own size; 15 twips are one pixel at 96
    // dpi.
    const qint64 breedte =
        plaatje.breedteTwips > 0 ? plaatje.breedteTwips / 15 : beeld->grootte.width();
    const qint64 hoogte =
        plaatje.hoogteTwips > 0 ? plaatje.hoogteTwips / 15 : beeld->grootte.height();
    beeld->grootte = QSize(schaal(breedte, plaatje.schaalX), schaal(hoogte, plaatje.schaalY));
    return beeld;
}

// Base64 of the bytes behind the MIME type, usable as an image source in a text document.
QString dataUri(const QByteArray& bytes, const QByteArray& mime) {
    return QStringLiteral("data:") + QString::fromLatin1(mime) + QStringLiteral(";base64,") +
           QString::fromLatin1(bytes.toBase64());
}

} // namespace kvp
