/*
 * Provides the file-type registry back ends. registers() hands out the desktop back end and, when
 * Wine and a prefix are found, a WineRegister, unless a list set through installeerRegisters
 * replaces them. WineRegister writes file types as a REGEDIT4 file imported by Wine's regedit and
 * reads or deletes HKEY_LOCAL_MACHINE keys with Wine's reg tool; every Wine call goes through
 * wineDraaien, which runs one process to its end.
 */
#include "platform/register.h"

#include "platform/ansi.h"
#include "platform/bureaublad.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/starter.h"
#include "platform/wine.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace kvp {

namespace {

// Wine may have to start its server and load the prefix first; a registry tool that has not
// finished after this long is taken to hang.
constexpr int wineWachttijdMs = 5 * 60 * 1000;

// An empty optional means the real back ends are in use; installeerRegisters never stores an empty
// list.
std::optional<std::vector<Register*>>& geinstalleerd() {
    static std::optional<std::vector<Register*>> lijst;
    return lijst;
}

/// A text between the double quotes of a .reg file: backslash and quote escaped.
std::string regTekst(const std::string& tekst) {
    std::string uit = "\"";
    // Backslash and quote each get a backslash in front: C:\a "b" becomes "C:\\a \"b\"" including
    // the outer quotes.
    for (char c : tekst) {
        if (c == '\\' || c == '"')
            uit += '\\';
        // A line break cannot be written in a REGEDIT4 text; a space keeps the rest of the file.
        uit += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return uit + '"';
}

void sleutel(std::string& bestand, const std::string& naam, const std::string& waarde) {
    // Each key gets only its default value ("@"); the key name itself is not escaped.
    bestand += "[HKEY_CLASSES_ROOT\\" + naam + "]\r\n@=" + regTekst(waarde) + "\r\n\r\n";
}

std::string hklm(const std::string& sleutel) {
    return "HKEY_LOCAL_MACHINE\\" + sleutel;
}

} // namespace

bool Registerwaarde::isTekst() const {
    return soort == "REG_SZ" || soort == "REG_EXPAND_SZ";
}

std::vector<Register*> registers() {
    if (geinstalleerd())
        return *geinstalleerd();
    // Both back ends are function statics, so the returned pointers point at them; the Wine one is
    // reassigned on each call.
    static BureaubladRegister bureaublad;
    static std::optional<WineRegister> wine;
    // Wine can be installed or its prefix made while the program runs, so look each time.
    wine = WineRegister::gevonden();
    std::vector<Register*> lijst{&bureaublad};
    if (wine)
        lijst.push_back(&*wine);
    return lijst;
}

std::vector<Register*> installeerRegisters(std::vector<Register*> nieuw) {
    std::vector<Register*> vorige = geinstalleerd().value_or(std::vector<Register*>{});
    if (nieuw.empty())
        geinstalleerd().reset();
    else
        geinstalleerd() = std::move(nieuw);
    return vorige;
}

// ---- Wine -------------------------------------------------------------------------------------

WineRegister::WineRegister(QString wine, QString prefix)
    : wine_(std::move(wine)), prefix_(std::move(prefix)) {}

std::optional<WineRegister> WineRegister::gevonden() {
    const QString wine = wineProgramma();
    const QString prefix = winePrefix();
    if (wine.isEmpty() || !QFileInfo(QDir(prefix).filePath(QStringLiteral("system.reg"))).isFile())
        return std::nullopt;
    return WineRegister(wine, prefix);
}

std::string WineRegister::regBestand(const std::vector<Bestandstype>& typen) {
    std::string bestand = "REGEDIT4\r\n\r\n";
    // With programma "C:\kvp\kvp.exe", extension ".kvp" and type "KVPfile" this gives among others
    // [HKEY_CLASSES_ROOT\.kvp] with @="KVPfile" and [HKEY_CLASSES_ROOT\KVPfile\Shell\Open\command]
    // with @="C:\\kvp\\kvp.exe \"%1\"".
    for (const Bestandstype& t : typen) {
        sleutel(bestand, t.extensie, t.typenaam);
        sleutel(bestand, t.typenaam, t.omschrijving);
        // The program name itself is not quoted, as the registered command has always been.
        sleutel(bestand, t.typenaam + "\\Shell\\Open\\command", t.programma + " \"%1\"");
        sleutel(bestand, t.typenaam + "\\Defaulticon", t.programma + ",0");
    }
    return bestand;
}

WineRegister::Uitkomst WineRegister::wineDraaien(const QStringList& argumenten) const {
    QProcess wine;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    // The child gets this program's environment plus the prefix; WINEDEBUG=-all keeps Wine's debug
    // messages out of the standard error that becomes the failure text.
    omgeving.insert(QStringLiteral("WINEPREFIX"), prefix_);
    omgeving.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    wine.setProcessEnvironment(omgeving);
    wine.start(wine_, argumenten);
    // code stays -1 on every early return, so callers testing for zero treat a failed start, a
    // hang and a crash as failure.
    Uitkomst uitkomst;
    if (!wine.waitForStarted(-1)) {
        uitkomst.fout = wine.errorString();
        return uitkomst;
    }
    if (!wine.waitForFinished(wineWachttijdMs)) {
        wine.kill();
        wine.waitForFinished(-1);
        uitkomst.fout = QStringLiteral("Wine antwoordt niet.");
        return uitkomst;
    }
    uitkomst.uitvoer = wine.readAllStandardOutput().toStdString();
    if (wine.exitStatus() != QProcess::NormalExit) {
        uitkomst.fout = QStringLiteral("Wine is afgebroken.");
        return uitkomst;
    }
    uitkomst.code = wine.exitCode();
    // After a normal exit the error text is the trimmed standard error in the local 8-bit
    // encoding, also when the code is zero.
    uitkomst.fout = QString::fromLocal8Bit(wine.readAllStandardError()).trimmed();
    return uitkomst;
}

void WineRegister::registreer(const std::vector<Bestandstype>& typen) {
    if (typen.empty())
        return;
    QTemporaryDir map;
    const QString naam = map.filePath(QStringLiteral("bestandstypen.reg"));
    QFile bestand(naam);
    const std::string inhoud = regBestand(typen);
    if (!map.isValid() || !bestand.open(QIODevice::WriteOnly) ||
        bestand.write(inhoud.data(), qint64(inhoud.size())) != qint64(inhoud.size()))
        throw SchrijfFout(QStringLiteral("Het bestand voor het Windows-register kan niet worden "
                                         "geschreven: %1")
                              .arg(naam));
    // Closing flushes the file before Wine reads it; the QTemporaryDir removes it when the
    // function ends, after the Wine run has finished.
    bestand.close();
    // Wine's regedit takes a Windows name; the drive map is that of the same prefix.
    const Uitkomst u =
        wineDraaien({QStringLiteral("regedit"), QStringLiteral("/S"), fromAnsi(windowsPath(naam))});
    // A non-zero code, including the -1 of a run that failed, throws Fout with the prefix and
    // Wine's error text.
    if (u.code != 0)
        throw Fout(
            QStringLiteral("Het Windows-register van Wine (%1) kan niet worden bijgewerkt. %2")
                .arg(prefix_, u.fout));
}

std::vector<Registerwaarde> WineRegister::leesQueryUitvoer(const std::string& uitvoer) {
    std::vector<Registerwaarde> waarden;
    const std::string scheiding = "    ";
    size_t begin = 0;
    while (begin < uitvoer.size()) {
        size_t eind = uitvoer.find('\n', begin);
        if (eind == std::string::npos)
            eind = uitvoer.size();
        std::string regel = uitvoer.substr(begin, eind - begin);
        // begin moves on before the checks below, so a skipped line never stops the loop.
        begin = eind + 1;
        if (!regel.empty() && regel.back() == '\r')
            regel.pop_back();
        // Values are indented; the key itself and its sub-keys are full names at the start.
        if (regel.rfind(scheiding, 0) != 0)
            continue;
        regel.erase(0, scheiding.size());
        // Fields are split at runs of four spaces: "    Pad    REG_SZ    C:\kvp" gives name "Pad",
        // type "REG_SZ" and text "C:\kvp"; a value without data gets an empty text.
        const size_t na = regel.find(scheiding);
        if (na == std::string::npos)
            continue;
        Registerwaarde w;
        w.naam = regel.substr(0, na);
        std::string rest = regel.substr(na + scheiding.size());
        const size_t ns = rest.find(scheiding);
        w.soort = rest.substr(0, ns);
        w.tekst = ns == std::string::npos ? std::string() : rest.substr(ns + scheiding.size());
        // Lines whose second field is not a REG_ type are left out; "(Default)" becomes the empty
        // name the interface uses for the default value.
        if (w.soort.rfind("REG_", 0) != 0)
            continue;
        if (w.naam == "(Default)")
            w.naam.clear();
        waarden.push_back(std::move(w));
    }
    return waarden;
}

std::optional<std::vector<Registerwaarde>> WineRegister::leesSleutel(const std::string& sleutel) {
    const Uitkomst u =
        wineDraaien({QStringLiteral("reg"), QStringLiteral("query"), fromAnsi(hklm(sleutel))});
    // Any non-zero exit, a missing key as well as a failed run, reads as a key that cannot be
    // opened.
    if (u.code != 0)
        return std::nullopt;
    return leesQueryUitvoer(u.uitvoer);
}

void WineRegister::verwijderSleutel(const std::string& sleutel) {
    const Uitkomst u = wineDraaien({QStringLiteral("reg"), QStringLiteral("delete"),
                                    fromAnsi(hklm(sleutel)), QStringLiteral("/f")});
    if (u.code != 0)
        throw Fout(QStringLiteral("De sleutel %1 kan niet worden verwijderd. %2")
                       .arg(fromAnsi(sleutel), u.fout));
}

} // namespace kvp
