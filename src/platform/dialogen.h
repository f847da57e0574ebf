#pragma once
// Every modal interaction of the program — message and input boxes, the common file, colour,
// font and date dialogs, the beep and the wait cursor — goes through one replaceable object.
// The windows install the real one at start; tests install a scripted one that records what was
// asked and answers it, so nothing in a test waits for a person. When nothing is installed the
// calls answer as a user who cancels would, and ask nothing.

#include <QColor>
#include <QDate>
#include <QFont>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

namespace kvp {

class Dialogen {
public:
    /// The kind of a message box; it also gives the caption when the caller gives none.
    enum class Soort { waarschuwing = 0, fout = 1, informatie = 2, bevestiging = 3 };
    /// Buttons of a message box, combinable; the answer is one of them.
    enum Knop : int {
        knopGeen = 0,
        knopOk = 1,
        knopAnnuleer = 2,
        knopJa = 4,
        knopNee = 8,
        knopAfbreken = 16,
        knopOpnieuw = 32,
        knopNegeren = 64,
    };

    /// What a file dialog is asked: a Windows-style filter ("Tekst|*.txt|Alles|*.*"), a default
    /// extension, a proposed name and the folder to start in (Windows form, may be empty).
    struct BestandVraag {
        QString titel;
        QString filter;
        QString standaardExtensie;
        QString voorgesteldeNaam;
        QString beginMap;
    };

    virtual ~Dialogen() = default;

    /// The standard message dialog with Dutch button texts; returns the button pressed
    /// (knopAnnuleer when it is closed otherwise). An empty caption follows the kind.
    virtual int berichtVenster(const QString& tekst, const QString& titel, Soort soort,
                               int knoppen) = 0;
    /// A failure: the message in words for the user, and the technical detail (the system's
    /// text, the field and position in the file) behind the box's "Details" part, where it is
    /// there for whoever looks further. Without detail it is the error box with one OK button.
    virtual void foutMelding(const QString& tekst, const QString& details);
    /// The plain message box: the program's name as caption and one OK button.
    virtual void eenvoudigBericht(const QString& tekst) = 0;
    /// The one-line input box; on OK the value becomes the edited text and the result is true.
    virtual bool invoerVenster(const QString& titel, const QString& prompt, QString& waarde) = 0;
    /// File dialogs; the answer is a full Windows path, nothing when cancelled.
    virtual std::optional<QString> openBestand(const BestandVraag& vraag) = 0;
    virtual std::optional<QString> bewaarBestand(const BestandVraag& vraag) = 0;
    /// A folder dialog (the folder may be made in it); the answer is a full Windows path, nothing
    /// when cancelled. `beginMap` is a Windows name and may be empty. The plain form cancels.
    virtual std::optional<QString> kiesMap(const QString& titel, const QString& beginMap);
    virtual std::optional<QColor> kiesKleur(const QColor& begin) = 0;
    virtual std::optional<QFont> kiesLettertype(const QFont& begin, const QColor& kleurBegin,
                                                QColor* kleur) = 0;
    virtual std::optional<QDate> kiesDatum(const QDate& begin) = 0;
    /// Shows the manual at the section named by its anchor (empty: the beginning), in front of
    /// whatever window is open, modal dialogs included.
    virtual void toonHulp(const QString& onderwerp);
    /// The system's default beep.
    virtual void piep() = 0;
    /// Shows or takes away the wait cursor (nests).
    virtual void wachtcursor(bool aan) = 0;
    /// Work that may take long (a search of whole drives), with progress the user can follow
    /// and cancel. `werk` looks at the flag it is given now and then and stops when it turns
    /// true. Returns false when the user cancelled. This form runs the work on the calling
    /// thread under the wait cursor; the windows' object runs it off the interface thread
    /// behind a progress dialog.
    virtual bool langWerk(const QString& tekst,
                          const std::function<void(const std::atomic<bool>& stoppen)>& werk);
};

/// The object in use (a silent one until something is installed).
Dialogen& dialogen();
/// Installs an object; returns the one it replaces. The caller keeps ownership.
Dialogen* installeerDialogen(Dialogen* nieuw);

class Fout;

/// The usual boxes with one OK button, through dialogen(): information, a warning, an error (a
/// program error with its technical detail behind "Details").
void toonInformatie(const QString& tekst);
void toonWaarschuwing(const QString& tekst);
void toonFout(const QString& tekst);
void toonFout(const Fout& fout);

/// Wait cursor for the lifetime of a scope.
class Wachtcursor {
public:
    Wachtcursor() { dialogen().wachtcursor(true); }
    ~Wachtcursor() { dialogen().wachtcursor(false); }
    Wachtcursor(const Wachtcursor&) = delete;
    Wachtcursor& operator=(const Wachtcursor&) = delete;
};

} // namespace kvp
