/*
 * Creates the program folder on C and resets every setting before the program file is set. The
 * destructor resets the settings again.
 */
#include "support/proefinstallatie.h"

#include "settings/instellingen.h"

namespace kvp::test {

ProefInstallatie::ProefInstallatie() {
    maakMap('C', QLatin1String(programmaMap));
    herstelInstellingenVoorTest();
    zetProgrammaBestand(programmaBestand);
}

ProefInstallatie::~ProefInstallatie() {
    herstelInstellingenVoorTest();
}

} // namespace kvp::test
