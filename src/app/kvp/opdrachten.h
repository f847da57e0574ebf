#pragma once
// The sub-commands of the kvp tool. Each is one function that gets the arguments after its name
// and returns the exit code; the table in opdrachten.cpp lists them. A sub-command reports an
// error by throwing kvp::Fout (main prints "error: <message>" and exits with 1).

#include "core/gidsbestand.h"

#include <QStringList>
#include <string>
#include <vector>

namespace kvp::cli {

struct Opdracht {
    const char* naam;
    const char* gebruik;  ///< the arguments, as shown in the usage text
    int minimum, maximum; ///< number of arguments
    int (*uitvoeren)(const QStringList& argumenten);
    /// The sub-command lays out rich text (fonts, pages): it runs with a GUI application object
    /// on the offscreen platform instead of a core one.
    bool lettertypen;
};

/// Every sub-command, in the order the usage text lists them.
const std::vector<Opdracht>& opdrachten();

// ---- helpers shared by the sub-commands ---------------------------------------------------

/// The Windows form of a file name from the command line: a name with a drive letter or a
/// network name is taken as it is, anything else is a host path (relative to the working folder).
std::string windowsNaam(const QString& argument);

/// Prints each warning to stderr as "warning: <text>" (a carriage return becomes a line break).
Melder stderrMelder();

/// Writes UTF-8 bytes to stdout.
void schrijfUit(const QByteArray& bytes);

/// The arguments "GUIDE [--programmamap DIR]": reads the settings of DIR\guide.INI (default: the
/// folder of kvp) and gives the Windows name of the guide file.
std::string gidsMetInstellingen(const QStringList& argumenten);

/// Makes a guide the current one for as long as it lives, and its folder the current folder.
class HuidigeGids {
public:
    explicit HuidigeGids(tstartplanning& gids);
    ~HuidigeGids();
    HuidigeGids(const HuidigeGids&) = delete;
    HuidigeGids& operator=(const HuidigeGids&) = delete;
};

// The sub-commands.
int opdrachtNieuw(const QStringList& argumenten);
int opdrachtOpnieuwBewaren(const QStringList& argumenten);
int opdrachtDump(const QStringList& argumenten);
int opdrachtCmdline(const QStringList& argumenten);
int opdrachtOpen(const QStringList& argumenten);
int opdrachtOpenMet(const QStringList& argumenten);
int opdrachtOverzicht(const QStringList& argumenten);
int opdrachtCheck(const QStringList& argumenten);
int opdrachtZip(const QStringList& argumenten);
int opdrachtUpdate(const QStringList& argumenten);
int opdrachtWeb(const QStringList& argumenten);

} // namespace kvp::cli
