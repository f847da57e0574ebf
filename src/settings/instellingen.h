#pragma once
// The machine-wide settings: where the base software lives, whether the main menu is shown, and
// whether new guides store their names relative to the guide. They live in "guide.INI" in the
// program's own folder, section "KOLVERPAD", and are held in the globals below (one set for the
// process). Every read or write makes the program's folder the current folder.
//
// The launch code uses only the full paths (`telloxPad` ...); the raw names (`telloxNaam` ...)
// are what the file stores and what the locations dialog edits. `standaardRelatief` lives with
// the guide model (core/tstartplanning.h), which uses it for new guides.

#include "core/tstartplanning.h"

#include <QString>
#include <functional>
#include <string>

namespace kvp {

/// Folder of the running program file, always ending in "\" (empty until the settings are read).
extern std::string programmaMap;

/// The seven program names as the settings file stores them.
extern std::string plotrixNaam, telloxNaam, mindmapNaam, kaartNaam, lessenNaam, rvfEditorNaam,
    lesbouwerNaam;
/// Each raw name as a full path against `programmaMap`.
extern std::string plotrixPad, telloxPad, mindmapPad, kaartPad, lessenPad, rvfEditorPad,
    lesbouwerPad;

/// The main menu is attached to the main window at start-up.
extern bool menuTonen;
/// Author mode (the full authoring window) rather than student mode; decided once at start-up.
extern bool maakModus;

/// Base software counts for the search only when it was written after 2003-10-06 00:00.
constexpr double drempelDatum = 37900.0;

/// The message when the settings file cannot be written.
QString meldingBewarenMislukt();

/// The running program file as a full Windows path. The command-line tool, which reads the
/// settings of another program folder, and tests put it elsewhere with zetProgrammaBestand.
std::string programmaBestand();
/// Uses another program file from now on; an empty name goes back to the real one.
void zetProgrammaBestand(const std::string& volledigeNaam);

/// Sets `programmaMap` to the folder of the program file (with a trailing "\") and returns the
/// name of the settings file in it.
std::string instellingenBestand();

/// Reads every key into its raw global, with its default for a missing key (a missing or
/// unreadable file reads as an empty one), then runs berekenPaden. The folder of a program file
/// that does not exist throws BestandFout.
void leesInstellingen();

/// Writes every key from the globals, then runs berekenPaden. When the file cannot be written (or
/// the program folder cannot be made current) the message "Saving does not work. The file guide"
/// is shown, the file is left as it was, the full paths are not recomputed, and the result is
/// false.
bool bewaarInstellingen();

/// Makes `programmaMap` the current folder (BestandFout when it does not exist), then turns each
/// raw name into its full path against it.
void berekenPaden();

/// Runs a change of the raw settings and saves them. When saving fails, the change is undone in
/// memory as well, so the settings in memory stay those of the file. True when saved.
bool wijzigInstellingen(const std::function<void()>& wijziging);

/// The menu command "Menu kolverpad tonen": sets `menuTonen` and saves (takes effect at the next
/// start).
bool zetMenuTonen(bool tonen);

/// Looks for base software that the guide needs but that is missing (the guide's child lists
/// must be filled). A used statistics program whose file is missing is searched as "TELLOX.EXE";
/// a used graphing program as "PXPLUS.EXE" and, when that is not found and no module of the
/// extended program is used, as "PX". What is found is stored and saved; nothing is reported.
void controleerBasisprogrammas(const tstartplanning& gids);

/// Puts every setting back to its value at program start (tests).
void herstelInstellingenVoorTest();

} // namespace kvp
