#pragma once
// The start-up decisions the main window takes on its first activation: which guide to show and
// whether the program runs in author mode, from the command line or, without arguments, from a
// "begin*.kvp" in the program folder. The window reads the settings first (leesInstellingen), so
// the program folder is the current folder when the arguments are weighed.

#include "core/gidsbestand.h"

#include <QStringList>
#include <string>

namespace kvp {

/// The word that switches the program into author mode (the whole argument, in capitals).
constexpr const char* maakModusWoord = "ZEVANT";

/// What the command line asks for.
struct OpstartBesluit {
    enum class Gids {
        nieuw,      ///< keep the new guide the window already has (arguments, none usable)
        bestand,    ///< read the guide from the file `naam`
        webadres,   ///< read the guide from the web address `naam`
        voorpagina, ///< no arguments and no "begin*.kvp": show the front page
    };
    bool maakModus = false;
    Gids gids = Gids::nieuw;
    std::string naam; ///< the file (as given, or the full path of the begin guide) or the address
    /// With `nieuw`: the full name of the last argument that names a guide file (extension
    /// ".kvp") that does not exist, which the window reports; empty when there is none.
    std::string ontbreekt;
    bool operator==(const OpstartBesluit&) const = default;
};

/// Weighs the program's arguments (without the program itself) in order, a later one overriding
/// an earlier one: exactly "ZEVANT" sets author mode; a web address counts when webadresBestaat
/// says it can be fetched; a name of an existing file counts; anything else is ignored (a missing
/// guide file is named in `ontbreekt` when no argument chose a guide). Without
/// arguments the first ordinary file of the current folder matching "begin*.kvp" (in listing
/// order) is taken, else the front page. A host path ("/home/...") is taken in its Windows form.
OpstartBesluit beslisOpstart(const QStringList& argumenten);

/// The part of the start-up sequence that needs no window: reads the settings (the program
/// folder becomes the current folder), sets `maakModus` to false, weighs the command line and sets
/// `maakModus` from it. The window then attaches the main menu when `menuTonen` is set, applies
/// the decision (openOpstartGids, or the front page) and sets up author or student mode.
OpstartBesluit leesOpstart(const QStringList& argumenten);

/// Opens the guide the decision names (a file or a web address). Throws like openGids for a file
/// that cannot be read. Only for the kinds `bestand` and `webadres`. Before a file is read, the
/// work that a killed run left in its folder is cleaned up (an interrupted update rolled back).
GeopendeGids openOpstartGids(const OpstartBesluit& besluit, const Melder& melder);

} // namespace kvp
