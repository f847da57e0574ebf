#pragma once
// 8-bit text of RTF documents: the code page of a font's character set, and decoding bytes in a
// code page. Windows-1252 goes through the application's one codec (platform/ansi.h); other code
// pages through Qt's converters, falling back to Windows-1252 when Qt does not know them.

#include <QByteArray>
#include <QString>

namespace kvp {

/// Code page number that stands for the Symbol font's own encoding.
constexpr int symboolCodepagina = 42;

/// The code page of an RTF \fcharset value; 0 when the character set says nothing (use the
/// document's code page).
int codepaginaVanTekenset(int tekenset);

/// Decodes 8-bit text in a code page (1252, 1250, 932, ..., or symboolCodepagina).
QString decodeer(const QByteArray& bytes, int codepagina);

/// The Unicode character the Symbol font shows for a byte, or 0 when it has none.
char16_t symboolTeken(unsigned char byte);

} // namespace kvp
