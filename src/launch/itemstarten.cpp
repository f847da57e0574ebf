/*
 * Turns an item's kind into an action: a command line that is run, a name that the shell opens, or
 * an outcome (nested guide, end) that the caller handles. When starting or opening fails, it
 * builds a Dutch message with the most specific reason it can check. It also opens nested guides,
 * from the web or from disk, and resolves which file a double-click on a file field opens.
 */
#include "launch/itemstarten.h"

#include "core/gidsdocument.h"

#include "core/padregels.h"
#include "launch/opdrachtregel.h"
#include "platform/ansi.h"
#include "platform/paden.h"
#include "platform/starter.h"
#include "settings/instellingen.h"
#include "settings/webadres.h"

namespace kvp {

// The program is the first word of the split command line, or the whole line if splitting yields
// nothing. The reasons are tried in order: program not found, then a Windows program without Wine,
// then a message with no reason.
QString meldingNietGestart(const std::string& regel) {
    const std::vector<std::string> delen = splitCommandLine(regel);
    const std::string naam = delen.empty() ? regel : delen.front();
    const QString getoond = fromAnsi(naam);
    const std::string programma = findProgram(naam);
    if (programma.empty())
        return QStringLiteral("Kan \u201c%1\u201d niet starten: het programma is niet gevonden.")
            .arg(getoond);
    if (isWindowsProgram(programma) && !wineBeschikbaar())
        return QStringLiteral("Kan \u201c%1\u201d niet starten: Wine is niet gevonden.")
            .arg(getoond);
    return QStringLiteral("Kan \u201c%1\u201d niet starten.").arg(getoond);
}

QString meldingNietGeopend(const std::string& tekst) {
    // Exactly one pair of surrounding quotes is removed: "\"les 1.rvf\"" becomes les 1.rvf. A lone
    // quote is shorter than 2 and stays.
    const bool tussenAanhalingstekens =
        tekst.size() >= 2 && tekst.front() == '"' && tekst.back() == '"';
    const std::string naam = tussenAanhalingstekens ? tekst.substr(1, tekst.size() - 2) : tekst;
    const QString getoond = fromAnsi(naam);
    if (naam.empty())
        return QStringLiteral("Er is geen bestand om te openen.");
    if (isWebadres(naam))
        return QStringLiteral("Kan \u201c%1\u201d niet openen: er is geen webbrowser gevonden.")
            .arg(getoond);
    // A name that expands to an existing file or folder is taken to lack a handler, not to be
    // missing.
    if (!fileExists(expandFileName(naam)) && !directoryExists(expandFileName(naam)))
        return QStringLiteral("Kan \u201c%1\u201d niet openen: het bestand is niet gevonden.")
            .arg(getoond);
    return QStringLiteral(
               "Kan \u201c%1\u201d niet openen: er is geen programma voor dit soort bestand.")
        .arg(getoond);
}

// The message is written only on failure, and only when the caller passes somewhere to put it.
StartGevolg starteItem(const tstarter& item, QString* melding) {
    switch (item.programmakeuze) {
    case soortGeen:
    case soortTellox:
    case soortPlotrix:
    case soortExtraProgramma:
    case soortBreinveld:
    case soortLessen:
    case soortKaart: {
        const std::string regel = opdrachtregel(item);
        // An empty command line means the item has nothing to start; this is not a failure.
        if (regel.empty())
            return StartGevolg::niets;
        if (starter().winExec(regel))
            return StartGevolg::gestart;
        if (melding)
            *melding = meldingNietGestart(regel);
        return StartGevolg::mislukt;
    }
    case soortAssociatie:
    case soortBeeldGeluid: {
        const std::string naam = opdrachtregel(item);
        // There is no empty check on this path: the name goes to shellOpen as it is.
        if (starter().shellOpen(naam))
            return StartGevolg::gestart;
        if (melding)
            *melding = meldingNietGeopend(naam);
        return StartGevolg::mislukt;
    }
    case soortKolverpad:
        // The caller opens the guide itself, with openGenesteGids.
        return StartGevolg::genesteGids;
    case soortEinde:
        return StartGevolg::einde;
    // Kinds not listed here, such as 10 to 99, do nothing.
    default:
        return StartGevolg::niets;
    }
}

std::optional<GeopendeGids> openGenesteGids(const tstarter& item, const Melder& melder) {
    const std::string naam = volledigenaam(item, item.gidsBestand);
    // A web address is opened only if it exists; otherwise, like an empty or missing local name,
    // it gives no guide.
    if (isWebadres(naam) && webadresBestaat(naam))
        return openWebGids(naam, melder);
    if (!naam.empty() && !isWebadres(naam) && fileExists(naam)) {
        GeopendeGids geopend = openGids(naam, melder);
        // A refused file (newer version, not a guide) leaves the current folder as it was.
        if (vervangtOpenGids(geopend.uitkomst) && !geopend.gids->gidsMap.empty())
            setCurrentFolder(geopend.gids->gidsMap);
        return geopend;
    }
    return std::nullopt;
}

std::optional<std::string> bestandvragenDoel(int tag, const std::string& veldtekst) {
    // Only these tags have their field text expanded to a full name; the others are checked as
    // typed.
    const bool volledig = tag == tagTellox || tag == tagPlotrix || tag == tagBreinveld ||
                          tag == tagLes || tag == tagOntop || tag == tagTelloxOntop2 ||
                          tag == tagPlotrixOntop2;
    std::string naam = volledig ? expandFileName(veldtekst) : veldtekst;
    // If the field is empty, the tag's configured program path is used; tags without one stay
    // empty and give no target.
    if (naam.empty()) {
        switch (tag) {
        case tagTellox:
            naam = telloxPad;
            break;
        case tagPlotrix:
            naam = plotrixPad;
            break;
        case tagBreinveld:
            naam = mindmapPad;
            break;
        case tagLes:
            naam = lesbouwerPad;
            break;
        case tagOntop:
            naam = rvfEditorPad;
            break;
        default:
            break;
        }
    }
    if (!naam.empty() && fileExists(naam))
        return naam;
    // The Lessen tag always yields a target: the bare name Lessen.exe when nothing found exists.
    if (tag == tagLes)
        return std::string("Lessen.exe");
    return std::nullopt;
}

void bestandvragenDblClick(const tstartplanning& gids, int tag, const std::string& veldtekst) {
    // The guide's folder is made current before the target is looked up.
    if (!gids.gidsMap.empty())
        setCurrentFolder(gids.gidsMap);
    if (const std::optional<std::string> doel = bestandvragenDoel(tag, veldtekst))
        starter().shellOpen(*doel);
}

} // namespace kvp
