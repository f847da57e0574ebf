/*
 * Compares and copies an item's fields while leaving its three tree-entry marks alone, and builds
 * items in two ways: from a guide, which supplies the three panel sizes, or as the reader's blank.
 * The marks are the view state: uitgeklapt, bovenste and geselecteerd.
 */
#include "core/tstarter.h"

#include "core/tstartplanning.h"

namespace kvp {

bool titemvelden::zelfdeOpslag(const titemvelden& ander) const {
    // The copy takes this item's marks, so the defaulted == sees only the stored fields.
    titemvelden zonderMarken = ander;
    zonderMarken.uitgeklapt = uitgeklapt;
    zonderMarken.bovenste = bovenste;
    zonderMarken.geselecteerd = geselecteerd;
    return *this == zonderMarken;
}

void titemvelden::neemOpslagOver(const titemvelden& ander) {
    const bool uit = uitgeklapt, boven = bovenste, gekozen = geselecteerd;
    *this = ander;
    uitgeklapt = uit;
    bovenste = boven;
    geselecteerd = gekozen;
}

tstarter::tstarter(const tstartplanning& gids) {
    tussenruimte = gids.tussenruimte;
    commentaarBreedte = gids.commentaarBreedte;
    maatC = gids.maatC;
}

// Only fields whose default is not already zero, false or empty are set here; reserveVlag1 to 3 go
// from true to false.
tstarter::tstarter(Leeg) {
    startPlotrix = startTellox = 0;
    oudGetal1 = oudGetal2 = oudGetal3 = oudGetal4 = oudGetal5 = oudGetal6 = 0;
    kaartNummer = kaartWeergave = kaartNiveau = 0;
    ontopTonen = false;
    ontopLinks = ontopBreedte = ontopBoven = ontopHoogte = 0;
    tussenruimte = commentaarBreedte = maatC = 0;
    reserveGetal1 = reserveGetal2 = 0;
    reserveVlag1 = reserveVlag2 = reserveVlag3 = false;
}

} // namespace kvp
