#pragma once
// The pictures of the demo guide, drawn with QPainter: the two header pictures, the backgrounds
// of the student page, and a picture that an item shows.

#include <QByteArray>
#include <QImage>

namespace kvp::demo {

/// Left header picture (188 x 111): a parabola and a sine on graph paper.
QImage grafiekjes();
/// Right header picture (188 x 111): a histogram of the pupils' heights with its mean.
QImage histogram();
/// Background of the student page: pale graph paper under a gradient, with a few faint curves.
QImage achtergrond(QSize maat, QColor boven, QColor onder);
/// The picture of the "Beeld en geluid" item: the graph of y = (x - 1)^2 / 2 - 3 with its vertex
/// and zeros.
QImage parabool();

/// The bytes of a picture file: a JPEG, a Windows bitmap ("BM..."), a PNG.
QByteArray alsJpeg(const QImage& beeld);
QByteArray alsBmp(const QImage& beeld);
QByteArray alsPng(const QImage& beeld);

} // namespace kvp::demo
