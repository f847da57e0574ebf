#pragma once
// The guide's colours, fonts and pictures as Qt shows them. Colours are 0x00BBGGRR values or a
// system colour (high byte 0x80); fonts carry their height in pixels (negative: character
// height); pictures are the bytes of a BMP or JPEG file.

#include "core/tlettertype.h"
#include "core/trvf.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <optional>

class QWidget;

namespace kvp {

/// A colour value of the guide as a Qt colour; a system colour takes the matching palette role
/// of the application's palette.
QColor naarKleur(tkleur kleur);
/// The guide's form of a Qt colour (always a plain colour).
tkleur naarTkleur(const QColor& kleur);

/// A font of the guide as a Qt font (pixel size from the height).
QFont naarFont(const tlettertype& font);
/// The guide's form of a Qt font and a colour.
tlettertype naarTlettertype(const QFont& font, const QColor& kleur);

/// Gives a widget a plain background colour.
void kleurAchtergrond(QWidget* widget, tkleur kleur);
/// Gives a widget the font of the guide, with the font's colour as its text colour.
void zetLettertype(QWidget* widget, const tlettertype& font);

/// The picture of a slot: the bitmap when there is one, else the JPEG, else a null image.
QImage plaatjeVan(const std::optional<tbitmap>& bmp, const std::optional<tjpegplaatje>& jpg);

/// The colour dialog (through the replaceable dialog object) preset with a colour of the guide;
/// the chosen colour in the guide's form, nothing when cancelled.
std::optional<tkleur> kiesTkleur(tkleur begin);
/// The font dialog preset with a font of the guide; the chosen font (with its colour) in the
/// guide's form, nothing when cancelled.
std::optional<tlettertype> kiesTlettertype(const tlettertype& begin);

} // namespace kvp
