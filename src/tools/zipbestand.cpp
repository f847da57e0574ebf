/*
 * Gathers the files for a guide's zip package and writes them. verzamelPakket takes the guide's
 * own collection and then, breadth first, the collections of linked guides that are reachable
 * through items of kind soortKolverpad. Each guide is opened once and each file taken once, and
 * linked names are rewritten relative to the first guide. zipVolgorde gives an order by file name,
 * zipNaam gives an entry's name, and maakZipbestand merges entries for the same file, refuses two
 * files that would share one name, and packs the rest.
 */
#include "tools/zipbestand.h"

#include "core/padregels.h"
#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/zippakket.h"

#include <algorithm>
#include <unordered_set>

namespace kvp {

namespace {

/// Collects the guides reachable from one guide, breadth first, each once.
class PakketVerzameling {
public:
    PakketVerzameling(const tstartplanning& gids, const Melder& melder)
        : basis_(gids.volledigPad), melder_(melder) {}

    std::vector<tverzameld> verzamel(const tstartplanning& gids) {
        // The first guide counts as met, so an item linking back to it is not queued.
        bezocht_.insert(upperCase(expandFileName(basis_)));
        neemOp(gids, false);
        // An index is used, not iterators, because volg appends to wachtrij_ while the loop runs.
        for (std::size_t i = 0; i < wachtrij_.size(); ++i)
            volg(wachtrij_[i]);
        // Moving the list out leaves the object spent; verzamelPakket makes a fresh object for
        // each call.
        return std::move(lijst_);
    }

private:
    /// Takes the guide's collection and queues the guides its kind-6 items name. A linked guide's
    /// names are rewritten relative to the first guide, and files already taken are left out; the
    /// first guide's collection stays as it is.
    void neemOp(const tstartplanning& gids, bool gekoppeld) {
        for (tverzameld& v : verzamelbestanden(gids)) {
            const std::string vol = expandFileName(v.tekst);
            // Upper-cased full names are the keys, so one file spelled in another case or relative
            // form is taken once.
            const std::string sleutel = upperCase(vol);
            if (gekoppeld) {
                // Only linked guides skip names already taken; every entry of the first guide is
                // kept.
                if (namen_.contains(sleutel))
                    continue;
                v.tekst = relatiefPad(basis_, vol);
                v.bestand = maakbestand(vol, basis_);
            }
            namen_.insert(sleutel);
            lijst_.push_back(std::move(v));
        }
        if (!gids.wortel)
            return;
        voorElkItem(*gids.wortel, [&](const tstarter& it) {
            if (it.programmakeuze != soortKolverpad || it.gidsBestand.empty())
                return;
            const std::string vol = volledigenaam(it, it.gidsBestand);
            // Empty names, web addresses and missing guide files are skipped without a message.
            if (vol.empty() || isWebadres(vol) || !fileExists(vol))
                return;
            const std::string sleutel = upperCase(vol);
            // The insert fails for a guide already met, which stops cycles between guides.
            if (!bezocht_.insert(sleutel).second)
                return;
            wachtrij_.push_back(vol);
        });
    }

    void volg(const std::string& vol) {
        // The linked guide's folder is made current so its relative names resolve in neemOp; the
        // saved folder is restored afterwards, after errors as well.
        const std::string map = currentFolder();
        try {
            const GeopendeGids gekoppeld = openGids(vol, melder_);
            // A guide whose outcome is not gelezen adds nothing.
            if (gekoppeld.uitkomst == LeesUitkomst::gelezen) {
                setCurrentFolder(extractFileDir(vol));
                neemOp(*gekoppeld.gids, true);
            }
        } catch (const Fout& f) {
            if (melder_)
                melder_(f.melding());
        }
        setCurrentFolder(map);
    }

    const std::string basis_;
    const Melder& melder_;
    std::vector<tverzameld> lijst_;
    /// Upper-cased full names: the files taken, and the guides met.
    std::unordered_set<std::string> namen_, bezocht_;
    std::vector<std::string> wachtrij_;
};

} // namespace

std::vector<tverzameld> verzamelPakket(const tstartplanning& gids, const Melder& melder) {
    return PakketVerzameling(gids, melder).verzamel(gids);
}

std::string pakketNaam(const tstartplanning& gids) {
    // The guide's full name with its extension changed to .zip, all in lower case.
    return lowerCase(changeFileExt(gids.volledigPad, ".zip"));
}

bool standaardAangevinkt(const tbestand& bestand) {
    const std::string& pad = bestand.pad;
    // A path holding "..", a doubled separator of either kind, or a colon is not ticked by
    // default.
    for (const char* teken : {"..", "//", "\\\\", ":"})
        if (pad.find(teken) != std::string::npos)
            return false;
    return true;
}

std::vector<std::size_t> zipVolgorde(const std::vector<tverzameld>& verzameling) {
    std::vector<std::size_t> volgorde(verzameling.size());
    for (std::size_t i = 0; i < volgorde.size(); ++i)
        volgorde[i] = i;
    // Only the indices are sorted, case-insensitively by file name, and equal names keep the
    // collection's order.
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](std::size_t a, std::size_t b) {
        return fromAnsi(verzameling[a].bestand.bestand)
                   .compare(fromAnsi(verzameling[b].bestand.bestand), Qt::CaseInsensitive) < 0;
    });
    return volgorde;
}

std::string zipNaam(const tverzameld& bestand) {
    const tbestand& b = bestand.bestand;
    // A path that fails the check contributes only its bare file name: pad "..\foto\" with "a.png"
    // gives "a.png".
    if (!standaardAangevinkt(b))
        return b.bestand;
    std::string naam = b.pad + b.bestand;
    // "plaatjes\" with "a.png" gives "plaatjes/a.png".
    std::replace(naam.begin(), naam.end(), '\\', '/');
    // A name such as "\x" (a rooted path on the guide's drive) keeps no leading separator.
    naam.erase(0, naam.find_first_not_of('/'));
    return naam;
}

int maakZipbestand(const std::string& pakket, const std::vector<const tverzameld*>& bestanden,
                   const Voortgang& voortgang) {
    // Relative names in tekst resolve against the package's folder, which stays current after the
    // call.
    setCurrentFolder(extractFileDir(pakket));
    std::vector<ZipBestand> lijst;
    for (const tverzameld* b : bestanden) {
        ZipBestand z{zipNaam(*b), expandFileName(b->tekst)};
        bool dubbel = false;
        for (const ZipBestand& eerder : lijst) {
            if (!sameText(eerder.naam, z.naam))
                continue;
            // Two items that name the same file give one entry.
            dubbel = sameText(eerder.bron, z.bron);
            // The same name with a different source throws before anything is packed; the same
            // source is dropped as a duplicate.
            if (!dubbel)
                throw BestandFout(
                    QStringLiteral("%1 en %2 zouden in het zip bestand dezelfde naam %3 krijgen. "
                                   "Vink een van beide uit.")
                        .arg(toonNaam(eerder.bron), toonNaam(z.bron), fromAnsi(z.naam)));
        }
        if (!dubbel)
            lijst.push_back(std::move(z));
    }
    return pakIn(pakket, lijst, voortgang);
}

} // namespace kvp
