#pragma once
// The walks over a guide's item tree. They follow the `kinderen` lists, depth first, children in
// list order, an item before its children; the lists always hold the tree (GidsDocument keeps
// them in the order the author gave). The walks keep their own stack, so a deeply
// nested tree read from a file cannot exhaust the call stack.

#include "core/tstartplanning.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kvp {

/// Calls f(item) for the item and every descendant, in tree order.
template <typename Item, typename F> void voorElkItem(Item& wortel, F&& f) {
    std::vector<Item*> stapel{&wortel};
    while (!stapel.empty()) {
        Item* item = stapel.back();
        stapel.pop_back();
        f(*item);
        for (auto k = item->kinderen.rbegin(); k != item->kinderen.rend(); ++k)
            stapel.push_back(*k);
    }
}

/// What the authoring tree offers to maakknopen: it adds an entry whose text is the item's `naam`
/// and which refers to the item, under a parent entry (none = top level), and returns the entry.
class tBoomBouwer {
public:
    /// An entry of the tree as the implementation knows it (e.g. a QTreeWidgetItem*).
    using Ingang = void*;
    virtual ~tBoomBouwer() = default;
    virtual Ingang voegToe(Ingang ouder, tstarter& item) = 0;
};

/// Adds an entry for every child of the item under `ouder`, each followed by the entries of its own
/// children. Applied to `wortel` with no parent, the root's children become the top-level entries.
void maakknopen(tstarter& item, tBoomBouwer& boom, tBoomBouwer::Ingang ouder = nullptr);

/// Empties the child lists of the item and all its descendants; no item is released.
void ontkoppelen(tstarter& item);

/// Sets (aan) or clears the read-only attribute of every file that the items name (19 fields,
/// not `extraProgramma` or `mindmapBestand`), after making `gidsMap` the current folder.
void zetalleenlezen(const tstartplanning& gids, bool aan);

/// Which base software the guide needs.
struct GebruikteProgrammas {
    bool tellox = false;           ///< an item of kind 1
    bool plotrix = false;          ///< an item of kind 2
    bool plotrixBoven2000 = false; ///< an item of kind 2 whose `startPlotrix` is above 2000
    bool operator==(const GebruikteProgrammas&) const = default;
};
GebruikteProgrammas gebruikteprogrammas(const tstartplanning& gids);

/// Makes the item's absolute paths (those containing ":") relative to the guide's `volledigPad`,
/// for the selected groups: data files, ini files, the extra program. The caller walks the items.
void maakrelatief(const tstartplanning& gids, tstarter& item, bool gegevensbestanden,
                  bool inibestanden, bool programma);

/// Sets the three per-item panel sizes of the item and all its descendants.
void zetindeling(tstarter& item, std::int32_t tussenruimte, std::int32_t commentaarBreedte,
                 std::int32_t maatC);

/// One file collected for the zip package.
struct tbestand {
    std::string bestand;     ///< the file-name part of the name
    std::string pad;         ///< the folder part relative to the guide's file ("", "sub\", "..\")
    double datum = 0;        ///< last-write time (0 when the file does not exist)
    std::int32_t omvang = 0; ///< size in bytes (0 when the file does not exist)
};

/// Makes the record of a file name as stored (relative names resolve against the current folder)
/// for the guide whose full path is `gidsPad`.
tbestand maakbestand(const std::string& naam, const std::string& gidsPad);

/// One entry of the collection: the name as the guide stores it, and its record.
struct tverzameld {
    std::string tekst;
    tbestand bestand;
};

/// Every file the guide refers to, for the zip package: first the guide's own file, then per item
/// the files its kind uses. Relative names resolve against the current folder, which the caller
/// makes the guide's folder.
std::vector<tverzameld> verzamelbestanden(const tstartplanning& gids);

} // namespace kvp
