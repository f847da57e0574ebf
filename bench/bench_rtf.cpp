// Reading RTF tables: 5,000 and 50,000 rows, with and without \intbl in the rows, in one run.
// Prints the time of each and the ratio of the large to the small one (10 for a reader whose
// time is linear in the document).
//
//   bench_rtf

#include "richtext/rtflezer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdio>

namespace {

QByteArray tabel(int rijen, bool intbl) {
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}Voor\\par ";
    const QByteArray cel = intbl ? "\\pard\\intbl " : "";
    for (int i = 0; i < rijen; ++i)
        rtf += "\\trowd\\cellx1500\\cellx3000\\cellx4500" + cel + "Rij " + QByteArray::number(i) +
               "\\cell" + cel + " tekst\\cell" + cel + " meer\\cell\\row\n";
    return rtf + "\\pard Na\\par}";
}

double seconden(const QByteArray& rtf) {
    QTextDocument doc;
    QElapsedTimer t;
    t.start();
    kvp::leesRtf(rtf, doc);
    return double(t.nsecsElapsed()) / 1e9;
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
    return 0;
}
