// Writes the synthetic guides that bench_gids measures, into the folder given as argument:
//   items10k.kvp    10,000 items with realistic names, paths and short comments
//   items100k.kvp   100,000 items of the same kind
//   plaatjes.kvp    a guide of about 50 MB of BMP, JPEG and rich-text bytes
// The guides are written with the guide writer itself (version 41).

#include "core/gidsbestand.h"
#include "platform/paden.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

using namespace kvp;

namespace {

// Item names draw a topic with kans() % 14; chapter names take hoofdstuk % 14, so chapter 1 gets
// "Spreidingsdiagram" and chapter 14 wraps to index 0.
const char* const onderwerpen[] = {"Gemiddelde en mediaan", "Spreidingsdiagram", "Lineaire functies",
                                   "Kansboom", "Normale verdeling", "Histogram", "Boxplot",
                                   "Exponentiele groei", "Goniometrie", "Vergelijkingen oplossen",
                                   "Steekproef", "Frequentietabel", "Kruistabel", "Regressie"};

// Sub-items j = 1 to 3 take programmaNamen[j % 5], so their suffixes are " (Plotrix)", "
// (Breinveld)" and " (Kaart)".
const char* const programmaNamen[] = {"Tellox", "Plotrix", "Breinveld", "Kaart", "Lessen"};

/// A rich-text comment of a few hundred bytes, as the editor would store one.
QByteArray commentaar(std::mt19937& kans, int n) {
    QByteArray tekst = "<html><body><p style=\"font-family:Arial\">Opdracht " +
                       QByteArray::number(n) + ": ";
    // Between 2 and 7 sentences, so comments vary from a little over a hundred to a few hundred
    // bytes.
    const int zinnen = 2 + int(kans() % 6);
    for (int i = 0; i < zinnen; ++i)
        tekst += QByteArray("Bekijk de gegevens in het bestand en beantwoord vraag ") +
                 QByteArray::number(i + 1) + ". ";
    return tekst + "</p></body></html>";
}

// Fills one item from its chapter and number; the number also names its files, so sub-item 3 of
// item 12 gets n = 123 and names such as "opgave123.tlx".
void vulItem(tstarter& it, std::mt19937& kans, int hoofdstuk, int n) {
    const std::string h = std::to_string(hoofdstuk);
    const std::string nr = std::to_string(n);
    const std::string map = "C:\\Lessen\\Wiskunde\\Hoofdstuk " + h + "\\";
    it.naam = "Opgave " + h + "." + nr + ": " + onderwerpen[kans() % std::size(onderwerpen)];
    // A draw from 0 to 9. Values that no case matches keep only the name, start numbers and
    // perhaps a comment.
    it.programmakeuze = int(kans() % 10);
    it.startTellox = int(kans() % 40);
    it.startPlotrix = 2000 + int(kans() % 10);
    switch (it.programmakeuze) {
    case soortTellox:
        it.telloxBestand = map + "data\\opgave" + nr + ".tlx";
        it.telloxOntop = "ontop\\h" + h + "\\tellox" + nr + ".rvf";
        it.telloxIni = "instellingen\\tellox.ini";
        it.telloxLes = "lessen\\statistiek" + h + ".les";
        break;
    case soortPlotrix:
        it.plotrixBestand = map + "grafieken\\functie" + nr + ".grf";
        it.plotrixOntop = "ontop\\h" + h + "\\plotrix" + nr + ".rvf";
        it.plotrixIni = "instellingen\\plotrix.ini";
        break;
    case soortAssociatie:
        it.associatieBestand = map + "werkbladen\\werkblad " + nr + ".doc";
        break;
    case soortBeeldGeluid:
        it.beeldGeluidBestand = "http://www.example.org/filmpjes/h" + h + "/uitleg" + nr + ".mp4";
        break;
    case soortExtraProgramma:
        it.extraProgramma = "C:\\Program Files\\Rekenmachine\\reken.exe";
        it.extraBestand = map + "reken" + nr + ".dat";
        break;
    case soortKolverpad:
        it.gidsBestand = "..\\Hoofdstuk " + h + "\\verdieping.kvp";
        break;
    case soortBreinveld:
        it.mindmapBestand = map + "breinkaarten\\kaart" + nr + ".brm";
        it.mindmapOntop = "ontop\\h" + h + "\\brein" + nr + ".rvf";
        break;
    case soortLessen:
        it.lessenBestand = map + "lessen\\les" + nr + ".les";
        break;
    case soortKaart:
        it.kaartBestand = "kaarten\\nederland.map";
        it.kaartOntop = "ontop\\kaart" + nr + ".rvf";
        it.kaartNummer = int(kans() % 200);
        break;
    default:
        break;
    }
    // Only every third number gets a comment and sets heeftCommentaar along with it. For sub-items
    // n = i * 10 + j, so n = 12 and n = 33 qualify.
    if (n % 3 == 0) {
        it.commentaar = tRVF{commentaar(kans, n)};
        it.heeftCommentaar = true;
    }
}

/// Chapters of 25 items, each item with three sub-items, until `aantal` items exist.
void maakItemGids(tstartplanning& g, int aantal) {
    // A fixed seed makes every run write the same guides.
    std::mt19937 kans(12345);
    g.wortel->kinderen.clear();
    int gemaakt = 0, hoofdstuk = 0;
    // Chapter headings count as items: a full chapter is 1 + 25 * (1 + 3) = 101 items. For 10,000
    // that is 99 full chapters (9,999), then a 100th chapter heading alone.
    while (gemaakt < aantal) {
        ++hoofdstuk;
        tstarter* h = g.nieuwItem();
        h->naam = "Hoofdstuk " + std::to_string(hoofdstuk) + ": " +
                  onderwerpen[hoofdstuk % std::size(onderwerpen)];
        g.wortel->kinderen.push_back(h);
        ++gemaakt;
        // Both inner loops also test gemaakt, so the last chapter is cut off at exactly `aantal`.
        for (int i = 1; i <= 25 && gemaakt < aantal; ++i) {
            tstarter* it = g.nieuwItem();
            vulItem(*it, kans, hoofdstuk, i);
            h->kinderen.push_back(it);
            ++gemaakt;
            for (int j = 1; j <= 3 && gemaakt < aantal; ++j) {
                tstarter* sub = g.nieuwItem();
                vulItem(*sub, kans, hoofdstuk, i * 10 + j);
                sub->naam += std::string(" (") + programmaNamen[j % std::size(programmaNamen)] + ")";
                it->kinderen.push_back(sub);
                ++gemaakt;
            }
        }
    }
}

QByteArray bmp(int breedte, int hoogte, std::mt19937& kans) {
    // Each row of 24-bit pixels is padded to a multiple of 4 bytes: 1200 wide gives (28800 + 31) /
    // 32 * 4 = 3600 bytes, and 900 rows make 3,240,000 bytes after the 54-byte header.
    const int rij = (breedte * 24 + 31) / 32 * 4;
    QByteArray b(54 + rij * hoogte, '\0');
    auto zet32 = [&b](int op, std::uint32_t v) { std::memcpy(b.data() + op, &v, 4); };
    b[0] = 'B';
    b[1] = 'M';
    zet32(2, b.size());
    zet32(10, 54);
    zet32(14, 40);
    zet32(18, breedte);
    zet32(22, hoogte);
    b[26] = 1;
    b[28] = 24;
    // The pixel data size goes at offset 34 of the 40-byte info header.
    zet32(34, rij * hoogte);
    // Random 32-bit words fill the pixels; the start index is clamped to size - 4 so no write
    // passes the end of the buffer.
    for (int i = 54; i < b.size(); i += 4)
        zet32(i < b.size() - 4 ? i : b.size() - 4, kans());
    return b;
}

// n random bytes written in 4-byte words (a remainder below 4 stays zero), then `begin` copied
// over the start and `eind` over the end. n must be at least the length of both markers.
QByteArray willekeurig(qsizetype n, std::mt19937& kans, const char* begin, const char* eind) {
    QByteArray b(n, '\0');
    for (qsizetype i = 0; i + 4 <= n; i += 4) {
        const std::uint32_t v = kans();
        std::memcpy(b.data() + i, &v, 4);
    }
    std::memcpy(b.data(), begin, std::strlen(begin));
    std::memcpy(b.data() + n - std::strlen(eind), eind, std::strlen(eind));
    return b;
}

/// About 50 MB: four bitmaps of 1200 x 900 (3.2 MB each), four JPEG pictures of 6 MB, two guide
/// blobs of 4 MB and twenty item comments of 500 KB.
void maakPlaatjesGids(tstartplanning& g) {
    std::mt19937 kans(777);
    g.beeldLinksBmp = tbitmap{bmp(1200, 900, kans)};
    g.achtergrondBmp = tbitmap{bmp(1200, 900, kans)};
    g.beeldMiddenBmp = tbitmap{bmp(1200, 900, kans)};
    g.beeldRechtsBmp = tbitmap{bmp(1200, 900, kans)};
    // The JPEG start-of-image and end-of-image markers, so the blobs begin and end as a JPEG does.
    const char* soi = "\xFF\xD8\xFF\xE0";
    const char* eoi = "\xFF\xD9";
    g.beeldLinksJpg = tjpegplaatje{willekeurig(6'000'000, kans, soi, eoi)};
    g.achtergrondJpg = tjpegplaatje{willekeurig(6'000'000, kans, soi, eoi)};
    g.beeldMiddenJpg = tjpegplaatje{willekeurig(6'000'000, kans, soi, eoi)};
    g.beeldRechtsJpg = tjpegplaatje{willekeurig(6'000'000, kans, soi, eoi)};
    // The guide blobs start with "{\rtf1" or "<html>" and end with "}" or "</html>", with random
    // bytes in between.
    g.oudeVoortekst = tRVF{willekeurig(4'000'000, kans, "{\\rtf1", "}")};
    g.gidsCommentaar = tRVF{willekeurig(4'000'000, kans, "<html>", "</html>")};
    g.wortel->kinderen.clear();
    for (int i = 0; i < 20; ++i) {
        tstarter* it = g.nieuwItem();
        vulItem(*it, kans, 1, i);
        it->commentaar = tRVF{willekeurig(500'000, kans, "<html>", "</html>")};
        g.wortel->kinderen.push_back(it);
    }
}

// schrijfgids receives only the guide, so the target path is set on it first; the size is then
// read back from the written file.
void bewaar(tstartplanning& g, const QString& map, const char* naam) {
    g.volledigPad = windowsPath(QDir(map).absoluteFilePath(QString::fromLatin1(naam)));
    schrijfgids(g);
    std::printf("%-16s %10lld bytes, %zu items\n", naam,
                QFileInfo(QDir(map).absoluteFilePath(QString::fromLatin1(naam))).size(),
                g.aantalItems());
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Exit code 2 for wrong usage, 1 when writing throws.
    if (argc != 2) {
        std::fprintf(stderr, "usage: maakgidsen FOLDER\n");
        return 2;
    }
    const QString map = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(map);
    try {
        // Each guide starts from a fresh tstartplanning, so the two item guides share nothing.
        for (auto [aantal, naam] : {std::pair{10'000, "items10k.kvp"}, {100'000, "items100k.kvp"}}) {
            tstartplanning g;
            maakItemGids(g, aantal);
            bewaar(g, map, naam);
        }
        tstartplanning g;
        maakPlaatjesGids(g);
        bewaar(g, map, "plaatjes.kvp");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}
