#include "core/gidsdocument.h"

#include "core/boomwandelingen.h"
#include "platform/paden.h"

#include <algorithm>
#include <utility>

namespace kvp {

bool vervangtOpenGids(LeesUitkomst uitkomst) {
    return uitkomst != LeesUitkomst::teNieuw;
}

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
    if (!gids.wortel || !item || item == gids.wortel)
        return {};
    std::vector<std::pair<tstarter*, std::size_t>> pad{{gids.wortel, 0}};
    while (!pad.empty()) {
        tstarter* knoop = pad.back().first;
        std::size_t& volgende = pad.back().second;
        if (volgende == knoop->kinderen.size()) {
            pad.pop_back();
            continue;
        }
        tstarter* kind = knoop->kinderen[volgende++];
        if (kind == item) {
            std::vector<tstarter*> uit;
            uit.reserve(pad.size());
            for (const auto& stap : pad)
                uit.push_back(stap.first);
            return uit;
        }
        if (!kind->kinderen.empty())
            pad.emplace_back(kind, 0);
    }
    return {};
}

namespace {

std::size_t plekIn(const tstarter& ouder, const tstarter* item) {
    return std::size_t(std::find(ouder.kinderen.begin(), ouder.kinderen.end(), item) -
                       ouder.kinderen.begin());
}

tstarter* broerVan(const tstarter* ouder, const tstarter* item, int verschuiving) {
    if (!ouder)
        return nullptr;
    const std::ptrdiff_t plek = std::ptrdiff_t(plekIn(*ouder, item)) + verschuiving;
    if (plek < 0 || plek >= std::ptrdiff_t(ouder->kinderen.size()))
        return nullptr;
    return ouder->kinderen[std::size_t(plek)];
}

tstarter* buur(const tstartplanning& gids, const tstarter* item, int richting) {
    const std::vector<tstarter*> pad = voorouders(gids, item);
    // From the item up to the top-level item of its branch: the first one with a sibling there.
    const tstarter* i = item;
    for (auto ouder = pad.rbegin(); ouder != pad.rend(); ++ouder) {
        if (tstarter* b = broerVan(*ouder, i, richting))
            return b;
        i = *ouder;
    }
    return nullptr;
}

} // namespace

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

GidsDocument::GidsDocument(QObject* ouder) : QObject(ouder) {
    gidsen_.push_back(std::make_unique<tstartplanning>());
    wordHuidig();
}

GidsDocument::~GidsDocument() {
    for (const auto& g : gidsen_)
        if (huidigeGids == g.get())
            huidigeGids = nullptr;
}

void GidsDocument::wordHuidig() {
    // The only place the program makes a guide current.
    huidigeGids = gidsen_.back().get();
    ouders_.clear();
}

// ---- the parent index
// --------------------------------------------------------------------------------

tstarter* GidsDocument::ouderVan(const tstarter* item) {
    const tstartplanning& g = gids();
    if (!item || !g.wortel || item == g.wortel)
        return nullptr;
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
    for (const tstarter* i = item; i; i = ouderVan(i)) {
        tstarter* ouder = ouderVan(i);
        if (!ouder)
            return nullptr;
        if (tstarter* b = broerVan(ouder, i, richting))
            return b;
    }
    return nullptr;
}

bool GidsDocument::neemUit(tstarter* item) {
    tstarter* ouder = ouderVan(item);
    if (!ouder)
        return false;
    ouder->kinderen.erase(ouder->kinderen.begin() + std::ptrdiff_t(plekIn(*ouder, item)));
    ouders_.erase(item);
    return true;
}

void GidsDocument::nieuw() {
    vervang(std::make_unique<tstartplanning>());
}

void GidsDocument::vervang(std::unique_ptr<tstartplanning> nieuw) {
    if (!nieuw)
        return;
    emit gidsWordtVervangen();
    // The whole chain goes: the new guide was not entered from any of them. The old guides are
    // released after the views let go of their items.
    std::vector<std::unique_ptr<tstartplanning>> oud = std::move(gidsen_);
    gidsen_.clear();
    gidsen_.push_back(std::move(nieuw));
    wordHuidig();
    emit gidsVervangen();
}

bool GidsDocument::open(const std::string& bestandsnaam, const Melder& melder,
                        const std::function<void(tstartplanning&)>& voorbereid) {
    std::unique_ptr<tstartplanning> nieuw = leesBruikbareGids(bestandsnaam, melder);
    if (!nieuw)
        return false;
    if (voorbereid)
        voorbereid(*nieuw);
    vervang(std::move(nieuw));
    return true;
}

void GidsDocument::bewaar() {
    tstartplanning& g = gids();
    if (g.bewaarRelatief && g.wortel)
        voorElkItem(*g.wortel, [&g](tstarter& item) {
            if (&item != g.wortel)
                maakrelatief(g, item, true, true, true);
        });
    g.oudeVoortekst = tRVF{};
    g.voortekstIsRtf = false;
    schrijfgids(g);
    g.vanInternet = false;
}

void GidsDocument::bewaarAls(const std::string& bestandsnaam) {
    tstartplanning& g = gids();
    const std::string oudeNaam = g.bestandsnaam;
    const std::string oudPad = g.volledigPad;
    g.bestandsnaam = bestandsnaam;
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
    emit gidsWordtVervangen();
    // The old guide is released after the views let go of its items.
    std::unique_ptr<tstartplanning> oud = std::move(gidsen_.back());
    gidsen_.back() = std::move(nieuw);
    wordHuidig();
    emit gidsVervangen();
}

void GidsDocument::betreed(std::unique_ptr<tstartplanning> genest) {
    if (!genest)
        return;
    genest->oudergids = &gids();
    genest->terugItem = nullptr;
    emit gidsWordtVervangen();
    gidsen_.push_back(std::move(genest));
    wordHuidig();
    emit gidsVervangen();
}

bool GidsDocument::keerTerug() {
    if (gidsen_.size() < 2)
        return false;
    emit gidsWordtVervangen();
    std::unique_ptr<tstartplanning> verlaten = std::move(gidsen_.back());
    gidsen_.pop_back();
    wordHuidig();
    emit gidsVervangen();
    return true;
}

void GidsDocument::legVast() {
    emit vastleggenGevraagd();
}

// ---- item edits
// ----------------------------------------------------------------------------------

tstarter* GidsDocument::nieuwItem(tstarter* bij, bool sub, const std::string& naam) {
    tstartplanning& g = gids();
    if (!g.wortel)
        return nullptr;
    tstarter* ouder = g.wortel;
    if (bij && sub)
        ouder = bij;
    else if (tstarter* p = bij ? ouderVan(bij) : nullptr)
        ouder = p;
    tstarter* item = g.nieuwItem();
    item->naam = naam;
    ouder->kinderen.push_back(item);
    ouders_[item] = ouder;
    g.gewijzigd = true;
    emit itemToegevoegd(item);
    return item;
}

void GidsDocument::voegToe(tstarter* item) {
    tstartplanning& g = gids();
    if (!g.wortel || !item)
        return;
    g.wortel->kinderen.push_back(item);
    // The subtree's parents are learnt again on the next look-up.
    ouders_.clear();
    g.gewijzigd = true;
    emit itemToegevoegd(item);
}

void GidsDocument::verwijder(tstarter* item) {
    tstartplanning& g = gids();
    if (!neemUit(item))
        return;
    g.gewijzigd = true;
    emit itemVerwijderd(item);
    std::vector<tstarter*> weg;
    voorElkItem(*item, [&weg](tstarter& it) { weg.push_back(&it); });
    for (tstarter* it : weg) {
        ouders_.erase(it);
        if (g.terugItem == it)
            g.terugItem = nullptr;
        g.geefVrij(it);
    }
}

void GidsDocument::verplaats(tstarter* item, tstarter* ouder, std::size_t plek) {
    ouder->kinderen.insert(
        ouder->kinderen.begin() + std::ptrdiff_t(std::min(plek, ouder->kinderen.size())), item);
    ouders_[item] = ouder;
    emit itemVerplaatst(item);
}

bool GidsDocument::omhoog(tstarter* item) {
    tstarter* voor = buur(item, -1);
    if (!voor || !neemUit(item))
        return false;
    tstarter* ouder = ouderVan(voor);
    verplaats(item, ouder, plekIn(*ouder, voor));
    return true;
}

bool GidsDocument::omlaag(tstarter* item) {
    tstarter* volgende = buur(item, +1);
    if (!volgende)
        return false;
    tstarter* daarna = buur(volgende, +1);
    neemUit(item);
    if (daarna) {
        tstarter* ouder = ouderVan(daarna);
        verplaats(item, ouder, plekIn(*ouder, daarna));
    } else {
        tstarter* wortel = gids().wortel;
        verplaats(item, wortel, wortel->kinderen.size());
    }
    return true;
}

bool GidsDocument::naarLinks(tstarter* item) {
    tstarter* ouder = ouderVan(item);
    if (!ouder || ouder == gids().wortel)
        return false;
    tstarter* grootouder = ouderVan(ouder);
    tstarter* na = broer(ouder, +1);
    neemUit(item);
    verplaats(item, grootouder, na ? plekIn(*grootouder, na) : grootouder->kinderen.size());
    return true;
}

bool GidsDocument::naarRechts(tstarter* item) {
    tstarter* voor = broer(item, -1);
    if (!voor)
        return false;
    neemUit(item);
    verplaats(item, voor, voor->kinderen.size());
    return true;
}

void GidsDocument::hernoem(tstarter* item, const std::string& naam) {
    if (!item || item->naam == naam)
        return;
    item->naam = naam;
    emit itemHernoemd(item);
}

} // namespace kvp
