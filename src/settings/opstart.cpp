/*
 * Turns the command line into a start-up decision and opens the guide that decision names.
 * leesOpstart reads the settings first, which makes the program folder current. It then clears the
 * global maakModus, calls beslisOpstart and sets maakModus from the result. openOpstartGids then
 * fetches the chosen guide from the web or from disk, cleaning up leftover work in the guide's
 * folder before a file is read.
 */
#include "settings/opstart.h"

#include "core/padregels.h"
#include "platform/ansi.h"
#include "platform/paden.h"
#include "platform/werkmap.h"
#include "settings/instellingen.h"
#include "settings/webadres.h"

#include <QDir>

namespace kvp {

namespace {

/// An argument as the application names it: Windows-1252 text, a host path in its Windows form.
std::string alsNaam(const QString& argument) {
    // A single leading slash marks a host path such as "/home/x.kvp", which is turned into its
    // Windows form; an argument starting with "//" only goes through toAnsi.
    if (argument.startsWith(QLatin1Char('/')) && !argument.startsWith(QLatin1String("//")))
        return windowsPath(argument);
    return toAnsi(argument);
}

} // namespace

OpstartBesluit beslisOpstart(const QStringList& argumenten) {
    OpstartBesluit besluit;
    if (argumenten.isEmpty()) {
        const std::string map = currentFolder();
        const std::string begin = findFirstFile(map, "begin*.kvp");
        if (begin.empty()) {
            besluit.gids = OpstartBesluit::Gids::voorpagina;
        } else {
            besluit.gids = OpstartBesluit::Gids::bestand;
            // findFirstFile yields only the name, so the folder is joined to it with exactly one
            // backslash.
            besluit.naam = includeTrailingBackslash(map) + begin;
        }
        return besluit;
    }
    for (const QString& argument : argumenten) {
        // The author-mode word must match the whole argument case-sensitively, and it is never
        // also weighed as a guide name.
        if (argument == QLatin1String(maakModusWoord)) {
            besluit.maakModus = true;
            continue;
        }
        const std::string naam = toAnsi(argument);
        // A web address that cannot be fetched is skipped without falling through to the file
        // check, so a guide chosen by an earlier argument stays chosen.
        if (isWebadres(naam)) {
            if (webadresBestaat(naam)) {
                besluit.gids = OpstartBesluit::Gids::webadres;
                besluit.naam = naam;
            }
            continue;
        }
        const std::string bestand = alsNaam(argument);
        if (fileExists(bestand)) {
            besluit.gids = OpstartBesluit::Gids::bestand;
            besluit.naam = bestand;
        } else if (sameText(extractFileExt(bestand), ".kvp")) {
            besluit.ontbreekt = expandFileName(bestand);
        }
    }
    // The missing name only matters when no argument chose a guide: with "x.kvp bestaat.kvp" where
    // only the second exists, the result is bestand with an empty ontbreekt.
    if (besluit.gids != OpstartBesluit::Gids::nieuw)
        besluit.ontbreekt.clear();
    return besluit;
}

OpstartBesluit leesOpstart(const QStringList& argumenten) {
    leesInstellingen();
    // If beslisOpstart throws, the global is left false rather than keeping an earlier value.
    maakModus = false;
    const OpstartBesluit besluit = beslisOpstart(argumenten);
    maakModus = besluit.maakModus;
    return besluit;
}

GeopendeGids openOpstartGids(const OpstartBesluit& besluit, const Melder& melder) {
    if (besluit.gids == OpstartBesluit::Gids::webadres)
        return openWebGids(besluit.naam, melder);
    // The guide's full name is reduced to its folder, converted to host form and normalised before
    // cleanup; web addresses never reach this because of the early return.
    ruimVerlatenWerkOp(QDir::cleanPath(hostPath(extractFileDir(expandFileName(besluit.naam)))));
    return openGids(besluit.naam, melder);
}

} // namespace kvp
