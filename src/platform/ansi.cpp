#include "platform/ansi.h"

#include <QList>
#include <array>

namespace kvp {

namespace {

// The bytes 0x80..0x9F of Windows-1252. The five bytes the code page leaves undefined keep
// their own value as a C1 control character, so every byte survives a round trip.
constexpr std::array<char16_t, 32> hoogBereik = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char naarByte(char32_t teken) {
    if (teken < 0x80 || (teken >= 0xA0 && teken <= 0xFF))
        return static_cast<char>(teken);
    for (std::size_t i = 0; i < hoogBereik.size(); ++i)
        if (hoogBereik[i] == teken)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

QString fromAnsi(std::string_view bytes) {
    QString uit(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* doel = uit.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *doel++ = QChar(b >= 0x80 && b < 0xA0 ? hoogBereik[b - 0x80] : char16_t(b));
    }
    return uit;
}

std::string toAnsi(const QString& text) {
    std::string uit;
    uit.reserve(static_cast<std::size_t>(text.size()));
    // Per code point, so a character outside the basic plane gives one '?', not two.
    for (const uint teken : text.toUcs4())
        uit.push_back(naarByte(teken));
    return uit;
}

} // namespace kvp
