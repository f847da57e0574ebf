// The main window's maintenance commands: the file check, the zip package and the update.

#include "core/gidsdocument.h"
#include "core/padregels.h"
#include "platform/dialogen.h"
#include "tools/bijwerken.h"
#include "ui/main/gidscommandos.h"
#include "ui/main/gidsvenster.h"
#include "ui/main/onderhoud.h"
#include "ui/main/tform5.h"

#include <QAction>

namespace kvp {

TForm5& GidsCommandos::resultatenVenster() {
    if (!form5_)
        form5_ = new TForm5(venster_.venster());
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
        testFouten_ = voerBestandscontroleUit(gids, resultatenVenster(), melden,
                                              venster_.venster()) != Controleuitslag::geenFouten;
    });
    return !testFouten_;
}

void GidsCommandos::Zipbestandmaken1Click() {
    if (!controleerBestanden(false) || !vraagZipDoorgaan())
        return;
    Bewaar1Click();
    const tstartplanning& g = document_.gids();
    if (g.volledigPad.empty() || isWebadres(g.volledigPad) ||
        document_.nietBewaard(document_.diepte() - 1))
        return; // not saved under a file name (or the save failed, which was shown)
    voerUit([this](tstartplanning& gids) { toonZipDialoog(gids, venster_.venster()); });
}

void GidsCommandos::Updates1Click() {
    // The guide is read again from disk after the update: its unsaved edits would be lost.
    if (!vraagWijzigingenOpslaan(Omvang::huidige))
        return;
    std::unique_ptr<tstartplanning> nieuw;
    voerUit([&](tstartplanning& gids) { nieuw = haalUpdate(gids, venster_.venster()); },
            Map::blijft);
    if (!nieuw)
        return;
    document_.vervangHuidige(std::move(nieuw));
    dialogen().berichtVenster(meldingNieuweGeladen(), QStringLiteral("Informatie"),
                              Dialogen::Soort::informatie, Dialogen::knopOk);
}

void GidsCommandos::Updateadres1Click() {
    QString titel = venster_.actie(Actie::Updateadres1)->text();
    titel.remove(QLatin1Char('&'));
    voerUit(
        [&](tstartplanning&) {
            document_.wijzigGids(titel, [&](tstartplanning& g) { vraagUpdateAdres(g, titel); });
        },
        Map::blijft);
}

} // namespace kvp
