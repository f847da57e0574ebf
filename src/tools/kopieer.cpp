/*
 * Copies the ticked groups of settings, pictures and items from one guide object into another.
 * kopieervanafgids assigns fields group by group. Pictures go through verhuis, so the source loses
 * them. Items go through kopieItem, which writes each one as the guide file's item record and
 * reads it back into the target's pool.
 */
#include "tools/kopieer.h"

#include "core/gidsbestand.h"
#include "core/stroom.h"

namespace kvp {

namespace {

template <typename T> void verhuis(std::optional<T>& naar, std::optional<T>& van) {
    naar = std::move(van);
    // A moved-from optional can still hold a value, so the reset is what empties the source.
    van.reset();
}

/// Makes a copy of the item and its subtree in the guide's pool, through the item record of the
/// guide file, so every stored field comes over exactly.
tstarter* kopieItem(const tstarter& item, tstartplanning& doel) {
    SchrijfStroom uit;
    schrijfitem(item, uit);
    const QByteArray record = uit.bytes();
    LeesStroom in(record);
    // The record was just written by this program, so it is read as the current version.
    in.versie = huidigeVersie;
    // The item is read into doel's pool, and warnings are dropped through an empty Melder.
    return leesitem(in, doel, Melder());
}

} // namespace

int kopieerRecht(KopieerGroep groep) {
    // The first eight groups follow the rights 0 to 7; the items are right 9.
    return groep == KopieerGroep::items ? 9 : int(groep);
}

std::vector<tstarter*> kopieervanafgids(tstartplanning& doel, tstartplanning& bron,
                                        const KopieerKeuze& keuze) {
    std::vector<tstarter*> nieuw;
    // The source's right gates every group: without it the result is empty and doel is unchanged.
    if (!bron.rechten[rechtGebruikAndereKolverpaden])
        return nieuw;
    using G = KopieerGroep;
    if (keuze[G::plaatjesKopEnKlok]) {
        doel.kopKleur = bron.kopKleur;
        doel.kleurUurwijzer = bron.kleurUurwijzer;
        doel.kleurMinuutwijzer = bron.kleurMinuutwijzer;
        doel.kleurSecondewijzer = bron.kleurSecondewijzer;
        doel.toonKlok = bron.toonKlok;
        doel.kopCentreren = bron.kopCentreren;
    }
    if (keuze[G::wwwAdres])
        doel.updateAdres = bron.updateAdres;
    if (keuze[G::titels]) {
        doel.kopRegel1 = bron.kopRegel1;
        doel.kopRegel2 = bron.kopRegel2;
        doel.kopRegel3 = bron.kopRegel3;
    }
    if (keuze[G::titelsItems]) {
        doel.subtitel = bron.subtitel;
        doel.titel = bron.titel;
    }
    if (keuze[G::layoutTitelsKop]) {
        doel.fontRegel1 = bron.fontRegel1;
        doel.fontRegel2 = bron.fontRegel2;
        doel.fontRegel3 = bron.fontRegel3;
    }
    if (keuze[G::layoutTitels]) {
        doel.fontSubtitel = bron.fontSubtitel;
        doel.fontTitel = bron.fontTitel;
    }
    if (keuze[G::layoutItems]) {
        doel.fontBoom = bron.fontBoom;
        doel.fontCommentaarKop = bron.fontCommentaarKop;
    }
    if (keuze[G::achtergrond]) {
        doel.boomKleur = bron.boomKleur;
        doel.titelKleur = bron.titelKleur;
        verhuis(doel.achtergrondBmp, bron.achtergrondBmp);
        verhuis(doel.achtergrondJpg, bron.achtergrondJpg);
    }
    if (keuze[G::plaatjesKopEnKlok]) {
        verhuis(doel.beeldLinksBmp, bron.beeldLinksBmp);
        verhuis(doel.beeldLinksJpg, bron.beeldLinksJpg);
        verhuis(doel.beeldMiddenBmp, bron.beeldMiddenBmp);
        verhuis(doel.beeldMiddenJpg, bron.beeldMiddenJpg);
        verhuis(doel.beeldRechtsBmp, bron.beeldRechtsBmp);
        verhuis(doel.beeldRechtsJpg, bron.beeldRechtsJpg);
    }
    // Only the root's children are copied, each with its subtree. A source without a root yields
    // no items.
    if (keuze[G::items] && bron.wortel) {
        for (const tstarter* item : bron.wortel->kinderen)
            nieuw.push_back(kopieItem(*item, doel));
    }
    return nieuw;
}

} // namespace kvp
