// Draws the front-page picture of Kolverpad, resources/voorpagina.jpg (1268 x 530): a landscape
// made of functions. The sky is a gradient with a sun of concentric circles, the mountain ranges
// are sums of sines (each range with higher frequencies and smaller amplitudes, like a
// Weierstrass curve), and a pale lake below mirrors the ranges with ripple lines.
//
// Build and run once (it needs only QtGui):
//   g++ -std=c++20 -fPIC maakvoorpagina.cpp $(pkg-config --cflags --libs Qt6Gui) -o maakvoorpagina
//   ./maakvoorpagina ../../resources/voorpagina.jpg ../../resources/kolverpad.png
// The second name, when given, receives the program icon (64 x 64): a sine over a tree of dots.

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr int breedte = 1268;
constexpr int hoogte = 530;
constexpr int horizon = 300;

double kam(double x, int laag) {
    // A ridge: a few sines whose frequencies double and amplitudes shrink.
    double y = 0;
    double a = 38.0 - laag * 6.0;
    double f = 0.004 + laag * 0.0015;
    for (int k = 0; k < 6; ++k) {
        y += a * std::sin(f * x + 1.7 * k + laag * 2.3);
        a *= 0.55;
        f *= 2.1;
    }
    return y;
}

QColor meng(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

bool maakIcoon(const QString& naam) {
    QImage icoon(64, 64, QImage::Format_ARGB32_Premultiplied);
    icoon.fill(Qt::transparent);
    QPainter p(&icoon);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient grond(0, 0, 0, 64);
    grond.setColorAt(0, QColor(52, 86, 168));
    grond.setColorAt(1, QColor(24, 44, 104));
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.setBrush(grond);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    // A path of items: three dots joined as a small tree.
    p.setPen(QPen(QColor(250, 214, 120), 3));
    p.drawLine(QPointF(16, 44), QPointF(32, 30));
    p.drawLine(QPointF(32, 30), QPointF(48, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 244, 214));
    for (QPointF c : {QPointF(16, 44), QPointF(32, 30), QPointF(48, 44)})
        p.drawEllipse(c, 5, 5);
    // A sine across the top.
    QPainterPath golf(QPointF(8, 18));
    for (int x = 8; x <= 56; ++x)
        golf.lineTo(x, 18 - 6 * std::sin((x - 8) / 48.0 * 2 * M_PI));
    p.setPen(QPen(Qt::white, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(golf);
    p.end();
    return icoon.save(naam, "PNG");
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString uit = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("voorpagina.jpg");
    QImage beeld(breedte, hoogte, QImage::Format_RGB32);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);

    // Sky.
    QLinearGradient lucht(0, 0, 0, horizon);
    lucht.setColorAt(0.0, QColor(38, 62, 128));
    lucht.setColorAt(0.55, QColor(120, 146, 196));
    lucht.setColorAt(1.0, QColor(246, 206, 160));
    p.fillRect(0, 0, breedte, horizon, lucht);

    // Sun with concentric rings.
    const QPointF zon(930, 190);
    for (int i = 9; i >= 1; --i) {
        QColor ring(255, 236, 180);
        ring.setAlphaF(0.06 * (10 - i) / 9.0 + 0.02);
        p.setPen(Qt::NoPen);
        p.setBrush(ring);
        p.drawEllipse(zon, 46.0 + i * 14, 46.0 + i * 14);
    }
    p.setBrush(QColor(255, 244, 214));
    p.drawEllipse(zon, 46, 46);

    // Mountain ranges, far to near, and their mirror images in the lake.
    const QColor ver(150, 164, 198);
    const QColor dichtbij(58, 92, 104);
    const int lagen = 4;
    QImage spiegel(breedte, hoogte - horizon, QImage::Format_ARGB32_Premultiplied);
    spiegel.fill(Qt::transparent);
    QPainter sp(&spiegel);
    sp.setRenderHint(QPainter::Antialiasing);
    for (int laag = 0; laag < lagen; ++laag) {
        const double basis = horizon - 110 + laag * 30;
        QPainterPath pad(QPointF(0, horizon));
        QPainterPath omgekeerd(QPointF(0, 0));
        for (int x = 0; x <= breedte; x += 2) {
            const double y = std::min<double>(horizon, basis - kam(x, laag) - 30 * std::exp(-std::pow((x - 300.0 - laag * 220) / 160.0, 2)));
            pad.lineTo(x, y);
            omgekeerd.lineTo(x, horizon - y);
        }
        pad.lineTo(breedte, horizon);
        omgekeerd.lineTo(breedte, 0);
        const QColor kleur = meng(ver, dichtbij, double(laag) / (lagen - 1));
        p.setPen(Qt::NoPen);
        p.setBrush(kleur);
        p.drawPath(pad);
        sp.setPen(Qt::NoPen);
        sp.setBrush(meng(kleur, QColor(236, 242, 246), 0.55));
        sp.drawPath(omgekeerd);
    }
    sp.end();

    // The lake: pale, getting lighter towards the front, with the mirrored ranges fading out.
    QLinearGradient meer(0, horizon, 0, hoogte);
    meer.setColorAt(0.0, QColor(214, 226, 236));
    meer.setColorAt(1.0, QColor(246, 249, 252));
    p.fillRect(0, horizon, breedte, hoogte - horizon, meer);
    QImage vervaag = spiegel;
    {
        QPainter vp(&vervaag);
        vp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient uit(0, 0, 0, vervaag.height());
        uit.setColorAt(0.0, QColor(0, 0, 0, 150));
        uit.setColorAt(0.7, QColor(0, 0, 0, 0));
        vp.fillRect(vervaag.rect(), uit);
    }
    p.drawImage(0, horizon, vervaag);

    // Ripples: short horizontal strokes, closer together near the horizon.
    for (int i = 0; i < 26; ++i) {
        const double t = double(i) / 26;
        const double y = horizon + 6 + t * t * (hoogte - horizon - 10);
        QColor lijn(255, 255, 255);
        lijn.setAlphaF(0.5 - 0.3 * t);
        p.setPen(QPen(lijn, 1.0 + t));
        for (int x = (i * 97) % 180; x < breedte; x += 180 + (i % 4) * 40)
            p.drawLine(QPointF(x, y), QPointF(x + 40 + 60 * (1 - t), y));
    }
    // The sun's reflection: a column of strokes under the sun.
    for (int i = 0; i < 14; ++i) {
        const double y = horizon + 8 + i * 9.0;
        QColor glans(255, 236, 190);
        glans.setAlphaF(0.55 - i * 0.035);
        p.setPen(QPen(glans, 3));
        const double half = 34 - i * 1.6;
        p.drawLine(QPointF(zon.x() - half, y), QPointF(zon.x() + half, y));
    }
    p.end();
    if (!beeld.save(uit, "JPG", 90))
        return 1;
    if (argc > 2)
        return maakIcoon(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    return 0;
}
