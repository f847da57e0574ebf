#include "core/padregels.h"

#include "core/tstartplanning.h"
#include "platform/paden.h"

#include <algorithm>
#include <vector>

namespace kvp {

namespace {

char kleineLetter(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool beginMetKlein(const std::string& tekst, const char* voorvoegsel) {
    for (std::size_t i = 0; voorvoegsel[i]; ++i)
        if (i >= tekst.size() || kleineLetter(tekst[i]) != voorvoegsel[i])
            return false;
    return true;
}

std::vector<std::string> deelOp(const std::string& tekst, char scheiding) {
    std::vector<std::string> delen;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t eind = tekst.find(scheiding, begin);
        if (eind == std::string::npos) {
            delen.push_back(tekst.substr(begin));
            return delen;
        }
        delen.push_back(tekst.substr(begin, eind - begin));
        begin = eind + 1;
    }
}

} // namespace

bool isWebadres(const std::string& tekst) {
    return beginMetKlein(tekst, "http://") || beginMetKlein(tekst, "https://");
}

std::string naamUitAdres(const std::string& tekst) {
    const std::size_t p = tekst.find_last_of("/\\");
    return p == std::string::npos ? tekst : tekst.substr(p + 1);
}

std::string relatiefPad(const std::string& basis, const std::string& naam) {
    // A web address has no drive; when the guide itself came from one, the drive test below
    // would find both "drives" empty and rewrite the address.
    if (isWebadres(naam))
        return naam;
    const std::string basisStation = extractFileDrive(basis);
    const std::string naamStation = extractFileDrive(naam);
    if (!sameText(basisStation, naamStation))
        return naam;

    // The folder parts without the drive, split at every "\": the first and the last segment of a
    // folder part that begins and ends with "\" are empty.
    const std::vector<std::string> b =
        deelOp(extractFilePath(basis).substr(basisStation.size()), '\\');
    const std::vector<std::string> n =
        deelOp(extractFilePath(naam).substr(naamStation.size()), '\\');
    std::size_t i = 0;
    while (i < b.size() && i < n.size() && sameText(b[i], n[i]))
        ++i;

    std::string uit;
    // One "..\" for every folder level of the base below the common part.
    for (std::size_t k = i + 1; k < b.size(); ++k)
        uit += "..\\";
    if (i < n.size()) {
        if (!n[i].empty())
            uit += n[i] + "\\";
        for (std::size_t k = i + 1; k < n.size(); ++k) {
            uit += n[k];
            if (k + 1 < n.size())
                uit += "\\";
        }
    }
    return uit + extractFileName(naam);
}

std::string volledigenaam(const tstarter& /*item*/, const std::string& pad) {
    if (pad.empty())
        return {};
    std::string naam = pad;
    if (!isWebadres(naam) && huidigeGids)
        naam = huidigeGids->reserveTekst1 + naam;
    if (isWebadres(naam)) {
        std::replace(naam.begin(), naam.end(), '\\', '/');
        return naam;
    }
    return expandFileName(naam);
}

bool itemBestandBestaat(const tstarter& item, const std::string& naam) {
    const std::string vol = volledigenaam(item, naam);
    if (vol.empty() || isWebadres(vol))
        return false;
    return fileExists(vol);
}

void alleenLezenBestand(const std::string& naam, bool aan) {
    if (naam.empty())
        return;
    if (upperCase(naam.substr(0, 4)) == "WWW." || naam.find("//") != std::string::npos ||
        naam.find("\\\\") != std::string::npos)
        return;
    const std::string vol = expandFileName(naam);
    if (fileExists(vol))
        setReadOnly(vol, aan);
}

} // namespace kvp
