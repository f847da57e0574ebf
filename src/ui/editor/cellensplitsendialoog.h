#pragma once
// "Cellen splitsen": into how many columns and rows the cell is divided.

#include <QDialog>

class QSpinBox;

namespace kvp {

class CellenSplitsenDialoog : public QDialog {
    Q_OBJECT
public:
    explicit CellenSplitsenDialoog(QWidget* ouder = nullptr);
    QSpinBox* kolommen;
    QSpinBox* rijen;
};

} // namespace kvp
