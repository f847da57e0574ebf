// kvp resave IN OUT: reads a guide of any version and writes it as the current version.

#include "opdrachten.h"

#include "platform/fout.h"

namespace kvp::cli {

int opdrachtOpnieuwBewaren(const QStringList& argumenten) {
    GeopendeGids open = openGids(windowsNaam(argumenten[0]), stderrMelder());
    // A refused or expired guide was reset to a blank one; writing that would only look like a
    // successful conversion.
    if (open.uitkomst != LeesUitkomst::gelezen)
        throw Fout(QStringLiteral("%1 is niet gelezen; er is niets bewaard.").arg(argumenten[0]));
    open.gids->volledigPad = windowsNaam(argumenten[1]);
    open.gids->bestandsnaam = open.gids->volledigPad;
    schrijfgids(*open.gids);
    return 0;
}

} // namespace kvp::cli
