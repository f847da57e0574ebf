// The main window's maintenance commands: the file check, the zip package and the update.

#include "core/padregels.h"
#include "platform/ansi.h"
#include "platform/dialogen.h"
#include "platform/paden.h"
#include "tools/bijwerken.h"
#include "ui/main/gereedschap.h"
#include "ui/main/itemboom.h"
#include "ui/main/studentpagina.h"
#include "ui/main/tform5.h"
#include "ui/main/tstarterform.h"

#include <QAction>
#include <QPushButton>

namespace kvp {

TForm5& TstarterForm::resultatenVenster() {
    if (!form5_)
        form5_ = new TForm5(this);
    return *form5_;
}

void TstarterForm::Test1Click() {
    // Only the three places the command lives say that nothing is missing.
    const QObject* bron = sender();
    const QString naam = bron ? bron->objectName() : QString();
    controleerBestanden(naam == QLatin1String("Test1") || naam == QLatin1String("Test2") ||
                        naam == QLatin1String("Button1"));
}

void TstarterForm::controleerBestanden(bool melden) {
    testFouten_ = false;
    afsluitenstarter();
    vulLijsten();
    const Controleuitslag uitslag =
        voerBestandscontroleUit(gids(), resultatenVenster(), melden, this);
    // A cancelled check counts as one that found something: the zip command does not go on.
    testFouten_ = uitslag != Controleuitslag::geenFouten;
    ontkoppelLijsten();
}

void TstarterForm::Zipbestandmaken1Click() {
    controleerBestanden(false);
    if (testFouten_ || !vraagZipDoorgaan())
        return;
    Bewaar1Click();
    if (gids().volledigPad.empty() || isWebadres(gids().volledigPad) || gids().gewijzigd)
        return; // not saved under a file name (or the save failed, which was shown)
    vulLijsten();
    setCurrentFolder(gids().gidsMap);
    toonZipDialoog(gids(), this);
    ontkoppelLijsten();
}

void TstarterForm::Updates1Click() {
    afsluitenstarter();
    std::unique_ptr<tstartplanning> nieuw = haalUpdate(gids(), this);
    if (!nieuw)
        return;
    neemBijgewerkteGidsAan(std::move(nieuw));
    dialogen().berichtVenster(meldingNieuweGeladen(), QStringLiteral("Informatie"),
                              Dialogen::Soort::informatie, Dialogen::knopOk);
}

void TstarterForm::neemBijgewerkteGidsAan(std::unique_ptr<tstartplanning> nieuw) {
    leegBomen();
    // The old object goes; the new one keeps its place in the chain, so "Einde" still returns to
    // the guide it was entered from.
    gidsen_.back() = std::move(nieuw);
    huidigeGids = gidsen_.back().get();
    if (!gids().gidsMap.empty())
        setCurrentFolder(gids().gidsMap);
    zetNestingMenus();
    prepform();
    vultreeview(*treeView1_, gids());
    vulStudentBoom();
    zetLogboekVinkjes();
    ontkoppelLijsten();
    if (treeView1_->topLevelItemCount() > 0)
        treeView1_->setCurrentItem(treeView1_->topLevelItem(0));
    if (maakModus_) {
        toonstarter();
    } else {
        if (student_->treeView2->topLevelItemCount() > 0)
            student_->treeView2->setCurrentItem(student_->treeView2->topLevelItem(0));
        toonstarter2();
    }
    paintagain();
}

void TstarterForm::Updateadres1Click() {
    QString titel = actie(QStringLiteral("Updateadres1"))->text();
    vraagUpdateAdres(gids(), titel.remove(QLatin1Char('&')));
}

} // namespace kvp
