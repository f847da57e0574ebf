#include "ui/main/itemboom.h"

#include "core/tstartplanning.h"
#include "platform/ansi.h"
#include "platform/dialogen.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <functional>

namespace kvp {

namespace {
constexpr int itemRol = Qt::UserRole;
} // namespace

ItemBoom::ItemBoom(const QString& naam, QWidget* ouder) : QTreeWidget(ouder) {
    setObjectName(naam);
    setColumnCount(1);
    header()->hide();
    setIndentation(19);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setUniformRowHeights(true);
    // The selection stays visible when the tree loses the focus.
    QPalette p = palette();
    for (QPalette::ColorRole rol : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, rol, p.color(QPalette::Active, rol));
    setPalette(p);
}

tstarter* ItemBoom::itemVan(const QTreeWidgetItem* ingang) {
    if (!ingang)
        return nullptr;
    return reinterpret_cast<tstarter*>(ingang->data(0, itemRol).value<quintptr>());
}

QTreeWidgetItem* ItemBoom::maakIngang(tstarter& item) {
    auto* ingang = new QTreeWidgetItem(QStringList{fromAnsi(item.naam)});
    ingang->setData(0, itemRol, QVariant::fromValue(reinterpret_cast<quintptr>(&item)));
    ingang->setFlags(ingang->flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled);
    return ingang;
}

tBoomBouwer::Ingang ItemBoom::voegToe(Ingang ouder, tstarter& item) {
    QTreeWidgetItem* ingang = maakIngang(item);
    if (ouder)
        static_cast<QTreeWidgetItem*>(ouder)->addChild(ingang);
    else
        addTopLevelItem(ingang);
    return ingang;
}

QList<QTreeWidgetItem*> ItemBoom::alleIngangen() const {
    QList<QTreeWidgetItem*> uit;
    std::function<void(QTreeWidgetItem*)> loop = [&](QTreeWidgetItem* i) {
        uit << i;
        for (int k = 0; k < i->childCount(); ++k)
            loop(i->child(k));
    };
    for (int i = 0; i < topLevelItemCount(); ++i)
        loop(topLevelItem(i));
    return uit;
}

QTreeWidgetItem* ItemBoom::ingangVan(const tstarter* item) const {
    if (!item)
        return nullptr;
    for (QTreeWidgetItem* i : alleIngangen())
        if (itemVan(i) == item)
            return i;
    return nullptr;
}

QTreeWidgetItem* ItemBoom::bovenste() const {
    if (topLevelItemCount() == 0)
        return nullptr;
    // Rows scroll one at a time: the scroll value counts the visible rows above the top one.
    int rij = verticalScrollBar()->value();
    QTreeWidgetItem* i = topLevelItem(0);
    while (i && rij > 0) {
        i = itemBelow(i);
        --rij;
    }
    return i;
}

void ItemBoom::zetBovenste(QTreeWidgetItem* ingang) {
    if (ingang)
        scrollToItem(ingang, QAbstractItemView::PositionAtTop);
}

// ---- building -----------------------------------------------------------------------------------

namespace {

/// Builds the entries apart from the view and hands the top entries over at the end, so the view
/// takes the whole tree in one insertion instead of one per entry.
class LosseBouwer : public tBoomBouwer {
public:
    Ingang voegToe(Ingang ouder, tstarter& item) override {
        QTreeWidgetItem* ingang = ItemBoom::maakIngang(item);
        if (ouder)
            static_cast<QTreeWidgetItem*>(ouder)->addChild(ingang);
        else
            bovenste.append(ingang);
        return ingang;
    }
    QList<QTreeWidgetItem*> bovenste;
};

} // namespace

void vultreeview(ItemBoom& boom, tstartplanning& gids) {
    const QSignalBlocker stil(&boom);
    boom.setUpdatesEnabled(false);
    boom.clear();
    if (gids.wortel) {
        LosseBouwer bouwer;
        maakknopen(*gids.wortel, bouwer, nullptr);
        boom.addTopLevelItems(bouwer.bovenste);
    }
    zetBoomstand(boom);
    boom.setUpdatesEnabled(true);
}

void createtree(tstarter& ouder, QTreeWidgetItem* ingang) {
    tstarter* item = ItemBoom::itemVan(ingang);
    if (!item)
        return;
    item->naam = toAnsi(ingang->text(0));
    ouder.kinderen.push_back(item);
    for (int k = 0; k < ingang->childCount(); ++k)
        createtree(*item, ingang->child(k));
}

void vulLijsten(tstartplanning& gids, const ItemBoom& boom) {
    if (!gids.wortel)
        return;
    ontkoppelen(*gids.wortel);
    for (int i = 0; i < boom.topLevelItemCount(); ++i)
        createtree(*gids.wortel, boom.topLevelItem(i));
}

// ---- view state
// -----------------------------------------------------------------------------------

namespace {

void controleerNaam(const tstarter& item, const QTreeWidgetItem* ingang) {
    if (toAnsi(ingang->text(0)) != item.naam)
        dialogen().eenvoudigBericht(QStringLiteral("Something rotten"));
}

} // namespace

void tstarter_mark(tstarter& item, QTreeWidgetItem* ingang, ItemBoom& boom) {
    controleerNaam(item, ingang);
    item.uitgeklapt = ingang->isExpanded();
    item.bovenste = false;
    item.geselecteerd = false;
    for (int k = 0; k < ingang->childCount(); ++k)
        if (tstarter* kind = ItemBoom::itemVan(ingang->child(k)))
            tstarter_mark(*kind, ingang->child(k), boom);
}

void bewaarBoomstand(ItemBoom& boom) {
    for (int i = 0; i < boom.topLevelItemCount(); ++i)
        if (tstarter* item = ItemBoom::itemVan(boom.topLevelItem(i)))
            tstarter_mark(*item, boom.topLevelItem(i), boom);
    if (tstarter* boven = ItemBoom::itemVan(boom.bovenste()))
        boven->bovenste = true;
    if (tstarter* gekozen = ItemBoom::itemVan(boom.currentItem()))
        gekozen->geselecteerd = true;
}

void herstelBoomstand(tstarter& item, QTreeWidgetItem* ingang, ItemBoom& boom) {
    controleerNaam(item, ingang);
    ingang->setExpanded(item.uitgeklapt);
    if (item.bovenste)
        boom.zetBovenste(ingang);
    if (item.geselecteerd)
        boom.setCurrentItem(ingang);
    for (int k = 0; k < ingang->childCount(); ++k)
        if (tstarter* kind = ItemBoom::itemVan(ingang->child(k)))
            herstelBoomstand(*kind, ingang->child(k), boom);
}

void zetBoomstand(ItemBoom& boom) {
    for (int i = 0; i < boom.topLevelItemCount(); ++i)
        if (tstarter* item = ItemBoom::itemVan(boom.topLevelItem(i)))
            herstelBoomstand(*item, boom.topLevelItem(i), boom);
}

// ---- neighbours and moves
// -------------------------------------------------------------------------

namespace {

/// The entry's index among its siblings, and the sibling at an index (none outside).
int plekVan(QTreeWidgetItem* ingang) {
    QTreeWidgetItem* ouder = ingang->parent();
    return ouder ? ouder->indexOfChild(ingang) : ingang->treeWidget()->indexOfTopLevelItem(ingang);
}

QTreeWidgetItem* broer(QTreeWidgetItem* ingang, int verschuiving) {
    const int plek = plekVan(ingang) + verschuiving;
    if (QTreeWidgetItem* ouder = ingang->parent())
        return plek >= 0 && plek < ouder->childCount() ? ouder->child(plek) : nullptr;
    QTreeWidget* boom = ingang->treeWidget();
    return plek >= 0 && plek < boom->topLevelItemCount() ? boom->topLevelItem(plek) : nullptr;
}

QTreeWidgetItem* buur(QTreeWidgetItem* ingang, int richting) {
    for (QTreeWidgetItem* i = ingang; i; i = i->parent())
        if (QTreeWidgetItem* b = broer(i, richting))
            return b;
    return nullptr;
}

/// Expanded entries of a subtree, to put back after the subtree was taken out and re-inserted.
QList<QTreeWidgetItem*> uitgeklapteIngangen(QTreeWidgetItem* ingang) {
    QList<QTreeWidgetItem*> uit;
    std::function<void(QTreeWidgetItem*)> loop = [&](QTreeWidgetItem* i) {
        if (i->isExpanded())
            uit << i;
        for (int k = 0; k < i->childCount(); ++k)
            loop(i->child(k));
    };
    loop(ingang);
    return uit;
}

/// Takes the entry out of the tree, keeping selection handlers quiet.
void neemUit(QTreeWidgetItem* ingang) {
    if (QTreeWidgetItem* ouder = ingang->parent())
        ouder->takeChild(ouder->indexOfChild(ingang));
    else
        ingang->treeWidget()->takeTopLevelItem(ingang->treeWidget()->indexOfTopLevelItem(ingang));
}

template <typename Plaats> void verplaats(ItemBoom& boom, QTreeWidgetItem* ingang, Plaats plaats) {
    const QSignalBlocker stil(&boom);
    const bool wasGekozen = boom.currentItem() == ingang;
    const QList<QTreeWidgetItem*> open = uitgeklapteIngangen(ingang);
    neemUit(ingang);
    plaats();
    for (QTreeWidgetItem* i : open)
        i->setExpanded(true);
    if (wasGekozen)
        boom.setCurrentItem(ingang);
}

} // namespace

QTreeWidgetItem* broerVoor(QTreeWidgetItem* ingang) {
    return ingang ? broer(ingang, -1) : nullptr;
}
QTreeWidgetItem* broerNa(QTreeWidgetItem* ingang) {
    return ingang ? broer(ingang, +1) : nullptr;
}

QTreeWidgetItem* vorigeBuur(QTreeWidgetItem* ingang) {
    return ingang ? buur(ingang, -1) : nullptr;
}
QTreeWidgetItem* volgendeBuur(QTreeWidgetItem* ingang) {
    return ingang ? buur(ingang, +1) : nullptr;
}

void verplaatsVoor(ItemBoom& boom, QTreeWidgetItem* ingang, QTreeWidgetItem* voor) {
    verplaats(boom, ingang, [&] {
        if (QTreeWidgetItem* ouder = voor->parent())
            ouder->insertChild(ouder->indexOfChild(voor), ingang);
        else
            boom.insertTopLevelItem(boom.indexOfTopLevelItem(voor), ingang);
    });
}

void verplaatsAchteraan(ItemBoom& boom, QTreeWidgetItem* ingang, QTreeWidgetItem* ouder) {
    verplaats(boom, ingang, [&] {
        if (ouder)
            ouder->addChild(ingang);
        else
            boom.addTopLevelItem(ingang);
    });
}

} // namespace kvp
