// Builds a guide from the input — the shape of its item tree, names, texts, numbers, flags and
// comments — and writes it with the real writer, so that every item header is right (child
// counts, position markers) and fuzzing reaches the tree and the item fields rather than
// stopping at the first count. The rest of the input then changes a few numbers of the written
// file (the version, a child count, a length) or cuts it short, and the result is read. A read
// must end in LeesFout or a guide that writes and reads back to the same bytes.

#include "core/gidsbestand.h"
#include "platform/fout.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace kvp;

std::string tekst(FuzzedDataProvider& d) {
    return d.ConsumeRandomLengthString(24);
}

void vulItem(FuzzedDataProvider& d, tstarter& it) {
    it.naam = tekst(d);
    it.programmakeuze = d.ConsumeIntegralInRange<std::int32_t>(-2, 12);
    it.telloxBestand = tekst(d);
    it.gidsBestand = tekst(d);
    it.heeftCommentaar = d.ConsumeBool();
    it.commentaarIsRtf = d.ConsumeBool();
    if (d.ConsumeBool()) {
        tRVF blok;
        const std::string inhoud = d.ConsumeRandomLengthString(64);
        blok.bytes = QByteArray(inhoud.data(), qsizetype(inhoud.size()));
        it.commentaar = blok;
    }
    it.kaartNummer = d.ConsumeIntegral<std::int32_t>();
    it.ontopLinks = d.ConsumeIntegral<std::int32_t>();
    it.reserveTekst1 = tekst(d);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider d(data, size);
    tstartplanning gids;
    gids.kopRegel1 = tekst(d);
    // The tree: each new item goes under one of the items of the path from the root to the
    // newest item, so the input chooses between wide and deep.
    std::vector<tstarter*> pad{gids.wortel};
    const int aantal = d.ConsumeIntegralInRange(0, 3000);
    for (int i = 0; i < aantal && d.remaining_bytes() > 0; ++i) {
        const std::size_t niveau = d.ConsumeIntegralInRange<std::size_t>(0, pad.size() - 1);
        pad.resize(niveau + 1);
        if (pad.size() > std::size_t(maximaleDiepte) + 1)
            pad.resize(std::size_t(maximaleDiepte) + 1);
        tstarter* item = gids.nieuwItem();
        vulItem(d, *item);
        pad.back()->kinderen.push_back(item);
        pad.push_back(item);
    }
    QByteArray bytes;
    try {
        bytes = gidsAlsBytes(gids);
    } catch (const SchrijfFout&) {
        return 0;
    }
    // A few changes to the written file: a 32-bit value somewhere, or the end cut off.
    const int wijzigingen = d.ConsumeIntegralInRange(0, 3);
    for (int w = 0; w < wijzigingen && !bytes.isEmpty(); ++w) {
        const qsizetype plek = d.ConsumeIntegralInRange<qsizetype>(0, bytes.size() - 1);
        if (d.ConsumeBool()) {
            bytes.truncate(plek);
            continue;
        }
        const std::int32_t waarde = d.ConsumeIntegral<std::int32_t>();
        const qsizetype n = std::min<qsizetype>(4, bytes.size() - plek);
        std::memcpy(bytes.data() + plek, &waarde, std::size_t(n));
    }

    GeopendeGids gelezen;
    try {
        gelezen = openGidsUitGeheugen(bytes, {});
    } catch (const LeesFout&) {
        return 0;
    }
    if (gelezen.uitkomst != LeesUitkomst::gelezen)
        return 0;
    const QByteArray een = gidsAlsBytes(*gelezen.gids);
    const GeopendeGids terug = openGidsUitGeheugen(een, {});
    if (terug.uitkomst != LeesUitkomst::gelezen || gidsAlsBytes(*terug.gids) != een)
        std::abort();
    return 0;
}
