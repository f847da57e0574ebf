// kvp update GUIDE: updates a guide from its update address, as the "Update" command does: the
// package is downloaded, checked and unpacked over the guide's folder, and the guide is read
// again. Prints the messages the window would show (a refused package as an error, on standard
// error); exit code 0 only when the new guide was read. Ctrl+C (or SIGTERM) cancels as the
// window's Cancel does: the download or unpacking stops, the folder stays as it was, and kvp
// exits with 130.

#include "opdrachten.h"

#include "platform/fout.h"
#include "tools/bijwerken.h"

#include <atomic>
#include <csignal>
#include <cstdio>

namespace kvp::cli {

namespace {

std::atomic<bool> gestopt{false};

extern "C" void stop(int) {
    gestopt = true;
}

/// Catches Ctrl+C and SIGTERM for its lifetime; the progress asks gestopt.
struct StopOpSignaal {
    StopOpSignaal() {
        struct sigaction actie {};
        actie.sa_handler = stop;
        sigemptyset(&actie.sa_mask);
        sigaction(SIGINT, &actie, &vorigeInt);
        sigaction(SIGTERM, &actie, &vorigeTerm);
    }
    ~StopOpSignaal() {
        sigaction(SIGINT, &vorigeInt, nullptr);
        sigaction(SIGTERM, &vorigeTerm, nullptr);
    }
    struct sigaction vorigeInt {};
    struct sigaction vorigeTerm {};
};

} // namespace

int opdrachtUpdate(const QStringList& argumenten) {
    const GeopendeGids open = openGids(windowsNaam(argumenten[0]), stderrMelder());
    const HuidigeGids huidig(*open.gids);
    BijwerkUitslag uitslag;
    {
        const StopOpSignaal signaal;
        const Voortgang doorgaan = [](qint64, qint64) { return !gestopt; };
        uitslag = werkBij(*open.gids, stderrMelder(), {doorgaan, doorgaan});
    }
    if (uitslag.soort == BijwerkUitslag::Soort::afgebroken) {
        const QByteArray regel = "error: Het bijwerken is afgebroken; er is niets veranderd.\n";
        std::fwrite(regel.constData(), 1, size_t(regel.size()), stderr);
        return 130;
    }
    QString melding = uitslag.melding;
    melding.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A package that was refused or could not be used is an error ("error: ..." on standard
    // error); the other outcomes are told on standard output.
    if (uitslag.soort == BijwerkUitslag::Soort::mislukt)
        throw Fout(melding);
    if (!melding.isEmpty())
        schrijfUit((melding + QLatin1Char('\n')).toUtf8());
    return uitslag.soort == BijwerkUitslag::Soort::geladen ? 0 : 1;
}

} // namespace kvp::cli
