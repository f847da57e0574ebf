#pragma once
// The search of the fixed drives for a base program. It looks through whole disks, depth first
// in the order in which the file system lists the entries, and can take minutes; callers that
// wait for it show the wait cursor.

#include <string>

namespace kvp {

/// The letters of the fixed drives, C to Z in alphabetical order ("CD" for two fixed disks).
std::string vasteSchijven();

/// The full path of the first entry named `naam` (a file or a folder, compared without regard to
/// case) whose last-write time is strictly later than `datum`, searched on the fixed drives in
/// drive order; the found name is spelled as the file system spells it. Empty when nothing is
/// found or there is no fixed drive.
std::string zoekProgramma(const std::string& naam, double datum);

/// The search below one folder (Windows form, ending in "\"): first the entry folder + naam itself,
/// then each sub-folder in listing order. Hidden and system folders are not searched and symbolic
/// links to folders are not followed. Empty when nothing is found.
std::string zoekInMap(const std::string& map, const std::string& naam, double datum);

} // namespace kvp
