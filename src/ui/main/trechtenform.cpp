/*
 * Restrictions dialog: one check box per entry of vakjes, each tied to a slot in the rights array.
 * prepareform copies the array into the boxes before the dialog is shown. FormClose copies the
 * boxes back only if the dialog was accepted. Only slots 0 to aantalVakjes - 1 of the 17 are
 * touched.
 */
#include "ui/main/trechtenform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

namespace {

/// The check boxes in the order they are shown, with the flag each edits.
struct Vakje {
    // This is the slot in both vakjes_ and the rights array. The display order does not follow the
    // object names: "CheckBox11" at slot 8 is shown before "CheckBox9" at slot 9.
    int index;
    const char* naam;
    const char* tekst;
};
const Vakje vakjes[] = {
    {0, "checkbox1", "Plaatjes kop en klok"},
    {1, "checkbox2", "Layout titels kop"},
    {2, "checkbox3", "Titels"},
    {3, "checkbox4", "www adres"},
    {4, "CheckBox5", "Lay-out titels"},
    {5, "CheckBox6", "Titels items"},
    {6, "CheckBox7", "Achtergrond"},
    {7, "CheckBox8", "Layout items"},
    {8, "CheckBox11", "Positie lijst en item tekst"},
    {9, "CheckBox9", "Items"},
    {10, "CheckBox10", "Vanuit andere kolverpaden kopieren"},
    {11, "CheckBox13", "Bestanden wijzigen"},
    {12, "CheckBox14", "Item teksten"},
    {13, "CheckBox12", "Gebruik andere kolverpaden"},
};

} // namespace

Trechtenform::Trechtenform(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("rechtenform"));
    setWindowTitle(QStringLiteral("Beperking wijzigingsmogelijkheden"));

    auto* geheel = new QVBoxLayout(this);
    // Boxes are laid out top to bottom in table order, which is also slot order.
    for (const Vakje& v : vakjes) {
        auto* box = new QCheckBox(QString::fromLatin1(v.tekst), this);
        box->setObjectName(QLatin1String(v.naam));
        vakjes_[std::size_t(v.index)] = box;
        geheel->addWidget(box);
    }

    auto* annuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    annuleren->setObjectName(QStringLiteral("Annuleren"));
    annuleren->setAutoDefault(false);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(annuleren);
    knoppen->addWidget(ok);
    geheel->addSpacing(8);
    geheel->addLayout(knoppen);
}

void Trechtenform::prepareform(const std::array<bool, 17>& rechten) {
    for (int i = 0; i < aantalVakjes; ++i)
        vakjes_[std::size_t(i)]->setChecked(rechten[std::size_t(i)]);
}

void Trechtenform::FormClose(std::array<bool, 17>& rechten) const {
    // A cancelled or closed dialog leaves rechten exactly as it was.
    if (result() != QDialog::Accepted)
        return;
    // Slots from aantalVakjes up to 16 keep their values.
    for (int i = 0; i < aantalVakjes; ++i)
        rechten[std::size_t(i)] = vakjes_[std::size_t(i)]->isChecked();
}

} // namespace kvp
