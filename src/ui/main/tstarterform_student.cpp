// The main window's student page: the tab switch, the student tree and the item shown beside it.
// What the page does on its own (hints, the hand cursor, links, the filler under the tree) is in
// StudentPagina.

#include "ui/main/tstarterform.h"

#include "core/gidsdocument.h"
#include "core/indeling.h"
#include "core/rechten.h"
#include "ui/main/gidscommandos.h"
#include "ui/main/itemboom.h"
#include "ui/main/kopbalk.h"
#include "ui/main/startmelding.h"
#include "ui/main/studentpagina.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTextBrowser>

namespace kvp {

ItemBoom* TstarterForm::treeView2() const {
    return student_->treeView2;
}

ItemBoom& TstarterForm::studentBoom() const {
    return *student_->treeView2;
}

QSize TstarterForm::kopbeeldMaat(int beeld) const {
    const QLabel* beelden[] = {kop_->image1(), kop_->image2(), kop_->image3()};
    return beelden[beeld]->size();
}

QSize TstarterForm::paginaMaat() const {
    return notebook1_->size();
}

void TstarterForm::toonStartmelding(const QString& tekst) {
    // Over the page that shows, so the author sees it on the authoring page too.
    startMelding(notebook1_->currentWidget()).toon(tekst);
}

bool TstarterForm::studentpaginaToont() const {
    return notebook1_->currentIndex() == 1;
}

QTreeWidgetItem* TstarterForm::hintItem() const {
    return student_->hintItem();
}

int TstarterForm::schuifbalkBreedte() const {
    return student_->schuifbalkBreedte();
}

double TstarterForm::laatsteSprong() const {
    return student_->laatsteSprong();
}

void TstarterForm::Richedit5Jump(const QString& doel) {
    student_->Richedit5Jump(doel);
}

// ---- tab switch
// --------------------------------------------------------------------------------------

void TstarterForm::TabSet1Change(int tab) {
    if (tab == 0)
        toonMaakomgeving();
    else if (tab == 1)
        toonTestomgeving();
}

void TstarterForm::toonTestomgeving() {
    afsluitenstarter();
    notebook1_->setCurrentIndex(1);
    vulStudentBoom();
    toonstarter2();
}

void TstarterForm::toonMaakomgeving() {
    afsluitenstarter2();
    notebook1_->setCurrentIndex(0);
    treeView1_->setUpdatesEnabled(false);
    bewaarBoomstand(*student_->treeView2);
    zetBoomstand(*treeView1_);
    if (auto* pagina = qobject_cast<DokPaneel*>(panel4_->parentWidget()))
        pagina->zetMaat(panel4_, student_->panel10->width());
    treeView1_->setUpdatesEnabled(true);
    toonstarter();
}

void TstarterForm::vulStudentBoom() {
    ItemBoom& boom = *student_->treeView2;
    boom.setUpdatesEnabled(false);
    boomOpbouw_ = true;
    bewaarBoomstand(*treeView1_);
    vultreeview(boom, gids());
    boom.setUpdatesEnabled(true);
    zetBoomstand(boom);
    boomOpbouw_ = false;
}

// ---- the item shown on the student page
// ------------------------------------------------------------------

void TstarterForm::TreeView2Change(QTreeWidgetItem*, QTreeWidgetItem* vorig) {
    if (boomOpbouw_)
        return;
    student_->slaIndelingOp(ItemBoom::itemVan(vorig), gids());
    toonstarter2();
}

void TstarterForm::afsluitenstarter2() {
    student_->slaIndelingOp(ItemBoom::itemVan(student_->treeView2->currentItem()), gids());
}

void TstarterForm::toonstarter2() {
    if (!boomOpbouw_)
        student_->toonItem(student_->treeView2->currentItem(), gids());
}

void TstarterForm::pasVulvlakAan() {
    student_->pasVulvlakAan();
}

void TstarterForm::naSplitter() {
    pasVulvlakAan();
    paintagain();
    bewaarIndeling();
}

void TstarterForm::bewaarIndeling() {
    // The sizes count for the guide when its restrictions let the window's sizes be saved; the
    // widths beside the tree belong to the item shown as well.
    tstartplanning& g = gids();
    if (!maakModus_ || !heeftRecht(g, Recht::positieLijst))
        return;
    const tindeling indeling = leesIndeling();
    tgidsvelden nieuw = g;
    neemIndelingOver(nieuw, indeling, true, false);
    tstarter* item = ItemBoom::itemVan(student_->treeView2->currentItem());
    const bool gidsAnders = !nieuw.zelfdeInhoud(g);
    const bool itemAnders = item && (item->tussenruimte != indeling.tussenruimte ||
                                     item->commentaarBreedte != indeling.commentaarBreedte);
    if (!gidsAnders && !itemAnders)
        return;
    const QString stap = QStringLiteral("Indeling");
    document_->beginStap(stap);
    document_->wijzigGids(
        stap, [&](tstartplanning& gids) { neemIndelingOver(gids, indeling, true, false); });
    if (item)
        document_->wijzigItem(item, stap, [&](titemvelden& i) {
            i.tussenruimte = indeling.tussenruimte;
            i.commentaarBreedte = indeling.commentaarBreedte;
        });
    document_->eindStap();
}

void TstarterForm::TreeView2DblClick() {
    commandos_->TreeView2DblClick();
    paintagain();
}

} // namespace kvp
