/*
 * Loads the network-and-zip module once and hands out its function table.
 */
#include "platform/internetzip.h"

#include "platform/module.h"

#include <atomic>

namespace kvp {

namespace {
std::atomic<const InternetZip*> geladen{nullptr};
}

const InternetZip* internetZip(QString* fout) {
    // laadModule runs at most once, so a failed load keeps its message and is not retried. The
    // table is also published for internetZipAlsGeladen, which never triggers loading.
    static const GeladenModule module = [] {
        GeladenModule m = laadModule("kvp_internetzip");
        geladen.store(static_cast<const InternetZip*>(m.tabel));
        return m;
    }();
    if (fout)
        *fout = module.fout;
    return static_cast<const InternetZip*>(module.tabel);
}

const InternetZip* internetZipAlsGeladen() {
    return geladen.load();
}

} // namespace kvp
