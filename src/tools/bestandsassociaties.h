#pragma once
// The desktop shortcut and the file associations: "Snelkoppeling maken" puts a shortcut to the
// open guide on the desktop and registers the guide type; the locations dialog's "Associaties
// Windows" registers the file types of all base software, and "Verwijder Associaties Windows"
// shows and deletes the statistics program's key. Registrations go to every registry back end
// in use (platform/register.h): the desktop, and the Wine prefix when there is one. Messages go
// through the dialog object; a failure of a registry itself is thrown as Fout.

#include "core/tstartplanning.h"
#include "platform/register.h"

#include <string>
#include <vector>

namespace kvp {

/// The program that opens guides: the running program when its upper-case full name contains
/// "KOLVERPAD", else "Kolverpad.exe" in the running program's folder.
std::string programmaVoorGidstype();

/// One registration in every registry back end.
void registreerBestandstype(const std::string& programma, const std::string& extensie,
                            const std::string& typenaam, const std::string& omschrijving);

/// The twenty-one registrations of the base software's file types, in order, the programs being
/// the full paths of the settings and the guide type last.
std::vector<Bestandstype> basissoftwareTypen();

/// Registers the base software's file types. When there is no Windows registry (no Wine with a
/// prefix), says so after writing them to the desktop.
void createassociaties();

/// Shows every value of the key "TELLOX" under HKEY_LOCAL_MACHINE and, when the user agrees,
/// deletes the key. "Error opening key    TELLOX" when it is not there; a clear message when
/// there is no Windows registry at all. A value that is not text throws Fout before the question.
void verwijderTelloxSleutel();

/// "Snelkoppeling maken": registers the guide type for programmaVoorGidstype(), puts a shortcut
/// to the guide's file on the desktop and reports the outcome.
void snelkoppelingMaken(const tstartplanning& gids);

} // namespace kvp
