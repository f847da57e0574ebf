#pragma once
// The open guides and the edits of their item tree. The document owns the current guide and the
// guides it was entered from: a guide opened from an item of another guide keeps that guide as
// `oudergids` (and the item as the caller's `terugItem`), and returning ("Einde") steps back one
// level. `huidigeGids` always points at the innermost guide of the document that changed it last.
//
// The item tree lives in the items' `kinderen` lists, which always hold it: every edit of the
// authoring page (new item, new sub item, delete, the four moves, rename) is done here on the
// lists, and the views (the two item trees of the main window) follow the signals. Views keep
// their own state (expanded, top and selected entry) in the items' view marks.
//
// Before a command that works on the whole guide, `legVast` asks whoever holds edits not yet in
// the guide (the property panel) to put them there.

#include "core/gidsbestand.h"
#include "core/tstartplanning.h"

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace kvp {

/// Whether a guide read from a file may take the place of an open guide. A file of a newer
/// version, and a file that is not a guide at all (it reads as one), give only a blank guide:
/// refused. An expired guide and a failed download do replace it, as their warnings say.
bool vervangtOpenGids(LeesUitkomst uitkomst);

/// Reads a guide file into a new object for use beside or in place of an open guide: the
/// warnings go to the melder; a file that cannot be read throws (BestandFout, LeesFout); a file
/// that is refused (vervangtOpenGids) gives none.
std::unique_ptr<tstartplanning> leesBruikbareGids(const std::string& bestandsnaam,
                                                  const Melder& melder);

/// The ancestors of an item, the root first and the parent last; empty for the root and for an
/// item outside the tree.
std::vector<tstarter*> voorouders(const tstartplanning& gids, const tstarter* item);

/// The parent of an item in the guide's tree (the root for a top-level item); none for the root
/// or an item that is not in the tree.
tstarter* ouderVan(const tstartplanning& gids, const tstarter* item);

/// The previous (next) item on the item's own level; none when there is none.
tstarter* broerVoor(const tstartplanning& gids, const tstarter* item);
tstarter* broerNa(const tstartplanning& gids, const tstarter* item);
/// The previous (next) item on the item's level, or that of the nearest ancestor that has one;
/// none at the start (end) of the tree.
tstarter* vorigeBuur(const tstartplanning& gids, const tstarter* item);
tstarter* volgendeBuur(const tstartplanning& gids, const tstarter* item);

class GidsDocument : public QObject {
    Q_OBJECT
public:
    /// A document holding one new guide.
    explicit GidsDocument(QObject* ouder = nullptr);
    ~GidsDocument() override;

    // ---- the guides ----------------------------------------------------------------------------
    /// The current guide (the innermost of the chain).
    tstartplanning& gids() const { return *gidsen_.back(); }
    /// How many guides the chain holds: 1 when no nested guide is open.
    int diepte() const { return int(gidsen_.size()); }

    /// New: a new guide in place of the whole chain.
    void nieuw();
    /// A guide (read, or brought up to date) in place of the whole chain.
    void vervang(std::unique_ptr<tstartplanning> nieuw);
    /// Open: the file is read into a new guide first (leesBruikbareGids); only a guide that may
    /// replace the open one does, after `voorbereid` ran on it. False when the file was refused;
    /// a file that cannot be read throws. Either way the open guide is untouched then.
    bool open(const std::string& bestandsnaam, const Melder& melder,
              const std::function<void(tstartplanning&)>& voorbereid = {});
    /// Save: relative item names when the guide asks for it, then the file is written
    /// (schrijfgids; throws SchrijfFout, the guide then keeps its state).
    void bewaar();
    /// Save as: the guide takes the new name and is written; when writing fails it keeps the name
    /// it had and the error is thrown on.
    void bewaarAls(const std::string& bestandsnaam);
    /// The current guide read again (an update) takes its place in the chain, so "Einde" still
    /// returns to the guide it was entered from.
    void vervangHuidige(std::unique_ptr<tstartplanning> nieuw);
    /// A nested guide becomes current with the current one as its `oudergids`.
    void betreed(std::unique_ptr<tstartplanning> genest);
    /// Back to the calling guide; false (nothing changed) in the top guide.
    bool keerTerug();

    /// Asks for every pending edit to be put into the guide (vastleggenGevraagd).
    void legVast();

    // ---- item edits ----------------------------------------------------------------------------
    /// A new item named `naam`: as the last child of `bij` (sub), or else as the last item of
    /// `bij`'s level (the top level without `bij`). Marks the guide changed.
    tstarter* nieuwItem(tstarter* bij, bool sub, const std::string& naam);
    /// Appends an item with its subtree (made in the current guide's pool, child lists filled) as
    /// the last top-level item. Marks the guide changed.
    void voegToe(tstarter* item);
    /// Removes the item with its subtree from the tree and releases them. Marks the guide changed.
    void verwijder(tstarter* item);
    /// Up: before the previous neighbour (vorigeBuur).
    bool omhoog(tstarter* item);
    /// Down: before the neighbour after the next one, or last on the top level.
    bool omlaag(tstarter* item);
    /// Left: out of the parent, just after it (last of the grandparent when the parent is last).
    bool naarLinks(tstarter* item);
    /// Right: last child of the previous item on its level.
    bool naarRechts(tstarter* item);
    /// A new name for the item.
    void hernoem(tstarter* item, const std::string& naam);
    /// Tells the views that guide fields changed (look, layout, texts).
    void meldVeldenGewijzigd() { emit veldenGewijzigd(); }
    /// Code that changes the child lists of the current guide itself (not through the edits
    /// above) calls this afterwards, so the document forgets what it knew about the tree.
    void boomGewijzigd() { ouders_.clear(); }

    // ---- finding items in the current guide
    // --------------------------------------------------------
    /// The parent of an item (the root for a top-level item); none for the root or an item outside
    /// the tree. Kept in an index, so an edit does not walk the whole tree.
    tstarter* ouderVan(const tstarter* item);
    /// The item's ancestors, the root first and the parent last.
    std::vector<tstarter*> vooroudersVan(const tstarter* item);

signals:
    /// The current guide is about to be replaced or left: views let go of its items.
    void gidsWordtVervangen();
    /// Another guide is current (new, opened, entered, returned to, replaced).
    void gidsVervangen();
    /// A new item is in the tree, with the subtree it brought along.
    void itemToegevoegd(tstarter* item);
    /// The item is out of the tree; it and its subtree are released right after the signal.
    void itemVerwijderd(tstarter* item);
    /// The item (with its subtree) has another place in the tree.
    void itemVerplaatst(tstarter* item);
    void itemHernoemd(tstarter* item);
    void veldenGewijzigd();
    /// Pending edits are to be put into the guide now.
    void vastleggenGevraagd();

private:
    /// Moves the item to index `plek` of `ouder`'s children (the item taken out first).
    void verplaats(tstarter* item, tstarter* ouder, std::size_t plek);
    void wordHuidig();
    /// The previous (next) item on the item's level or that of the nearest ancestor.
    tstarter* buur(const tstarter* item, int richting);
    tstarter* broer(const tstarter* item, int verschuiving);
    bool neemUit(tstarter* item);

    // The first is the top guide, each next one was entered from the one before.
    std::vector<std::unique_ptr<tstartplanning>> gidsen_;
    /// The parent of each item of the current guide, filled from the tree when needed and kept up
    /// to date by the edits; an entry that no longer matches the lists makes it refill.
    std::unordered_map<const tstarter*, tstarter*> ouders_;
};

} // namespace kvp
