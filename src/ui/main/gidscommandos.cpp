/*
 * Ties the guide window's menu actions and named buttons to handlers that work on the
 * GidsDocument. koppel makes the connections and must run after the window has built its actions
 * and buttons. Most commands first commit what the panel holds with legVast. Many then run their
 * work through voerUit, which shows a Fout or std::exception as a message instead of passing it
 * on. Changes to the whole guide go through wijzigAlles, with the action's caption as the step
 * name. New and Open first ask whether to save, and saving falls back to save-as when the guide
 * has no file of its own.
 */
#include "ui/main/gidscommandos.h"

#include "core/gidsdocument.h"
#include "core/indeling.h"
#include "core/padregels.h"
#include "core/rechten.h"
#include "platform/ansi.h"
#include "platform/dialogen.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/starter.h"
#include "settings/locaties.h"
#include "settings/padcommandos.h"
#include "tools/bestandsassociaties.h"
#include "ui/editor/trichviewform.h"
#include "ui/main/gidsvenster.h"
#include "ui/main/hulpvenster.h"
#include "ui/main/itemboom.h"
#include "ui/main/itempaneel.h"
#include "ui/main/taboutbox.h"
#include "ui/main/tadaptform.h"
#include "ui/main/tform3.h"
#include "ui/main/tform6.h"

#include <QPushButton>
#include <QUndoStack>

namespace kvp {

namespace {

// The locations dialog's two association check boxes: a registry that cannot be written is
// reported and does not stop the locations from being saved.
void registreerBestandstypen() {
    // Only Fout is caught and shown. Any other exception passes on to the caller.
    try {
        createassociaties();
    } catch (const Fout& fout) {
        toonFout(fout);
    }
}
void verwijderTelloxSleutelMetMelding() {
    try {
        verwijderTelloxSleutel();
    } catch (const Fout& fout) {
        toonFout(fout);
    }
}

/// The items of the guide in tree order (an item before its children), the root left out.
std::vector<tstarter*> itemsInBoomvolgorde(const tstartplanning& gids) {
    std::vector<tstarter*> items;
    // A guide without a root gives an empty list. The root is skipped by comparing addresses.
    if (gids.wortel)
        voorElkItem(*gids.wortel, [&](tstarter& it) {
            if (&it != gids.wortel)
                items.push_back(&it);
        });
    return items;
}

} // namespace

GidsCommandos::GidsCommandos(GidsVenster& venster, GidsDocument& document, QObject* ouder)
    : QObject(ouder), venster_(venster), document_(document) {}

void GidsCommandos::verbind(Actie actie, void (GidsCommandos::*handler)()) {
    // Connects through a member-function pointer, so one handler can serve several actions, as
    // Test1 and Test2 do.
    connect(venster_.actie(actie), &QAction::triggered, this, handler);
}

void GidsCommandos::verbindKnop(const char* naam, void (GidsCommandos::*handler)()) {
    // A button that is not found under the window by this object name is skipped without a
    // message.
    if (auto* knop = venster_.venster()->findChild<QPushButton*>(QLatin1String(naam)))
        connect(knop, &QPushButton::clicked, this, handler);
}

// Each call makes every connection again, so calling it twice would run each handler twice per
// click.
void GidsCommandos::koppel() {
    verbind(Actie::Nieuw1, &GidsCommandos::Nieuw1Click);
    verbind(Actie::Open1, &GidsCommandos::Open1Click);
    verbind(Actie::Bewaar1, &GidsCommandos::Bewaar1Click);
    verbind(Actie::Bewaarals1, &GidsCommandos::Bewaarals1Click);
    verbind(Actie::Hoofdmenu1, &GidsCommandos::Hoofdmenu1Click);
    // Both location menu items open the same dialog.
    verbind(Actie::Inifile2, &GidsCommandos::Inifile1Click);
    verbind(Actie::Origineleposities1, &GidsCommandos::Origineleposities1Click);
    verbind(Actie::Inifile1, &GidsCommandos::Inifile1Click);
    verbind(Actie::Verandermappen1, &GidsCommandos::Verandermappen1Click);
    verbind(Actie::Padenaanpassen1, &GidsCommandos::Padenaanpassen1Click);
    verbind(Actie::Tekstopdracht1, &GidsCommandos::Tekstopdracht1Click);
    verbind(Actie::Menutonen1, &GidsCommandos::Menutonen1Click);
    verbind(Actie::Overzichtmaken1, &GidsCommandos::Overzichtmaken1Click);
    verbind(Actie::Aanpassenfontenachtergrond1, &GidsCommandos::Aanpassenfontenachtergrond1Click);
    // One handler serves both read-only commands: 1 sets read-only and 0 clears it.
    connect(venster_.actie(Actie::Readonly1), &QAction::triggered, this,
            [this] { Readonly1Click(1); });
    connect(venster_.actie(Actie::Nietreadonly1), &QAction::triggered, this,
            [this] { Readonly1Click(0); });
    verbind(Actie::Eindatum1, &GidsCommandos::Eindatum1Click);
    verbind(Actie::Commentaar1, &GidsCommandos::Commentaar1Click);
    verbind(Actie::Kopieervanafanderekolverpad1, &GidsCommandos::Kopieervanafanderekolverpad1Click);
    verbind(Actie::Logboek1, &GidsCommandos::Logboek1Click);
    verbind(Actie::Logboek2, &GidsCommandos::Logboek2Click);
    verbind(Actie::Help2, &GidsCommandos::Help2Click);
    verbind(Actie::Info1, &GidsCommandos::Info1Click);
    verbind(Actie::Edit1, &GidsCommandos::Edit1Click);
    verbind(Actie::Achtergrondbitmap2, &GidsCommandos::Achtergrondbitmap2Click);
    verbind(Actie::Snelkoppelingmaken1, &GidsCommandos::Snelkoppelingmaken1Click);
    verbind(Actie::Snelkoppelingmaken2, &GidsCommandos::Snelkoppelingmaken1Click);
    verbind(Actie::Test1, &GidsCommandos::Test1Click);
    verbind(Actie::Test2, &GidsCommandos::Test1Click);
    verbind(Actie::Zipbestandmaken1, &GidsCommandos::Zipbestandmaken1Click);
    verbind(Actie::Publiceren1, &GidsCommandos::Publiceren1Click);
    verbind(Actie::Publicerenpakket1, &GidsCommandos::Publicerenpakket1Click);
    verbind(Actie::Updates1, &GidsCommandos::Updates1Click);
    verbind(Actie::Updates2, &GidsCommandos::Updates1Click);
    verbind(Actie::Updateadres1, &GidsCommandos::Updateadres1Click);

    verbindKnop("BitBtn1", &GidsCommandos::BitBtn1Click);
    verbindKnop("BitBtn4", &GidsCommandos::BitBtn4Click);
    verbindKnop("BitBtn7", &GidsCommandos::BitBtn7Click);
    verbindKnop("SpeedButton2", &GidsCommandos::SpeedButton2Click);
    verbindKnop("SpeedButton1", &GidsCommandos::SpeedButton1Click);
    verbindKnop("SpeedButton4", &GidsCommandos::SpeedButton4Click);
    verbindKnop("SpeedButton3", &GidsCommandos::SpeedButton3Click);
    verbindKnop("Button4", &GidsCommandos::Button4Click);
    verbindKnop("Button5", &GidsCommandos::Button5Click);
    verbindKnop("BitBtn2", &GidsCommandos::Tekstopdracht1Click);
    koppelVormgeving();
    verbindKnop("Button1", &GidsCommandos::Test1Click);

    // Enables or disables Menutonen1 according to whether a saver has been set before koppel runs.
    zetMenuKeuzeBewaarder(menuKeuzeBewaarder_);
}

// ---- the runner
// -------------------------------------------------------------------------------------

bool GidsCommandos::voerUit(const std::function<void(tstartplanning&)>& werk, Map map) {
    // Commits the panel first, so the work sees the author's latest edits.
    document_.legVast();
    tstartplanning& gids = document_.gids();
    bool gelukt = true;
    try {
        // The current folder changes only when asked for and only when the guide has a folder.
        if (map == Map::gidsMap && !gids.gidsMap.empty())
            setCurrentFolder(gids.gidsMap);
        werk(gids);
    } catch (const Fout& fout) {
        gelukt = false;
        toonFout(fout);
    } catch (const std::exception& fout) {
        gelukt = false;
        toonFout(QString::fromLocal8Bit(fout.what()));
    }
    return gelukt;
}

// ---- New, Open, Save
// ------------------------------------------------------------------------------

bool GidsCommandos::vraagWijzigingenOpslaan(Omvang omvang) {
    // Outside authoring mode nothing can have been edited, so nothing is asked.
    if (!venster_.maakModus())
        return true;
    // What the panel holds is an edit like any other.
    document_.legVast();
    // The index of the guide open now is one less than the depth. Omvang::keten checks every guide
    // in the chain instead.
    const int huidige = document_.diepte() - 1;
    const auto nietBewaard = [&] {
        return omvang == Omvang::keten ? document_.nietBewaard() : document_.nietBewaard(huidige);
    };
    if (!nietBewaard())
        return true;
    const int knop = dialogen().berichtVenster(
        QStringLiteral("Wijzigingen opslaan?"), QString(), Dialogen::Soort::bevestiging,
        Dialogen::knopJa | Dialogen::knopNee | Dialogen::knopAnnuleer);
    // No goes on without saving. Cancel or closing the box stops the command.
    if (knop == Dialogen::knopNee)
        return true;
    if (knop != Dialogen::knopJa)
        return false;
    // Saved (also under a name asked for now) or nothing may be lost.
    if (omvang == Omvang::keten)
        return bewaarKeten();
    // Bewaar1Click may open the save-as dialog, which the author can cancel. The guide is then
    // still unsaved, so false stops the caller.
    Bewaar1Click();
    return !nietBewaard();
}

bool GidsCommandos::bewaarKeten() {
    // The guides the current one was entered from are saved to their own files as they are.
    for (int niveau = document_.diepte() - 2; niveau >= 0; --niveau) {
        if (!document_.nietBewaard(niveau))
            continue;
        try {
            document_.bewaar(niveau);
        } catch (const Fout& fout) {
            toonFout(fout);
            return false;
        }
    }
    if (document_.nietBewaard(document_.diepte() - 1))
        Bewaar1Click();
    // Checked over the whole chain, so a current guide whose save was cancelled still gives false.
    return !document_.nietBewaard();
}

void GidsCommandos::Nieuw1Click() {
    if (!vraagWijzigingenOpslaan())
        return;
    venster_.toonMaakpagina();
    document_.nieuw();
}

void GidsCommandos::Open1Click() {
    if (!vraagWijzigingenOpslaan())
        return;
    Dialogen::BestandVraag vraag;
    vraag.titel = QStringLiteral("Openen");
    // The filter holds a description and a pattern separated by '|'.
    vraag.filter = QStringLiteral("Kolverpadbestand(*.KVP)|*.KVP");
    vraag.standaardExtensie = QStringLiteral("KVP");
    // The dialog starts in the folder of the guide that is open.
    vraag.beginMap = fromAnsi(document_.gids().gidsMap);
    const std::optional<QString> naam = dialogen().openBestand(vraag);
    if (!naam)
        return;
    // Loading the file is left to the window.
    venster_.openGidsBestand(*naam);
}

void GidsCommandos::Bewaar1Click() {
    const tstartplanning& g = document_.gids();
    // A guide with no path, or one loaded from the internet, has no local file to write to, so the
    // save-as dialog is shown.
    if (g.volledigPad.empty() || g.vanInternet)
        Bewaarals1Click();
    else
        planningbewaren();
}

void GidsCommandos::Bewaarals1Click() {
    const tstartplanning& g = document_.gids();
    Dialogen::BestandVraag vraag;
    vraag.titel = QStringLiteral("Opslaan als");
    vraag.filter = QStringLiteral("Kolverpadbestand(*.kvp)|*.kvp");
    vraag.standaardExtensie = QStringLiteral("kvp");
    // For a guide from the internet, only the name taken from its address is suggested.
    vraag.voorgesteldeNaam = fromAnsi(g.vanInternet ? naamUitAdres(g.volledigPad) : g.volledigPad);
    const std::optional<QString> naam = dialogen().bewaarBestand(vraag);
    if (!naam)
        return;
    // The name is converted before the lambda runs, so the conversion happens outside voerUit's
    // error handling.
    const std::string nieuweNaam = toAnsi(*naam);
    // Map::blijft leaves the current folder alone.
    voerUit(
        [&](tstartplanning& gids) {
            // The window's layout goes into the guide before writing, so the saved file holds the
            // positions shown now.
            neemVensterOver(gids);
            Wachtcursor wacht;
            document_.bewaarAls(nieuweNaam);
        },
        Map::blijft);
}

// Returns whether the save succeeded, because voerUit reports a shown error as false.
bool GidsCommandos::planningbewaren() {
    return voerUit(
        [this](tstartplanning& gids) {
            neemVensterOver(gids);
            Wachtcursor wacht;
            document_.bewaar();
        },
        Map::blijft);
}

void GidsCommandos::neemVensterOver(tstartplanning& gids) {
    // The widths the author just set with the splitters belong to the item shown, as they would
    // when the selection moved on; otherwise that item opens with its old widths.
    if (heeftRecht(gids, Recht::positieLijst) && venster_.studentpaginaToont())
        venster_.afsluitenstarter2();
    // The two rights decide which parts of the window's layout, list positions and header layout,
    // are taken into the guide.
    neemIndelingOver(gids, venster_.leesIndeling(), heeftRecht(gids, Recht::positieLijst),
                     heeftRecht(gids, Recht::layoutKop));
}

void GidsCommandos::Hoofdmenu1Click() {
    venster_.venster()->close();
}

// ---- reset positions
// ---------------------------------------------------------

void GidsCommandos::Origineleposities1Click() {
    // The item is read when the command starts. With no selection on the student tree, only the
    // page and header positions are reset.
    tstarter* item = gekozenStudentItem();
    voerUit(
        [&](tstartplanning&) {
            document_.wijzigAlles(stapNaam(Actie::Origineleposities1), [&](tstartplanning& g) {
                // Marks the guide changed even when the positions were already the original ones.
                g.gewijzigd = true;
                zetOriginelePaginaPosities(g);
                zetOriginelekopPosities(g);
                if (item)
                    zetOriginelePosities(*item);
            });
        },
        Map::blijft);
}

// ---- paths
// ------------------------------------------------------------------------------------------

void GidsCommandos::zetLocatieDialoog(TForm3* dialoog) {
    form3_ = dialoog;
}

TForm3& GidsCommandos::locatieDialoog() {
    // Created on first use with the window as parent, unless a dialog was given through
    // zetLocatieDialoog.
    if (!form3_)
        form3_ = new TForm3(venster_.venster());
    return *form3_;
}

void GidsCommandos::zetAssociatieOpdrachten(std::function<void()> registreer,
                                            std::function<void()> verwijder) {
    // Empty functions make Inifile1Click fall back to the built-in registration and removal, which
    // report their own errors.
    registreerAssociaties_ = std::move(registreer);
    verwijderAssociaties_ = std::move(verwijder);
}

void GidsCommandos::Inifile1Click() {
    document_.legVast();
    TForm3& dlg = locatieDialoog();
    // The fields are filled from the settings each time, so values from an earlier cancelled
    // session do not show up again.
    dlg.zetVelden(locatieVeldenUitInstellingen());
    // Both menu items give the dialog the caption of "Plek Basissoftware".
    dlg.setWindowTitle(zonderEersteAmpersand(venster_.actie(Actie::Inifile1)->text()));
    // Cancelling saves nothing.
    if (dlg.exec() != QDialog::Accepted)
        return;
    try {
        locatiesBevestigen(
            dlg.velden(), dlg.associaties(), dlg.verwijderAssociaties(),
            registreerAssociaties_ ? registreerAssociaties_ : registreerBestandstypen,
            verwijderAssociaties_ ? verwijderAssociaties_ : verwijderTelloxSleutelMetMelding);
    } catch (const Fout& fout) {
        toonFout(fout);
    }
}

void GidsCommandos::Verandermappen1Click() {
    // When relative paths are not possible the command ends before any dialog appears.
    if (!relatievePadenMogelijk(&document_.gids()))
        return;
    document_.legVast();
    TForm6 dlg(venster_.venster());
    dlg.zetNieuweRelatief(document_.gids().bewaarRelatief);
    if (dlg.exec() != QDialog::Accepted)
        return;
    voerUit(
        [&](tstartplanning&) {
            // The dialog is captured by reference. That is sound because voerUit runs the work
            // before this function returns.
            document_.wijzigAlles(stapNaam(Actie::Verandermappen1), [&dlg](tstartplanning& gids) {
                relatievePadenToepassen(gids, itemsInBoomvolgorde(gids), dlg.keuze());
            });
        },
        Map::blijft);
}

void GidsCommandos::Padenaanpassen1Click() {
    document_.legVast();
    TadaptForm dlg(venster_.venster());
    // An accepted dialog with no choice made also changes nothing.
    if (dlg.exec() != QDialog::Accepted || !dlg.gekozen())
        return;
    voerUit(
        [&](tstartplanning&) {
            document_.wijzigAlles(stapNaam(Actie::Padenaanpassen1), [&dlg](tstartplanning& gids) {
                padenAanpassenCommando(itemsInBoomvolgorde(gids), *dlg.gekozen(), dlg.tekst(), {});
            });
        },
        Map::blijft);
}

// ---- options, help and information
// ----------------------------------------------------------------

void GidsCommandos::zetMenuKeuzeBewaarder(std::function<void(bool)> bewaarder) {
    menuKeuzeBewaarder_ = std::move(bewaarder);
    // With no saver the menu item is disabled, and Menutonen1Click returns at once in any case.
    if (QAction* a = venster_.actie(Actie::Menutonen1))
        a->setEnabled(bool(menuKeuzeBewaarder_));
}

void GidsCommandos::Menutonen1Click() {
    if (!menuKeuzeBewaarder_)
        return;
    const int knop = dialogen().berichtVenster(
        QStringLiteral("Menu kolverpad tonen"), QString(), Dialogen::Soort::informatie,
        Dialogen::knopJa | Dialogen::knopNee | Dialogen::knopAnnuleer);
    // Yes stores true, No stores false, and Cancel or closing the box stores nothing.
    if (knop == Dialogen::knopJa)
        menuKeuzeBewaarder_(true);
    else if (knop == Dialogen::knopNee)
        menuKeuzeBewaarder_(false);
}

void GidsCommandos::Tekstopdracht1Click() {
    // Runs through voerUit so that an error from opening the text processor is shown.
    voerUit([this](tstartplanning&) { toonTekstverwerker(venster_.venster()); });
}

void GidsCommandos::Help2Click() {
    document_.legVast();
    toonHandleiding(venster_.venster());
}

void GidsCommandos::Info1Click() {
    document_.legVast();
    TAboutBox info(venster_.venster());
    info.exec();
}

// ---- the item tree
// ------------------------------------------------------------------------------------

void GidsCommandos::BitBtn1Click() {
    maakopdracht(0);
}

void GidsCommandos::BitBtn4Click() {
    maakopdracht(1);
}

void GidsCommandos::maakopdracht(int sub) {
    tstarter* gekozen = ItemBoom::itemVan(venster_.maakBoom().currentItem());
    QString titel = QStringLiteral("Nieuw Item");
    // A sub-item is only possible with a selection. Without one the request falls back to a
    // top-level item.
    if (sub == 1 && gekozen)
        titel = QStringLiteral("Nieuw deel item of item ") + fromAnsi(gekozen->naam);
    else
        sub = 0;
    QString naam;
    // A cancelled name box adds nothing, but the panel and font are refreshed below in every case.
    if (dialogen().invoerVenster(titel, QStringLiteral("Geef naam"), naam)) {
        // The new item is passed to kies so it becomes the tree's selection.
        tstarter* nieuw = document_.nieuwItem(gekozen, sub == 1, toAnsi(naam));
        venster_.maakBoom().kies(nieuw);
    }
    venster_.toonGekozenItem();
    venster_.herstelLettertype();
}

void GidsCommandos::BitBtn7Click() {
    tstarter* item = ItemBoom::itemVan(venster_.maakBoom().currentItem());
    if (!item)
        return;
    QString vraag = QStringLiteral("Wil je item %s verwijderen?");
    // replace changes every "%s" in the question into the item's name.
    vraag.replace(QLatin1String("%s"), fromAnsi(item->naam));
    // Only Yes removes the item. No or closing the box keeps it.
    if (dialogen().berichtVenster(vraag, QStringLiteral("Bevestiging"),
                                  Dialogen::Soort::bevestiging,
                                  Dialogen::knopJa | Dialogen::knopNee) != Dialogen::knopJa)
        return;
    document_.verwijder(item);
    // The tree chose another entry; the panel shows it (the removed item got no commit).
    venster_.toonGekozenItem();
}

void GidsCommandos::verplaatsGekozen(bool (GidsDocument::*zet)(tstarter*)) {
    ItemBoom& boom = venster_.maakBoom();
    tstarter* item = ItemBoom::itemVan(boom.currentItem());
    // The item is selected again only when the move reports true.
    if (item && (document_.*zet)(item))
        boom.kies(item);
}

void GidsCommandos::SpeedButton2Click() {
    verplaatsGekozen(&GidsDocument::omhoog);
}

void GidsCommandos::SpeedButton3Click() {
    verplaatsGekozen(&GidsDocument::omlaag);
}

void GidsCommandos::SpeedButton1Click() {
    verplaatsGekozen(&GidsDocument::naarLinks);
}

void GidsCommandos::SpeedButton4Click() {
    verplaatsGekozen(&GidsDocument::naarRechts);
}

void GidsCommandos::Button4Click() {
    ItemBoom& boom = venster_.maakBoom();
    QTreeWidgetItem* s = boom.currentItem();
    boom.collapseAll();
    // After collapsing, a selected child may no longer be visible. Its top-level ancestor is then
    // selected instead.
    if (s && !isZichtbaar(s)) {
        // The selection goes to the entry that can still be seen.
        QTreeWidgetItem* zichtbaar = s;
        while (zichtbaar->parent())
            zichtbaar = zichtbaar->parent();
        boom.setCurrentItem(zichtbaar);
    }
    // The panel is refreshed whether or not the selection moved.
    venster_.toonGekozenItem();
}

void GidsCommandos::Button5Click() {
    venster_.maakBoom().expandAll();
}

void GidsCommandos::Edit1Click() {
    // The pop-up is on the student tree too, but only the authoring tree can be edited: from the
    // student page an editor would open unseen and turn up later on the authoring page.
    if (venster_.studentpaginaToont())
        return;
    ItemBoom& boom = venster_.maakBoom();
    if (QTreeWidgetItem* s = boom.currentItem())
        boom.editItem(s, 0);
}

QString GidsCommandos::stapNaam(Actie actie) const {
    // The caption without its first ampersand becomes the name of the step passed to wijzigAlles.
    return zonderEersteAmpersand(venster_.actie(actie)->text());
}

tstarter* GidsCommandos::gekozenStudentItem() const {
    // Null when nothing is selected on the student tree.
    return ItemBoom::itemVan(venster_.studentBoom().currentItem());
}

void GidsCommandos::Snelkoppelingmaken1Click() {
    // Runs through voerUit so that an error while making the shortcut is shown instead of passed
    // on.
    voerUit([](tstartplanning& gids) { snelkoppelingMaken(gids); });
}

} // namespace kvp
