#include "core/tstarter.h"

#include "core/tstartplanning.h"

namespace kvp {

tstarter::tstarter(const tstartplanning& gids)
    : tussenruimte(gids.tussenruimte), commentaarBreedte(gids.commentaarBreedte),
      maatC(gids.maatC) {}

tstarter::tstarter(Leeg)
    : startPlotrix(0), startTellox(0), oudGetal1(0), oudGetal2(0), oudGetal3(0), oudGetal4(0),
      oudGetal5(0), oudGetal6(0), kaartNummer(0), kaartWeergave(0), kaartNiveau(0),
      ontopTonen(false), ontopLinks(0), ontopBreedte(0), ontopBoven(0), ontopHoogte(0),
      tussenruimte(0), commentaarBreedte(0), maatC(0), reserveGetal1(0), reserveGetal2(0),
      reserveVlag1(false), reserveVlag2(false), reserveVlag3(false) {}

} // namespace kvp
