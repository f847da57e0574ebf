// kvp cmdline FILE [--programmamap DIR]: the command line (or shell name) of every item of a guide,
// one line per item in tree order: "<names from the top down, joined by "/"><TAB><text>", as if a
// student started the items in that order in one run, so the second start of a program carries
// the time-check mark. The settings are those of DIR\guide.INI (default: the folder of kvp); the
// guide's folder is the current folder, as when an item is started. Output is UTF-8.

#include "opdrachten.h"

#include "core/tstartplanning.h"
#include "launch/opdrachtregel.h"
#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "settings/instellingen.h"

#include <vector>

namespace kvp::cli {

namespace {

/// One line per item below the root, in tree order, with a stack of its own: a deeply nested
/// guide read from a file cannot exhaust the call stack.
void schrijfRegels(const tstarter& wortel) {
    struct Stap {
        const tstarter* item;
        std::string pad;
    };
    std::vector<Stap> stapel;
    // A top-level item's path is its name; an item below it adds "/" and its own name (also when
    // a name is empty).
    auto legKinderenNeer = [&stapel](const tstarter& ouder, const std::string* ouderPad) {
        for (auto k = ouder.kinderen.rbegin(); k != ouder.kinderen.rend(); ++k)
            stapel.push_back({*k, ouderPad ? *ouderPad + '/' + (*k)->naam : (*k)->naam});
    };
    legKinderenNeer(wortel, nullptr);
    while (!stapel.empty()) {
        const Stap stap = std::move(stapel.back());
        stapel.pop_back();
        schrijfUit((fromAnsi(stap.pad) + QLatin1Char('\t') + fromAnsi(opdrachtregel(*stap.item)) +
                    QLatin1Char('\n'))
                       .toUtf8());
        legKinderenNeer(*stap.item, &stap.pad);
    }
}

} // namespace

int opdrachtCmdline(const QStringList& argumenten) {
    const std::string bestand = gidsMetInstellingen(argumenten);

    // The guide is read whole before anything is printed; its items resolve their names against
    // its own folder and its prefix.
    const GeopendeGids open = openGids(bestand, stderrMelder());
    const HuidigeGids huidig(*open.gids);
    schrijfRegels(*open.gids->wortel);
    return 0;
}

} // namespace kvp::cli
