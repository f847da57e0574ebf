#include "platform/internetzip.h"

#include "platform/module.h"

#include <atomic>

namespace kvp {

namespace {
std::atomic<const InternetZip*> geladen{nullptr};
}

const InternetZip* internetZip(QString* fout) {
    static const GeladenModule module = laadModule("kvp_internetzip");
    if (fout)
        *fout = module.fout;
    const auto* tabel = static_cast<const InternetZip*>(module.tabel);
    geladen.store(tabel);
    return tabel;
}

const InternetZip* internetZipAlsGeladen() {
    return geladen.load();
}

} // namespace kvp
