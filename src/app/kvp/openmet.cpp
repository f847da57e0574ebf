// kvp openmet PROGRAM FILE: opens a file with a program the way a file association of Kolverpad
// does: the command line "PROGRAM" "FILE" is started as Kolverpad starts programs, so a Windows
// program runs through Wine on the same drive map. The desktop entries that Kolverpad registers
// for the base software's file types call this. Both names may be host paths or Windows names.

#include "opdrachten.h"

#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/starter.h"

namespace kvp::cli {

int opdrachtOpenMet(const QStringList& argumenten) {
    const std::string programma = windowsNaam(argumenten[0]);
    const std::string bestand = windowsNaam(argumenten[1]);
    setCurrentFolder(extractFileDir(bestand));
    const std::string opdrachtregel = "\"" + programma + "\" \"" + bestand + "\"";
    if (!planWinExec(opdrachtregel))
        throw BestandFout(QStringLiteral("%1 kan niet worden gestart (programma niet gevonden, of "
                                         "Wine ontbreekt voor een Windows-programma).")
                              .arg(argumenten[0]));
    starter().winExec(opdrachtregel);
    return 0;
}

} // namespace kvp::cli
