#pragma once
// Progress of long work (packing, unpacking, downloading, checking files): the work calls it with
// how much is done of how much in all (a total of 0 or less: not known), and stops when it
// answers false — the user cancelled.

#include <QtGlobal>
#include <functional>

namespace kvp {

using Voortgang = std::function<bool(qint64 gedaan, qint64 totaal)>;

/// Calls the progress when there is one; true (go on) when there is none.
inline bool meldVoortgang(const Voortgang& v, qint64 gedaan, qint64 totaal) {
    return !v || v(gedaan, totaal);
}

} // namespace kvp
