/*
 * Walks a guide's item tree depth-first and hands each comment and each ontop text file of Tellox
 * and Plotrix items to the TekstWerkplaats to load, restyle and save. One Aanpassen object carries
 * the options, workplace, messenger, report and set of entered guide files through the whole walk,
 * nested guides included, so each guide file is walked at most once. Ontop files and nested guides
 * are rewritten on disk; the top guide's comments change only in memory.
 */
#include "core/aanpassenteksten.h"

#include "core/padregels.h"
#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/veiligschrijven.h"

#include <QFile>

namespace kvp {

namespace {

class Aanpassen {
public:
    Aanpassen(const AanpasOpties& opties, TekstWerkplaats& werkplaats, const Melder& melder,
              WandelVerslag& verslag)
        : opties_(opties), werkplaats_(werkplaats), melder_(melder), verslag_(verslag) {}

    void gids(tstartplanning& g) {
        // Marking the top guide first stops a link back to it from walking and saving it as a
        // nested guide.
        bezocht_.betreed(g.volledigPad);
        if (!g.gidsMap.empty())
            setCurrentFolder(g.gidsMap);
        if (!g.wortel)
            return;
        // Children are pushed in reverse so the next pop takes them in list order: children A, B,
        // C stack as C, B, A and A comes first.
        std::vector<tstarter*> stapel(g.wortel->kinderen.rbegin(), g.wortel->kinderen.rend());
        while (!stapel.empty()) {
            tstarter* item = stapel.back();
            stapel.pop_back();
            // A false step skips the item's children.
            if (!itemStap(*item))
                continue;
            for (auto k = item->kinderen.rbegin(); k != item->kinderen.rend(); ++k)
                stapel.push_back(*k);
        }
    }

private:
    bool itemStap(tstarter& item) {
        if (opties_.tekstvenster && item.commentaar) {
            if (werkplaats_.laad(item.commentaar->bytes, item.commentaarIsRtf)) {
                werkplaats_.zetStijl(opties_.lettertype, opties_.achtergrond);
                // A new blob: nothing of a longer old text can remain behind the new one.
                item.commentaar = tRVF{werkplaats_.bewaar()};
                // The saved blob is in the program's own format, not RTF.
                item.commentaarIsRtf = false;
            }
        }
        if (opties_.ontopTeksten) {
            if (item.programmakeuze == soortTellox) {
                ontopBestand(item, item.telloxOntop);
                ontopBestand(item, item.telloxOntop2);
            } else if (item.programmakeuze == soortPlotrix) {
                ontopBestand(item, item.plotrixOntop);
                ontopBestand(item, item.plotrixOntop2);
            }
        }
        if (item.programmakeuze == soortKolverpad) {
            const std::string pad = volledigenaam(item, item.gidsBestand);
            // A Kolverpad item whose guide name resolves to nothing stops the walk below it.
            if (pad.empty())
                return false;
            if (opties_.gelinkteKolverpaden && !isWebadres(pad) && fileExists(pad))
                genesteGids(item.gidsBestand);
        }
        return true;
    }

    void ontopBestand(const tstarter& item, const std::string& naam) {
        const std::string pad = volledigenaam(item, naam);
        if (pad.empty() || isWebadres(pad) || !fileExists(pad))
            return;
        const QString host = hostPath(pad);
        QFile bron(host);
        QByteArray inhoud;
        if (bron.open(QIODevice::ReadOnly))
            inhoud = bron.readAll();
        // A file that failed to open or to read is reported and left untouched.
        if (!bron.isOpen() || bron.error() != QFileDevice::NoError) {
            verslag_.overgeslagen.push_back(pad);
            return;
        }
        bron.close();
        if (!werkplaats_.laad(inhoud, false)) {
            verslag_.overgeslagen.push_back(pad);
            return;
        }
        werkplaats_.zetStijl(opties_.lettertype, opties_.achtergrond);
        const QByteArray nieuw = werkplaats_.bewaar();
        schrijfBestandVeilig(host, nieuw, fromAnsi(pad));
    }

    void genesteGids(const std::string& naam) {
        // False for a guide entered before, which breaks cycles of guides linking each other.
        if (!bezocht_.betreed(naam))
            return;
        // The nested walk makes the nested guide's folder current; this restores the previous one
        // afterwards.
        MapTerug terug;
        // An expired or too new guide reads as a blank one: writing that back would destroy it.
        std::unique_ptr<tstartplanning> genest = openGenesteGids(naam, melder_, verslag_);
        if (!genest)
            return;
        gids(*genest);
        schrijfgids(*genest);
    }

    const AanpasOpties& opties_;
    TekstWerkplaats& werkplaats_;
    const Melder& melder_;
    WandelVerslag& verslag_;
    BezochteGidsen bezocht_;
};

} // namespace

void aanpassenteksten(tstartplanning& gids, const AanpasOpties& opties, TekstWerkplaats& werkplaats,
                      const Melder& melder, WandelVerslag& verslag) {
    Aanpassen(opties, werkplaats, melder, verslag).gids(gids);
}

} // namespace kvp
