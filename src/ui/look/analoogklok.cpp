/*
 * Draws the analogue clock in paintEvent: a filled face, sixty ticks and three hands, in colours
 * that the setters store before asking for a repaint. A one-second timer calls update(), so the
 * hands follow QTime::currentTime() unless zetVasteTijd has fixed a time.
 */
#include "ui/look/analoogklok.h"

#include <QPainter>
#include <QtMath>

namespace kvp {

AnaloogKlok::AnaloogKlok(QWidget* ouder) : QWidget(ouder) {
    setObjectName(QStringLiteral("LMDClock1"));
    setFixedSize(breedte, hoogte);
    // With a translucent background and no auto-fill, the area outside the face is left unpainted
    // and shows whatever lies behind the widget.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    tik_.setInterval(1000);
    connect(&tik_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    tik_.start();
}

void AnaloogKlok::zetWijzerplaat(const QColor& kleur) {
    plaat_ = kleur;
    update();
}

void AnaloogKlok::zetWijzers(const QColor& uur, const QColor& minuut, const QColor& seconde) {
    uur_ = uur;
    minuut_ = minuut;
    seconde_ = seconde;
    update();
}

void AnaloogKlok::zetVasteTijd(std::optional<QTime> tijd) {
    vast_ = tijd;
    update();
}

void AnaloogKlok::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The radius comes from the shorter side minus a 2-pixel margin; at the fixed 164×107 size
    // that is 53.5 − 2 = 51.5.
    const double straal = std::min(width(), height()) / 2.0 - 2;
    p.translate(width() / 2.0, height() / 2.0);

    // Face, with a thin rim.
    p.setPen(QPen(plaat_.darker(150), 1));
    p.setBrush(plaat_);
    p.drawEllipse(QPointF(0, 0), straal, straal);

    // Ticks: the twelve large ones black over a red shade, the others small and dark.
    for (int i = 0; i < 60; ++i) {
        // Each tick is 6 degrees further round; every fifth one (i % 5 == 0) is a large
        // five-minute tick.
        const double hoek = i * 6.0;
        p.save();
        p.rotate(hoek);
        if (i % 5 == 0) {
            p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::FlatCap));
            // The red line is drawn first, one pixel to the side and one pixel lower, so the black
            // tick drawn over it leaves a red shade visible.
            p.drawLine(QPointF(1, -straal + 3), QPointF(1, -straal + 11));
            p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(0, -straal + 2), QPointF(0, -straal + 10));
        } else {
            p.setPen(QPen(QColor(40, 40, 40), 1));
            p.drawLine(QPointF(0, -straal + 2), QPointF(0, -straal + 5));
        }
        p.restore();
    }

    const QTime t = vast_.value_or(QTime::currentTime());
    const auto wijzer = [&](double hoek, double lengte, int dikte, const QColor& kleur) {
        p.save();
        p.rotate(hoek);
        p.setPen(QPen(kleur, dikte, Qt::SolidLine, Qt::RoundCap));
        // Each hand starts 0.12 of the radius past the centre on the far side, which gives it a
        // short tail, and runs out to lengte towards the rotated top.
        p.drawLine(QPointF(0, straal * 0.12), QPointF(0, -lengte));
        p.restore();
    };
    // The hour hand moves 30 degrees per hour plus a share of the minutes: at 15:30 that is 30 ×
    // (3 + 0.5) = 105 degrees.
    wijzer(30.0 * ((t.hour() % 12) + t.minute() / 60.0), straal * 0.5, dikteUur, uur_);
    wijzer(6.0 * (t.minute() + t.second() / 60.0), straal * 0.75, dikteMinuut, minuut_);
    wijzer(6.0 * t.second(), straal * 0.85, dikteSeconde, seconde_);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(0, 0), 2.5, 2.5);
}

} // namespace kvp
