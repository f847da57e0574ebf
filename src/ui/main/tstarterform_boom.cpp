// The main window's hand-over between the authoring tree's selection and the property panel.
// The tree's commands are in GidsCommandos, its edits in GidsDocument.

#include "ui/main/tstarterform.h"

#include "ui/main/itemboom.h"
#include "ui/main/itempaneel.h"

#include <QStackedWidget>

namespace kvp {

void TstarterForm::commitPaneel(QTreeWidgetItem* ingang) {
    if (notebook1_->currentIndex() != 0)
        return;
    tstarter* item = ItemBoom::itemVan(ingang);
    // Only the item the panel shows receives what the panel holds.
    if (item && item == paneelItem_)
        paneel_->afsluitenstarter();
}

void TstarterForm::afsluitenstarter() {
    commitPaneel(treeView1_->currentItem());
}

void TstarterForm::toonstarter() {
    paneelItem_ = ItemBoom::itemVan(treeView1_->currentItem());
    paneel_->toonstarter(paneelItem_, gids());
}

void TstarterForm::herstelLettertype() {
    paneel_->herstelLettertype();
}

void TstarterForm::TreeView1Change(QTreeWidgetItem*, QTreeWidgetItem* vorig) {
    commitPaneel(vorig);
    toonstarter();
}

} // namespace kvp
