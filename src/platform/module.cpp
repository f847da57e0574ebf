#include "platform/module.h"

#include <QStringList>
#include <dlfcn.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace kvp {

namespace {

/// The folders the dynamic linker searches for the libraries of the loaded object `object`, in
/// its order.
std::vector<std::string> zoekmappenVan(void* object) {
    Dl_serinfo maat;
    if (dlinfo(object, RTLD_DI_SERINFOSIZE, &maat) != 0)
        return {};
    std::vector<char> ruimte(maat.dls_size);
    auto* info = reinterpret_cast<Dl_serinfo*>(ruimte.data());
    info->dls_size = maat.dls_size;
    info->dls_cnt = maat.dls_cnt;
    if (dlinfo(object, RTLD_DI_SERINFO, info) != 0)
        return {};
    std::vector<std::string> mappen;
    for (unsigned i = 0; i < info->dls_cnt; ++i) {
        std::string map = info->dls_serpath[i].dls_name;
        if (!map.empty() && map.back() != '/')
            map += '/';
        mappen.push_back(map);
    }
    return mappen;
}

/// The folders the dynamic linker searches for the program's own libraries: the program's run
/// path, LD_LIBRARY_PATH, the system's folders. The search is made here rather than left to
/// dlopen, which searches the run path of whoever calls it: under a sanitizer, its runtime
/// intercepts dlopen and would search its own folders.
std::vector<std::string> zoekmappen() {
    void* programma = dlopen(nullptr, RTLD_NOW);
    if (!programma)
        return {};
    std::vector<std::string> mappen = zoekmappenVan(programma);
    dlclose(programma);
    return mappen;
}

} // namespace

GeladenModule laadModule(const char* naam) {
    const std::string bestand = std::string("lib") + naam + ".so";
    QStringList gezocht;
    for (const std::string& map : zoekmappen()) {
        const std::string pad = map + bestand;
        gezocht << QString::fromLocal8Bit(map);
        if (::access(pad.c_str(), F_OK) != 0)
            continue;
        void* handvat = dlopen(pad.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!handvat)
            return {nullptr, QString::fromLocal8Bit(dlerror())};
        using Ingang = const void* (*)();
        auto ingang = reinterpret_cast<Ingang>(dlsym(handvat, "kvpModuleTabel"));
        if (!ingang)
            return {nullptr, QString::fromLocal8Bit(dlerror())};
        return {ingang(), {}};
    }
    return {nullptr, QStringLiteral("%1: not found in %2")
                         .arg(QString::fromLocal8Bit(bestand), gezocht.join(QStringLiteral(", ")))};
}

} // namespace kvp
