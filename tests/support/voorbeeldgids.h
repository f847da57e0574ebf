#pragma once
// Guides and pictures for tests of the guide file: a guide in which every stored field differs
// from its default, and BMP images of every kind the reader takes.

#include "core/tstartplanning.h"

#include <QByteArray>
#include <memory>

namespace kvp::test {

/// An uncompressed BMP image with a 40-byte info header: 1, 4, 8, 16, 24 or 32 bits per pixel,
/// a colour table for 8 bits and fewer, a negative height for top-down rows. The pixels form a
/// pattern, so two images of different sizes differ.
QByteArray maakBmp(int breedte, int hoogte, int bits);

/// Bytes that look like a JPEG file (start and end markers around a pattern); the guide keeps
/// JPEG pictures undecoded, so nothing more is needed.
QByteArray maakJpeg(int grootte, char zaad);

/// A guide in which every stored field has a value other than its default: texts with accented
/// letters, every picture present, non-empty blobs, fonts with every style bit, rights mixed, and
/// an item tree three levels deep whose items carry distinct values in every field. The child
/// lists are filled.
std::unique_ptr<tstartplanning> maakVolleGids();

/// Gives an item a distinct non-default value in every stored field, derived from `n`.
void vulItem(tstarter& it, int n);

} // namespace kvp::test
