#pragma once
// Embedded content of a guide, kept as its exact bytes.

#include <QByteArray>

namespace kvp {

class LeesStroom;
class SchrijfStroom;

/// A rich-text document held as bytes (the application's own rich-text format, or RTF for
/// comments of old guides). The model never looks inside.
struct tRVF {
    QByteArray bytes;
    bool leeg() const { return bytes.isEmpty(); }
    /// Reads a blob: the byte count N, then N bytes; N <= 0 gives an empty blob.
    static tRVF uitStroom(LeesStroom& s, const char* veld);
    /// Writes the byte count and the bytes.
    void schrijfnaar(SchrijfStroom& s) const;
    bool operator==(const tRVF&) const = default;
};

/// A JPEG picture: the bytes of a JPEG file, decoded only when drawn.
struct tjpegplaatje {
    QByteArray bytes;
    /// Reads a picture in the form the version being read calls for: from version 7 on the byte
    /// count and the bytes; versions 5 and 6 stored no count, so the picture is everything up to
    /// the end of the stream.
    static tjpegplaatje uitStroom(LeesStroom& s, const char* veld);
    /// Writes the byte count and the bytes.
    void store(SchrijfStroom& s) const;
    bool operator==(const tjpegplaatje&) const = default;
};

/// A picture in bitmap form: the complete image of a Windows BMP file, beginning with "BM".
struct tbitmap {
    QByteArray bytes;
    /// Takes exactly one BMP image from the stream; its length follows from its headers.
    /// Data that does not begin with "BM" is a read error.
    static tbitmap uitStroom(LeesStroom& s, const char* veld);
    /// Writes the image (only the image: bytes after it would be read as the next field).
    void schrijfnaar(SchrijfStroom& s) const;
    bool operator==(const tbitmap&) const = default;
};

} // namespace kvp
