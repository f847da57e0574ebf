/*
 * Implements the table commands as free functions on a QTextCursor. Each finds the innermost table
 * with tabelBij, takes the block of cells from geselecteerdeCellen and changes it through the
 * QTextTable API. Several commands wrap their work in one edit block so that it undoes as one
 * step. Border sides are read as collapsed borders: a side shows when the cell draws it or a
 * neighbour across the line draws the opposite side, and cells without their own setting fall back
 * to the table border. Toggling a side first turns the table into a collapsed-border table so that
 * per-cell borders take effect.
 */
#include "ui/editor/tabelbewerking.h"

#include <QTextDocument>
#include <QTextTable>

namespace kvp::rv {

namespace {

/// Every distinct cell of the block (a merged cell once).
QList<QTextTableCell> cellenVan(QTextTable* tabel, const Cellen& c) {
    // cellAt returns a merged cell for every grid position it covers, and contains keeps it once.
    // Example: a 2×2 block whose top row is one merged cell yields 3 cells.
    QList<QTextTableCell> uit;
    for (int r = c.rij; r < c.rij + c.rijen; ++r)
        for (int k = c.kolom; k < c.kolom + c.kolommen; ++k) {
            const QTextTableCell cel = tabel->cellAt(r, k);
            if (cel.isValid() && !uit.contains(cel))
                uit.append(cel);
        }
    return uit;
}

// The three format properties that describe one side of a cell border.
struct Zijde {
    QTextFormat::Property breedte;
    QTextFormat::Property stijl;
    QTextFormat::Property kleur;
};

Zijde zijde(Rand kant) {
    switch (kant) {
    case Rand::links:
        return {QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle,
                QTextFormat::TableCellLeftBorderBrush};
    case Rand::boven:
        return {QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle,
                QTextFormat::TableCellTopBorderBrush};
    case Rand::rechts:
        return {QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle,
                QTextFormat::TableCellRightBorderBrush};
    // The default covers onder; alle and geen are expanded into the four sides by the callers
    // before a side reaches this function.
    default:
        return {QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle,
                QTextFormat::TableCellBottomBorderBrush};
    }
}

Rand tegenover(Rand kant) {
    switch (kant) {
    case Rand::links:
        return Rand::rechts;
    case Rand::rechts:
        return Rand::links;
    case Rand::boven:
        return Rand::onder;
    default:
        return Rand::boven;
    }
}

/// The side as it is drawn: the cell's own border when it has one, else the table's border.
bool eigenZijdeZichtbaar(QTextTable* tabel, const QTextTableCell& cel, Rand kant) {
    // When the cell has its own width property, that side decides: it shows with a positive width
    // and a style other than none. Without one, the table's border applies.
    const QTextTableCellFormat f = cel.format().toTableCellFormat();
    const Zijde z = zijde(kant);
    if (f.hasProperty(z.breedte))
        return f.doubleProperty(z.breedte) > 0 &&
               f.intProperty(z.stijl) != QTextFrameFormat::BorderStyle_None;
    return tabel->format().border() > 0;
}

/// The cells that share the side of the cell (the neighbours across that line).
QList<QTextTableCell> buren(QTextTable* tabel, const QTextTableCell& cel, Rand kant) {
    QList<QTextTableCell> uit;
    auto voegToe = [&](int r, int k) {
        if (r < 0 || k < 0 || r >= tabel->rows() || k >= tabel->columns())
            return;
        const QTextTableCell b = tabel->cellAt(r, k);
        if (b.isValid() && !uit.contains(b))
            uit.append(b);
    };
    // Left and right sides are shared with one neighbour per spanned row, top and bottom sides
    // with one per spanned column, and positions off the table are skipped. Example: a cell at row
    // 1, column 2 that spans two rows has left neighbours at (1, 1) and (2, 1).
    for (int i = 0;
         i < (kant == Rand::links || kant == Rand::rechts ? cel.rowSpan() : cel.columnSpan());
         ++i) {
        switch (kant) {
        case Rand::links:
            voegToe(cel.row() + i, cel.column() - 1);
            break;
        case Rand::rechts:
            voegToe(cel.row() + i, cel.column() + cel.columnSpan());
            break;
        case Rand::boven:
            voegToe(cel.row() - 1, cel.column() + i);
            break;
        default:
            voegToe(cel.row() + cel.rowSpan(), cel.column() + i);
            break;
        }
    }
    return uit;
}

/// With collapsed borders a line between two cells is drawn when either cell draws it.
bool zijdeZichtbaar(QTextTable* tabel, const QTextTableCell& cel, Rand kant) {
    // Either the cell's own side or any neighbour's opposite side is enough to show the line.
    if (eigenZijdeZichtbaar(tabel, cel, kant))
        return true;
    for (const QTextTableCell& b : buren(tabel, cel, kant))
        if (eigenZijdeZichtbaar(tabel, b, tegenover(kant)))
            return true;
    return false;
}

// Takes the cell by value because setFormat needs a non-const cell. A width of 0 sets the style to
// none and leaves the stored colour alone.
void zetZijde(QTextTableCell cel, Rand kant, qreal breedte, const QBrush& kleur) {
    QTextTableCellFormat f = cel.format().toTableCellFormat();
    const Zijde z = zijde(kant);
    f.setProperty(z.breedte, breedte);
    f.setProperty(z.stijl, int(breedte > 0 ? QTextFrameFormat::BorderStyle_Solid
                                           : QTextFrameFormat::BorderStyle_None));
    if (breedte > 0)
        f.setProperty(z.kleur, kleur);
    cel.setFormat(f);
}

/// Cell borders are only drawn one by one when the table collapses its borders; a table of the
/// other kind is turned into one that looks the same.
void maakRandenPerCel(QTextTable* tabel) {
    QTextTableFormat f = tabel->format();
    // A table that already collapses its borders is left unchanged, so its spacing and style
    // remain.
    if (f.borderCollapse())
        return;
    f.setBorderCollapse(true);
    // Collapsed borders leave no gap between the cells.
    f.setCellSpacing(0);
    if (f.borderStyle() == QTextFrameFormat::BorderStyle_Outset)
        f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tabel->setFormat(f);
}

// The order in which the four sides are checked and set.
const Rand vierZijden[] = {Rand::links, Rand::boven, Rand::rechts, Rand::onder};

} // namespace

QTextTable* tabelBij(const QTextCursor& cursor) {
    // A null cursor has no document, so nullptr is returned without asking it for a table.
    return cursor.isNull() ? nullptr : cursor.currentTable();
}

Cellen geselecteerdeCellen(const QTextCursor& cursor) {
    QTextTable* tabel = tabelBij(cursor);
    if (!tabel)
        return {};
    int rij = -1, rijen = 0, kolom = -1, kolommen = 0;
    // selectedTableCells gives rij -1 when the selection does not span several cells, for example
    // with no selection or with text inside one cell; the cursor's own cell, with its spans, is
    // then used.
    cursor.selectedTableCells(&rij, &rijen, &kolom, &kolommen);
    if (rij >= 0)
        return {rij, kolom, rijen, kolommen};
    const QTextTableCell cel = tabel->cellAt(cursor);
    return {cel.row(), cel.column(), cel.rowSpan(), cel.columnSpan()};
}

QTextTableFormat standaardTabelOpmaak() {
    QTextTableFormat f;
    // New tables get a solid black border of 1, 4 of padding in each cell, and the full width of
    // the space they sit in.
    f.setBorder(1);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setBorderBrush(QColor(Qt::black));
    f.setBorderCollapse(true);
    f.setCellSpacing(0);
    f.setCellPadding(4);
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    return f;
}

QTextTable* voegTabelIn(QTextCursor& cursor, int rijen, int kolommen,
                        const QTextTableFormat& opmaak) {
    // Row and column counts below 1 become 1.
    return cursor.insertTable(std::max(rijen, 1), std::max(kolommen, 1), opmaak);
}

void voegKolommenIn(const QTextCursor& cursor, bool links) {
    QTextTable* tabel = tabelBij(cursor);
    if (!tabel)
        return;
    const Cellen c = geselecteerdeCellen(cursor);
    // Right of the block means after its last column. Example: with columns 1 and 2 selected and
    // links false, 2 columns are inserted at index 3.
    tabel->insertColumns(links ? c.kolom : c.kolom + c.kolommen, c.kolommen);
}

void voegRijenIn(const QTextCursor& cursor, bool boven) {
    QTextTable* tabel = tabelBij(cursor);
    if (!tabel)
        return;
    const Cellen c = geselecteerdeCellen(cursor);
    // Below the block likewise starts after its last row.
    tabel->insertRows(boven ? c.rij : c.rij + c.rijen, c.rijen);
}

void verwijderRijen(const QTextCursor& cursor) {
    QTextTable* tabel = tabelBij(cursor);
    if (!tabel)
        return;
    const Cellen c = geselecteerdeCellen(cursor);
    tabel->removeRows(c.rij, c.rijen);
}

void verwijderKolommen(const QTextCursor& cursor) {
    QTextTable* tabel = tabelBij(cursor);
    if (!tabel)
        return;
    const Cellen c = geselecteerdeCellen(cursor);
    tabel->removeColumns(c.kolom, c.kolommen);
}

void verwijderTabel(const QTextCursor& cursor) {
    // Removing every row takes the table itself out of the document.
    if (QTextTable* tabel = tabelBij(cursor))
        tabel->removeRows(0, tabel->rows());
}

QTextCursor selecteer(const QTextCursor& cursor, Selectie wat) {
    QTextTable* tabel = tabelBij(cursor);
    if (!tabel)
        return cursor;
    const Cellen c = geselecteerdeCellen(cursor);
    // Starts from the block's corners, then widens them to the whole table, to whole columns or to
    // whole rows.
    int r1 = c.rij, k1 = c.kolom, r2 = c.rij + c.rijen - 1, k2 = c.kolom + c.kolommen - 1;
    switch (wat) {
    case Selectie::tabel:
        r1 = 0, k1 = 0, r2 = tabel->rows() - 1, k2 = tabel->columns() - 1;
        break;
    case Selectie::kolommen:
        r1 = 0, r2 = tabel->rows() - 1;
        break;
    case Selectie::rijen:
        k1 = 0, k2 = tabel->columns() - 1;
        break;
    // cel selects the text of the cursor's cell only, whatever block is selected.
    case Selectie::cel: {
        const QTextTableCell cel = tabel->cellAt(cursor);
        QTextCursor uit = cel.firstCursorPosition();
        uit.setPosition(cel.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return uit;
    }
    }
    // The anchor goes in the top-left cell and the position at the end of the bottom-right one;
    // when such a selection spans cells, Qt treats it as a rectangular cell selection.
    QTextCursor uit = tabel->cellAt(r1, k1).firstCursorPosition();
    const QTextTableCell laatste = tabel->cellAt(r2, k2);
    if (r1 == r2 && k1 == k2 && laatste == tabel->cellAt(r1, k1)) {
        // One cell: Qt selects cells only across two of them, so select its text.
        uit.setPosition(laatste.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return uit;
    }
    uit.setPosition(laatste.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return uit;
}

void zetCelUitlijning(const QTextCursor& cursor, QTextCharFormat::VerticalAlignment uitlijning) {
    QTextTable* tabel = tabelBij(cursor);
    if (!tabel)
        return;
    QTextCursor blok(cursor);
    blok.beginEditBlock();
    for (QTextTableCell cel : cellenVan(tabel, geselecteerdeCellen(cursor))) {
        QTextCharFormat f = cel.format();
        // AlignNormal removes the property, so the cell returns to the default alignment instead
        // of storing one.
        if (uitlijning == QTextCharFormat::AlignNormal)
            f.clearProperty(QTextFormat::TextVerticalAlignment);
        else
            f.setVerticalAlignment(uitlijning);
        cel.setFormat(f);
    }
    blok.endEditBlock();
}

QTextCharFormat::VerticalAlignment celUitlijning(const QTextCursor& cursor) {
    QTextTable* tabel = tabelBij(cursor);
    if (!tabel)
        return QTextCharFormat::AlignNormal;
    // Reads only the cursor's cell, not the whole selection.
    return tabel->cellAt(cursor).format().verticalAlignment();
}

bool heeftCelrand(const QTextCursor& cursor, Rand kant) {
    QTextTable* tabel = tabelBij(cursor);
    // geen is never reported as shown.
    if (!tabel || kant == Rand::geen)
        return false;
    // True only when every cell shows the side; one hidden side is enough for false.
    for (const QTextTableCell& cel : cellenVan(tabel, geselecteerdeCellen(cursor))) {
        if (kant == Rand::alle) {
            for (Rand z : vierZijden)
                if (!zijdeZichtbaar(tabel, cel, z))
                    return false;
        } else if (!zijdeZichtbaar(tabel, cel, kant)) {
            return false;
        }
    }
    return true;
}

void wisselCelrand(const QTextCursor& cursor, Rand kant) {
    QTextTable* tabel = tabelBij(cursor);
    if (!tabel)
        return;
    // Read before maakRandenPerCel changes the table, so the current look decides; geen always
    // hides. Example: when one selected cell lacks its left side, links shows the left side on
    // every selected cell.
    const bool tonen = kant != Rand::geen && !heeftCelrand(cursor, kant);
    QTextCursor blok(cursor);
    blok.beginEditBlock();
    maakRandenPerCel(tabel);
    // New lines take the table's border width, at least 1.
    const qreal breedte = std::max<qreal>(1, tabel->format().border());
    QBrush kleur = tabel->format().borderBrush();
    // They take the table's border colour, or black when the table has none.
    if (kleur.style() == Qt::NoBrush)
        kleur = QBrush(Qt::black);
    QList<Rand> zijden;
    if (kant == Rand::alle || kant == Rand::geen)
        zijden = {std::begin(vierZijden), std::end(vierZijden)};
    else
        zijden = {kant};
    for (const QTextTableCell& cel : cellenVan(tabel, geselecteerdeCellen(cursor))) {
        for (Rand z : zijden) {
            // Showing a side sets only the cell's own side. Example: hiding links on cell (0, 1)
            // also sets the right side of cell (0, 0) to width 0.
            zetZijde(cel, z, tonen ? breedte : 0, kleur);
            // The neighbour draws the same line; hiding it means hiding both.
            if (!tonen)
                for (const QTextTableCell& b : buren(tabel, cel, z))
                    zetZijde(b, tegenover(z), 0, kleur);
        }
    }
    blok.endEditBlock();
}

bool voegCellenSamen(const QTextCursor& cursor) {
    QTextTable* tabel = tabelBij(cursor);
    int rij = -1, rijen = 0, kolom = -1, kolommen = 0;
    cursor.selectedTableCells(&rij, &rijen, &kolom, &kolommen);
    // A cursor inside one cell has no block of cells, so nothing is merged.
    if (!tabel || rij < 0)
        return false;
    tabel->mergeCells(rij, kolom, rijen, kolommen);
    return true;
}

bool splitsCel(const QTextCursor& cursor, int rijen, int kolommen) {
    QTextTable* tabel = tabelBij(cursor);
    if (!tabel)
        return false;
    // Counts below 1 become 1.
    rijen = std::max(rijen, 1);
    kolommen = std::max(kolommen, 1);
    const QTextTableCell cel = tabel->cellAt(cursor);
    const int r = cel.row(), k = cel.column();
    // The spans of the cell; for a merged cell the split works on its whole area.
    const int rs = cel.rowSpan(), ks = cel.columnSpan();
    QTextCursor blok(cursor);
    blok.beginEditBlock();

    // Make room: new columns right of the cell and new rows under it; in the other rows and
    // columns the new cells join the cell beside them, so only this cell is divided.
    if (kolommen > ks) {
        const int extra = kolommen - ks;
        // The new columns go in at k + ks, right after the cell.
        tabel->insertColumns(k + ks, extra);
        // In every row outside the cell's own rows, the cell left of the insertion point is
        // widened over the new columns so that those rows keep their look; when that cell already
        // covers column k + ks, nothing is merged. The loop then jumps past the rows that cell
        // spans, at least one, so each cell is handled once.
        for (int rij = 0; rij < tabel->rows();) {
            if (rij >= r && rij < r + rs) {
                ++rij;
                continue;
            }
            const QTextTableCell links = tabel->cellAt(rij, k + ks - 1);
            const QTextTableCell nieuw = tabel->cellAt(rij, k + ks);
            if (nieuw != links)
                tabel->mergeCells(links.row(), links.column(), links.rowSpan(),
                                  links.columnSpan() + extra);
            rij = links.row() + std::max(links.rowSpan(), 1);
        }
    }
    // The area to divide is now max(kolommen, ks) columns wide.
    const int breedte = std::max(kolommen, ks);
    if (rijen > rs) {
        const int extra = rijen - rs;
        tabel->insertRows(r + rs, extra);
        // The same applies to the new rows below the cell: in each column outside the area, the
        // cell above is stretched down over them.
        for (int kol = 0; kol < tabel->columns();) {
            if (kol >= k && kol < k + breedte) {
                ++kol;
                continue;
            }
            const QTextTableCell boven = tabel->cellAt(r + rs - 1, kol);
            const QTextTableCell nieuw = tabel->cellAt(r + rs, kol);
            if (nieuw != boven)
                tabel->mergeCells(boven.row(), boven.column(), boven.rowSpan() + extra,
                                  boven.columnSpan());
            kol = boven.column() + std::max(boven.columnSpan(), 1);
        }
    }
    // The area to divide is max(rijen, rs) rows high.
    const int hoogte = std::max(rijen, rs);

    // Divide the area into single cells, then join them into rijen x kolommen parts.
    tabel->splitCell(r, k, 1, 1);
    for (int i = 0, rij = r; i < rijen; ++i) {
        // Rows and columns are shared out evenly, and the remainder goes to the first parts.
        // Example: a cell spanning 3 columns split into 1 row and 2 columns gives parts 2 and 1
        // wide: 3 / 2 + 1 = 2 for j = 0 and 3 / 2 = 1 for j = 1.
        const int h = hoogte / rijen + (i < hoogte % rijen ? 1 : 0);
        for (int j = 0, kol = k; j < kolommen; ++j) {
            const int b = breedte / kolommen + (j < breedte % kolommen ? 1 : 0);
            // A 1×1 part needs no merge.
            if (h > 1 || b > 1)
                tabel->mergeCells(rij, kol, h, b);
            kol += b;
        }
        rij += h;
    }
    blok.endEditBlock();
    return true;
}

void zetCelAchtergrond(const QTextCursor& cursor, const QBrush& achtergrond) {
    QTextTable* tabel = tabelBij(cursor);
    if (!tabel)
        return;
    QTextCursor blok(cursor);
    blok.beginEditBlock();
    // The loop uses non-const copies so that setFormat can be called on each cell.
    for (QTextTableCell cel : cellenVan(tabel, geselecteerdeCellen(cursor))) {
        QTextCharFormat f = cel.format();
        // Qt::NoBrush removes the background instead of storing an empty brush.
        if (achtergrond.style() == Qt::NoBrush)
            f.clearBackground();
        else
            f.setBackground(achtergrond);
        cel.setFormat(f);
    }
    blok.endEditBlock();
}

} // namespace kvp::rv
