#pragma once
// An item tree (TreeView1 on the authoring page, TreeView2 on the student page): a view of the
// guide document. Every entry shows an item's name and refers to the item (not owning it); the
// structure lives in the items' child lists (GidsDocument). The authoring tree follows every
// edit of the document; the student tree is rebuilt when its page shows and only lets go of
// removed items in between. The view state (expanded, top and selected entry) travels in the
// items' marks (bewaarBoomstand / zetBoomstand).

#include "core/boomwandelingen.h"

#include <QTreeWidget>

namespace kvp {

class GidsDocument;
class tstarter;
class tstartplanning;

class ItemBoom : public QTreeWidget, public tBoomBouwer {
    Q_OBJECT
public:
    explicit ItemBoom(const QString& naam, QWidget* ouder = nullptr);

    /// How a view follows its document.
    enum class Volgen {
        alles, ///< built anew for each guide, follows every edit, renames reach the document
        alleenVerwijderen ///< emptied when the guide goes or an item is removed; the owner rebuilds
                          ///< it
    };
    /// Makes the tree a view of the document.
    void volg(GidsDocument& document, Volgen wijze);

    /// The item an entry refers to (none for no entry).
    static tstarter* itemVan(const QTreeWidgetItem* ingang);
    /// The entry that refers to the item; none when no entry does.
    QTreeWidgetItem* ingangVan(const tstarter* item) const;
    /// Every entry in tree order (an entry before its children).
    QList<QTreeWidgetItem*> alleIngangen() const;

    /// The first visible row and making an entry the first visible row.
    QTreeWidgetItem* bovenste() const;
    void zetBovenste(QTreeWidgetItem* ingang);
    /// Makes the item's entry visible (its ancestors expanded) and current.
    void kies(const tstarter* item);

    /// Removes every entry, keeping the selection handlers quiet (geleegd follows).
    void leeg();

    /// A new entry for an item, placed nowhere yet.
    static QTreeWidgetItem* maakIngang(tstarter& item);

    // tBoomBouwer: maakknopen adds the entries through this.
    Ingang voegToe(Ingang ouder, tstarter& item) override;

signals:
    /// Every entry is gone (the guide went, or the student tree let go of a removed item).
    void geleegd();

private:
    void volgToevoeging(tstarter* item);
    void volgVerwijdering(tstarter* item);
    void volgVerplaatsing(tstarter* item);
    void volgHernoeming(tstarter* item);
    void naamBewerkt(QTreeWidgetItem* ingang);
    /// The entry of the item's parent (none for the top level) and the item's place there.
    QTreeWidgetItem* ouderIngang(const tstarter* item, int& plek) const;

    GidsDocument* document_ = nullptr;
    bool volgtBezig_ = false;
};

/// Rebuilds every entry of the view from the guide's child lists, applies the items' view state
/// (zetBoomstand); redrawing is suspended meanwhile. The tree's own signals stay blocked, so no
/// selection handler runs for the entries being replaced.
void vultreeview(ItemBoom& boom, tstartplanning& gids);

/// Records the view's expanded entries, top entry and selected entry in the items' marks.
void bewaarBoomstand(ItemBoom& boom);
/// Applies the items' marks to the view.
void zetBoomstand(ItemBoom& boom);
void tstarter_mark(tstarter& item, QTreeWidgetItem* ingang, ItemBoom& boom);
void herstelBoomstand(tstarter& item, QTreeWidgetItem* ingang, ItemBoom& boom);

/// Whether every ancestor of the entry is expanded (the entry can be seen when scrolled to).
bool isZichtbaar(const QTreeWidgetItem* ingang);

} // namespace kvp
