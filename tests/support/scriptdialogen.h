#pragma once
// A Dialogen that records every question and answers from a script given in advance, so widget
// tests never wait for a person. Answers are taken in order; a question with no answer left is
// answered as a user who cancels would.

#include "platform/dialogen.h"

#include <QList>
#include <QVariant>

namespace kvp::test {

class ScriptDialogen : public Dialogen {
public:
    struct Vraag {
        QString wat;   ///< "bericht", "eenvoudig", "invoer", "open", "bewaar", "map", "kleur",
                       ///< "font", "datum"
        QString tekst; ///< message text, prompt, or proposed file name
        QString titel; ///< caption
        int knoppen = 0;
        Soort soort = Soort::informatie;
        BestandVraag bestand;
    };

    ScriptDialogen() { vorige_ = installeerDialogen(this); }
    ~ScriptDialogen() override { installeerDialogen(vorige_); }

    /// The next answer: an int button for berichtVenster, a QString for invoerVenster and the
    /// file dialogs (an invalid QVariant cancels), a QColor, a QFont or a QDate.
    void antwoord(const QVariant& a) { antwoorden_.append(a); }

    QList<Vraag> vragen;
    int piepjes = 0;
    int wachtDiepte = 0;

    /// The texts of every message shown, in order (berichtVenster and the plain box).
    QStringList berichten() const;

    int berichtVenster(const QString& tekst, const QString& titel, Soort soort,
                       int knoppen) override;
    void eenvoudigBericht(const QString& tekst) override;
    bool invoerVenster(const QString& titel, const QString& prompt, QString& waarde) override;
    std::optional<QString> openBestand(const BestandVraag& vraag) override;
    std::optional<QString> bewaarBestand(const BestandVraag& vraag) override;
    /// Recorded as "map": the title, and the folder to start in as the proposed name.
    std::optional<QString> kiesMap(const QString& titel, const QString& beginMap) override;
    std::optional<QColor> kiesKleur(const QColor& begin) override;
    std::optional<QFont> kiesLettertype(const QFont& begin, const QColor& kleurBegin,
                                        QColor* kleur) override;
    std::optional<QDate> kiesDatum(const QDate& begin) override;
    void piep() override { ++piepjes; }
    void wachtcursor(bool aan) override { wachtDiepte += aan ? 1 : -1; }
    /// Records the text and runs the work as the plain form does (under the wait cursor); with
    /// langWerkAfbreken the user cancels at once: the work sees its stop flag set.
    bool langWerk(const QString& tekst,
                  const std::function<void(const std::atomic<bool>& stoppen)>& werk) override;

    /// The texts of the long work run, in order (not among vragen: it asks nothing).
    QStringList langWerken;
    bool langWerkAfbreken = false;

private:
    QVariant volgende();
    QList<QVariant> antwoorden_;
    Dialogen* vorige_ = nullptr;
};

} // namespace kvp::test
