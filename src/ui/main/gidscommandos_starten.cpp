// The student's commands: starting the selected item, entering a nested guide and leaving it
// ("Einde"). The window follows the guide document when a guide is entered or left.

#include "core/gidsdocument.h"
#include "launch/itemstarten.h"
#include "platform/dialogen.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "ui/main/gidscommandos.h"
#include "ui/main/gidsvenster.h"
#include "ui/main/itemboom.h"

namespace kvp {

void GidsCommandos::TreeView2DblClick() {
    const tstartplanning& g = document_.gids();
    if (!g.gidsMap.empty()) {
        try {
            setCurrentFolder(g.gidsMap);
        } catch (const Fout& fout) {
            dialogen().berichtVenster(fout.melding(), QString(), Dialogen::Soort::fout,
                                      Dialogen::knopOk);
            return;
        }
    }
    ItemBoom& boom = venster_.studentBoom();
    tstarter* item = ItemBoom::itemVan(boom.currentItem());
    if (!boom.currentItem())
        return;
    if (item)
        venster_.afsluitenstarter2();
    bewaarBoomstand(boom);
    if (!item)
        return;
    QString melding;
    switch (starteItem(*item, &melding)) {
    case StartGevolg::genesteGids:
        openGenesteGids(*item);
        break;
    case StartGevolg::einde:
        verlaatGids();
        break;
    case StartGevolg::mislukt:
        venster_.toonStartmelding(melding);
        break;
    case StartGevolg::gestart:
    case StartGevolg::niets:
        break;
    }
}

void GidsCommandos::openGenesteGids(tstarter& item) {
    venster_.voorbereidGeneste(&item);
    std::unique_ptr<tstartplanning> genest;
    try {
        Wachtcursor wacht;
        if (std::optional<GeopendeGids> g = kvp::openGenesteGids(item, toonWaarschuwing)) {
            // A newer or foreign file gave only a blank guide (its warning was shown): the
            // student stays in the calling guide.
            if (vervangtOpenGids(g->uitkomst))
                genest = std::move(g->gids);
        } else {
            dialogen().piep();
        }
    } catch (const Fout&) {
        // A guide that cannot be read leaves the student where he was, without a beep.
        genest.reset();
    }
    if (!genest) {
        venster_.herstelNaMislukteGeneste();
        return;
    }
    document_.betreed(std::move(genest));
}

void GidsCommandos::verlaatGids() {
    if (!document_.gids().oudergids) {
        if (!venster_.maakModus())
            venster_.venster()->close();
        else
            dialogen().berichtVenster(QStringLiteral("Het programma zou nu stoppen"),
                                      QStringLiteral("Waarschuwing"), Dialogen::Soort::waarschuwing,
                                      Dialogen::knopOk);
        return;
    }
    // The nested guide goes: what the author changed in it is saved first, or dropped on "Nee".
    if (!vraagWijzigingenOpslaan(Omvang::huidige))
        return;
    document_.keerTerug();
}

} // namespace kvp
