#include "core/tlettertype.h"

#include <cmath>

namespace kvp {

tlettertype tlettertype::punten(std::string naam, int punten, std::int32_t stijl) {
    tlettertype f;
    f.naam = std::move(naam);
    f.stijl = stijl;
    // Halves round to even, as every real-valued size of the application does.
    f.hoogte = -static_cast<std::int32_t>(std::nearbyint(punten * double(schermDpi) / 72.0));
    return f;
}

int tlettertype::grootteInPunten() const {
    const int pixels = hoogte < 0 ? -hoogte : hoogte;
    return static_cast<int>(std::nearbyint(pixels * 72.0 / schermDpi));
}

} // namespace kvp
