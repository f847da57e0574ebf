/*
 * Paints the front page: the picture is scaled to the widget's width with its aspect ratio kept
 * and centred vertically, then the title and two credit lines are drawn just above the picture's
 * bottom edge. Text sizes grow with the window's width, 800 pixels being scale 1. zetBeeld stores
 * the picture and asks for a repaint; ingebouwdBeeld calls laadHulpbronnen before loading the
 * picture from the resources.
 */
#include "ui/main/voorpagina.h"

#include "core/tlettertype.h"
#include "ui/main/uiterlijk.h"

#include <QPainter>
#include <cmath>

namespace kvp {

const QString Voorpagina::credit1 = QStringLiteral("Een leeromgeving voor de wiskundeles");
const QString Voorpagina::credit2 = QStringLiteral("Voorplaat: een berekend landschap");

Voorpagina::Voorpagina(QWidget* ouder) : QWidget(ouder) {
    setObjectName(QStringLiteral("PaintBox9"));
    setAutoFillBackground(true);
}

void Voorpagina::zetBeeld(const QImage& beeld) {
    beeld_ = beeld;
    update();
}

QImage Voorpagina::ingebouwdBeeld() {
    laadHulpbronnen();
    return QImage(QStringLiteral(":/kolverpad/voorpagina.jpg"), "JPG");
}

void Voorpagina::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int vensterBreedte = window()->width();
    if (beeld_.isNull() || beeld_.width() == 0)
        return;
    // Height-to-width ratio: a 1268 x 530 picture gives about 0.418, so at a width of 1000 the
    // picture is 418 pixels high.
    const double r = double(beeld_.height()) / beeld_.width();
    const int h = int(std::nearbyint(width() * r));
    const double s = vensterBreedte / 800.0;
    // Negative when the picture is taller than the widget; it is then cut off equally at the top
    // and the bottom.
    const int t = (height() - h) / 2;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, t, width(), h), beeld_);

    // Sizes are points at the screen's 96 dots per inch.
    const auto pixels = [](int punten) { return -tlettertype::punten("Arial", punten).hoogte; };
    // A window 1200 pixels wide gives s = 1.5 and a title of 120 points.
    const int titelPunten = int(std::nearbyint(s * 80));
    // Windows narrower than about 5 pixels round the size to 0; nothing more is drawn then.
    if (titelPunten <= 0)
        return;
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels(titelPunten));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0xa0));
    const QFontMetrics fm(f);
    const QString titel = QStringLiteral("Kolverpad");
    const int w = fm.horizontalAdvance(titel);
    const int e = fm.height();
    // Text is placed by the top of its cell.
    p.drawText(QPoint((vensterBreedte - w) / 2, t + h - e - 60 + fm.ascent()), titel);

    const int kleinPunten = int(std::nearbyint(s * 10));
    if (kleinPunten <= 0)
        return;
    // Only the size changes: the credits are in the title's bold face.
    f.setPixelSize(pixels(kleinPunten));
    p.setFont(f);
    const QFontMetrics km(f);
    const int y = t + h - 50 + km.ascent();
    // credit1 starts at the title's left edge and credit2 ends at its right edge, both 50 pixels
    // above the picture's bottom.
    p.drawText(QPoint((vensterBreedte - w) / 2, y), credit1);
    p.drawText(QPoint((vensterBreedte + w) / 2 - km.horizontalAdvance(credit2), y), credit2);
}

} // namespace kvp
