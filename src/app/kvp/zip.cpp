// kvp zip GUIDE [--programmamap DIR]: packs a guide with its files into the zip file beside it, as
// the "Zipbestand maken" command does when every proposed file is left ticked: first the file check
// (when it reports anything, its lines are printed and nothing is packed: exit 1), then every file
// beside the guide or in its sub-folders. An existing package is updated. Prints "Aantal gezipte
// bestanden N". The guide file is packed as it is on disk.

#include "opdrachten.h"

#include "core/boomwandelingen.h"
#include "tools/bestandscontrole.h"
#include "tools/zipbestand.h"

namespace kvp::cli {

bool schrijfControle(const std::vector<std::string>& regels);

int opdrachtZip(const QStringList& argumenten) {
    const std::string bestand = gidsMetInstellingen(argumenten);
    const GeopendeGids open = openGids(bestand, stderrMelder());
    const tstartplanning& gids = *open.gids;
    const HuidigeGids huidig(*open.gids);
    if (schrijfControle(controleerBestanden(gids, stderrMelder())))
        return 1;

    const std::vector<tverzameld> verzameling = verzamelPakket(gids, stderrMelder());
    std::vector<const tverzameld*> aangevinkt;
    for (std::size_t i : zipVolgorde(verzameling))
        if (standaardAangevinkt(verzameling[i].bestand))
            aangevinkt.push_back(&verzameling[i]);
    const int aantal = maakZipbestand(pakketNaam(gids), aangevinkt);
    schrijfUit(QStringLiteral("Aantal gezipte bestanden %1\n").arg(aantal).toUtf8());
    return 0;
}

} // namespace kvp::cli
