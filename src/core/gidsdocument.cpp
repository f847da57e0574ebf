/*
 * Keeps a chain of open guides, each paired with its own undo stack in one QUndoGroup; the last
 * guide in the chain is the current one and its stack is the active one. Each edit first calls
 * legVast so views can commit pending input, then pushes a step onto the current stack, and the
 * steps change the tree through neemUit and zetIn, which keep the parent index ouders_ in line
 * with the children lists. Replacing, entering and leaving a guide emit gidsWordtVervangen before
 * and gidsVervangen after the change, and release the old guides and their stacks only after both.
 * The free functions find parents, siblings and neighbours by walking the tree from the root,
 * without any index.
 */
#include "core/gidsdocument.h"

#include "core/boomwandelingen.h"
#include "core/gidsstappen.h"
#include "platform/paden.h"

#include <QUndoGroup>
#include <QUndoStack>

#include <algorithm>
#include <utility>

namespace kvp {

// False only for teNieuw: a refused newer file leaves the open guide as it is, while the other
// outcomes still give a guide (with a new guide's defaults when expired or not downloaded) that
// replaces it.
bool vervangtOpenGids(LeesUitkomst uitkomst) {
    return uitkomst != LeesUitkomst::teNieuw;
}

// BestandFout and LeesFout from openGids pass through to the caller; nullptr means the file was
// refused and nothing should change.
std::unique_ptr<tstartplanning> leesBruikbareGids(const std::string& bestandsnaam,
                                                  const Melder& melder) {
    GeopendeGids geopend = openGids(bestandsnaam, melder);
    if (!geopend.gids || !vervangtOpenGids(geopend.uitkomst))
        return nullptr;
    return std::move(geopend.gids);
}

// ---- finding items in the tree
// -------------------------------------------------------------------

// The walk keeps its own stack (a deep tree cannot exhaust the call stack) and stops at the item.
std::vector<tstarter*> voorouders(const tstartplanning& gids, const tstarter* item) {
    // The root has no ancestors, so it gives the same empty result as an item that is not in the
    // tree.
    if (!gids.wortel || !item || item == gids.wortel)
        return {};
    // Each entry is a node on the path from the root with the index of its next child to look at,
    // so the entries are exactly the ancestors of the child being checked.
    std::vector<std::pair<tstarter*, std::size_t>> pad{{gids.wortel, 0}};
    while (!pad.empty()) {
        tstarter* knoop = pad.back().first;
        std::size_t& volgende = pad.back().second;
        // Every child of this node has been checked: go back up one level.
        if (volgende == knoop->kinderen.size()) {
            pad.pop_back();
            continue;
        }
        tstarter* kind = knoop->kinderen[volgende++];
        // Example: with root → A → B and the item a child of B, the stack holds root, A, B, so the
        // result is {root, A, B}, parent last.
        if (kind == item) {
            std::vector<tstarter*> uit;
            uit.reserve(pad.size());
            for (const auto& stap : pad)
                uit.push_back(stap.first);
            return uit;
        }
        // Leaves are only compared, never pushed, which keeps the stack to nodes that have
        // children.
        if (!kind->kinderen.empty())
            pad.emplace_back(kind, 0);
    }
    return {};
}

namespace {

// Gives kinderen.size() when the item is not among the children, e.g. 3 for a parent with three
// children.
std::size_t plekIn(const tstarter& ouder, const tstarter* item) {
    return std::size_t(std::find(ouder.kinderen.begin(), ouder.kinderen.end(), item) -
                       ouder.kinderen.begin());
}

// Example: the item at place 0 with verschuiving -1 gives place -1 and so nullptr; no parent also
// gives nullptr.
tstarter* broerVan(const tstarter* ouder, const tstarter* item, int verschuiving) {
    if (!ouder)
        return nullptr;
    const std::ptrdiff_t plek = std::ptrdiff_t(plekIn(*ouder, item)) + verschuiving;
    if (plek < 0 || plek >= std::ptrdiff_t(ouder->kinderen.size()))
        return nullptr;
    return ouder->kinderen[std::size_t(plek)];
}

// Climbs until some level has a sibling in that direction. Example: the item is the last child of
// A and richting is +1: nothing follows it under A, so i becomes A and the sibling after A under
// its parent is returned.
tstarter* buur(const tstartplanning& gids, const tstarter* item, int richting) {
    const std::vector<tstarter*> pad = voorouders(gids, item);
    // From the item up to the top-level item of its branch: the first one with a sibling there.
    const tstarter* i = item;
    // The path is walked in reverse, so the parent is tried first and the root last.
    for (auto ouder = pad.rbegin(); ouder != pad.rend(); ++ouder) {
        if (tstarter* b = broerVan(*ouder, i, richting))
            return b;
        i = *ouder;
    }
    return nullptr;
}

} // namespace

// Top-level items give the root; the root and items outside the tree give nullptr.
tstarter* ouderVan(const tstartplanning& gids, const tstarter* item) {
    const std::vector<tstarter*> pad = voorouders(gids, item);
    return pad.empty() ? nullptr : pad.back();
}

tstarter* broerVoor(const tstartplanning& gids, const tstarter* item) {
    return broerVan(ouderVan(gids, item), item, -1);
}

tstarter* broerNa(const tstartplanning& gids, const tstarter* item) {
    return broerVan(ouderVan(gids, item), item, +1);
}

tstarter* vorigeBuur(const tstartplanning& gids, const tstarter* item) {
    return buur(gids, item, -1);
}

tstarter* volgendeBuur(const tstartplanning& gids, const tstarter* item) {
    return buur(gids, item, +1);
}

// ---- the guides
// ----------------------------------------------------------------------------------

GidsDocument::GidsDocument(QObject* ouder)
    : QObject(ouder), groep_(std::make_unique<QUndoGroup>()) {
    // The document starts with a blank guide, so the chain is never empty.
    gidsen_.push_back(maakOpen(std::make_unique<tstartplanning>()));
    wordHuidig();
}

GidsDocument::~GidsDocument() {
    // huidigeGids is cleared when it points to one of these guides, so it does not point at a
    // guide this destructor releases.
    for (const OpenGids& g : gidsen_)
        if (huidigeGids == g.gids.get())
            huidigeGids = nullptr;
    // Each guide's steps go before the guide (they may hold its items), and before the group.
    sluit(gidsen_);
}

// Only the stacks are released here; the guides go when the vector itself is destroyed.
// Disconnecting first keeps the cleanChanged of a dying stack from reaching meldBewaard.
void GidsDocument::sluit(std::vector<OpenGids>& gidsen) {
    // Innermost first; a stack that goes says it is clean, which is no news to anyone.
    for (auto g = gidsen.rbegin(); g != gidsen.rend(); ++g) {
        g->stapel->disconnect(this);
        g->stapel.reset();
    }
}

// Every stack reports cleanChanged to meldBewaard, so the unsaved flag follows changes at any
// level of the chain.
GidsDocument::OpenGids GidsDocument::maakOpen(std::unique_ptr<tstartplanning> gids) {
    OpenGids uit{std::move(gids), std::make_unique<QUndoStack>()};
    groep_->addStack(uit.stapel.get());
    connect(uit.stapel.get(), &QUndoStack::cleanChanged, this, &GidsDocument::meldBewaard);
    return uit;
}

void GidsDocument::wordHuidig() {
    // The only place the program makes a guide current.
    huidigeGids = gidsen_.back().gids.get();
    groep_->setActiveStack(gidsen_.back().stapel.get());
    ouders_.clear();
    meldBewaard();
}

// Emits nietBewaardGewijzigd only when the combined flag really changes.
void GidsDocument::meldBewaard() {
    const bool nu = nietBewaard();
    if (nu == nietBewaard_)
        return;
    nietBewaard_ = nu;
    emit nietBewaardGewijzigd(nu);
}

bool GidsDocument::nietBewaard(int niveau) const {
    return !gidsen_.at(std::size_t(niveau)).stapel->isClean();
}

// One unsaved level makes the whole document unsaved: a saved nested guide still counts as unsaved
// while an outer guide has steps not yet saved.
bool GidsDocument::nietBewaard() const {
    for (int i = 0; i < diepte(); ++i)
        if (nietBewaard(i))
            return true;
    return false;
}

// For a change that cannot be undone: the recorded steps no longer apply to the guide, so they are
// dropped. clear() leaves the stack clean, so resetClean must come after it; the stack then stays
// not clean until the next save calls setClean.
void GidsDocument::onomkeerbaarGewijzigd() {
    QUndoStack& s = stapel();
    s.clear();
    s.resetClean();
    gids().gewijzigd = true;
}

// ---- the parent index
// --------------------------------------------------------------------------------

tstarter* GidsDocument::ouderVan(const tstarter* item) {
    const tstartplanning& g = gids();
    if (!item || !g.wortel || item == g.wortel)
        return nullptr;
    // A cached parent counts only if it still lists the item, since the children lists can change
    // without zetIn or neemUit updating the index.
    const auto klopt = [item](const tstarter* ouder) {
        return std::find(ouder->kinderen.begin(), ouder->kinderen.end(), item) !=
               ouder->kinderen.end();
    };
    if (auto i = ouders_.find(item); i != ouders_.end() && klopt(i->second))
        return i->second;
    // Not known, or the lists changed: index the whole tree once.
    ouders_.clear();
    ouders_.reserve(g.aantalItems());
    voorElkItem(*g.wortel, [this](tstarter& it) {
        for (tstarter* kind : it.kinderen)
            ouders_[kind] = &it;
    });
    auto i = ouders_.find(item);
    return i == ouders_.end() ? nullptr : i->second;
}

// Each step up uses the index; the result runs from the root to the parent, the same order as the
// free voorouders.
std::vector<tstarter*> GidsDocument::vooroudersVan(const tstarter* item) {
    std::vector<tstarter*> uit;
    for (tstarter* o = ouderVan(item); o; o = ouderVan(o))
        uit.push_back(o);
    std::reverse(uit.begin(), uit.end());
    return uit;
}

tstarter* GidsDocument::broer(const tstarter* item, int verschuiving) {
    return broerVan(ouderVan(item), item, verschuiving);
}

tstarter* GidsDocument::buur(const tstarter* item, int richting) {
    // Same climb as the free buur, but each parent comes from the index instead of a walk from the
    // root.
    for (const tstarter* i = item; i; i = ouderVan(i)) {
        tstarter* ouder = ouderVan(i);
        if (!ouder)
            return nullptr;
        if (tstarter* b = broerVan(ouder, i, richting))
            return b;
    }
    return nullptr;
}

// ---- the tree operations of the steps
// ----------------------------------------------------------------

bool GidsDocument::neemUit(tstarter* item) {
    // False for the root or an item outside the tree; otherwise the item leaves both its parent's
    // list and the index.
    tstarter* ouder = ouderVan(item);
    if (!ouder)
        return false;
    ouder->kinderen.erase(ouder->kinderen.begin() + std::ptrdiff_t(plekIn(*ouder, item)));
    ouders_.erase(item);
    return true;
}

void GidsDocument::zetIn(tstarter* item, tstarter* ouder, std::size_t plek) {
    // A place past the end is clamped, so the item is appended; the index entry is set at once, so
    // ouderVan finds it without reindexing.
    ouder->kinderen.insert(
        ouder->kinderen.begin() + std::ptrdiff_t(std::min(plek, ouder->kinderen.size())), item);
    ouders_[item] = ouder;
}

std::pair<tstarter*, std::size_t> GidsDocument::plaatsVan(tstarter* item) {
    tstarter* ouder = ouderVan(item);
    // Gives (nullptr, 0) for the root or an item outside the tree.
    return {ouder, ouder ? plekIn(*ouder, item) : 0};
}

void GidsDocument::duw(QUndoCommand* stap) {
    stapel().push(stap);
}

// ---- replacing the guide
// ----------------------------------------------------------------------------

void GidsDocument::nieuw() {
    vervang(std::make_unique<tstartplanning>());
}

void GidsDocument::vervang(std::unique_ptr<tstartplanning> nieuw) {
    if (!nieuw)
        return;
    // The views are told before the change so they can let go of the old items; the old chain is
    // moved out and closed only after gidsVervangen.
    emit gidsWordtVervangen();
    // The whole chain goes: the new guide was not entered from any of them. The old guides are
    // released after the views let go of their items.
    std::vector<OpenGids> oud = std::move(gidsen_);
    gidsen_.clear();
    gidsen_.push_back(maakOpen(std::move(nieuw)));
    wordHuidig();
    emit gidsVervangen();
    sluit(oud);
}

bool GidsDocument::open(const std::string& bestandsnaam, const Melder& melder,
                        const std::function<void(tstartplanning&)>& voorbereid) {
    // False when the file was refused; voorbereid runs on the new guide before it becomes current
    // and before any signal.
    std::unique_ptr<tstartplanning> nieuw = leesBruikbareGids(bestandsnaam, melder);
    if (!nieuw)
        return false;
    if (voorbereid)
        voorbereid(*nieuw);
    vervang(std::move(nieuw));
    return true;
}

void GidsDocument::bewaar() {
    bewaar(diepte() - 1);
}

void GidsDocument::bewaar(int niveau) {
    // niveau indexes the chain, 0 being the outermost guide. A failing schrijfgids throws before
    // setClean, so the stack stays not clean and vanInternet keeps its value.
    OpenGids& open = gidsen_.at(std::size_t(niveau));
    tstartplanning& g = *open.gids;
    if (g.bewaarRelatief && g.wortel)
        voorElkItem(*g.wortel, [&g](tstarter& item) {
            if (&item != g.wortel)
                maakrelatief(g, item, true, true, true);
        });
    g.oudeVoortekst = tRVF{};
    g.voortekstIsRtf = false;
    schrijfgids(g);
    g.vanInternet = false;
    open.stapel->setClean();
    // Only the current guide's fields are shown, so only then are the views told that fields such
    // as vanInternet changed.
    if (&g == &gids())
        emit veldenGewijzigd();
}

void GidsDocument::bewaarAls(const std::string& bestandsnaam) {
    tstartplanning& g = gids();
    const std::string oudeNaam = g.bestandsnaam;
    const std::string oudPad = g.volledigPad;
    g.bestandsnaam = bestandsnaam;
    // schrijfgids writes to volledigPad, so the full path must be set before bewaar runs.
    g.volledigPad = expandFileName(bestandsnaam);
    try {
        bewaar();
    } catch (...) {
        // Not written under the new name: the guide keeps the name it had.
        g.bestandsnaam = oudeNaam;
        g.volledigPad = oudPad;
        throw;
    }
}

void GidsDocument::vervangHuidige(std::unique_ptr<tstartplanning> nieuw) {
    if (!nieuw)
        return;
    // Only the innermost guide is swapped; it keeps the old one's oudergids so keerTerug still
    // leads back, and the outer guides with their steps stay as they were.
    nieuw->oudergids = gids().oudergids;
    emit gidsWordtVervangen();
    // The old guide and its steps are released after the views let go of its items.
    std::vector<OpenGids> oud;
    oud.push_back(std::move(gidsen_.back()));
    gidsen_.back() = maakOpen(std::move(nieuw));
    wordHuidig();
    emit gidsVervangen();
    sluit(oud);
}

void GidsDocument::betreed(std::unique_ptr<tstartplanning> genest) {
    if (!genest)
        return;
    // The guide entered gets the current guide as its parent; unlike vervang, the outer guides
    // stay open with their undo stacks.
    genest->oudergids = &gids();
    genest->terugItem = nullptr;
    emit gidsWordtVervangen();
    gidsen_.push_back(maakOpen(std::move(genest)));
    wordHuidig();
    emit gidsVervangen();
}

bool GidsDocument::keerTerug() {
    // At the outermost guide there is nothing to return to.
    if (gidsen_.size() < 2)
        return false;
    emit gidsWordtVervangen();
    std::vector<OpenGids> verlaten;
    verlaten.push_back(std::move(gidsen_.back()));
    gidsen_.pop_back();
    wordHuidig();
    emit gidsVervangen();
    sluit(verlaten);
    return true;
}

void GidsDocument::legVast() {
    // Guards against re-entry: views that commit pending input may call edit methods that call
    // legVast again, and those return at once. The flag is reset on an exception too, so later
    // calls still work.
    if (vastleggen_)
        return;
    vastleggen_ = true;
    try {
        emit vastleggenGevraagd();
    } catch (...) {
        vastleggen_ = false;
        throw;
    }
    vastleggen_ = false;
}

// ---- item edits
// ----------------------------------------------------------------------------------

tstarter* GidsDocument::nieuwItem(tstarter* bij, bool sub, const std::string& naam) {
    tstartplanning& g = gids();
    if (!g.wortel)
        return nullptr;
    legVast();
    tstarter* ouder = g.wortel;
    // With sub the item becomes the last child of bij; without sub it becomes the last child of
    // bij's parent; with no bij, or bij being the root, the last child of the root. The item is
    // made in the pool here and only placed by the step.
    if (bij && sub)
        ouder = bij;
    else if (tstarter* p = bij ? ouderVan(bij) : nullptr)
        ouder = p;
    tstarter* item = g.nieuwItem();
    item->naam = naam;
    duw(new ItemPlaatsing(*this,
                          sub ? QStringLiteral("nieuw sub item") : QStringLiteral("nieuw item"),
                          ItemPlaatsing::erin, {{item, ouder, ouder->kinderen.size()}}));
    return item;
}

void GidsDocument::voegToe(const std::vector<tstarter*>& items, const QString& stap) {
    tstartplanning& g = gids();
    if (!g.wortel || items.empty())
        return;
    legVast();
    std::vector<ItemPlaatsing::Plek> plekken;
    // All items are appended to the root in the given order: with 4 top-level items, three new
    // ones get places 4, 5 and 6, and one step places or undoes them together.
    std::size_t plek = g.wortel->kinderen.size();
    for (tstarter* item : items)
        plekken.push_back({item, g.wortel, plek++});
    duw(new ItemPlaatsing(*this, stap, ItemPlaatsing::erin, std::move(plekken)));
}

void GidsDocument::verwijder(tstarter* item) {
    // legVast comes before plaatsVan because committed input may change the tree; the root or an
    // unknown item gives no step.
    legVast();
    const auto [ouder, plek] = plaatsVan(item);
    if (!ouder)
        return;
    duw(new ItemPlaatsing(*this, QStringLiteral("item verwijderen"), ItemPlaatsing::eruit,
                          {{item, ouder, plek}}));
}

bool GidsDocument::verplaatsStap(tstarter* item, const QString& stap,
                                 const std::function<bool()>& zet) {
    // The move is done at once by zet on the tree and the step only records the place before and
    // after; no step is pushed when the item has no parent or zet refuses.
    if (!item)
        return false;
    legVast();
    const auto van = plaatsVan(item);
    if (!van.first || !zet())
        return false;
    const auto naar = plaatsVan(item);
    duw(new ItemVerplaatsing(*this, stap, item, van, naar));
    return true;
}

bool GidsDocument::omhoog(tstarter* item) {
    // Goes before the previous neighbour, possibly on an outer level. Example: root [P, A] with A
    // [x]: x has no sibling before it, the neighbour is P, so x goes to P's place in the root,
    // giving [x, P, A].
    return verplaatsStap(item, QStringLiteral("item omhoog"), [&] {
        tstarter* voor = buur(item, -1);
        if (!voor || !neemUit(item))
            return false;
        tstarter* ouder = ouderVan(voor);
        zetIn(item, ouder, plekIn(*ouder, voor));
        return true;
    });
}

bool GidsDocument::omlaag(tstarter* item) {
    // daarna is found while the item is still in the tree. Example: root [x, a, b]: the neighbour
    // is a, daarna is b, so x goes to b's place, giving [a, x, b]; with no daarna it goes to the
    // end of the root.
    return verplaatsStap(item, QStringLiteral("item omlaag"), [&] {
        tstarter* volgende = buur(item, +1);
        if (!volgende)
            return false;
        tstarter* daarna = buur(volgende, +1);
        neemUit(item);
        if (daarna) {
            tstarter* ouder = ouderVan(daarna);
            zetIn(item, ouder, plekIn(*ouder, daarna));
        } else {
            tstarter* wortel = gids().wortel;
            zetIn(item, wortel, wortel->kinderen.size());
        }
        return true;
    });
}

bool GidsDocument::naarLinks(tstarter* item) {
    // Outdents: the item follows its former parent. Example: root [P, Q] with P [x]: na is Q, so x
    // goes to Q's place, giving [P, x, Q]. A top-level item refuses.
    return verplaatsStap(item, QStringLiteral("item naar links"), [&] {
        tstarter* ouder = ouderVan(item);
        if (!ouder || ouder == gids().wortel)
            return false;
        tstarter* grootouder = ouderVan(ouder);
        tstarter* na = broer(ouder, +1);
        neemUit(item);
        zetIn(item, grootouder, na ? plekIn(*grootouder, na) : grootouder->kinderen.size());
        return true;
    });
}

bool GidsDocument::naarRechts(tstarter* item) {
    // Indents: the item becomes the last child of its previous sibling; a first child refuses.
    return verplaatsStap(item, QStringLiteral("item naar rechts"), [&] {
        tstarter* voor = broer(item, -1);
        if (!voor)
            return false;
        neemUit(item);
        zetIn(item, voor, voor->kinderen.size());
        return true;
    });
}

void GidsDocument::hernoem(tstarter* item, const std::string& naam) {
    // An unchanged name gives no step.
    if (!item || item->naam == naam)
        return;
    legVast();
    duw(new ItemHernoeming(*this, item, naam));
}

void GidsDocument::wijzigItem(tstarter* item, const QString& stap,
                              const std::function<void(titemvelden&)>& wijziging, bool gewijzigd) {
    if (!item)
        return;
    legVast();
    // The change is tried on a copy of the item's fields; when the stored fields end up equal no
    // step is pushed, otherwise the step sets them.
    titemvelden na = *item;
    wijziging(na);
    if (item->zelfdeOpslag(na))
        return;
    duw(new ItemWijziging(*this, stap, item, na, gewijzigd));
}

// ---- guide edits
// ---------------------------------------------------------------------------------

bool GidsDocument::wijzigGids(const QString& stap,
                              const std::function<void(tstartplanning&)>& wijziging,
                              bool samenvoegen) {
    legVast();
    tstartplanning& g = gids();
    // The change runs on the live guide so it sees the real state; the result is kept and the
    // earlier fields are put back, so the pushed step is what applies it. On an exception the
    // guide is restored and the exception passes on.
    const tgidsvelden voor = g;
    const auto herstel = [&] {
        g.neemInhoudOver(voor);
        g.gewijzigd = voor.gewijzigd;
    };
    try {
        wijziging(g);
    } catch (...) {
        herstel();
        throw;
    }
    const tgidsvelden na = g;
    herstel();
    if (g.zelfdeInhoud(na))
        return false;
    duw(new GidsWijziging(*this, stap, voor, na, samenvoegen));
    return true;
}

bool GidsDocument::wijzigAlles(const QString& stap,
                               const std::function<void(tstartplanning&)>& wijziging) {
    legVast();
    tstartplanning& g = gids();
    // Like wijzigGids, but every item's fields are saved as well; only items whose stored fields
    // differ after the change enter the step.
    const tgidsvelden gidsVoor = g;
    std::vector<std::pair<tstarter*, titemvelden>> itemsVoor;
    itemsVoor.reserve(g.aantalItems());
    if (g.wortel)
        voorElkItem(*g.wortel, [&](tstarter& it) { itemsVoor.emplace_back(&it, it); });
    const auto herstel = [&] {
        g.neemInhoudOver(gidsVoor);
        g.gewijzigd = gidsVoor.gewijzigd;
        for (auto& [item, velden] : itemsVoor)
            item->neemOpslagOver(velden);
    };
    try {
        wijziging(g);
    } catch (...) {
        herstel();
        throw;
    }
    AllesWijziging::Items items;
    for (auto& [item, velden] : itemsVoor)
        if (!item->zelfdeOpslag(velden))
            items.push_back({item, velden, *item});
    const tgidsvelden gidsNa = g;
    herstel();
    // Nothing changed in the guide or any item: no step.
    if (items.empty() && g.zelfdeInhoud(gidsNa))
        return false;
    duw(new AllesWijziging(*this, stap, gidsVoor, gidsNa, std::move(items)));
    return true;
}

void GidsDocument::beginStap(const QString& stap) {
    // legVast runs before the macro opens, so steps it causes are pushed on their own and are not
    // part of the macro; each beginStap needs a matching eindStap.
    legVast();
    stapel().beginMacro(stap);
}

void GidsDocument::eindStap() {
    stapel().endMacro();
}

} // namespace kvp
