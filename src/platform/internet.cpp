#include "platform/internet.h"

#include "platform/ansi.h"
#include "platform/internetzip.h"
#include "platform/paden.h"

#include <QRandomGenerator>
#include <QUrl>
#include <atomic>

namespace kvp {

namespace {

int verbindMs = 15000;
int stilteMs = 30000;
constexpr int maxDoorverwijzingen = 20;
qint64 vloerBytes = 60 * 1024;
int vloerVensterMs = 60000;

/// The agent string, made on first use.
const std::string& agent() {
    static const std::string a = [] {
        // The program's file name without its folder: where it is installed is nobody's business.
        std::string uit = extractFileName(programFile()) +
                          std::to_string(QRandomGenerator::global()->bounded(10000));
        // A header line may not hold control characters; a file name could.
        for (char& c : uit)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                c = '?';
        return uit;
    }();
    return a;
}

bool isWebschema(const QUrl& adres) {
    return (adres.scheme() == QLatin1String("http") || adres.scheme() == QLatin1String("https")) &&
           !adres.host().isEmpty();
}

bool isDoorverwijzing(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// The network lives in a module (platform/internetzip.h); without it nothing can be opened.
const InternetZip* netwerk() {
    QString fout;
    const InternetZip* module = internetZip(&fout);
    if (!module) {
        static std::atomic<bool> gemeld{false};
        if (!gemeld.exchange(true))
            qWarning("Het internet is niet bereikbaar: %s", qUtf8Printable(fout));
    }
    return module;
}

Antwoord haal(const std::string& url, bool metInhoud, const Ontvanger& ontvanger) {
    QUrl adres(fromAnsi(url).trimmed(), QUrl::TolerantMode);
    if (!isWebschema(adres))
        return {};
    const InternetZip* module = netwerk();
    if (!module)
        return {};
    const Verzoekregels regels{QByteArray::fromStdString(agent()), verbindMs, stilteMs, vloerBytes,
                               vloerVensterMs};
    for (int stap = 0; stap <= maxDoorverwijzingen; ++stap) {
        QUrl volgende;
        Antwoord uit = module->verzoek(adres, metInhoud, volgende, ontvanger, regels);
        if (!uit.geopend || !isDoorverwijzing(uit.status) || !isWebschema(volgende))
            return uit;
        if (adres.scheme() == QLatin1String("https") && volgende.scheme() == QLatin1String("http"))
            return uit; // never from a secure address to an insecure one: the redirect is the
                        // answer
        adres = volgende;
    }
    return {}; // a redirect loop opens nothing
}

} // namespace

Antwoord haalUrl(const std::string& url, bool metInhoud, const Voortgang& voortgang) {
    return haal(url, metInhoud, {nullptr, &voortgang});
}

Antwoord haalNaar(const std::string& url, QIODevice& doel, const Voortgang& voortgang) {
    return haal(url, true, {&doel, &voortgang});
}

bool openUrl(const std::string& url) {
    return haalUrl(url, false).geopend;
}

QByteArray downloadUrl(const std::string& url) {
    return haalUrl(url, true).inhoud;
}

void sluitInternet() {
    // Before the first request there is no session, and no reason to load the module.
    if (const InternetZip* module = internetZipAlsGeladen())
        module->sluitSessie();
}

std::string internetAgent() {
    return agent();
}

void setInternetTimeouts(int connectMs, int idleMs) {
    verbindMs = connectMs;
    stilteMs = idleMs;
}

void setInternetSnelheidsvloer(qint64 bytes, int vensterMs) {
    vloerBytes = bytes;
    vloerVensterMs = vensterMs;
}

InternetTimeouts internetTimeouts() {
    return {verbindMs, stilteMs};
}

} // namespace kvp
