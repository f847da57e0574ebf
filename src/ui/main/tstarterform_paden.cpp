// The main window's path commands: the locations of the base software ("Plek Basissoftware" and,
// for the student, "Plek basis programma's "), "Relatieve paden" and "Paden aanpassen". What they
// change is worked out by the settings layer; here the dialogs are shown and their answers passed
// on.

#include "ui/main/tstarterform.h"

#include "platform/dialogen.h"
#include "platform/fout.h"
#include "settings/locaties.h"
#include "settings/padcommandos.h"
#include "ui/main/itemboom.h"
#include "ui/main/tadaptform.h"
#include "ui/main/tform3.h"
#include "ui/main/tform6.h"

#include <QAction>

namespace kvp {

namespace {

void toonFout(const QString& tekst) {
    dialogen().berichtVenster(tekst, QString(), Dialogen::Soort::fout, Dialogen::knopOk);
}

void toonFout(const Fout& fout) {
    dialogen().foutMelding(fout.melding(), fout.details());
}

// Registering the base software's file types and removing the statistics program's registry key
// belong to the file-association tool, which is not part of the program yet. Until it is
// installed (zetAssociatieOpdrachten), the two check boxes of the locations dialog do nothing.
void registreerBestandstypenNogNiet() {}
void verwijderTelloxSleutelNogNiet() {}

} // namespace

void TstarterForm::zetLocatieDialoog(TForm3* dialoog) { form3_ = dialoog; }

TForm3& TstarterForm::locatieDialoog() {
    if (!form3_)
        form3_ = new TForm3(this);
    return *form3_;
}

void TstarterForm::zetAssociatieOpdrachten(std::function<void()> registreer,
                                           std::function<void()> verwijder) {
    registreerAssociaties_ = std::move(registreer);
    verwijderAssociaties_ = std::move(verwijder);
}

std::vector<tstarter*> TstarterForm::itemsInBoomvolgorde() const {
    std::vector<tstarter*> items;
    for (QTreeWidgetItem* ingang : treeView1_->alleIngangen())
        if (tstarter* item = ItemBoom::itemVan(ingang))
            items.push_back(item);
    return items;
}

void TstarterForm::Inifile1Click() {
    afsluitenstarter();
    TForm3& dlg = locatieDialoog();
    dlg.zetVelden(locatieVeldenUitInstellingen());
    // Both menu items give the dialog the caption of "Plek Basissoftware".
    dlg.setWindowTitle(zonderEersteAmpersand(actie(QStringLiteral("Inifile1"))->text()));
    if (dlg.exec() != QDialog::Accepted)
        return;
    try {
        locatiesBevestigen(
            dlg.velden(), dlg.associaties(), dlg.verwijderAssociaties(),
            registreerAssociaties_ ? registreerAssociaties_ : registreerBestandstypenNogNiet,
            verwijderAssociaties_ ? verwijderAssociaties_ : verwijderTelloxSleutelNogNiet);
    } catch (const Fout& fout) {
        toonFout(fout);
    }
}

void TstarterForm::Verandermappen1Click() {
    if (!relatievePadenMogelijk(gidsen_.empty() ? nullptr : &gids()))
        return;
    afsluitenstarter();
    TForm6 dlg(this);
    dlg.zetNieuweRelatief(gids().bewaarRelatief);
    if (dlg.exec() != QDialog::Accepted)
        return;
    try {
        relatievePadenToepassen(gids(), itemsInBoomvolgorde(), dlg.keuze());
    } catch (const Fout& fout) {
        toonFout(fout);
    }
    toonstarter();
}

void TstarterForm::Padenaanpassen1Click() {
    afsluitenstarter();
    TadaptForm dlg(this);
    if (dlg.exec() != QDialog::Accepted || !dlg.gekozen())
        return;
    padenAanpassenCommando(itemsInBoomvolgorde(), *dlg.gekozen(), dlg.tekst(),
                           [this] { toonstarter(); });
}

} // namespace kvp
