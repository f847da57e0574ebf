/*
 * Fetches a guide's update package from the guide's web folder, unpacks it over the guide's folder
 * and reads the guide again. The address helpers derive the folder and package addresses from the
 * guide's update address and file name. GetInetFile tests the address with IsUrlValid and then
 * downloads it, turning a cancel into AfgebrokenFout. werkBij chains these steps and reports how
 * they ended in a BijwerkUitslag instead of throwing.
 */
#include "tools/bijwerken.h"

#include "platform/ansi.h"
#include "platform/datumtijd.h"
#include "platform/fout.h"
#include "platform/internet.h"
#include "platform/paden.h"
#include "platform/werkmap.h"
#include "platform/zippakket.h"
#include "settings/webadres.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace kvp {

QString meldingGeenUpdate() {
    return QStringLiteral("No update yet available from the website. Please try later");
}

QString meldingNieuweGeladen() {
    return QStringLiteral("De nieuwe kolverpad is geladen.");
}

std::string updateMapAdres(const std::string& updateAdres) {
    std::string adres = updateAdres;
    std::replace(adres.begin(), adres.end(), '\\', '/');
    const std::string groot = upperCase(adres);
    if (groot.find("HTTP://") == std::string::npos && groot.find("HTTPS://") == std::string::npos)
        adres = "http://" + adres;
    if (!adres.empty() && adres.back() != '/')
        adres += '/';
    return adres;
}

std::string updatePakketAdres(const tstartplanning& gids) {
    const std::string pakket = changeFileExt(extractFileName(gids.bestandsnaam), ".zip");
    return lowerCase(updateMapAdres(gids.updateAdres) + pakket);
}

std::string lokaalPakket(const tstartplanning& gids) {
    return changeFileExt(gids.volledigPad, ".zip");
}

void opennet() {
    internetAgent();
}

bool IsUrlValid(const std::string& adres, const Voortgang& voortgang) {
    opennet();
    return webadresBestaat(adres, voortgang);
}

bool GetInetFile(const std::string& adres, QIODevice& doel, const Voortgang& voortgang) {
    // A cancel while the server has not answered the first request yet is a cancel too.
    bool gestopt = false;
    // The wrapper records whether the false came from the caller's progress, so a cancel during
    // the test can be told apart from an address that does not answer.
    const Voortgang bewaakt = [&](qint64 gedaan, qint64 totaal) {
        gestopt = !meldVoortgang(voortgang, gedaan, totaal);
        return !gestopt;
    };
    // The wrapper is passed only when the caller gave a progress; otherwise an empty Voortgang is
    // passed.
    if (!IsUrlValid(adres, voortgang ? bewaakt : Voortgang())) {
        if (gestopt)
            throw AfgebrokenFout();
        return false;
    }
    const Antwoord a = haalNaar(adres, doel, voortgang);
    if (a.afgebroken)
        throw AfgebrokenFout();
    if (a.teTraag)
        throw LeesFout(QStringLiteral("Het downloaden van %1 is gestopt: de server stuurde te "
                                      "traag (minder dan 1 KB per seconde).")
                           .arg(fromAnsi(adres)));
    // Only a complete 2xx answer counts; a 404, or a body cut short, gives false.
    return a.volledig && a.status >= 200 && a.status < 300;
}

BijwerkUitslag werkBij(const tstartplanning& gids, const Melder& melder,
                       const BijwerkVoortgang& voortgang) {
    using Soort = BijwerkUitslag::Soort;
    BijwerkUitslag uit;
    // An unsaved guide, or one opened from the internet, has no folder on disk to unpack into.
    if (gids.volledigPad.empty() || gids.vanInternet) {
        uit.soort = Soort::mislukt;
        uit.melding = QStringLiteral("Bewaar het kolverpad eerst op schijf; het kan dan worden "
                                     "bijgewerkt.");
        return uit;
    }
    const std::string map = extractFileDir(gids.volledigPad);
    const std::string pakket = lokaalPakket(gids);
    const QString mapHost = QDir::cleanPath(hostPath(map));
    ruimVerlatenWerkOp(mapHost);
    try {
        // The download goes into a hidden work folder beside the guide; it becomes the package
        // only when it was unpacked without a fault.
        const WerkMap werk(mapHost, QStringLiteral("download"), fromAnsi(map));
        QFile download(werk.bestand(QStringLiteral("pakket.zip")));
        // Failing to open, fetch or flush gives the "no update" message, with soort left at
        // nietBeschikbaar.
        if (!download.open(QIODevice::WriteOnly) ||
            !GetInetFile(updatePakketAdres(gids), download, voortgang.downloaden) ||
            !download.flush()) {
            uit.melding = meldingGeenUpdate();
            return uit;
        }
        download.close();
        // Unpacked straight from the work folder into the guide's folder; a Fout thrown here ends
        // the update as mislukt.
        pakUit(windowsPath(download.fileName()), map, voortgang.uitpakken, updatePakketAdres(gids));
        // The download becomes lokaalPakket beside the guide only after the unpack succeeded.
        std::rename(QFile::encodeName(download.fileName()).constData(),
                    QFile::encodeName(hostPath(pakket)).constData());
    } catch (const AfgebrokenFout&) {
        // A cancel leaves melding empty.
        uit.soort = Soort::afgebroken;
        return uit;
    } catch (const Fout& f) {
        uit.soort = Soort::mislukt;
        uit.melding = f.melding();
        return uit;
    }

    try {
        // Read into a new object, so the caller's guide stays untouched if this fails.
        GeopendeGids nieuw = openGids(gids.volledigPad, melder);
        // A file that is read but refused or expired counts as unusable too.
        if (nieuw.uitkomst != LeesUitkomst::gelezen)
            throw LeesFout(QStringLiteral("Het bijgewerkte kolverpad kan niet worden gebruikt."));
        // It keeps the old guide's parent link and is marked changed, so the caller can put it in
        // the old one's place.
        nieuw.gids->oudergids = gids.oudergids;
        nieuw.gids->gewijzigd = true;
        uit.gids = std::move(nieuw.gids);
    } catch (const Fout& f) {
        // By now the files on disk are already replaced, which the message says.
        uit.soort = Soort::mislukt;
        uit.melding = QStringLiteral("De bestanden zijn bijgewerkt, maar het kolverpad %1 kan niet "
                                     "opnieuw worden gelezen; het huidige blijft open.\r%2")
                          .arg(fromAnsi(gids.volledigPad), f.melding());
        return uit;
    }
    uit.soort = Soort::geladen;
    uit.melding = meldingNieuweGeladen();
    return uit;
}

} // namespace kvp
