/*
 * Loads the printing module on the first call only, and hands out its service table and load
 * error.
 */
#include "ui/editor/afdrukdienst.h"

#include "platform/module.h"

namespace kvp {

const Afdrukdienst* afdrukdienst(QString* fout) {
    static const GeladenModule module = laadModule("kvp_afdrukken");
    if (fout)
        *fout = module.fout;
    return static_cast<const Afdrukdienst*>(module.tabel);
}

} // namespace kvp
