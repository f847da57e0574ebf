#pragma once
// The information dialog: "Informatie", the program's icon, its name, its version, two credit
// lines and one button "&Sluiten". Fixed size, centred on the screen.

#include <QDialog>

namespace kvp {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* ouder = nullptr);

    static const QString versie;
    static const QString credit1;
    static const QString credit2;
};

} // namespace kvp
