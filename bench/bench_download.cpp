// Downloading a large package to a file: a local server (in a thread of its own) sends bodies of
// the sizes given (default 100 MB and 300 MB), fetched with haalNaar into a temporary file as the
// update does. Prints the peak memory of the process
// after each (the most it held at once, not what it holds now), in one run; a download streamed
// to the file keeps the peak near what the program needs without it, whatever the size.
//
//   bench_download [MB ...]

#include "platform/internet.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QThread>
#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr qint64 blok = 1 << 20;

/// Serves one body of `omvang` bytes to each request, a block at a time as the socket takes it.
class Zender : public QObject {
public:
    explicit Zender(qint64 omvang) : omvang_(omvang) {
        connect(server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_->nextPendingConnection())
                bedien(s);
        });
        server_->listen(QHostAddress::LocalHost);
    }
    std::string adres() const {
        return "http://127.0.0.1:" + std::to_string(server_->serverPort()) + "/pakket.zip";
    }

private:
    void bedien(QTcpSocket* s) {
        s->setParent(this);
        auto* over = new qint64(omvang_);
        connect(s, &QObject::destroyed, [over] { delete over; });
        connect(s, &QTcpSocket::readyRead, s, [s, over, this] {
            if (!s->readAll().contains("\r\n\r\n"))
                return;
            s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(omvang_) +
                     "\r\nConnection: close\r\n\r\n");
            stuur(s, over);
        });
        connect(s, &QTcpSocket::bytesWritten, s, [s, over, this] {
            if (s->bytesToWrite() < blok)
                stuur(s, over);
        });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }
    void stuur(QTcpSocket* s, qint64* over) {
        if (*over <= 0) {
            s->disconnectFromHost();
            return;
        }
        const qint64 n = std::min(blok, *over);
        s->write(QByteArray(n, 'p'));
        *over -= n;
    }

    QTcpServer* server_ = new QTcpServer(this);
    qint64 omvang_;
};

long piekMB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss / 1024;
}

void meet(qint64 mb) {
    // The server runs in a thread of its own, as a real one sends without waiting for the
    // program to take the bytes.
    QThread draad;
    auto* zender = new Zender(mb << 20);
    zender->moveToThread(&draad);
    QObject::connect(&draad, &QThread::finished, zender, &QObject::deleteLater);
    draad.start();
    QTemporaryFile doel;
    doel.open();
    const kvp::Antwoord a = kvp::haalNaar(zender->adres(), doel, {});
    draad.quit();
    draad.wait();
    std::printf("%lld MB gedownload (%s, %lld MB in het bestand): piekgeheugen %ld MB\n", mb,
                a.volledig ? "volledig" : "NIET volledig", doel.size() >> 20, piekMB());
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    std::printf("Voor het downloaden: piekgeheugen %ld MB\n", piekMB());
    QStringList maten = app.arguments().mid(1);
    if (maten.isEmpty())
        maten = {QStringLiteral("100"), QStringLiteral("300")};
    for (const QString& mb : maten)
        meet(mb.toLongLong());
    kvp::sluitInternet();
    return 0;
}
