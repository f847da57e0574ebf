#pragma once
// Writing a file so that a failure never costs the previous file: the bytes go to a temporary
// file beside it, which replaces the old file only when every byte was written. A failure is
// reported in words a teacher understands, with the system's own text kept as the detail.

#include <QByteArrayView>
#include <QString>

class QFileDevice;
class QSaveFile;

namespace kvp {

/// Why a file could not be written or read, in words for the user ("de schijf is vol"), from
/// the system's error number.
QString redenVanSysteemfout(int foutnummer);

/// The system's error number of the last failed operation on the device; 0 when unknown.
int laatsteSysteemfout();

/// Finishes a save file: writes what is still buffered, checks it reached the disk and only then
/// lets it replace the target. QSaveFile::commit() alone writes the buffered rest while it
/// closes but does not notice when that write fails (a full disk), and would rename a short file
/// over the old one. On failure the temporary file is removed, the target stays as it was and
/// SchrijfFout is thrown naming `getoondeNaam` and the reason.
void legVast(QSaveFile& bestand, const QString& getoondeNaam);

/// Throws the SchrijfFout for a device that refused bytes (or could not be opened).
[[noreturn]] void gooiSchrijfFout(const QFileDevice& bestand, const QString& getoondeNaam,
                                  int foutnummer);

/// Writes the bytes as the whole file at the host path, safely as above.
void schrijfBestandVeilig(const QString& hostPad, QByteArrayView bytes,
                          const QString& getoondeNaam);

} // namespace kvp
