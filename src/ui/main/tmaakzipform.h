#pragma once
// The dialog "Zip bestand maken": the files a guide refers to, sorted by name, each with a tick
// box — ticked at first for files beside the guide or in its sub-folders — and "Zip", which packs
// the ticked ones into the package beside the guide (an existing package is updated).

#include "core/boomwandelingen.h"

#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QTreeWidget;

namespace kvp {

class Tmaakzipform : public QDialog {
    Q_OBJECT
public:
    /// The collection must outlive the dialog; `pakket` is the package's Windows name.
    Tmaakzipform(const std::vector<tverzameld>& verzameling, const std::string& pakket,
                 QWidget* ouder = nullptr);

    QTreeWidget* listView1() const { return listView1_; }
    QLabel* label1() const { return label1_; }
    /// The entries of the ticked rows, in the order the rows are shown.
    std::vector<const tverzameld*> aangevinkt() const;
    /// How many files the last "Zip" packed (-1 before, or when it failed or was cancelled).
    int aantalGezipt() const { return aantal_; }

public slots:
    /// "Zip": packs the ticked rows with progress, reports the number packed, and closes. A
    /// failure is shown and leaves the dialog open; a cancel leaves the package as it was.
    void OKBtnClick();

private:
    void vul();

    const std::vector<tverzameld>& verzameling_;
    std::string pakket_;
    QLabel* label1_;
    QTreeWidget* listView1_;
    int aantal_ = -1;
};

} // namespace kvp
