// kvp open URL: fetches the guide at a web address on the program's internet session and prints
// it as JSON, like kvp dump. An address that cannot be fetched is an error.

#include "opdrachten.h"

#include "core/gidsjson.h"
#include "core/padregels.h"
#include "platform/ansi.h"
#include "platform/fout.h"
#include "settings/webadres.h"

namespace kvp::cli {

int opdrachtOpen(const QStringList& argumenten) {
    const std::string adres = toAnsi(argumenten[0]);
    if (!isWebadres(adres))
        throw Fout(QStringLiteral("%1 is geen webadres (http:// of https://).").arg(argumenten[0]));
    const GeopendeGids open = openWebGids(adres, stderrMelder());
    if (open.uitkomst == LeesUitkomst::nietGedownload)
        throw BestandFout(
            QStringLiteral("Het webadres %1 kan niet worden geopend.").arg(argumenten[0]));
    schrijfUit(gidsAlsJson(*open.gids));
    return 0;
}

} // namespace kvp::cli
