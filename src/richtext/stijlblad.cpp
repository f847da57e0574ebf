/*
 * Builds the two fixed style sheets as plain data and turns their entries into Qt formats. A sheet
 * is applied in two steps. First pasStijlbladToe sets the document's default font from the first
 * text style and sets the root frame's background. Then text and paragraphs get the character or
 * block format of a named style, looked up with tekenOpmaak or alineaOpmaak. The order of each
 * sheet's lists matters, because the first entry of each list is the plain style.
 */
#include "richtext/stijlblad.h"

#include <QFont>
#include <QTextDocument>
#include <QTextFrame>

namespace kvp {

namespace {

// The named colours of the style sheets.
const QColor blauw(0, 0, 255);
const QColor marine(0, 0, 128);
const QColor kastanje(128, 0, 0);
const QColor groen(0, 128, 0);
const QColor fuchsia(255, 0, 255);
const QColor rood(255, 0, 0);

// A style with only its name set; every other member keeps the TekstStijl defaults (Arial, 10
// points, black, no emphasis, no link).
TekstStijl stijl(const QString& naam) {
    TekstStijl s;
    s.naam = naam;
    return s;
}

} // namespace

Stijlblad commentaarStijlblad(const QColor& boomKleur) {
    Stijlblad blad;
    // Appended first so that it becomes the default font of any document using this sheet.
    blad.tekstStijlen.append(stijl(QStringLiteral("Normal text")));

    TekstStijl kop = stijl(QStringLiteral("Heading"));
    kop.vet = true;
    kop.kleur = blauw;
    blad.tekstStijlen.append(kop);

    TekstStijl subkop = stijl(QStringLiteral("Subheading"));
    subkop.vet = true;
    subkop.kleur = marine;
    blad.tekstStijlen.append(subkop);

    TekstStijl trefwoord = stijl(QStringLiteral("Keywords"));
    trefwoord.schuin = true;
    trefwoord.kleur = kastanje;
    blad.tekstStijlen.append(trefwoord);

    // Both jump styles get the same look and differ only in name.
    for (const QString& naam : {QStringLiteral("Jump 1"), QStringLiteral("Jump 2")}) {
        TekstStijl sprong = stijl(naam);
        sprong.onderstreept = true;
        sprong.kleur = groen;
        sprong.hyperlink = true;
        blad.tekstStijlen.append(sprong);
    }

    blad.alineaStijlen.append({QStringLiteral("Paragraph Style"), Qt::AlignLeft});
    blad.alineaStijlen.append({QStringLiteral("Centered"), Qt::AlignHCenter});
    blad.achtergrond = boomKleur;
    return blad;
}

Stijlblad tekstverwerkerStijlblad() {
    Stijlblad blad;
    blad.tekstStijlen.append(stijl(QStringLiteral("Normal")));
    TekstStijl roze = stijl(QStringLiteral("Font Style"));
    roze.kleur = fuchsia;
    blad.tekstStijlen.append(roze);
    TekstStijl blauwStijl = stijl(QStringLiteral("Font Style"));
    blauwStijl.kleur = blauw;
    blad.tekstStijlen.append(blauwStijl);

    blad.alineaStijlen.append({QStringLiteral("Left"), Qt::AlignLeft});
    blad.alineaStijlen.append({QStringLiteral("Paragraph Style"), Qt::AlignLeft});
    blad.achtergrond = QColor(255, 255, 255);
    blad.hoverKleur = rood;
    return blad;
}

QFont standaardLettertype(const Stijlblad& blad) {
    // An empty sheet falls back to a default-constructed style, so the font is still Arial 10.
    const TekstStijl s = blad.tekstStijlen.isEmpty() ? TekstStijl{} : blad.tekstStijlen.first();
    QFont font(s.lettertype);
    font.setPointSizeF(s.punten);
    font.setBold(s.vet);
    font.setItalic(s.schuin);
    font.setUnderline(s.onderstreept);
    font.setStrikeOut(s.doorgehaald);
    return font;
}

void pasStijlbladToe(QTextDocument& doc, const Stijlblad& blad) {
    doc.setDefaultFont(standaardLettertype(blad));
    // The root frame's format is read, changed and written back so that its other properties stay.
    QTextFrameFormat frame = doc.rootFrame()->frameFormat();
    frame.setBackground(blad.achtergrond);
    doc.rootFrame()->setFrameFormat(frame);
}

QTextCharFormat tekenOpmaak(const TekstStijl& stijl) {
    QTextCharFormat f;
    f.setFontFamilies({stijl.lettertype});
    f.setFontPointSize(stijl.punten);
    // Every property is set, including normal weight and black colour, so the format also
    // overrides bold or colour already on the text it is applied to.
    f.setFontWeight(stijl.vet ? QFont::Bold : QFont::Normal);
    f.setFontItalic(stijl.schuin);
    f.setFontUnderline(stijl.onderstreept);
    f.setFontStrikeOut(stijl.doorgehaald);
    f.setForeground(stijl.kleur);
    if (stijl.hyperlink)
        f.setAnchor(true);
    return f;
}

QTextCharFormat tekenOpmaak(const Stijlblad& blad, const QString& naam) {
    for (const TekstStijl& s : blad.tekstStijlen) {
        // The first match wins, so with two styles of the same name, as the two "Font Style"
        // entries of tekstverwerkerStijlblad, the later one is never returned by name.
        if (s.naam.compare(naam, Qt::CaseInsensitive) == 0)
            return tekenOpmaak(s);
    }
    return {};
}

QTextBlockFormat alineaOpmaak(const Stijlblad& blad, const QString& naam) {
    for (const AlineaStijl& s : blad.alineaStijlen) {
        if (s.naam.compare(naam, Qt::CaseInsensitive) == 0) {
            QTextBlockFormat f;
            f.setAlignment(s.uitlijning);
            return f;
        }
    }
    return {};
}

} // namespace kvp
