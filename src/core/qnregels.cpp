/*
 * Builds the lines of an item's QN export and writes them to a file. qnregels picks the start
 * module and the file fields by the item's program choice, then appends the window position lines.
 * qnTekst joins those lines with CR LF. schrijfQnBestand checks the target and hands the bytes to
 * the platform's replacing writer.
 */
#include "core/qnregels.h"

#include "core/tstarter.h"
#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/veiligschrijven.h"

#include <QSaveFile>

namespace kvp {

namespace {

// Skips empty texts, so a file field with no text leaves no blank line and the values after it
// move up.
void voegToeAlsGevuld(std::vector<std::string>& regels, const std::string& tekst) {
    if (!tekst.empty())
        regels.push_back(tekst);
}

/// The files of a statistics or graphing item, in file order.
struct Programmavelden {
    // These are references into the item's own fields; the braced lists built in qnregels live
    // only for the call they are passed to, which is all the lambda needs.
    const std::string& bestand;
    const std::string& ontop;
    const std::string& ontop2;
    const std::string& les;
    const std::string& ini;
};

} // namespace

std::vector<std::string> qnregels(const tstarter& item) {
    std::vector<std::string> regels;
    const auto bestanden = [&](const Programmavelden& v) {
        voegToeAlsGevuld(regels, v.bestand);
        voegToeAlsGevuld(regels, v.ontop);
        voegToeAlsGevuld(regels, v.ontop2);
        voegToeAlsGevuld(regels, v.les);
        voegToeAlsGevuld(regels, v.ini);
    };
    // Example: a statistics item with startTellox 0, only telloxBestand "a.dat" filled, ontopLinks
    // 10 and the other position values -1 gives the lines "0", "a.dat", "L10".
    if (item.programmakeuze == soortTellox) {
        // The statistics program has a module 0; the graphing program counts from 1.
        if (item.startTellox >= 0)
            regels.push_back(std::to_string(item.startTellox));
        bestanden({item.telloxBestand, item.telloxOntop, item.telloxOntop2, item.telloxLes,
                   item.telloxIni});
    } else if (item.programmakeuze == soortPlotrix) {
        if (item.startPlotrix > 0)
            regels.push_back(std::to_string(item.startPlotrix));
        bestanden({item.plotrixBestand, item.plotrixOntop, item.plotrixOntop2, item.plotrixLes,
                   item.plotrixIni});
    }
    // -1 marks a position value as unset; the height has no such marker and is written only when
    // above 0, so a height of 0 is left out too.
    if (item.ontopLinks != -1)
        regels.push_back("L" + std::to_string(item.ontopLinks));
    if (item.ontopBreedte != -1)
        regels.push_back("W" + std::to_string(item.ontopBreedte));
    if (item.ontopBoven != -1)
        regels.push_back("T" + std::to_string(item.ontopBoven));
    if (item.ontopHoogte > 0)
        regels.push_back("H" + std::to_string(item.ontopHoogte));
    return regels;
}

std::string qnTekst(const std::vector<std::string>& regels) {
    std::string uit;
    for (const std::string& r : regels)
        uit += r + "\r\n";
    return uit;
}

void schrijfQnBestand(const tstarter& item, const std::string& windowsNaam) {
    // The checks, the messages and the write all use this full name, so a relative name is
    // resolved against the current folder only once.
    const std::string vol = expandFileName(windowsNaam);
    auto fout = [&](const QString& waarom) {
        return SchrijfFout(QStringLiteral("Het bestand %1 kan niet worden aangemaakt: %2")
                               .arg(fromAnsi(vol), waarom));
    };
    // An empty host path is reported as a drive that does not exist.
    const QString host = hostPath(vol);
    if (host.isEmpty())
        throw fout(QStringLiteral("het station bestaat niet."));
    // A read-only file is not replaced, as the file system would refuse to overwrite it.
    if (fileExists(vol) && isReadOnly(vol))
        throw fout(QStringLiteral("het bestand is alleen-lezen."));
    // The lines are built only after the target has passed both checks.
    const std::string tekst = qnTekst(qnregels(item));
    schrijfBestandVeilig(host, QByteArrayView(tekst.data(), qsizetype(tekst.size())),
                         fromAnsi(vol));
}

} // namespace kvp
