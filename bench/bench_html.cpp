// Reading deeply nested HTML comments: 5,000 and 40,000 nested <div>, and 500 and 4,000 nested
// tables, each around one word. Prints the time of loading and laying out each and the ratio of
// the large to the small one (8 for a reader whose time is linear in the text), in one run. The
// times are the processor time, so that other work on a shared machine does not change the
// ratios much.
//
//   bench_html

#include "richtext/geslotendocument.h"
#include "richtext/tekstdocument.h"

#include <QGuiApplication>
#include <cstdio>
#include <ctime>

namespace {

QByteArray genest(const QByteArray& open, const QByteArray& sluit, int diepte) {
    return "<html><body>" + open.repeated(diepte) + "kern" + sluit.repeated(diepte) +
           "</body></html>";
}

double seconden(const QByteArray& html) {
    kvp::GeslotenDocument doc;
    const std::clock_t begin = std::clock();
    kvp::laadDocument(html, doc);
    doc.setTextWidth(600);
    (void)doc.size();
    return double(std::clock() - begin) / CLOCKS_PER_SEC;
}

void meet(const char* wat, const QByteArray& open, const QByteArray& sluit, int klein, int groot) {
    const double a = seconden(genest(open, sluit, klein));
    const double b = seconden(genest(open, sluit, groot));
    std::printf("%s: %d diep %.3f s, %d diep %.3f s, verhouding %.1f\n", wat, klein, a, groot, b,
                a > 0 ? b / a : 0.0);
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    meet("Geneste <div>", "<div>", "</div>", 5000, 40000);
    meet("Geneste tabellen", "<table><tr><td>", "</td></tr></table>", 500, 4000);
    return 0;
}
