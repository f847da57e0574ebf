#include "tools/bijwerken.h"

#include "platform/ansi.h"
#include "platform/datumtijd.h"
#include "platform/fout.h"
#include "platform/internet.h"
#include "platform/paden.h"
#include "platform/zippakket.h"
#include "settings/webadres.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <sys/stat.h>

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

bool IsUrlValid(const std::string& adres) {
    opennet();
    return webadresBestaat(adres);
}

bool GetInetFile(const std::string& adres, QIODevice& doel, const Voortgang& voortgang) {
    if (!IsUrlValid(adres))
        return false;
    const Antwoord a = haalNaar(adres, doel, voortgang);
    if (a.afgebroken)
        throw AfgebrokenFout();
    if (a.teTraag)
        throw LeesFout(QStringLiteral("Het downloaden van %1 is gestopt: de server stuurde te "
                                      "traag (minder dan 1 KB per seconde).")
                           .arg(fromAnsi(adres)));
    return a.volledig && a.status >= 200 && a.status < 300;
}

namespace {

/// A temporary of an update that has not changed for this long is left over from one that was
/// killed (a running update writes to its temporaries all the time).
constexpr qint64 verlatenNaSeconden = 3600;

/// Removes the hidden temporaries of earlier updates of the folder that were killed before they
/// could remove them: downloads (.kvp-download-*.zip) and unpacking folders (.kvp-uitpakken-*).
void ruimVerlatenTijdelijkeOp(const QString& map) {
    const QDateTime grens = huidigMoment().addSecs(-verlatenNaSeconden);
    const QFileInfoList gevonden = QDir(map).entryInfoList(
        {QStringLiteral(".kvp-download-*.zip"), QStringLiteral(".kvp-uitpakken-*")},
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& info : gevonden) {
        if (info.lastModified() >= grens)
            continue; // perhaps another update that is running now
        if (info.isDir())
            QDir(info.filePath()).removeRecursively();
        else
            QFile::remove(info.filePath());
    }
}

} // namespace

BijwerkUitslag werkBij(const tstartplanning& gids, const Melder& melder,
                       const BijwerkVoortgang& voortgang) {
    using Soort = BijwerkUitslag::Soort;
    BijwerkUitslag uit;
    if (gids.volledigPad.empty() || gids.vanInternet) {
        uit.soort = Soort::mislukt;
        uit.melding = QStringLiteral("Bewaar het kolverpad eerst op schijf; het kan dan worden "
                                     "bijgewerkt.");
        return uit;
    }
    const std::string map = extractFileDir(gids.volledigPad);
    const std::string pakket = lokaalPakket(gids);
    ruimVerlatenTijdelijkeOp(hostPath(map));
    // The download goes into a hidden file beside the guide; it becomes the package only when it
    // was unpacked without a fault.
    QTemporaryFile tijdelijk(
        QFileInfo(hostPath(pakket)).dir().filePath(QStringLiteral(".kvp-download-XXXXXX.zip")));
    try {
        if (!tijdelijk.open() ||
            !GetInetFile(updatePakketAdres(gids), tijdelijk, voortgang.downloaden) ||
            !tijdelijk.flush()) {
            uit.melding = meldingGeenUpdate();
            return uit;
        }
        tijdelijk.close();
        pakUit(windowsPath(tijdelijk.fileName()), map, voortgang.uitpakken,
               updatePakketAdres(gids));
    } catch (const AfgebrokenFout&) {
        uit.soort = Soort::afgebroken;
        return uit;
    } catch (const Fout& f) {
        uit.soort = Soort::mislukt;
        uit.melding = f.melding();
        return uit;
    }
    if (std::rename(QFile::encodeName(tijdelijk.fileName()).constData(),
                    QFile::encodeName(hostPath(pakket)).constData()) == 0) {
        tijdelijk.setAutoRemove(false);
        // The temporary file was private to the user; the package gets the mode of any new file.
        const mode_t masker = ::umask(0);
        ::umask(masker);
        ::chmod(QFile::encodeName(hostPath(pakket)).constData(), 0666 & ~masker);
    }

    try {
        GeopendeGids nieuw = openGids(gids.volledigPad, melder);
        if (nieuw.uitkomst != LeesUitkomst::gelezen)
            throw LeesFout(QStringLiteral("Het bijgewerkte kolverpad kan niet worden gebruikt."));
        nieuw.gids->oudergids = gids.oudergids;
        nieuw.gids->gewijzigd = true;
        uit.gids = std::move(nieuw.gids);
    } catch (const Fout& f) {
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
