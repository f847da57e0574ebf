#pragma once
// The open guides and every edit of them. The document owns the current guide and the guides it
// was entered from: a guide opened from an item of another guide keeps that guide as `oudergids`
// (and the item as the caller's `terugItem`), and returning ("Einde") steps back one level.
// `huidigeGids` always points at the innermost guide of the document that changed it last.
//
// Every edit is one step on the undo stack of the guide it changes (QUndoStack, one per open
// guide, gathered in a QUndoGroup whose active stack is the current guide's): the tree edits of
// the authoring page, a field of an item, the guide's own fields. The views (the item trees, the
// property panel, the header and titles) follow the signals, whether a step is done, undone or
// redone. A guide is unsaved while its stack is not clean; opening and saving make it clean.
// Edits that also change files on disk (restyling) cannot be taken back: they empty the stack and
// leave the guide unsaved.
//
// The item tree lives in the items' `kinderen` lists, which always hold it. A removed branch stays
// alive inside its step until the step is gone, so taking the removal back puts the same items
// back. Views keep their own state (expanded, top and selected entry) in the items' view marks.
//
// Before every edit, and before a command that works on the whole guide, `legVast` asks whoever
// holds edits not yet in the guide (the property panel) to put them there first.

#include "core/gidsbestand.h"
#include "core/tstartplanning.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QUndoCommand;
class QUndoGroup;
class QUndoStack;

namespace kvp {

class GidsStap;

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
    tstartplanning& gids() const { return *gidsen_.back().gids; }
    /// How many guides the chain holds: 1 when no nested guide is open.
    int diepte() const { return int(gidsen_.size()); }
    /// The guide at `niveau` of the chain (0: the top guide).
    tstartplanning& gidsOp(int niveau) const { return *gidsen_.at(std::size_t(niveau)).gids; }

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
    /// (schrijfgids; throws SchrijfFout, the guide then keeps its state). The guide is saved then.
    void bewaar();
    /// Saves the guide at `niveau` of the chain to its own file in the same way.
    void bewaar(int niveau);
    /// Save as: the guide takes the new name and is written; when writing fails it keeps the name
    /// it had and the error is thrown on.
    void bewaarAls(const std::string& bestandsnaam);
    /// The current guide read again (an update) takes its place in the chain, so "Einde" still
    /// returns to the guide it was entered from. The guides it was entered from keep their edits.
    void vervangHuidige(std::unique_ptr<tstartplanning> nieuw);
    /// A nested guide becomes current with the current one as its `oudergids`.
    void betreed(std::unique_ptr<tstartplanning> genest);
    /// Back to the calling guide; false (nothing changed) in the top guide.
    bool keerTerug();

    // ---- saved or not --------------------------------------------------------------------------
    /// The undo stack of the current guide, and the group whose active stack it is.
    QUndoStack& stapel() const { return *gidsen_.back().stapel; }
    QUndoGroup& stapels() const { return *groep_; }
    /// Whether the guide at `niveau` of the chain has edits that are not saved.
    bool nietBewaard(int niveau) const;
    /// Whether any guide of the chain has edits that are not saved.
    bool nietBewaard() const;
    /// Whole-guide work changed the current guide together with files on disk: it cannot be taken
    /// back. The stack is emptied and the guide stays unsaved.
    void onomkeerbaarGewijzigd();

    /// Asks for every pending edit to be put into the guide (vastleggenGevraagd). An edit made
    /// while the request runs does not ask again.
    void legVast();

    // ---- item edits: each one step -------------------------------------------------------------
    /// A new item named `naam`: as the last child of `bij` (sub), or else as the last item of
    /// `bij`'s level (the top level without `bij`). Marks the guide changed.
    tstarter* nieuwItem(tstarter* bij, bool sub, const std::string& naam);
    /// Appends items with their subtrees (made in the current guide's pool, child lists filled)
    /// as the last top-level items. Marks the guide changed.
    void voegToe(const std::vector<tstarter*>& items, const QString& stap);
    /// Takes the item with its subtree out of the tree. Marks the guide changed.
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
    /// Changes fields of one item as one step named `stap`; nothing happens when nothing changes.
    /// Steps with the same name on the same item right after each other are one step (typing in
    /// one field, dragging one splitter). `gewijzigd`: the step marks the guide changed.
    void wijzigItem(tstarter* item, const QString& stap,
                    const std::function<void(titemvelden&)>& wijziging, bool gewijzigd = true);
    template <class T, class W>
    void zetItemVeld(tstarter* item, T titemvelden::*veld, W waarde, const QString& stap) {
        wijzigItem(item, stap, [&](titemvelden& v) { v.*veld = std::move(waarde); });
    }

    // ---- guide edits: each one step -----------------------------------------------------------
    /// Changes the current guide's own fields (look, texts, layout, rights, dates, addresses) as
    /// one step named `stap`: the work runs on the guide (a dialog may ask meanwhile), and what it
    /// changed becomes the step. False when nothing changed. `samenvoegen`: the step joins the one
    /// right before it of the same name.
    bool wijzigGids(const QString& stap, const std::function<void(tstartplanning&)>& wijziging,
                    bool samenvoegen = false);
    template <class T> bool zetGidsVeld(T tgidsvelden::*veld, T waarde, const QString& stap) {
        return wijzigGids(stap, [&](tstartplanning& g) { g.*veld = std::move(waarde); });
    }
    /// Whole-guide work that may change the fields of any item and of the guide (not the tree):
    /// one step holding what changed. False when nothing changed.
    bool wijzigAlles(const QString& stap, const std::function<void(tstartplanning&)>& wijziging);
    /// Several edits as one step: between begin and eind every edit joins it.
    void beginStap(const QString& stap);
    void eindStap();

    /// Tells the views that the current guide's fields changed without a step (the window took
    /// them over for a save).
    void meldVeldenGewijzigd() { emit veldenGewijzigd(); }

    // ---- finding items in the current guide ----------------------------------------------------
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
    /// An item is in the tree (again), with its subtree.
    void itemToegevoegd(tstarter* item);
    /// The item is out of the tree, with its subtree; views let go of them.
    void itemVerwijderd(tstarter* item);
    /// The item (with its subtree) has another place in the tree.
    void itemVerplaatst(tstarter* item);
    void itemHernoemd(tstarter* item);
    /// Fields of the item changed (not its name or place).
    void itemGewijzigd(tstarter* item);
    /// The current guide's own fields changed.
    void veldenGewijzigd();
    /// Pending edits are to be put into the guide now.
    void vastleggenGevraagd();
    /// Whether any guide of the chain is unsaved changed.
    void nietBewaardGewijzigd(bool nietBewaard);

private:
    friend class GidsStap;

    /// One guide of the chain with its steps. The steps go before the guide: a step may hold
    /// items of it.
    struct OpenGids {
        std::unique_ptr<tstartplanning> gids;
        std::unique_ptr<QUndoStack> stapel;
    };
    OpenGids maakOpen(std::unique_ptr<tstartplanning> gids);
    /// Releases guides with their steps, each guide's steps first.
    void sluit(std::vector<OpenGids>& gidsen);
    void wordHuidig();
    void duw(QUndoCommand* stap);
    void meldBewaard();

    // The tree operations the steps are made of; they keep the parent index and send the signals.
    /// Takes the item out of its parent's list; false when it is not in the tree.
    bool neemUit(tstarter* item);
    /// Puts the item at index `plek` of `ouder`'s children.
    void zetIn(tstarter* item, tstarter* ouder, std::size_t plek);
    /// The item's parent and its index there.
    std::pair<tstarter*, std::size_t> plaatsVan(tstarter* item);
    /// Moves the item as the tree edit `zet` decides and records it as one step.
    bool verplaatsStap(tstarter* item, const QString& stap, const std::function<bool()>& zet);
    /// The previous (next) item on the item's level or that of the nearest ancestor.
    tstarter* buur(const tstarter* item, int richting);
    tstarter* broer(const tstarter* item, int verschuiving);

    std::unique_ptr<QUndoGroup> groep_;
    // The first is the top guide, each next one was entered from the one before.
    std::vector<OpenGids> gidsen_;
    /// The parent of each item of the current guide, filled from the tree when needed and kept up
    /// to date by the edits; an entry that no longer matches the lists makes it refill.
    std::unordered_map<const tstarter*, tstarter*> ouders_;
    bool vastleggen_ = false;
    bool nietBewaard_ = false;
};

} // namespace kvp
