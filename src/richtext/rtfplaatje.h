#pragma once
// Pictures of RTF documents (\pict). PNG and JPEG pictures are kept as they are; a device-
// independent bitmap, and the first bitmap found inside a Windows or enhanced metafile, are
// turned into PNG. Other metafile content cannot be drawn here and is left out.

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

namespace kvp {

/// A \pict group as read: the kind of data, the data, and the size words.
struct RtfPlaatje {
    enum class Soort { onbekend, png, jpeg, dib, wmf, emf };
    Soort soort = Soort::onbekend;
    QByteArray data;
    int breedteTwips = 0; ///< \picwgoal
    int hoogteTwips = 0;  ///< \pichgoal
    int schaalX = 100;    ///< \picscalex, percent
    int schaalY = 100;    ///< \picscaley, percent
};

/// A picture ready for a document: the bytes of an image file, its MIME type and the size in
/// pixels at which it is shown.
struct Afbeelding {
    QByteArray bytes;
    QByteArray mime;
    QSize grootte;
};

/// The picture that can be shown for a \pict group; nothing when its data cannot be drawn.
std::optional<Afbeelding> maakAfbeelding(const RtfPlaatje& plaatje);

/// A "data:" URI holding the bytes, so a document carries its pictures inside.
QString dataUri(const QByteArray& bytes, const QByteArray& mime);

/// The bytes of a BMP file for a device-independent bitmap (info header, colours, pixels).
QByteArray dibNaarBmp(const QByteArray& dib);

} // namespace kvp
