#pragma once
// Embedded content of a guide, kept as its exact bytes.

#include <QByteArray>

namespace kvp {

/// A rich-text document held as bytes (the application's own rich-text format, or RTF for
/// comments of old guides). The model never looks inside.
struct tRVF {
    QByteArray bytes;
    bool leeg() const { return bytes.isEmpty(); }
    bool operator==(const tRVF&) const = default;
};

/// A JPEG picture: the bytes of a JPEG file, decoded only when drawn.
struct tjpegplaatje {
    QByteArray bytes;
    bool operator==(const tjpegplaatje&) const = default;
};

/// A picture in bitmap form: the complete image of a Windows BMP file, beginning with "BM".
struct tbitmap {
    QByteArray bytes;
    bool operator==(const tbitmap&) const = default;
};

} // namespace kvp
