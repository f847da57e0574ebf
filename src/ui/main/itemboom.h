#pragma once
// An item tree (TreeView1 on the authoring page, TreeView2 on the student page) and the
// operations that move a guide's structure between the items' child lists and the tree: every
// entry shows an item's name and refers to the item (not owning it). While a guide is shown the
// authoring tree holds its structure; the child lists are filled from it only around an operation
// that walks the guide, and emptied right after.

#include "core/boomwandelingen.h"

#include <QTreeWidget>

namespace kvp {

class tstarter;
class tstartplanning;

class ItemBoom : public QTreeWidget, public tBoomBouwer {
    Q_OBJECT
public:
    explicit ItemBoom(const QString& naam, QWidget* ouder = nullptr);

    /// The item an entry refers to (none for no entry).
    static tstarter* itemVan(const QTreeWidgetItem* ingang);
    /// The entry that refers to the item, searched in tree order; none when no entry does.
    QTreeWidgetItem* ingangVan(const tstarter* item) const;
    /// Every entry in tree order (an entry before its children).
    QList<QTreeWidgetItem*> alleIngangen() const;

    /// The first visible row and making an entry the first visible row.
    QTreeWidgetItem* bovenste() const;
    void zetBovenste(QTreeWidgetItem* ingang);

    /// A new entry for an item, placed nowhere yet.
    static QTreeWidgetItem* maakIngang(tstarter& item);

    // tBoomBouwer: maakknopen adds the entries through this.
    Ingang voegToe(Ingang ouder, tstarter& item) override;
};

/// Rebuilds every entry of the view from the guide's child lists, applies the items' view state
/// (zetBoomstand); redrawing is suspended meanwhile. The tree's own signals stay blocked, so no
/// selection handler runs for the entries being replaced.
void vultreeview(ItemBoom& boom, tstartplanning& gids);

/// Appends the entry's item to the parent's child list with the entry's text as `naam`, and the
/// same for the entry's children.
void createtree(tstarter& ouder, QTreeWidgetItem* ingang);
/// Fills the child lists from the tree: ontkoppelen on the root, then createtree for each top
/// entry in order.
void vulLijsten(tstartplanning& gids, const ItemBoom& boom);

/// Records the view's expanded entries, top entry and selected entry in the items' marks.
void bewaarBoomstand(ItemBoom& boom);
/// Applies the items' marks to the view.
void zetBoomstand(ItemBoom& boom);
void tstarter_mark(tstarter& item, QTreeWidgetItem* ingang, ItemBoom& boom);
void herstelBoomstand(tstarter& item, QTreeWidgetItem* ingang, ItemBoom& boom);

/// The previous (next) sibling on the entry's own level; none when there is none.
QTreeWidgetItem* broerVoor(QTreeWidgetItem* ingang);
QTreeWidgetItem* broerNa(QTreeWidgetItem* ingang);
/// The previous (next) sibling, or that of the nearest ancestor that has one; none at the end.
QTreeWidgetItem* vorigeBuur(QTreeWidgetItem* ingang);
QTreeWidgetItem* volgendeBuur(QTreeWidgetItem* ingang);

/// Moves an entry with its subtree to just before `voor` (on its level), or to the end of a
/// parent (none = the top level). Expanded entries of the subtree stay expanded.
void verplaatsVoor(ItemBoom& boom, QTreeWidgetItem* ingang, QTreeWidgetItem* voor);
void verplaatsAchteraan(ItemBoom& boom, QTreeWidgetItem* ingang, QTreeWidgetItem* ouder);

} // namespace kvp
