// Reading RTF tables: 5,000 and 50,000 rows, with and without \intbl in the rows; 2,000 and
// 20,000 rows that each hold a nested table of two rows; and 5,000 and 50,000 paragraphs that go
// down into a nested table and back up (each descent opens a table and reads ahead for its row's
// borders). Prints the time of each and the ratio of the large to the small one (10 for a reader
// whose time is linear in the document), in one run. The times are the processor time of the
// reading, so that other work on a shared machine does not change the ratios much.
//
//   bench_rtf

#include "richtext/rtflezer.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdio>
#include <ctime>

namespace {

QByteArray tabel(int rijen, bool intbl) {
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}Voor\\par ";
    const QByteArray cel = intbl ? "\\pard\\intbl " : "";
    for (int i = 0; i < rijen; ++i)
        rtf += "\\trowd\\cellx1500\\cellx3000\\cellx4500" + cel + "Rij " + QByteArray::number(i) +
               "\\cell" + cel + " tekst\\cell" + cel + " meer\\cell\\row\n";
    return rtf + "\\pard Na\\par}";
}

// Every row holds, in its first cell, a table of two rows, as LibreOffice writes it.
QByteArray genesteTabellen(int rijen) {
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}Voor\\par ";
    const QByteArray binnenrij =
        "\\pard\\intbl\\itap2 a\\nestcell\\pard\\intbl\\itap2 b\\nestcell{\\*\\nesttableprops"
        "\\trowd\\cellx1000\\cellx2000\\nestrow}{\\nonesttables\\par}";
    for (int i = 0; i < rijen; ++i)
        rtf += "\\trowd\\cellx3000\\cellx4500\\pard\\intbl Rij " + QByteArray::number(i) + "\\par" +
               binnenrij + binnenrij + "\\pard\\intbl\\cell\\pard\\intbl meer\\cell\\row\n";
    return rtf + "\\pard Na\\par}";
}

// Paragraphs in one cell that alternate between a nested table and the cell, without ends of
// rows or cells.
QByteArray wisselendNiveau(int keer) {
    return "{\\rtf1\\ansi Voor\\par\\trowd\\cellx3000" +
           QByteArray("\\pard\\intbl\\itap2 x\\pard\\intbl y ").repeated(keer) +
           "\\cell\\row\\pard Na\\par}";
}

double seconden(const QByteArray& rtf) {
    QTextDocument doc;
    const std::clock_t begin = std::clock();
    kvp::leesRtf(rtf, doc);
    return double(std::clock() - begin) / CLOCKS_PER_SEC;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    for (bool intbl : {true, false}) {
        const double klein = seconden(tabel(5000, intbl));
        const double groot = seconden(tabel(50000, intbl));
        std::printf(
            "RTF-tabel %s \\intbl: 5.000 rijen %.2f s, 50.000 rijen %.2f s, verhouding %.1f\n",
            intbl ? "met" : "zonder", klein, groot, groot / klein);
    }
    {
        const double klein = seconden(genesteTabellen(2000));
        const double groot = seconden(genesteTabellen(20000));
        std::printf("RTF-tabel met geneste tabellen: 2.000 rijen %.2f s, 20.000 rijen %.2f s, "
                    "verhouding %.1f\n",
                    klein, groot, groot / klein);
    }
    {
        const double klein = seconden(wisselendNiveau(5000));
        const double groot = seconden(wisselendNiveau(50000));
        std::printf(
            "Wisselend nestniveau: 5.000 keer %.2f s, 50.000 keer %.2f s, verhouding %.1f\n", klein,
            groot, groot / klein);
    }
    return 0;
}
