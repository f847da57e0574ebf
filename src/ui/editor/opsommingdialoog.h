#pragma once
// "Opsommingstekens en nummering": the list style and level of the selected paragraphs.

#include <QDialog>
#include <QTextListFormat>

class QListWidget;
class QSpinBox;

namespace kvp {

class OpsommingDialoog : public QDialog {
    Q_OBJECT
public:
    explicit OpsommingDialoog(QWidget* ouder = nullptr);
    /// ListStyleUndefined: no list.
    void zetStijl(QTextListFormat::Style stijl, int niveau);
    QTextListFormat::Style stijl() const;
    int niveau() const;

    QListWidget* stijlen;
    QSpinBox* niveauVeld;
};

} // namespace kvp
