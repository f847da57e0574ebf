#pragma once
// The overview of a guide ("Overzicht maken"): per item, in tree order, its name, optionally its
// comment, its description line, the contents of its ontop text files and the items of the guides
// it links to. The walk writes into an OverzichtDoel, so the same overview goes into the editor
// window or, from the command-line tool, into a file.

#include "core/bezochtegidsen.h"
#include "core/gidsbestand.h"
#include "core/tstartplanning.h"

#include <QByteArray>
#include <memory>
#include <string>
#include <vector>

namespace kvp {

/// The check boxes of "Overzicht maken", with their defaults.
struct OverzichtOpties {
    bool tekstvenster = true;         ///< "Tekstvenster": each item's comment
    bool gelinkteBestanden = false;   ///< "Gelinkte bestanden": each item's description line
    bool ontopTeksten = true;         ///< "On-top teksten": the contents of the ontop files
    bool gelinkteKolverpaden = false; ///< "Gelinkte kolverpaden": the items of nested guides
};

/// The three text styles of the overview: the editor window's style sheet in this order.
enum class OverzichtStijl {
    normaal = 0, ///< description lines and nested-guide paths
    kop = 1,     ///< headings of inserted files (fuchsia)
    naam = 2,    ///< item names (blue)
};

/// Where the overview is written.
class OverzichtDoel {
public:
    virtual ~OverzichtDoel() = default;
    /// Adds a paragraph holding the (8-bit) text in the style.
    virtual void voegAlineaToe(const std::string& tekst, OverzichtStijl stijl) = 0;
    /// Appends a rich-text document (a comment blob or the bytes of an ontop file).
    virtual void voegDocumentToe(const QByteArray& bytes) = 0;
};

/// The description line of an item, built from its stored values; empty for the kinds that have
/// none (0, 6 and 100).
std::string beschrijvingsregel(const tstarter& item);

/// One ontop text file of an item with the heading the overview puts above it.
struct OntopBestand {
    const ItemTekst* naam; ///< the item's field
    const char* kop;       ///< heading text, followed directly by the resolved path
};
/// The ontop files the overview inserts for the item's kind, in order.
std::vector<OntopBestand> ontopBestanden(const tstarter& item);

/// What a walk over linked files had to pass by.
struct WandelVerslag {
    /// Ontop files and nested guides that exist but could not be read (names as resolved).
    std::vector<std::string> overgeslagen;
};

/// Reads a linked guide for a walk; one that cannot be read, is expired or is too new is
/// listed in the report as skipped and gives nothing.
std::unique_ptr<tstartplanning> openGenesteGids(const std::string& naam, const Melder& melder,
                                                WandelVerslag& verslag);

/// Writes the overview of the guide into the target. The guide's `kinderen` lists must be filled.
/// Makes `gidsMap` current when it is set; nested guides are read into objects of their own and
/// each guide file is walked at most once (the guide itself counts, by its `volledigPad`).
/// Warnings shown while a nested guide is read go to the melder.
void maakoverzicht(const tstartplanning& gids, const OverzichtOpties& opties, OverzichtDoel& doel,
                   const Melder& melder, WandelVerslag& verslag);

} // namespace kvp
