#pragma once
// Table commands of the editors on a QTextCursor: insert, rows and columns, delete, select,
// vertical cell alignment, cell borders, split and merge, cell colour.

#include <QBrush>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextTableFormat>

class QTextTable;

namespace kvp::rv {

/// The innermost table the cursor is in (nullptr when it is in none).
QTextTable* tabelBij(const QTextCursor& cursor);

/// The cells a command works on: the selected block of cells, else the cell of the cursor.
struct Cellen {
    int rij = 0;
    int kolom = 0;
    int rijen = 0; ///< 0 when the cursor is in no table
    int kolommen = 0;
};
Cellen geselecteerdeCellen(const QTextCursor& cursor);

/// The format of a new table: one-pixel black borders, the cell borders drawn one by one.
QTextTableFormat standaardTabelOpmaak();
/// Inserts a table at the cursor; the cursor goes into its first cell.
QTextTable* voegTabelIn(QTextCursor& cursor, int rijen, int kolommen,
                        const QTextTableFormat& opmaak);

/// Inserts as many columns as are selected, left or right of the selection.
void voegKolommenIn(const QTextCursor& cursor, bool links);
/// Inserts as many rows as are selected, above or below the selection.
void voegRijenIn(const QTextCursor& cursor, bool boven);
void verwijderRijen(const QTextCursor& cursor);
void verwijderKolommen(const QTextCursor& cursor);
void verwijderTabel(const QTextCursor& cursor);

enum class Selectie { tabel, kolommen, rijen, cel };
/// A cursor selecting the table, the selected columns or rows, or the cell's text.
QTextCursor selecteer(const QTextCursor& cursor, Selectie wat);

void zetCelUitlijning(const QTextCursor& cursor, QTextCharFormat::VerticalAlignment uitlijning);
QTextCharFormat::VerticalAlignment celUitlijning(const QTextCursor& cursor);

enum class Rand { links, boven, rechts, onder, alle, geen };
/// Shows the border side of every selected cell when it is hidden in one of them, else hides
/// it ("alle": the four sides together; "geen": hides the four sides).
void wisselCelrand(const QTextCursor& cursor, Rand kant);
/// Whether the side is shown for every selected cell ("alle": all four sides).
bool heeftCelrand(const QTextCursor& cursor, Rand kant);

/// Merges the selected cells; false when no block of cells is selected.
bool voegCellenSamen(const QTextCursor& cursor);
/// Splits the cell of the cursor into rows x columns cells; a merged cell is first split back
/// into its parts. False when the cursor is in no table.
bool splitsCel(const QTextCursor& cursor, int rijen, int kolommen);

/// Colours the background of the selected cells (Qt::NoBrush takes the colour away).
void zetCelAchtergrond(const QTextCursor& cursor, const QBrush& achtergrond);

} // namespace kvp::rv
