/*
 * Keeps a QTreeWidget in step with the guide document; each entry stores its tstarter's address
 * under itemRol. vultreeview builds every entry detached through LosseBouwer and inserts them in
 * one call. maakknopen can also add entries directly through voegToe. After volg, document signals
 * make the authoring mode insert, remove, move and rename single entries, while the other mode
 * only empties itself. bewaarBoomstand copies expanded, top and selected state into the items'
 * flags, and zetBoomstand applies them after a rebuild. Renames typed in the tree go back to the
 * document through itemChanged, and volgtBezig_ stops the document's echo from being sent back.
 */
#include "ui/main/itemboom.h"

#include "core/gidsdocument.h"
#include "core/tstartplanning.h"
#include "platform/ansi.h"
#include "platform/dialogen.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <functional>

namespace kvp {

namespace {
// Column 0 data role that holds the item address as a quintptr.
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
    // The inactive colour group is given the active group's highlight colours.
    for (QPalette::ColorRole rol : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, rol, p.color(QPalette::Active, rol));
    setPalette(p);
}

tstarter* ItemBoom::itemVan(const QTreeWidgetItem* ingang) {
    if (!ingang)
        return nullptr;
    // An entry without this data yields a null QVariant, whose value is 0, so the result is
    // nullptr. The entry never owns the item.
    return reinterpret_cast<tstarter*>(ingang->data(0, itemRol).value<quintptr>());
}

QTreeWidgetItem* ItemBoom::maakIngang(tstarter& item) {
    // Editable so the in-place editor can rename the item (see naamBewerkt).
    auto* ingang = new QTreeWidgetItem(QStringList{fromAnsi(item.naam)});
    ingang->setData(0, itemRol, QVariant::fromValue(reinterpret_cast<quintptr>(&item)));
    ingang->setFlags(ingang->flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled);
    return ingang;
}

tBoomBouwer::Ingang ItemBoom::voegToe(Ingang ouder, tstarter& item) {
    QTreeWidgetItem* ingang = maakIngang(item);
    // The handle is an entry this builder returned earlier, cast back to the tree item.
    if (ouder)
        static_cast<QTreeWidgetItem*>(ouder)->addChild(ingang);
    else
        addTopLevelItem(ingang);
    return ingang;
}

QList<QTreeWidgetItem*> ItemBoom::alleIngangen() const {
    QList<QTreeWidgetItem*> uit;
    // std::function lets the lambda call itself; the walk is pre-order, so a parent is listed
    // before its children.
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
    // Fast path: the lookup is most often for the selected item.
    if (QTreeWidgetItem* gekozen = currentItem(); gekozen && itemVan(gekozen) == item)
        return gekozen;
    if (document_) {
        // Down the item's ancestors in the document: a few sibling lists, not the whole view.
        std::vector<tstarter*> pad = document_->vooroudersVan(item);
        if (!pad.empty()) {
            pad.erase(pad.begin()); // the root has no entry
            pad.push_back(const_cast<tstarter*>(item));
            QTreeWidgetItem* ouder = invisibleRootItem();
            for (const tstarter* stap : pad) {
                QTreeWidgetItem* gevonden = nullptr;
                for (int k = 0; k < ouder->childCount() && !gevonden; ++k)
                    if (itemVan(ouder->child(k)) == stap)
                        gevonden = ouder->child(k);
                // A step with no entry means the view is out of step with the document, so the
                // full scan below decides.
                if (!gevonden)
                    break;
                ouder = gevonden;
                if (stap == item)
                    return gevonden;
            }
        }
    }
    // Used when there is no document, no ancestor path, or the walk down the path failed.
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

bool isZichtbaar(const QTreeWidgetItem* ingang) {
    // A top-level entry has no parent, so it counts as visible.
    for (const QTreeWidgetItem* i = ingang->parent(); i; i = i->parent())
        if (!i->isExpanded())
            return false;
    return true;
}

void ItemBoom::kies(const tstarter* item) {
    QTreeWidgetItem* ingang = ingangVan(item);
    if (!ingang)
        return;
    // The ancestors are expanded first so the entry has a row when it becomes current.
    for (QTreeWidgetItem* i = ingang->parent(); i; i = i->parent())
        if (!i->isExpanded())
            i->setExpanded(true);
    // Choosing the current entry again would lay out the whole tree for nothing.
    if (currentItem() != ingang)
        setCurrentItem(ingang);
}

void ItemBoom::leeg() {
    {
        // The blocker ends at the closing brace so that geleegd, emitted next, is not blocked too.
        const QSignalBlocker stil(this);
        clear();
    }
    emit geleegd();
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
    // The blocker lasts until the function returns, so the setCurrentItem calls in zetBoomstand
    // send no signals either.
    const QSignalBlocker stil(&boom);
    boom.setUpdatesEnabled(false);
    boom.clear();
    if (gids.wortel) {
        LosseBouwer bouwer;
        maakknopen(*gids.wortel, bouwer, nullptr);
        // One insertion for the whole tree; child entries travel with their top entries.
        boom.addTopLevelItems(bouwer.bovenste);
    }
    // The marks are applied while updates are still off, so expansion and scrolling cause no
    // redraws.
    zetBoomstand(boom);
    boom.setUpdatesEnabled(true);
}

// ---- view state
// -----------------------------------------------------------------------------------

namespace {

void controleerNaam(const tstarter& item, const QTreeWidgetItem* ingang) {
    // A mismatch means the entry and the item are out of step; the user only gets a message, and
    // processing goes on.
    if (toAnsi(ingang->text(0)) != item.naam)
        dialogen().eenvoudigBericht(QStringLiteral("Something rotten"));
}

} // namespace

// Clears the top and selected flags across the whole subtree; bewaarBoomstand then sets them on at
// most one item each.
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
    // Done after every flag was cleared, so only the current top row and current entry carry the
    // marks.
    if (tstarter* boven = ItemBoom::itemVan(boom.bovenste()))
        boven->bovenste = true;
    if (tstarter* gekozen = ItemBoom::itemVan(boom.currentItem()))
        gekozen->geselecteerd = true;
}

void herstelBoomstand(tstarter& item, QTreeWidgetItem* ingang, ItemBoom& boom) {
    controleerNaam(item, ingang);
    // The parent is handled before its children. When several items carry a mark, the last one
    // visited in tree order wins the scroll position or the selection.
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

// ---- following the document
// ---------------------------------------------------------------------------

void ItemBoom::volg(GidsDocument& document, Volgen wijze) {
    // Stored first; every handler connected below reads document_.
    document_ = &document;
    connect(&document, &GidsDocument::gidsWordtVervangen, this, &ItemBoom::leeg);
    connect(&document, &GidsDocument::itemVerwijderd, this, [this, wijze](tstarter* item) {
        if (wijze == Volgen::alles)
            volgVerwijdering(item);
        else if (topLevelItemCount() > 0)
            leeg(); // the student tree is rebuilt when its page shows
    });
    // Only the authoring mode rebuilds and follows individual edits.
    if (wijze != Volgen::alles)
        return;
    connect(&document, &GidsDocument::gidsVervangen, this,
            [this] { vultreeview(*this, document_->gids()); });
    connect(&document, &GidsDocument::itemToegevoegd, this, &ItemBoom::volgToevoeging);
    connect(&document, &GidsDocument::itemVerplaatst, this, &ItemBoom::volgVerplaatsing);
    connect(&document, &GidsDocument::itemHernoemd, this, &ItemBoom::volgHernoeming);
    // itemChanged fires for any change to an entry's data, including the setText in
    // volgHernoeming; volgtBezig_ filters that case out.
    connect(this, &QTreeWidget::itemChanged, this, &ItemBoom::naamBewerkt);
}

QTreeWidgetItem* ItemBoom::ouderIngang(const tstarter* item, int& plek) const {
    const tstarter* ouder = document_->ouderVan(item);
    plek = 0;
    if (!ouder)
        return nullptr;
    const auto& kinderen = ouder->kinderen;
    // The item's index among its siblings. Example: children [a, b, c] and item b give 1; an item
    // that is not found gives the list's size.
    plek = int(std::find(kinderen.begin(), kinderen.end(), item) - kinderen.begin());
    // Children of the root are top-level entries. For any other parent, nullptr comes back when
    // the parent has no entry, and the callers then skip or drop the entry.
    return ouder == document_->gids().wortel ? invisibleRootItem() : ingangVan(ouder);
}

void ItemBoom::volgToevoeging(tstarter* item) {
    int plek = 0;
    QTreeWidgetItem* ouder = ouderIngang(item, plek);
    if (!ouder)
        return;
    const QSignalBlocker stil(this);
    QTreeWidgetItem* ingang = maakIngang(*item);
    ouder->insertChild(plek, ingang);
    // An item copied from another guide brings its subtree.
    maakknopen(*item, *this, ingang);
}

void ItemBoom::volgVerwijdering(tstarter* item) {
    QTreeWidgetItem* ingang = ingangVan(item);
    if (!ingang)
        return;
    const QSignalBlocker stil(this);
    // Deleting a tree item also removes it and its children from the view.
    delete ingang;
}

namespace {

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

} // namespace

void ItemBoom::volgVerplaatsing(tstarter* item) {
    QTreeWidgetItem* ingang = ingangVan(item);
    if (!ingang)
        return;
    const QSignalBlocker stil(this);
    // Recorded before the entry is taken out, since taking it out moves the current item
    // elsewhere.
    const bool wasGekozen = currentItem() == ingang;
    // Expansion is collected now because the flags do not survive taking the subtree out and
    // inserting it again.
    const QList<QTreeWidgetItem*> open = uitgeklapteIngangen(ingang);
    QTreeWidgetItem* oud = ingang->parent() ? ingang->parent() : invisibleRootItem();
    // Taken out before the place is computed, so the sibling list matches the document's without
    // the item. Example: siblings [a, b, c] with a moved to the end give the document order [b, c,
    // a] and plek 2. With a removed, inserting into [b, c] at 2 gives [b, c, a].
    oud->takeChild(oud->indexOfChild(ingang));
    int plek = 0;
    QTreeWidgetItem* ouder = ouderIngang(item, plek);
    // With no parent entry to hold it, the entry and its subtree are dropped.
    if (!ouder) {
        delete ingang;
        return;
    }
    ouder->insertChild(plek, ingang);
    // The list is in pre-order, so parents are expanded before their children.
    for (QTreeWidgetItem* i : open)
        i->setExpanded(true);
    if (wasGekozen)
        setCurrentItem(ingang);
}

void ItemBoom::volgHernoeming(tstarter* item) {
    QTreeWidgetItem* ingang = ingangVan(item);
    if (!ingang)
        return;
    const QString naam = fromAnsi(item->naam);
    // Same text: nothing is set, so no itemChanged is sent.
    if (ingang->text(0) == naam)
        return;
    // Raised around setText so naamBewerkt ignores the itemChanged it causes.
    volgtBezig_ = true;
    ingang->setText(0, naam);
    volgtBezig_ = false;
}

void ItemBoom::naamBewerkt(QTreeWidgetItem* ingang) {
    // The in-place editor (or whoever set the entry's text) renames the item.
    if (volgtBezig_ || !document_)
        return;
    if (tstarter* item = itemVan(ingang))
        document_->hernoem(item, toAnsi(ingang->text(0)));
}

} // namespace kvp
