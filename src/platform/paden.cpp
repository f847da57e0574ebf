/*
 * Translates Windows names to host paths and back through a drive map, and keeps a current folder
 * for each drive. All of this state sits in one static Schijfstaat. kaart() fills the map on first
 * use from a Wine prefix's dosdevices folder; setDriveMap and useWinePrefix can replace it. Every
 * change of map forgets the current drive and the remembered folders, so currentFolder() derives
 * them again from the process's working directory. hostPath expands a name, takes the drive's host
 * folder and walks each segment; a segment whose exact spelling is absent is matched without
 * regard to case through the folder index. windowsPath picks the drive whose folder is the longest
 * prefix of the path. The name helpers work on ANSI strings with single-byte case rules.
 */
#include "platform/paden.h"

#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/mapindex.h"
#include "platform/wine.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringList>
#include <QUrl>

namespace kvp {

namespace {

// ---- state: the drive map and the current folder of every drive ------------------------------

struct Schijfstaat {
    // False until a map is set or read; kaart() reads the prefix only while it is false, and
    // setDriveMap with an empty map makes it false again.
    bool geladen = false;
    // Keys are upper-case letters, because every writer passes them through hoofdletter; values
    // are cleaned host folders.
    std::map<char, QString> schijven;
    char huidigeSchijf = 0;             ///< 0 until the current folder is first asked for
    std::map<char, std::string> mappen; ///< the current folder of each drive, Windows form
};

Schijfstaat& staat() {
    static Schijfstaat s;
    return s;
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
char hoofdletter(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// A symlink entry gives its target, a real folder gives its own path, anything else is skipped.
// When no drive is found (for example no prefix folder), Z: is mapped to "/" so the map is never
// empty once loaded.
std::map<char, QString> leesDosdevices(const QString& prefix) {
    std::map<char, QString> kaart;
    const QString dosdevices = prefix + QStringLiteral("/dosdevices");
    QDirIterator it(dosdevices, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString naam = info.fileName();
        // "c:" is a drive; "c::" (the raw device) and "com1" are not.
        if (naam.size() != 2 || naam[1] != QLatin1Char(':') || naam[0].unicode() > 0x7F ||
            !isLetter(char(naam[0].unicode())))
            continue;
        QString doel;
        if (info.isSymLink())
            doel = info.symLinkTarget(); // absolute, one level resolved
        else if (info.isDir())
            doel = info.absoluteFilePath();
        if (doel.isEmpty())
            continue;
        // "c:" and "C:" both land on 'C'; the one listed later wins.
        kaart[hoofdletter(char(naam[0].unicode()))] = QDir::cleanPath(doel);
    }
    if (kaart.empty())
        kaart['Z'] = QStringLiteral("/");
    return kaart;
}

// WINEPREFIX when set and not empty, else ~/.wine.
QString prefixUitOmgeving() {
    const QString wine = qEnvironmentVariable("WINEPREFIX");
    return wine.isEmpty() ? QDir::homePath() + QStringLiteral("/.wine") : wine;
}

// The current drive and the remembered folders are dropped because their letters may not exist in
// the new map; the next currentFolder() rebuilds them.
void zetKaart(std::map<char, QString> kaart) {
    Schijfstaat& s = staat();
    s.schijven = std::move(kaart);
    s.geladen = true;
    s.huidigeSchijf = 0;
    s.mappen.clear();
}

const std::map<char, QString>& kaart() {
    Schijfstaat& s = staat();
    if (!s.geladen)
        zetKaart(leesDosdevices(prefixUitOmgeving()));
    return s.schijven;
}

// Avoids a doubled slash: "/" + "a" gives "/a", "/home" + "a" gives "/home/a".
QString verbind(const QString& map, const QString& naam) {
    return map.endsWith(QLatin1Char('/')) ? map + naam : map + QLatin1Char('/') + naam;
}

/// The entry of a host folder whose name equals `naam` without regard to case, first in listing
/// order; empty when there is none.
QString zoekZonderHoofdletters(const QString& map, const QString& naam) {
    return zoekInMapZonderHoofdletters(map, naam);
}

// ---- pieces of a Windows name ----------------------------------------------------------------

/// Splits a full Windows path into its root ("C:" or "\\server\share") and the rest.
void splitsWortel(const std::string& vol, std::string& wortel, std::string& rest) {
    // UNC root: "\\srv\share\a" gives root "\\srv\share" and rest "\a"; "\\srv" alone is all root;
    // "\\srv\" gives root "\\srv" after the trailing backslash is dropped.
    if (vol.size() >= 2 && vol[0] == '\\' && vol[1] == '\\') {
        std::size_t server = vol.find('\\', 2);
        if (server == std::string::npos) {
            wortel = vol;
            rest.clear();
            return;
        }
        std::size_t share = vol.find('\\', server + 1);
        if (share == std::string::npos)
            share = vol.size();
        wortel = vol.substr(0, share);
        rest = vol.substr(share);
        if (wortel.back() == '\\') // "\\server\" without a share
            wortel.pop_back();
        return;
    }
    // Anything else is taken as a two-character drive root; callers pass expanded names.
    wortel = vol.substr(0, 2);
    rest = vol.substr(2);
}

/// The segments of a folder part, with "." dropped, ".." taken back (never above the root) and
/// empty segments (doubled separators) dropped.
std::vector<std::string> normaliseer(const std::string& rest) {
    std::vector<std::string> delen;
    std::size_t begin = 0;
    // Uses <= so the segment after the last backslash is also taken. "\a\..\b" yields "", "a",
    // "..", "b" and ends as ["b"]; a ".." on an empty list is ignored.
    while (begin <= rest.size()) {
        std::size_t eind = rest.find('\\', begin);
        if (eind == std::string::npos)
            eind = rest.size();
        const std::string deel = rest.substr(begin, eind - begin);
        if (deel == "..") {
            if (!delen.empty())
                delen.pop_back();
        } else if (!deel.empty() && deel != ".") {
            delen.push_back(deel);
        }
        begin = eind + 1;
    }
    return delen;
}

/// The current folder of a drive: the current folder itself on the current drive, else the one
/// remembered for that drive, else its root.
std::string mapVanSchijf(char letter) {
    // currentFolder() may set up the state itself; the drive is compared without regard to case.
    const std::string huidig = currentFolder();
    if (hoofdletter(huidig[0]) == hoofdletter(letter))
        return huidig;
    const auto& mappen = staat().mappen;
    const auto it = mappen.find(hoofdletter(letter));
    if (it != mappen.end())
        return it->second;
    // The bare root, keeping the letter as given: 'd' gives "d:\".
    return std::string{letter, ':', '\\'};
}

// Starts from the process's working directory in Windows form. When no drive covers it,
// windowsPath returns a host name without ':', so the root of C: is used, or else the lowest
// mapped letter.
void beginHuidigeMap() {
    Schijfstaat& s = staat();
    const auto& schijven = kaart();
    std::string map = windowsPath(QDir::currentPath());
    if (map.size() < 3 || map[1] != ':') {
        const char letter = schijven.count('C') ? 'C' : schijven.begin()->first;
        map = std::string{letter, ':', '\\'};
    }
    s.huidigeSchijf = hoofdletter(map[0]);
    s.mappen[s.huidigeSchijf] = map;
}

// Maps lower case to upper case for ASCII, for the accented range (a shift of 0x20) and for four
// pairs outside it; other bytes come back unchanged. naarKleineLetter below is its inverse.
unsigned char naarHoofdletter(unsigned char c) {
    if (c >= 'a' && c <= 'z')
        return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) // à..þ without ÷
        return c - 0x20;
    switch (c) {
    case 0x9A:
        return 0x8A; // š
    case 0x9C:
        return 0x8C; // œ
    case 0x9E:
        return 0x8E; // ž
    case 0xFF:
        return 0x9F; // ÿ
    default:
        return c;
    }
}

unsigned char naarKleineLetter(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) // À..Þ without ×
        return c + 0x20;
    switch (c) {
    case 0x8A:
        return 0x9A;
    case 0x8C:
        return 0x9C;
    case 0x8E:
        return 0x9E;
    case 0x9F:
        return 0xFF;
    default:
        return c;
    }
}

// '*' matches any run, '?' any one byte, other bytes match without regard to case. After a
// mismatch the last star takes one more name byte and the pattern resumes after it. Trace "a*c"
// against "abc": 'a' matches, the star sits before 'b', 'c' fails against 'b', so the star takes
// 'b' and 'c' matches 'c'.
bool passend(const char* naam, const char* naamEind, const char* patroon, const char* patroonEind) {
    // Iterative match with one remembered star, linear in practice.
    const char* ster = nullptr;
    const char* naStar = nullptr;
    while (naam != naamEind) {
        if (patroon != patroonEind && *patroon == '*') {
            ster = patroon++;
            naStar = naam;
        } else if (patroon != patroonEind &&
                   (*patroon == '?' || naarHoofdletter(static_cast<unsigned char>(*patroon)) ==
                                           naarHoofdletter(static_cast<unsigned char>(*naam)))) {
            ++patroon;
            ++naam;
        } else if (ster) {
            patroon = ster + 1;
            naam = ++naStar;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "ab*" matches "ab".
    while (patroon != patroonEind && *patroon == '*')
        ++patroon;
    return patroon == patroonEind;
}

// A colon separates too, so "C:a.txt" splits after the colon.
std::size_t laatsteScheiding(const std::string& naam) {
    return naam.find_last_of("\\:");
}

// Invalid storage info, or a file system type on this list (network shares, optical media), means
// the folder is not counted as a fixed drive.
bool isLokaalBestandssysteem(const QString& map) {
    const QStorageInfo opslag(map);
    if (!opslag.isValid())
        return false;
    static const QList<QByteArray> nietVast = {
        "nfs", "nfs4", "cifs",      "smb3",           "smbfs", "sshfs",       "fuse.sshfs", "9p",
        "afs", "ceph", "glusterfs", "fuse.glusterfs", "davfs", "fuse.davfs2", "iso9660",    "udf",
    };
    return !nietVast.contains(opslag.fileSystemType());
}

} // namespace

// ---- drive map -------------------------------------------------------------------------------

std::map<char, QString> driveMap() {
    return kaart();
}

void useWinePrefix(const QString& prefixFolder) {
    zetKaart(leesDosdevices(prefixFolder));
}

// An empty map resets everything, so the next use reads the prefix named by the environment again.
// Otherwise letters are upper-cased and folders cleaned, and a later 'c' overrides an earlier 'C'.
void setDriveMap(const std::map<char, QString>& map) {
    if (map.empty()) {
        staat() = Schijfstaat{};
        return;
    }
    std::map<char, QString> schoon;
    for (const auto& [letter, map2] : map)
        schoon[hoofdletter(letter)] = QDir::cleanPath(map2);
    zetKaart(std::move(schoon));
}

// Only C to Z, only existing folders on a local file system, in letter order because std::map is
// sorted.
std::string fixedDrives() {
    std::string letters;
    for (const auto& [letter, map] : kaart()) {
        if (letter < 'C' || letter > 'Z')
            continue;
        const QFileInfo info(map);
        if (info.isDir() && isLokaalBestandssysteem(map))
            letters.push_back(letter);
    }
    return letters;
}

// ---- conversions -------------------------------------------------------------------------------

QString hostPath(const std::string& windowsName) {
    if (windowsName.empty())
        return {};
    // A name with a single leading slash is already a host path and is returned converted; "//x"
    // and "/\x" go on as Windows names.
    if (windowsName[0] == '/' &&
        (windowsName.size() == 1 || (windowsName[1] != '/' && windowsName[1] != '\\')))
        return fromAnsi(windowsName);
    // Relative names are first expanded against the current folder; a UNC result has no drive here
    // and gives an empty answer.
    const std::string vol = expandFileName(windowsName);
    if (vol.size() < 2 || vol[1] != ':')
        return {}; // a UNC name has no place on the host
    const auto& schijven = kaart();
    const auto schijf = schijven.find(hoofdletter(vol[0]));
    if (schijf == schijven.end())
        return {};
    QString pad = schijf->second;
    bool bestaat = true;
    for (const std::string& deel : normaliseer(vol.substr(2))) {
        QString naam = fromAnsi(deel);
        // Once a segment is missing, the segments after it are not searched. With C: mapped to /w
        // and /w/docs existing, "C:\DOCS\new.txt" finds "docs" through the index; new.txt is
        // missing, so it is kept as spelled.
        if (bestaat && !QFileInfo::exists(verbind(pad, naam))) {
            const QString gevonden = zoekZonderHoofdletters(pad, naam);
            if (gevonden.isEmpty())
                bestaat = false; // the rest is spelled as given: it does not exist yet
            else
                naam = gevonden;
        }
        pad = verbind(pad, naam);
    }
    return pad;
}

std::string windowsPath(const QString& hostName) {
    if (hostName.isEmpty())
        return {};
    // Longest mapped folder wins. With C: mapped to /home/u/.wine/drive_c and Z: mapped to "/",
    // "/home/u/.wine/drive_c/x" gives C:\x; "/" has length 1, so any other matching folder beats
    // it.
    const QString pad = QDir::cleanPath(QFileInfo(hostName).absoluteFilePath());
    char beste = 0;
    qsizetype besteLengte = -1;
    QString rest;
    for (const auto& [letter, map] : kaart()) {
        QString hier;
        if (map == QLatin1String("/"))
            hier = pad.mid(1);
        else if (pad == map)
            hier.clear();
        else if (pad.startsWith(map + QLatin1Char('/')))
            hier = pad.mid(map.size() + 1);
        else
            continue;
        if (map.size() > besteLengte) {
            beste = letter;
            besteLengte = map.size();
            rest = hier;
        }
    }
    // No drive covers the path, so the host name is returned in ANSI form.
    if (!beste)
        return toAnsi(hostName);
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return std::string{beste, ':', '\\'} + toAnsi(rest);
}

std::string getyptNaarGids(const QString& getypt) {
    const QString tekst = getypt.trimmed();
    // A file: URL counts only when it names a local file; "~/" is expanded to the home folder.
    if (tekst.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl adres(tekst);
        if (adres.isLocalFile())
            return windowsPath(adres.toLocalFile());
    }
    if (tekst.startsWith(QLatin1String("~/")))
        return windowsPath(QDir::homePath() + tekst.mid(1));
    // One leading slash: a host path ("//server" and "\\server" are network names).
    if (tekst.startsWith(QLatin1Char('/')) && !tekst.startsWith(QLatin1String("//")))
        return windowsPath(tekst);
    // The untrimmed original is taken as a Windows name.
    return toAnsi(getypt);
}

QString toonNaam(const std::string& windowsName) {
    // Only a full drive name is shown in host form; a name that cannot be mapped is shown as
    // given.
    const bool volledig = windowsName.size() >= 3 && windowsName[1] == ':' &&
                          (windowsName[2] == '\\' || windowsName[2] == '/');
    if (!volledig)
        return fromAnsi(windowsName);
    const QString host = hostPath(windowsName);
    return host.isEmpty() ? fromAnsi(windowsName) : host;
}

// ---- current folder ----------------------------------------------------------------------------

std::string currentFolder() {
    Schijfstaat& s = staat();
    // Called for its effect: loading the map after the check below would run zetKaart and reset
    // huidigeSchijf to 0.
    kaart();
    if (!s.huidigeSchijf)
        beginHuidigeMap();
    return s.mappen[s.huidigeSchijf];
}

void setCurrentFolder(const std::string& folder) {
    // Only an existing folder on a drive letter is accepted; UNC names throw. A bare "C:" is
    // stored as "C:\".
    const std::string vol = excludeTrailingBackslash(expandFileName(folder));
    if (vol.size() < 2 || vol[1] != ':' || !directoryExists(vol))
        throw BestandFout(QStringLiteral("De map \"%1\" bestaat niet.").arg(fromAnsi(folder)));
    const std::string map = vol.size() == 2 ? vol + '\\' : vol;
    Schijfstaat& s = staat();
    s.huidigeSchijf = hoofdletter(map[0]);
    s.mappen[s.huidigeSchijf] = map;
}

// ---- names ------------------------------------------------------------------------------------

std::string expandFileName(const std::string& name) {
    if (name.empty())
        return {};
    std::string n = name;
    for (char& c : n)
        if (c == '/')
            c = '\\';

    std::string volledig;
    // Five forms: UNC is kept as it is, "C:\..." is already full, "C:x" is relative to that
    // drive's folder, "\x" is relative to the current drive's root, and anything else is relative
    // to the current folder.
    if (n.size() >= 2 && n[0] == '\\' && n[1] == '\\') {
        volledig = n; // UNC
    } else if (n.size() >= 2 && isLetter(n[0]) && n[1] == ':') {
        if (n.size() >= 3 && n[2] == '\\')
            volledig = n;
        else
            volledig = includeTrailingBackslash(mapVanSchijf(n[0])) + n.substr(2);
    } else if (n[0] == '\\') {
        volledig = currentFolder().substr(0, 2) + n;
    } else {
        volledig = includeTrailingBackslash(currentFolder()) + n;
    }

    std::string wortel, rest;
    splitsWortel(volledig, wortel, rest);
    const std::vector<std::string> delen = normaliseer(rest);
    // A trailing separator in the input is kept. A root result stays a bare UNC root but always
    // becomes "C:\" for a drive.
    const bool slotScheiding = n.back() == '\\';
    const bool isUnc = wortel[0] == '\\';
    if (delen.empty())
        return (isUnc && !slotScheiding) ? wortel : wortel + '\\';
    std::string uit = wortel;
    for (const std::string& deel : delen)
        uit += '\\' + deel;
    if (slotScheiding)
        uit += '\\';
    return uit;
}

std::string extractFileDrive(const std::string& name) {
    // "C:" for a drive name; a UNC name counts only when it has both a server and a share.
    if (name.size() >= 2 && name[1] == ':' && isLetter(name[0]))
        return name.substr(0, 2);
    if (name.size() >= 2 && name[0] == '\\' && name[1] == '\\') {
        std::string wortel, rest;
        splitsWortel(name, wortel, rest);
        // only a server and a share make a drive part
        if (wortel.find('\\', 2) != std::string::npos)
            return wortel;
    }
    return {};
}

std::string extractFilePath(const std::string& name) {
    const std::size_t i = laatsteScheiding(name);
    return i == std::string::npos ? std::string{} : name.substr(0, i + 1);
}

std::string extractFileDir(const std::string& name) {
    const std::size_t i = laatsteScheiding(name);
    if (i == std::string::npos)
        return {};
    // keep the backslash of a root ("C:\") and the colon of a bare drive ("C:")
    if (i > 0 && name[i] == '\\' && name[i - 1] != ':' && name[i - 1] != '\\')
        return name.substr(0, i);
    return name.substr(0, i + 1);
}

std::string extractFileName(const std::string& name) {
    const std::size_t i = laatsteScheiding(name);
    return i == std::string::npos ? name : name.substr(i + 1);
}

std::string extractFileExt(const std::string& name) {
    // The extension counts only when the last dot comes after every separator: "a.b\c" has none,
    // and "x.txt" gives ".txt" with its dot.
    const std::size_t i = name.find_last_of(".\\:");
    return (i != std::string::npos && name[i] == '.') ? name.substr(i) : std::string{};
}

std::string changeFileExt(const std::string& name, const std::string& extension) {
    const std::size_t i = name.find_last_of(".\\:");
    const std::string stam = (i != std::string::npos && name[i] == '.') ? name.substr(0, i) : name;
    return stam + extension;
}

std::string includeTrailingBackslash(const std::string& folder) {
    return (!folder.empty() && folder.back() == '\\') ? folder : folder + '\\';
}

std::string excludeTrailingBackslash(const std::string& folder) {
    if (folder.empty() || folder.back() != '\\')
        return folder;
    // A drive root keeps its backslash.
    if (folder.size() == 3 && folder[1] == ':')
        return folder; // "C:\" stays a root
    return folder.substr(0, folder.size() - 1);
}

bool sameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (naarHoofdletter(static_cast<unsigned char>(a[i])) !=
            naarHoofdletter(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string upperCase(const std::string& text) {
    std::string uit = text;
    for (char& c : uit)
        c = static_cast<char>(naarHoofdletter(static_cast<unsigned char>(c)));
    return uit;
}

std::string lowerCase(const std::string& text) {
    std::string uit = text;
    for (char& c : uit)
        c = static_cast<char>(naarKleineLetter(static_cast<unsigned char>(c)));
    return uit;
}

bool matchesWildcard(const std::string& name, const std::string& pattern) {
    // These patterns match any name, even an empty one.
    if (pattern == "*.*" || pattern == "*")
        return true;
    return passend(name.data(), name.data() + name.size(), pattern.data(),
                   pattern.data() + pattern.size());
}

QString winePrefix() {
    return prefixUitOmgeving();
}

} // namespace kvp
