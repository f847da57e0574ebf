/*
 * Builds, per item kind, the text a start hands to the system, from the item's stored names and
 * numbers. Positional fields are joined by velden, names pass through aanhalen (after resolving
 * for the learning programs), and keywords are appended after the fields. The four program marks
 * live in one value for the whole run: building a line reads and sets its mark, so a second build
 * of the same kind's line is not the same as the first.
 */
#include "launch/opdrachtregel.h"

#include "core/padregels.h"
#include "core/tstarter.h"
#include "platform/paden.h"
#include "settings/instellingen.h"

#include <initializer_list>

namespace kvp {

namespace {

// One value per run, never reset outside tests; tijdsControle hands out a reference to this same
// value, so callers always see the current marks.
TijdsControle markeringen;

// Trimmed like the system's Trim: every byte up to and including the space counts.
bool isWit(char c) {
    // The cast matters: with a signed char, every Windows-1252 byte from 0x80 up would be negative
    // and would be trimmed as white space.
    return static_cast<unsigned char>(c) <= ' ';
}

std::string getal(std::int32_t waarde) {
    return std::to_string(waarde);
}

/// A stored item name as the launched program needs it: resolved and quoted.
std::string opgelost(const tstarter& item, const std::string& naam) {
    return aanhalen(volledigenaam(item, naam));
}

// Exactly one space between parts, also around empty ones: {"a", "", "b"} gives "a  b", which
// keeps the positions the launched program counts.
std::string velden(std::initializer_list<std::string> delen) {
    std::string regel;
    bool eerste = true;
    for (const std::string& deel : delen) {
        if (!eerste)
            regel += ' ';
        regel += deel;
        eerste = false;
    }
    return regel;
}

/// Appends nothing on the first start of a program in this run, " TIJDSCONTROLE" on every later
/// one.
void tijdscontrole(std::string& regel, bool& gestart) {
    if (gestart)
        regel += " TIJDSCONTROLE";
    else
        gestart = true;
}

/// The ontop rectangle and the show flag, shared by the five learning programs.
void ontopDeel(std::string& regel, const tstarter& item, bool kaart) {
    // Each keyword is written only when its value was set (not -1), in the order L, W, T, H. For
    // example, left 10, the rest -1 and not shown gives " L10 NOSHOW".
    if (item.ontopLinks != -1)
        regel += " L" + getal(item.ontopLinks);
    if (item.ontopBreedte != -1)
        regel += " W" + getal(item.ontopBreedte);
    if (item.ontopBoven != -1)
        regel += " T" + getal(item.ontopBoven);
    // The map program treats a height of 0 as unset, so for it "H" needs a positive height; the
    // other programs get "H0".
    if (kaart ? item.ontopHoogte > 0 : item.ontopHoogte != -1)
        regel += " H" + getal(item.ontopHoogte);
    if (!item.ontopTonen)
        regel += " NOSHOW";
}

} // namespace

std::string aanhalen(const std::string& naam) {
    std::size_t begin = 0;
    std::size_t eind = naam.size();
    while (begin < eind && isWit(naam[begin]))
        ++begin;
    while (eind > begin && isWit(naam[eind - 1]))
        --eind;
    std::string kern = naam.substr(begin, eind - begin);
    // Only a space triggers the quotes; "  C:\Mijn Map\a.tel " becomes "\"C:\Mijn Map\a.tel\"",
    // while "C:\a.tel" stays as it is.
    if (kern.find(' ') != std::string::npos)
        return '"' + kern + '"';
    return kern;
}

std::string opdrachtregel(const tstarter& it) {
    std::string regel;
    switch (it.programmakeuze) {
    case soortTellox:
        // A start code of 0 (the main menu) is still sent; only a negative code leaves the second
        // field empty.
        regel = velden({aanhalen(telloxPad), it.startTellox >= 0 ? getal(it.startTellox) : "",
                        opgelost(it, it.telloxBestand), opgelost(it, it.telloxIni),
                        opgelost(it, it.telloxOntop), opgelost(it, it.telloxOntop2),
                        opgelost(it, it.telloxLes)});
        tijdscontrole(regel, markeringen.telloxGestart);
        ontopDeel(regel, it, false);
        return regel;
    case soortPlotrix:
        // Here the code must be at least 1, so 0 or a negative code leaves the field empty.
        regel = velden({aanhalen(plotrixPad), it.startPlotrix >= 1 ? getal(it.startPlotrix) : "",
                        opgelost(it, it.plotrixBestand), opgelost(it, it.plotrixIni),
                        opgelost(it, it.plotrixOntop), opgelost(it, it.plotrixOntop2),
                        opgelost(it, it.plotrixLes)});
        tijdscontrole(regel, markeringen.plotrixGestart);
        ontopDeel(regel, it, false);
        return regel;
    case soortBreinveld:
        regel = velden(
            {aanhalen(mindmapPad), opgelost(it, it.mindmapBestand), opgelost(it, it.mindmapOntop)});
        tijdscontrole(regel, markeringen.mindmapGestart);
        ontopDeel(regel, it, false);
        return regel;
    case soortLessen:
        // The lessons program keeps no time-check mark.
        regel = velden(
            {aanhalen(lessenPad), opgelost(it, it.lessenBestand), opgelost(it, it.lessenOntop)});
        ontopDeel(regel, it, false);
        return regel;
    case soortKaart:
        regel = velden(
            {aanhalen(kaartPad), opgelost(it, it.kaartBestand), opgelost(it, it.kaartOntop)});
        // With number 3, view 2 and level 0 this appends " 3 P2": the view is always written, the
        // number and the level only when set.
        if (it.kaartNummer != -1)
            regel += ' ' + getal(it.kaartNummer);
        regel += " P" + getal(it.kaartWeergave);
        if (it.kaartNiveau != 0)
            regel += " LEVEL" + getal(it.kaartNiveau);
        tijdscontrole(regel, markeringen.kaartGestart);
        ontopDeel(regel, it, true);
        return regel;
    case soortExtraProgramma:
        // The program as stored; the file as a full path, without the guide's prefix.
        return velden({aanhalen(it.extraProgramma), aanhalen(expandFileName(it.extraBestand))});
    case soortAssociatie:
        // The shell name is quoted but not resolved, unlike the learning programs' names.
        return aanhalen(it.associatieBestand);
    case soortBeeldGeluid:
        return aanhalen(it.beeldGeluidBestand);
    default:
        return {};
    }
}

const TijdsControle& tijdsControle() {
    return markeringen;
}

void herstelTijdsControleVoorTest() {
    markeringen = TijdsControle{};
}

} // namespace kvp
