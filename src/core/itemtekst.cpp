#include "core/itemtekst.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace kvp {

namespace {

constexpr std::size_t kopMaat = TekstBlokken::kopMaat;
/// The blocks grow from the first to the largest size: a small guide takes little room, a large
/// one few blocks.
constexpr std::size_t eersteBlok = std::size_t(4) << 10;
constexpr std::size_t grootsteBlok = std::size_t(256) << 10;

} // namespace

// ---- TekstBlokken ---------------------------------------------------------------------------

char* TekstBlokken::nieuwBlok(std::size_t nodig) {
    // A text larger than a block gets a block of its own; the current one stays in use.
    const std::size_t volgende =
        blokMaat_ == 0 ? eersteBlok : std::min(grootsteBlok, 2 * blokMaat_);
    const std::size_t maat = std::max(volgende, nodig);
    if (maat == volgende)
        blokMaat_ = maat;
    blokken_.push_back(std::make_unique_for_overwrite<char[]>(maat));
    char* p = blokken_.back().get();
    if (maat > nodig) {
        vrij_ = p + nodig;
        over_ = maat - nodig;
    }
    return p + kopMaat;
}

void TekstBlokken::leeg() {
    blokken_.clear();
    blokMaat_ = 0;
    vrij_ = nullptr;
    over_ = 0;
}

// ---- ItemTekst ------------------------------------------------------------------------------

ItemTekst::ItemTekst(ItemTekst&& ander) {
    if (ander.eigen())
        std::swap(p_, ander.p_);
    else
        zet(ander.view()); // bytes in a guide's blocks stay with that guide's item
}

ItemTekst& ItemTekst::operator=(const ItemTekst& ander) {
    if (this != &ander)
        *this = ander.view();
    return *this;
}

ItemTekst& ItemTekst::operator=(ItemTekst&& ander) {
    if (this == &ander)
        return *this;
    if (ander.eigen()) {
        geefVrij();
        std::swap(p_, ander.p_);
        return *this;
    }
    return *this = ander.view();
}

ItemTekst& ItemTekst::operator=(std::string_view tekst) {
    // The new bytes are made before the old ones go: `tekst` may be part of them.
    ItemTekst nieuw(tekst);
    geefVrij();
    std::swap(p_, nieuw.p_);
    return *this;
}

std::uint32_t ItemTekst::lengte() const noexcept {
    std::uint32_t n;
    std::memcpy(&n, kop(), kopMaat);
    return n;
}

void ItemTekst::zet(std::string_view tekst) {
    if (tekst.empty())
        return;
    if (tekst.size() > std::numeric_limits<std::uint32_t>::max() - 2 * kopMaat)
        throw std::length_error("item text too long");
    char* kop = static_cast<char*>(std::malloc(TekstBlokken::ruimteVoor(tekst.size())));
    if (!kop)
        throw std::bad_alloc();
    const std::uint32_t lengte = std::uint32_t(tekst.size());
    std::memcpy(kop, &lengte, kopMaat);
    std::memcpy(kop + kopMaat, tekst.data(), tekst.size());
    kop[kopMaat + tekst.size()] = '\0';
    p_ = reinterpret_cast<std::uintptr_t>(kop);
}

void ItemTekst::laatLos() noexcept {
    std::free(reinterpret_cast<void*>(p_));
}

} // namespace kvp
