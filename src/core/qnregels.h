#pragma once
// The QN-format export of one item: a small text file with the start parameters of a statistics
// (Tellox, "*.qntlx") or graphing (Plotrix, "*.qngrf") item, one value per line, no labels. The
// values are the item's stored texts (paths as stored, not resolved).

#include <string>
#include <vector>

namespace kvp {

class tstarter;

/// The lines for the item, in file order, each only under its condition: the start module (a
/// statistics item when it is 0 or more, a graphing item when it is above 0), the data file, the
/// two ontop texts, the lesson file and the ini file when not empty, then "L", "W" and "T" with
/// the ontop position when it is not -1 and "H" with the height when it is above 0. Items of
/// other kinds get only the four position lines.
std::vector<std::string> qnregels(const tstarter& item);

/// The file's bytes: every line followed by CR LF, the texts as the 8-bit bytes they are.
std::string qnTekst(const std::vector<std::string>& regels);

/// Writes the item's lines to the file (Windows name), replacing any file of that name; a failed
/// write leaves the previous file as it was. Throws SchrijfFout.
void schrijfQnBestand(const tstarter& item, const std::string& windowsNaam);

} // namespace kvp
