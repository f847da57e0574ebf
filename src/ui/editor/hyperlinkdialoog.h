#pragma once
// "Hypertekst link": the text shown and the target (a web address or a file). An empty target
// takes an existing link away.

#include <QDialog>

class QLineEdit;

namespace kvp {

class HyperlinkDialoog : public QDialog {
    Q_OBJECT
public:
    explicit HyperlinkDialoog(QWidget* ouder = nullptr);
    QLineEdit* tekst;
    QLineEdit* doel;
};

} // namespace kvp
