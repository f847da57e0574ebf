// The main window's maintenance commands: the file check, the zip package and the update.

#include "core/gidsdocument.h"
#include "core/padregels.h"
#include "platform/dialogen.h"
#include "tools/bijwerken.h"
#include "ui/main/gidscommandos.h"
#include "ui/main/onderhoud.h"
#include "ui/main/tform5.h"
#include "ui/main/tstarterform.h"

#include <QAction>

namespace kvp {

TForm5& GidsCommandos::resultatenVenster() {
    if (!form5_)
        form5_ = new TForm5(&venster_);
    return *form5_;
}

void GidsCommandos::Test1Click() {
    controleerBestanden(true);
}

bool GidsCommandos::controleerBestanden(bool melden) {
    // A check that fails or is cancelled counts as one that found something: the zip command
    // does not go on.
    testFouten_ = true;
    voerUit([&](tstartplanning& gids) {
        testFouten_ = voerBestandscontroleUit(gids, resultatenVenster(), melden, &venster_) !=
                      Controleuitslag::geenFouten;
    });
    return !testFouten_;
}

void GidsCommandos::Zipbestandmaken1Click() {
    if (!controleerBestanden(false) || !vraagZipDoorgaan())
        return;
    Bewaar1Click();
    const tstartplanning& g = document_.gids();
    if (g.volledigPad.empty() || isWebadres(g.volledigPad) || g.gewijzigd)
        return; // not saved under a file name (or the save failed, which was shown)
    voerUit([this](tstartplanning& gids) { toonZipDialoog(gids, &venster_); });
}

void GidsCommandos::Updates1Click() {
    std::unique_ptr<tstartplanning> nieuw;
    voerUit([&](tstartplanning& gids) { nieuw = haalUpdate(gids, &venster_); }, Na::niets,
            Map::blijft);
    if (!nieuw)
        return;
    venster_.toonBijgewerkteGids(std::move(nieuw));
    dialogen().berichtVenster(meldingNieuweGeladen(), QStringLiteral("Informatie"),
                              Dialogen::Soort::informatie, Dialogen::knopOk);
}

void GidsCommandos::Updateadres1Click() {
    QString titel = venster_.actie(Actie::Updateadres1)->text();
    titel.remove(QLatin1Char('&'));
    voerUit([&](tstartplanning& gids) { vraagUpdateAdres(gids, titel); }, Na::niets, Map::blijft);
}

} // namespace kvp
