/*
 * Publishes a guide in four steps: it asks for a target, runs the web or package writer behind a
 * cancellable progress window, lists the files that could not be found, and ends with a closing
 * box. A package is picked as a .zip file to save, a web site as a folder. Only a cancel is caught
 * here; other exceptions from the writers pass out to the caller.
 */
#include "ui/main/publiceren.h"

#include "platform/ansi.h"
#include "platform/dialogen.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/starter.h"
#include "tools/webexport.h"
#include "tools/webpakket.h"
#include "ui/main/tform5.h"
#include "ui/main/voortgangvenster.h"

#include <QFileInfo>

namespace kvp {

namespace {

/// A warning whose lines the model marks with "\r".
void waarschuwMetRegels(QString tekst) {
    toonWaarschuwing(tekst.replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

/// The host path the author chose; empty when cancelled.
QString kiesDoel(const tstartplanning& gids, bool pakket) {
    const QString begin = fromAnsi(gids.gidsMap);
    std::optional<QString> gekozen;
    if (pakket) {
        // The suggested name follows the guide's file: a guide at ".../les.kvp" suggests
        // "les.zip". An unsaved guide suggests "kolverpad.zip".
        const std::string naam = gids.volledigPad.empty()
                                     ? std::string("kolverpad.zip")
                                     : changeFileExt(extractFileName(gids.volledigPad), ".zip");
        gekozen =
            dialogen().bewaarBestand({QStringLiteral("Publiceren als pakket voor de leeromgeving"),
                                      QStringLiteral("Pakket voor de leeromgeving (*.zip)|*.zip"),
                                      QStringLiteral("zip"), fromAnsi(naam), begin});
    } else {
        gekozen = dialogen().kiesMap(QStringLiteral("Publiceren als webpagina: kies een lege map"),
                                     begin);
    }
    // A dismissed dialog and an empty choice both give an empty path, which publiceerGids treats
    // as a cancel.
    if (!gekozen || gekozen->isEmpty())
        return {};
    return hostPath(toAnsi(*gekozen));
}

} // namespace

void publiceerGids(const tstartplanning& gids, bool pakket, TForm5& resultaten, QWidget* ouder) {
    const QString doel = kiesDoel(gids, pakket);
    if (doel.isEmpty())
        return;
    WebVerslag verslag;
    try {
        VoortgangVenster venster(
            ouder, QStringLiteral("Publiceren"),
            pakket ? QStringLiteral("Het pakket wordt gemaakt")
                   : QStringLiteral("De webpagina wordt geschreven"),
            [](qint64 gedaan, qint64 totaal) {
                // Progress is counted in parts, shown as "3 van 10 onderdelen".
                return QStringLiteral("%1 van %2 onderdelen").arg(gedaan).arg(totaal);
            });
        verslag = pakket ? publiceerPakket(gids, doel, waarschuwMetRegels, venster.voortgang())
                         : publiceerWebmap(gids, doel, waarschuwMetRegels, venster.voortgang());
    } catch (const AfgebrokenFout&) {
        return;
    }
    // Missing files are listed before the final box, so the results window is already filled when
    // the box appears.
    if (!verslag.ontbrekend.empty()) {
        QStringList regels;
        for (const std::string& r : verslag.ontbrekend)
            regels << fromAnsi(r);
        resultaten.toonRegels(regels);
    }
    if (pakket) {
        dialogen().berichtVenster(
            QStringLiteral("Het pakket %1 is gemaakt. Laad het als SCORM-pakket in de "
                           "leeromgeving.")
                .arg(doel),
            QStringLiteral("Informatie"), Dialogen::Soort::informatie, Dialogen::knopOk);
        return;
    }
    const int knop = dialogen().berichtVenster(
        QStringLiteral("De webpagina is geschreven in %1.\nOpenen in de browser?").arg(doel),
        QStringLiteral("Informatie"), Dialogen::Soort::bevestiging,
        Dialogen::knopJa | Dialogen::knopNee);
    if (knop == Dialogen::knopJa)
        starter().shellOpen(
            windowsPath(QFileInfo(doel + QStringLiteral("/index.html")).absoluteFilePath()));
}

} // namespace kvp
