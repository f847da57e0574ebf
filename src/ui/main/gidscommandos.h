#pragma once
// The main window's menu and button commands. Each handler is connected to its command in
// `koppel` (menus and pop-ups through the action registry, the item buttons by their control).
// The commands change the guide only through the guide document, each edit one undoable step;
// the window follows the document and shows the result. Of the window they know only what
// GidsVenster gives.
//
// A command that works on the whole guide runs through `voerUit`: the pending edits are put into
// the guide (the property panel commits), the guide's folder becomes the current folder, the work
// runs and an error is shown once. Adding one:
//
//     void GidsCommandos::Zipbestandmaken1Click() {
//         voerUit([this](tstartplanning& gids) { maakZip(gids); });
//     }
//
// plus `verbind(Actie::Zipbestandmaken1, &GidsCommandos::Zipbestandmaken1Click)` in `koppel`.

#include "core/tlettertype.h"
#include "core/trvf.h"
#include "core/tstartplanning.h"
#include "ui/main/acties.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <functional>
#include <optional>
#include <string>

namespace kvp {

class GidsDocument;
class GidsVenster;
class TForm3;
class TForm5;
class tstarter;
class tstartplanning;

class GidsCommandos : public QObject {
    Q_OBJECT
public:
    GidsCommandos(GidsVenster& venster, GidsDocument& document, QObject* ouder);

    /// Connects every command of the window to its handler.
    void koppel();

    /// Whether the guide's folder is made the current folder before the work runs.
    enum class Map { gidsMap, blijft };
    /// Runs a whole-guide command on the current guide (see the top of this file). False when the
    /// work failed; its error was shown.
    bool voerUit(const std::function<void(tstartplanning&)>& werk, Map map = Map::gidsMap);

    // ---- settings hooks ------------------------------------------------------------------------
    /// Stores the menu choice of "Menu kolverpad tonen" (normally in the settings file; tests
    /// put a recorder here); while none is set the command is disabled.
    void zetMenuKeuzeBewaarder(std::function<void(bool)> bewaarder);
    /// The locations dialog of the run: main() makes it at start and hands it over; without one
    /// the window makes its own on first use.
    void zetLocatieDialoog(TForm3* dialoog);
    TForm3& locatieDialoog();
    /// What OK in the locations dialog runs when its association check boxes are checked:
    /// registering the base software's file types, and removing the statistics program's key.
    void zetAssociatieOpdrachten(std::function<void()> registreer, std::function<void()> verwijder);

    /// The results window of the file check (made on first use and kept).
    TForm5& resultatenVenster();
    /// Whether the last file check reported anything (or was cancelled).
    bool testFouten() const { return testFouten_; }

    /// Writes the current guide to its `volledigPad` with the window's layout; a failure is
    /// shown, false then.
    bool planningbewaren();

    /// What a question about unsaved edits is about: the whole chain of guides (New, Open,
    /// closing the program) or only the current guide (closing a nested guide, which returns to
    /// the guide it was entered from).
    enum class Omvang { keten, huidige };
    /// Before New, Open and closing: with unsaved changes (author mode) asks "Wijzigingen
    /// opslaan?" (Ja saves, Nee drops them, Annuleer keeps everything). True when the command may
    /// go on.
    bool vraagWijzigingenOpslaan(Omvang omvang = Omvang::keten);

    // ---- starting items and nested guides ------------------------------------------------------
    /// A double-click (or Enter) on the student tree: the selected item starts.
    void TreeView2DblClick();
    /// Opens the nested guide an item names (file or web address); a missing one beeps.
    void openGenesteGids(tstarter& item);
    /// "Einde": back to the calling guide; in the top guide student mode closes the window and
    /// author mode shows a warning.
    void verlaatGids();

public slots:
    // Menu "Bestand"
    void Nieuw1Click();
    void Open1Click();
    void Bewaar1Click();
    void Bewaarals1Click();
    void Hoofdmenu1Click();
    /// "Publiceren als webpagina…": the guide as a web site in a folder.
    void Publiceren1Click();
    /// "Publiceren als pakket voor de leeromgeving…": the same site as a SCORM package.
    void Publicerenpakket1Click();
    // Menu "Vormgeving"
    void Origineleposities1Click();
    // Menu "Paden" (and "Plek basis programma's " in the student's "Opties")
    void Inifile1Click();
    void Snelkoppelingmaken1Click();
    void Verandermappen1Click();
    void Padenaanpassen1Click();
    // Menu "Opties"
    void Menutonen1Click();
    void Tekstopdracht1Click();
    void Overzichtmaken1Click();
    void Aanpassenfontenachtergrond1Click();
    /// "Zet bestanden Read-only" (tag 1) and "Zet bestanden niet read only" (tag 0).
    void Readonly1Click(int tag);
    void Eindatum1Click();
    void Commentaar1Click();
    void Kopieervanafanderekolverpad1Click();
    void Logboek1Click();
    void Logboek2Click();
    /// The file check, from "Test files", "Test" and the authoring page's button; only these say
    /// "Geen fouten gevonden" when nothing is missing.
    void Test1Click();
    void Zipbestandmaken1Click();
    /// "Update" and "Controleer updates".
    void Updates1Click();
    void Updateadres1Click();
    // Menu "Help"
    void Help2Click();
    void Info1Click();
    // The item buttons of the authoring page and the trees' pop-up
    void BitBtn1Click();
    void BitBtn4Click();
    void BitBtn7Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void Button4Click();
    void Button5Click();
    void Edit1Click();
    void maakopdracht(int sub);
    // Menu "Vormgeving" and the authoring page's button "Titels / Vormgeving"
    void Plek1Click();
    // Menu "Beperkingen"
    void Beperkingwijzigmogelijkheden1Click();
    void Beperkingenactief1Click();
    // Pop-up of the header
    void Kleurkop1Click();
    void BeeldLinks1Click();
    void BeeldMidden1Click();
    void BeeldRechts1Click();
    void toonklok1Click();
    void Kleururenwijzer2Click();
    void Kleururenwijzer1Click();
    void kleursecondenwijzer1Click();
    void teksteersteregel1Click();
    void teksttweederegel1Click();
    void tekstderderegel1Click();
    void Fonteersteregel1Click();
    void Fonttweederegel1Click();
    void Fontderderegel1Click();
    void tekstencentreren1Click();
    // Pop-up of the authoring page's titles
    void Achtergrondkleur1Click();
    void eksttitel1Click();
    void ekstsubtitel1Click();
    void Fonttitel1Click();
    void Fontsubtitel1Click();
    // Pop-up of both trees
    void Font10Click();
    void Kleur1Click();
    // The student page's pop-up: the background through the picture editor
    void Achtergrondbitmap2Click();

private:
    /// Before a save: the sizes and places the window shows, as far as the guide's restrictions
    /// let them count (the window's layout is part of what is saved).
    void neemVensterOver(tstartplanning& gids);
    /// The name of the step a menu command makes: its caption.
    QString stapNaam(Actie actie) const;
    /// The student tree's selected item (none without one).
    tstarter* gekozenStudentItem() const;
    /// Saves every guide of the chain with unsaved edits (the current one through Bewaar, which
    /// may ask for a name); true when none is left unsaved.
    bool bewaarKeten();
    /// One of the header's pop-up commands on a guide field: one step.
    template <class T> void zetVeld(T tgidsvelden::*veld, T waarde, Actie actie);
    void verbind(Actie actie, void (GidsCommandos::*handler)());
    void verbindKnop(const char* naam, void (GidsCommandos::*handler)());
    /// The look commands (gidscommandos_vormgeving.cpp); they start enabled.
    void koppelVormgeving();
    void kiesKopbeeld(std::optional<tbitmap> tgidsvelden::*bmp,
                      std::optional<tjpegplaatje> tgidsvelden::*jpg, int beeld, Actie actie);
    void vraagTekst(std::string tgidsvelden::*tekst, Actie actie);
    void kiesFont(tlettertype tgidsvelden::*font, Actie actie);
    void kiesKleur(tkleur tgidsvelden::*kleur, Actie actie);
    /// The file check; `melden`: say so when nothing is missing. False when it found something
    /// or was cancelled.
    bool controleerBestanden(bool melden);
    /// A move of the selected authoring item; the item stays selected and visible.
    void verplaatsGekozen(bool (GidsDocument::*zet)(tstarter*));

    GidsVenster& venster_;
    GidsDocument& document_;
    std::function<void(bool)> menuKeuzeBewaarder_;
    QPointer<TForm3> form3_;
    QPointer<TForm5> form5_;
    bool testFouten_ = false;
    std::function<void()> registreerAssociaties_;
    std::function<void()> verwijderAssociaties_;
};

} // namespace kvp
