#pragma once
// A text field of an item: Windows-1252 bytes, as the guide stores them. An item has 27 of them,
// most of them empty, so a text is one pointer wide and empty without allocating. Its bytes are
// its own, or, in a guide read from a file, they lie in the guide's text blocks: reading then
// allocates once per block instead of once per text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvp {

/// Room for the texts of one guide, handed out in order and released all at once with the guide.
/// A text in these blocks is never copied out by pointer: copying or moving it makes a text of
/// its own (see ItemTekst), so only the guide's own items refer to them.
class TekstBlokken {
public:
    /// Room for a text of n bytes (n > 0): where its bytes go. Fill them, then hand the place to
    /// ItemTekst::zetInBlok.
    char* plaats(std::size_t n) {
        const std::size_t nodig = ruimteVoor(n);
        if (nodig > over_)
            return nieuwBlok(nodig);
        char* p = vrij_;
        vrij_ += nodig;
        over_ -= nodig;
        // The texts follow each other in the block: fetching the memory a little ahead lets the
        // processor bring it in while this text is copied.
        if (over_ > 2 * vooruit)
            __builtin_prefetch(vrij_ + vooruit, 1);
        return p + kopMaat;
    }
    void leeg();

    static constexpr std::size_t kopMaat = sizeof(std::uint32_t);
    /// How far ahead of the next text its block's memory is fetched.
    static constexpr std::size_t vooruit = 512;
    /// The length, the bytes and the closing zero, rounded up so that the next length is aligned.
    static constexpr std::size_t ruimteVoor(std::size_t n) {
        return (kopMaat + n + 1 + kopMaat - 1) & ~(kopMaat - 1);
    }

private:
    char* nieuwBlok(std::size_t nodig);

    std::vector<std::unique_ptr<char[]>> blokken_;
    std::size_t blokMaat_ = 0; ///< the size of the last block of the usual size
    char* vrij_ = nullptr;
    std::size_t over_ = 0;
};

class ItemTekst {
public:
    ItemTekst() noexcept = default;
    explicit ItemTekst(std::string_view tekst) { zet(tekst); }
    ItemTekst(const ItemTekst& ander) { zet(ander.view()); }
    /// Takes the bytes when they are the other's own; copies them when they lie in a guide's
    /// blocks.
    ItemTekst(ItemTekst&& ander);
    ~ItemTekst() { geefVrij(); }

    ItemTekst& operator=(const ItemTekst& ander);
    ItemTekst& operator=(ItemTekst&& ander);
    ItemTekst& operator=(std::string_view tekst);
    ItemTekst& operator=(const char* tekst) { return *this = std::string_view(tekst); }

    ItemTekst& operator+=(std::string_view tekst) { return *this = str().append(tekst); }

    std::size_t size() const noexcept { return p_ ? lengte() : 0; }
    bool empty() const noexcept { return p_ == 0; }
    const char* data() const noexcept { return p_ ? tekens() : ""; }
    const char* c_str() const noexcept { return data(); }
    void clear() noexcept { geefVrij(); }

    std::string_view view() const noexcept { return {data(), size()}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return str(); }

    bool starts_with(std::string_view begin) const noexcept { return view().starts_with(begin); }

    /// Becomes the n bytes at `plaats` (from TekstBlokken::plaats, n > 0, filled by the caller),
    /// which stay where they are. Only the reader of a guide does this, for the guide's own items.
    void zetInBlok(char* plaats, std::size_t n) noexcept {
        geefVrij();
        const std::uint32_t lengte = std::uint32_t(n);
        std::memcpy(plaats - TekstBlokken::kopMaat, &lengte, sizeof lengte);
        plaats[n] = '\0';
        p_ = reinterpret_cast<std::uintptr_t>(plaats - TekstBlokken::kopMaat) | geleend;
    }
    /// Takes the bytes of `bron` as they are, also when they lie in a guide's blocks; `bron`
    /// becomes empty. Only within one guide (the reader hands an item its name this way).
    void neemBinnenGids(ItemTekst& bron) noexcept {
        geefVrij();
        std::swap(p_, bron.p_);
    }

    friend bool operator==(const ItemTekst& a, const ItemTekst& b) noexcept {
        return a.view() == b.view();
    }
    friend bool operator==(const ItemTekst& a, std::string_view b) noexcept {
        return a.view() == b;
    }
    friend auto operator<=>(const ItemTekst& a, const ItemTekst& b) noexcept {
        return a.view() <=> b.view();
    }
    friend auto operator<=>(const ItemTekst& a, std::string_view b) noexcept {
        return a.view() <=> b;
    }
    friend std::string operator+(const ItemTekst& a, std::string_view b) {
        return std::string(a.view()).append(b);
    }
    friend std::string operator+(std::string_view a, const ItemTekst& b) {
        return std::string(a).append(b.view());
    }
    friend std::string operator+(const ItemTekst& a, const ItemTekst& b) {
        return std::string(a.view()).append(b.view());
    }

private:
    // The bytes follow their 32-bit length; p_ points at the length. The lowest bit marks bytes
    // that lie in a guide's blocks (not this text's to release); lengths are aligned, so the bit
    // is free.
    static constexpr std::uintptr_t geleend = 1;
    std::uintptr_t p_ = 0;

    const char* kop() const noexcept { return reinterpret_cast<const char*>(p_ & ~geleend); }
    std::uint32_t lengte() const noexcept;
    const char* tekens() const noexcept { return kop() + sizeof(std::uint32_t); }
    bool eigen() const noexcept { return p_ && !(p_ & geleend); }
    void zet(std::string_view tekst);
    void geefVrij() noexcept {
        if (eigen())
            laatLos();
        p_ = 0;
    }
    void laatLos() noexcept;
};

} // namespace kvp
