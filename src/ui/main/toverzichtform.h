#pragma once
// The dialog "Overzicht maken": what the overview of the guide includes.

#include "core/overzicht.h"

#include <QDialog>

class QCheckBox;

namespace kvp {

class Toverzichtform : public QDialog {
    Q_OBJECT
public:
    explicit Toverzichtform(QWidget* ouder = nullptr);

    /// The four check boxes.
    OverzichtOpties opties() const;
    QCheckBox* checkBox(int nummer) const { return checkBox_[nummer - 1]; }

public slots:
    void HelpBtnClick();

private:
    QCheckBox* checkBox_[4];
};

} // namespace kvp
