#include "core/tstartplanning.h"

#include <algorithm>
#include <new>

namespace kvp {

namespace {

/// The fields that say where a guide is and how it was reached, not what it holds.
struct Plaats {
    bool gewijzigd;
    tstarter* wortel;
    std::string bestandsnaam, volledigPad, gidsMap;
    tstartplanning* oudergids;
    tstarter* terugItem;
    bool vanInternet;

    explicit Plaats(const tgidsvelden& g)
        : gewijzigd(g.gewijzigd), wortel(g.wortel), bestandsnaam(g.bestandsnaam),
          volledigPad(g.volledigPad), gidsMap(g.gidsMap), oudergids(g.oudergids),
          terugItem(g.terugItem), vanInternet(g.vanInternet) {}
    void zetIn(tgidsvelden& g) const {
        g.gewijzigd = gewijzigd;
        g.wortel = wortel;
        g.bestandsnaam = bestandsnaam;
        g.volledigPad = volledigPad;
        g.gidsMap = gidsMap;
        g.oudergids = oudergids;
        g.terugItem = terugItem;
        g.vanInternet = vanInternet;
    }
};

} // namespace

bool tgidsvelden::zelfdeInhoud(const tgidsvelden& ander) const {
    tgidsvelden zelfdePlaats = ander;
    Plaats(*this).zetIn(zelfdePlaats);
    return *this == zelfdePlaats;
}

void tgidsvelden::neemInhoudOver(const tgidsvelden& ander) {
    const Plaats plaats(*this);
    *this = ander;
    plaats.zetIn(*this);
}

bool standaardRelatief = false;
tstartplanning* huidigeGids = nullptr;

namespace {
/// How far ahead of the reader the places of items are fetched, and the processor's cache line.
constexpr std::size_t plaatsenVooruit = 8;
constexpr std::size_t cacheRegel = 64;
} // namespace

struct tstartplanning::Blok {
    alignas(tstarter) std::byte ruimte[itemsPerBlok * sizeof(tstarter)];
};

void tstartplanning::BlokWeg::operator()(Blok* b) const {
    delete b;
}

tstartplanning::tstartplanning() {
    zetStandaard();
}

tstartplanning::~tstartplanning() {
    geefAlleItemsVrij();
}

void tstartplanning::resetNaarStandaard() {
    geefAlleItemsVrij();
    static_cast<tgidsvelden&>(*this) = tgidsvelden{};
    zetStandaard();
}

void tstartplanning::zetStandaard() {
    bewaarRelatief = standaardRelatief;
    rechten.fill(true);
    wortel = nieuwItem();
    wortel->naam = "Eerste opdracht";
    tstarter* eerste = nieuwItem();
    eerste->naam = "Item 1";
    wortel->kinderen.push_back(eerste);
}

void* tstartplanning::plaatsVoorItem() {
    if (!vrij_.empty()) {
        void* plek = vrij_.back();
        vrij_.pop_back();
        return plek;
    }
    if (volgendePlek_ == itemsPerBlok) {
        blokken_.emplace_back(new Blok);
        volgendePlek_ = 0;
    }
    std::byte* plek = blokken_.back()->ruimte + sizeof(tstarter) * volgendePlek_++;
    // The reader fills the places one after the other, in memory that is seldom in the cache:
    // asking for a later place now lets the processor fetch it while this item is read.
    if (volgendePlek_ + plaatsenVooruit <= itemsPerBlok)
        for (std::size_t i = 0; i < sizeof(tstarter); i += cacheRegel)
            __builtin_prefetch(plek + plaatsenVooruit * sizeof(tstarter) + i, 1);
    return plek;
}

tstarter* tstartplanning::neem(tstarter* item) {
    item->poolPlek_ = items_.size();
    items_.push_back(item);
    return item;
}

namespace {

/// Makes room for one more element beforehand (growing geometrically), so that adding it cannot
/// fail once an item has been made or destroyed.
template <typename T> void ruimteVoorEen(std::vector<T>& v) {
    if (v.size() == v.capacity())
        v.reserve(std::max<std::size_t>(16, 2 * v.capacity()));
}

} // namespace

tstarter* tstartplanning::nieuwItem() {
    ruimteVoorEen(items_);
    return neem(new (plaatsVoorItem()) tstarter(*this));
}

tstarter* tstartplanning::nieuwLeegItem() {
    ruimteVoorEen(items_);
    return neem(new (plaatsVoorItem()) tstarter(tstarter::Leeg{}));
}

void tstartplanning::geefAlleItemsVrij() {
    for (tstarter* item : items_)
        item->~tstarter();
    items_.clear();
    vrij_.clear();
    blokken_.clear();
    teksten_.leeg();
    volgendePlek_ = itemsPerBlok;
    wortel = nullptr;
}

void tstartplanning::geefVrij(tstarter* item) {
    if (!item)
        return;
    const std::size_t plek = item->poolPlek_;
    if (plek >= items_.size() || items_[plek] != item)
        return; // not an item of this guide
    if (item == wortel)
        wortel = nullptr;
    // The last item takes the released one's place in the list.
    items_[plek] = items_.back();
    items_[plek]->poolPlek_ = plek;
    items_.pop_back();
    ruimteVoorEen(vrij_);
    item->~tstarter();
    vrij_.push_back(item);
}

} // namespace kvp
