#include "settings/schijfzoeken.h"

#include "platform/ansi.h"
#include "platform/dialogen.h"
#include "platform/paden.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace kvp {

namespace {

/// The entry of the listing that names `naam`: the exact spelling when there is one, else the
/// first in listing order that differs only in case (a case-sensitive host may hold both).
const FolderEntry* zoekIngang(const std::vector<FolderEntry>& lijst, const std::string& naam) {
    const FolderEntry* anders = nullptr;
    for (const FolderEntry& ingang : lijst) {
        if (ingang.name == naam)
            return &ingang;
        if (!anders && sameText(ingang.name, naam))
            anders = &ingang;
    }
    return anders;
}

} // namespace

std::string vasteSchijven() {
    return fixedDrives();
}

std::string zoekInMap(const std::string& map, const std::string& naam, double datum,
                      const std::atomic<bool>* stoppen) {
    // Each folder is listed once; its entries answer both whether folder + naam exists and which
    // sub-folders to search. The walk goes on the host form of the folder, which the listing
    // takes as it is, so each folder costs one listing and no lookup of every component of its
    // path; the Windows form is kept beside it for the result.
    struct Map {
        std::string windows; // ends in "\"
        std::string host;    // no trailing "/"
    };
    const std::string begin = includeTrailingBackslash(map);
    std::string hostWortel = toAnsi(hostPath(begin));
    if (hostWortel.empty())
        return {};
    while (hostWortel.size() > 1 && hostWortel.back() == '/')
        hostWortel.pop_back();

    // Depth first with a stack of its own: each folder is looked at before its sub-folders, and
    // the sub-folders in listing order. A deep tree cannot exhaust the call stack.
    std::vector<Map> stapel{{begin, hostWortel}};
    while (!stapel.empty()) {
        if (stoppen && stoppen->load())
            return {};
        const Map folder = std::move(stapel.back());
        stapel.pop_back();
        const std::vector<FolderEntry> lijst = listFolder(folder.host, false);
        const std::string hostMap = folder.host == "/" ? std::string() : folder.host;
        if (const FolderEntry* ingang = zoekIngang(lijst, naam)) {
            const std::optional<double> tijd = fileAge(hostMap + '/' + ingang->name);
            if (tijd && *tijd > datum)
                return folder.windows + ingang->name;
        }
        const std::size_t eerste = stapel.size();
        for (const FolderEntry& ingang : lijst)
            if (ingang.isFolder && !ingang.isHidden && !ingang.isSymLink)
                stapel.push_back(
                    {folder.windows + ingang.name + '\\', hostMap + '/' + ingang.name});
        std::reverse(stapel.begin() + static_cast<std::ptrdiff_t>(eerste), stapel.end());
    }
    return {};
}

std::string zoekProgramma(const std::string& naam, double datum, const std::atomic<bool>* stoppen) {
    if (naam.empty())
        return {};
    for (const char letter : vasteSchijven()) {
        std::string gevonden = zoekInMap(std::string{letter, ':', '\\'}, naam, datum, stoppen);
        if (!gevonden.empty())
            return gevonden;
    }
    return {};
}

std::string zoekProgrammaMetVoortgang(const std::string& naam, double datum) {
    if (naam.empty())
        return {};
    std::string gevonden;
    const bool klaar = dialogen().langWerk(
        QStringLiteral("Kolverpad zoekt %1 op de vaste schijven...").arg(fromAnsi(naam)),
        [&](const std::atomic<bool>& stoppen) { gevonden = zoekProgramma(naam, datum, &stoppen); });
    return klaar ? gevonden : std::string();
}

} // namespace kvp
