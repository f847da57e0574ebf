// The whole-guide commands of the "Opties" menu: overview, restyling, read-only marking, expiry
// date, guide comment, copying from another guide, and the logbook marks.

#include "core/gidsdocument.h"
#include "ui/main/gidscommandos.h"
#include "ui/main/gidsgereedschap.h"
#include "ui/main/gidsvenster.h"

#include <QAction>

namespace kvp {

void GidsCommandos::Overzichtmaken1Click() {
    voerUit([this](tstartplanning& gids) { overzichtMaken(venster_.venster(), gids); });
}

void GidsCommandos::Aanpassenfontenachtergrond1Click() {
    // The widths of the student item on display are its own, as when the selection moves on.
    if (venster_.studentpaginaToont())
        venster_.afsluitenstarter2();
    // Restyling rewrites the ontop files beside the guide too: it cannot be taken back.
    voerUit([this](tstartplanning& gids) {
        if (aanpassenFontEnAchtergrond(venster_.venster(), gids))
            document_.onomkeerbaarGewijzigd();
    });
}

void GidsCommandos::Readonly1Click(int tag) {
    voerUit([tag](tstartplanning& gids) { zetBestandenAlleenLezen(gids, tag == 1); });
}

void GidsCommandos::Eindatum1Click() {
    voerUit(
        [this](tstartplanning&) {
            document_.wijzigGids(stapNaam(Actie::Eindatum1), [this](tstartplanning& g) {
                einddatumKiezen(venster_.venster(), g);
            });
        },
        Map::blijft);
}

void GidsCommandos::Commentaar1Click() {
    voerUit([this](tstartplanning&) {
        document_.wijzigGids(stapNaam(Actie::Commentaar1), [this](tstartplanning& g) {
            gidsCommentaarBewerken(venster_.venster(), g);
        });
    });
}

void GidsCommandos::Kopieervanafanderekolverpad1Click() {
    venster_.toonMaakpagina();
    voerUit([this](tstartplanning& gids) {
        std::optional<AndereGids> bron = vraagAndereGids(venster_.venster(), gids);
        if (!bron)
            return;
        // The look and the items it brings are one step.
        std::vector<tstarter*> nieuw;
        document_.beginStap(stapNaam(Actie::Kopieervanafanderekolverpad1));
        document_.wijzigGids(QString(), [&](tstartplanning& g) {
            nieuw = kopieervanafgids(g, *bron->gids, bron->keuze);
        });
        document_.voegToe(nieuw, QString());
        document_.eindStap();
    });
}

void GidsCommandos::Logboek1Click() {
    // A checkable action has inverted its own mark already; the guide takes it, the other mark
    // follows the guide.
    zetVeld(&tgidsvelden::logboek, venster_.actie(Actie::Logboek1)->isChecked(), Actie::Logboek1);
}

void GidsCommandos::Logboek2Click() {
    zetVeld(&tgidsvelden::logboek, venster_.actie(Actie::Logboek2)->isChecked(), Actie::Logboek2);
    venster_.toonGekozenItem();
}

} // namespace kvp
