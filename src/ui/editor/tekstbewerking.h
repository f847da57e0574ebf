#pragma once
// Paragraph and character commands of the editors, on a QTextCursor: alignment, lists,
// indentation, line spacing, word wrap, page breaks, letter case, font sizes, find and replace.

#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextListFormat>
#include <functional>

class QTextEdit;

namespace kvp::rv {

/// Sets the alignment of every paragraph the cursor touches.
void zetUitlijning(QTextCursor cursor, Qt::Alignment uitlijning);

/// The bullets and numbering buttons: when every paragraph the cursor touches is already in a
/// list of this style the list is removed, otherwise the paragraphs become one list of it.
void wisselLijst(QTextCursor cursor, QTextListFormat::Style stijl);
/// Makes the paragraphs one list of the style at the level (1 = outermost); style
/// ListStyleUndefined removes them from their list.
void pasLijstToe(QTextCursor cursor, QTextListFormat::Style stijl, int niveau);
/// The list style of the cursor's paragraph (ListStyleUndefined when it is in no list).
QTextListFormat::Style lijstStijl(const QTextCursor& cursor);

/// Indents every paragraph one step further (stap 1) or back (stap -1); a list item moves to
/// a deeper or shallower list level.
void wijzigInspringing(QTextCursor cursor, int stap);
/// Line spacing in percent of single spacing (100, 150, 200).
void zetRegelafstand(QTextCursor cursor, int procent);
/// Whether lines of the paragraphs are broken at the edge of the page.
void zetWoordAfbreken(QTextCursor cursor, bool afbreken);

/// Starts a new paragraph at the cursor that begins on a new page.
void voegPaginaEindeIn(QTextCursor& cursor);
/// Takes away a page break before the cursor's paragraph; false when there was none.
bool verwijderPaginaEinde(QTextCursor cursor);

/// Changes the case of the selection (or of the word at the cursor) in turn:
/// lower case -> UPPER CASE -> Each Word Capitalised -> lower case.
void wisselHoofdletters(QTextCursor& cursor);

/// Merges a character format into the selection, or into the format for the next typed text
/// when nothing is selected.
void pasOpmaakToe(QTextCursor& cursor, const QTextCharFormat& opmaak);
/// Changes the font size of every piece of the selection (or of the next typed text).
void wijzigGrootte(QTextCursor& cursor, const std::function<qreal(qreal)>& nieuw);
/// The next size up or down in the usual list of font sizes.
qreal volgendeGrootte(qreal grootte, bool groter);

/// What to search for.
struct Zoekopdracht {
    QString tekst;
    bool hoofdlettergevoelig = false;
    bool heleWoorden = false;
    bool achteruit = false;
};
/// Finds the next occurrence from the editor's cursor and selects it, continuing at the other
/// end of the document once; false when the text does not occur.
bool zoek(QTextEdit& editor, const Zoekopdracht& opdracht);
/// Replaces the selection when it is an occurrence, then finds the next one.
/// False when there is no further occurrence.
bool vervangVolgende(QTextEdit& editor, const Zoekopdracht& opdracht, const QString& door);
/// Replaces every occurrence in one undo step; returns how many were replaced.
int vervangAlles(QTextEdit& editor, const Zoekopdracht& opdracht, const QString& door);

} // namespace kvp::rv
