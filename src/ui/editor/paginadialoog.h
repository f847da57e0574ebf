#pragma once
// "Pagina instellingen" for printing to a file (PDF) when no printer of the system is used:
// paper size, orientation and margins. (With a system printer Qt's own page set-up dialog runs.)

#include <QDialog>
#include <QPageLayout>

class QComboBox;
class QDoubleSpinBox;

namespace kvp {

class PaginaDialoog : public QDialog {
    Q_OBJECT
public:
    explicit PaginaDialoog(QWidget* ouder = nullptr);
    void zetOpmaak(const QPageLayout& opmaak);
    QPageLayout opmaak() const;

    QComboBox* papier;
    QComboBox* richting;
    QDoubleSpinBox* links;
    QDoubleSpinBox* rechts;
    QDoubleSpinBox* boven;
    QDoubleSpinBox* onder;
};

} // namespace kvp
