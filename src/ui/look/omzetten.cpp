#include "ui/look/omzetten.h"

#include "platform/ansi.h"
#include "platform/dialogen.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace kvp {

namespace {

/// The palette role that stands in for each Windows system colour index (COLOR_...).
struct Systeemkleur {
    QPalette::ColorGroup groep;
    QPalette::ColorRole rol;
};

Systeemkleur systeemkleur(unsigned index) {
    using P = QPalette;
    switch (index) {
    case 0:
        return {P::Active, P::Mid}; // scroll bar
    case 1:
        return {P::Active, P::Window}; // desktop
    case 2:
        return {P::Active, P::Highlight}; // active caption
    case 3:
        return {P::Active, P::Mid}; // inactive caption
    case 4:
        return {P::Active, P::Window}; // menu
    case 5:
        return {P::Active, P::Base}; // window
    case 6:
        return {P::Active, P::Shadow}; // window frame
    case 7:
        return {P::Active, P::WindowText}; // menu text
    case 8:
        return {P::Active, P::Text}; // window text
    case 9:
        return {P::Active, P::HighlightedText}; // caption text
    case 10:                                    // active border
    case 11:
        return {P::Active, P::Window}; // inactive border
    case 12:
        return {P::Active, P::Dark}; // application work space
    case 13:
        return {P::Active, P::Highlight}; // highlight
    case 14:
        return {P::Active, P::HighlightedText}; // highlight text
    case 15:
        return {P::Active, P::Button}; // button face
    case 16:
        return {P::Active, P::Dark}; // button shadow
    case 17:
        return {P::Disabled, P::Text}; // grey text
    case 18:
        return {P::Active, P::ButtonText}; // button text
    case 19:
        return {P::Disabled, P::Text}; // inactive caption text
    case 20:
        return {P::Active, P::Light}; // button highlight
    case 21:
        return {P::Active, P::Shadow}; // 3D dark shadow
    case 22:
        return {P::Active, P::Midlight}; // 3D light
    case 23:
        return {P::Active, P::ToolTipText}; // info text
    case 24:
        return {P::Active, P::ToolTipBase}; // info background
    case 26:
        return {P::Active, P::Link}; // hot light
    case 27:                         // gradient active caption
    case 28:                         // gradient inactive caption
    case 29:
        return {P::Active, P::Highlight}; // menu highlight
    case 30:
        return {P::Active, P::Window}; // menu bar
    default:
        return {P::Active, P::Window};
    }
}

} // namespace

QColor naarKleur(tkleur kleur) {
    if ((kleur & 0xFF000000u) == 0x80000000u) {
        const Systeemkleur s = systeemkleur(kleur & 0x00FFFFFFu);
        return QApplication::palette().color(s.groep, s.rol);
    }
    return QColor(int(kleur & 0xFF), int((kleur >> 8) & 0xFF), int((kleur >> 16) & 0xFF));
}

tkleur naarTkleur(const QColor& kleur) {
    return tkleur(kleur.red()) | (tkleur(kleur.green()) << 8) | (tkleur(kleur.blue()) << 16);
}

QFont naarFont(const tlettertype& font) {
    QFont f(fromAnsi(font.naam));
    // A negative height is the character height, a positive one the cell height; Qt's pixel
    // size is the character height, so a cell height loses its internal leading (about 1/8).
    int pixels = font.hoogte < 0 ? -font.hoogte : (font.hoogte * 7 + 4) / 8;
    f.setPixelSize(pixels > 0 ? pixels : 11);
    f.setBold(font.stijl & tlettertype::vet);
    f.setItalic(font.stijl & tlettertype::schuin);
    f.setUnderline(font.stijl & tlettertype::onderstreept);
    f.setStrikeOut(font.stijl & tlettertype::doorgehaald);
    if (font.pitch == 2) {
        f.setFixedPitch(true);
        f.setStyleHint(QFont::TypeWriter);
    }
    return f;
}

tlettertype naarTlettertype(const QFont& font, const QColor& kleur) {
    tlettertype t;
    t.naam = toAnsi(font.family());
    if (font.pixelSize() > 0)
        t.hoogte = -font.pixelSize();
    else
        t = tlettertype::punten(t.naam, qRound(font.pointSizeF()));
    t.stijl = (font.bold() ? tlettertype::vet : 0) | (font.italic() ? tlettertype::schuin : 0) |
              (font.underline() ? tlettertype::onderstreept : 0) |
              (font.strikeOut() ? tlettertype::doorgehaald : 0);
    t.pitch = font.fixedPitch() ? 2 : 0;
    t.kleur = naarTkleur(kleur);
    return t;
}

void kleurAchtergrond(QWidget* widget, tkleur kleur) {
    QPalette p = widget->palette();
    const QColor c = naarKleur(kleur);
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void zetLettertype(QWidget* widget, const tlettertype& font) {
    widget->setFont(naarFont(font));
    QPalette p = widget->palette();
    const QColor c = naarKleur(font.kleur);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    widget->setPalette(p);
}

QImage plaatjeVan(const std::optional<tbitmap>& bmp, const std::optional<tjpegplaatje>& jpg) {
    if (bmp && !bmp->bytes.isEmpty())
        return QImage::fromData(bmp->bytes, "BMP");
    if (jpg && !jpg->bytes.isEmpty())
        return QImage::fromData(jpg->bytes, "JPG");
    return {};
}

std::optional<tkleur> kiesTkleur(tkleur begin) {
    const std::optional<QColor> c = dialogen().kiesKleur(naarKleur(begin));
    if (!c || !c->isValid())
        return std::nullopt;
    return naarTkleur(*c);
}

std::optional<tlettertype> kiesTlettertype(const tlettertype& begin) {
    const QColor kleurBegin = naarKleur(begin.kleur);
    QColor kleur = kleurBegin;
    const QFont oud = naarFont(begin);
    const std::optional<QFont> f = dialogen().kiesLettertype(oud, kleurBegin, &kleur);
    if (!f)
        return std::nullopt;
    // Only what the dialog changed is taken over: the rest stays exactly as stored (the height
    // form, the pitch, a system colour).
    const tlettertype nieuw = naarTlettertype(*f, kleur);
    tlettertype uit = begin;
    if (f->family() != oud.family())
        uit.naam = nieuw.naam;
    if (f->pixelSize() != oud.pixelSize() || f->pointSizeF() != oud.pointSizeF())
        uit.hoogte = nieuw.hoogte;
    if (f->bold() != oud.bold() || f->italic() != oud.italic() ||
        f->underline() != oud.underline() || f->strikeOut() != oud.strikeOut())
        uit.stijl = nieuw.stijl;
    if (f->fixedPitch() != oud.fixedPitch())
        uit.pitch = nieuw.pitch;
    if (kleur != kleurBegin)
        uit.kleur = nieuw.kleur;
    return uit;
}

} // namespace kvp
