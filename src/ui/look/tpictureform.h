#pragma once
// "Picture Editor": chooses or clears the picture of one picture slot of the guide and shows it
// in a 289 x 305 preview beside its own size and the size of the area it is meant for. The
// picture is never scaled or cropped; only the preview is.

#include "ui/look/beeldbestand.h"

#include <QDialog>
#include <QRect>
#include <QSize>

class QGroupBox;
class QLabel;
class QPushButton;

namespace kvp {

/// Where a picture of size `beeld` stands in a preview of size `vak`: unscaled and centred when
/// both sides are strictly smaller, else scaled to touch the preview's sides along the longer
/// ratio and centred along the other (halves round to even, offsets truncate).
QRect plaatsInVoorbeeld(QSize beeld, QSize vak);

class Tpictureform : public QDialog {
    Q_OBJECT
public:
    explicit Tpictureform(QWidget* ouder = nullptr);

    static constexpr int vakBreedte = 289;
    static constexpr int vakHoogte = 305;

    /// The working picture (one form: the bitmap when the slot has one, else the JPEG).
    void zetBeeld(const Beeld& beeld);
    const Beeld& beeld() const { return beeld_; }
    /// The size of the area the picture is meant for.
    void zetDoelmaat(QSize maat) { doel_ = maat; }

    /// Refreshes the preview and the four size labels.
    void presenteer();
    /// Fits the picture in the preview and shows its size.
    void bepaalafmetingen();

    QWidget* panel2() const { return panel2_; }
    QWidget* paintBox1() const { return paintBox1_; }

public slots:
    /// "Openen": a picture file replaces the working picture. A file that cannot be read is
    /// reported and the working picture stays as it was.
    void BitBtn4Click();
    /// "Schoon": no picture.
    void BitBtn5Click();

private:
    Beeld beeld_;
    QImage plaatje_;
    QSize doel_;
    QWidget* panel2_;
    QWidget* paintBox1_;
    QLabel* label5_;
    QLabel* label6_;
    QLabel* label7_;
    QLabel* label8_;
};

/// Shows the picture editor for one slot, with a copy of the slot's picture and the target size.
/// On OK the chosen picture (possibly empty) is returned; on Cancel nothing.
std::optional<Beeld> bewerkBeeld(QWidget* ouder, const Beeld& huidig, QSize doel);

} // namespace kvp
