// kvp update GUIDE: updates a guide from its update address, as the "Update" command does: the
// package is downloaded, checked and unpacked over the guide's folder, and the guide is read
// again. Prints the messages the window would show; exit code 0 only when the new guide was read.

#include "opdrachten.h"

#include "tools/bijwerken.h"

namespace kvp::cli {

int opdrachtUpdate(const QStringList& argumenten) {
    const GeopendeGids open = openGids(windowsNaam(argumenten[0]), stderrMelder());
    const HuidigeGids huidig(*open.gids);
    const BijwerkUitslag uitslag = werkBij(*open.gids, stderrMelder());
    QString melding = uitslag.melding;
    melding.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!melding.isEmpty())
        schrijfUit((melding + QLatin1Char('\n')).toUtf8());
    return uitslag.soort == BijwerkUitslag::Soort::geladen ? 0 : 1;
}

} // namespace kvp::cli
