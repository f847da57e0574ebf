#pragma once
// The front page (PaintBox9): the built-in landscape picture, its aspect kept, across the full
// width and centred vertically; over it the title "Kolverpad" and two credit lines, centred on
// the window and scaled with its width (800 pixels is size 1).

#include <QImage>
#include <QWidget>

namespace kvp {

class Voorpagina : public QWidget {
    Q_OBJECT
public:
    explicit Voorpagina(QWidget* ouder = nullptr);

    /// The picture drawn (the copy made when the front page is prepared); none draws no picture.
    void zetBeeld(const QImage& beeld);
    const QImage& beeld() const { return beeld_; }

    /// The built-in front-page picture (1268 x 530 JPEG).
    static QImage ingebouwdBeeld();

    static const QString credit1;
    static const QString credit2;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage beeld_;
};

} // namespace kvp
