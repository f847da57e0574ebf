/*
 * Builds file-type registrations and sends each to every registry back end returned by
 * registers(). Commands that need the Windows registry itself look it up among those back ends.
 * The base-software list pairs each settings path with its extensions. The shortcut command
 * registers the guide type before writing the desktop shortcut. The TELLOX command reads the key,
 * shows every value and asks before deleting. A missing Windows registry is reported through one
 * shared message that names the Wine prefix.
 */
#include "tools/bestandsassociaties.h"

#include "platform/ansi.h"
#include "platform/bureaublad.h"
#include "platform/dialogen.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/wine.h"
#include "settings/instellingen.h"

namespace kvp {

namespace {

const char* const telloxSleutel = "TELLOX";

Register* windowsRegister() {
    // The first back end that reports being the Windows registry is used; nullptr when none does,
    // which the callers report to the user.
    for (Register* r : registers())
        if (r->isWindowsRegister())
            return r;
    return nullptr;
}

void registreerOveral(const std::vector<Bestandstype>& typen) {
    // One wait cursor covers all back ends; a Fout thrown by one leaves the later back ends
    // unregistered.
    Wachtcursor wacht;
    for (Register* r : registers())
        r->registreer(typen);
}

void geenWindowsRegister(const QString& gevolg) {
    dialogen().berichtVenster(
        QStringLiteral(
            "Er is geen Windows-register op deze computer: Wine is niet ge\u00efnstalleerd "
            "of heeft nog geen prefix (%1).\n%2")
            .arg(winePrefix(), gevolg),
        QString(), Dialogen::Soort::informatie, Dialogen::knopOk);
}

} // namespace

std::string programmaVoorGidstype() {
    const std::string programma = programmaBestand();
    // The match ignores case: "C:\kvp\kolverpad.exe" is returned as is, while "C:\kvp\proef.exe"
    // gives "C:\kvp\Kolverpad.exe".
    if (upperCase(programma).find("KOLVERPAD") != std::string::npos)
        return programma;
    return includeTrailingBackslash(extractFileDir(programma)) + "Kolverpad" + ".exe";
}

void registreerBestandstype(const std::string& programma, const std::string& extensie,
                            const std::string& typenaam, const std::string& omschrijving) {
    registreerOveral({{programma, extensie, typenaam, omschrijving}});
}

std::vector<Bestandstype> basissoftwareTypen() {
    struct Groep {
        // Bound by reference to the settings globals and to zelf, all of which outlive the loop
        // that reads them.
        const std::string& programma;
        std::vector<const char*> extensies;
        const char* typenaam;
    };
    // Held in a local so the guide-type group can reference it just like the settings paths.
    const std::string zelf = programmaBestand();
    const Groep groepen[] = {
        {telloxPad, {".tlx", ".tre", ".tlf", ".dst", ".sim", ".tree", ".mrk"}, "TELLOX"},
        {plotrixPad,
         {".grf", ".dvg", ".src", ".sde", ".2de", ".lp", ".xy", ".cmp", ".disc"},
         "PXPLUS.EXE"},
        {rvfEditorPad, {".rvf"}, "rvfeditor.exe"},
        {kaartPad, {".map"}, "STREEKKIJKER"},
        {mindmapPad, {".brm"}, "Breinveld"},
        {lesbouwerPad, {".les"}, "Lesbouwer"},
        {zelf, {".kvp"}, "KVPfile"},
    };
    std::vector<Bestandstype> typen;
    for (const Groep& g : groepen)
        for (const char* extensie : g.extensies)
            typen.push_back({g.programma, extensie, g.typenaam, ""});
    return typen;
}

void createassociaties() {
    registreerOveral(basissoftwareTypen());
    // Registration runs first, so the desktop still gets the types even when the no-registry
    // message follows.
    if (!windowsRegister())
        geenWindowsRegister(QStringLiteral(
            "De bestandstypen zijn alleen voor het bureaublad van deze gebruiker geregistreerd."));
}

void verwijderTelloxSleutel() {
    Register* reg = windowsRegister();
    if (!reg) {
        geenWindowsRegister(QStringLiteral("Er is dus ook geen sleutel %1 om te verwijderen.")
                                .arg(QLatin1String(telloxSleutel)));
        return;
    }
    std::optional<std::vector<Registerwaarde>> waarden;
    {
        Wachtcursor wacht;
        // nullopt means the key could not be opened.
        waarden = reg->leesSleutel(telloxSleutel);
    }
    if (!waarden) {
        dialogen().eenvoudigBericht(QStringLiteral("Error opening key    ") +
                                    QLatin1String(telloxSleutel));
        return;
    }
    for (const Registerwaarde& w : *waarden) {
        // Values are checked and shown one at a time, so a non-text value throws after the earlier
        // values have been shown, and the key is kept.
        if (!w.isTekst())
            throw Fout(QStringLiteral("Invalid data type for '%1'").arg(fromAnsi(w.naam)));
        dialogen().eenvoudigBericht(QLatin1String(telloxSleutel) +
                                    QStringLiteral("\nhas an Entry Called ") + fromAnsi(w.naam) +
                                    QStringLiteral("\nWith a Value of ") + fromAnsi(w.tekst));
    }
    // Any answer other than Ja keeps the key.
    if (dialogen().berichtVenster(QStringLiteral("Ok to delete the key and lose all these values?"),
                                  QString(), Dialogen::Soort::informatie,
                                  Dialogen::knopJa | Dialogen::knopNee) != Dialogen::knopJa)
        return;
    Wachtcursor wacht;
    reg->verwijderSleutel(telloxSleutel);
}

void snelkoppelingMaken(const tstartplanning& gids) {
    const std::string programma = programmaVoorGidstype();
    // The type is registered before the shortcut is made, so it stays registered even when the
    // shortcut fails.
    registreerBestandstype(programma, ".kvp", "KVPfile", "Kolverpad");
    if (!maakSnelkoppeling(gids.volledigPad, programma)) {
        dialogen().eenvoudigBericht(QStringLiteral("could not save the shortcut"));
        return;
    }
    dialogen().berichtVenster(QStringLiteral("De snelkoppeling is op het bureaublad geplaatst\n"
                                             "Het bestandstype KVP is geregistreerd op Uw PC"),
                              QStringLiteral("Informatie"), Dialogen::Soort::informatie,
                              Dialogen::knopOk);
}

} // namespace kvp
