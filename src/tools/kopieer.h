#pragma once
// Copying from another guide ("Kopieer vanaf andere kolverpad"): groups of look settings, the
// header and background pictures and the items of another guide are taken over into the current
// one. The other guide is read into an object of its own first, so a file that cannot be read
// leaves the current guide as it was; the other guide's file is never changed.

#include "core/tstartplanning.h"

#include <array>
#include <vector>

namespace kvp {

/// The groups of "Kopieer vanuit andere kolverpad", in the order of its tick boxes.
enum class KopieerGroep {
    plaatjesKopEnKlok, ///< "Plaatjes kop en klok": header colour, clock, centring, header pictures
    layoutTitelsKop,   ///< "Layout titels kop": fonts of the three header lines
    titels,            ///< "Titels": texts of the three header lines
    wwwAdres,          ///< "www adres": the update location
    layoutTitels,      ///< "Lay-out titels": fonts of title and subtitle
    titelsItems,       ///< "Titels items": title and subtitle texts
    achtergrond,       ///< "Achtergrond": tree and title colours, background picture
    layoutItems,       ///< "Layout items": tree font and comment heading font
    items,             ///< "Items": the other guide's items
};
constexpr int aantalKopieerGroepen = 9;

/// The entry of the current guide's `rechten` that allows copying the group.
int kopieerRecht(KopieerGroep groep);
/// The entry of the other guide's `rechten` that allows it to be used by other guides
/// ("Gebruik andere kolverpaden").
constexpr int rechtGebruikAndereKolverpaden = 13;

/// Which groups are ticked.
struct KopieerKeuze {
    std::array<bool, aantalKopieerGroepen> groep{};
    bool operator[](KopieerGroep g) const { return groep[std::size_t(g)]; }
    bool& operator[](KopieerGroep g) { return groep[std::size_t(g)]; }
};

/// Copies the ticked groups from `bron` into `doel`, in a fixed order: clock and header colours,
/// update location, header texts, title texts, the fonts, the background colours and picture, the
/// header pictures, the items. Pictures move: `bron` no longer holds them. Nothing is copied when
/// `bron` does not allow being used by other guides. The copied items (each with its subtree,
/// made in `doel`'s own pool, child lists filled) are returned in order; the caller appends them
/// where the current guide's top-level structure is held. The names they carry stay as stored.
std::vector<tstarter*> kopieervanafgids(tstartplanning& doel, tstartplanning& bron,
                                        const KopieerKeuze& keuze);

} // namespace kvp
