/*
 * Walks a guide's item tree and collects a report line for every file an item names that cannot be
 * found, entering linked guides and checking them in the same walk. One Controle object holds the
 * state of one run: the report lines, the keys of guides already visited, the progress counters
 * and a flag for each base program an item used. controleerBestanden drives it. controleerGids
 * walks a tree, controleerItem checks one item by its program kind, and controleerGekoppeld
 * descends into a linked guide. voegProgrammaRegelsToe runs last, so the lines about program paths
 * come after every file line.
 */
#include "tools/bestandscontrole.h"

#include "core/boomwandelingen.h"
#include "core/padregels.h"
#include "platform/dialogen.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "settings/instellingen.h"
#include "settings/webadres.h"

namespace kvp {

namespace {

class Controle {
public:
    Controle(const Melder& melder, const Voortgang& voortgang)
        : melder_(melder), voortgang_(voortgang) {}

    void controleerGids(const tstartplanning& g);
    void voegProgrammaRegelsToe();
    // The report in the order found; controleerBestanden moves it out once both passes have run.
    std::vector<std::string> regels;

private:
    void controleerItem(const tstartplanning& g, const tstarter& it);
    void controleerGekoppeld(const tstarter& it);
    /// The line for a missing file: the guide's name, two spaces, the item's name, S spaces and
    /// the name shown.
    void regel(const tstartplanning& g, const tstarter& it, int spaties, const std::string& naam) {
        regels.push_back(g.bestandsnaam + "  " + it.naam + std::string(spaties, ' ') + naam);
    }
    /// Checks a resolved name; a missing one gives a line showing the resolved name or, when
    /// `alsBewaard`, the name as stored. True when it is there (or empty).
    bool opgelost(const tstartplanning& g, const tstarter& it, const std::string& bewaard,
                  int spaties, bool alsBewaard = false);
    bool bestaat(const std::string& vol);

    const Melder& melder_;
    const Voortgang& voortgang_;
    // Upper-cased keys of the guides checked or given up on in this run. A link is compared
    // against them, so each guide is entered at most once and a cycle of links ends.
    std::vector<std::string> bezocht_;
    // gedaan_ counts the items checked across all guides, and totaal_ the items of every guide
    // entered so far. totaal_ grows when a linked guide is entered, so the fraction can drop: at 4
    // of 10, a linked guide of 20 items makes it 4 of 30.
    qint64 gedaan_ = 0, totaal_ = 0;
    // Set when an item of that kind is checked; voegProgrammaRegelsToe reads them to report only
    // programs that are actually needed.
    bool tellox_ = false, plotrix_ = false, mindmap_ = false, kaart_ = false;
};

/// The key under which a guide is recorded as checked: its full file name, upper-cased; a guide
/// that was never saved is known by its folder.
std::string sleutel(const tstartplanning& g) {
    return upperCase(g.volledigPad.empty() ? g.gidsMap : expandFileName(g.volledigPad));
}

bool Controle::bestaat(const std::string& vol) {
    if (isWebadres(vol)) {
        // The wait cursor stays up until this object is destroyed on return, so it covers the
        // whole network test.
        Wachtcursor wacht;
        return webadresBestaat(vol);
    }
    return fileExists(vol);
}

bool Controle::opgelost(const tstartplanning& g, const tstarter& it, const std::string& bewaard,
                        int spaties, bool alsBewaard) {
    const std::string vol = volledigenaam(it, bewaard);
    // An empty resolved name counts as present, so an unset optional field never adds a line.
    if (vol.empty() || bestaat(vol))
        return true;
    regel(g, it, spaties, alsBewaard ? bewaard : vol);
    return false;
}

void Controle::controleerGids(const tstartplanning& g) {
    // The guide's folder is made current before its items are checked; controleerGekoppeld puts
    // the caller's folder back after a linked guide.
    if (!g.gidsMap.empty())
        setCurrentFolder(g.gidsMap);
    // Recorded before the walk, so an item that links back to this guide is skipped.
    bezocht_.push_back(sleutel(g));
    // A guide without a root still counts as visited, but adds no lines and no progress.
    if (!g.wortel)
        return;
    qint64 items = 0;
    // The whole tree is counted first, so the progress total includes this guide before its first
    // item is reported.
    voorElkItem(*g.wortel, [&](const tstarter&) { ++items; });
    totaal_ += items;
    // Items in tree order: an item's own files, then its children.
    std::vector<const tstarter*> stapel{g.wortel};
    while (!stapel.empty()) {
        const tstarter* it = stapel.back();
        stapel.pop_back();
        controleerItem(g, *it);
        // Progress is reported after each item. A false answer ends the whole run with
        // AfgebrokenFout, which controleerGekoppeld passes on, so no partial report is returned.
        if (!meldVoortgang(voortgang_, ++gedaan_, totaal_))
            throw AfgebrokenFout();
        // Children are pushed in reverse so the first child is popped next. For children A, B, C
        // the stack gets C, B, A and A is checked first. A linked guide is checked inside
        // controleerItem, so its lines come before the linking item's children.
        for (auto k = it->kinderen.rbegin(); k != it->kinderen.rend(); ++k)
            stapel.push_back(*k);
    }
}

void Controle::controleerItem(const tstartplanning& g, const tstarter& it) {
    switch (it.programmakeuze) {
    case soortTellox:
        tellox_ = true;
        for (const ItemTekst* naam :
             {&it.telloxBestand, &it.telloxIni, &it.telloxOntop, &it.telloxOntop2, &it.telloxLes})
            opgelost(g, it, *naam, 6);
        break;
    case soortPlotrix:
        plotrix_ = true;
        // The main Plotrix file is reported by its stored name; the other four Plotrix names are
        // reported as resolved.
        opgelost(g, it, it.plotrixBestand, 6, true);
        for (const ItemTekst* naam :
             {&it.plotrixOntop, &it.plotrixOntop2, &it.plotrixIni, &it.plotrixLes})
            opgelost(g, it, *naam, 6);
        break;
    case soortAssociatie: {
        // A web address is not tested: "WWW." or "http://" anywhere in any case, or a name that
        // begins with "https://" in any case.
        const std::string groot = upperCase(it.associatieBestand);
        if (!fileExists(groot) && groot.find("WWW.") == std::string::npos &&
            groot.find("HTTP://") == std::string::npos && !isWebadres(it.associatieBestand))
            regel(g, it, 6, it.associatieBestand);
        break;
    }
    case soortBeeldGeluid: {
        const std::string& naam = it.beeldGeluidBestand;
        if (naam.empty())
            regels.push_back(it.naam + " Ontbrekende bestanden");
        else if (!fileExists(naam) && naam.find("WWW.") == std::string::npos &&
                 naam.find("http://") == std::string::npos && !isWebadres(naam))
            regel(g, it, 5, naam);
        break;
    }
    case soortExtraProgramma:
        // An empty program name gives a "missing files" line. The extra file is still checked
        // either way, with five spaces instead of four.
        if (it.extraProgramma.empty())
            regels.push_back(g.bestandsnaam + "  " + it.naam + " Ontbrekende bestanden");
        else if (!fileExists(it.extraProgramma))
            regel(g, it, 4, it.extraProgramma);
        if (!it.extraBestand.empty() && !fileExists(it.extraBestand))
            regel(g, it, 5, it.extraBestand);
        break;
    case soortKolverpad:
        // The linked guide is followed only when its file was found.
        if (opgelost(g, it, it.gidsBestand, 6))
            controleerGekoppeld(it);
        break;
    case soortBreinveld:
        mindmap_ = true;
        opgelost(g, it, it.mindmapBestand, 5);
        opgelost(g, it, it.mindmapOntop, 6);
        break;
    case soortLessen:
        opgelost(g, it, it.lessenBestand, 5);
        opgelost(g, it, it.lessenOntop, 6);
        break;
    case soortKaart:
        kaart_ = true;
        opgelost(g, it, it.kaartBestand, 5);
        opgelost(g, it, it.kaartOntop, 5);
        break;
    // Other kinds name no files to check.
    default:
        break;
    }
}

void Controle::controleerGekoppeld(const tstarter& it) {
    const std::string vol = volledigenaam(it, it.gidsBestand);
    // Web addresses are not opened as guides.
    if (vol.empty() || isWebadres(vol))
        return;
    const std::string sleutelVol = upperCase(vol);
    for (const std::string& b : bezocht_)
        if (b == sleutelVol)
            return; // already checked in this run: a cycle of links ends here
    // Opening and checking the linked guide changes the current folder, so it is saved here and
    // restored, and this guide's remaining items are checked from its own folder.
    const std::string map = currentFolder();
    try {
        const GeopendeGids gekoppeld = openGids(it.gidsBestand, melder_);
        // When reading succeeds, controleerGids records the linked guide's key itself and adds its
        // items to the progress total.
        if (gekoppeld.uitkomst == LeesUitkomst::gelezen)
            controleerGids(*gekoppeld.gids);
        else // a refused or expired guide is not checked, but never checked again either
            bezocht_.push_back(sleutelVol);
    } catch (const AfgebrokenFout&) {
        // A cancel is passed on so the whole check stops.
        throw;
    } catch (const Fout& f) {
        // Any other read error goes to the melder when one is set, and the link is marked visited
        // so it is not tried again.
        if (melder_)
            melder_(f.melding());
        bezocht_.push_back(sleutelVol);
    }
    setCurrentFolder(map);
}

void Controle::voegProgrammaRegelsToe() {
    // Holds references to the settings strings; they are valid only during this call.
    struct Programma {
        bool gebruikt;
        const std::string& pad;
        const std::string& naam;
        const char* zonderPad;
    };
    const Programma programmas[] = {
        {tellox_, telloxPad, telloxNaam, "Pad  naar tellox is onbekend"},
        {plotrix_, plotrixPad, plotrixNaam, "Pad naar Plotrix ontbreekt"},
        {mindmap_, mindmapPad, mindmapNaam, "Pad naar Mindmap ontbreekt"},
        {kaart_, kaartPad, kaartNaam, "Pad naar streekkijker ontbreekt"},
    };
    // Lines follow the fixed order tellox, Plotrix, mindmap, map viewer. An empty path and a path
    // that is not an existing file give different lines.
    for (const Programma& p : programmas) {
        if (!p.gebruikt)
            continue;
        if (p.pad.empty())
            regels.push_back(p.zonderPad);
        else if (!fileExists(p.pad))
            regels.push_back("Programma " + p.naam + " onbekend");
    }
}

} // namespace

std::vector<std::string> controleerBestanden(const tstartplanning& gids, const Melder& melder,
                                             const Voortgang& voortgang) {
    // A fresh Controle per call, so the visited list and counters start empty.
    Controle controle(melder, voortgang);
    controle.controleerGids(gids);
    controle.voegProgrammaRegelsToe();
    return std::move(controle.regels);
}

} // namespace kvp
