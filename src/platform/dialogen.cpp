/*
 * Keeps the process-wide Dialogen pointer, which starts at a silent object that answers as a
 * cancelling user. It also gives the base class's non-pure defaults and the one-OK-button helpers,
 * all of which go through dialogen(). installeerDialogen swaps the pointer; a null argument puts
 * the silent object back.
 */
#include "platform/dialogen.h"

#include "platform/fout.h"

namespace kvp {

namespace {

/// Used when nothing is installed (the command-line tool, tests that ask nothing): every
/// question is answered as if it were cancelled.
class StilleDialogen final : public Dialogen {
public:
    int berichtVenster(const QString&, const QString&, Soort, int knoppen) override {
        // Picks the most cancelling button offered: Annuleer first, then Nee, else Ok. For
        // example, knoppen knopJa|knopNee (12) gives knopNee.
        return (knoppen & knopAnnuleer) ? knopAnnuleer : (knoppen & knopNee) ? knopNee : knopOk;
    }
    void eenvoudigBericht(const QString&) override {}
    bool invoerVenster(const QString&, const QString&, QString&) override { return false; }
    std::optional<QString> openBestand(const BestandVraag&) override { return std::nullopt; }
    std::optional<QString> bewaarBestand(const BestandVraag&) override { return std::nullopt; }
    std::optional<QColor> kiesKleur(const QColor&) override { return std::nullopt; }
    std::optional<QFont> kiesLettertype(const QFont&, const QColor&, QColor*) override {
        return std::nullopt;
    }
    std::optional<QDate> kiesDatum(const QDate&) override { return std::nullopt; }
    void piep() override {}
    void wachtcursor(bool) override {}
};

StilleDialogen stil;
Dialogen* huidige = &stil;

} // namespace

void Dialogen::toonHulp(const QString&) {}

void toonInformatie(const QString& tekst) {
    dialogen().berichtVenster(tekst, QStringLiteral("Informatie"), Dialogen::Soort::informatie,
                              Dialogen::knopOk);
}

void toonWaarschuwing(const QString& tekst) {
    dialogen().berichtVenster(tekst, QStringLiteral("Waarschuwing"), Dialogen::Soort::waarschuwing,
                              Dialogen::knopOk);
}

void toonFout(const QString& tekst) {
    dialogen().berichtVenster(tekst, QString(), Dialogen::Soort::fout, Dialogen::knopOk);
}

void toonFout(const Fout& fout) {
    dialogen().foutMelding(fout.melding(), fout.details());
}

void Dialogen::foutMelding(const QString& tekst, const QString&) {
    berichtVenster(tekst, QString(), Soort::fout, knopOk);
}

std::optional<QString> Dialogen::kiesMap(const QString&, const QString&) {
    return std::nullopt;
}

bool Dialogen::langWerk(const QString&,
                        const std::function<void(const std::atomic<bool>& stoppen)>& werk) {
    // The flag never turns true, so the work cannot be cancelled here and the result is always
    // true.
    const std::atomic<bool> nooit{false};
    // The guard's destructor takes the wait cursor away even when werk throws.
    struct Cursor {
        Dialogen& d;
        ~Cursor() { d.wachtcursor(false); }
    } cursor{*this};
    wachtcursor(true);
    werk(nooit);
    return true;
}

Dialogen& dialogen() {
    return *huidige;
}

Dialogen* installeerDialogen(Dialogen* nieuw) {
    Dialogen* oud = huidige;
    huidige = nieuw ? nieuw : &stil;
    // The silent object is never handed out. A caller that passes the returned null back to
    // installeerDialogen restores the silent object through the null case.
    return oud == &stil ? nullptr : oud;
}

} // namespace kvp
