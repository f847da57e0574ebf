#pragma once
// What the locations dialog (where the base software lives) does, apart from showing itself:
// filling its fields from the settings, the automatic search for the fields, and what OK does.
// The dialog window calls these; the texts are Windows-1252 names.

#include <functional>
#include <string>

namespace kvp {

/// The contents of the locations dialog.
struct LocatieVelden {
    std::string plotrix;   ///< `LMDFileOpenEdit1`
    std::string tellox;    ///< `bestandtellox`
    std::string mindmap;   ///< `bestandmindmap`
    std::string kaart;     ///< `LMDFileOpenEdit2`
    std::string lessen;    ///< `LMDFileOpenEdit3`
    std::string lesbouwer; ///< `LMDFileOpenEdit5`
    std::string rvfEditor; ///< `LMDFileOpenEdit4`
    bool menuTonen = true; ///< `CheckBox1`
    bool operator==(const LocatieVelden&) const = default;
};

/// The fields as the dialog shows them when it opens: the seven raw names and `menuTonen`.
LocatieVelden locatieVeldenUitInstellingen();

/// "Automatisch vullen": with the wait cursor shown, each of the Plotrix ("PXPLUS.EXE", then
/// "PX.EXE"), Tellox ("TELLOX.EXE"), Breinveld ("BREINVELD.exe"), map ("Streekkijker") and lessons
/// ("LESSEN") fields that is empty or names no existing file is searched on the fixed drives, and
/// a found full path is put into the field. The Lesbouwer and RVF editor fields are not searched.
/// The settings themselves do not change.
void automatischVullen(LocatieVelden& velden);

/// What confirming the dialog with OK does, in this order: the program folder becomes the current
/// folder; when `associaties` is checked the file types are registered (`registreer`, which still
/// sees the locations from before this dialog); the fields become the settings, which are saved;
/// when `verwijderAssociaties` is checked the statistics program's registry key is removed
/// (`verwijder`). Returns whether the settings were saved (on failure the message has been shown
/// and the settings in memory are unchanged).
bool locatiesBevestigen(const LocatieVelden& velden, bool associaties, bool verwijderAssociaties,
                        const std::function<void()>& registreer,
                        const std::function<void()>& verwijder);

} // namespace kvp
