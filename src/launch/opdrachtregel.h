#pragma once
// The text that starting an item hands to the system: the command line of one of the maker's
// learning programs or of an extra program, or the name of a document or picture for the shell.
// The launched programs read their command line by position and by keyword, so every byte of it
// counts: one space between positional fields (an empty field therefore shows as two spaces in a
// row), keywords written directly against their numbers.

#include <string>

namespace kvp {

class tstarter;

/// Removes leading and trailing spaces and control characters; returns the rest between double
/// quotes when it contains a space, else unchanged. Inner quotes are not escaped.
std::string aanhalen(const std::string& naam);

/// The command line (kinds 1, 2, 5, 7, 8, 9) or the shell name (kinds 3, 4) of the item; empty for
/// every other kind. Item names are resolved against the current folder, which the caller makes
/// the guide's folder first. Building the line of the statistics, graphing, mind-map or map
/// program marks that program as started in this run (see TijdsControle).
std::string opdrachtregel(const tstarter& item);

/// Per run, whether the command line of each of the four programs has been built before. A second
/// or later start of a program in the same run carries " TIJDSCONTROLE". The marks go only from
/// false to true during a run.
struct TijdsControle {
    bool telloxGestart = false;
    bool plotrixGestart = false;
    bool mindmapGestart = false;
    bool kaartGestart = false;
};

/// The marks of this run.
const TijdsControle& tijdsControle();
/// Clears the marks, as at program start. Only tests call this: a running program never does.
void herstelTijdsControleVoorTest();

} // namespace kvp
