/*
 * The undo steps of guide edits. Each step is bound to the guide that is current when it is made
 * and records that guide's `gewijzigd` flag before it and the one it sets: redo sets the flag
 * after, undo restores the flag before. Item placements put subtrees into or take them out of the
 * tree at recorded places, moves and renames swap a place or a name, and field steps swap stored
 * snapshots of one item, of the guide, or of both. Each redo and undo sends the document's signal
 * after the change, so views follow a step whichever way it runs.
 */
#include "core/gidsstappen.h"

#include "core/boomwandelingen.h"

#include <algorithm>

namespace kvp {

// With `markeert` false the step leaves the flag as it found it: an unchanged guide stays
// unchanged on redo, and undo puts back the flag the guide had when the step was made.
GidsStap::GidsStap(GidsDocument& document, const QString& tekst, bool markeert)
    : QUndoCommand(tekst), document_(document), gids_(document.gids()),
      gewijzigdVoor_(document.gids().gewijzigd), gewijzigdNa_(markeert || gewijzigdVoor_) {}

void GidsStap::markeer() {
    gids_.gewijzigd = gewijzigdNa_;
}

void GidsStap::herstelMarkering() {
    gids_.gewijzigd = gewijzigdVoor_;
}

// ---- items in and out of the tree
// -------------------------------------------------------------------

ItemPlaatsing::ItemPlaatsing(GidsDocument& document, const QString& tekst, Richting richting,
                             std::vector<Plek> plekken)
    : GidsStap(document, tekst, true), richting_(richting), plekken_(std::move(plekken)),
      inBoom_(richting == eruit) {}

// A step whose items are out of the tree owns them: every item of each subtree is collected first
// and only then released, so the walk never visits a released item. Items still in the tree belong
// to the guide and are left alone.
ItemPlaatsing::~ItemPlaatsing() {
    if (inBoom_)
        return;
    for (const Plek& p : plekken_) {
        std::vector<tstarter*> weg;
        voorElkItem(*p.item, [&weg](tstarter& it) { weg.push_back(&it); });
        for (tstarter* it : weg)
            gids_.geefVrij(it);
    }
}

// A step of direction erin inserts on redo and removes on undo; eruit the other way round.
void ItemPlaatsing::redo() {
    if (richting_ == erin)
        zetErin();
    else
        haalEruit();
    markeer();
}

void ItemPlaatsing::undo() {
    if (richting_ == erin)
        haalEruit();
    else
        zetErin();
    herstelMarkering();
}

void ItemPlaatsing::zetErin() {
    // In the order they were taken out in reverse, so every index is the one it was.
    for (const Plek& p : plekken_) {
        zetIn(p.item, p.ouder, p.plek);
        emit document_.itemToegevoegd(p.item);
    }
    // The guide's `terugItem` was held here when its item left the tree; it is put back now the
    // item is in the tree again.
    if (terugItem_) {
        gids_.terugItem = terugItem_;
        terugItem_ = nullptr;
    }
    inBoom_ = true;
}

void ItemPlaatsing::haalEruit() {
    // Removal runs over the places in reverse, the mirror of zetErin, so that each index is still
    // right when its item is taken out.
    for (auto p = plekken_.rbegin(); p != plekken_.rend(); ++p) {
        // An item that is not in the tree is skipped, and no signal is sent for it.
        if (!neemUit(p->item))
            continue;
        emit document_.itemVerwijderd(p->item);
        // When the guide's `terugItem` lies in the removed subtree, the step takes it over, so the
        // guide never points at an item that is out of the tree.
        voorElkItem(*p->item, [this](tstarter& it) {
            if (gids_.terugItem == &it) {
                terugItem_ = &it;
                gids_.terugItem = nullptr;
            }
        });
    }
    inBoom_ = false;
}

// ---- moves and names
// --------------------------------------------------------------------------------

ItemVerplaatsing::ItemVerplaatsing(GidsDocument& document, const QString& tekst, tstarter* item,
                                   Plaats van, Plaats naar)
    : GidsStap(document, tekst, false), item_(item), van_(van), naar_(naar) {}

// Used for both directions: redo with `naar_`, undo with `van_`; exactly one itemVerplaatst is
// sent per move.
void ItemVerplaatsing::zet(Plaats plaats) {
    // Each place is the index in the parent's list without the item itself.
    neemUit(item_);
    zetIn(item_, plaats.first, plaats.second);
    emit document_.itemVerplaatst(item_);
}

// A rename does not mark the guide changed; the old name is taken when the step is made.
ItemHernoeming::ItemHernoeming(GidsDocument& document, tstarter* item, std::string naam)
    : GidsStap(document, QStringLiteral("naam wijzigen"), false), item_(item), oud_(item->naam),
      nieuw_(std::move(naam)) {}

void ItemHernoeming::zet(const std::string& naam) {
    item_->naam = naam;
    emit document_.itemHernoemd(item_);
}

// ---- fields
// ---------------------------------------------------------------------------------------

ItemWijziging::ItemWijziging(GidsDocument& document, const QString& tekst, tstarter* item,
                             titemvelden na, bool markeert)
    : GidsStap(document, tekst, markeert), item_(item), voor_(*item), na_(std::move(na)) {}

// The stored fields are taken over from the snapshot, and only then are views told.
void ItemWijziging::redo() {
    item_->neemOpslagOver(na_);
    markeer();
    emit document_.itemGewijzigd(item_);
}

void ItemWijziging::undo() {
    item_->neemOpslagOver(voor_);
    herstelMarkering();
    emit document_.itemGewijzigd(item_);
}

// Joins only a following step on the same item with the same text: this step takes its after state
// and keeps its own before state. When that after state equals the before state (a field typed
// back to what it was), the step is marked obsolete so the stack drops it.
bool ItemWijziging::mergeWith(const QUndoCommand* ander) {
    const auto* volgende = static_cast<const ItemWijziging*>(ander);
    if (volgende->item_ != item_ || volgende->text() != text())
        return false;
    na_ = volgende->na_;
    // Typed back to what it was: no step at all.
    setObsolete(voor_.zelfdeOpslag(na_));
    return true;
}

// The mark after this step comes from the `gewijzigd` flag held in the after snapshot, not from
// the `markeert` argument.
GidsWijziging::GidsWijziging(GidsDocument& document, const QString& tekst, tgidsvelden voor,
                             tgidsvelden na, bool samenvoegen)
    : GidsStap(document, tekst, false), voor_(std::move(voor)), na_(std::move(na)),
      samenvoegen_(samenvoegen) {
    zetMarkeringNa(na_.gewijzigd);
}

void GidsWijziging::zet(const tgidsvelden& velden) {
    gids_.neemInhoudOver(velden);
    markeer();
    emit document_.veldenGewijzigd();
}

void GidsWijziging::undo() {
    gids_.neemInhoudOver(voor_);
    herstelMarkering();
    emit document_.veldenGewijzigd();
}

// Only the text is compared; the joined step's after snapshot and its `gewijzigd` flag replace
// this step's, and a step that ends where it began becomes obsolete.
bool GidsWijziging::mergeWith(const QUndoCommand* ander) {
    const auto* volgende = static_cast<const GidsWijziging*>(ander);
    if (volgende->text() != text())
        return false;
    na_ = volgende->na_;
    zetMarkeringNa(na_.gewijzigd);
    setObsolete(voor_.zelfdeInhoud(na_));
    return true;
}

AllesWijziging::AllesWijziging(GidsDocument& document, const QString& tekst, tgidsvelden voor,
                               tgidsvelden na, Items items)
    : GidsStap(document, tekst, false), voor_(std::move(voor)), na_(std::move(na)),
      items_(std::move(items)) {
    zetMarkeringNa(na_.gewijzigd);
}

// The guide's fields and all items are changed before any signal, so every view that reacts sees
// the whole change.
void AllesWijziging::redo() {
    gids_.neemInhoudOver(na_);
    for (Item& i : items_)
        i.item->neemOpslagOver(i.na);
    markeer();
    emit document_.veldenGewijzigd();
    for (Item& i : items_)
        emit document_.itemGewijzigd(i.item);
}

// The mirror of redo: the before snapshots first, then the signals.
void AllesWijziging::undo() {
    gids_.neemInhoudOver(voor_);
    for (Item& i : items_)
        i.item->neemOpslagOver(i.voor);
    herstelMarkering();
    emit document_.veldenGewijzigd();
    for (Item& i : items_)
        emit document_.itemGewijzigd(i.item);
}

} // namespace kvp
