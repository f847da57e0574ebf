// The paragraph, font and view commands of the action set.

#include "ui/editor/richviewacties.h"

#include "platform/dialogen.h"
#include "ui/editor/achtergronddialoog.h"
#include "ui/editor/dialooguitvoerder.h"
#include "ui/editor/lettertypedialoog.h"
#include "ui/editor/objecteigenschappendialoog.h"
#include "ui/editor/opsommingdialoog.h"
#include "ui/editor/paragraafdialoog.h"
#include "ui/editor/paragraafrandendialoog.h"
#include "ui/editor/tabelbewerking.h"
#include "ui/editor/tekstbewerking.h"

#include <QPixmap>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace kvp {

namespace {

/// The paragraph background of every paragraph the cursor touches (an invalid colour takes it
/// away).
void zetParagraafAchtergrond(QTextCursor c, const QColor& kleur) {
    // One edit block, so a single undo takes back the colour of every touched paragraph.
    c.beginEditBlock();
    QTextDocument* doc = c.document();
    // The block that holds the selection end stops the loop. With no selection, start and end lie
    // in the same block, so only the cursor's paragraph changes.
    const QTextBlock laatste = doc->findBlock(c.selectionEnd());
    for (QTextBlock b = doc->findBlock(c.selectionStart()); b.isValid(); b = b.next()) {
        QTextBlockFormat f = b.blockFormat();
        if (kleur.isValid())
            f.setBackground(kleur);
        else
            f.clearBackground();
        // A fresh cursor on each block sets its format, so the caller's cursor and selection are
        // left alone.
        QTextCursor(b).setBlockFormat(f);
        if (b == laatste)
            break;
    }
    c.endEditBlock();
}

QColor kleurVan(const QBrush& b, const QColor& anders) {
    // A format with no brush has no colour of its own. The caller's fallback (white for
    // backgrounds, black for text) stands in, so the colour pickers always have a start colour.
    return b.style() == Qt::NoBrush ? anders : b.color();
}

/// The font of the text at the cursor, completed with the document's default font.
QFont huidigLettertype(const QTextEdit& e) {
    // resolve fills every property the character format leaves unset from the document's default
    // font, so the font dialog starts from a complete font.
    return e.currentCharFormat().font().resolve(e.document()->defaultFont());
}

/// A one-character cursor on the picture at or just before the cursor (null when none).
QTextCursor afbeeldingBij(const QTextCursor& c) {
    // Two places are tried in turn. The first is the character just after the selection start: a
    // selected picture, or one right of the cursor. The second is the character just before the
    // cursor position: a picture just passed. A negative position, at the document start, is
    // skipped.
    for (int pos : {c.selectionStart(), c.position() - 1}) {
        if (pos < 0)
            continue;
        QTextCursor k(c.document());
        k.setPosition(pos);
        // Fails at the end of the document, where there is no next character to select.
        if (!k.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor))
            continue;
        if (k.charFormat().isImageFormat())
            return k;
    }
    return {};
}

} // namespace

// ---- paragraph ------------------------------------------------------------------------------

void RichViewActies::doeParagraaf() {
    // Nothing happens without a writable editor. The dialog starts from the format of the cursor's
    // own paragraph. Its result is merged into every selected paragraph, so properties the dialog
    // does not set, such as the background, stay as they were.
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    ParagraafDialoog dialoog(e->window());
    dialoog.zetOpmaak(e->textCursor().blockFormat());
    if (!voerDialoogUit(dialoog))
        return;
    e->textCursor().mergeBlockFormat(dialoog.opmaak());
    werkStatusBij();
}

void RichViewActies::doeParagraafRanden() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    ParagraafRandenDialoog dialoog(e->window());
    const QBrush huidig = e->textCursor().blockFormat().background();
    // No brush means no background. It is passed as an invalid colour so the dialog ticks its
    // no-background box.
    dialoog.zetAchtergrond(huidig.style() == Qt::NoBrush ? QColor() : huidig.color());
    if (voerDialoogUit(dialoog))
        zetParagraafAchtergrond(e->textCursor(), dialoog.achtergrond());
}

// The alignment, list, indent and line-spacing commands refresh the status through werkStatusBij
// in every case, also when the editor was not writable and nothing changed.
void RichViewActies::doeUitlijnenLinks() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::zetUitlijning(e->textCursor(), Qt::AlignLeft);
    werkStatusBij();
}

void RichViewActies::doeCentreren() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::zetUitlijning(e->textCursor(), Qt::AlignHCenter);
    werkStatusBij();
}

void RichViewActies::doeUitlijnenRechts() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::zetUitlijning(e->textCursor(), Qt::AlignRight);
    werkStatusBij();
}

void RichViewActies::doeUitvullen() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::zetUitlijning(e->textCursor(), Qt::AlignJustify);
    werkStatusBij();
}

void RichViewActies::doeOpsommingEnNummering() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    OpsommingDialoog dialoog(e->window());
    const QTextList* lijst = e->textCursor().block().textList();
    // Outside a list the dialog starts at a disc bullet on level 1; inside one it shows that
    // list's style and indent.
    dialoog.zetStijl(lijst ? lijst->format().style() : QTextListFormat::ListDisc,
                     lijst ? lijst->format().indent() : 1);
    if (voerDialoogUit(dialoog))
        rv::pasLijstToe(e->textCursor(), dialoog.stijl(), dialoog.niveau());
    werkStatusBij();
}

void RichViewActies::doeOpsomming() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::wisselLijst(e->textCursor(), QTextListFormat::ListDisc);
    werkStatusBij();
}

void RichViewActies::doeNummering() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::wisselLijst(e->textCursor(), QTextListFormat::ListDecimal);
    werkStatusBij();
}

void RichViewActies::doeWoordAfbreken() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::zetWoordAfbreken(e->textCursor(), e->textCursor().blockFormat().nonBreakableLines());
    werkStatusBij();
}

void RichViewActies::doeInspringenVerkleinen() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::wijzigInspringing(e->textCursor(), -1);
    werkStatusBij();
}

void RichViewActies::doeInspringenVergroten() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::wijzigInspringing(e->textCursor(), 1);
    werkStatusBij();
}

// Line spacing is given as a percentage of the normal line height: 100, 150 and 200 for single,
// one and a half, and double.
void RichViewActies::doeRegelruimte1() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::zetRegelafstand(e->textCursor(), 100);
    werkStatusBij();
}

void RichViewActies::doeRegelruimte15() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::zetRegelafstand(e->textCursor(), 150);
    werkStatusBij();
}

void RichViewActies::doeRegelruimte2() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::zetRegelafstand(e->textCursor(), 200);
    werkStatusBij();
}

void RichViewActies::doeParagraafKleur() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    // The picker starts at the paragraph's current background, or white when it has none. A
    // cancelled choice (an empty result) changes nothing.
    const QColor huidig = kleurVan(e->textCursor().blockFormat().background(), Qt::white);
    if (const auto kleur = kiesKleur(paragraafKleur, huidig))
        zetParagraafAchtergrond(e->textCursor(), *kleur);
}

// ---- font -----------------------------------------------------------------------------------

void RichViewActies::doeLettertype() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    // The colour goes in as a start value and may be changed through the pointer. Only a valid
    // colour that differs from the start is applied, so text with no colour of its own keeps none
    // if the user leaves black as it is.
    const QColor kleurNu = kleurVan(e->currentCharFormat().foreground(), Qt::black);
    QColor kleur = kleurNu;
    const auto font = dialogen().kiesLettertype(huidigLettertype(*e), kleurNu, &kleur);
    if (!font)
        return;
    QTextCharFormat f;
    // FontPropertiesAll writes every font property, so the chosen font replaces the old one
    // instead of merging with it.
    f.setFont(*font, QTextCharFormat::FontPropertiesAll);
    if (kleur.isValid() && kleur != kleurNu)
        f.setForeground(kleur);
    pasLettertypeToe(f);
}

void RichViewActies::doeLettertypeUitgebreid() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    LettertypeDialoog dialoog(e->window());
    dialoog.zetOpmaak(e->currentCharFormat(), e->document()->defaultFont());
    if (voerDialoogUit(dialoog))
        pasLettertypeToe(dialoog.opmaak());
}

void RichViewActies::doeVet() {
    // Weight Bold or heavier counts as bold and turns to Normal; anything lighter turns to Bold.
    // Each toggle builds a format holding only its own property, so pasLettertypeToe changes
    // nothing else.
    if (QTextEdit* e = doel()) {
        QTextCharFormat f;
        f.setFontWeight(e->currentCharFormat().fontWeight() >= QFont::Bold ? QFont::Normal
                                                                           : QFont::Bold);
        pasLettertypeToe(f);
    }
}

void RichViewActies::doeSchuin() {
    if (QTextEdit* e = doel()) {
        QTextCharFormat f;
        f.setFontItalic(!e->currentCharFormat().fontItalic());
        pasLettertypeToe(f);
    }
}

void RichViewActies::doeOnderstreept() {
    if (QTextEdit* e = doel()) {
        QTextCharFormat f;
        f.setFontUnderline(!e->currentCharFormat().fontUnderline());
        pasLettertypeToe(f);
    }
}

void RichViewActies::doeDoorhalen() {
    if (QTextEdit* e = doel()) {
        QTextCharFormat f;
        f.setFontStrikeOut(!e->currentCharFormat().fontStrikeOut());
        pasLettertypeToe(f);
    }
}

void RichViewActies::doeHoofdletters() {
    if (QTextEdit* e = doel()) {
        QTextCharFormat f;
        // Only AllUppercase counts as on; small caps and the other capitalisations are switched to
        // AllUppercase.
        f.setFontCapitalization(e->currentCharFormat().fontCapitalization() == QFont::AllUppercase
                                    ? QFont::MixedCase
                                    : QFont::AllUppercase);
        pasLettertypeToe(f);
    }
}

void RichViewActies::doeBovenstreep() {
    if (QTextEdit* e = doel()) {
        QTextCharFormat f;
        f.setFontOverline(!e->currentCharFormat().fontOverline());
        pasLettertypeToe(f);
    }
}

void RichViewActies::doeVerkleinen() {
    if (QTextEdit* e = doel(); schrijfbaar(e)) {
        QTextCursor c = e->textCursor();
        // The size change works on a copy of the editor cursor, which is then set back so the
        // editor picks up whatever wijzigGrootte did to it.
        rv::wijzigGrootte(c, [](qreal p) { return rv::volgendeGrootte(p, false); });
        e->setTextCursor(c);
    }
}

void RichViewActies::doeVergroten() {
    if (QTextEdit* e = doel(); schrijfbaar(e)) {
        QTextCursor c = e->textCursor();
        rv::wijzigGrootte(c, [](qreal p) { return rv::volgendeGrootte(p, true); });
        e->setTextCursor(c);
    }
}

void RichViewActies::doeVerkleinenPunt() {
    if (QTextEdit* e = doel(); schrijfbaar(e)) {
        QTextCursor c = e->textCursor();
        // Plain steps of one point each way; the two commands above step through
        // rv::volgendeGrootte instead.
        rv::wijzigGrootte(c, [](qreal p) { return p - 1; });
        e->setTextCursor(c);
    }
}

void RichViewActies::doeVergrotenPunt() {
    if (QTextEdit* e = doel(); schrijfbaar(e)) {
        QTextCursor c = e->textCursor();
        rv::wijzigGrootte(c, [](qreal p) { return p + 1; });
        e->setTextCursor(c);
    }
}

void RichViewActies::doeTekstKleur() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    // The start colour is the current text colour, or black when the text has none. The chosen
    // colour is applied through pasLettertypeToe like the other character changes.
    if (const auto kleur =
            kiesKleur(tekstKleur, kleurVan(e->currentCharFormat().foreground(), Qt::black))) {
        QTextCharFormat f;
        f.setForeground(*kleur);
        pasLettertypeToe(f);
    }
}

void RichViewActies::doeTekstAchtergrondKleur() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    if (const auto kleur = kiesKleur(tekstAchtergrondKleur,
                                     kleurVan(e->currentCharFormat().background(), Qt::white))) {
        QTextCharFormat f;
        f.setBackground(*kleur);
        pasLettertypeToe(f);
    }
}

// ---- view -----------------------------------------------------------------------------------

void RichViewActies::doeAchtergrond() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    // The page background lives on the root frame's format, not on any paragraph.
    QTextFrame* wortel = e->document()->rootFrame();
    QTextFrameFormat f = wortel->frameFormat();
    AchtergrondDialoog dialoog(e->window());
    // The dialog starts from the root frame: its colour (white when none) and the picture name
    // stored under BackgroundImageUrl.
    dialoog.zetKleur(kleurVan(f.background(), Qt::white));
    dialoog.zetAfbeelding(f.stringProperty(QTextFormat::BackgroundImageUrl));
    if (!voerDialoogUit(dialoog))
        return;
    const QString beeldNaam = dialoog.afbeelding();
    QImage beeld;
    // The name is looked up as an image resource of the document. A name with no image behind it
    // gives a null image, and the page then gets only the colour.
    if (!beeldNaam.isEmpty())
        beeld = qvariant_cast<QImage>(
            e->document()->resource(QTextDocument::ImageResource, QUrl(beeldNaam)));
    // An invalid colour from the dialog becomes white.
    const QColor kleur = dialoog.kleur().isValid() ? dialoog.kleur() : QColor(Qt::white);
    if (beeld.isNull()) {
        f.clearProperty(QTextFormat::BackgroundImageUrl);
        f.setBackground(kleur);
    } else {
        // The picture is tiled over the page; the brush keeps the colour for when it is taken away.
        f.setProperty(QTextFormat::BackgroundImageUrl, beeldNaam);
        f.setBackground(QBrush(kleur, QPixmap::fromImage(beeld)));
    }
    wortel->setFrameFormat(f);
}

void RichViewActies::doeAchtergrondKleur() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    QTextFrame* wortel = e->document()->rootFrame();
    QTextFrameFormat f = wortel->frameFormat();
    if (const auto kleur = kiesKleur(achtergrondKleur, kleurVan(f.background(), Qt::white))) {
        // Choosing a plain colour drops any background picture, so the brush holds only the
        // colour.
        f.clearProperty(QTextFormat::BackgroundImageUrl);
        f.setBackground(*kleur);
        wortel->setFrameFormat(f);
    }
}

void RichViewActies::doeVulKleur() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    const QTextCursor c = e->textCursor();
    // Inside a table both the start colour and the new colour belong to the cell at the cursor;
    // elsewhere they belong to the selected paragraphs.
    QTextTable* tabel = rv::tabelBij(c);
    const QBrush huidig =
        tabel ? tabel->cellAt(c).format().background() : c.blockFormat().background();
    const auto kleur = kiesKleur(vulKleur, kleurVan(huidig, Qt::white));
    if (!kleur)
        return;
    if (tabel)
        rv::zetCelAchtergrond(c, *kleur);
    else
        zetParagraafAchtergrond(c, *kleur);
}

void RichViewActies::doeObjectEigenschappen() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    QTextCursor beeld = afbeeldingBij(e->textCursor());
    if (beeld.isNull()) {
        // With no picture at the cursor, a table opens the table properties instead. Otherwise the
        // user gets a hint and nothing changes.
        if (rv::tabelBij(e->textCursor()))
            doeTabelEigenschappen();
        else
            dialogen().berichtVenster(
                QStringLiteral("Zet de cursor bij een illustratie of in een tabel."), QString(),
                Dialogen::Soort::informatie, Dialogen::knopOk);
        return;
    }
    QTextImageFormat f = beeld.charFormat().toImageFormat();
    const QImage bron = qvariant_cast<QImage>(
        e->document()->resource(QTextDocument::ImageResource, QUrl(f.name())));
    // If the resource cannot be read, 100×100 stands as the own size, for the proportions and the
    // original-size button.
    const QSize eigen = bron.isNull() ? QSize(100, 100) : bron.size();
    // A width or height of 0 in the format means none was set, and the own size shows in its
    // place. For example, a 640×480 picture with only width 320 set shows as 320×480.
    const QSize getoond(f.width() > 0 ? qRound(f.width()) : eigen.width(),
                        f.height() > 0 ? qRound(f.height()) : eigen.height());
    ObjectEigenschappenDialoog dialoog(e->window());
    dialoog.zetGrootte(getoond, eigen);
    if (!voerDialoogUit(dialoog))
        return;
    f.setWidth(dialoog.grootte().width());
    f.setHeight(dialoog.grootte().height());
    // The new size is written back through the one-character cursor over the picture, replacing
    // that character's format.
    beeld.setCharFormat(f);
}

} // namespace kvp
