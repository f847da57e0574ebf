/*
 * Holds the machinery shared by the kvp sub-commands: the table that main searches by name, and
 * the conversion of a command-line path to the Windows-style name the core works with. It also
 * holds a warning sink for stderr, parsing of a guide argument with an optional --programmamap,
 * the HuidigeGids scope that makes a guide current, and flushed writes to stdout.
 * gidsMetInstellingen loads the settings, so commands that accept --programmamap call it before
 * opening their guide.
 */
#include "opdrachten.h"

#include "core/tstartplanning.h"
#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "settings/instellingen.h"

#include <QFileInfo>
#include <cstdio>

namespace kvp::cli {

const std::vector<Opdracht>& opdrachten() {
    // Each entry gives the name, usage text, minimum and maximum argument count, handler, and
    // whether a GUI application is needed for fonts. The maximums count flag values too, so a
    // maximum of 3 allows GUIDE plus --programmamap DIR.
    static const std::vector<Opdracht> lijst = {
        {"new", "FILE", 1, 1, opdrachtNieuw, false},
        {"resave", "IN OUT", 2, 2, opdrachtOpnieuwBewaren, false},
        {"dump", "FILE", 1, 1, opdrachtDump, false},
        {"cmdline", "FILE [--programmamap DIR]", 1, 3, opdrachtCmdline, false},
        {"open", "URL", 1, 1, opdrachtOpen, false},
        {"openmet", "PROGRAM FILE", 2, 2, opdrachtOpenMet, false},
        {"overview",
         "GUIDE OUT [--comments on|off] [--files on|off] [--ontop on|off] [--linked on|off]", 2, 10,
         opdrachtOverzicht, true},
        {"check", "GUIDE [--programmamap DIR]", 1, 3, opdrachtCheck, false},
        {"zip", "GUIDE [--programmamap DIR]", 1, 3, opdrachtZip, false},
        {"update", "GUIDE", 1, 1, opdrachtUpdate, false},
        {"web", "GUIDE OUTDIR|OUT.zip", 2, 2, opdrachtWeb, true},
    };
    return lijst;
}

std::string windowsNaam(const QString& argument) {
    // A drive name (an ASCII letter then ':') or a name starting with two backslashes is taken as
    // it stands and only converted. Anything else is first made absolute against the current
    // folder, so "gids.kvp" becomes a full path.
    const bool station = argument.size() >= 2 && argument[1] == QLatin1Char(':') &&
                         argument[0].isLetter() && argument[0].unicode() < 128;
    if (station || argument.startsWith(QLatin1String("\\\\")))
        return toAnsi(argument);
    return windowsPath(QFileInfo(argument).absoluteFilePath());
}

Melder stderrMelder() {
    return [](const QString& tekst) {
        // Carriage returns become newlines, so a multi-line warning keeps its line breaks on a
        // terminal.
        QString t = tekst;
        t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const QByteArray regel = "warning: " + t.toUtf8() + '\n';
        std::fwrite(regel.constData(), 1, regel.size(), stderr);
    };
}

namespace {

/// The program file of a settings folder given on the command line: the folder must exist.
std::string programmaIn(const QString& map) {
    const std::string folder = windowsNaam(map);
    if (!directoryExists(folder))
        throw BestandFout(QStringLiteral("De map %1 bestaat niet.").arg(fromAnsi(folder)));
    // The settings are then found under the program's own file name, placed in the given folder.
    return includeTrailingBackslash(folder) + extractFileName(programFile());
}

} // namespace

std::string gidsMetInstellingen(const QStringList& argumenten) {
    QString bestand;
    QString programmamap;
    // Any argument other than --programmamap and its value is taken as the guide. A second guide,
    // a trailing --programmamap with no folder, or no guide at all each throw Fout.
    for (qsizetype i = 0; i < argumenten.size(); ++i) {
        if (argumenten[i] == QLatin1String("--programmamap")) {
            if (i + 1 >= argumenten.size())
                throw Fout(QStringLiteral("--programmamap needs a folder."));
            programmamap = argumenten[++i];
        } else if (bestand.isEmpty()) {
            bestand = argumenten[i];
        } else {
            throw Fout(QStringLiteral("Only one guide file can be given."));
        }
    }
    if (bestand.isEmpty())
        throw Fout(QStringLiteral("No guide file given."));
    // The program file is redirected before leesInstellingen, so the settings are read from the
    // given folder.
    if (!programmamap.isEmpty())
        zetProgrammaBestand(programmaIn(programmamap));
    leesInstellingen();
    return windowsNaam(bestand);
}

// Sets the global huidigeGids for this object's lifetime and, when the guide has a folder, makes
// that the current folder. The destructor clears only the pointer and leaves the current folder as
// it is.
HuidigeGids::HuidigeGids(tstartplanning& gids) {
    huidigeGids = &gids;
    if (!gids.gidsMap.empty())
        setCurrentFolder(gids.gidsMap);
}

HuidigeGids::~HuidigeGids() {
    huidigeGids = nullptr;
}

void schrijfUit(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
    // Flushing after each write keeps stdout output in order with warnings written to stderr.
    std::fflush(stdout);
}

} // namespace kvp::cli
