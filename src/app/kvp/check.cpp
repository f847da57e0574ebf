// kvp check GUIDE [--programmamap DIR]: the file check of a guide — every file its items name, the
// guides it links to and the base software it needs — printed as the results window shows it, one
// line per missing thing (UTF-8). Exit code 1 when anything is reported, 0 when nothing is. The
// settings are those of DIR\guide.INI (default: the folder of kvp).

#include "opdrachten.h"

#include "platform/ansi.h"
#include "tools/bestandscontrole.h"

namespace kvp::cli {

/// Prints the report lines; true when there were any.
bool schrijfControle(const std::vector<std::string>& regels) {
    for (const std::string& r : regels)
        schrijfUit((fromAnsi(r) + QLatin1Char('\n')).toUtf8());
    return !regels.empty();
}

int opdrachtCheck(const QStringList& argumenten) {
    const std::string bestand = gidsMetInstellingen(argumenten);
    const GeopendeGids open = openGids(bestand, stderrMelder());
    const HuidigeGids huidig(*open.gids);
    return schrijfControle(controleerBestanden(*open.gids, stderrMelder())) ? 1 : 0;
}

} // namespace kvp::cli
