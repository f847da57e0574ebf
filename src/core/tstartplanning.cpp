#include "core/tstartplanning.h"

namespace kvp {

bool standaardRelatief = false;
tstartplanning* huidigeGids = nullptr;

tstartplanning::tstartplanning() { zetStandaard(); }

tstartplanning::~tstartplanning() = default;

void tstartplanning::resetNaarStandaard() {
    items_.clear();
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

tstarter* tstartplanning::neem(std::unique_ptr<tstarter> item) {
    item->poolPlek_ = items_.size();
    items_.push_back(std::move(item));
    return items_.back().get();
}

tstarter* tstartplanning::nieuwItem() { return neem(std::make_unique<tstarter>(*this)); }

tstarter* tstartplanning::nieuwLeegItem() {
    return neem(std::make_unique<tstarter>(tstarter::Leeg{}));
}

void tstartplanning::geefAlleItemsVrij() {
    items_.clear();
    wortel = nullptr;
}

void tstartplanning::geefVrij(tstarter* item) {
    if (!item)
        return;
    const std::size_t plek = item->poolPlek_;
    if (plek >= items_.size() || items_[plek].get() != item)
        return; // not an item of this guide
    if (item == wortel)
        wortel = nullptr;
    // The last item takes the released one's place.
    if (plek + 1 != items_.size()) {
        items_[plek] = std::move(items_.back());
        items_[plek]->poolPlek_ = plek;
    }
    items_.pop_back();
}

} // namespace kvp
