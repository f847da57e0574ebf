// libFuzzer target for the rich-text codec: the RTF reader on any bytes, the document built from
// them laid out and written to the own format and read back, and loading by first bytes (own
// format, HTML, RTF or the readable-text fallback).

#include "richtext/geslotendocument.h"
#include "richtext/rtflezer.h"
#include "richtext/tekstdocument.h"
#include "tekstopstart.h"

#include <QCoreApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kvp::fuzz::startTekstFuzzer("fuzz_rtf");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        kvp::GeslotenDocument doc;
        kvp::leesRtf(bytes, doc);
        doc.setTextWidth(400);
        (void)doc.size(); // lays the document out: tables and pictures are measured
        kvp::GeslotenDocument terug;
        kvp::laadDocument(kvp::bewaarDocument(doc), terug);
    }
    {
        kvp::GeslotenDocument doc;
        kvp::laadDocument(bytes, doc);
    }
    // Qt trims its font and picture caches on timers; without an event loop they would only grow.
    static unsigned teller = 0;
    if (++teller % 64 == 0)
        QCoreApplication::processEvents();
    return 0;
}
