#pragma once
// Guide files made to make a reader spend memory out of proportion: item records whose headers
// are right (name, child count, the correct position marker) but whose counts promise more than
// the file holds. Every file ends cut short, so a reader must refuse it; the question is how much
// it allocates on the way.

#include <QByteArray>
#include <cstdint>

namespace kvp::test {

/// Item headers nested one in another, each with one child and the name "x", up to `grootte`
/// bytes.
QByteArray genesteKoppen(qint64 grootte, std::int32_t versie = 41);

/// Item headers nested one in another, each promising as many children as the rest of the file
/// could hold if it were that item's alone: a reader that reserves room for the children per
/// item reserves the rest of the file again at every level.
QByteArray reserveBom(qint64 grootte, std::int32_t versie = 41);

/// A guide of about `grootte` bytes whose root has as many children with empty fields as fit,
/// written in the layout of `versie` and cut one byte short: every item is read before the
/// reader finds the end. This is the most items a file of that size can make a reader hold.
QByteArray bredeBoom(qint64 grootte, std::int32_t versie = 41);

/// The peak resident memory of this process in bytes (VmHWM).
qint64 piekGeheugen();
/// Sets the peak back to what is resident now, so that the next peak belongs to what follows.
void herstelPiek();
/// What is resident now (VmRSS).
qint64 huidigGeheugen();

} // namespace kvp::test
