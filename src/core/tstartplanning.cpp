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

tstarter* tstartplanning::nieuwItem() {
    auto item = std::make_unique<tstarter>(*this);
    tstarter* p = item.get();
    items_.emplace(p, std::move(item));
    return p;
}

tstarter* tstartplanning::nieuwLeegItem() {
    auto item = std::make_unique<tstarter>(tstarter::Leeg{});
    tstarter* p = item.get();
    items_.emplace(p, std::move(item));
    return p;
}

void tstartplanning::geefAlleItemsVrij() {
    items_.clear();
    wortel = nullptr;
}

void tstartplanning::geefVrij(tstarter* item) {
    if (item == wortel)
        wortel = nullptr;
    items_.erase(item);
}

} // namespace kvp
