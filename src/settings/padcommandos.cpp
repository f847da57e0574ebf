/*
 * Carries out the two path-rewriting authoring commands on the guide's items. The Relatieve paden
 * side passes each item to maakrelatief and, on request, rewrites the base-software settings
 * inside wijzigInstellingen. The Paden aanpassen side runs one of four string actions over a fixed
 * list of name fields per item. Each field is copied into a std::string, changed there, and
 * written back only when the action counts it. The counted total feeds the message, and null
 * entries in the item span are skipped.
 */
#include "settings/padcommandos.h"

#include "core/boomwandelingen.h"
#include "core/padregels.h"
#include "platform/dialogen.h"
#include "platform/paden.h"
#include "settings/instellingen.h"

#include <array>

namespace kvp {

namespace {

/// The seventeen names that "Paden aanpassen" works on, in the order it handles them.
std::array<ItemTekst*, 17> aanpasbareNamen(tstarter& it) {
    // This array decides both which fields padenAanpassen touches and the order in which they
    // change; any field of tstarter not listed here is never rewritten.
    return {&it.telloxBestand, &it.telloxIni,      &it.plotrixBestand, &it.plotrixIni,
            &it.telloxOntop,   &it.telloxOntop2,   &it.plotrixOntop,   &it.plotrixOntop2,
            &it.mindmapOntop,  &it.kaartOntop,     &it.lessenOntop,    &it.telloxLes,
            &it.plotrixLes,    &it.mindmapBestand, &it.kaartBestand,   &it.lessenBestand,
            &it.gidsBestand};
}

std::string kleineLetters(std::string naam) {
    // Only ASCII A to Z are lowered; Windows-1252 letters such as accented capitals stay as they
    // are, independent of the locale.
    for (char& c : naam)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return naam;
}

/// One name; true when it counts.
bool pasNaamAan(std::string& naam, PadAanpassing actie, const std::string& tekst) {
    switch (actie) {
    case PadAanpassing::toevoegen:
        // Prefixing always counts, even when it changes nothing: an empty text still counts every
        // non-empty name.
        naam = tekst + naam;
        return true;
    case PadAanpassing::verwijderen:
        // A name is left alone and not counted when the prefix is empty or the name does not start
        // with its exact bytes; "C:\Data\a.tlx" with text "C:\Data\" becomes "a.tlx".
        if (tekst.empty() || naam.compare(0, tekst.size(), tekst) != 0)
            return false;
        naam.erase(0, tekst.size());
        return true;
    case PadAanpassing::verwijderInfo: {
        std::string nieuw = extractFileName(naam);
        const bool anders = nieuw != naam;
        naam = std::move(nieuw);
        return anders;
    }
    case PadAanpassing::kleineLetters: {
        std::string nieuw = kleineLetters(naam);
        const bool anders = nieuw != naam;
        naam = std::move(nieuw);
        return anders;
    }
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

bool pasAan(ItemTekst& veld, PadAanpassing actie, const std::string& tekst) {
    std::string naam = veld;
    // The field is assigned only when pasNaamAan counts the name, so an uncounted name keeps its
    // field untouched.
    if (!pasNaamAan(naam, actie, tekst))
        return false;
    veld = naam;
    return true;
}

} // namespace

void maakPadenRelatief(const tstartplanning& gids, tstarter& item, bool gegevensbestanden,
                       bool inibestanden, bool programma) {
    // voorElkItem visits the item and its descendants, and each one gets the same group choices.
    voorElkItem(item, [&](tstarter& it) {
        maakrelatief(gids, it, gegevensbestanden, inibestanden, programma);
    });
}

void maakPadenRelatief(const tstartplanning& gids, std::span<tstarter* const> items,
                       bool gegevensbestanden, bool inibestanden, bool programma) {
    for (tstarter* it : items)
        if (it)
            maakrelatief(gids, *it, gegevensbestanden, inibestanden, programma);
}

bool relatievePadenMogelijk(const tstartplanning* gids) {
    // A name can only be made relative to a guide that has a file name on disk.
    if (gids && !gids->bestandsnaam.empty())
        return true;
    dialogen().berichtVenster(QStringLiteral("Bewaar het bestand eerst op schijf"),
                              QStringLiteral("Waarschuwing"), Dialogen::Soort::waarschuwing,
                              Dialogen::knopOk);
    return false;
}

void relatievePadenToepassen(tstartplanning& gids, std::span<tstarter* const> items,
                             const RelatievePadenKeuze& keuze) {
    // The guide is marked changed even when no group is ticked and nothing is rewritten.
    gids.gewijzigd = true;
    gids.bewaarRelatief = keuze.nieuweRelatief;
    // The global default for new guides follows this guide's choice.
    standaardRelatief = keuze.nieuweRelatief;
    maakPadenRelatief(gids, items, keuze.namenBestanden, keuze.namenInifiles, keuze.extraProgramma);
    if (!keuze.basisSoftware)
        return;
    const std::string basis = programmaBestand();
    wijzigInstellingen([&basis] {
        // A ":" marks a name with a drive letter; names without one are treated as already
        // relative and left alone.
        for (std::string* naam : {&telloxNaam, &plotrixNaam, &rvfEditorNaam, &lesbouwerNaam,
                                  &lessenNaam, &mindmapNaam, &kaartNaam})
            if (naam->find(':') != std::string::npos)
                *naam = relatiefPad(basis, *naam);
    });
}

int padenAanpassen(std::span<tstarter* const> items, PadAanpassing actie,
                   const std::string& tekst) {
    int aantal = 0;
    for (tstarter* it : items) {
        if (!it)
            continue;
        for (ItemTekst* naam : aanpasbareNamen(*it))
            if (!naam->empty() && pasAan(*naam, actie, tekst))
                ++aantal;
    }
    return aantal;
}

QString meldingPadenAangepast(int aantal) {
    return QStringLiteral("%1 bestandsnamen zijn aangepast").arg(aantal);
}

int padenAanpassenCommando(std::span<tstarter* const> items, PadAanpassing actie,
                           const std::string& tekst, const std::function<void()>& toonstarter) {
    const int aantal = padenAanpassen(items, actie, tekst);
    // toonstarter may be empty; the message is shown either way.
    if (toonstarter)
        toonstarter();
    dialogen().eenvoudigBericht(meldingPadenAangepast(aantal));
    return aantal;
}

} // namespace kvp
