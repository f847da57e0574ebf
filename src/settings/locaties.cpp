#include "settings/locaties.h"

#include "platform/dialogen.h"
#include "platform/paden.h"
#include "settings/instellingen.h"
#include "settings/schijfzoeken.h"

namespace kvp {

namespace {

/// Searches for a field that is empty or names no existing file; true when the field is filled.
bool vulVeld(std::string& veld, const char* naam) {
    if (!veld.empty() && fileExists(veld))
        return true;
    std::string gevonden = zoekProgrammaMetVoortgang(naam, drempelDatum);
    if (gevonden.empty())
        return false;
    veld = std::move(gevonden);
    return true;
}

} // namespace

LocatieVelden locatieVeldenUitInstellingen() {
    LocatieVelden v;
    v.plotrix = plotrixNaam;
    v.tellox = telloxNaam;
    v.mindmap = mindmapNaam;
    v.kaart = kaartNaam;
    v.lessen = lessenNaam;
    v.lesbouwer = lesbouwerNaam;
    v.rvfEditor = rvfEditorNaam;
    v.menuTonen = menuTonen;
    return v;
}

void automatischVullen(LocatieVelden& velden) {
    // Each search shows its own progress (zoekProgrammaMetVoortgang).
    if (!vulVeld(velden.plotrix, "PXPLUS.EXE"))
        vulVeld(velden.plotrix, "PX.EXE");
    vulVeld(velden.tellox, "TELLOX.EXE");
    vulVeld(velden.mindmap, "BREINVELD.exe");
    vulVeld(velden.kaart, "Streekkijker");
    vulVeld(velden.lessen, "LESSEN");
}

bool locatiesBevestigen(const LocatieVelden& velden, bool associaties, bool verwijderAssociaties,
                        const std::function<void()>& registreer,
                        const std::function<void()>& verwijder) {
    setCurrentFolder(programmaMap);
    if (associaties && registreer)
        registreer();
    const bool bewaard = wijzigInstellingen([&velden] {
        telloxNaam = velden.tellox;
        plotrixNaam = velden.plotrix;
        rvfEditorNaam = velden.rvfEditor;
        mindmapNaam = velden.mindmap;
        kaartNaam = velden.kaart;
        lessenNaam = velden.lessen;
        lesbouwerNaam = velden.lesbouwer;
        menuTonen = velden.menuTonen;
    });
    if (verwijderAssociaties && verwijder)
        verwijder();
    return bewaard;
}

} // namespace kvp
