/*
 * Draws the demo's pictures into QImage buffers with QPainter and turns them into file bytes. An
 * Assen value maps a rectangle of the mathematical plane onto a pixel rectangle. The helpers
 * ruitjes, assen and kromme all draw through its punt, so each picture first picks its plane and
 * pixel rectangles, then draws grid, axes and curves in that order, with later strokes covering
 * earlier ones. The als* functions encode a finished image through an in-memory QBuffer and touch
 * no file.
 */
#include "demoplaatjes.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

namespace kvp::demo {

namespace {

/// Maps a rectangle of the plane onto a rectangle of the picture.
struct Assen {
    QRectF vlak;  ///< x from left to right, y from top (largest) to bottom (smallest)
    QRectF beeld; ///< pixels
    // Scales x linearly across the widths and flips y, because pixel rows grow downward while
    // plane y grows upward. With vlak (-4.5, -3.2, 9, 8.4), vlak.bottom() is 5.2; with beeld (4,
    // 4, 180, 103), the origin lands at x = 4 + 4.5/9·180 = 94 and y = 4 + 5.2/8.4·103 ≈ 67.8.
    QPointF punt(double x, double y) const {
        return {beeld.left() + (x - vlak.left()) / vlak.width() * beeld.width(),
                beeld.top() + (vlak.bottom() - y) / vlak.height() * beeld.height()};
    }
};

// Each family of lines starts at the first multiple of stap inside the plane, so grid lines fall
// on whole units whatever the edges are. With left -4.5 and stap 1, x runs -4 … 4; with top -3.2,
// y runs -3 … 5 (bottom 5.2).
void ruitjes(QPainter& p, const Assen& a, double stap, const QColor& kleur) {
    p.setPen(QPen(kleur, 1));
    for (double x = std::ceil(a.vlak.left() / stap) * stap; x <= a.vlak.right(); x += stap)
        p.drawLine(a.punt(x, a.vlak.top()), a.punt(x, a.vlak.bottom()));
    for (double y = std::ceil(a.vlak.top() / stap) * stap; y <= a.vlak.bottom(); y += stap)
        p.drawLine(a.punt(a.vlak.left(), y), a.punt(a.vlak.right(), y));
}

// Draws the lines y = 0 and x = 0 across the whole plane; they fall inside the pixel rectangle
// only when the plane contains the origin.
void assen(QPainter& p, const Assen& a, const QColor& kleur, double dikte) {
    p.setPen(QPen(kleur, dikte));
    p.drawLine(a.punt(a.vlak.left(), 0), a.punt(a.vlak.right(), 0));
    p.drawLine(a.punt(0, a.vlak.top()), a.punt(0, a.vlak.bottom()));
}

void kromme(QPainter& p, const Assen& a, const std::function<double(double)>& f, const QPen& pen) {
    QPainterPath pad;
    // Samples f at 401 evenly spaced x values from the plane's left to right edge and joins them
    // with straight segments. f must give a finite value over that whole range; parts of the curve
    // outside the image are clipped by the painter.
    const int stappen = 400;
    for (int i = 0; i <= stappen; ++i) {
        const double x = a.vlak.left() + a.vlak.width() * i / stappen;
        const QPointF q = a.punt(x, f(x));
        if (i == 0)
            pad.moveTo(q);
        else
            pad.lineTo(q);
    }
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(pad);
}

// A kwaliteit of -1 leaves the encoder's default quality.
QByteArray bytesVan(const QImage& beeld, const char* formaat, int kwaliteit = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, formaat, kwaliteit);
    return bytes;
}

} // namespace

QImage grafiekjes() {
    QImage beeld(188, 111, QImage::Format_RGB32);
    beeld.fill(QColor(0xfb, 0xfd, 0xff));
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    // y runs from -3 to 5 (top), x from -4 to 4: squares of one unit.
    const Assen a{QRectF(-4.5, -3.2, 9.0, 8.4), QRectF(4, 4, 180, 103)};
    ruitjes(p, a, 1.0, QColor(0xd6, 0xe4, 0xf0));
    assen(p, a, QColor(0x44, 0x55, 0x66), 1.2);
    // f(x) = x²/2 - 2 passes the top edge 5.2 near x = ±3.8 (x² = 14.4), so both arms leave the
    // picture at the top.
    kromme(
        p, a, [](double x) { return x * x / 2 - 2; }, QPen(QColor(0xc0, 0x30, 0x30), 2.2));
    kromme(
        p, a, [](double x) { return 1.6 * std::sin(1.3 * x) + 1; },
        QPen(QColor(0x1f, 0x5f, 0xbf), 2.2));
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(15);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(0xc0, 0x30, 0x30));
    p.drawText(QPointF(a.punt(2.7, 4.3)), QStringLiteral("f"));
    p.setPen(QColor(0x1f, 0x5f, 0xbf));
    p.drawText(QPointF(a.punt(-4.2, 3.2)), QStringLiteral("g"));
    p.setPen(QPen(QColor(0x7a, 0x8a, 0x9a), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offsets make the one-pixel frame cover exactly the outermost pixel rows and
    // columns instead of smearing over two under antialiasing: 0.5 + 187 = 187.5 is the centre of
    // the last column of 188.
    p.drawRect(QRectF(0.5, 0.5, 187, 110));
    return beeld;
}

QImage histogram() {
    QImage beeld(188, 111, QImage::Format_RGB32);
    beeld.fill(QColor(0xff, 0xfc, 0xf4));
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    // Heights of a class of 28, in classes of 5 cm from 150 to 195.
    const int aantallen[] = {1, 2, 4, 6, 7, 4, 2, 1, 1};
    const int n = int(std::size(aantallen));
    const QRectF vak(14, 10, 164, 80);
    // Nine classes over 164 pixels give bars about 18.2 pixels wide.
    const double breedte = vak.width() / n;
    p.setPen(QPen(QColor(0xd8, 0xd0, 0xc0), 1));
    // The guide lines are 11 pixels apart, one per pupil, for counts 0 to 7.
    for (int k = 0; k <= 7; k += 1)
        p.drawLine(QPointF(vak.left(), vak.bottom() - k * 11.0),
                   QPointF(vak.right(), vak.bottom() - k * 11.0));
    for (int i = 0; i < n; ++i) {
        // At eleven pixels per pupil, the largest count, 7, makes a 77-pixel bar that fits in the
        // 80-pixel box.
        const double h = aantallen[i] * 11.0;
        // Each bar is inset one pixel on both sides, so neighbouring bars keep a 2-pixel gap.
        const QRectF staaf(vak.left() + i * breedte + 1, vak.bottom() - h, breedte - 2, h);
        QLinearGradient verloop(staaf.topLeft(), staaf.bottomLeft());
        verloop.setColorAt(0, QColor(0x3a, 0xa8, 0x9c));
        verloop.setColorAt(1, QColor(0x1f, 0x6f, 0x68));
        p.setBrush(verloop);
        p.setPen(QPen(QColor(0x17, 0x50, 0x4b), 1));
        p.drawRect(staaf);
    }
    // The mean, 171 cm: (171 - 150) / 45 of the width.
    const double gemiddelde = vak.left() + (171.0 - 150.0) / 45.0 * vak.width();
    // The mean sits at 14 + 21/45·164 ≈ 90.5 pixels, inside the fifth bar (170–175).
    p.setPen(QPen(QColor(0xd0, 0x40, 0x20), 1.6, Qt::DashLine));
    p.drawLine(QPointF(gemiddelde, vak.top() - 4), QPointF(gemiddelde, vak.bottom()));
    p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.2));
    p.drawLine(vak.bottomLeft(), vak.bottomRight());
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(QColor(0x33, 0x33, 0x33));
    // The three labels share one rectangle below the box and differ only in alignment: left, right
    // and centred.
    p.drawText(QRectF(vak.left(), vak.bottom() + 2, vak.width(), 16),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("150"));
    p.drawText(QRectF(vak.left(), vak.bottom() + 2, vak.width(), 16),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("195 cm"));
    p.drawText(QRectF(vak.left(), vak.bottom() + 2, vak.width(), 16),
               Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("n = 28"));
    p.setPen(QPen(QColor(0x9a, 0x8a, 0x70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 187, 110));
    return beeld;
}

QImage achtergrond(QSize maat, QColor boven, QColor onder) {
    // A new RGB32 image holds undefined pixels; the gradient fill over its whole rect is what
    // gives each pixel a value.
    QImage beeld(maat, QImage::Format_RGB32);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient verloop(0, 0, 0, maat.height());
    verloop.setColorAt(0, boven);
    verloop.setColorAt(1, onder);
    p.fillRect(beeld.rect(), verloop);
    // Graph paper: fine lines every 20 pixels, stronger ones every 100.
    const QColor fijn(255, 255, 255, 70);
    const QColor grof(255, 255, 255, 140);
    for (int x = 0; x < maat.width(); x += 20) {
        // The loop steps by 20 from 0, so x % 100 picks the stronger colour at 0, 100, 200 and so
        // on.
        p.setPen(QPen(x % 100 == 0 ? grof : fijn, 1));
        p.drawLine(x, 0, x, maat.height());
    }
    for (int y = 0; y < maat.height(); y += 20) {
        p.setPen(QPen(y % 100 == 0 ? grof : fijn, 1));
        p.drawLine(0, y, maat.width(), y);
    }
    // A few wide, faint curves across the page.
    const Assen a{QRectF(-8, -5, 16, 10), QRectF(0, 0, maat.width(), maat.height())};
    // The plane -8..8 by -5..5 is stretched over the whole image whatever its aspect ratio, so the
    // curves scale with maat.
    kromme(
        p, a, [](double x) { return 2.2 * std::sin(0.7 * x) - 1; },
        QPen(QColor(255, 255, 255, 120), 5));
    kromme(
        p, a, [](double x) { return 0.12 * x * x * x - x + 1.5; },
        QPen(QColor(40, 90, 160, 45), 4));
    kromme(
        p, a, [](double x) { return 3.5 - 0.15 * x * x; }, QPen(QColor(200, 80, 60, 40), 4));
    return beeld;
}

QImage parabool() {
    QImage beeld(800, 600, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    // The plane x -4..6, y -4..6 is mapped onto 720 by 500 pixels, leaving the top 70 pixels free
    // for the title.
    const Assen a{QRectF(-4, -4, 10, 10), QRectF(40, 70, 720, 500)};
    ruitjes(p, a, 1.0, QColor(0xdd, 0xe6, 0xf0));
    assen(p, a, QColor(0x22, 0x22, 0x22), 1.6);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(QColor(0x33, 0x33, 0x33));
    // Tick numbers skip 0, where the two axes cross.
    for (int x = -3; x <= 5; ++x)
        if (x != 0)
            p.drawText(a.punt(x, 0) + QPointF(-4, 18), QString::number(x));
    for (int y = -3; y <= 5; ++y)
        if (y != 0)
            p.drawText(a.punt(0, y) + QPointF(-20, 5), QString::number(y));
    kromme(
        p, a, [](double x) { return (x - 1) * (x - 1) / 2 - 3; },
        QPen(QColor(0xc0, 0x30, 0x30), 3.5));
    // Vertex (1, -3) and zeros 1 +- sqrt 6.
    p.setBrush(QColor(0x1f, 0x5f, 0xbf));
    p.setPen(Qt::NoPen);
    // The zeros solve (x - 1)²/2 = 3, so x = 1 ± √6, about -1.45 and 3.45.
    const double wortel = std::sqrt(6.0);
    for (const QPointF q : {a.punt(1, -3), a.punt(1 - wortel, 0), a.punt(1 + wortel, 0)})
        p.drawEllipse(q, 6, 6);
    p.setPen(QColor(0x1f, 0x5f, 0xbf));
    p.drawText(a.punt(1, -3) + QPointF(12, 6), QStringLiteral("top (1, \u22123)"));
    p.drawText(a.punt(1 + wortel, 0) + QPointF(8, -10), QStringLiteral("x = 1 + \u221a6"));
    // This label is shifted 88 pixels to the left so that it ends before the left zero, mirroring
    // the right zero's label.
    p.drawText(a.punt(1 - wortel, 0) + QPointF(-88, -10), QStringLiteral("x = 1 \u2212 \u221a6"));
    QFont titel(QStringLiteral("Liberation Sans"));
    titel.setPixelSize(26);
    titel.setBold(true);
    p.setFont(titel);
    p.setPen(QColor(0x1a, 0x2a, 0x4a));
    p.drawText(QRectF(0, 14, 800, 40), Qt::AlignCenter,
               QStringLiteral("De grafiek van y = \u00bd(x \u2212 1)\u00b2 \u2212 3"));
    return beeld;
}

QByteArray alsJpeg(const QImage& beeld) {
    return bytesVan(beeld, "JPG", 90);
}

QByteArray alsBmp(const QImage& beeld) {
    // The bitmap is encoded from an RGB888 copy of the image; the image passed in is left
    // unchanged.
    return bytesVan(beeld.convertToFormat(QImage::Format_RGB888), "BMP");
}

QByteArray alsPng(const QImage& beeld) {
    return bytesVan(beeld, "PNG");
}

} // namespace kvp::demo
