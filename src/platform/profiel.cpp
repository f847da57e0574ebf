/*
 * Reads and writes INI-style profile files by loading the whole file as lines into a Profiel,
 * finding sections and keys in it and, for a write, changing or adding one line before writing
 * every line back. sectie, sleutel and waarde parse single lines; secties gives the line ranges of
 * each occurrence of a section and zoek searches them in file order. writeProfileString checks its
 * arguments and the target before editing, then hands the joined text to schrijfBestandVeilig.
 */
#include "platform/profiel.h"

#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/veiligschrijven.h"

#include <QFile>
#include <QFileInfo>
#include <optional>
#include <vector>

namespace kvp {

namespace {

const std::string utf8Bom = "\xEF\xBB\xBF";

std::string trim(const std::string& tekst) {
    const std::size_t begin = tekst.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    const std::size_t eind = tekst.find_last_not_of(" \t");
    return tekst.substr(begin, eind - begin + 1);
}

/// The file as lines, without their line ends; a leading byte-order mark is kept apart.
struct Profiel {
    // Empty unless the file began with the UTF-8 byte-order mark; writing puts it back in front of
    // the first line.
    std::string bom;
    std::vector<std::string> regels;

    /// The section name when a line is a section header.
    static std::optional<std::string> sectie(const std::string& regel) {
        const std::string t = trim(regel);
        if (t.empty() || t[0] != '[')
            return std::nullopt;
        // The name runs to the first "]", or to the end of the line when there is none: "[ Kolom
        // ]x" and "[Kolom" both give "Kolom".
        const std::size_t sluit = t.find(']');
        return trim(t.substr(1, sluit == std::string::npos ? std::string::npos : sluit - 1));
    }

    /// The key name when a line is a "key=value" line (comments are not).
    static std::optional<std::string> sleutel(const std::string& regel) {
        const std::string t = trim(regel);
        if (t.empty() || t[0] == '[' || t[0] == ';')
            return std::nullopt;
        const std::size_t is = t.find('=');
        if (is == std::string::npos)
            return std::nullopt;
        return trim(t.substr(0, is));
    }

    static std::string waarde(const std::string& regel) {
        // Reached only for lines on which sleutel found a key, so the "=" exists. One pair of
        // matching quotes goes: naam = "a b" gives a b, while a lone or mixed quote stays.
        std::string w = trim(regel.substr(regel.find('=') + 1));
        if (w.size() >= 2 && (w.front() == '"' || w.front() == '\'') && w.back() == w.front())
            w = w.substr(1, w.size() - 2);
        return w;
    }

    /// The first line index of every section of that name (the line after its header) and the
    /// index where it ends (the next header or the end of the file).
    struct Bereik {
        std::size_t begin;
        std::size_t eind;
    };
    std::vector<Bereik> secties(const std::string& naam) const {
        std::vector<Bereik> uit;
        for (std::size_t i = 0; i < regels.size(); ++i) {
            const auto s = sectie(regels[i]);
            if (!s)
                continue;
            // Any header closes the range still open, whatever its name, so with "[A]", "x=1",
            // "[B]", "y=2", "[a]" section A gets the ranges {1,2} and {5,5}.
            if (!uit.empty() && uit.back().eind == regels.size())
                uit.back().eind = i;
            if (sameText(*s, naam))
                uit.push_back({i + 1, regels.size()});
        }
        return uit;
    }

    /// The line of a key within the sections of that name, first match.
    std::optional<std::size_t> zoek(const std::string& sectieNaam,
                                    const std::string& sleutelNaam) const {
        for (const Bereik& b : secties(sectieNaam))
            for (std::size_t i = b.begin; i < b.eind; ++i) {
                const auto k = sleutel(regels[i]);
                if (k && sameText(*k, sleutelNaam))
                    return i;
            }
        return std::nullopt;
    }
};

// An empty path or a file that cannot be opened gives an empty Profiel, so reading sees an empty
// file and writing starts from nothing.
Profiel lees(const QString& pad) {
    Profiel p;
    QFile bestand(pad);
    if (pad.isEmpty() || !bestand.open(QIODevice::ReadOnly))
        return p;
    std::string inhoud = bestand.readAll().toStdString();
    if (inhoud.compare(0, utf8Bom.size(), utf8Bom) == 0) {
        p.bom = utf8Bom;
        inhoud.erase(0, utf8Bom.size());
    }
    std::size_t begin = 0;
    // A CR before each LF is dropped, so CRLF and LF files read alike; a final line end adds no
    // empty last line, as the loop stops when begin reaches the size.
    while (begin < inhoud.size()) {
        std::size_t eind = inhoud.find('\n', begin);
        if (eind == std::string::npos)
            eind = inhoud.size();
        std::string regel = inhoud.substr(begin, eind - begin);
        if (!regel.empty() && regel.back() == '\r')
            regel.pop_back();
        p.regels.push_back(std::move(regel));
        begin = eind + 1;
    }
    return p;
}

bool heeftRegeleinde(const std::string& tekst) {
    return tekst.find_first_of("\r\n") != std::string::npos;
}

[[noreturn]] void schrijfFout(const std::string& file) {
    throw SchrijfFout(
        QStringLiteral("Het bestand \"%1\" kan niet worden geschreven.").arg(fromAnsi(file)));
}

} // namespace

std::string profileString(const std::string& file, const std::string& section,
                          const std::string& key, const std::string& defaultValue) {
    const Profiel p = lees(hostPath(file));
    const auto regel = p.zoek(trim(section), trim(key));
    return regel ? Profiel::waarde(p.regels[*regel]) : defaultValue;
}

void writeProfileString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value) {
    const std::string sectie = trim(section);
    const std::string sleutel = trim(key);
    // Line breaks are checked in the raw arguments, the other characters in the trimmed names;
    // each of them would make the written line read back as another header, key or comment.
    if (sectie.empty() || sleutel.empty() || heeftRegeleinde(section) || heeftRegeleinde(key) ||
        heeftRegeleinde(value) || sectie.find(']') != std::string::npos ||
        sleutel.find('=') != std::string::npos || sleutel[0] == '[' || sleutel[0] == ';')
        schrijfFout(file);

    const QString pad = hostPath(file);
    if (pad.isEmpty())
        schrijfFout(file);
    const QFileInfo info(pad);
    // A read-only file is refused as on Windows (for every user); the rename of the temporary
    // file would otherwise replace it.
    if (info.exists() && (!info.isFile() || isReadOnly(file)))
        schrijfFout(file);

    Profiel p = lees(pad);
    const std::string nieuweRegel = sleutel + '=' + value;
    if (const auto regel = p.zoek(sectie, sleutel)) {
        const std::string& oud = p.regels[*regel];
        // The key keeps its spelling from the file but loses any indentation; the value goes in
        // exactly as given, untrimmed.
        p.regels[*regel] = trim(oud.substr(0, oud.find('='))) + '=' + value;
    } else if (const auto bereiken = p.secties(sectie); !bereiken.empty()) {
        // after the last line of the section that is not blank
        std::size_t na = bereiken.front().begin;
        // Only the first occurrence of the section gets the key, before its trailing blank lines:
        // with "[A]", "x=1", "", "[B]" it goes in at index 2, and an empty section gets it right
        // after its header.
        for (std::size_t i = bereiken.front().begin; i < bereiken.front().eind; ++i)
            if (!trim(p.regels[i]).empty())
                na = i + 1;
        p.regels.insert(p.regels.begin() + static_cast<std::ptrdiff_t>(na), nieuweRegel);
    } else {
        // Trailing blank lines are replaced by exactly one, so repeated appends do not pile blank
        // lines up; an empty file starts directly with the header.
        while (!p.regels.empty() && trim(p.regels.back()).empty())
            p.regels.pop_back();
        if (!p.regels.empty())
            p.regels.emplace_back();
        p.regels.push_back('[' + sectie + ']');
        p.regels.push_back(nieuweRegel);
    }

    std::string inhoud = p.bom;
    for (const std::string& regel : p.regels)
        inhoud += regel + "\r\n";
    schrijfBestandVeilig(pad, QByteArrayView(inhoud.data(), qsizetype(inhoud.size())),
                         QStringLiteral("\"%1\"").arg(fromAnsi(file)));
}

} // namespace kvp
