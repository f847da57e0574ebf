#pragma once
// The class registry of the Windows program. On this platform a file-type registration has two
// real places, both written, behind one small interface:
//  - the user's freedesktop.org desktop (bureaublad.h): a MIME type in a shared-mime-info package,
//    a desktop entry that opens it, and that entry as the type's default handler;
//  - the registry of the Wine prefix (WineRegister below), when Wine and a prefix are there, so the
//    Windows base software running under Wine sees the same associations as on Windows.
// The keys under HKEY_LOCAL_MACHINE exist only in the second. Tests install their own back ends.
//
// All texts are Windows-1252 bytes; program names are full Windows paths.

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace kvp {

/// One file-type registration: the extension (".kvp") gets the type name ("KVPfile"); the type
/// gets its description, the open command "<programma> "%1"" and the icon "<programma>,0".
struct Bestandstype {
    std::string programma;
    std::string extensie;
    std::string typenaam;
    std::string omschrijving;
};

/// One value of a registry key, in the form the registry lists it.
struct Registerwaarde {
    std::string naam;  ///< empty for the key's default value
    std::string soort; ///< "REG_SZ", "REG_EXPAND_SZ", "REG_DWORD", ...
    std::string tekst; ///< the data as text
    /// Whether the value is a text (REG_SZ or REG_EXPAND_SZ).
    bool isTekst() const;
};

class Register {
public:
    virtual ~Register() = default;
    /// Whether this back end holds the Windows keys (HKEY_LOCAL_MACHINE as well as the classes).
    virtual bool isWindowsRegister() const = 0;
    /// Writes the registrations in the given order. A key that cannot be written is skipped; a
    /// failure of the registry itself throws Fout.
    virtual void registreer(const std::vector<Bestandstype>& typen) = 0;
    /// The values of a key directly under HKEY_LOCAL_MACHINE, in the order the registry lists
    /// them; nothing when the key cannot be opened.
    virtual std::optional<std::vector<Registerwaarde>> leesSleutel(const std::string& sleutel) = 0;
    /// Deletes a key directly under HKEY_LOCAL_MACHINE with everything under it (Fout on failure).
    virtual void verwijderSleutel(const std::string& sleutel) = 0;
};

/// The back ends in use: the desktop, and the Wine prefix's registry when there is one.
std::vector<Register*> registers();
/// Installs other back ends (tests); an empty list goes back to the real ones. Returns the list
/// installed before (empty when that was the real one). The caller keeps ownership.
std::vector<Register*> installeerRegisters(std::vector<Register*> nieuw);

/// The registry of a Wine prefix, written and read through Wine's own tools: the registrations
/// are imported in one go as a REGEDIT4 file ("wine regedit /S"), a key is read with "wine reg
/// query" and deleted with "wine reg delete". Wine runs with WINEPREFIX set to the prefix.
class WineRegister : public Register {
public:
    WineRegister(QString wine, QString prefix);
    /// The Wine program and prefix in use ($KOLVERPAD_WINE or "wine", $WINEPREFIX or ~/.wine),
    /// when both exist (a prefix is a folder holding "system.reg"). A missing prefix is not made:
    /// then no Windows software has been installed under Wine either.
    static std::optional<WineRegister> gevonden();

    bool isWindowsRegister() const override { return true; }
    void registreer(const std::vector<Bestandstype>& typen) override;
    std::optional<std::vector<Registerwaarde>> leesSleutel(const std::string& sleutel) override;
    void verwijderSleutel(const std::string& sleutel) override;

    /// The REGEDIT4 file that registreer imports (Windows-1252, CRLF line ends): for each
    /// registration the four keys of the classes registry with their default values.
    static std::string regBestand(const std::vector<Bestandstype>& typen);
    /// The values in the output of "reg query" for one key (lines "    name    TYPE    data").
    static std::vector<Registerwaarde> leesQueryUitvoer(const std::string& uitvoer);

private:
    struct Uitkomst {
        int code = -1;
        std::string uitvoer;
        QString fout;
    };
    Uitkomst wineDraaien(const QStringList& argumenten) const;

    QString wine_;
    QString prefix_;
};

} // namespace kvp
