#pragma once
// The controls of "Titels en Vormgeving" each restriction flag governs (`rechten`: set = the
// change is allowed); they are disabled whenever the flag is cleared. The main window's commands
// and controls are in ui/main/rechtentabel.h.

#include "core/rechten.h"

#include <cstddef>
#include <span>

namespace kvp {

struct Beperking {
    Recht recht;
    const char* naam; ///< the control's object name
};

/// Every governed control of "Titels en Vormgeving" with its flag.
std::span<const Beperking> beperkingen();

/// Whether the flags allow a change.
template <typename Rechten> bool mag(const Rechten& rechten, Recht recht) {
    return rechten[static_cast<std::size_t>(recht)];
}

} // namespace kvp
