/*
 * Serializes a tstartplanning guide into the exact byte layout of a chosen file version. One
 * VersieSchrijver holds the version and a SchrijfStroom. Its gids method writes the version number
 * and, from version 33, the validity date. It then calls item on the root, which recurses
 * depth-first through the tree, and finishes with the guide-level fields. Each field is guarded by
 * the lowest version that held it. The order of the writes is the file layout itself, so moving
 * any write changes what a reader sees. schrijfVersie makes a fresh writer per call, runs gids
 * once and takes the bytes out of the stream.
 */
#include "support/versieschrijver.h"

#include "core/stroom.h"

namespace kvp::test {

namespace {

// Lives only inside one schrijfVersie call, so the options it holds by reference outlive it.
class VersieSchrijver {
public:
    VersieSchrijver(std::int32_t versie, const VersieOpties& opties)
        : v_(versie), opties_(opties) {}

    // Public so that schrijfVersie can take the finished bytes out after gids has run.
    SchrijfStroom s;

    // Writes one item's header (name, child count, marker), then all its children recursively,
    // then its own fields. In the file, an item's descendants therefore sit between its header and
    // its body.
    void item(const tstarter& it) {
        schrijftekst(s, it.naam);
        s.schrijfgetal(std::int32_t(it.kinderen.size()));
        // The empty-name check keeps default options from matching an item whose name is empty.
        const bool verkeerd =
            !opties_.verkeerdeMarkerBij.empty() && it.naam == opties_.verkeerdeMarkerBij;
        // The marker is the stream position just past the 4-byte marker itself: at position 100 it
        // stores 104, or 105 for the item named in verkeerdeMarkerBij.
        s.schrijfgetal(std::int32_t(s.positie() + 4 + (verkeerd ? 1 : 0)));
        for (const tstarter* kind : it.kinderen)
            item(*kind);
        // From version 19 an RTF flag comes before the comment; older versions instead put two
        // filler bytes after it.
        if (v_ >= 19) {
            s.schrijfvlag(it.commentaarIsRtf);
            commentaar(it);
        } else {
            commentaar(it);
            s.schrijf("\xAB\xCD", 2); // two bytes the reader drops
        }
        s.schrijfgetal(it.programmakeuze);
        for (std::int32_t g :
             {it.oudGetal1, it.oudGetal2, it.oudGetal3, it.oudGetal4, it.oudGetal5, it.oudGetal6})
            s.schrijfgetal(g);
        for (const ItemTekst* t : {&it.telloxBestand, &it.telloxIni, &it.plotrixBestand,
                                   &it.plotrixIni, &it.extraProgramma})
            schrijftekst(s, *t);
        s.schrijfgetal(it.startPlotrix);
        s.schrijfgetal(it.startTellox);
        schrijftekst(s, it.extraBestand);
        if (v_ >= 2)
            schrijftekst(s, it.associatieBestand);
        if (v_ >= 8)
            schrijftekst(s, it.gidsBestand);
        if (v_ >= 10)
            s.schrijfvlag(it.heeftCommentaar);
        if (v_ >= 13)
            schrijftekst(s, it.beeldGeluidBestand);
        if (v_ >= 15)
            schrijftekst(s, it.mindmapBestand);
        if (v_ >= 18) {
            schrijftekst(s, it.plotrixOntop);
            schrijftekst(s, it.telloxOntop);
        }
        // Written before the version-21 field, because the layout puts the second ontop pair here
        // and not in version order.
        if (v_ >= 39) {
            schrijftekst(s, it.plotrixOntop2);
            schrijftekst(s, it.telloxOntop2);
        }
        if (v_ >= 21)
            schrijftekst(s, it.mindmapOntop);
        if (v_ >= 22) {
            schrijftekst(s, it.lessenOntop);
            schrijftekst(s, it.lessenBestand);
        }
        if (v_ >= 30) {
            schrijftekst(s, it.kaartOntop);
            schrijftekst(s, it.kaartBestand);
        }
        // The map numbers come after the version-30 texts although they date from version 22; the
        // layout decides the order, not the version number.
        if (v_ >= 22) {
            s.schrijfgetal(it.kaartNummer);
            s.schrijfgetal(it.kaartWeergave);
            s.schrijfgetal(it.kaartNiveau);
        }
        if (v_ >= 29) {
            s.schrijfgetal(it.ontopLinks);
            s.schrijfgetal(it.ontopBreedte);
            s.schrijfgetal(it.ontopBoven);
            s.schrijfgetal(it.ontopHoogte);
        }
        if (v_ >= 31) {
            schrijftekst(s, it.telloxQnBestand);
            schrijftekst(s, it.plotrixQnBestand);
        }
        if (v_ >= 32)
            s.schrijfvlag(it.ontopTonen);
        if (v_ >= 36) {
            schrijftekst(s, it.plotrixLes);
            schrijftekst(s, it.telloxLes);
        }
        if (v_ >= 38) {
            s.schrijfgetal(it.tussenruimte);
            s.schrijfgetal(it.commentaarBreedte);
            s.schrijfgetal(it.maatC);
        }
        if (v_ >= 40) {
            schrijftekst(s, it.reserveTekst1);
            schrijftekst(s, it.reserveTekst2);
            schrijftekst(s, it.reserveTekst3);
            s.schrijfgetal(it.reserveGetal1);
            s.schrijfgetal(it.reserveGetal2);
            s.schrijfvlag(it.reserveVlag1);
            s.schrijfvlag(it.reserveVlag2);
            s.schrijfvlag(it.reserveVlag3);
        }
    }

    // The version number is written first so that a reader can pick the layout for everything that
    // follows.
    void gids(const tstartplanning& g) {
        s.schrijfgetal(v_);
        if (v_ >= 33)
            s.schrijfdatumtijd(g.geldigTot);
        item(*g.wortel);
        // Below version 12, three fixed texts sit between the item tree and the header lines;
        // their content does not matter to the reader.
        if (v_ < 12)
            for (const char* t : {"oud een", "oud twee", "oud drie"})
                schrijftekst(s, t);
        for (const std::string* t :
             {&g.kopRegel1, &g.kopRegel2, &g.subtitel, &g.kopRegel3, &g.titel})
            schrijftekst(s, *t);
        bitmap(g.beeldLinksBmp);
        bitmap(g.achtergrondBmp);
        schrijftekst(s, g.oudeTekst1);
        schrijftekst(s, g.oudeTekst2);
        if (v_ >= 3)
            for (const tlettertype* f : {&g.fontRegel1, &g.fontRegel2, &g.fontRegel3})
                schrijffont(s, *f);
        if (v_ >= 6)
            for (const tlettertype* f : {&g.fontSubtitel, &g.fontTitel, &g.fontBoom})
                schrijffont(s, *f);
        if (v_ >= 27)
            schrijffont(s, g.fontCommentaarKop);
        if (v_ >= 3) {
            s.schrijfkleur(g.boomKleur);
            s.schrijfkleur(g.kopKleur);
        }
        if (v_ >= 20)
            s.schrijfvlag(g.voortekstIsRtf);
        if (v_ >= 4)
            g.oudeVoortekst.schrijfnaar(s);
        if (v_ >= 7) {
            s.schrijfkleur(g.titelKleur);
            s.schrijfgetal(g.boomBreedte);
            s.schrijfvlag(g.logboek);
            s.schrijfgetal(g.commentaarHoogte);
            s.schrijfgetal(g.onderCommentaarHoogte);
            s.schrijfgetal(g.maatA);
            s.schrijfgetal(g.margeLinks);
            // The same slot holds maatB for versions 7 to 36 and commentaarBreedte from version
            // 37.
            s.schrijfgetal(v_ < 37 ? g.maatB : g.commentaarBreedte);
            s.schrijfgetal(g.tussenruimte);
            s.schrijfgetal(g.maatC);
            s.schrijfgetal(g.margeOnder);
            s.schrijfgetal(g.margeBoven);
        }
        if (v_ >= 9)
            schrijftekst(s, g.studieadvies);
        if (v_ >= 5) {
            jpeg(g.beeldLinksJpg);
            jpeg(g.achtergrondJpg);
        }
        if (v_ >= 24) {
            bitmap(g.beeldMiddenBmp);
            jpeg(g.beeldMiddenJpg);
        }
        if (v_ >= 25) {
            bitmap(g.beeldRechtsBmp);
            jpeg(g.beeldRechtsJpg);
        }
        if (v_ >= 11)
            for (std::int32_t p : {g.regel1Links, g.regel2Links, g.regel3Links, g.regel1Boven,
                                   g.regel2Boven, g.regel3Boven})
                s.schrijfgetal(p);
        if (v_ >= 16)
            s.schrijfvlag(g.kopCentreren);
        if (v_ >= 17)
            s.schrijfgetal(g.oudGetal);
        if (v_ >= 23) {
            s.schrijfvlag(g.toonKlok);
            s.schrijfkleur(g.kleurUurwijzer);
            s.schrijfkleur(g.kleurMinuutwijzer);
            s.schrijfkleur(g.kleurSecondewijzer);
        }
        if (v_ >= 28)
            s.schrijfgetal(g.icoon);
        if (v_ >= 26)
            schrijftekst(s, g.updateAdres);
        if (v_ >= 34)
            s.schrijfvlag(g.bewaarRelatief);
        // Writes one flag per entry of rechten, so the count comes from that container's size.
        if (v_ >= 35)
            for (bool r : g.rechten)
                s.schrijfvlag(r);
        if (v_ >= 40) {
            schrijftekst(s, g.reserveTekst1);
            schrijftekst(s, g.reserveTekst2);
            schrijftekst(s, g.reserveTekst3);
            s.schrijfgetal(g.reserveGetal1);
            s.schrijfgetal(g.reserveGetal2);
            s.schrijfvlag(g.reserveVlag1);
            s.schrijfvlag(g.reserveVlag2);
            s.schrijfvlag(g.reserveVlag3);
        }
        // No field is added above 41, so any higher version number produces the version-41 layout.
        if (v_ >= 41)
            g.gidsCommentaar.schrijfnaar(s);
    }

private:
    // A presence flag, then the blob only when it is present.
    void commentaar(const tstarter& it) {
        s.schrijfvlag(it.commentaar.has_value());
        if (it.commentaar)
            it.commentaar->schrijfnaar(s);
    }
    // A presence flag, then the picture's bytes only when the picture is present.
    void bitmap(const std::optional<tbitmap>& b) {
        s.schrijfvlag(b.has_value());
        if (b)
            s.schrijf(b->bytes);
    }
    void jpeg(const std::optional<tjpegplaatje>& j) {
        s.schrijfvlag(j.has_value());
        if (!j)
            return;
        // Only from version 7 is the picture preceded by its byte count.
        if (v_ >= 7)
            s.schrijfgetal(std::int32_t(j->bytes.size()));
        s.schrijf(j->bytes); // versions 5 and 6: no count, the picture runs to the end
    }

    std::int32_t v_;
    const VersieOpties& opties_;
};

} // namespace

// Writes the whole guide with a new writer and returns its bytes.
QByteArray schrijfVersie(const tstartplanning& gids, std::int32_t versie,
                         const VersieOpties& opties) {
    VersieSchrijver w(versie, opties);
    w.gids(gids);
    return w.s.neemBytes();
}

} // namespace kvp::test
