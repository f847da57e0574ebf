#pragma once
// Modules: shared libraries of the program that are loaded when first used. What the first window
// does not need (the network, zip packages, printing) lives in modules, so that starting the
// program does not map, relocate and start those libraries and what they pull in.
//
// A module is found as the program's own shared libraries are: in the folders of its run path
// (the build's module folder in a build, the program's own library folder once installed), of
// LD_LIBRARY_PATH and of the system.
//
// A module offers one function, kvpModuleTabel, that returns a table of what it offers; the
// caller and the module come from the same build and agree on the table's type.

#include <QString>

/// Exports a module's table: `KVP_MODULE_TABEL(tabel)` in the module's source.
#define KVP_MODULE_TABEL(tabel)                                                                    \
    extern "C" __attribute__((visibility("default"))) const void* kvpModuleTabel() {               \
        return &(tabel);                                                                           \
    }

namespace kvp {

/// The outcome of loading a module: its table, or null and why not.
struct GeladenModule {
    const void* tabel = nullptr;
    QString fout;
};

/// Loads the module "lib<naam>.so" and asks it for its table. A loaded module stays loaded;
/// loading it again gives the same table.
GeladenModule laadModule(const char* naam);

} // namespace kvp
