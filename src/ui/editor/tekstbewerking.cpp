/*
 * Carries out the editors' paragraph and character commands directly on QTextCursor and
 * QTextDocument. The private helpers turn a selection into the paragraphs it touches (paragrafen)
 * or into text stretches of one paragraph each (tekstStukken), and the public commands walk those
 * lists. Work that touches several blocks or fragments is wrapped in beginEditBlock/endEditBlock,
 * so one undo takes it back. Lists are rebuilt rather than edited in place: a paragraph is removed
 * from its QTextList and put in a new one, and its block indent is reset to 0 so that only the
 * list's indent positions it. Find and replace work on a QTextEdit's document and move its visible
 * cursor.
 */
#include "ui/editor/tekstbewerking.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <array>

namespace kvp::rv {

namespace {

/// The paragraphs the cursor touches, first to last.
QList<QTextBlock> paragrafen(const QTextCursor& cursor) {
    QList<QTextBlock> uit;
    const QTextDocument* doc = cursor.document();
    // The loop starts at the block holding selectionStart and stops at the block holding
    // selectionEnd. Without a selection both are the same block, so one paragraph comes back.
    QTextBlock b = doc->findBlock(cursor.selectionStart());
    const QTextBlock laatste = doc->findBlock(cursor.selectionEnd());
    for (; b.isValid(); b = b.next()) {
        uit.append(b);
        if (b == laatste)
            break;
    }
    return uit;
}

// Only the three bullet shapes count as signs; every numbering style is left out.
bool isTeken(QTextListFormat::Style s) {
    return s == QTextListFormat::ListDisc || s == QTextListFormat::ListCircle ||
           s == QTextListFormat::ListSquare;
}

/// Bullets change their shape with the level, as in the usual word processors.
QTextListFormat::Style stijlOpNiveau(QTextListFormat::Style stijl, int niveau) {
    static constexpr std::array<QTextListFormat::Style, 3> tekens = {
        QTextListFormat::ListDisc, QTextListFormat::ListCircle, QTextListFormat::ListSquare};
    for (auto t : tekens)
        if (t == stijl)
            return tekens[std::size_t((std::max(niveau, 1) - 1) % 3)];
    return stijl;
}

void haalUitLijst(const QTextBlock& b) {
    if (QTextList* lijst = b.textList()) {
        lijst->remove(b);
        QTextBlockFormat f = b.blockFormat();
        // After it leaves the list, the paragraph's block indent is set to 0, so it does not keep
        // an indent that now has no list behind it.
        f.setIndent(0);
        QTextCursor(b).setBlockFormat(f);
    }
}

enum class Letters { hoofd, woordBegin, klein };

/// The next case in the turn for a text: lower -> UPPER -> Each Word -> lower.
Letters volgendeLetters(const QString& tekst) {
    // Text that is all lower case and has at least one cased letter goes to upper case ("abc").
    // All upper case goes to each-word ("ABC"). Mixed text ("Abc") and text with no cased letters
    // ("123") goes to lower.
    if (tekst == tekst.toLower() && tekst != tekst.toUpper())
        return Letters::hoofd;
    if (tekst == tekst.toUpper() && tekst != tekst.toLower())
        return Letters::woordBegin;
    return Letters::klein;
}

QString metLetters(const QString& tekst, Letters letters) {
    QString uit = tekst;
    bool woordBegin = true;
    for (QChar& c : uit) {
        switch (letters) {
        case Letters::hoofd:
            c = c.toUpper();
            break;
        case Letters::woordBegin:
            c = woordBegin ? c.toUpper() : c.toLower();
            // A new word starts after any character that is not a letter, a digit or an
            // apostrophe. So "hello-world" becomes "Hello-World", and "it's" becomes "It's", not
            // "It'S".
            woordBegin = !c.isLetterOrNumber() && c != QLatin1Char('\'');
            break;
        case Letters::klein:
            c = c.toLower();
            break;
        }
    }
    return uit;
}

/// A stretch of one paragraph's text: document position and length.
struct Stuk {
    // The document position where the stretch starts.
    int begin;
    // The number of characters in the stretch; it stays inside one block.
    int lengte;
};

/// The paragraph text the selection covers, one stretch per paragraph; for selected table cells
/// the text of those cells only. Paragraph and cell boundaries are never part of a stretch.
QList<Stuk> tekstStukken(const QTextCursor& cursor) {
    QList<std::pair<int, int>> bereiken;
    // A complex selection is a rectangle of table cells; every cell in the rectangle gives its own
    // position range.
    if (QTextTable* tabel = cursor.currentTable(); tabel && cursor.hasComplexSelection()) {
        int rij, rijen, kolom, kolommen;
        cursor.selectedTableCells(&rij, &rijen, &kolom, &kolommen);
        for (int r = rij; r < rij + rijen; ++r)
            for (int k = kolom; k < kolom + kolommen; ++k) {
                const QTextTableCell cel = tabel->cellAt(r, k);
                // A merged cell is met once, at its top left.
                if (cel.row() == r && cel.column() == k)
                    bereiken.append({cel.firstPosition(), cel.lastPosition()});
            }
    } else {
        bereiken.append({cursor.selectionStart(), cursor.selectionEnd()});
    }
    QList<Stuk> uit;
    const QTextDocument* doc = cursor.document();
    for (const auto& [begin, eind] : bereiken)
        for (QTextBlock b = doc->findBlock(begin); b.isValid() && b.position() < eind;
             b = b.next()) {
            const int van = std::max(begin, b.position());
            // The -1 leaves out the block separator. An empty paragraph then gives tot == van and
            // adds no stretch.
            const int tot = std::min(eind, b.position() + b.length() - 1);
            if (tot > van)
                uit.append({van, tot - van});
        }
    return uit;
}

QString tekstVan(const QTextDocument* doc, const Stuk& stuk) {
    const QTextBlock b = doc->findBlock(stuk.begin);
    // By construction a stretch lies inside one block, so its text is a slice of that block's text
    // taken from the offset.
    return b.text().mid(stuk.begin - b.position(), stuk.lengte);
}

QTextDocument::FindFlags vlaggen(const Zoekopdracht& o) {
    QTextDocument::FindFlags f;
    if (o.hoofdlettergevoelig)
        f |= QTextDocument::FindCaseSensitively;
    if (o.heleWoorden)
        f |= QTextDocument::FindWholeWords;
    if (o.achteruit)
        f |= QTextDocument::FindBackward;
    return f;
}

} // namespace

void zetUitlijning(QTextCursor cursor, Qt::Alignment uitlijning) {
    QTextBlockFormat f;
    f.setAlignment(uitlijning);
    // Merging changes only the alignment, in every block the cursor touches, and keeps the
    // paragraphs' other block properties.
    cursor.mergeBlockFormat(f);
}

QTextListFormat::Style lijstStijl(const QTextCursor& cursor) {
    // Only the cursor's own block is asked.
    const QTextList* lijst = cursor.block().textList();
    return lijst ? lijst->format().style() : QTextListFormat::ListStyleUndefined;
}

void wisselLijst(QTextCursor cursor, QTextListFormat::Style stijl) {
    const QList<QTextBlock> blokken = paragrafen(cursor);
    const bool alInLijst =
        std::all_of(blokken.begin(), blokken.end(), [stijl](const QTextBlock& b) {
            const QTextList* l = b.textList();
            if (!l)
                return false;
            const auto s = l->format().style();
            // Any bullet shape matches any other bullet shape, because the shape depends on the
            // level. A disc button therefore also removes a circle list.
            return s == stijl || (isTeken(s) && isTeken(stijl));
        });
    const QTextList* huidige = cursor.block().textList();
    // When the cursor's paragraph is already in a list, its level is kept for the new style;
    // otherwise level 1 is used.
    const int niveau = huidige ? huidige->format().indent() : 1;
    pasLijstToe(cursor, alInLijst ? QTextListFormat::ListStyleUndefined : stijl, niveau);
}

void pasLijstToe(QTextCursor cursor, QTextListFormat::Style stijl, int niveau) {
    cursor.beginEditBlock();
    const QList<QTextBlock> blokken = paragrafen(cursor);
    if (stijl == QTextListFormat::ListStyleUndefined) {
        for (const QTextBlock& b : blokken)
            haalUitLijst(b);
    } else {
        QTextListFormat f;
        f.setStyle(stijlOpNiveau(stijl, niveau));
        // The block indent is cleared first, so the list's indent alone sets the position.
        // createList then puts all the touched blocks in one new list.
        f.setIndent(std::max(niveau, 1));
        QTextBlockFormat zonderInspringing;
        zonderInspringing.setIndent(0);
        cursor.mergeBlockFormat(zonderInspringing);
        cursor.createList(f);
    }
    cursor.endEditBlock();
}

void wijzigInspringing(QTextCursor cursor, int stap) {
    cursor.beginEditBlock();
    QTextList* nieuweLijst = nullptr;
    for (const QTextBlock& b : paragrafen(cursor)) {
        if (QTextList* lijst = b.textList()) {
            QTextListFormat f = lijst->format();
            // The level never drops below 1. A level-1 item with stap -1 has the same level and is
            // skipped.
            const int niveau = std::max(1, f.indent() + stap);
            if (niveau == f.indent())
                continue;
            // The first item that changes level creates the new list, with a style matching its
            // new level. Later items join that list, even when they came from other lists, so they
            // all end up together.
            if (!nieuweLijst) {
                f.setIndent(niveau);
                f.setStyle(stijlOpNiveau(f.style(), niveau));
                lijst->remove(b);
                nieuweLijst = QTextCursor(b).createList(f);
            } else {
                lijst->remove(b);
                nieuweLijst->add(b);
            }
            QTextBlockFormat bf = b.blockFormat();
            bf.setIndent(0);
            QTextCursor(b).setBlockFormat(bf);
        } else {
            QTextBlockFormat f = b.blockFormat();
            // A paragraph outside a list changes its block indent instead, which never goes below
            // 0.
            f.setIndent(std::max(0, f.indent() + stap));
            QTextCursor(b).setBlockFormat(f);
        }
    }
    cursor.endEditBlock();
}

void zetRegelafstand(QTextCursor cursor, int procent) {
    QTextBlockFormat f;
    // A proportional height in percent: 150 gives one and a half line spacing.
    f.setLineHeight(procent, QTextBlockFormat::ProportionalHeight);
    cursor.mergeBlockFormat(f);
}

void zetWoordAfbreken(QTextCursor cursor, bool afbreken) {
    QTextBlockFormat f;
    // Non-breakable lines are not wrapped, so afbreken false stops word wrap.
    f.setNonBreakableLines(!afbreken);
    cursor.mergeBlockFormat(f);
}

void voegPaginaEindeIn(QTextCursor& cursor) {
    cursor.beginEditBlock();
    cursor.insertBlock();
    QTextBlockFormat f = cursor.blockFormat();
    // insertBlock leaves the cursor in the new paragraph. The break flag is added with OR, so any
    // other page-break bits are kept. The cursor is passed by reference, so the caller sees the
    // new position.
    f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(f);
    cursor.endEditBlock();
}

bool verwijderPaginaEinde(QTextCursor cursor) {
    QTextBlockFormat f = cursor.blockFormat();
    // Only an always-before break on the cursor's own paragraph is looked for.
    if (!(f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
        return false;
    f.setPageBreakPolicy(f.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(f);
    return true;
}

void wisselHoofdletters(QTextCursor& cursor) {
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    // When the cursor is not on a word, the selection stays empty and nothing changes.
    if (!cursor.hasSelection())
        return;
    QTextDocument* doc = cursor.document();
    const int anker = cursor.anchor();
    const int positie = cursor.position();
    const QList<Stuk> stukken = tekstStukken(cursor);
    QStringList teksten;
    for (const Stuk& s : stukken)
        teksten << tekstVan(doc, s);
    // The case is chosen from all stretches together, so a selection that is partly upper and
    // partly lower case turns lower. The newline used to join them has no case and does not affect
    // the choice.
    const Letters letters = volgendeLetters(teksten.join(QLatin1Char('\n')));
    // Fragment by fragment, so every piece keeps its own character format; pictures are left
    // alone, and a case change keeps the length of the text, so later positions stay valid.
    // All in one edit, taken back by one undo.
    cursor.beginEditBlock();
    for (int i = 0; i < stukken.size(); ++i) {
        const Stuk& stuk = stukken[i];
        const QString nieuw = metLetters(teksten[i], letters);
        const QTextBlock blok = doc->findBlock(stuk.begin);
        // The fragment pieces are collected before any text is replaced, because insertText can
        // split or merge the fragments the iterator walks.
        QList<std::pair<Stuk, QTextCharFormat>> delen;
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int van = std::max(stuk.begin, f.position());
            const int tot = std::min(stuk.begin + stuk.lengte, f.position() + f.length());
            if (tot > van)
                delen.append({{van, tot - van}, f.charFormat()});
        }
        for (const auto& [deel, opmaak] : delen) {
            const QString oud = teksten[i].mid(deel.begin - stuk.begin, deel.lengte);
            const QString vervanging = nieuw.mid(deel.begin - stuk.begin, deel.lengte);
            // Unchanged pieces are skipped, and so is any piece holding an object replacement
            // character, which stands for an inline object such as a picture.
            if (oud == vervanging || oud.contains(QChar::ObjectReplacementCharacter))
                continue;
            QTextCursor c(doc);
            c.setPosition(deel.begin);
            c.setPosition(deel.begin + deel.lengte, QTextCursor::KeepAnchor);
            // Each piece is written back with the format of the fragment it came from.
            c.insertText(vervanging, opmaak);
        }
    }
    cursor.endEditBlock();
    // The same text stays selected for the next turn.
    cursor.setPosition(anker);
    cursor.setPosition(positie, QTextCursor::KeepAnchor);
}

void pasOpmaakToe(QTextCursor& cursor, const QTextCharFormat& opmaak) {
    if (!cursor.hasSelection() && cursor.atBlockStart() && cursor.atBlockEnd())
        cursor.mergeBlockCharFormat(opmaak);
    cursor.mergeCharFormat(opmaak);
}

qreal volgendeGrootte(qreal grootte, bool groter) {
    static constexpr std::array<int, 16> maten = {8,  9,  10, 11, 12, 14, 16, 18,
                                                  20, 22, 24, 26, 28, 36, 48, 72};
    if (groter) {
        for (int m : maten)
            if (m > grootte)
                return m;
        // Above 72 the size goes up to the next multiple of ten: 72 gives 80, and 85 gives 90.
        return std::floor(grootte / 10) * 10 + 10;
    }
    for (auto it = maten.rbegin(); it != maten.rend(); ++it)
        if (*it < grootte)
            return *it;
    // Below 8 the size drops by one point, rounding up first: 8 gives 7, and 7.5 gives 7. It never
    // goes below 1.
    return std::max<qreal>(1, std::ceil(grootte) - 1);
}

void wijzigGrootte(QTextCursor& cursor, const std::function<qreal(qreal)>& nieuw) {
    const qreal standaard = cursor.document()->defaultFont().pointSizeF();
    auto grootteVan = [standaard](const QTextCharFormat& f) {
        const qreal p = f.fontPointSize();
        // A fragment without its own point size reports 0 or less and uses the document's default
        // font size.
        return p > 0 ? p : standaard;
    };
    if (!cursor.hasSelection()) {
        QTextCharFormat f;
        f.setFontPointSize(std::max<qreal>(1, nieuw(grootteVan(cursor.charFormat()))));
        pasOpmaakToe(cursor, f);
        return;
    }
    const int begin = cursor.selectionStart();
    const int eind = cursor.selectionEnd();
    cursor.beginEditBlock();
    // Each fragment is resized from its own size, so mixed sizes stay distinct: with
    // volgendeGrootte, 10 pt and 14 pt pieces become 11 and 16.
    for (QTextBlock b = cursor.document()->findBlock(begin); b.isValid() && b.position() <= eind;
         b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const int van = std::max(begin, frag.position());
            const int tot = std::min(eind, frag.position() + frag.length());
            // A fragment outside the selection, or a block that starts exactly at eind, gives an
            // empty piece and is skipped.
            if (van >= tot)
                continue;
            QTextCursor stuk(cursor.document());
            stuk.setPosition(van);
            stuk.setPosition(tot, QTextCursor::KeepAnchor);
            QTextCharFormat f;
            f.setFontPointSize(std::max<qreal>(1, nieuw(grootteVan(frag.charFormat()))));
            // Merging a format that holds only the point size keeps every other character property
            // of the piece.
            stuk.mergeCharFormat(f);
        }
    }
    cursor.endEditBlock();
}

bool zoek(QTextEdit& editor, const Zoekopdracht& opdracht) {
    // An empty search text matches nothing.
    if (opdracht.tekst.isEmpty())
        return false;
    QTextDocument* doc = editor.document();
    // The search starts at the editor's cursor; with a selection, QTextDocument::find continues
    // after it.
    QTextCursor gevonden = doc->find(opdracht.tekst, editor.textCursor(), vlaggen(opdracht));
    if (gevonden.isNull()) {
        QTextCursor rand(doc);
        rand.movePosition(opdracht.achteruit ? QTextCursor::End : QTextCursor::Start);
        // When nothing is found, the search runs once more from the start of the document, or from
        // the end when searching backwards.
        gevonden = doc->find(opdracht.tekst, rand, vlaggen(opdracht));
    }
    if (gevonden.isNull())
        return false;
    editor.setTextCursor(gevonden);
    return true;
}

bool vervangVolgende(QTextEdit& editor, const Zoekopdracht& opdracht, const QString& door) {
    QTextCursor c = editor.textCursor();
    const Qt::CaseSensitivity cs =
        opdracht.hoofdlettergevoelig ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Only a selection equal to the search text, with the chosen case rule, is replaced. The
    // whole-word flag is not checked here.
    if (c.hasSelection() && c.selectedText().compare(opdracht.tekst, cs) == 0) {
        c.insertText(door);
        editor.setTextCursor(c);
    }
    return zoek(editor, opdracht);
}

int vervangAlles(QTextEdit& editor, const Zoekopdracht& opdracht, const QString& door) {
    if (opdracht.tekst.isEmpty())
        return 0;
    QTextDocument* doc = editor.document();
    Zoekopdracht vooruit = opdracht;
    // Forcing a forward search makes the position below only grow, so the loop ends.
    vooruit.achteruit = false;
    QTextCursor blok(doc);
    blok.beginEditBlock();
    int aantal = 0;
    int positie = 0;
    for (;;) {
        QTextCursor c = doc->find(vooruit.tekst, positie, vlaggen(vooruit));
        if (c.isNull())
            break;
        c.insertText(door);
        // The search goes on after the inserted text, so a replacement that contains the search
        // text (for example "a" by "aa") is not matched again.
        positie = c.position();
        ++aantal;
    }
    blok.endEditBlock();
    return aantal;
}

} // namespace kvp::rv
