#pragma once
// The restriction flags of a guide (`rechten`: set = the change is allowed) and the one table
// that ties each flag to the controls it governs: in the main window while the limits are switched
// on, and in "Titels en Vormgeving" always.

#include <span>

namespace kvp {

/// What each flag allows. Indexes 14 to 16 have no meaning.
enum class Recht : int {
    plaatjesKopEnKlok = 0,
    layoutTitelsKop = 1,
    titelsKop = 2,
    wwwAdres = 3,
    layoutTitels = 4,
    titelsItems = 5,
    achtergrond = 6,
    layoutItems = 7,
    positieLijstEnTekst = 8,
    items = 9,
    kopierenVanAnderePaden = 10,
    bestandenWijzigen = 11,
    itemTeksten = 12,
    gebruikAnderePaden = 13,
};

/// Where a governed control lives and how the flag acts on it.
enum class Bereik {
    hoofdvenster,            ///< an action or control of the main window, disabled when not allowed
    hoofdvensterAlleenLezen, ///< a control of the main window made read-only when not allowed
    titelsEnVormgeving,      ///< a control of "Titels en Vormgeving", disabled when not allowed
};

struct Beperking {
    Recht recht;
    Bereik bereik;
    const char* naam; ///< the action's or control's object name
};

/// Every governed control with its flag. Index 8 (sizes taken at save), index 1 (header line
/// positions taken at save) and index 13 (read in another guide) also act where they are used.
std::span<const Beperking> beperkingen();

/// Whether the flags allow a change.
template <typename Rechten> bool mag(const Rechten& rechten, Recht recht) {
    return rechten[static_cast<int>(recht)];
}

} // namespace kvp
