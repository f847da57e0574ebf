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
std::map<char, QString> driveMap();
/// Reads the map from a Wine prefix's dosdevices folder; an empty or missing folder gives Z: -> /.
void useWinePrefix(const QString& prefixFolder);
/// Sets the map directly (tests). An empty map restores the default read from the environment.
void setDriveMap(const std::map<char, QString>& map);

// ---- conversions at the boundary --------------------------------------------------------------

/// The host path of a Windows path. A full path on a mapped drive becomes a host path; a relative
/// name is first expanded against the current folder; a name on an unmapped drive or a UNC name
/// gives an empty text. A path that is already a host path (begins with "/") is returned as it is.
QString hostPath(const std::string& windowsName);
/// The Windows form of a host path: the drive whose folder covers it with the longest match.
/// A host path that no drive covers is returned as it is (converted to 8-bit text).
std::string windowsPath(const QString& hostName);

// ---- current folder (application state, the process working folder is not touched) ------------

/// The current folder in Windows form, without a trailing backslash except for a drive root ("C:\").
std::string currentFolder();
/// Makes a folder current; throws BestandFout when it does not exist.
void setCurrentFolder(const std::string& folder);

// ---- names ------------------------------------------------------------------------------------

/// The full path of a name against the current folder: handles ".", "..", drive-relative ("D:x"),
/// rooted ("\x") and UNC ("\\server\share\x") names, and "/" as a separator. Like the Windows
/// function it does not look at the file system.
std::string expandFileName(const std::string& name);
/// "C:" or "\\server\share" (empty when the name has no drive part).
std::string extractFileDrive(const std::string& name);
/// The name up to and including the last "\" or ":" (empty when there is neither).
std::string extractFilePath(const std::string& name);
/// The part after the last "\" or ":".
std::string extractFileName(const std::string& name);
/// The extension with its dot (".kvp"), empty when there is none.
std::string extractFileExt(const std::string& name);
std::string changeFileExt(const std::string& name, const std::string& extension);
/// Adds a "\" when the text does not already end in one.
std::string includeTrailingBackslash(const std::string& folder);
/// Compares two names without regard to case (ASCII letters and Windows-1252 accented letters).
bool sameText(const std::string& a, const std::string& b);
std::string upperCase(const std::string& text);
std::string lowerCase(const std::string& text);

// ---- the file system ----------------------------------------------------------------------------

/// True when an ordinary file (not a folder) of that name exists.
bool fileExists(const std::string& name);
bool directoryExists(const std::string& name);
/// Last-write time as a date-time in local time; nothing when the entry does not exist.
std::optional<double> fileAge(const std::string& name);
/// Sets (on) or clears (off) the read-only attribute: set removes every write bit, clear gives the
/// owner write permission; every other mode bit stays as it was. False when it could not be done.
bool setReadOnly(const std::string& name, bool on);
bool isReadOnly(const std::string& name);

/// One entry of a folder listing.
struct FolderEntry {
    std::string name;      ///< as the file system spells it
    bool isFolder = false;
    bool isHidden = false; ///< a name that begins with a dot, or a system folder of the host
    bool isSymLink = false;
    double lastWrite = 0;  ///< date-time, local time
};
/// The entries of a folder in the order the file system lists them ("." and ".." left out).
std::vector<FolderEntry> listFolder(const std::string& folder);
/// The first ordinary, not hidden file of a folder matching a wildcard pattern ("begin*.kvp",
/// compared without regard to case), in listing order; empty when there is none.
std::string findFirstFile(const std::string& folder, const std::string& pattern);

/// The running program file as a full Windows path.
std::string programFile();

} // namespace kvp
