#pragma once
// The zip package of a guide: the guide's file and every file its items name, packed into one zip
// file beside the guide, so the guide can be handed to students on another computer.

#include "core/boomwandelingen.h"
#include "core/gidsbestand.h"
#include "core/tstartplanning.h"
#include "platform/voortgang.h"

#include <string>
#include <vector>

namespace kvp {

/// Every file the package of the guide takes: the guide's own collection (verzamelbestanden), then
/// that of every guide reachable through its kind-6 items and theirs in turn, each guide once (a
/// cycle of links ends at the guide met before). Names of a linked guide's files are written
/// relative to the first guide's folder, so the package keeps the folders as they are on disk;
/// a file named by several guides is taken once. A linked guide that cannot be read is left out;
/// why goes to the melder. The current folder must be the guide's folder; it is again afterwards.
std::vector<tverzameld> verzamelPakket(const tstartplanning& gids, const Melder& melder);

/// The package of a guide: its `volledigPad` with the extension ".zip", lower-cased.
std::string pakketNaam(const tstartplanning& gids);

/// Whether a collected file is ticked to be packed at first: only files beside the guide or in
/// its sub-folders, that is, whose `pad` holds none of "..", "//", "\\" and ":".
bool standaardAangevinkt(const tbestand& bestand);

/// The order in which the collection is shown: by file name (without regard to case), files of
/// the same name in collection order. Gives the indexes into the collection.
std::vector<std::size_t> zipVolgorde(const std::vector<tverzameld>& verzameling);

/// The name under which a collected file is stored in the package: its path relative to the
/// package's folder with "/" between the parts. A file outside that folder (one that is not ticked
/// at first, but that the author ticked) is stored by its file name alone, in the package's top
/// folder, so unpacking it never writes outside the target folder.
std::string zipNaam(const tverzameld& bestand);

/// Packs the given entries of the collection, in the order given, into the package (see pakIn in
/// platform/zippakket.h: an existing package is updated). Names as stored resolve against the
/// package's folder, which is the guide's folder. Two files that would get the same name in the
/// package are refused before anything is written; the same file named twice is packed once.
/// Returns the number of files packed.
int maakZipbestand(const std::string& pakket, const std::vector<const tverzameld*>& bestanden,
                   const Voortgang& voortgang = {});

} // namespace kvp
