/*
 * Records each winExec and shellOpen call, with the current folder at that moment, in starts, and
 * answers with gelukt so a test can play a refused start. regels turns the record into lines for
 * comparing.
 */
#include "support/opnamestarter.h"

#include "platform/ansi.h"
#include "platform/paden.h"

namespace kvp::test {

bool OpnameStarter::winExec(const std::string& commandLine) {
    starts.push_back({Start::Soort::winExec, commandLine, currentFolder()});
    return gelukt;
}

bool OpnameStarter::shellOpen(const std::string& name) {
    starts.push_back({Start::Soort::shellOpen, name, currentFolder()});
    return gelukt;
}

QStringList OpnameStarter::regels() const {
    QStringList uit;
    for (const Start& s : starts)
        uit << (s.soort == Start::Soort::winExec ? QStringLiteral("winExec ")
                                                 : QStringLiteral("shellOpen ")) +
                   fromAnsi(s.tekst);
    return uit;
}

} // namespace kvp::test
