#include "platform/internet.h"

#include "platform/ansi.h"
#include "platform/paden.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>

namespace kvp {

namespace {

int verbindMs = 15000;
int stilteMs = 30000;
constexpr int maxDoorverwijzingen = 20;
constexpr qint64 leesBuffer = 1 << 20;
qint64 vloerBytes = 60 * 1024;
int vloerVensterMs = 60000;

struct Sessie {
    QPointer<QNetworkAccessManager> beheerder;
    std::string agent;
};

Sessie& sessie() {
    static Sessie s;
    return s;
}

/// Opens the session on first use (again when the application object that owned it is gone).
QNetworkAccessManager* beheerder() {
    Sessie& s = sessie();
    if (s.agent.empty()) {
        // The program's file name without its folder: where it is installed is nobody's business.
        s.agent = extractFileName(programFile()) +
                  std::to_string(QRandomGenerator::global()->bounded(10000));
        // A header line may not hold control characters; a file name could.
        for (char& c : s.agent)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                c = '?';
    }
    if (!s.beheerder && QCoreApplication::instance()) {
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        s.beheerder = new QNetworkAccessManager(QCoreApplication::instance());
        s.beheerder->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }
    return s.beheerder;
}

bool isWebschema(const QUrl& adres) {
    return (adres.scheme() == QLatin1String("http") || adres.scheme() == QLatin1String("https")) &&
           !adres.host().isEmpty();
}

bool isDoorverwijzing(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// Where the body of a success answer goes, when not into memory.
struct Ontvanger {
    QIODevice* doel = nullptr;
    const Voortgang* voortgang = nullptr;
};

bool isSucces(const QVariant& status) {
    return status.isValid() && status.toInt() >= 200 && status.toInt() < 300;
}

/// One GET without following redirects; `volgende` receives the redirect target, if any.
Antwoord eenVerzoek(QNetworkAccessManager* nam, const QUrl& adres, bool metInhoud, QUrl& volgende,
                    const Ontvanger& ontvanger = {}) {
    QNetworkRequest verzoek(adres);
    verzoek.setRawHeader("User-Agent", QByteArray::fromStdString(sessie().agent));
    verzoek.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);

    Antwoord uit;
    bool tijdOp = false;
    bool alleenKop = false;
    QNetworkReply* antwoord = nam->get(verzoek);
    // A body going to a device is written block by block as it arrives; the reply holds at most
    // this much of it, however fast the server sends.
    if (ontvanger.doel)
        antwoord->setReadBufferSize(leesBuffer);
    QEventLoop lus;
    QTimer wekker;
    wekker.setSingleShot(true);
    QObject::connect(&wekker, &QTimer::timeout, antwoord, [&] {
        tijdOp = true;
        antwoord->abort();
    });
    QObject::connect(antwoord, &QNetworkReply::requestSent, &wekker,
                     [&] { wekker.start(stilteMs); });
    // The floor on the rate: from the headers on, every window must bring enough bytes.
    QTimer vloer;
    qint64 stand = 0, vorigeStand = 0;
    QObject::connect(antwoord, &QNetworkReply::downloadProgress, &vloer,
                     [&](qint64 nu, qint64) { stand = nu; });
    QObject::connect(&vloer, &QTimer::timeout, antwoord, [&] {
        if (stand - vorigeStand < vloerBytes) {
            uit.teTraag = true;
            antwoord->abort();
        }
        vorigeStand = stand;
    });
    QObject::connect(antwoord, &QNetworkReply::metaDataChanged, &wekker, [&] {
        if (metInhoud && !vloer.isActive())
            vloer.start(vloerVensterMs);
        wekker.start(stilteMs);
        if (!metInhoud && antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
            alleenKop = true; // the headers are all that was asked for
            lus.quit();
        }
    });
    auto neemInhoud = [&] {
        if (ontvanger.doel &&
            isSucces(antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute))) {
            const QByteArray blok = antwoord->readAll();
            if (!uit.schrijfFout && ontvanger.doel->write(blok) != blok.size()) {
                uit.schrijfFout = true;
                antwoord->abort();
            }
        } else {
            uit.inhoud += antwoord->readAll();
        }
    };
    QObject::connect(antwoord, &QNetworkReply::readyRead, &wekker, [&] {
        wekker.start(stilteMs);
        neemInhoud();
    });
    // The progress hears of every block, and is asked again while the server is silent (before
    // its headers too), so a cancel takes effect at once on a stalled request.
    qint64 ontvangen = 0, aangekondigd = -1;
    auto meld = [&] {
        const QVariant status = antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (uit.afgebroken || uit.schrijfFout || (status.isValid() && !isSucces(status)))
            return;
        if (!(*ontvanger.voortgang)(ontvangen, aangekondigd)) {
            uit.afgebroken = true;
            antwoord->abort();
        }
    };
    QTimer peiler;
    if (ontvanger.voortgang && *ontvanger.voortgang) {
        if (ontvanger.doel)
            QObject::connect(antwoord, &QNetworkReply::downloadProgress, &wekker,
                             [&](qint64 nu, qint64 totaal) {
                                 ontvangen = nu;
                                 aangekondigd = totaal;
                                 meld();
                             });
        QObject::connect(&peiler, &QTimer::timeout, &wekker, meld);
        peiler.start(200);
    }
    QObject::connect(antwoord, &QNetworkReply::finished, &lus, &QEventLoop::quit);
    wekker.start(verbindMs);
    if (!antwoord->isFinished())
        lus.exec(QEventLoop::ExcludeUserInputEvents);
    wekker.stop();
    peiler.stop();
    vloer.stop();
    if (!antwoord->isFinished())
        antwoord->abort();
    if (antwoord->isOpen() && !uit.afgebroken && !uit.schrijfFout)
        neemInhoud();

    const QVariant status = antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    uit.geopend = status.isValid();
    uit.status = uit.geopend ? status.toInt() : 0;
    const QNetworkReply::NetworkError fout = antwoord->error();
    // Errors from 1 to 99 are of the connection (closed, time-out, cancelled); an HTTP status
    // of 4xx or 5xx comes as an error too, but its body is whole. A success status with an error
    // is a body that could not be read whole (a compressed body that does not decompress).
    uit.volledig = uit.geopend && !tijdOp && !alleenKop && !uit.afgebroken && !uit.schrijfFout &&
                   !uit.teTraag && !(fout >= 1 && fout <= 99) &&
                   fout != QNetworkReply::ProtocolFailure &&
                   !(fout != QNetworkReply::NoError && isSucces(status));
    if (!uit.geopend)
        uit.inhoud.clear();
    const QVariant doel = antwoord->attribute(QNetworkRequest::RedirectionTargetAttribute);
    volgende = doel.isValid() ? adres.resolved(doel.toUrl()) : QUrl();
    delete antwoord;
    return uit;
}

} // namespace

namespace {

Antwoord haal(const std::string& url, bool metInhoud, const Ontvanger& ontvanger) {
    QUrl adres(fromAnsi(url).trimmed(), QUrl::TolerantMode);
    if (!isWebschema(adres))
        return {};
    QNetworkAccessManager* nam = beheerder();
    if (!nam)
        return {};
    for (int stap = 0; stap <= maxDoorverwijzingen; ++stap) {
        QUrl volgende;
        Antwoord uit = eenVerzoek(nam, adres, metInhoud, volgende, ontvanger);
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
    Sessie& s = sessie();
    if (!s.beheerder)
        return;
    s.beheerder->clearConnectionCache();
    delete s.beheerder; // waits for its network thread to finish
}

std::string internetAgent() {
    beheerder();
    return sessie().agent;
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
