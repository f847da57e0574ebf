/*
 * Maps a command to its QAction's object name, taken from the list that also numbers the enum;
 * values outside it give an empty string.
 */
#include "ui/main/acties.h"

namespace kvp {

const char* actieNaam(Actie actie) {
    static constexpr const char* namen[] = {
#define KVP_ACTIE_NAAM(naam) #naam,
        KVP_ACTIES(KVP_ACTIE_NAAM)
#undef KVP_ACTIE_NAAM
    };
    const auto i = std::size_t(actie);
    return i < std::size(namen) ? namen[i] : "";
}

} // namespace kvp
