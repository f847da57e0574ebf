#include "platform/internetzip/verzoek.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace kvp {

namespace {

constexpr qint64 leesBuffer = 1 << 20;

/// The session: one network access manager, made on first use (again when the application object
/// that owned it is gone).
QPointer<QNetworkAccessManager>& sessie() {
    static QPointer<QNetworkAccessManager> beheerder;
    return beheerder;
}

QNetworkAccessManager* beheerder() {
    QPointer<QNetworkAccessManager>& s = sessie();
    if (!s && QCoreApplication::instance()) {
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        s = new QNetworkAccessManager(QCoreApplication::instance());
        s->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }
    return s;
}

bool isSucces(const QVariant& status) {
    return status.isValid() && status.toInt() >= 200 && status.toInt() < 300;
}

} // namespace

Antwoord eenVerzoek(const QUrl& adres, bool metInhoud, QUrl& volgende, const Ontvanger& ontvanger,
                    const Verzoekregels& regels) {
    QNetworkAccessManager* nam = beheerder();
    if (!nam)
        return {};
    QNetworkRequest verzoek(adres);
    verzoek.setRawHeader("User-Agent", regels.agent);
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
                     [&] { wekker.start(regels.stilteMs); });
    // The floor on the rate: from the headers on, every window must bring enough bytes.
    QTimer vloer;
    qint64 stand = 0, vorigeStand = 0;
    QObject::connect(antwoord, &QNetworkReply::downloadProgress, &vloer,
                     [&](qint64 nu, qint64) { stand = nu; });
    QObject::connect(&vloer, &QTimer::timeout, antwoord, [&] {
        if (stand - vorigeStand < regels.vloerBytes) {
            uit.teTraag = true;
            antwoord->abort();
        }
        vorigeStand = stand;
    });
    QObject::connect(antwoord, &QNetworkReply::metaDataChanged, &wekker, [&] {
        if (metInhoud && !vloer.isActive())
            vloer.start(regels.vloerVensterMs);
        wekker.start(regels.stilteMs);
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
        wekker.start(regels.stilteMs);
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
    wekker.start(regels.verbindMs);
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

void sluitSessie() {
    QPointer<QNetworkAccessManager>& s = sessie();
    if (!s)
        return;
    s->clearConnectionCache();
    delete s; // waits for its network thread to finish
}

} // namespace kvp
