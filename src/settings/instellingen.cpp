/*
 * Holds the machine-wide settings in globals, reads them from the settings file through the
 * profile functions, and writes them back, keeping file and memory in step. leesInstellingen and
 * bewaarInstellingen both call instellingenBestand first, which also sets programmaMap. Both end
 * in berekenPaden, which derives every full path from its raw name. Changes go through
 * wijzigInstellingen, which snapshots the raw names and two flags, applies the change and saves.
 * On a failed save, bewaarInstellingen restores the file bytes and wijzigInstellingen restores the
 * snapshot, so neither file nor memory keeps half a change.
 */
#include "settings/instellingen.h"

#include "core/boomwandelingen.h"
#include "platform/dialogen.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/profiel.h"
#include "platform/veiligschrijven.h"
#include "settings/schijfzoeken.h"

#include <QFile>
#include <QSaveFile>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kvp {

// The names before the file is read. The map program is in capitals here, while a missing key
// gives "Streekkijker": both name the same file on a file system that ignores case.
std::string programmaMap;
std::string plotrixNaam = "PXPLUS.EXE", telloxNaam = "TELLOX.EXE", mindmapNaam = "BREINVELD.exe",
            kaartNaam = "STREEKKIJKER", lessenNaam = "LESSEN", rvfEditorNaam = "rvfeditor.exe",
            lesbouwerNaam = "Lesbouwer";
// Each path starts equal to its bare name until berekenPaden expands it against programmaMap.
std::string plotrixPad = plotrixNaam, telloxPad = telloxNaam, mindmapPad = mindmapNaam,
            kaartPad = kaartNaam, lessenPad = lessenNaam, rvfEditorPad = rvfEditorNaam,
            lesbouwerPad = lesbouwerNaam;
bool menuTonen = true;
bool maakModus = false;

namespace {

const std::string sectie = "KOLVERPAD";
const std::string bestandsnaam = "guide.INI";

// When empty, programmaBestand uses the real program file; zetProgrammaBestand fills it.
std::string anderProgrammaBestand;

/// Every setting as at program start (see the definitions above).
void zetBeginwaarden() {
    programmaMap.clear();
    plotrixNaam = "PXPLUS.EXE";
    telloxNaam = "TELLOX.EXE";
    mindmapNaam = "BREINVELD.exe";
    kaartNaam = "STREEKKIJKER";
    lessenNaam = "LESSEN";
    rvfEditorNaam = "rvfeditor.exe";
    lesbouwerNaam = "Lesbouwer";
    plotrixPad = plotrixNaam;
    telloxPad = telloxNaam;
    mindmapPad = mindmapNaam;
    kaartPad = kaartNaam;
    lessenPad = lessenNaam;
    rvfEditorPad = rvfEditorNaam;
    lesbouwerPad = lesbouwerNaam;
    menuTonen = true;
    // standaardRelatief is defined with the guide model but is reset here as well, so a test
    // starts from the same state as a fresh process.
    standaardRelatief = false;
    maakModus = false;
}

/// A whole number as the settings file writes it ("1", "-3", or hexadecimal "$1F" / "0x1F");
/// nothing for any other text or a number out of range.
std::optional<std::int32_t> alsGetal(const std::string& tekst) {
    // Examples: "-3" gives -3; "$1F" and "0x1F" give 31; "0x" or "+" alone gives nothing; "12a"
    // gives nothing because the whole text must be consumed.
    std::string_view t = tekst;
    bool negatief = false;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        negatief = t[0] == '-';
        t.remove_prefix(1);
    }
    int grondtal = 10;
    if (!t.empty() && t[0] == '$') {
        grondtal = 16;
        t.remove_prefix(1);
    } else if (t.size() > 1 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        grondtal = 16;
        t.remove_prefix(2);
    }
    if (t.empty())
        return std::nullopt;
    // Parsed as 64 bits so that a value just outside the 32-bit range is detected rather than
    // wrapped. A value too large even for 64 bits makes from_chars fail.
    std::int64_t waarde = 0;
    const auto [eind, fout] = std::from_chars(t.data(), t.data() + t.size(), waarde, grondtal);
    if (fout != std::errc() || eind != t.data() + t.size())
        return std::nullopt;
    if (negatief)
        waarde = -waarde;
    if (waarde < INT32_MIN || waarde > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(waarde);
}

std::string leesTekst(const std::string& bestand, const char* sleutel, const char* standaard) {
    return profileString(bestand, sectie, sleutel, standaard);
}

/// A flag: any non-zero whole number is true; a value that is not a number gives the default.
bool leesVlag(const std::string& bestand, const char* sleutel, bool standaard) {
    const std::optional<std::int32_t> getal =
        alsGetal(profileString(bestand, sectie, sleutel, standaard ? "1" : "0"));
    return getal ? *getal != 0 : standaard;
}

/// The file's bytes before a write, so that a write that fails half-way can be undone.
std::optional<QByteArray> leesBytes(const QString& host) {
    QFile f(host);
    // Nothing for a file that does not exist yet; zetTerug then removes the file that the failed
    // write created.
    if (host.isEmpty() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

void zetTerug(const QString& host, const std::optional<QByteArray>& vorige) {
    if (host.isEmpty())
        return;
    if (!vorige) {
        QFile::remove(host);
        return;
    }
    // When the file already holds the old bytes, it is not rewritten.
    if (leesBytes(host) == vorige)
        return;
    try {
        schrijfBestandVeilig(host, *vorige, host);
    } catch (const Fout&) {
        // The first failure was reported; the file keeps what the failed write left.
    }
}

struct RuweInstellingen {
    std::array<std::string, 7> namen;
    bool menuTonen;
    bool standaardRelatief;
};

// The shared order of this list ties each slot of RuweInstellingen::namen to the same global in
// bewaarRuw and zetRuw. The full paths are not part of the snapshot, since a failed save never
// recomputes them.
std::array<std::string*, 7> ruweNamen() {
    return {&plotrixNaam, &telloxNaam,    &mindmapNaam,  &kaartNaam,
            &lessenNaam,  &rvfEditorNaam, &lesbouwerNaam};
}

RuweInstellingen bewaarRuw() {
    RuweInstellingen r;
    const auto namen = ruweNamen();
    for (std::size_t i = 0; i < namen.size(); ++i)
        r.namen[i] = *namen[i];
    r.menuTonen = menuTonen;
    r.standaardRelatief = standaardRelatief;
    return r;
}

void zetRuw(const RuweInstellingen& r) {
    const auto namen = ruweNamen();
    for (std::size_t i = 0; i < namen.size(); ++i)
        *namen[i] = r.namen[i];
    menuTonen = r.menuTonen;
    standaardRelatief = r.standaardRelatief;
}

/// Searches for a base program and stores what it finds; true when something was found.
bool zoekEnBewaar(const char* naam, std::string& instelling) {
    const std::string gevonden = zoekProgrammaMetVoortgang(naam, drempelDatum);
    if (gevonden.empty())
        return false;
    // Stored through wijzigInstellingen, so a failed save undoes the assignment. The result is
    // still true, because something was found.
    wijzigInstellingen([&] { instelling = gevonden; });
    return true;
}

} // namespace

QString meldingBewarenMislukt() {
    return QStringLiteral("Saving does not work. The file guide");
}

std::string programmaBestand() {
    return anderProgrammaBestand.empty() ? programFile() : anderProgrammaBestand;
}

void zetProgrammaBestand(const std::string& volledigeNaam) {
    anderProgrammaBestand = volledigeNaam;
}

std::string instellingenBestand() {
    // Recomputed on every call, so each read or write picks up a program file changed with
    // zetProgrammaBestand.
    programmaMap = includeTrailingBackslash(extractFileDir(expandFileName(programmaBestand())));
    return programmaMap + bestandsnaam;
}

void leesInstellingen() {
    const std::string bestand = instellingenBestand();
    plotrixNaam = leesTekst(bestand, "GC", "PXPLUS.EXE");
    rvfEditorNaam = leesTekst(bestand, "RVF", "rvfeditor.exe");
    lesbouwerNaam = leesTekst(bestand, "LESBOUWERSEN", "Lesbouwer");
    telloxNaam = leesTekst(bestand, "TELLOX", "TELLOX.EXE");
    mindmapNaam = leesTekst(bestand, "MINDMAP", "BREINVELD.exe");
    kaartNaam = leesTekst(bestand, "KAART", "Streekkijker");
    lessenNaam = leesTekst(bestand, "VRAGEN", "LESSEN");
    menuTonen = leesVlag(bestand, "menukolverpad", true);
    standaardRelatief = leesVlag(bestand, "BEWAARRELATIEF", false);
    berekenPaden();
}

bool bewaarInstellingen() {
    const std::string bestand = instellingenBestand();
    const QString host = hostPath(bestand);
    const std::optional<QByteArray> vorige = leesBytes(host);
    try {
        setCurrentFolder(programmaMap);
        const std::pair<const char*, const std::string*> sleutels[] = {
            {"GC", &plotrixNaam},  {"TELLOX", &telloxNaam}, {"MINDMAP", &mindmapNaam},
            {"KAART", &kaartNaam}, {"VRAGEN", &lessenNaam},
        };
        for (const auto& [sleutel, waarde] : sleutels)
            writeProfileString(bestand, sectie, sleutel, *waarde);
        writeProfileString(bestand, sectie, "MENUKOLVERPAD", menuTonen ? "1" : "0");
        writeProfileString(bestand, sectie, "BEWAARRELATIEF", standaardRelatief ? "1" : "0");
        writeProfileString(bestand, sectie, "RVF", rvfEditorNaam);
        writeProfileString(bestand, sectie, "LESBOUWERSEN", lesbouwerNaam);
        // Inside the try, so a Fout from making the folder current here also rolls the file back
        // and returns false.
        berekenPaden();
        return true;
    } catch (const Fout&) {
        // Nothing half-done: the file goes back to what it was before the first key was written.
        zetTerug(host, vorige);
        dialogen().eenvoudigBericht(meldingBewarenMislukt());
        return false;
    }
}

void berekenPaden() {
    setCurrentFolder(programmaMap);
    plotrixPad = expandFileName(plotrixNaam);
    telloxPad = expandFileName(telloxNaam);
    mindmapPad = expandFileName(mindmapNaam);
    kaartPad = expandFileName(kaartNaam);
    lessenPad = expandFileName(lessenNaam);
    rvfEditorPad = expandFileName(rvfEditorNaam);
    lesbouwerPad = expandFileName(lesbouwerNaam);
}

bool wijzigInstellingen(const std::function<void()>& wijziging) {
    const RuweInstellingen vorige = bewaarRuw();
    wijziging();
    if (bewaarInstellingen())
        return true;
    zetRuw(vorige);
    return false;
}

bool zetMenuTonen(bool tonen) {
    return wijzigInstellingen([tonen] { menuTonen = tonen; });
}

void controleerBasisprogrammas(const tstartplanning& gids) {
    const GebruikteProgrammas gebruikt = gebruikteprogrammas(gids);
    if (gebruikt.tellox && !fileExists(telloxPad))
        zoekEnBewaar("TELLOX.EXE", telloxNaam);
    if (gebruikt.plotrix && !fileExists(plotrixPad)) {
        if (!zoekEnBewaar("PXPLUS.EXE", plotrixNaam) && !gebruikt.plotrixBoven2000)
            zoekEnBewaar("PX", plotrixNaam);
    }
}

void herstelInstellingenVoorTest() {
    // Clearing the override as well makes programmaBestand return the real program file again.
    zetBeginwaarden();
    anderProgrammaBestand.clear();
}

} // namespace kvp
