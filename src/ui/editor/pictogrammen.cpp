/*
 * Paints the tool-bar pictures of the rich-text actions with QPainter on a 32 x 32 transparent
 * pixmap, so no icon files or icon theme are needed. Small drawing helpers draw a page, text
 * lines, a table grid, arrows and letters. They set their own pen and brush and leave them
 * changed, so each picture sets what it needs before drawing. teken() picks the composition for
 * one action and reports whether it drew anything. pictogram() wraps the result in a QIcon, and
 * zetPictogrammen() walks every action and gives an icon only to those that teken() draws.
 */
#include "ui/editor/pictogrammen.h"

#include <QAction>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kvp {

namespace {

using A = RichViewActies;

// Drawn on a 32 x 32 grid; QIcon scales to the tool bar's size.
constexpr int maat = 32;
// Shared ink and accent colours, so all pictures use one palette.
const QColor inkt(51, 51, 51);
const QColor blauw(42, 110, 187);
const QColor rood(200, 40, 40);
const QColor geel(250, 210, 70);
const QColor lichtgrijs(170, 170, 170);

// Draws a sheet with a dog-ear: the top-right corner is cut 6 px in each direction and the fold is
// drawn as two short lines. With the default rectangle (7, 3, 18, 26) the cut runs from (19, 3) to
// (25, 9).
void pagina(QPainter& p, QRectF r = QRectF(7, 3, 18, 26)) {
    QPainterPath pad;
    pad.moveTo(r.topLeft());
    pad.lineTo(r.right() - 6, r.top());
    pad.lineTo(r.right(), r.top() + 6);
    pad.lineTo(r.bottomRight());
    pad.lineTo(r.bottomLeft());
    pad.closeSubpath();
    p.setPen(QPen(inkt, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(pad);
    p.drawLine(QPointF(r.right() - 6, r.top()), QPointF(r.right() - 6, r.top() + 6));
    p.drawLine(QPointF(r.right() - 6, r.top() + 6), QPointF(r.right(), r.top() + 6));
}

/// Lines of text; uitlijning 0 left, 1 centre, 2 right, 3 justified.
void regels(QPainter& p, int uitlijning, QRectF r = QRectF(5, 6, 22, 20), int aantal = 5) {
    // FlatCap keeps each line exactly as long as computed, so the aligned ends line up.
    p.setPen(QPen(inkt, 2, Qt::SolidLine, Qt::FlatCap));
    // The spacing puts the first line on the top edge and the last on the bottom edge. With the
    // default 20 px height and 5 lines that gives y = 6, 11, 16, 21 and 26. Callers pass 4 or 5
    // lines.
    const qreal stap = r.height() / (aantal - 1);
    for (int i = 0; i < aantal; ++i) {
        const qreal lengte = uitlijning == 3 || i % 2 == 0 ? r.width() : r.width() * 0.6;
        qreal x = r.left();
        // Centred example with the default rectangle: a short line is 13.2 px long, so it starts
        // at 16 − 6.6 = 9.4.
        if (uitlijning == 1)
            x = r.center().x() - lengte / 2;
        else if (uitlijning == 2)
            x = r.right() - lengte;
        const qreal y = r.top() + i * stap;
        p.drawLine(QPointF(x, y), QPointF(x + lengte, y));
    }
}

void letter(QPainter& p, const QString& tekst, int grootte, bool vet, bool schuin,
            QRectF r = QRectF(0, 0, maat, maat), const QColor& kleur = inkt) {
    // A pixel size rather than a point size keeps the glyph the same size in the 32 px grid.
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(grootte);
    f.setBold(vet);
    f.setItalic(schuin);
    p.setFont(f);
    p.setPen(kleur);
    // The text is centred in r, so callers move a letter by shifting r, as the underline and
    // overline pictures do to make room for their bars.
    p.drawText(r, Qt::AlignCenter, tekst);
}

/// A 3 x 3 table; markeer: -1 none, else the cells to fill, given as a bit mask (bit r*3+c).
void tabel(QPainter& p, int markeer = 0, QRectF r = QRectF(4, 6, 24, 20)) {
    // Each cell is a third of the rectangle, and bit i of markeer is the cell in row i / 3, column
    // i % 3. Example: 0b111 fills the top row, and 0b001001001 (bits 0, 3, 6) fills the left
    // column.
    const qreal w = r.width() / 3, h = r.height() / 3;
    // Cells are filled before the grid is drawn, so the lines stay on top of the blue.
    for (int i = 0; i < 9; ++i)
        if (markeer & (1 << i))
            p.fillRect(QRectF(r.left() + (i % 3) * w, r.top() + (i / 3) * h, w, h),
                       QColor(160, 200, 240));
    p.setPen(QPen(inkt, 1.2));
    // Clears any brush left by an earlier helper, so the outline does not paint over the filled
    // cells.
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(r.left() + i * w, r.top()), QPointF(r.left() + i * w, r.bottom()));
        p.drawLine(QPointF(r.left(), r.top() + i * h), QPointF(r.right(), r.top() + i * h));
    }
}

// A red X of half-size s around m, used on the delete pictures.
void kruis(QPainter& p, QPointF m, qreal s = 5) {
    p.setPen(QPen(rood, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(m + QPointF(-s, -s), m + QPointF(s, s));
    p.drawLine(m + QPointF(-s, s), m + QPointF(s, -s));
}

// A green plus of half-size s around m, showing where a row or column is added.
void plus(QPainter& p, QPointF m, qreal s = 4.5) {
    p.setPen(QPen(QColor(30, 150, 60), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(m + QPointF(-s, 0), m + QPointF(s, 0));
    p.drawLine(m + QPointF(0, -s), m + QPointF(0, s));
}

/// A cell with light dotted edges and the chosen sides drawn thick (bits: 1 left, 2 top,
/// 4 right, 8 bottom).
void celranden(QPainter& p, int zijden) {
    const QRectF r(5, 5, 22, 22);
    // The faint dotted outline and centre lines show a 2 x 2 cell block. Only the requested sides
    // are then drawn thick on its outer edge.
    p.setPen(QPen(lichtgrijs, 1, Qt::DotLine));
    p.drawRect(r);
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    p.setPen(QPen(inkt, 2.5, Qt::SolidLine, Qt::SquareCap));
    // Bits 1, 2, 4 and 8 select left, top, right and bottom; 15 draws all four and 0 draws none.
    if (zijden & 1)
        p.drawLine(r.topLeft(), r.bottomLeft());
    if (zijden & 2)
        p.drawLine(r.topLeft(), r.topRight());
    if (zijden & 4)
        p.drawLine(r.topRight(), r.bottomRight());
    if (zijden & 8)
        p.drawLine(r.bottomLeft(), r.bottomRight());
}

void pijl(QPainter& p, QPointF van, QPointF naar, const QColor& kleur = blauw) {
    p.setPen(QPen(kleur, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(van, naar);
    // The head is built from the unit direction u and its normal n: each barb goes 5 px back along
    // u and 4 px to one side. From (2, 16) to (11, 16), u = (1, 0) and n = (0, 1), so the barbs
    // end at (6, 20) and (6, 12).
    const QPointF d = naar - van;
    const qreal l = std::hypot(d.x(), d.y());
    const QPointF u = d / l, n(-u.y(), u.x());
    p.drawLine(naar, naar - u * 5 + n * 4);
    p.drawLine(naar, naar - u * 5 - n * 4);
}

// A curved arrow. links bends from the lower right to an arrowhead at (8, 13); the other branch
// mirrors it around x = 16 with its head at (24, 13).
void draaipijl(QPainter& p, bool links) {
    p.setPen(QPen(blauw, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath pad;
    if (links) {
        pad.moveTo(24, 24);
        pad.cubicTo(28, 12, 16, 6, 8, 13);
        p.drawPath(pad);
        p.drawLine(QPointF(8, 13), QPointF(8, 6));
        p.drawLine(QPointF(8, 13), QPointF(15, 14));
    } else {
        pad.moveTo(8, 24);
        pad.cubicTo(4, 12, 16, 6, 24, 13);
        p.drawPath(pad);
        p.drawLine(QPointF(24, 13), QPointF(24, 6));
        p.drawLine(QPointF(24, 13), QPointF(17, 14));
    }
}

void vergrootglas(QPainter& p, QPointF m, qreal r) {
    p.setPen(QPen(inkt, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(m, r, r);
    // The handle starts 0.7 r along the diagonal, about on the lens edge, and runs out to 1.8 r
    // towards the lower right.
    p.drawLine(m + QPointF(r * 0.7, r * 0.7), m + QPointF(r * 1.8, r * 1.8));
}

void kleurbalk(QPainter& p, const QColor& kleur) {
    // A 5 px bar along the bottom of the grid, under a letter, showing the colour the action
    // applies.
    p.fillRect(QRectF(4, 25, 24, 5), kleur);
}

/// Draws the picture of an action; false for an action without one.
bool teken(QPainter& p, A::Actie a) {
    // Each case sets up its own pen and brush. Cases that share a picture fall through together,
    // and any action not listed reaches default.
    switch (a) {
    case A::nieuw:
        pagina(p);
        break;
    case A::openen: {
        p.setPen(QPen(inkt, 1.5));
        p.setBrush(QColor(240, 200, 90));
        p.drawPolygon(QPolygonF({QPointF(3, 9), QPointF(12, 9), QPointF(14, 12), QPointF(28, 12),
                                 QPointF(28, 26), QPointF(3, 26)}));
        p.setBrush(geel);
        p.drawPolygon(
            QPolygonF({QPointF(3, 26), QPointF(8, 15), QPointF(31, 15), QPointF(28, 26)}));
        break;
    }
    case A::opslaan: {
        p.setPen(QPen(inkt, 1.5));
        p.setBrush(blauw);
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 4, 14, 9));
        p.setBrush(QColor(220, 220, 220));
        p.drawRect(QRectF(8, 18, 16, 10));
        break;
    }
    case A::afdrukvoorbeeld:
        pagina(p, QRectF(4, 3, 18, 24));
        vergrootglas(p, QPointF(19, 17), 5.5);
        break;
    case A::afdrukken:
    // Both print commands share the printer picture.
    case A::snelAfdrukken: {
        p.setPen(QPen(inkt, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(QColor(190, 190, 190));
        p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 19, 16, 10));
        p.setPen(QPen(inkt, 1));
        p.drawLine(QPointF(11, 23), QPointF(21, 23));
        p.drawLine(QPointF(11, 26), QPointF(19, 26));
        break;
    }
    case A::zoeken:
    // Both find commands share the magnifier.
    case A::zoekVolgende:
        vergrootglas(p, QPointF(13, 13), 8);
        break;
    case A::knippen: {
        p.setPen(QPen(inkt, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(10, 24), 4.5, 4.5);
        p.drawEllipse(QPointF(22, 24), 4.5, 4.5);
        p.drawLine(QPointF(12.5, 20), QPointF(22, 3));
        p.drawLine(QPointF(19.5, 20), QPointF(10, 3));
        break;
    }
    case A::kopieren:
        // Two overlapping pages; the second is drawn later and so covers part of the first.
        pagina(p, QRectF(4, 3, 16, 20));
        pagina(p, QRectF(12, 9, 16, 20));
        break;
    case A::plakken: {
        p.setPen(QPen(inkt, 1.5));
        p.setBrush(QColor(185, 135, 80));
        p.drawRoundedRect(QRectF(5, 5, 20, 24), 2, 2);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(10, 2, 10, 6));
        pagina(p, QRectF(13, 12, 15, 18));
        break;
    }
    case A::ongedaanMaken:
        draaipijl(p, true);
        break;
    case A::opnieuwUitvoeren:
        draaipijl(p, false);
        break;
    case A::illustratie: {
        p.setPen(QPen(inkt, 1.5));
        p.setBrush(QColor(200, 230, 255));
        p.drawRect(QRectF(3, 6, 26, 20));
        p.setBrush(geel);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(22, 12), 3, 3);
        p.setBrush(QColor(60, 150, 70));
        p.drawPolygon(QPolygonF(
            {QPointF(4, 25), QPointF(12, 14), QPointF(18, 21), QPointF(21, 18), QPointF(28, 25)}));
        break;
    }
    case A::achtergrondKleur:
    // Both background actions share a page with a tinted area behind a few lines.
    case A::achtergrond:
        pagina(p);
        p.fillRect(QRectF(8.5, 10, 15.5, 17.5), QColor(150, 200, 250));
        regels(p, 0, QRectF(11, 13, 10, 11), 4);
        break;
    case A::randLinks:
        celranden(p, 1);
        break;
    case A::randBoven:
        celranden(p, 2);
        break;
    case A::randRechts:
        celranden(p, 4);
        break;
    case A::randOnder:
        celranden(p, 8);
        break;
    case A::randAlle:
        celranden(p, 15);
        break;
    case A::randGeen:
        celranden(p, 0);
        break;
    case A::paragraafKleur:
        // A yellow square behind left-aligned lines.
        p.fillRect(QRectF(3, 3, 26, 26), geel);
        regels(p, 0, QRectF(6, 8, 20, 16), 4);
        break;
    case A::uitlijnenLinks:
        regels(p, 0);
        break;
    case A::centreren:
        regels(p, 1);
        break;
    case A::uitlijnenRechts:
        regels(p, 2);
        break;
    case A::uitvullen:
        regels(p, 3);
        break;
    case A::opsomming:
    case A::nummering: {
        // Three rows at y = 8, 16 and 24, each with a marker left of a line running from x = 13 to
        // x = 29.
        for (int i = 0; i < 3; ++i) {
            const qreal y = 8 + i * 8;
            if (a == A::opsomming) {
                p.setPen(Qt::NoPen);
                p.setBrush(inkt);
                p.drawEllipse(QPointF(7, y), 2.5, 2.5);
            } else {
                // The number is centred in a 12 x 12 box around x = 7, the same place as the
                // bullet dot.
                letter(p, QString::number(i + 1), 10, true, false, QRectF(1, y - 6, 12, 12));
            }
            p.setPen(QPen(inkt, 2, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(13, y), QPointF(29, y));
        }
        break;
    }
    case A::inspringenVergroten:
    case A::inspringenVerkleinen:
        // Right-aligned lines on the right side, with an arrow pointing right for vergroten and
        // left for verkleinen.
        regels(p, 2, QRectF(14, 6, 15, 20), 5);
        if (a == A::inspringenVergroten)
            pijl(p, QPointF(2, 16), QPointF(11, 16));
        else
            pijl(p, QPointF(11, 16), QPointF(2, 16));
        break;
    case A::tabelInvoegen:
        // Mask 0b111 highlights the top row of the new table.
        tabel(p, 0b111);
        break;
    case A::kolomLinks:
        // Bits 0, 3 and 6 mark the left column; the table is shifted right to leave room for the
        // plus on the left.
        tabel(p, 0b001001001, QRectF(8, 6, 21, 20));
        plus(p, QPointF(5, 16));
        break;
    case A::kolomRechts:
        // Bits 2, 5 and 8 mark the right column; the table is shifted left to leave room for the
        // plus on the right.
        tabel(p, 0b100100100, QRectF(3, 6, 21, 20));
        plus(p, QPointF(27, 16));
        break;
    case A::rijBoven:
        // Bits 0 to 2 mark the top row; the table is lowered so the plus fits above it.
        tabel(p, 0b000000111, QRectF(4, 10, 24, 18));
        plus(p, QPointF(16, 5));
        break;
    case A::rijOnder:
        // Bits 6 to 8 mark the bottom row; the table is raised so the plus fits below it.
        tabel(p, 0b111000000, QRectF(4, 3, 24, 18));
        plus(p, QPointF(16, 27));
        break;
    case A::rijenVerwijderen:
        // Bits 3 to 5 mark the middle row, drawn under the red cross.
        tabel(p, 0b000111000);
        kruis(p, QPointF(24, 24));
        break;
    case A::kolommenVerwijderen:
        // Bits 1, 4 and 7 mark the middle column.
        tabel(p, 0b010010010);
        kruis(p, QPointF(24, 24));
        break;
    case A::tabelVerwijderen:
        // markeer defaults to 0, so the whole table is outlined with no cell filled.
        tabel(p);
        kruis(p, QPointF(24, 24));
        break;
    case A::cellenSamenvoegen: {
        p.setPen(QPen(inkt, 1.2));
        p.setBrush(QColor(160, 200, 240));
        p.drawRect(QRectF(4, 9, 24, 14));
        // Two arrows pointing inward at one filled cell.
        pijl(p, QPointF(5, 16), QPointF(13, 16), inkt);
        pijl(p, QPointF(27, 16), QPointF(19, 16), inkt);
        break;
    }
    case A::cellenSplitsen: {
        p.setPen(QPen(inkt, 1.2));
        p.setBrush(QColor(160, 200, 240));
        p.drawRect(QRectF(4, 9, 24, 14));
        // A dashed line through the middle of the cell.
        p.setPen(QPen(inkt, 1.5, Qt::DashLine));
        p.drawLine(QPointF(16, 6), QPointF(16, 26));
        break;
    }
    case A::vet:
        letter(p, QStringLiteral("B"), 24, true, false);
        break;
    case A::schuin:
        letter(p, QStringLiteral("I"), 24, true, true);
        break;
    case A::onderstreept:
        // The letter's box is raised 2 px so the underline at y = 28 does not touch the glyph.
        letter(p, QStringLiteral("U"), 22, true, false, QRectF(0, -2, maat, maat));
        p.setPen(QPen(inkt, 2));
        p.drawLine(QPointF(8, 28), QPointF(24, 28));
        break;
    case A::doorhalen:
        letter(p, QStringLiteral("S"), 24, true, false);
        p.setPen(QPen(rood, 2));
        p.drawLine(QPointF(5, 17), QPointF(27, 17));
        break;
    case A::bovenstreep:
        // The O is lowered 3 px so the bar at y = 5 sits clear above it.
        letter(p, QStringLiteral("O"), 22, true, false, QRectF(0, 3, maat, maat));
        p.setPen(QPen(inkt, 2));
        p.drawLine(QPointF(7, 5), QPointF(25, 5));
        break;
    case A::vergrotenPunt:
        // The letter is moved 4 px left to free the right edge for an up arrow; the shrink picture
        // uses a smaller A with a down arrow.
        letter(p, QStringLiteral("A"), 24, true, false, QRectF(-4, 2, maat, maat));
        pijl(p, QPointF(27, 14), QPointF(27, 3));
        break;
    case A::verkleinenPunt:
        letter(p, QStringLiteral("A"), 16, true, false, QRectF(-4, 4, maat, maat));
        pijl(p, QPointF(27, 3), QPointF(27, 14));
        break;
    case A::tekstKleur:
        letter(p, QStringLiteral("A"), 22, true, false, QRectF(0, -4, maat, maat));
        kleurbalk(p, rood);
        break;
    case A::tekstAchtergrondKleur:
        p.fillRect(QRectF(3, 4, 26, 19), geel);
        letter(p, QStringLiteral("ab"), 17, true, false, QRectF(0, -3, maat, maat));
        // darker(110) makes the bar slightly darker than the yellow field, so it stays visible
        // against it.
        kleurbalk(p, geel.darker(110));
        break;
    case A::hyperlink: {
        p.setPen(QPen(blauw, 3));
        p.setBrush(Qt::NoBrush);
        // save/restore keeps the rotation to this picture. Rotating −45° around the centre turns
        // two overlapping rounded rectangles into chain links.
        p.save();
        p.translate(16, 16);
        p.rotate(-45);
        p.drawRoundedRect(QRectF(-14, -5, 16, 10), 5, 5);
        p.drawRoundedRect(QRectF(-2, -5, 16, 10), 5, 5);
        p.restore();
        break;
    }
    default:
        // No picture for this action: pictogram() then returns a null icon.
        return false;
    }
    return true;
}

} // namespace

QIcon pictogram(RichViewActies::Actie actie) {
    QPixmap beeld(maat, maat);
    // Filling with transparent first leaves everything outside the drawing see-through on any tool
    // bar.
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const bool getekend = teken(p, actie);
    // Painting is ended before the pixmap is copied into the icon.
    p.end();
    return getekend ? QIcon(beeld) : QIcon();
}

void zetPictogrammen(RichViewActies& acties) {
    // Relies on the Actie values running from 0 to aantalActies − 1.
    for (int i = 0; i < RichViewActies::aantalActies; ++i) {
        const QIcon icoon = pictogram(RichViewActies::Actie(i));
        // Actions without a picture keep whatever icon they already had.
        if (!icoon.isNull())
            acties.actie(RichViewActies::Actie(i))->setIcon(icoon);
    }
}

} // namespace kvp
