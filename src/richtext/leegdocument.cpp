/*
 * Decides whether a document counts as empty by its structure first: one block, no child frames,
 * no text, no list and no ruler. It then checks the character format of that block against the
 * sheet's first text style, one font property at a time. A property the format does not set always
 * passes.
 */
#include "richtext/leegdocument.h"

#include "richtext/stijlblad.h"

#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

namespace kvp {

namespace {

// A missing brush never matches. Only red, green and blue are compared, so alpha does not count.
bool zelfdeKleur(const QBrush& brush, const QColor& kleur) {
    return brush.style() != Qt::NoBrush && brush.color().rgb() == kleur.rgb();
}

// Whether every font property the format sets agrees with the plain-text style.
bool isGewoneTekst(const QTextCharFormat& f, const TekstStijl& stijl) {
    // An empty family list passes. Only the first family is compared, without regard to case.
    if (f.hasProperty(QTextFormat::FontFamilies)) {
        const QStringList families = f.fontFamilies().toStringList();
        if (!families.isEmpty() &&
            families.first().compare(stijl.lettertype, Qt::CaseInsensitive) != 0)
            return false;
    }
    if (f.hasProperty(QTextFormat::FontPointSize) &&
        !qFuzzyCompare(f.fontPointSize(), stijl.punten))
        return false;
    // The pixel size is converted at 96 per inch: 16 px × 72 / 96 = 12 pt.
    if (f.hasProperty(QTextFormat::FontPixelSize) &&
        !qFuzzyCompare(f.intProperty(QTextFormat::FontPixelSize) * 72.0 / 96.0, stijl.punten))
        return false;
    // A weight of DemiBold or more counts as bold.
    if (f.hasProperty(QTextFormat::FontWeight) && (f.fontWeight() >= QFont::DemiBold) != stijl.vet)
        return false;
    if (f.hasProperty(QTextFormat::FontItalic) && f.fontItalic() != stijl.schuin)
        return false;
    if ((f.hasProperty(QTextFormat::FontUnderline) ||
         f.hasProperty(QTextFormat::TextUnderlineStyle)) &&
        f.fontUnderline() != stijl.onderstreept)
        return false;
    if (f.hasProperty(QTextFormat::FontStrikeOut) && f.fontStrikeOut() != stijl.doorgehaald)
        return false;
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush &&
        !zelfdeKleur(f.foreground(), stijl.kleur))
        return false;
    // Any background that is not fully transparent makes the text differ from plain text.
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush &&
        f.background().color().alpha() != 0)
        return false;
    // Checked whether or not the property is set: a style marked as a hyperlink needs an anchor
    // here.
    if (f.isAnchor() != stijl.hyperlink)
        return false;
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript ||
        f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        return false;
    return true;
}

} // namespace

bool telktAlsLeeg(const QTextDocument& doc, const Stijlblad& blad) {
    if (doc.blockCount() != 1 || !doc.rootFrame()->childFrames().isEmpty())
        return false;
    const QTextBlock blok = doc.firstBlock();
    if (!blok.text().isEmpty() || blok.textList() != nullptr)
        return false;
    if (blok.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
        return false;
    // A sheet without text styles is compared against a default TekstStijl.
    const TekstStijl gewoon =
        blad.tekstStijlen.isEmpty() ? TekstStijl{} : blad.tekstStijlen.first();
    return isGewoneTekst(blok.charFormat(), gewoon);
}

} // namespace kvp
