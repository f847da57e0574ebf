#pragma once
// The restriction flags of a guide: `rechten` holds 17 flags, each allowing one kind of change
// when set (all set in a new guide). Reach them by name: `heeftRecht(gids, Recht::items)`.

#include "core/tstartplanning.h"

#include <cstddef>

namespace kvp {

enum class Recht : std::size_t {
    plaatjesKop = 0,        ///< "Plaatjes kop en klok"
    layoutKop = 1,          ///< "Layout titels kop"; saving takes the header line places
    titelsKop = 2,          ///< "Titels"
    wwwAdres = 3,           ///< "www adres"
    layoutTitels = 4,       ///< "Lay-out titels"
    titelsItems = 5,        ///< "Titels items"
    achtergrond = 6,        ///< "Achtergrond"
    layoutItems = 7,        ///< "Layout items"
    positieLijst = 8,       ///< "Positie lijst en item tekst"; saving takes the page sizes
    items = 9,              ///< "Items": editing the item names
    kopierenVanAndere = 10, ///< "Vanuit andere kolverpaden kopieren"
    bestandenWijzigen = 11, ///< "Bestanden wijzigen": the property panel
    itemTeksten = 12,       ///< "Item teksten": the comment editor
    gebruikDoorAndere = 13, ///< "Gebruik andere kolverpaden": may serve as a copy source
    reserve14 = 14,
    reserve15 = 15,
    reserve16 = 16,
};

inline bool heeftRecht(const tgidsvelden& gids, Recht recht) {
    return gids.rechten[std::size_t(recht)];
}

inline void zetRecht(tgidsvelden& gids, Recht recht, bool aan) {
    gids.rechten[std::size_t(recht)] = aan;
}

} // namespace kvp
