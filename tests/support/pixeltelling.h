#pragma once
// Counting the pixels of one colour in a drawn text document: a picture or shading that is really
// shown puts its pixels there.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <cstdlib>

namespace kvp::test {

/// Draws the document on a white 400 x 300 picture and counts the pixels whose red, green and blue
/// each differ at most `marge` from the colour (0: exactly the colour).
inline int pixelsVanKleur(QTextDocument& doc, QColor kleur, int marge = 0) {
    QImage beeld(400, 300, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    {
        QPainter p(&beeld);
        doc.drawContents(&p);
    }
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y) {
        for (int x = 0; x < beeld.width(); ++x) {
            const QColor c = beeld.pixelColor(x, y);
            n += std::abs(c.red() - kleur.red()) <= marge &&
                 std::abs(c.green() - kleur.green()) <= marge &&
                 std::abs(c.blue() - kleur.blue()) <= marge;
        }
    }
    return n;
}

} // namespace kvp::test
