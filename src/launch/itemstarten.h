#pragma once
// Starting an item of the student tree, and opening the document of a file field of the
// authoring panel, as far as they need no window. Everything starts through the platform's
// replaceable Starter (winExec for a command line, shellOpen for a document, a picture or a web
// page); what starts runs on its own and is never checked. Only a start that did not happen at
// all (nothing to start, or the system refused) is reported, with a text that names it.

#include "core/gidsbestand.h"

#include <QString>
#include <optional>
#include <string>

namespace kvp {

/// What starting an item left for the window to do.
enum class StartGevolg {
    niets,       ///< nothing started (kind 0, an empty command line, an unknown kind)
    gestart,     ///< a command line or a document was handed to the system
    mislukt,     ///< the program or document does not exist, or the system refused the start
    genesteGids, ///< kind 6: the window opens the nested guide (openGenesteGids)
    einde,       ///< kind 100: the window leaves the guide
};

/// Starts the item by its kind: kinds 0, 1, 2, 5, 7, 8 and 9 run the command line (winExec) when
/// it is not empty; kinds 3 and 4 open the quoted document or media name through the shell. The
/// caller makes the guide's folder the current folder first, so relative names resolve against it.
/// When the start did not happen (mislukt), `melding` gets a short text that names what could not
/// be started.
StartGevolg starteItem(const tstarter& item, QString* melding = nullptr);

/// The short text for a command line that could not be started: names its program, or Wine when
/// a Windows program was found but there is no Wine to run it.
QString meldingNietGestart(const std::string& commandLine);
/// The short text for a document, picture or web page that could not be opened.
QString meldingNietGeopend(const std::string& naam);

/// The nested guide of a kind-6 item: its `gidsBestand` resolved (volledigenaam); a web address
/// that can be fetched is read from the web, an existing file from disk (its folder then becomes
/// the current folder). Nothing when it is neither — the window then beeps. A file that cannot
/// be read throws (the window then stays in the current guide without a beep).
std::optional<GeopendeGids> openGenesteGids(const tstarter& item, const Melder& melder);

/// The tags of the authoring panel's file fields, which tell a double-click how to open the name.
enum BestandvraagTag : int {
    tagGeenProgramma = 0,  ///< `associatieBestand`, `kaartBestand`: the name as it is, no program
    tagTellox = 1,         ///< `telloxBestand`; empty opens the statistics program
    tagPlotrix = 2,        ///< `plotrixBestand`; empty opens the graphing program
    tagBreinveld = 7,      ///< `mindmapBestand`; empty opens the mind-map program
    tagLes = 8,            ///< lesson files; empty opens Lesbouwer, a missing file "Lessen.exe"
    tagOntop = 10,         ///< first ontop texts; empty opens the RVF editor
    tagTelloxOntop2 = 100, ///< `telloxOntop2`; empty opens nothing
    tagPlotrixOntop2 = 101 ///< `plotrixOntop2`; empty opens nothing
};

/// What a double-click on a file field opens, with the guide's folder current: the field's text
/// (a full path for every tag but 0), or the program of the tag when the field is empty; the name
/// counts only when that file exists, except that a lesson field (tag 8) then opens "Lessen.exe".
/// Nothing when nothing is to be opened.
std::optional<std::string> bestandvragenDoel(int tag, const std::string& veldtekst);

/// The double-click itself: makes the guide's folder current (when it has one) and opens the
/// name bestandvragenDoel gives through the shell.
void bestandvragenDblClick(const tstartplanning& gids, int tag, const std::string& veldtekst);

} // namespace kvp
