// kvp dump FILE: prints the guide as JSON (every stored field under its own name).

#include "opdrachten.h"

#include "core/gidsjson.h"

namespace kvp::cli {

int opdrachtDump(const QStringList& argumenten) {
    // The whole guide is read before anything is printed, so an error prints nothing on stdout.
    const GeopendeGids open = openGids(windowsNaam(argumenten[0]), stderrMelder());
    schrijfUit(gidsAlsJson(*open.gids));
    return 0;
}

} // namespace kvp::cli
