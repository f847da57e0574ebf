#include "platform/module.h"

#include <dlfcn.h>
#include <string>

namespace kvp {

GeladenModule laadModule(const char* naam) {
    // dlopen is called from the program's own code, so the search takes the folders the program
    // was linked to look in (its run path).
    const std::string bestand = std::string("lib") + naam + ".so";
    void* handvat = dlopen(bestand.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handvat)
        return {nullptr, QString::fromLocal8Bit(dlerror())};
    using Ingang = const void* (*)();
    auto ingang = reinterpret_cast<Ingang>(dlsym(handvat, "kvpModuleTabel"));
    if (!ingang)
        return {nullptr, QString::fromLocal8Bit(dlerror())};
    return {ingang(), {}};
}

} // namespace kvp
