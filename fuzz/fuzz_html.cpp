// libFuzzer target for comments in HTML: any bytes read as HTML (behind "<html>", so loading takes
// the HTML reader) into a document that loads nothing it names, laid out, written to the own
// format and read back. Finds slow nesting and anything the reader or the layout cannot take.

#include "richtext/geslotendocument.h"
#include "richtext/tekstdocument.h"
#include "tekstopstart.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kvp::fuzz::startTekstFuzzer("fuzz_html");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray html =
        "<html>" + QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        kvp::GeslotenDocument doc;
        kvp::laadDocument(html, doc);
        doc.setTextWidth(400);
        (void)doc.size(); // lays the document out: tables and pictures are measured
        kvp::GeslotenDocument terug;
        kvp::laadDocument(kvp::bewaarDocument(doc), terug);
    }
    // Qt trims its font and picture caches on timers; without an event loop they would only grow.
    static unsigned teller = 0;
    if (++teller % 64 == 0)
        QCoreApplication::processEvents();
    return 0;
}
