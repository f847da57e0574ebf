// Reads a guide from arbitrary bytes. A damaged guide must give LeesFout, never a crash, a read
// past the data or a huge allocation. A guide that reads must write, and what it writes must read
// back and write again to the same bytes.

#include "core/gidsbestand.h"
#include "platform/fout.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    kvp::GeopendeGids gelezen;
    try {
        gelezen = kvp::openGidsUitGeheugen(bytes, {});
    } catch (const kvp::LeesFout&) {
        return 0;
    }
    if (gelezen.uitkomst != kvp::LeesUitkomst::gelezen)
        return 0;
    const QByteArray een = kvp::gidsAlsBytes(*gelezen.gids);
    const kvp::GeopendeGids terug = kvp::openGidsUitGeheugen(een, {});
    if (terug.uitkomst != kvp::LeesUitkomst::gelezen || kvp::gidsAlsBytes(*terug.gids) != een)
        std::abort();
    return 0;
}
