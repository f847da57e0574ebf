#pragma once
// A font as the guide stores it: face name, style bits, height as the platform keeps it
// (negative = character height in pixels), pitch and colour.

#include <cstdint>
#include <string>

namespace kvp {

/// Colour values are 0x00BBGGRR; a high byte of 0x80 names a system colour of the platform.
using tkleur = std::uint32_t;
constexpr tkleur clWindowText = 0x80000008; ///< the platform's window-text colour
constexpr tkleur clBlue = 0x00FF0000;
constexpr tkleur clWhite = 0x00FFFFFF;
constexpr tkleur clBlack = 0x00000000;

/// Screen resolution that sizes in points are converted with.
constexpr int schermDpi = 96;

struct tlettertype {
    enum Stijl : std::int32_t { vet = 1, schuin = 2, onderstreept = 4, doorgehaald = 8 };

    std::string naam = "MS Sans Serif";
    std::int32_t stijl = 0;    ///< bits of Stijl
    std::int32_t hoogte = -11; ///< -round(points * 96 / 72)
    std::int32_t pitch = 0;    ///< 0 default, 1 variable, 2 fixed
    tkleur kleur = clWindowText;

    /// A font of the given face and size in points, in the platform's window-text colour.
    static tlettertype punten(std::string naam, int punten, std::int32_t stijl = 0);
    /// The size in points (rounded) that the height stands for.
    int grootteInPunten() const;

    bool operator==(const tlettertype&) const = default;
};

} // namespace kvp
