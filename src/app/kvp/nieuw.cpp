// kvp new FILE: writes a new guide with every default.

#include "opdrachten.h"

namespace kvp::cli {

int opdrachtNieuw(const QStringList& argumenten) {
    tstartplanning gids;
    gids.volledigPad = windowsNaam(argumenten[0]);
    gids.bestandsnaam = gids.volledigPad;
    schrijfgids(gids);
    return 0;
}

} // namespace kvp::cli
