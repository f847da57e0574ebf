// The whole-guide commands of the "Opties" menu: overview, restyling, read-only marking, expiry
// date, guide comment, copying from another guide, and the logbook marks.

#include "core/gidsdocument.h"
#include "ui/main/gidscommandos.h"
#include "ui/main/gidsgereedschap.h"
#include "ui/main/tstarterform.h"

#include <QAction>
#include <QTabBar>

namespace kvp {

void GidsCommandos::Overzichtmaken1Click() {
    voerUit([this](tstartplanning& gids) { overzichtMaken(&venster_, gids); });
}

void GidsCommandos::Aanpassenfontenachtergrond1Click() {
    // The restyled comment of the item on display shows again afterwards.
    voerUit([this](tstartplanning& gids) { aanpassenFontEnAchtergrond(&venster_, gids); },
            Na::paneel);
}

void GidsCommandos::Readonly1Click(int tag) {
    voerUit([tag](tstartplanning& gids) { zetBestandenAlleenLezen(gids, tag == 1); });
}

void GidsCommandos::Eindatum1Click() {
    voerUit([this](tstartplanning& gids) { einddatumKiezen(&venster_, gids); }, Na::niets,
            Map::blijft);
}

void GidsCommandos::Commentaar1Click() {
    voerUit([this](tstartplanning& gids) { gidsCommentaarBewerken(&venster_, gids); });
}

void GidsCommandos::Kopieervanafanderekolverpad1Click() {
    if (venster_.tabSet1()->currentIndex() != 0)
        venster_.tabSet1()->setCurrentIndex(0);
    voerUit(
        [this](tstartplanning& gids) {
            const std::optional<std::vector<tstarter*>> nieuw =
                kopieerVanAndereGids(&venster_, gids);
            if (!nieuw)
                return;
            for (tstarter* item : *nieuw)
                document_.voegToe(item);
            document_.meldVeldenGewijzigd();
        },
        Na::venster);
}

void GidsCommandos::Logboek1Click() {
    // A checkable action has inverted its own mark already; the other one follows.
    venster_.actie(Actie::Logboek2)->setChecked(venster_.actie(Actie::Logboek1)->isChecked());
}

void GidsCommandos::Logboek2Click() {
    document_.legVast();
    venster_.actie(Actie::Logboek1)->setChecked(venster_.actie(Actie::Logboek2)->isChecked());
    venster_.toonstarter();
}

} // namespace kvp
