#pragma once
// "Tabel invoegen": columns, rows, border width and whether the table fills the width.

#include <QDialog>
#include <QTextTableFormat>

class QCheckBox;
class QSpinBox;

namespace kvp {

class TabelInvoegenDialoog : public QDialog {
    Q_OBJECT
public:
    explicit TabelInvoegenDialoog(QWidget* ouder = nullptr);
    QTextTableFormat opmaak() const;

    QSpinBox* kolommen;
    QSpinBox* rijen;
    QSpinBox* rand;
    QCheckBox* heleBreedte;
};

} // namespace kvp
