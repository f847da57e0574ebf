/*
 * Fills and confirms the fields of the locations dialog. It copies the raw settings into a
 * LocatieVelden, can search the fixed disks for missing programs, and writes the confirmed fields
 * back through wijzigInstellingen. The searches run on a copy inside one cancellable long work, so
 * the dialog's fields change only when every search has finished.
 */
#include "settings/locaties.h"

#include "platform/dialogen.h"
#include "platform/paden.h"
#include "settings/instellingen.h"
#include "settings/schijfzoeken.h"

namespace kvp {

namespace {

/// Searches for a field that is empty or names no existing file; true when the field is filled.
bool vulVeld(std::string& veld, const char* naam, const std::atomic<bool>& stoppen) {
    // A field that already names an existing file is kept without a search.
    if (!veld.empty() && fileExists(veld))
        return true;
    std::string gevonden = zoekProgramma(naam, drempelDatum, &stoppen);
    if (gevonden.empty())
        return false;
    // Only a successful search replaces the field, so a failed one keeps what the author typed.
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
    // All searches as one long work with one progress dialog; a cancel leaves the fields as
    // they were.
    LocatieVelden nieuw = velden;
    const bool klaar = dialogen().langWerk(
        QStringLiteral("Kolverpad zoekt de basisprogramma's op de vaste schijven..."),
        [&nieuw](const std::atomic<bool>& stoppen) {
            // "PX.EXE" is tried only when "PXPLUS.EXE" is not found; the editor and lesson-builder
            // fields are never searched.
            if (!vulVeld(nieuw.plotrix, "PXPLUS.EXE", stoppen))
                vulVeld(nieuw.plotrix, "PX.EXE", stoppen);
            vulVeld(nieuw.tellox, "TELLOX.EXE", stoppen);
            vulVeld(nieuw.mindmap, "BREINVELD.exe", stoppen);
            vulVeld(nieuw.kaart, "Streekkijker", stoppen);
            vulVeld(nieuw.lessen, "LESSEN", stoppen);
        });
    if (klaar)
        velden = nieuw;
}

bool locatiesBevestigen(const LocatieVelden& velden, bool associaties, bool verwijderAssociaties,
                        const std::function<void()>& registreer,
                        const std::function<void()>& verwijder) {
    setCurrentFolder(programmaMap);
    // File associations are registered before the save and removed after it, whether or not the
    // save succeeds.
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
