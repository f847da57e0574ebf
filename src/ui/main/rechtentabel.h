#pragma once
// What each restriction flag governs in the main window while the limits are switched on: the
// commands it enables and the controls it enables or makes writable. The one place that ties
// flags to the window; applying and lifting the limits walk it.

#include "core/rechten.h"
#include "ui/main/acties.h"

#include <array>
#include <vector>

namespace kvp {

/// Controls governed as a group (they are not commands).
enum class Besturing {
    paneelBestanden,   ///< the property panel's kind, start, ontop and file controls
                       ///< (ItemPaneel::bestandBesturing)
    editorSchrijfbaar, ///< the comment editor is writable
    boomBewerkbaar,    ///< the authoring tree's names can be edited in place
};

struct RechtKoppeling {
    Recht recht;
    std::vector<Actie> acties;
    std::vector<Besturing> besturing;
};

/// Flags without a row govern nothing in the main window (some act in dialogs or at saving).
inline const std::array<RechtKoppeling, 9> rechtenTabel{{
    {Recht::plaatjesKop,
     {Actie::Kleurkop1, Actie::BeeldLinks1, Actie::BeeldMidden1, Actie::BeeldRechts1, Actie::Klok1},
     {}},
    {Recht::layoutKop,
     {Actie::Fonteersteregel1, Actie::Fonttweederegel1, Actie::Fontderderegel1},
     {}},
    {Recht::titelsKop,
     {Actie::teksteersteregel1, Actie::teksttweederegel1, Actie::tekstderderegel1},
     {}},
    {Recht::titelsItems, {Actie::eksttitel1, Actie::ekstsubtitel1}, {}},
    {Recht::layoutItems,
     {Actie::Achtergrondkleur1, Actie::Fonttitel1, Actie::Fontsubtitel1, Actie::Font10,
      Actie::Kleur1},
     {}},
    {Recht::items, {Actie::Edit1}, {Besturing::boomBewerkbaar}},
    {Recht::kopierenVanAndere, {Actie::Kopieervanafanderekolverpad1}, {}},
    {Recht::bestandenWijzigen, {}, {Besturing::paneelBestanden}},
    {Recht::itemTeksten, {}, {Besturing::editorSchrijfbaar}},
}};

} // namespace kvp
