#pragma once
// Windows paths on the host. The application speaks Windows paths everywhere ("C:\lessen\a.tlx",
// "data\a.tlx", "..\x.rvf"); only this layer touches the host file system. A drive letter maps to
// a host folder: on Linux the map is read from the Wine prefix's dosdevices folder ($WINEPREFIX,
// else ~/.wine) when there is one, otherwise the only drive is Z: -> /. Names are compared without
// regard to case; on a case-sensitive host a component that does not exist with the exact spelling
// is looked up case-insensitively. All texts are Windows-1252 bytes.

#include <QString>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kvp {

// ---- drive map -------------------------------------------------------------------------------

/// The drive map in use: upper-case letter -> host folder (absolute, no trailing slash except "/").
/// Read from the environment on first use.
std::map<char, QString> driveMap();
/// Reads the map from a Wine prefix's dosdevices folder: every entry "x:" (a symbolic link such
/// as "c:" -> "../drive_c", or a folder) becomes drive X. A prefix without such entries gives
/// Z: -> /. The current folders are reset (see currentFolder).
void useWinePrefix(const QString& prefixFolder);
/// Sets the map directly (tests). An empty map restores the default read from the environment.
/// The current folders are reset.
void setDriveMap(const std::map<char, QString>& map);
/// The fixed drives: the mapped letters C to Z, in alphabetical order, whose host folder is an
/// existing local folder (not a network or optical file system). Two such drives C and D give "CD".
std::string fixedDrives();

// ---- conversions at the boundary --------------------------------------------------------------

/// The host path of a Windows path. A full path on a mapped drive becomes a host path, each
/// component spelled as on disk when it exists in another case; a relative name is first
/// expanded against the current folder; a name on an unmapped drive or a UNC name gives an empty
/// text. A path that is already a host path (one leading "/") is returned as it is.
QString hostPath(const std::string& windowsName);
/// The Windows form of a host path: the drive whose folder covers it with the longest match
/// (the first letter on a tie). A relative host path is taken against the process's working
/// folder. A host path that no drive covers is returned as it is (converted to 8-bit text).
std::string windowsPath(const QString& hostName);
/// A name a person typed or pasted, in the guide's own form: a host path ("/home/…", "~/…") or a
/// file address ("file:///home/…") becomes its Windows form on the mapped drives; anything else
/// (a Windows name, a relative name, a web address) stays as it was typed.
std::string getyptNaarGids(const QString& getypt);
/// A name of this computer as a message, report or dialog shows it: the host form ("/home/…") of
/// a full path on a mapped drive; a web address, a relative or UNC name, or a name on an unmapped
/// drive as it is.
QString toonNaam(const std::string& windowsName);

// ---- current folder (application state, the process working folder is not touched) ------------

/// The current folder in Windows form, without a trailing backslash except for a drive root
/// ("C:\"). Until a folder is made current it is the Windows form of the process's working folder
/// (the root of C:, else of the first drive, when no drive covers that).
std::string currentFolder();
/// Makes a folder current (a relative name is taken against the current folder). Like Windows,
/// each drive remembers its own current folder, which drive-relative names ("D:x") use. Throws
/// BestandFout, changing nothing, when the folder does not exist.
void setCurrentFolder(const std::string& folder);

// ---- names ------------------------------------------------------------------------------------

/// The full path of a name against the current folder: handles ".", "..", drive-relative ("D:x",
/// against that drive's current folder, else its root), rooted ("\x", on the current drive) and
/// UNC ("\\server\share\x") names, "/" as a separator and doubled separators. A trailing backslash
/// is kept. Like the Windows function it does not look at the file system. Empty gives empty.
std::string expandFileName(const std::string& name);
/// "C:" or "\\server\share" (empty when the name has no drive part).
std::string extractFileDrive(const std::string& name);
/// The name up to and including the last "\" or ":" (empty when there is neither).
std::string extractFilePath(const std::string& name);
/// The folder of a name without its trailing backslash, except for a root ("C:\").
std::string extractFileDir(const std::string& name);
/// The part after the last "\" or ":".
std::string extractFileName(const std::string& name);
/// The extension with its dot (".kvp"), empty when there is none.
std::string extractFileExt(const std::string& name);
std::string changeFileExt(const std::string& name, const std::string& extension);
/// Adds a "\" when the text does not already end in one.
std::string includeTrailingBackslash(const std::string& folder);
/// Removes one trailing "\" unless what remains would be a bare drive ("C:").
std::string excludeTrailingBackslash(const std::string& folder);
/// Compares two names without regard to case (ASCII letters and Windows-1252 accented letters).
bool sameText(const std::string& a, const std::string& b);
std::string upperCase(const std::string& text);
std::string lowerCase(const std::string& text);
/// Whether a name matches a wildcard pattern ("*" any run, "?" one character) without regard to
/// case; "*.*" matches every name, also one without a dot.
bool matchesWildcard(const std::string& name, const std::string& pattern);

// ---- the file system ----------------------------------------------------------------------------

/// True when an ordinary file (not a folder) of that name exists.
bool fileExists(const std::string& name);
bool directoryExists(const std::string& name);
/// Last-write time of a file or folder as a date-time in local time; nothing when the entry does
/// not exist.
std::optional<double> fileAge(const std::string& name);
/// Sets (on) or clears (off) the read-only attribute: set removes every write bit, clear gives the
/// owner write permission; every other mode bit (execute, set-id, sticky) stays as it was. False
/// when it could not be done (no such entry, no permission).
bool setReadOnly(const std::string& name, bool on);
/// True when the entry exists and its owner may not write it.
bool isReadOnly(const std::string& name);

/// One entry of a folder listing.
struct FolderEntry {
    std::string name;      ///< as the file system spells it
    bool isFolder = false; ///< a folder, or a symbolic link to one (see isSymLink)
    bool isHidden = false; ///< a name that begins with a dot, or a system folder of the host
                           ///< (/proc, /sys, /dev, /run)
    bool isSymLink = false;
    double lastWrite = 0; ///< date-time, local time (0 when not asked for)
};
/// The entries of a folder in the order the file system lists them ("." and ".." left out,
/// hidden entries included and marked). Empty when the folder does not exist. Without times the
/// listing needs no status call per entry where the file system gives the entry's kind.
std::vector<FolderEntry> listFolder(const std::string& folder, bool withTimes = true);
/// The name (as the file system spells it) of the first ordinary, not hidden file of a folder
/// matching a wildcard pattern ("begin*.kvp"), in listing order; empty when there is none.
std::string findFirstFile(const std::string& folder, const std::string& pattern);

/// The running program file as a full Windows path.
std::string programFile();

} // namespace kvp
