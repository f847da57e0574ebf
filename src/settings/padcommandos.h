#pragma once
// The two authoring commands that rewrite the names of a whole guide: "Relatieve paden" (names
// relative to the guide, and the base-software locations relative to the program) and "Paden
// aanpassen" (add or remove a prefix, drop folders, lower-case). The dialogs (TForm6, TadaptForm)
// are windows; what they set off is here. The walks take the guide's items in tree order: top-level
// items in order, each item before its children.

#include "core/tstartplanning.h"

#include <QString>
#include <functional>
#include <span>
#include <string>

namespace kvp {

// ---- Relatieve paden ---------------------------------------------------------------------------

/// Makes the item's absolute names relative to the guide's file, for the selected groups
/// (maakrelatief), then does the same for its children, recursively and in order.
void maakPadenRelatief(const tstartplanning& gids, tstarter& item, bool gegevensbestanden,
                       bool inibestanden, bool programma);
/// The same for the given items (in tree order), their children not followed.
void maakPadenRelatief(const tstartplanning& gids, std::span<tstarter* const> items,
                       bool gegevensbestanden, bool inibestanden, bool programma);

/// The check boxes of the "Relatieve paden" dialog.
struct RelatievePadenKeuze {
    bool namenBestanden = false; ///< `CheckBox1` "Namen bestanden"
    bool namenInifiles = false;  ///< `CheckBox2` "Namen inifiles"
    bool extraProgramma = false; ///< `CheckBox3` "Naam extra programma"
    bool basisSoftware = false;  ///< `CheckBox4` "Plek basis software"
    bool nieuweRelatief = false; ///< `CheckBox5` "Nieuwe Bestanden relatief bewaren"
};

/// Whether the command can run: a guide that was never saved gets the warning "Bewaar het
/// bestand eerst op schijf" (caption "Waarschuwing", button OK) and false.
bool relatievePadenMogelijk(const tstartplanning* gids);

/// What OK in the dialog does: marks the guide changed; sets its `bewaarRelatief` and the setting
/// `standaardRelatief`; makes the names of the items relative per the chosen groups; with
/// "Plek basis software" each base-software name holding a ":" is made relative to the program
/// file and the settings are saved. `gids` is the current guide.
void relatievePadenToepassen(tstartplanning& gids, std::span<tstarter* const> items,
                             const RelatievePadenKeuze& keuze);

// ---- Paden aanpassen ---------------------------------------------------------------------------

/// The four actions of the "Aanpassen paden" dialog.
enum class PadAanpassing {
    toevoegen,     ///< `OKBtn`: the text in front of every name
    verwijderen,   ///< `BitBtn1`: the text off the front of the names that begin with it (case
                   ///< counts)
    verwijderInfo, ///< `BitBtn2`: only the part after the last "\" or ":"
    kleineLetters, ///< `BitBtn3`: the letters A to Z as a to z
};

/// Applies the action to the seventeen file names of every item (empty names untouched; the extra
/// program, its file, the associated document and the media file never). Returns the count the
/// message shows: for toevoegen every non-empty name, for verwijderen the names that began with
/// the text, for the other two the names that actually changed. An empty text removes nothing.
int padenAanpassen(std::span<tstarter* const> items, PadAanpassing actie, const std::string& tekst);

/// "%d bestandsnamen zijn aangepast" with the count.
QString meldingPadenAangepast(int aantal);

/// The whole command after the dialog closed with one of the four actions: the names are changed,
/// `toonstarter` shows the selected item again, then the message appears (plain message box).
/// The guide is not marked changed.
int padenAanpassenCommando(std::span<tstarter* const> items, PadAanpassing actie,
                           const std::string& tekst, const std::function<void()>& toonstarter);

} // namespace kvp
