#include "tools/zipbestand.h"

#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/zippakket.h"

#include <algorithm>

namespace kvp {

std::string pakketNaam(const tstartplanning& gids) {
    return lowerCase(changeFileExt(gids.volledigPad, ".zip"));
}

bool standaardAangevinkt(const tbestand& bestand) {
    const std::string& pad = bestand.pad;
    for (const char* teken : {"..", "//", "\\\\", ":"})
        if (pad.find(teken) != std::string::npos)
            return false;
    return true;
}

std::vector<std::size_t> zipVolgorde(const std::vector<tverzameld>& verzameling) {
    std::vector<std::size_t> volgorde(verzameling.size());
    for (std::size_t i = 0; i < volgorde.size(); ++i)
        volgorde[i] = i;
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](std::size_t a, std::size_t b) {
        return fromAnsi(verzameling[a].bestand.bestand)
                   .compare(fromAnsi(verzameling[b].bestand.bestand), Qt::CaseInsensitive) < 0;
    });
    return volgorde;
}

std::string zipNaam(const tverzameld& bestand) {
    const tbestand& b = bestand.bestand;
    if (!standaardAangevinkt(b))
        return b.bestand;
    std::string naam = b.pad + b.bestand;
    std::replace(naam.begin(), naam.end(), '\\', '/');
    // A name such as "\x" (a rooted path on the guide's drive) keeps no leading separator.
    naam.erase(0, naam.find_first_not_of('/'));
    return naam;
}

int maakZipbestand(const std::string& pakket, const std::vector<const tverzameld*>& bestanden,
                   const Voortgang& voortgang) {
    setCurrentFolder(extractFileDir(pakket));
    std::vector<ZipBestand> lijst;
    for (const tverzameld* b : bestanden) {
        ZipBestand z{zipNaam(*b), expandFileName(b->tekst)};
        bool dubbel = false;
        for (const ZipBestand& eerder : lijst) {
            if (!sameText(eerder.naam, z.naam))
                continue;
            // Two items that name the same file give one entry.
            dubbel = sameText(eerder.bron, z.bron);
            if (!dubbel)
                throw BestandFout(
                    QStringLiteral("%1 en %2 zouden in het zip bestand dezelfde naam %3 krijgen. "
                                   "Vink een van beide uit.")
                        .arg(fromAnsi(eerder.bron), fromAnsi(z.bron), fromAnsi(z.naam)));
        }
        if (!dubbel)
            lijst.push_back(std::move(z));
    }
    return pakIn(pakket, lijst, voortgang);
}

} // namespace kvp
