#pragma once
// Style sheets of the rich-text editors, as data: the named text styles and paragraph styles a
// document starts from, and the document background. A QTextDocument has no style table of its
// own, so a style is applied by giving text its character format (tekenOpmaak) and a paragraph
// its block format (alineaOpmaak); the first text style is the document's default font.
//
// Colours are QColor here; the model's 0x00BBGGRR values are converted by the caller.

#include <QColor>
#include <QList>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>

class QFont;
class QTextDocument;

namespace kvp {

/// One text style: a font with colour, and whether text in it is a hyperlink.
struct TekstStijl {
    QString naam;
    QString lettertype = QStringLiteral("Arial");
    qreal punten = 10;
    bool vet = false;
    bool schuin = false;
    bool onderstreept = false;
    bool doorgehaald = false;
    QColor kleur = QColor(0, 0, 0);
    bool hyperlink = false; ///< text in this style is a link ("Jump" styles)
};

/// One paragraph style.
struct AlineaStijl {
    QString naam;
    Qt::Alignment uitlijning = Qt::AlignLeft;
};

struct Stijlblad {
    QList<TekstStijl> tekstStijlen;   ///< the first one is the style of plain text
    QList<AlineaStijl> alineaStijlen; ///< the first one is the style of a plain paragraph
    QColor achtergrond = QColor(255, 255, 255);
    QColor hoverKleur; ///< colour of a link under the mouse; invalid when the sheet sets none
};

/// The style sheet RVStyle1 of the comment editor and the comment view: "Normal text",
/// "Heading" (bold, blue), "Subheading" (bold, navy), "Keywords" (italic, maroon), "Jump 1" and
/// "Jump 2" (underlined, green, links), all Arial 10; paragraph styles "Paragraph Style" and
/// "Centered"; the background is the guide's tree colour.
Stijlblad commentaarStijlblad(const QColor& boomKleur);

/// The style sheet RVStyle1 of the stand-alone editor window: "Normal" (Arial 10), a fuchsia
/// "Font Style" and a blue "Font Style"; paragraph styles "Left" and "Paragraph Style"; links
/// turn red under the mouse; white background.
Stijlblad tekstverwerkerStijlblad();

/// The font of the sheet's first text style (Arial 10 when the sheet has none).
QFont standaardLettertype(const Stijlblad& blad);

/// Gives the document the sheet's default font and its background colour (the background of the
/// root frame, which the native format stores with the document).
void pasStijlbladToe(QTextDocument& doc, const Stijlblad& blad);

/// The character format of a text style; a link style gives an anchor without a target (the
/// caller sets the target with setAnchorHref).
QTextCharFormat tekenOpmaak(const TekstStijl& stijl);
/// The character format of the first text style with that name (compared without regard to case);
/// an empty format when the sheet has no such style.
QTextCharFormat tekenOpmaak(const Stijlblad& blad, const QString& naam);
/// The block format of the first paragraph style with that name; an empty format when there is
/// none.
QTextBlockFormat alineaOpmaak(const Stijlblad& blad, const QString& naam);

} // namespace kvp
