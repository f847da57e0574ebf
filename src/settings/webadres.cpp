/*
 * Checks and downloads web addresses through haalUrl, and wraps the download as the Downloader
 * that opening a web guide needs.
 */
#include "settings/webadres.h"

#include "core/padregels.h"
#include "platform/internet.h"

namespace kvp {

namespace {

bool gelukt(const Antwoord& a) {
    // geopend false means there was no answer at all; a final 3xx or any error status also fails.
    return a.geopend && a.status >= 200 && a.status < 300;
}

} // namespace

bool webadresBestaat(const std::string& adres, const Voortgang& voortgang) {
    if (!isWebadres(adres))
        return false;
    return gelukt(haalUrl(adres, false, voortgang));
}

bool laadWebadres(const std::string& adres, QBuffer& stroom) {
    // The stream is closed and cleared first, so a failed fetch leaves an open, empty stream
    // rather than earlier data.
    if (stroom.isOpen())
        stroom.close();
    stroom.setData(QByteArray());
    stroom.open(QIODevice::ReadWrite);
    if (isWebadres(adres)) {
        const Antwoord a = haalUrl(adres, true);
        // A success status with an incomplete body writes nothing.
        if (gelukt(a) && a.volledig)
            stroom.write(a.inhoud);
    }
    stroom.seek(0);
    return true;
}

Downloader webDownloader() {
    return [](const std::string& adres) -> std::optional<QByteArray> {
        QBuffer stroom;
        laadWebadres(adres, stroom);
        // An empty stream becomes nullopt, whether the fetch failed or the resource itself was
        // empty.
        if (stroom.size() == 0)
            return std::nullopt;
        return stroom.data();
    };
}

GeopendeGids openWebGids(const std::string& adres, const Melder& melder) {
    return openGidsVanWebadres(adres, webDownloader(), melder);
}

} // namespace kvp
