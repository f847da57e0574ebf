/*
 * Builds test inputs: synthetic BMP and JPEG byte arrays, and a guide in which every stored field
 * is set. maakVolleGids creates items through the guide and links them into the tree. It fills
 * each item with vulItem using a counter that rises in creation order, so no two items share
 * values. It then sets every guide field, taking its pictures from maakBmp and maakJpeg. The sizes
 * and values are chosen so that a field written in the wrong slot or with the wrong length shows
 * up as a mismatch.
 */
#include "support/voorbeeldgids.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace kvp::test {

namespace {

// Copies in host byte order at offset op; the caller keeps op plus the width inside the array.
void zet32(QByteArray& b, int op, std::uint32_t v) {
    std::memcpy(b.data() + op, &v, 4);
}
void zet16(QByteArray& b, int op, std::uint16_t v) {
    std::memcpy(b.data() + op, &v, 2);
}

} // namespace

QByteArray maakBmp(int breedte, int hoogte, int bits) {
    // Only images of 8 bits or fewer get a colour table, with 2^bits entries: 1 bit gives 2
    // entries and 8 bits gives 256.
    const int kleuren = bits <= 8 ? (1 << bits) : 0;
    // Each row is padded to a multiple of 4 bytes: width 5 at 24 bits gives (120 + 31) / 32 * 4 =
    // 16 bytes.
    const int rij = (breedte * bits + 31) / 32 * 4;
    // A negative height means top-down rows but the same number of rows, hence the absolute value.
    const int pixels = rij * std::abs(hoogte);
    // 14-byte file header, 40-byte info header, then 4 bytes per colour-table entry before the
    // pixels.
    const int begin = 14 + 40 + kleuren * 4;
    QByteArray b(begin + pixels, '\0');
    b[0] = 'B';
    b[1] = 'M';
    zet32(b, 2, b.size());
    zet32(b, 10, begin);
    zet32(b, 14, 40);
    zet32(b, 18, breedte);
    // A negative height is stored as its two's complement bit pattern.
    zet32(b, 22, std::uint32_t(hoogte));
    zet16(b, 26, 1);
    zet16(b, 28, bits);
    zet32(b, 34, pixels);
    zet32(b, 38, 2835);
    zet32(b, 42, 2835);
    // The colour table starts at 54, directly after both headers.
    for (int i = 0; i < kleuren; ++i)
        zet32(b, 54 + 4 * i, std::uint32_t(i * 0x010203));
    // Width and bit depth enter the pattern, so images of different shapes get different pixel
    // bytes.
    for (int i = 0; i < pixels; ++i)
        b[begin + i] = char((i * 7 + breedte + bits) & 0xFF);
    return b;
}

QByteArray maakJpeg(int grootte, char zaad) {
    // At least 4 bytes, so the start and end markers never overlap; at size 5 one pattern byte
    // sits between them.
    QByteArray b(grootte < 4 ? 4 : grootte, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char(zaad + i * 13);
    b[0] = char(0xFF);
    b[1] = char(0xD8);
    b[b.size() - 2] = char(0xFF);
    b[b.size() - 1] = char(0xD9);
    return b;
}

void vulItem(tstarter& it, int n) {
    const std::string s = std::to_string(n);
    // Alternates with n, so neighbouring items differ in this flag as well.
    it.commentaarIsRtf = n % 2 == 0;
    it.startPlotrix = 2000 + n;
    it.startTellox = 30 + n;
    it.commentaar = tRVF{QByteArray("{\\rtf1 commentaar ") + QByteArray::number(n) + "}"};
    it.programmakeuze = n % 10;
    it.oudGetal1 = 101 + n;
    it.oudGetal2 = 102 + n;
    it.oudGetal3 = 103 + n;
    it.oudGetal4 = 104 + n;
    it.oudGetal5 = 105 + n;
    it.oudGetal6 = 106 + n;
    it.telloxBestand = "C:\\lessen\\data" + s + ".tlx";
    it.telloxIni = "tellox" + s + ".ini";
    it.plotrixBestand = "grafiek\\plot" + s + ".grf";
    it.plotrixIni = "plotrix" + s + ".ini";
    it.extraProgramma = "C:\\Program Files\\Extra\\extra" + s + ".exe";
    it.telloxOntop = "ontop\\t" + s + ".rvf";
    it.telloxOntop2 = "ontop\\t" + s + "b.rvf";
    it.plotrixOntop = "ontop\\p" + s + ".rvf";
    it.plotrixOntop2 = "ontop\\p" + s + "b.rvf";
    it.mindmapOntop = "ontop\\m" + s + ".rvf";
    it.kaartOntop = "ontop\\k" + s + ".rvf";
    it.lessenOntop = "ontop\\l" + s + ".rvf";
    it.telloxLes = "les\\tellox" + s + ".les";
    it.plotrixLes = "les\\plotrix" + s + ".les";
    it.mindmapBestand = "brein" + s + ".brm";
    it.kaartBestand = "kaart" + s + ".map";
    it.lessenBestand = "lessen" + s + ".les";
    it.gidsBestand = "http://www.example.org/gids" + s + ".kvp";
    it.kaartNummer = 40 + n;
    it.kaartWeergave = (n % 5) + 1;
    it.kaartNiveau = (n % 4) + 1;
    it.extraBestand = "extra" + s + ".dat";
    it.associatieBestand = "documenten\\caf\xE9 " + s + ".doc";
    it.beeldGeluidBestand = "beeld\\film" + s + ".avi";
    it.ontopTonen = false;
    it.heeftCommentaar = true;
    it.ontopLinks = 11 + n;
    it.ontopBreedte = 12 + n;
    it.ontopBoven = 13 + n;
    it.ontopHoogte = 14 + n;
    it.telloxQnBestand = "export\\t" + s + ".qntlx";
    it.plotrixQnBestand = "export\\p" + s + ".qngrf";
    it.tussenruimte = 150 + n;
    it.commentaarBreedte = 400 + n;
    it.maatC = 60 + n;
    it.reserveTekst1 = "r1-" + s;
    it.reserveTekst2 = "r2-" + s;
    it.reserveTekst3 = "r3-" + s;
    it.reserveGetal1 = -1000 - n;
    it.reserveGetal2 = 1000 + n;
    it.reserveVlag1 = false;
    it.reserveVlag2 = n % 2 == 1;
    it.reserveVlag3 = false;
}

std::unique_ptr<tstartplanning> maakVolleGids() {
    auto g = std::make_unique<tstartplanning>();
    g->geefAlleItemsVrij();
    g->wortel = g->nieuwItem();
    g->wortel->naam = "Wortel \xE9\xE8";
    vulItem(*g->wortel, 0);
    // Three levels: two top-level items, the first with two children, one of which has a child.
    int n = 1;
    // Items are numbered 1 to 5 in creation order: the first chapter, its two exercises, the
    // sub-exercise and the second chapter.
    auto kind = [&](tstarter* ouder, const std::string& naam) {
        tstarter* it = g->nieuwItem();
        it->naam = naam;
        vulItem(*it, n++);
        ouder->kinderen.push_back(it);
        return it;
    };
    tstarter* a = kind(g->wortel, "Hoofdstuk \xE9\xE9n");
    kind(a, "Opgave 1.1");
    tstarter* b = kind(a, "Opgave 1.2");
    tstarter* c = kind(b, "Opgave 1.2a");
    c->commentaar = tRVF{}; // present but empty
    tstarter* d = kind(g->wortel, "Hoofdstuk twee");
    d->commentaar.reset(); // no comment at all
    d->programmakeuze = soortEinde;

    g->regel1Links = 301;
    g->regel1Boven = 12;
    g->regel2Links = 302;
    g->regel2Boven = 52;
    g->regel3Links = 303;
    g->regel3Boven = 75;
    g->kopCentreren = false;
    g->kopRegel1 = "Het Caf\xE9 College";
    g->kopRegel2 = "Klas 4b \x80";
    g->kopRegel3 = "Naam: ________";
    g->subtitel = "Statistiek \"deel 2\"";
    g->titel = "Hoofdtitel\twiskunde";
    g->beeldLinksBmp = tbitmap{maakBmp(5, 3, 24)};
    // Width 17 at 1 bit is (17 + 31) / 32 * 4 = 4 bytes per row; the negative height makes the
    // rows top-down.
    g->achtergrondBmp = tbitmap{maakBmp(17, -4, 1)};
    g->beeldMiddenBmp = tbitmap{maakBmp(9, 7, 8)};
    g->beeldRechtsBmp = tbitmap{maakBmp(3, 3, 32)};
    g->beeldLinksJpg = tjpegplaatje{maakJpeg(300, 1)};
    // The four JPEGs have different lengths, so a byte count written or read in the wrong place
    // breaks the rest of the file.
    g->achtergrondJpg = tjpegplaatje{maakJpeg(2000, 2)};
    g->beeldMiddenJpg = tjpegplaatje{maakJpeg(40, 3)};
    g->beeldRechtsJpg = tjpegplaatje{maakJpeg(5, 4)};
    g->boomBreedte = 250;
    g->oudeTekst1 = "oude tekst een";
    g->oudeTekst2 = "oude tekst twee";
    g->studieadvies = "advies.htm";
    g->boomKleur = 0x123456;
    g->kopKleur = 0x80000005;
    g->titelKleur = 0x00ABCDEF;
    g->fontRegel1 = {"Arial", 15, -21, 1, 0x0000FF};
    g->fontRegel2 = {"Times New Roman", 1, -13, 2, 0x00FF00};
    g->fontRegel3 = {"Courier New", 2, -14, 0, 0xFF0000};
    g->fontSubtitel = {"Verdana", 4, -15, 1, 0x010203};
    g->fontTitel = {"Tahoma", 8, -16, 2, 0x040506};
    g->fontBoom = {"Comic Sans MS", 3, 17, 1, 0x80000012};
    g->fontCommentaarKop = {"Georgia", 12, -18, 0, 0x070809};
    // The explicit length of 22 keeps the embedded zero byte, so the blob survives only if it is
    // handled by length.
    g->oudeVoortekst = tRVF{QByteArray("oude voortekst\0met nul", 22)};
    g->voortekstIsRtf = true;
    g->logboek = true;
    g->commentaarHoogte = 81;
    g->onderCommentaarHoogte = 52;
    g->maatA = 82;
    g->margeLinks = 92;
    g->maatB = 106;
    g->tussenruimte = 107;
    g->maatC = 50;
    g->commentaarBreedte = 333;
    g->margeOnder = 44;
    g->margeBoven = 45;
    g->oudGetal = 7;
    g->kleurUurwijzer = 0x111111;
    g->kleurMinuutwijzer = 0x222222;
    g->kleurSecondewijzer = 0x333333;
    g->toonKlok = false;
    g->updateAdres = "http://www.example.org/update/";
    g->icoon = 4;
    g->geldigTot = 60000.25;
    g->bewaarRelatief = true;
    // Gives the pattern false, true, true, false and so on.
    for (std::size_t i = 0; i < g->rechten.size(); ++i)
        g->rechten[i] = i % 3 != 0;
    g->reserveTekst1 = "basis\\";
    g->reserveTekst2 = "reserve twee";
    g->reserveTekst3 = "reserve drie";
    g->reserveGetal1 = 1;
    g->reserveGetal2 = -2;
    g->reserveVlag1 = false;
    g->reserveVlag2 = false;
    g->reserveVlag3 = false;
    g->gidsCommentaar = tRVF{QByteArray("<html>gidscommentaar</html>")};
    return g;
}

} // namespace kvp::test
