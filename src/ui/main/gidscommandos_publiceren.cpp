// The main window's publishing commands: the guide as a web site and as a package for the
// school's learning environment.

#include "ui/main/gidscommandos.h"
#include "ui/main/gidsvenster.h"
#include "ui/main/publiceren.h"

namespace kvp {

void GidsCommandos::Publiceren1Click() {
    voerUit([this](tstartplanning& gids) {
        publiceerGids(gids, false, resultatenVenster(), venster_.venster());
    });
}

void GidsCommandos::Publicerenpakket1Click() {
    voerUit([this](tstartplanning& gids) {
        publiceerGids(gids, true, resultatenVenster(), venster_.venster());
    });
}

} // namespace kvp
