#pragma once
// Zip packages (the PKWARE zip format) through libzip: packing a list of files into a package
// beside a guide, and unpacking a package over a folder without ever writing outside it.
//
// Entry names are Windows-1252 texts with "/" between the parts, relative to the package's
// folder; they are stored as UTF-8 with the zip's UTF-8 flag when they hold other than ASCII.

#include "platform/voortgang.h"

#include <QtGlobal>
#include <string>
#include <vector>

namespace kvp {

/// One file to pack: the entry name in the package and the Windows name of the file on disk.
struct ZipBestand {
    std::string naam;
    std::string bron;
};

/// True when an entry name may be written into a folder: not empty, parts separated by "/" only
/// (no "\"), no empty part and no ".." part, no leading "/", no drive or other ":", no control
/// character. A trailing "/" marks a folder.
bool isVeiligeZipNaam(const std::string& naam);

/// Packs the files into the package (Windows name), which is made when it does not exist and
/// otherwise updated: an entry of the same name (compared without regard to case) is replaced, a
/// new one is added, every other entry stays. Files are deflated at level 6 unless that does not
/// make them smaller; pictures, sound, video and archives of the usual compressed formats (by
/// their extension) are stored as they are. The package is written in a hidden work folder beside
/// it (platform/werkmap.h) and replaces the old one only when complete, so a failure, cancel or
/// kill leaves it as it was; work folders that killed runs left in that folder are removed first.
/// Returns the number of files packed. Throws BestandFout for a file that cannot be read or an
/// unsafe entry name, SchrijfFout when the package cannot be written, AfgebrokenFout when the
/// progress answers false.
int pakIn(const std::string& pakket, const std::vector<ZipBestand>& bestanden,
          const Voortgang& voortgang = {});

/// The most a package may unpack to: what is free on the target's disk, less a tenth of it that
/// keeps the system usable.
qint64 uitpakGrens(const std::string& doelmap);

/// Unpacks the whole package (Windows name) over the folder (Windows name). First every entry is
/// checked — its name (isVeiligeZipNaam), that it is a plain file or folder and not a link or
/// device, that it is not encrypted, that the sizes together stay within uitpakGrens, that no
/// part of its path in the folder is a link — then every file is unpacked into a hidden
/// work folder inside the target (platform/werkmap.h), which verifies each entry's checksum and
/// size. Entries are checked against each other as well: names that differ only in letter case are
/// one file or folder (the first entry's spelling), and a file named twice, or a name that is a
/// file in one entry and a folder in another, is refused; so is an entry below an existing file,
/// and one whose folder cannot be written. Only when all of that succeeded are missing folders made
/// and each file renamed over the file it replaces (a read-only file is replaced too), with a
/// journal: a failure while placing undoes what was placed, and a placement a kill interrupted is
/// undone by the next run that cleans up the folder (ruimVerlatenWerkOp). Any failure or cancel
/// leaves the folder as it was. Returns the number of files unpacked. Throws LeesFout for a damaged
/// or refused package, SchrijfFout when the folder cannot be written, AfgebrokenFout on cancel.
/// Messages name the package by naamInMeldingen when it is given (the address a download came
/// from, instead of the temporary file it was written to).
int pakUit(const std::string& pakket, const std::string& doelmap, const Voortgang& voortgang = {},
           const std::string& naamInMeldingen = {});

} // namespace kvp
