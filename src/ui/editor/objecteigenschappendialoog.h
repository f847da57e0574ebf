#pragma once
// "Object eigenschappen" of a picture: its size on the page.

#include <QDialog>
#include <QSize>

class QCheckBox;
class QSpinBox;

namespace kvp {

class ObjectEigenschappenDialoog : public QDialog {
    Q_OBJECT
public:
    explicit ObjectEigenschappenDialoog(QWidget* ouder = nullptr);
    /// The size shown now and the picture's own size (for "keep proportions" and "original").
    void zetGrootte(const QSize& getoond, const QSize& eigen);
    QSize grootte() const;

    QSpinBox* breedte;
    QSpinBox* hoogte;
    QCheckBox* verhouding;

private:
    QSize eigen_;
    bool bezig_ = false;
};

} // namespace kvp
