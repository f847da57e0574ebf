// The file-system half of platform/paden.h: existence, times, the read-only attribute and
// folder listings, all on Windows names resolved through hostPath.

#include "platform/paden.h"

#include "platform/ansi.h"
#include "platform/datumtijd.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace kvp {

namespace {

// An exact match on the whole path, so only these folders themselves (as listed in "/") count as
// system folders, not anything inside them.
bool isSysteemMap(const QString& hostPad) {
    return hostPad == QLatin1String("/proc") || hostPad == QLatin1String("/sys") ||
           hostPad == QLatin1String("/dev") || hostPad == QLatin1String("/run");
}

// Hidden and system entries are included on purpose; the callers decide themselves what a dot name
// means.
constexpr QDir::Filters alleItems =
    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

} // namespace

// A name that hostPath cannot map gives an empty path and so false; a folder also gives false.
bool fileExists(const std::string& name) {
    const QString pad = hostPath(name);
    return !pad.isEmpty() && QFileInfo(pad).isFile();
}

bool directoryExists(const std::string& name) {
    const QString pad = hostPath(name);
    return !pad.isEmpty() && QFileInfo(pad).isDir();
}

// Nothing both for an unmappable name and for a missing file, so a caller cannot tell the two
// apart.
std::optional<double> fileAge(const std::string& name) {
    const QString pad = hostPath(name);
    if (pad.isEmpty())
        return std::nullopt;
    const QFileInfo info(pad);
    if (!info.exists())
        return std::nullopt;
    return naarDatumTijd(info.lastModified());
}

// Qt's permission calls rebuild the mode from nine bits and would drop set-id and sticky bits,
// so the mode is read and written whole.
bool setReadOnly(const std::string& name, bool on) {
    const QString pad = hostPath(name);
    if (pad.isEmpty())
        return false;
    const QByteArray hostNaam = QFile::encodeName(pad);
    struct stat st {};
    if (::stat(hostNaam.constData(), &st) != 0)
        return false;
    // The mask drops the file-type bits so chmod gets only the permission bits. Setting read-only
    // clears all three write bits (0775 becomes 0555); clearing it adds back only the owner's
    // (0555 becomes 0755).
    mode_t modus = st.st_mode & 07777;
    modus = on ? (modus & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)) : (modus | S_IWUSR);
    return ::chmod(hostNaam.constData(), modus) == 0;
}

bool isReadOnly(const std::string& name) {
    const QString pad = hostPath(name);
    if (pad.isEmpty())
        return false;
    struct stat st {};
    if (::stat(QFile::encodeName(pad).constData(), &st) != 0)
        return false;
    // Only the owner's write bit decides, whoever runs the program; a missing or unmappable file
    // is reported as not read-only.
    return (st.st_mode & S_IWUSR) == 0;
}

std::vector<FolderEntry> listFolder(const std::string& folder, bool withTimes) {
    std::vector<FolderEntry> uit;
    const QString map = hostPath(folder);
    if (map.isEmpty())
        return uit;
    QDirIterator it(map, alleItems);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        FolderEntry item;
        // Names pass through toAnsi, so a character outside Windows-1252 arrives as '?' and may
        // not be found again under that name.
        item.name = toAnsi(info.fileName());
        item.isSymLink = info.isSymLink();
        item.isFolder = info.isDir();
        // A dot name counts as hidden, as do the system folders from isSysteemMap.
        item.isHidden = item.name.front() == '.' || isSysteemMap(info.absoluteFilePath());
        if (withTimes)
            item.lastWrite = naarDatumTijd(info.lastModified());
        uit.push_back(std::move(item));
    }
    return uit;
}

std::string findFirstFile(const std::string& folder, const std::string& pattern) {
    const QString map = hostPath(folder);
    if (map.isEmpty())
        return {};
    QDirIterator it(map, alleItems);
    while (it.hasNext()) {
        it.next();
        const std::string naam = toAnsi(it.fileName());
        // Dot files never match, and folders are passed over below, so the result is the first
        // matching file in the iterator's order, which is unsorted; empty when there is none.
        if (naam.front() == '.' || !matchesWildcard(naam, pattern))
            continue;
        if (it.fileInfo().isFile())
            return naam;
    }
    return {};
}

std::string programFile() {
    // Before an application object exists, the executable's path is read from the process's own
    // link in /proc.
    const QString pad = QCoreApplication::instance()
                            ? QCoreApplication::applicationFilePath()
                            : QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return windowsPath(pad);
}

} // namespace kvp
