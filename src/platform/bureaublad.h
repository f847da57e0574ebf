#pragma once
// The user's freedesktop.org desktop as a place for file-type registrations and shortcuts.
//
// A registered type becomes a MIME type in a shared-mime-info package under
// $XDG_DATA_HOME/mime/packages (its extensions as globs, matched without regard to case, as
// the desktop does by default), after which update-mime-database runs. The type's program gets a
// desktop entry under $XDG_DATA_HOME/applications naming that MIME type, and the entry becomes the
// type's default handler in $XDG_CONFIG_HOME/mimeapps.list. A native program is started directly;
// a Windows program through the command-line companion "kvp openmet", which starts it the way
// Kolverpad starts programs (through Wine, on the same drive map).
//
// The guide type "KVPfile" is "application/x-kolverpad" with the entry "kolverpad.desktop", the
// same names the installed program uses; any other type name T is "application/x-t" with the
// entry "kolverpad-t.desktop" (t: T in lower case, other characters than letters and digits as
// "-").

#include "platform/register.h"

#include <QString>
#include <string>

namespace kvp {

class BureaubladRegister : public Register {
public:
    /// `kvpProgramma`: the host path of the command-line companion that starts Windows programs;
    /// empty means "kvp" beside the running program.
    explicit BureaubladRegister(QString kvpProgramma = {});

    bool isWindowsRegister() const override { return false; }
    void registreer(const std::vector<Bestandstype>& typen) override;
    /// The desktop has no HKEY_LOCAL_MACHINE: no key can be opened.
    std::optional<std::vector<Registerwaarde>> leesSleutel(const std::string&) override {
        return std::nullopt;
    }
    void verwijderSleutel(const std::string&) override {}

    /// The Exec line that opens a file (%f) with a program (full Windows name); empty when the
    /// program is on no mapped drive.
    QString openRegel(const std::string& programma) const;

private:
    QString kvpProgramma_;
};

/// The MIME type of a registered type name.
QString mimeTypeVoor(const std::string& typenaam);
/// The base name of the desktop entry and the MIME package of a type name ("kolverpad",
/// "kolverpad-tellox").
QString bureaubladNaamVoor(const std::string& typenaam);

/// One argument of a desktop entry's Exec key, quoted where the desktop-entry format asks for it,
/// and escaped for the value of a key.
QString execArgument(const QString& argument);

/// The user's desktop folder: the XDG user folder DESKTOP (from user-dirs.dirs), else ~/Desktop.
QString bureaubladMap();

/// Puts a shortcut on the desktop that opens `doel` (a full Windows name) with `programma`: the
/// desktop entry "<file name of doel without extension>.desktop" in the desktop folder (made when
/// missing), with Kolverpad's icon, replacing one of the same name, marked executable and, where
/// the desktop keeps such marks, trusted. False when it could not be written.
bool maakSnelkoppeling(const std::string& doel, const std::string& programma);

} // namespace kvp
