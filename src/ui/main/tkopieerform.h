#pragma once
// The dialog "Kopieer vanuit andere kolverpad": the other guide's file and which groups of its
// settings to copy. A group can only be ticked when the current guide's restrictions allow it.

#include "tools/kopieer.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;

namespace kvp {

class BestandVeld;

class TKopieerform : public QDialog {
    Q_OBJECT
public:
    explicit TKopieerform(QWidget* ouder = nullptr);

    /// Enables each tick box exactly when its entry of the current guide's `rechten` is set, and
    /// unticks it when it is disabled.
    void prepareform(const std::array<bool, 17>& rechten);

    /// The other guide's file (Windows form, as typed or chosen).
    QString bestand() const;
    KopieerKeuze keuze() const;

    BestandVeld* bestandkolverpad() const { return bestand_; }
    QCheckBox* vinkje(KopieerGroep groep) const { return vinkjes_[std::size_t(groep)]; }
    QPushButton* OKBtn() const { return ok_; }

public slots:
    /// "OK" is enabled exactly when the file field is not empty.
    void bestandkolverpadChange();
    void HelpBtnClick();

private:
    BestandVeld* bestand_;
    std::array<QCheckBox*, aantalKopieerGroepen> vinkjes_{};
    QPushButton* ok_;
};

} // namespace kvp
