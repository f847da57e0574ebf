#pragma once
// "Beperking wijzigingsmogelijkheden": one check box per restriction flag of the guide that an
// author may set (indexes 0 to 13); a set flag allows that kind of change. Indexes 14 to 16 have
// no box and are never written.

#include <QDialog>
#include <array>

class QCheckBox;

namespace kvp {

class Trechtenform : public QDialog {
    Q_OBJECT
public:
    explicit Trechtenform(QWidget* ouder = nullptr);

    static constexpr int aantalVakjes = 14;

    /// Each check box takes its flag.
    void prepareform(const std::array<bool, 17>& rechten);
    /// When the dialog closed with OK, each check box is written into its flag.
    void FormClose(std::array<bool, 17>& rechten) const;

    /// The check box of a flag (0 to 13).
    QCheckBox* vakje(int index) const { return vakjes_[std::size_t(index)]; }

private:
    std::array<QCheckBox*, aantalVakjes> vakjes_{};
};

} // namespace kvp
