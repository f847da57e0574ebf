/*
 * Converts between the guide's layout fields and the flat tindeling the window works with, and
 * writes the original layout values into a guide or an item. The three header lines are reached
 * through a table of member pointers, so indelingVan and neemIndelingOver walk them with the same
 * index i that picks regelLinks[i] and regelBoven[i].
 */
#include "core/indeling.h"

namespace kvp {

namespace {

struct Regel {
    std::int32_t tgidsvelden::*links;
    std::int32_t tgidsvelden::*boven;
};
// Entry i pairs the left and top fields of header line i+1; the order here is the order of
// tindeling's arrays, so swapping two entries would swap those lines between guide and window.
constexpr std::array<Regel, 3> regels{{{&tgidsvelden::regel1Links, &tgidsvelden::regel1Boven},
                                       {&tgidsvelden::regel2Links, &tgidsvelden::regel2Boven},
                                       {&tgidsvelden::regel3Links, &tgidsvelden::regel3Boven}}};

} // namespace

tindeling indelingVan(const tgidsvelden& g) {
    tindeling uit;
    uit.boomBreedte = g.boomBreedte;
    uit.margeLinks = g.margeLinks;
    uit.onderCommentaarHoogte = g.onderCommentaarHoogte;
    uit.commentaarBreedte = g.commentaarBreedte;
    uit.tussenruimte = g.tussenruimte;
    uit.margeOnder = g.margeOnder;
    uit.margeBoven = g.margeBoven;
    for (std::size_t i = 0; i < regels.size(); ++i) {
        uit.regelLinks[i] = g.*regels[i].links;
        uit.regelBoven[i] = g.*regels[i].boven;
    }
    return uit;
}

// pagina and kop choose independently which half is copied; with both false the guide is left as
// it was.
void neemIndelingOver(tgidsvelden& g, const tindeling& indeling, bool pagina, bool kop) {
    if (pagina) {
        g.boomBreedte = indeling.boomBreedte;
        g.margeLinks = indeling.margeLinks;
        g.onderCommentaarHoogte = indeling.onderCommentaarHoogte;
        g.commentaarBreedte = indeling.commentaarBreedte;
        g.tussenruimte = indeling.tussenruimte;
        g.margeOnder = indeling.margeOnder;
        g.margeBoven = indeling.margeBoven;
    }
    if (kop) {
        for (std::size_t i = 0; i < regels.size(); ++i) {
            g.*regels[i].links = indeling.regelLinks[i];
            g.*regels[i].boven = indeling.regelBoven[i];
        }
    }
}

// Also resets commentaarHoogte, maatA and maatB, which tindeling does not carry, so
// neemIndelingOver never copies them.
void zetOriginelePaginaPosities(tgidsvelden& g) {
    g.boomBreedte = 320;
    g.commentaarHoogte = 79;
    g.onderCommentaarHoogte = 51;
    g.maatA = 79;
    g.margeLinks = 91;
    g.maatB = 105;
    g.tussenruimte = 105;
    g.maatC = 49;
    g.commentaarBreedte = 301;
    g.margeOnder = 40;
    g.margeBoven = 40;
}

void zetOriginelekopPosities(tgidsvelden& g) {
    g.regel1Links = g.regel2Links = g.regel3Links = 201;
    g.regel1Boven = 11;
    g.regel2Boven = 41;
    g.regel3Boven = 74;
}

void zetOriginelePosities(tstarter& item) {
    item.tussenruimte = 105;
    item.commentaarBreedte = 301;
    item.maatC = 49;
}

} // namespace kvp
