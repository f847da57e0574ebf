#pragma once
// The dialog "Relatieve paden": which groups of names the command makes relative to the guide's
// folder, whether the base-software locations are made relative to the program, and whether new
// guides store their names relative. Made anew for every use, so its check marks start empty;
// only "Nieuwe Bestanden relatief bewaren" is set from the guide.

#include "settings/padcommandos.h"

#include <QDialog>

class QCheckBox;

namespace kvp {

class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* ouder = nullptr);

    /// "Nieuwe Bestanden relatief bewaren" (`CheckBox5`).
    void zetNieuweRelatief(bool aan);
    /// The five check marks.
    RelatievePadenKeuze keuze() const;

public slots:
    /// "&Help": what each choice does.
    void HelpBtnClick();

private:
    QCheckBox* checkBox_[5];
};

} // namespace kvp
