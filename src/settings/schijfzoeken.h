#pragma once
// The search of the fixed drives for a base program. It looks through whole disks, depth first
// in the order in which the file system lists the entries, and can take minutes; callers that
// wait for it use zoekProgrammaMetVoortgang, which keeps the window alive and lets the user
// cancel.

#include <atomic>
#include <string>

namespace kvp {

/// The letters of the fixed drives, C to Z in alphabetical order ("CD" for two fixed disks).
std::string vasteSchijven();

/// The full path of the first entry named `naam` (a file or a folder, compared without regard to
/// case) whose last-write time is strictly later than `datum`, searched on the fixed drives in
/// drive order; the found name is spelled as the file system spells it. Empty when nothing is
/// found or there is no fixed drive, or when `stoppen` turned true before it was found (checked
/// before each folder is listed).
std::string zoekProgramma(const std::string& naam, double datum,
                          const std::atomic<bool>* stoppen = nullptr);

/// zoekProgramma as long work of the dialog object: a progress dialog that names the program and
/// can be cancelled, the search itself off the interface thread. Cancelling counts as not found.
std::string zoekProgrammaMetVoortgang(const std::string& naam, double datum);

/// The search below one folder (Windows form, ending in "\"): first the entry folder + naam itself,
/// then each sub-folder in listing order. Hidden and system folders are not searched and symbolic
/// links to folders are not followed. Empty when nothing is found or the search was stopped.
std::string zoekInMap(const std::string& map, const std::string& naam, double datum,
                      const std::atomic<bool>* stoppen = nullptr);

} // namespace kvp
