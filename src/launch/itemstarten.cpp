#include "launch/itemstarten.h"

#include "core/gidsdocument.h"

#include "core/padregels.h"
#include "launch/opdrachtregel.h"
#include "platform/paden.h"
#include "platform/starter.h"
#include "settings/instellingen.h"
#include "settings/webadres.h"

namespace kvp {

StartGevolg starteItem(const tstarter& item) {
    switch (item.programmakeuze) {
    case soortGeen:
    case soortTellox:
    case soortPlotrix:
    case soortExtraProgramma:
    case soortBreinveld:
    case soortLessen:
    case soortKaart: {
        const std::string regel = opdrachtregel(item);
        if (regel.empty())
            return StartGevolg::niets;
        starter().winExec(regel);
        return StartGevolg::gestart;
    }
    case soortAssociatie:
    case soortBeeldGeluid:
        starter().shellOpen(opdrachtregel(item));
        return StartGevolg::gestart;
    case soortKolverpad:
        return StartGevolg::genesteGids;
    case soortEinde:
        return StartGevolg::einde;
    default:
        return StartGevolg::niets;
    }
}

std::optional<GeopendeGids> openGenesteGids(const tstarter& item, const Melder& melder) {
    const std::string naam = volledigenaam(item, item.gidsBestand);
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
    const bool volledig = tag == tagTellox || tag == tagPlotrix || tag == tagBreinveld ||
                          tag == tagLes || tag == tagOntop || tag == tagTelloxOntop2 ||
                          tag == tagPlotrixOntop2;
    std::string naam = volledig ? expandFileName(veldtekst) : veldtekst;
    if (naam.empty()) {
        switch (tag) {
        case tagTellox: naam = telloxPad; break;
        case tagPlotrix: naam = plotrixPad; break;
        case tagBreinveld: naam = mindmapPad; break;
        case tagLes: naam = lesbouwerPad; break;
        case tagOntop: naam = rvfEditorPad; break;
        default: break;
        }
    }
    if (!naam.empty() && fileExists(naam))
        return naam;
    if (tag == tagLes)
        return std::string("Lessen.exe");
    return std::nullopt;
}

void bestandvragenDblClick(const tstartplanning& gids, int tag, const std::string& veldtekst) {
    if (!gids.gidsMap.empty())
        setCurrentFolder(gids.gidsMap);
    if (const std::optional<std::string> doel = bestandvragenDoel(tag, veldtekst))
        starter().shellOpen(*doel);
}

} // namespace kvp
