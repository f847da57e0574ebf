/*
 * Implements a scripted Dialogen. Each dialog method appends a Vraag describing the question to
 * vragen, then takes the next queued answer through volgende. An invalid QVariant, whether queued
 * or returned because the queue is empty, counts as cancel: optional results become nullopt,
 * invoerVenster returns false, and berichtVenster falls back to a cancelling button. Answers are
 * consumed in call order across all dialog kinds, so the queue must follow the order of the
 * questions.
 */
#include "support/scriptdialogen.h"

namespace kvp::test {

QVariant ScriptDialogen::volgende() {
    // Returns an invalid QVariant once the script is used up, so unscripted questions are
    // cancelled.
    return antwoorden_.isEmpty() ? QVariant() : antwoorden_.takeFirst();
}

bool ScriptDialogen::langWerk(const QString& tekst,
                              const std::function<void(const std::atomic<bool>& stoppen)>& werk) {
    langWerken << tekst;
    // Without langWerkAfbreken, the base Dialogen runs the work.
    if (!langWerkAfbreken)
        return Dialogen::langWerk(tekst, werk);
    // The flag starts set, as if the user cancelled before the work began. The work still runs,
    // and langWerk reports false.
    const std::atomic<bool> gestopt{true};
    werk(gestopt);
    return false;
}

QStringList ScriptDialogen::berichten() const {
    QStringList uit;
    // Only "bericht" and "eenvoudig" entries count; prompts and file questions are left out.
    for (const Vraag& v : vragen)
        if (v.wat == QLatin1String("bericht") || v.wat == QLatin1String("eenvoudig"))
            uit << v.tekst;
    return uit;
}

int ScriptDialogen::berichtVenster(const QString& tekst, const QString& titel, Soort soort,
                                   int knoppen) {
    vragen.append({QStringLiteral("bericht"), tekst, titel, knoppen, soort, {}});
    const QVariant a = volgende();
    if (a.isValid())
        return a.toInt();
    // The fallback picks the most cancelling button offered: Annuleer first, then Nee, otherwise
    // Ok. For knopOk | knopAnnuleer it returns knopAnnuleer.
    return (knoppen & knopAnnuleer) ? knopAnnuleer : (knoppen & knopNee) ? knopNee : knopOk;
}

void ScriptDialogen::eenvoudigBericht(const QString& tekst) {
    // Takes no scripted answer, so a queued answer is left for the next question.
    vragen.append({QStringLiteral("eenvoudig"), tekst, {}, knopOk, Soort::informatie, {}});
}

bool ScriptDialogen::invoerVenster(const QString& titel, const QString& prompt, QString& waarde) {
    vragen.append({QStringLiteral("invoer"), prompt, titel, 0, Soort::informatie, {}});
    const QVariant a = volgende();
    if (!a.isValid())
        return false;
    // Only a valid answer changes waarde; on cancel, the caller's value is kept.
    waarde = a.toString();
    return true;
}

std::optional<QString> ScriptDialogen::openBestand(const BestandVraag& vraag) {
    vragen.append(
        {QStringLiteral("open"), vraag.voorgesteldeNaam, vraag.titel, 0, Soort::informatie, vraag});
    const QVariant a = volgende();
    return a.isValid() ? std::optional<QString>(a.toString()) : std::nullopt;
}

std::optional<QString> ScriptDialogen::bewaarBestand(const BestandVraag& vraag) {
    vragen.append({QStringLiteral("bewaar"), vraag.voorgesteldeNaam, vraag.titel, 0,
                   Soort::informatie, vraag});
    const QVariant a = volgende();
    return a.isValid() ? std::optional<QString>(a.toString()) : std::nullopt;
}

std::optional<QString> ScriptDialogen::kiesMap(const QString& titel, const QString& beginMap) {
    vragen.append({QStringLiteral("map"), beginMap, titel, 0, Soort::informatie, {}});
    const QVariant a = volgende();
    return a.isValid() ? std::optional<QString>(a.toString()) : std::nullopt;
}

std::optional<QColor> ScriptDialogen::kiesKleur(const QColor& begin) {
    vragen.append({QStringLiteral("kleur"), begin.name(), {}, 0, Soort::informatie, {}});
    const QVariant a = volgende();
    // value<QColor> yields an invalid QColor when the queued answer holds an unconvertible type.
    return a.isValid() ? std::optional<QColor>(a.value<QColor>()) : std::nullopt;
}

// Only the family is recorded; the colour arguments are ignored and *kleur is never written.
std::optional<QFont> ScriptDialogen::kiesLettertype(const QFont& begin, const QColor&, QColor*) {
    vragen.append({QStringLiteral("font"), begin.family(), {}, 0, Soort::informatie, {}});
    const QVariant a = volgende();
    return a.isValid() ? std::optional<QFont>(a.value<QFont>()) : std::nullopt;
}

std::optional<QDate> ScriptDialogen::kiesDatum(const QDate& begin) {
    vragen.append(
        {QStringLiteral("datum"), begin.toString(Qt::ISODate), {}, 0, Soort::informatie, {}});
    const QVariant a = volgende();
    return a.isValid() ? std::optional<QDate>(a.toDate()) : std::nullopt;
}

} // namespace kvp::test
