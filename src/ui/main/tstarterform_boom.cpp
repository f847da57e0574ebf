// The main window's item-tree commands: new item and new sub item, delete, the four moves,
// collapse, expand and rename, and the hand-over between the tree's selection and the property
// panel.

#include "ui/main/tstarterform.h"

#include "platform/ansi.h"
#include "platform/dialogen.h"
#include "ui/main/itemboom.h"
#include "ui/main/itempaneel.h"

#include <QSignalBlocker>
#include <QStackedWidget>
#include <functional>

namespace kvp {

namespace {

/// Opens every ancestor, so the entry can be seen.
void maakZichtbaar(QTreeWidgetItem* ingang) {
    for (QTreeWidgetItem* i = ingang ? ingang->parent() : nullptr; i; i = i->parent())
        i->setExpanded(true);
}

bool isZichtbaar(const QTreeWidgetItem* ingang) {
    for (const QTreeWidgetItem* i = ingang->parent(); i; i = i->parent())
        if (!i->isExpanded())
            return false;
    return true;
}

} // namespace

// ---- the panel follows the selection ---------------------------------------------------------------

void TstarterForm::commitPaneel(QTreeWidgetItem* ingang) {
    if (notebook1_->currentIndex() != 0)
        return;
    tstarter* item = ItemBoom::itemVan(ingang);
    // Only the item the panel shows receives what the panel holds.
    if (item && item == paneelItem_)
        paneel_->afsluitenstarter(*item, gids());
}

void TstarterForm::afsluitenstarter() { commitPaneel(treeView1_->currentItem()); }

void TstarterForm::toonstarter() {
    paneelItem_ = ItemBoom::itemVan(treeView1_->currentItem());
    paneel_->toonstarter(paneelItem_, gids());
}

void TstarterForm::TreeView1Change(QTreeWidgetItem*, QTreeWidgetItem* vorig) {
    commitPaneel(vorig);
    toonstarter();
}

// ---- new, delete -------------------------------------------------------------------------------------

void TstarterForm::BitBtn1Click() { maakopdracht(0); }

void TstarterForm::BitBtn4Click() { maakopdracht(1); }

void TstarterForm::maakopdracht(int sub) {
    QTreeWidgetItem* s = treeView1_->currentItem();
    QString titel = QStringLiteral("Nieuw Item");
    if (sub == 1 && s) {
        const tstarter* item = ItemBoom::itemVan(s);
        titel = QStringLiteral("Nieuw deel item of item ") + fromAnsi(item ? item->naam : std::string());
    } else {
        sub = 0;
    }
    QString naam;
    if (dialogen().invoerVenster(titel, QStringLiteral("Geef naam"), naam)) {
        afsluitenstarter();
        tstarter* nieuw = gids().nieuwItem();
        nieuw->naam = toAnsi(naam);
        QTreeWidgetItem* ingang = ItemBoom::maakIngang(*nieuw);
        if (sub == 1)
            s->addChild(ingang);
        else if (s && s->parent())
            s->parent()->addChild(ingang);
        else
            treeView1_->addTopLevelItem(ingang);
        maakZichtbaar(ingang);
        treeView1_->setCurrentItem(ingang);
        gids().gewijzigd = true;
    }
    toonstarter();
    paneel_->herstelLettertype();
}

void TstarterForm::BitBtn7Click() {
    QTreeWidgetItem* s = treeView1_->currentItem();
    const tstarter* item = ItemBoom::itemVan(s);
    if (!s)
        return;
    QString vraag = QStringLiteral("Wil je item %s verwijderen?");
    vraag.replace(QLatin1String("%s"), fromAnsi(item ? item->naam : std::string()));
    if (dialogen().berichtVenster(vraag, QStringLiteral("Bevestiging"), Dialogen::Soort::bevestiging,
                                  Dialogen::knopJa | Dialogen::knopNee) != Dialogen::knopJa)
        return;
    gids().gewijzigd = true;
    verwijderIngang(s);
    // The tree chose another entry; the panel shows it (the removed item got no commit).
    toonstarter();
}

void TstarterForm::verwijderIngang(QTreeWidgetItem* ingang) {
    std::vector<tstarter*> items;
    std::function<void(QTreeWidgetItem*)> verzamel = [&](QTreeWidgetItem* i) {
        if (tstarter* it = ItemBoom::itemVan(i))
            items.push_back(it);
        for (int k = 0; k < i->childCount(); ++k)
            verzamel(i->child(k));
    };
    verzamel(ingang);
    {
        const QSignalBlocker stil(treeView1_);
        paneelItem_ = nullptr;
        delete ingang;
    }
    {
        // The student tree may still refer to the items; it is rebuilt when its page shows.
        ItemBoom* boom2 = treeView2();
        const QSignalBlocker stil(boom2);
        boom2->clear();
        hintItem_ = nullptr;
    }
    for (tstarter* it : items) {
        if (gids().terugItem == it)
            gids().terugItem = nullptr;
        gids().geefVrij(it);
    }
}

// ---- moves ---------------------------------------------------------------------------------------------

void TstarterForm::SpeedButton2Click() {
    QTreeWidgetItem* s = treeView1_->currentItem();
    if (QTreeWidgetItem* t = vorigeBuur(s)) {
        verplaatsVoor(*treeView1_, s, t);
        maakZichtbaar(s);
    }
}

void TstarterForm::SpeedButton3Click() {
    QTreeWidgetItem* s = treeView1_->currentItem();
    QTreeWidgetItem* n1 = volgendeBuur(s);
    if (!n1)
        return;
    if (QTreeWidgetItem* n2 = volgendeBuur(n1))
        verplaatsVoor(*treeView1_, s, n2);
    else
        verplaatsAchteraan(*treeView1_, s, nullptr);
    maakZichtbaar(s);
}

void TstarterForm::SpeedButton1Click() {
    QTreeWidgetItem* s = treeView1_->currentItem();
    QTreeWidgetItem* p = s ? s->parent() : nullptr;
    if (!p)
        return;
    if (QTreeWidgetItem* na = broerNa(p))
        verplaatsVoor(*treeView1_, s, na);
    else
        verplaatsAchteraan(*treeView1_, s, p->parent());
    maakZichtbaar(s);
}

void TstarterForm::SpeedButton4Click() {
    QTreeWidgetItem* s = treeView1_->currentItem();
    if (QTreeWidgetItem* b = broerVoor(s)) {
        verplaatsAchteraan(*treeView1_, s, b);
        maakZichtbaar(s);
    }
}

// ---- collapse, expand, rename ------------------------------------------------------------------------------

void TstarterForm::Button4Click() {
    QTreeWidgetItem* s = treeView1_->currentItem();
    treeView1_->collapseAll();
    if (s && !isZichtbaar(s)) {
        // The selection goes to the entry that can still be seen.
        QTreeWidgetItem* zichtbaar = s;
        while (zichtbaar->parent())
            zichtbaar = zichtbaar->parent();
        treeView1_->setCurrentItem(zichtbaar);
    }
    toonstarter();
}

void TstarterForm::Button5Click() { treeView1_->expandAll(); }

void TstarterForm::Edit1Click() {
    // The pop-up is on the student tree too, but only the authoring tree can be edited: from the
    // student page an editor would open unseen and turn up later on the authoring page.
    if (studentpaginaToont())
        return;
    if (QTreeWidgetItem* s = treeView1_->currentItem())
        treeView1_->editItem(s, 0);
}

} // namespace kvp
