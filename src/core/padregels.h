#pragma once
// The small rules for the names that items carry: web addresses, relative names, the resolved form
// used to start or read a file, and the read-only marking of one file. Names are Windows-1252
// Windows-form texts; file and folder names are compared without regard to case.

#include <string>

namespace kvp {

class tstarter;

/// True when the lower-case text begins with "http://" or "https://".
bool isWebadres(const std::string& tekst);

/// The part after the last "/" or "\"; the whole text when there is neither.
std::string naamUitAdres(const std::string& tekst);

/// The name written relative to the folder of the base file. A name on another drive (or share)
/// than the base, and so every web address, comes back unchanged.
std::string relatiefPad(const std::string& basis, const std::string& naam);

/// The form of an item path used to start or read the file: empty stays empty; a web address
/// keeps its form with every "\" turned into "/"; any other name gets the current guide's
/// `reserveTekst1` in front and is expanded to a full path against the current folder (callers
/// make the guide's folder current first).
std::string volledigenaam(const tstarter& item, const std::string& pad);

/// False when `volledigenaam` gives an empty text or a web address; otherwise whether that file
/// exists.
bool itemBestandBestaat(const tstarter& item, const std::string& naam);

/// Sets (aan) or clears the read-only attribute of one local file, all other attributes kept.
/// Does nothing for an empty name, a name beginning with "WWW." (any case), a name containing "//"
/// or "\\", or a file that does not exist. Relative names resolve against the current folder.
void alleenLezenBestand(const std::string& naam, bool aan);

} // namespace kvp
