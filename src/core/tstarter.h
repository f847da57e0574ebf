#pragma once
// One item of a guide: its name, its kind (what starting it does), the file names that kind
// needs, the ontop rectangle in percent of the screen, an optional comment, and its children.

#include "core/itemtekst.h"
#include "core/trvf.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace kvp {

class tstartplanning;

/// Item kinds (`programmakeuze`).
enum Soort : std::int32_t {
    soortGeen = 0,
    soortTellox = 1,
    soortPlotrix = 2,
    soortAssociatie = 3,
    soortBeeldGeluid = 4,
    soortExtraProgramma = 5,
    soortKolverpad = 6,
    soortBreinveld = 7,
    soortLessen = 8,
    soortKaart = 9,
    soortEinde = 100,
};

constexpr std::int32_t reserveGetalStandaard = std::numeric_limits<std::int32_t>::max();

/// Every field of an item with the default of a new item, in declaration order: what the item
/// stores, and the marks of its tree entry. An edit that is taken back restores these.
struct titemvelden {
    ItemTekst naam;
    bool commentaarIsRtf = false;
    std::int32_t startPlotrix = -1;
    std::int32_t startTellox = -1;
    std::optional<tRVF> commentaar;
    std::int32_t programmakeuze = soortGeen;
    std::int32_t oudGetal1 = 6, oudGetal2 = 6, oudGetal3 = 6, oudGetal4 = 6;
    std::int32_t oudGetal5 = -1, oudGetal6 = -1;
    ItemTekst telloxBestand;
    ItemTekst telloxIni;
    ItemTekst plotrixBestand;
    ItemTekst plotrixIni;
    ItemTekst extraProgramma;
    ItemTekst telloxOntop;
    ItemTekst telloxOntop2;
    ItemTekst plotrixOntop;
    ItemTekst plotrixOntop2;
    ItemTekst mindmapOntop;
    ItemTekst kaartOntop;
    ItemTekst lessenOntop;
    ItemTekst telloxLes;
    ItemTekst plotrixLes;
    ItemTekst mindmapBestand;
    ItemTekst kaartBestand;
    ItemTekst lessenBestand;
    ItemTekst gidsBestand;
    // View state; never stored.
    bool uitgeklapt = false;
    bool bovenste = false;
    bool geselecteerd = false;
    std::int32_t kaartNummer = -1;
    std::int32_t kaartWeergave = 3;
    std::int32_t kaartNiveau = 0;
    ItemTekst extraBestand;
    ItemTekst associatieBestand;
    ItemTekst beeldGeluidBestand;
    bool ontopTonen = true;
    bool heeftCommentaar = false;
    std::int32_t ontopLinks = 23;
    std::int32_t ontopBreedte = 40;
    std::int32_t ontopBoven = 15;
    std::int32_t ontopHoogte = 35;
    ItemTekst telloxQnBestand;
    ItemTekst plotrixQnBestand;
    std::int32_t tussenruimte = 105;
    std::int32_t commentaarBreedte = 301;
    std::int32_t maatC = 49;
    ItemTekst reserveTekst1, reserveTekst2, reserveTekst3;
    std::int32_t reserveGetal1 = reserveGetalStandaard, reserveGetal2 = reserveGetalStandaard;
    bool reserveVlag1 = true, reserveVlag2 = true, reserveVlag3 = true;

    bool operator==(const titemvelden&) const = default;
    /// The same stored fields (the view state left out).
    bool zelfdeOpslag(const titemvelden& ander) const;
    /// Takes the stored fields of `ander`; the view state stays.
    void neemOpslagOver(const titemvelden& ander);
};

class tstarter : public titemvelden {
public:
    /// A new item with every default; the three panel sizes are copied from the guide.
    explicit tstarter(const tstartplanning& gids);
    /// An item as the reader starts one: every field zero, empty, false or none.
    struct Leeg {};
    explicit tstarter(Leeg);

    tstarter(const tstarter&) = delete;
    tstarter& operator=(const tstarter&) = delete;

    /// The children in display order. Not owning: the guide owns every item (see tstartplanning).
    std::vector<tstarter*> kinderen;

private:
    friend class tstartplanning;
    std::size_t poolPlek_ = 0; ///< where the owning guide keeps this item
};

} // namespace kvp
