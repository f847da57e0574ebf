#pragma once
// A picture slot of a guide (a header picture or the background) as the look dialogs handle it:
// a bitmap form and a JPEG form, either or both empty, and reading a picture file into one.
//
// A file is recognised by its content, not by its name: a BMP or a JPEG is kept as the file's
// own bytes; any other picture Qt can read (PNG, GIF, ...) is converted once into a BMP, so the
// guide keeps only the two forms every program that reads guide files understands.

#include "core/trvf.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace kvp {

struct Beeld {
    std::optional<tbitmap> bmp;
    std::optional<tjpegplaatje> jpg;

    bool leeg() const { return !bmp && !jpg; }
    /// The picture to show: the bitmap when there is one, else the JPEG; a null image when empty.
    QImage plaatje() const;
    void wis() {
        bmp.reset();
        jpg.reset();
    }
};

/// The file filter of the picture buttons: BMP, JPEG and every picture Qt reads.
QString beeldFilter();

/// A picture from the bytes of a picture file, by their content. `naam` only names the file in
/// the message of the LeesFout thrown when the bytes are no picture or a damaged one.
Beeld beeldUitBytes(const QByteArray& bytes, const QString& naam);

/// Reads a picture file (a Windows name). Throws LeesFout when it cannot be read or holds no
/// readable picture.
Beeld leesBeeld(const QString& windowsNaam);

} // namespace kvp
