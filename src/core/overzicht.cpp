/*
 * Builds the overview of a guide by walking its items depth first in tree order and writing, for
 * each one, its name and the parts the options ask for into an OverzichtDoel. One Overzicht object
 * carries the options, target, melder and report through a whole walk. Its BezochteGidsen is
 * shared by the top guide and every nested one, so a guide file reached again, as in a cycle of
 * links, is named but not walked twice. Files and guides that exist but cannot be read go into the
 * report's overgeslagen list, and the walk goes on.
 */
#include "core/overzicht.h"

#include "core/padregels.h"
#include "platform/fout.h"
#include "platform/paden.h"

#include <QFile>

namespace kvp {

namespace {

/// Adds the text and a space when the field is not empty.
void metSpatie(std::string& regel, const std::string& veld) {
    if (!veld.empty())
        regel += veld + ' ';
}

class Overzicht {
public:
    Overzicht(const OverzichtOpties& opties, OverzichtDoel& doel, const Melder& melder,
              WandelVerslag& verslag)
        : opties_(opties), doel_(doel), melder_(melder), verslag_(verslag) {}

    void gids(const tstartplanning& g) {
        // The guide is marked visited before its items, so a nested link back to this same file is
        // listed but not walked.
        bezocht_.betreed(g.volledigPad);
        if (!g.gidsMap.empty())
            setCurrentFolder(g.gidsMap);
        if (!g.wortel)
            return;
        // Depth first with a stack of our own: a deep tree read from a file cannot exhaust the
        // call stack. Only nested guides recurse, at most once per guide file.
        std::vector<const tstarter*> stapel(g.wortel->kinderen.rbegin(), g.wortel->kinderen.rend());
        // Children are pushed in reverse so the first child is popped first: with children A and B
        // the stack is [B, A], A comes off and its children go above B, so all of A's subtree is
        // written before B.
        while (!stapel.empty()) {
            const tstarter* item = stapel.back();
            stapel.pop_back();
            if (!itemStap(*item))
                continue;
            for (auto k = item->kinderen.rbegin(); k != item->kinderen.rend(); ++k)
                stapel.push_back(*k);
        }
    }

private:
    /// Steps 1 to 5 for one item; false when its children are not to be handled.
    bool itemStap(const tstarter& item) {
        doel_.voegAlineaToe(item.naam, OverzichtStijl::naam);
        if (opties_.tekstvenster && item.commentaar)
            doel_.voegDocumentToe(item.commentaar->bytes);
        if (opties_.gelinkteBestanden) {
            const std::string regel = beschrijvingsregel(item);
            if (!regel.empty())
                doel_.voegAlineaToe(regel, OverzichtStijl::normaal);
        }
        if (opties_.ontopTeksten) {
            for (const OntopBestand& b : ontopBestanden(item))
                ontopBestand(item, b);
        }
        // A linked-guide item without a file name has its children skipped. With a name, its
        // children are still walked, after the nested guide's items, since the recursion below
        // finishes before they are pushed.
        if (item.programmakeuze == soortKolverpad) {
            if (item.gidsBestand.empty())
                return false;
            // A missing file gives neither a path line nor a report entry; only files that exist
            // but cannot be read reach the report.
            if (opties_.gelinkteKolverpaden && fileExists(item.gidsBestand))
                genesteGids(item.gidsBestand);
        }
        return true;
    }

    void ontopBestand(const tstarter& item, const OntopBestand& b) {
        const std::string pad = volledigenaam(item, *b.naam);
        // Empty names, web addresses and missing files are passed by silently. The heading is
        // written only after the whole read succeeded, so a failed read leaves no trace in the
        // overview.
        if (pad.empty() || isWebadres(pad) || !fileExists(pad))
            return;
        QFile bestand(hostPath(pad));
        if (!bestand.open(QIODevice::ReadOnly)) {
            verslag_.overgeslagen.push_back(pad);
            return;
        }
        const QByteArray inhoud = bestand.readAll();
        if (bestand.error() != QFileDevice::NoError) {
            verslag_.overgeslagen.push_back(pad);
            return;
        }
        doel_.voegAlineaToe(b.kop + pad, OverzichtStijl::kop);
        doel_.voegDocumentToe(inhoud);
    }

    void genesteGids(const std::string& naam) {
        // The path line comes before the visited check, so a guide already walked still shows its
        // name at each place that links to it.
        doel_.voegAlineaToe(expandFileName(upperCase(naam)), OverzichtStijl::normaal);
        if (!bezocht_.betreed(naam))
            return;
        MapTerug terug;
        // An expired or too new guide reads as a blank one: there is nothing of it to list.
        std::unique_ptr<tstartplanning> genest = openGenesteGids(naam, melder_, verslag_);
        if (!genest)
            return;
        gids(*genest);
    }

    const OverzichtOpties& opties_;
    OverzichtDoel& doel_;
    const Melder& melder_;
    WandelVerslag& verslag_;
    BezochteGidsen bezocht_;
};

} // namespace

// A Fout thrown while reading and any outcome other than gelezen both end as a skipped entry under
// the expanded name and a null result; other exceptions pass through.
std::unique_ptr<tstartplanning> openGenesteGids(const std::string& naam, const Melder& melder,
                                                WandelVerslag& verslag) {
    GeopendeGids genest;
    try {
        genest = openGids(naam, melder);
    } catch (const Fout&) {
        verslag.overgeslagen.push_back(expandFileName(naam));
        return nullptr;
    }
    if (genest.uitkomst != LeesUitkomst::gelezen) {
        verslag.overgeslagen.push_back(expandFileName(naam));
        return nullptr;
    }
    return std::move(genest.gids);
}

// Starts from the name and adds every non-empty field followed by a space, the last field without
// one; e.g. "Les1", "a.tlx", two empty ontops, "b", "c.ini" gives "Les1 TELLOX a.tlx b c.ini".
// Other kinds return empty, not the bare name, so the caller adds no paragraph.
std::string beschrijvingsregel(const tstarter& it) {
    std::string r = it.naam;
    switch (it.programmakeuze) {
    case soortTellox:
        r += " TELLOX ";
        metSpatie(r, it.telloxBestand);
        metSpatie(r, it.telloxOntop);
        metSpatie(r, it.telloxOntop2);
        metSpatie(r, it.telloxLes);
        r += it.telloxIni;
        return r;
    case soortPlotrix:
        r += " GC ";
        metSpatie(r, it.plotrixBestand);
        metSpatie(r, it.plotrixOntop);
        metSpatie(r, it.plotrixOntop2);
        metSpatie(r, it.plotrixLes);
        r += it.plotrixIni;
        return r;
    case soortAssociatie:
        return r + " Associaties(starten via file) " + it.associatieBestand;
    case soortBeeldGeluid:
        return r + " Pictures and sound " + it.beeldGeluidBestand;
    case soortExtraProgramma:
        return r + " Extra programma " + it.extraProgramma + it.extraBestand;
    case soortBreinveld:
        r += " MINDMAP ";
        metSpatie(r, it.mindmapBestand);
        metSpatie(r, it.mindmapOntop);
        return r;
    case soortLessen:
        r += " QUESTIONS ";
        metSpatie(r, it.lessenBestand);
        metSpatie(r, it.lessenOntop);
        return r;
    case soortKaart:
        r += " MAP ";
        metSpatie(r, it.kaartBestand);
        metSpatie(r, it.kaartOntop);
        return r;
    default:
        return {};
    }
}

// The entries point into the item's own fields, so the list is only usable while the item lives.
std::vector<OntopBestand> ontopBestanden(const tstarter& it) {
    switch (it.programmakeuze) {
    case soortTellox:
        return {{&it.telloxOntop, "RVF file "}, {&it.telloxOntop2, "RVF file "}};
    case soortPlotrix:
        return {{&it.plotrixOntop, "RVF file"}, {&it.plotrixOntop2, "RVF file"}};
    case soortBreinveld:
        return {{&it.mindmapOntop, "RVF file  "}};
    case soortLessen:
        return {{&it.lessenOntop, "RVF file "}};
    case soortKaart:
        return {{&it.kaartOntop, "RVF file "}};
    default:
        return {};
    }
}

void maakoverzicht(const tstartplanning& gids, const OverzichtOpties& opties, OverzichtDoel& doel,
                   const Melder& melder, WandelVerslag& verslag) {
    // The Overzicht lasts for this one call, so every overview starts with no guides visited.
    Overzicht(opties, doel, melder, verslag).gids(gids);
}

} // namespace kvp
