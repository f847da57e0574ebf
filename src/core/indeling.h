#pragma once
// The layout of the student page and of the header: the sizes the author sets with the splitters
// and the places of the three header lines. The window reads them from its controls and applies
// them (TstarterForm::leesIndeling / zetIndeling); the guide keeps them in its fields. The
// original positions ("Reset posities", and what files older than the layout fields get) are
// kept here, once.

#include "core/tstartplanning.h"

#include <array>
#include <cstdint>

namespace kvp {

/// The layout values the window shows.
struct tindeling {
    // Student page.
    std::int32_t boomBreedte = 0;
    std::int32_t margeLinks = 0;
    std::int32_t onderCommentaarHoogte = 0;
    std::int32_t commentaarBreedte = 0;
    std::int32_t tussenruimte = 0;
    std::int32_t margeOnder = 0;
    std::int32_t margeBoven = 0;
    // Header: left and top of each of the three lines.
    std::array<std::int32_t, 3> regelLinks{};
    std::array<std::int32_t, 3> regelBoven{};
    bool operator==(const tindeling&) const = default;
};

/// The layout as the guide holds it.
tindeling indelingVan(const tgidsvelden& gids);

/// Takes the student-page sizes (pagina) and the header line places (kop) into the guide.
void neemIndelingOver(tgidsvelden& gids, const tindeling& indeling, bool pagina, bool kop);

/// The original sizes of the student page: the panel sizes, the margins and the width of the
/// item list.
void zetOriginelePaginaPosities(tgidsvelden& gids);
/// The original places of the three header lines.
void zetOriginelekopPosities(tgidsvelden& gids);
/// The original per-item panel sizes.
void zetOriginelePosities(tstarter& item);

} // namespace kvp
