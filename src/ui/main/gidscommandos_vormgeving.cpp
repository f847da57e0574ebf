// The main window's look commands: the pop-ups on the header, on the authoring page's titles and
// on the trees, each changing one setting of the guide as one step named after the command; the
// dialog "Titels en Vormgeving" and the restrictions dialog, one step on OK; the background
// picture. The window follows the guide's fields and shows every change.

#include "ui/main/gidscommandos.h"

#include "core/gidsdocument.h"
#include "platform/ansi.h"
#include "platform/dialogen.h"
#include "ui/look/omzetten.h"
#include "ui/look/tform2.h"
#include "ui/look/tpictureform.h"
#include "ui/main/gidsvenster.h"
#include "ui/main/trechtenform.h"

#include <QAction>
#include <QPushButton>

namespace kvp {

// Connects the look commands and carries them out. Each pop-up command on the header, the titles
// or the trees reads one field of the current guide and lets the user pick a colour, font, text or
// picture. It then writes the choice back through the guide document as one step named after the
// command's caption. kiesKleur, kiesFont, vraagTekst and kiesKopbeeld do the picking, and zetVeld
// or wijzigGids does the write, so a cancelled picker leaves the guide and its undo history
// untouched. The "Titels en Vormgeving" dialog and the restrictions dialog run inside wijzigGids,
// so their edits are a single step too. Checkable commands read the mark their action has already
// toggled.
void GidsCommandos::koppelVormgeving() {
    // Each look action is enabled as it is connected, so these commands are available from the
    // start.
    const auto koppelAan = [this](Actie actie, void (GidsCommandos::*handler)()) {
        venster_.actie(actie)->setEnabled(true);
        verbind(actie, handler);
    };
    koppelAan(Actie::Plek1, &GidsCommandos::Plek1Click);
    koppelAan(Actie::Beperkingwijzigmogelijkheden1,
              &GidsCommandos::Beperkingwijzigmogelijkheden1Click);
    koppelAan(Actie::Beperkingenactief1, &GidsCommandos::Beperkingenactief1Click);
    koppelAan(Actie::Kleurkop1, &GidsCommandos::Kleurkop1Click);
    koppelAan(Actie::BeeldLinks1, &GidsCommandos::BeeldLinks1Click);
    koppelAan(Actie::BeeldMidden1, &GidsCommandos::BeeldMidden1Click);
    koppelAan(Actie::BeeldRechts1, &GidsCommandos::BeeldRechts1Click);
    koppelAan(Actie::toonklok1, &GidsCommandos::toonklok1Click);
    koppelAan(Actie::Kleururenwijzer2, &GidsCommandos::Kleururenwijzer2Click);
    koppelAan(Actie::Kleururenwijzer1, &GidsCommandos::Kleururenwijzer1Click);
    koppelAan(Actie::kleursecondenwijzer1, &GidsCommandos::kleursecondenwijzer1Click);
    koppelAan(Actie::teksteersteregel1, &GidsCommandos::teksteersteregel1Click);
    koppelAan(Actie::teksttweederegel1, &GidsCommandos::teksttweederegel1Click);
    koppelAan(Actie::tekstderderegel1, &GidsCommandos::tekstderderegel1Click);
    koppelAan(Actie::Fonteersteregel1, &GidsCommandos::Fonteersteregel1Click);
    koppelAan(Actie::Fonttweederegel1, &GidsCommandos::Fonttweederegel1Click);
    koppelAan(Actie::Fontderderegel1, &GidsCommandos::Fontderderegel1Click);
    koppelAan(Actie::tekstencentreren1, &GidsCommandos::tekstencentreren1Click);
    koppelAan(Actie::Achtergrondkleur1, &GidsCommandos::Achtergrondkleur1Click);
    koppelAan(Actie::eksttitel1, &GidsCommandos::eksttitel1Click);
    koppelAan(Actie::ekstsubtitel1, &GidsCommandos::ekstsubtitel1Click);
    koppelAan(Actie::Fonttitel1, &GidsCommandos::Fonttitel1Click);
    koppelAan(Actie::Fontsubtitel1, &GidsCommandos::Fontsubtitel1Click);
    koppelAan(Actie::Font10, &GidsCommandos::Font10Click);
    koppelAan(Actie::Kleur1, &GidsCommandos::Kleur1Click);
    // The authoring page's button runs the same handler as the menu command; when the window has
    // no child of that name, only the menu is connected.
    if (auto* knop = venster_.venster()->findChild<QPushButton*>(QStringLiteral("BitBtn3"))) {
        knop->setEnabled(true);
        connect(knop, &QPushButton::clicked, this, &GidsCommandos::Plek1Click);
    }
}

// ---- "Titels en Vormgeving"
// -----------------------------------------------------------------------

void GidsCommandos::Plek1Click() {
    // The dialog runs inside the wijzigGids callback and edits the guide passed to it, so all it
    // changes becomes one step named after the Plek1 caption.
    document_.wijzigGids(stapNaam(Actie::Plek1), [this](tstartplanning& g) {
        bewerkVormgeving(venster_.vormgevingDialoog(), g);
    });
}

// ---- one field of the guide
// --------------------------------------------------------------------------

template <class T> void GidsCommandos::zetVeld(T tgidsvelden::*veld, T waarde, Actie actie) {
    // Every single-field change ends here; stapNaam turns the command into the step's name, its
    // caption.
    document_.zetGidsVeld(veld, std::move(waarde), stapNaam(actie));
}

void GidsCommandos::kiesKleur(tkleur tgidsvelden::*kleur, Actie actie) {
    // The picker starts from the guide's current colour; an empty result (cancelled) writes
    // nothing, so no step is made.
    if (const std::optional<tkleur> k = kiesTkleur(document_.gids().*kleur))
        zetVeld(kleur, *k, actie);
}

void GidsCommandos::kiesFont(tlettertype tgidsvelden::*font, Actie actie) {
    if (const std::optional<tlettertype> f = kiesTlettertype(document_.gids().*font))
        zetVeld(font, *f, actie);
}

void GidsCommandos::vraagTekst(std::string tgidsvelden::*tekst, Actie actie) {
    // The guide keeps ANSI strings: the text is converted for the input box and back with toAnsi
    // before storing; when invoerVenster returns false nothing is stored.
    QString waarde = fromAnsi(document_.gids().*tekst);
    if (dialogen().invoerVenster(stapNaam(actie), QStringLiteral("Geef naam"), waarde))
        zetVeld(tekst, toAnsi(waarde), actie);
}

void GidsCommandos::kiesKopbeeld(std::optional<tbitmap> tgidsvelden::*bmp,
                                 std::optional<tjpegplaatje> tgidsvelden::*jpg, int beeld,
                                 Actie actie) {
    const tstartplanning& g = document_.gids();
    Beeld huidig;
    // The current picture is shown as a bitmap when the guide has one, otherwise as whatever JPEG
    // field it holds.
    if (g.*bmp)
        huidig.bmp = g.*bmp;
    else
        huidig.jpg = g.*jpg;
    // beeld 0, 1 and 2 are the header's left, middle and right pictures, sized by kopbeeldMaat;
    // -1, from the background command, takes the page size.
    const QSize doel = beeld < 0 ? venster_.paginaMaat() : venster_.kopbeeldMaat(beeld);
    const std::optional<Beeld> gekozen = bewerkBeeld(venster_.venster(), huidig, doel);
    if (!gekozen)
        return;
    // Both fields are replaced in one step with what the editor returned, so the bitmap and JPEG
    // slots always change together.
    document_.wijzigGids(stapNaam(actie), [&](tstartplanning& gids) {
        gids.*bmp = gekozen->bmp;
        gids.*jpg = gekozen->jpg;
    });
}

// ---- the header's pop-up
// --------------------------------------------------------------------------

void GidsCommandos::Kleurkop1Click() {
    kiesKleur(&tgidsvelden::kopKleur, Actie::Kleurkop1);
}

void GidsCommandos::BeeldLinks1Click() {
    // The index 0 chooses the left header slot's size in kiesKopbeeld; the middle and right
    // commands pass 1 and 2.
    kiesKopbeeld(&tgidsvelden::beeldLinksBmp, &tgidsvelden::beeldLinksJpg, 0, Actie::BeeldLinks1);
}

void GidsCommandos::BeeldMidden1Click() {
    kiesKopbeeld(&tgidsvelden::beeldMiddenBmp, &tgidsvelden::beeldMiddenJpg, 1,
                 Actie::BeeldMidden1);
}

void GidsCommandos::BeeldRechts1Click() {
    kiesKopbeeld(&tgidsvelden::beeldRechtsBmp, &tgidsvelden::beeldRechtsJpg, 2,
                 Actie::BeeldRechts1);
}

void GidsCommandos::toonklok1Click() {
    // The checkable action has already flipped its mark when this slot runs, so isChecked gives
    // the new value to store.
    zetVeld(&tgidsvelden::toonKlok, venster_.actie(Actie::toonklok1)->isChecked(),
            Actie::toonklok1);
}

void GidsCommandos::Kleururenwijzer2Click() {
    kiesKleur(&tgidsvelden::kleurUurwijzer, Actie::Kleururenwijzer2);
}
void GidsCommandos::Kleururenwijzer1Click() {
    kiesKleur(&tgidsvelden::kleurMinuutwijzer, Actie::Kleururenwijzer1);
}
void GidsCommandos::kleursecondenwijzer1Click() {
    kiesKleur(&tgidsvelden::kleurSecondewijzer, Actie::kleursecondenwijzer1);
}

void GidsCommandos::teksteersteregel1Click() {
    vraagTekst(&tgidsvelden::kopRegel1, Actie::teksteersteregel1);
}
void GidsCommandos::teksttweederegel1Click() {
    vraagTekst(&tgidsvelden::kopRegel2, Actie::teksttweederegel1);
}
void GidsCommandos::tekstderderegel1Click() {
    vraagTekst(&tgidsvelden::kopRegel3, Actie::tekstderderegel1);
}

void GidsCommandos::Fonteersteregel1Click() {
    kiesFont(&tgidsvelden::fontRegel1, Actie::Fonteersteregel1);
}
void GidsCommandos::Fonttweederegel1Click() {
    kiesFont(&tgidsvelden::fontRegel2, Actie::Fonttweederegel1);
}
void GidsCommandos::Fontderderegel1Click() {
    kiesFont(&tgidsvelden::fontRegel3, Actie::Fontderderegel1);
}

void GidsCommandos::tekstencentreren1Click() {
    // As with the clock, the toggled mark of the action is the new centring value.
    zetVeld(&tgidsvelden::kopCentreren, venster_.actie(Actie::tekstencentreren1)->isChecked(),
            Actie::tekstencentreren1);
}

// ---- the titles' pop-up
// ----------------------------------------------------------------------------

void GidsCommandos::Achtergrondkleur1Click() {
    kiesKleur(&tgidsvelden::titelKleur, Actie::Achtergrondkleur1);
}

void GidsCommandos::eksttitel1Click() {
    vraagTekst(&tgidsvelden::titel, Actie::eksttitel1);
}

void GidsCommandos::ekstsubtitel1Click() {
    vraagTekst(&tgidsvelden::subtitel, Actie::ekstsubtitel1);
}

void GidsCommandos::Fonttitel1Click() {
    kiesFont(&tgidsvelden::fontTitel, Actie::Fonttitel1);
}

void GidsCommandos::Fontsubtitel1Click() {
    kiesFont(&tgidsvelden::fontSubtitel, Actie::Fontsubtitel1);
}

// ---- the trees' pop-up
// -----------------------------------------------------------------------------

void GidsCommandos::Font10Click() {
    kiesFont(&tgidsvelden::fontBoom, Actie::Font10);
}

void GidsCommandos::Kleur1Click() {
    kiesKleur(&tgidsvelden::boomKleur, Actie::Kleur1);
}

// ---- restrictions
// ----------------------------------------------------------------------------------

void GidsCommandos::Beperkingwijzigmogelijkheden1Click() {
    // The dialog lives on the stack and is shown inside the wijzigGids callback: prepareform loads
    // the guide's rights, exec waits for the user, FormClose writes them back, so the whole edit
    // is one step.
    Trechtenform dialoog(venster_.venster());
    document_.wijzigGids(stapNaam(Actie::Beperkingwijzigmogelijkheden1), [&](tstartplanning& g) {
        dialoog.prepareform(g.rechten);
        dialoog.exec();
        dialoog.FormClose(g.rechten);
    });
    // Only on OK does the window show the restrictions again; the step itself is made whichever
    // button closed the dialog.
    if (dialoog.result() == QDialog::Accepted)
        venster_.toonrechten();
}

void GidsCommandos::Beperkingenactief1Click() {
    // No guide field changes and no step is made: the toggled mark only switches the window's
    // restriction display on or off.
    if (venster_.actie(Actie::Beperkingenactief1)->isChecked())
        venster_.toonrechten();
    else
        venster_.rechtenuit();
}

// ---- the student page's pop-up
// ----------------------------------------------------------------------

void GidsCommandos::Achtergrondbitmap2Click() {
    // -1 makes kiesKopbeeld size the background picture to the page instead of a header slot.
    kiesKopbeeld(&tgidsvelden::achtergrondBmp, &tgidsvelden::achtergrondJpg, -1,
                 Actie::Achtergrondbitmap2);
}

} // namespace kvp
