/*
 * Walks a guide's item tree to fill an authoring tree, cut the child links, set or clear read-only
 * on the files the items name, find the base programs used, make paths relative, copy panel sizes,
 * and collect the files for a zip package. Most walks go through voorElkItem's pre-order visit;
 * maakknopen and ontkoppelen keep stacks of their own. verzamelbestanden builds each record with
 * maakbestand and tests existence with relative names, so its results depend on the current
 * folder, which zetalleenlezen can change through setCurrentFolder.
 */
#include "core/boomwandelingen.h"

#include "core/padregels.h"
#include "platform/paden.h"

#include <QFileInfo>
#include <limits>
#include <utility>

namespace kvp {

void maakknopen(tstarter& item, tBoomBouwer& boom, tBoomBouwer::Ingang ouder) {
    // Same order as the recursive form: a child's entry, then its subtree, then the next child.
    std::vector<std::pair<tstarter*, tBoomBouwer::Ingang>> stapel;
    // Children are pushed last-to-first so the first child is popped first. Example: root children
    // A, B, with C under A: the stack goes [B,A], then A is added and [B,C], then C, then B,
    // giving entries in the order A, C, B.
    auto legKinderen = [&](tstarter& it, tBoomBouwer::Ingang ingang) {
        for (auto k = it.kinderen.rbegin(); k != it.kinderen.rend(); ++k)
            stapel.emplace_back(*k, ingang);
    };
    legKinderen(item, ouder);
    while (!stapel.empty()) {
        auto [kind, onder] = stapel.back();
        stapel.pop_back();
        // voegToe must run before the grandchildren are pushed, because the entry it returns is
        // their parent. The item passed in gets no entry of its own; only its descendants do.
        legKinderen(*kind, boom.voegToe(onder, *kind));
    }
}

void ontkoppelen(tstarter& item) {
    std::vector<tstarter*> stapel{&item};
    while (!stapel.empty()) {
        tstarter* it = stapel.back();
        stapel.pop_back();
        // The children are pushed before the list is cleared, so every descendant is still reached
        // although its parent's link is gone. Visiting order does not matter here, and the items
        // themselves stay allocated.
        stapel.insert(stapel.end(), it->kinderen.begin(), it->kinderen.end());
        it->kinderen.clear();
    }
}

void zetalleenlezen(const tstartplanning& gids, bool aan) {
    // With an empty gidsMap the current folder is left as it is, and relative names resolve
    // against whatever folder that is.
    if (!gids.gidsMap.empty())
        setCurrentFolder(gids.gidsMap);
    if (!gids.wortel)
        return;
    // The same 19 fields for every item, whatever its kind; an empty name is passed on to
    // alleenLezenBestand unchanged.
    voorElkItem(*gids.wortel, [aan](const tstarter& it) {
        for (const ItemTekst* naam :
             {&it.telloxBestand, &it.plotrixBestand, &it.extraBestand, &it.associatieBestand,
              &it.telloxIni, &it.plotrixIni, &it.beeldGeluidBestand, &it.gidsBestand,
              &it.telloxOntop, &it.telloxOntop2, &it.mindmapOntop, &it.kaartOntop, &it.lessenOntop,
              &it.kaartBestand, &it.lessenBestand, &it.plotrixOntop, &it.plotrixOntop2,
              &it.plotrixLes, &it.telloxLes})
            alleenLezenBestand(*naam, aan);
    });
}

GebruikteProgrammas gebruikteprogrammas(const tstartplanning& gids) {
    GebruikteProgrammas uit;
    if (!gids.wortel)
        return uit;
    // Flags are only ever set, never cleared, so one matching item anywhere is enough. With no
    // root all three stay false. plotrixBoven2000 needs strictly more than 2000, so 2000 itself
    // does not count.
    voorElkItem(*gids.wortel, [&uit](const tstarter& it) {
        if (it.programmakeuze == soortTellox)
            uit.tellox = true;
        if (it.programmakeuze == soortPlotrix) {
            uit.plotrix = true;
            if (it.startPlotrix > 2000)
                uit.plotrixBoven2000 = true;
        }
    });
    return uit;
}

void maakrelatief(const tstartplanning& gids, tstarter& it, bool gegevensbestanden,
                  bool inibestanden, bool programma) {
    const std::string& basis = gids.volledigPad;
    auto maak = [&basis](ItemTekst& naam) {
        // A name counts as absolute when it holds a ':' anywhere; any other name, empty ones
        // included, is left untouched. Only this item is changed, not its children.
        if (naam.view().find(':') != std::string_view::npos)
            naam = relatiefPad(basis, naam);
    };
    // The data group has 18 fields and, unlike zetalleenlezen, includes mindmapBestand.
    if (gegevensbestanden)
        for (ItemTekst* naam :
             {&it.telloxBestand, &it.plotrixBestand, &it.plotrixOntop, &it.plotrixOntop2,
              &it.plotrixLes, &it.telloxLes, &it.telloxOntop, &it.telloxOntop2, &it.extraBestand,
              &it.associatieBestand, &it.beeldGeluidBestand, &it.gidsBestand, &it.mindmapBestand,
              &it.mindmapOntop, &it.lessenBestand, &it.lessenOntop, &it.kaartBestand,
              &it.kaartOntop})
            maak(*naam);
    if (inibestanden) {
        maak(it.telloxIni);
        maak(it.plotrixIni);
    }
    if (programma)
        maak(it.extraProgramma);
}

void zetindeling(tstarter& item, std::int32_t tussenruimte, std::int32_t commentaarBreedte,
                 std::int32_t maatC) {
    voorElkItem(item, [&](tstarter& it) {
        it.tussenruimte = tussenruimte;
        it.commentaarBreedte = commentaarBreedte;
        it.maatC = maatC;
    });
}

tbestand maakbestand(const std::string& naam, const std::string& gidsPad) {
    // The name is expanded against the current folder first, so a relative stored name depends on
    // that folder. The file-name part comes from the expanded path, and the folder part from that
    // path made relative to gidsPad.
    const std::string vol = expandFileName(naam);
    tbestand b;
    b.bestand = extractFileName(vol);
    b.pad = extractFilePath(relatiefPad(gidsPad, vol));
    // For a missing file datum and omvang keep 0; a failing fileAge also gives 0.
    if (fileExists(vol)) {
        b.datum = fileAge(vol).value_or(0);
        const qint64 omvang = QFileInfo(hostPath(vol)).size();
        // Sizes past the 32-bit field are capped: a 3 GB file is recorded as 2147483647 bytes.
        b.omvang = std::int32_t(std::min<qint64>(omvang, std::numeric_limits<std::int32_t>::max()));
    }
    return b;
}

namespace {

/// Leading and trailing spaces and control characters removed.
std::string bijgesneden(const std::string& tekst) {
    std::size_t begin = 0, eind = tekst.size();
    // Every byte up to and including the space (0 to 32) is removed. The unsigned cast keeps bytes
    // of 128 and up, which would be negative as char, from counting as control characters. A text
    // of only such bytes becomes empty.
    while (begin < eind && static_cast<unsigned char>(tekst[begin]) <= ' ')
        ++begin;
    while (eind > begin && static_cast<unsigned char>(tekst[eind - 1]) <= ' ')
        --eind;
    return tekst.substr(begin, eind - begin);
}

} // namespace

std::vector<tverzameld> verzamelbestanden(const tstartplanning& gids) {
    std::vector<tverzameld> lijst;
    const std::string& gidsPad = gids.volledigPad;
    auto voegToe = [&](const std::string& tekst) {
        lijst.push_back({tekst, maakbestand(tekst, gidsPad)});
    };
    // Only files that exist, never a name beginning with "." (a path that leaves the guide's
    // folder).
    auto alsAanwezig = [&](const std::string& naam) {
        if (naam.empty())
            return;
        const std::string tekst = bijgesneden(naam);
        // The record keeps the trimmed text, not the stored one, and the existence test uses that
        // trimmed name too.
        if (fileExists(tekst) && !tekst.starts_with('.'))
            voegToe(tekst);
    };
    // Unlike alsAanwezig, this neither trims nor tests existence. It skips a name already
    // collected, compared with sameText; no other kind's names are checked for duplicates.
    auto nogNiet = [&](const std::string& naam) {
        if (naam.empty())
            return;
        for (const tverzameld& v : lijst)
            if (sameText(v.tekst, naam))
                return;
        voegToe(naam);
    };

    // The guide's own file always comes first, also when there is no root.
    voegToe(extractFileName(gidsPad));
    if (!gids.wortel)
        return lijst;
    voorElkItem(*gids.wortel, [&](const tstarter& it) {
        // Only the fields of the item's own kind are collected; names left in other kinds' fields
        // are ignored.
        switch (it.programmakeuze) {
        case soortTellox:
            for (const ItemTekst* naam : {&it.telloxBestand, &it.telloxOntop, &it.telloxOntop2,
                                          &it.telloxLes, &it.telloxIni})
                alsAanwezig(*naam);
            break;
        case soortPlotrix:
            for (const ItemTekst* naam :
                 {&it.plotrixBestand, &it.plotrixOntop, &it.plotrixOntop2, &it.plotrixLes})
                alsAanwezig(*naam);
            // plotrixIni is added whenever it is non-empty, without trimming or an existence test.
            if (!it.plotrixIni.empty())
                voegToe(it.plotrixIni);
            break;
        case soortAssociatie:
            alsAanwezig(it.associatieBestand);
            break;
        case soortBeeldGeluid:
            alsAanwezig(it.beeldGeluidBestand);
            break;
        case soortExtraProgramma:
            alsAanwezig(it.extraBestand);
            alsAanwezig(it.extraProgramma);
            break;
        case soortKolverpad:
            alsAanwezig(it.gidsBestand);
            break;
        case soortBreinveld:
            alsAanwezig(it.mindmapBestand);
            alsAanwezig(it.mindmapOntop);
            break;
        case soortLessen:
            alsAanwezig(it.lessenBestand);
            alsAanwezig(it.lessenOntop);
            break;
        case soortKaart:
            nogNiet(it.kaartBestand);
            nogNiet(it.kaartOntop);
            break;
        default:
            break;
        }
    });
    return lijst;
}

} // namespace kvp
