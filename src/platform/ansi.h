#pragma once
// Texts of the model are 8-bit Windows-1252 bytes (std::string; an item's texts are ItemTekst),
// so a guide round-trips byte for byte. These two functions are the one place where they meet
// Unicode: at widgets and at the host.

#include <QString>
#include <string>
#include <string_view>

namespace kvp {

/// Windows-1252 bytes to Unicode. The five bytes that code page leaves undefined
/// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same value, as Windows does.
QString fromAnsi(std::string_view bytes);

/// Unicode to Windows-1252 bytes; a character the code page cannot hold becomes '?'.
std::string toAnsi(const QString& text);

} // namespace kvp
