/*
 * Wraps the tools' file check, zip collection and update download in progress windows, wait
 * cursors and message boxes. Each progress window and cursor lives in its own scope, so it is gone
 * before any result or message appears. A cancelled check ends in AfgebrokenFout, while a
 * cancelled update comes back as a result kind. Report lines arrive as ANSI text and are
 * converted, with drive-letter paths turned into the host's form.
 */
#include "ui/main/onderhoud.h"

#include "core/boomwandelingen.h"
#include "platform/ansi.h"
#include "platform/dialogen.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "tools/bestandscontrole.h"
#include "tools/bijwerken.h"
#include "tools/zipbestand.h"
#include "ui/main/tform5.h"
#include "ui/main/tmaakzipform.h"
#include "ui/main/voortgangvenster.h"

#include <cctype>

namespace kvp {

namespace {

/// A report line as this desktop names files: every full name in it ("Z:\\les\\gids.kvp  Stap
/// Z:\\les\\a.rtf"), which runs to two spaces or the end of the line, in the host's form.
QString metHostNaam(const std::string& regel) {
    QString uit;
    std::size_t gedaan = 0;
    // Take "Z:\les\gids.kvp  Stap Z:\les\a.rtf". The first ":\" is at 1, so the name runs from 0
    // to the double space at 15 and goes through toonNaam. The next is at 23: the character before
    // its letter is a space, so "  Stap " is copied and "Z:\les\a.rtf" runs to the line's end.
    for (std::size_t p = regel.find(":\\"); p != std::string::npos; p = regel.find(":\\", p + 1)) {
        const std::size_t begin = p - 1;
        // A name must be a letter at the line's start or after a space. A ":\" inside a stretch
        // already converted (begin < gedaan) is skipped.
        if (p == 0 || begin < gedaan || !std::isalpha(static_cast<unsigned char>(regel[begin])) ||
            (begin > 0 && regel[begin - 1] != ' '))
            continue;
        const std::size_t eind = std::min(regel.find("  ", p), regel.size());
        uit += fromAnsi(regel.substr(gedaan, begin - gedaan)) +
               toonNaam(regel.substr(begin, eind - begin));
        gedaan = eind;
    }
    // The text after the last name is converted as well.
    return uit + fromAnsi(regel.substr(gedaan));
}

/// Message texts of the model mark a line break with "\r".
QString metRegels(QString tekst) {
    return tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

Controleuitslag voerBestandscontroleUit(const tstartplanning& gids, TForm5& resultaten,
                                        bool meldGeenFouten, QWidget* ouder) {
    std::vector<std::string> regels;
    try {
        // The progress window is scoped to the try block, so it is closed before any message or
        // results window.
        VoortgangVenster venster(ouder, QStringLiteral("Controle"),
                                 QStringLiteral("Bestanden controleren"));
        regels = controleerBestanden(gids, toonWaarschuwing, venster.voortgang());
    } catch (const AfgebrokenFout&) {
        // A cancel shows nothing and leaves the results window untouched.
        return Controleuitslag::afgebroken;
    }
    if (regels.empty()) {
        if (meldGeenFouten)
            toonInformatie(QStringLiteral("Geen fouten gevonden"));
        return Controleuitslag::geenFouten;
    }
    QStringList lijnen;
    for (const std::string& r : regels)
        lijnen << metHostNaam(r);
    resultaten.toonRegels(lijnen);
    return Controleuitslag::fouten;
}

bool vraagZipDoorgaan() {
    // Only an explicit OK counts as going on; Cancel or closing the box returns false.
    return dialogen().berichtVenster(
               QStringLiteral("De paden van de bestanden worden relatief gemaakt\nen kolverpad "
                              "wordt op schijf bewaard. Doorgaan?"),
               QStringLiteral("Informatie"), Dialogen::Soort::informatie,
               Dialogen::knopOk | Dialogen::knopAnnuleer) == Dialogen::knopOk;
}

void toonZipDialoog(const tstartplanning& gids, QWidget* ouder) {
    std::vector<tverzameld> verzameling;
    {
        // The wait cursor covers only the collecting, not the modal dialog that follows.
        Wachtcursor wacht;
        verzameling = verzamelPakket(gids, toonWaarschuwing);
    }
    Tmaakzipform dialoog(verzameling, pakketNaam(gids), ouder);
    dialoog.exec();
}

std::unique_ptr<tstartplanning> haalUpdate(const tstartplanning& gids, QWidget* ouder) {
    BijwerkUitslag uitslag;
    {
        Wachtcursor wacht;
        VoortgangVenster venster(
            ouder, QStringLiteral("Update"),
            QStringLiteral("Update downloaden van %1").arg(fromAnsi(updatePakketAdres(gids))),
            &VoortgangVenster::megabytes);
        BijwerkVoortgang voortgang;
        voortgang.downloaden = venster.voortgang();
        // Downloading and unpacking report into the same window. The first unpacking callback
        // relabels it, once, through the flag captured by reference.
        const Voortgang uitpakken = venster.voortgang();
        bool uitpakkenBegonnen = false;
        voortgang.uitpakken = [&](qint64 gedaan, qint64 totaal) {
            if (!uitpakkenBegonnen) {
                uitpakkenBegonnen = true;
                venster.zetTekst(QStringLiteral("Update uitpakken"), &VoortgangVenster::megabytes);
            }
            return uitpakken(gedaan, totaal);
        };
        // Both the cursor and the window end with this block, before any message below is shown.
        uitslag = werkBij(gids, toonWaarschuwing, voortgang);
    }
    using Soort = BijwerkUitslag::Soort;
    switch (uitslag.soort) {
    case Soort::geladen:
        return std::move(uitslag.gids);
    case Soort::nietBeschikbaar:
        toonInformatie(uitslag.melding);
        break;
    case Soort::mislukt:
        // A failure's text may hold "\r" breaks, which are turned into newlines for the box.
        dialogen().berichtVenster(metRegels(uitslag.melding), QString(), Dialogen::Soort::fout,
                                  Dialogen::knopOk);
        break;
    // A cancelled update falls through to return no guide, without a message.
    case Soort::afgebroken:
        break;
    }
    return nullptr;
}

QString updateAdresPrompt() {
    return QStringLiteral("www adres (bijvoorbeeld www.mijnschool.nl/kolverpad/updates)");
}

void vraagUpdateAdres(tstartplanning& gids, const QString& titel) {
    QString adres = fromAnsi(gids.updateAdres);
    if (!dialogen().invoerVenster(titel, updateAdresPrompt(), adres))
        return;
    // The address is cut to 255 characters before conversion; a cancelled dialog leaves the guide
    // unchanged.
    gids.updateAdres = toAnsi(adres.left(255));
}

} // namespace kvp
