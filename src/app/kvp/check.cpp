// kvp check GUIDE [--programmamap DIR]: the file check of a guide — every file its items name, the
// guides it links to and the base software it needs — printed as the results window shows it, one
// line per missing thing (UTF-8). Exit code 1 when anything is reported or the guide could not be
// read (a newer version: the warning is printed), 0 when nothing is. The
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
    // A guide that was not read (a newer version, expired) cannot be checked: its warning was
    // printed, and the check fails instead of reporting the empty guide that stands in for it.
    if (open.uitkomst != LeesUitkomst::gelezen)
        return 1;
    const HuidigeGids huidig(*open.gids);
    return schrijfControle(controleerBestanden(*open.gids, stderrMelder())) ? 1 : 0;
}

} // namespace kvp::cli
