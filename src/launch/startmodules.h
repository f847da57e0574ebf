#pragma once
// The modules the statistics program (Tellox) and the graphing program (Plotrix) can start in,
// in the order the property panel lists them. The panel shows the caption and stores the code in
// the item (`startTellox`, `startPlotrix`); the code is sent as the second field of the command
// line. Captions are Windows-1252 bytes; a sub-entry of the statistics list begins with six spaces.

#include <cstdint>
#include <span>

namespace kvp {

struct StartModule {
    const char* bijschrift;
    std::int32_t code;
};

/// The 66 entries of the statistics program's list (`ComboBox2`), in list order. Two entries
/// carry the same code 9005.
std::span<const StartModule> telloxModules();

/// The 22 entries of the graphing program's list (`ComboBox1`), in list order.
std::span<const StartModule> plotrixModules();

/// Codes above this one need the extended graphing program "PXPLUS.EXE".
constexpr std::int32_t plotrixUitgebreidVanaf = 2000;

} // namespace kvp
