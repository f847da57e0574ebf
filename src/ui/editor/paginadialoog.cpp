/*
 * Edits a QPageLayout through a paper-size combo, an orientation combo and four margin fields in
 * centimetres. zetOpmaak fills the fields from a layout, and opmaak builds a new layout from them.
 * Margins are held in millimetres, so the two methods divide and multiply by 10. Row i of the
 * paper combo stands for papiersoorten[i].
 */
#include "ui/editor/paginadialoog.h"

#include "ui/editor/dialoogknoppen.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPageSize>

namespace kvp {

namespace {

const QPageSize::PageSizeId papiersoorten[] = {QPageSize::A4, QPageSize::A5, QPageSize::A3,
                                               QPageSize::Letter, QPageSize::Legal};

} // namespace

PaginaDialoog::PaginaDialoog(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("PaginaDialoog"));
    setWindowTitle(QStringLiteral("Pagina instellingen"));
    papier = new QComboBox(this);
    for (auto soort : papiersoorten)
        papier->addItem(QPageSize::name(soort));
    richting = new QComboBox(this);
    richting->addItems({QStringLiteral("Staand"), QStringLiteral("Liggend")});
    auto cm = [this] {
        auto* v = new QDoubleSpinBox(this);
        // Margins run from 0 to 10 cm in quarter-centimetre steps; a larger value is clipped by
        // the spin box when it is set.
        v->setRange(0, 10);
        v->setDecimals(2);
        v->setSingleStep(0.25);
        v->setSuffix(QStringLiteral(" cm"));
        return v;
    };
    links = cm();
    rechts = cm();
    boven = cm();
    onder = cm();
    auto* vorm = new QFormLayout(this);
    vorm->addRow(QStringLiteral("&Papier:"), papier);
    vorm->addRow(QStringLiteral("&Afdrukstand:"), richting);
    vorm->addRow(QStringLiteral("Marge &links:"), links);
    vorm->addRow(QStringLiteral("Marge &rechts:"), rechts);
    vorm->addRow(QStringLiteral("Marge &boven:"), boven);
    vorm->addRow(QStringLiteral("Marge &onder:"), onder);
    vorm->addRow(okAnnuleren(this));
}

void PaginaDialoog::zetOpmaak(const QPageLayout& opmaak) {
    // A paper size that is not in the list leaves the combo on its current row, which is A4 in a
    // new dialog.
    for (int i = 0; i < int(std::size(papiersoorten)); ++i)
        if (opmaak.pageSize().id() == papiersoorten[i])
            papier->setCurrentIndex(i);
    richting->setCurrentIndex(opmaak.orientation() == QPageLayout::Landscape ? 1 : 0);
    const QMarginsF m = opmaak.margins(QPageLayout::Millimeter);
    // Millimetres become centimetres: 25 mm shows as 2.50 cm.
    links->setValue(m.left() / 10);
    rechts->setValue(m.right() / 10);
    boven->setValue(m.top() / 10);
    onder->setValue(m.bottom() / 10);
}

QPageLayout PaginaDialoog::opmaak() const {
    // An index of -1 (nothing chosen) falls back to the first size, A4. QMarginsF takes left, top,
    // right, bottom in that order, which is not the order of the fields.
    return QPageLayout(QPageSize(papiersoorten[std::max(0, papier->currentIndex())]),
                       richting->currentIndex() == 1 ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait,
                       QMarginsF(links->value() * 10, boven->value() * 10, rechts->value() * 10,
                                 onder->value() * 10),
                       QPageLayout::Millimeter);
}

} // namespace kvp
