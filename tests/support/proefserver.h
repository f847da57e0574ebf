#pragma once
// A small HTTP server on 127.0.0.1 for tests of the internet code. Each path has a script: the
// bytes to send and what to do after them — close the connection, keep silent for ever, or cut the
// connection in the middle of the body. A path without a script gets 404. It runs on the test's
// own thread: the synchronous internet calls spin a local event loop that serves it.

#include "platform/internet.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <string>

class QTcpSocket;

namespace kvp::test {

/// A complete HTTP/1.1 response with Content-Length and "Connection: close".
QByteArray httpAntwoord(int status, const QByteArray& reden, const QByteArray& inhoud,
                        const QByteArray& extraKoppen = {});

/// A short idle time-out for its lifetime, for the requests to a server that keeps silent: they
/// end soon instead of after the program's 30 seconds. Every other request keeps the program's
/// own time-outs, so a server that answers is never cut off, however slowly a loaded machine lets
/// it answer.
class KorteStilte {
public:
    explicit KorteStilte(int stilteMs = 500) : vorige_(internetTimeouts()) {
        setInternetTimeouts(vorige_.connectMs, stilteMs);
    }
    ~KorteStilte() { setInternetTimeouts(vorige_.connectMs, vorige_.idleMs); }
    KorteStilte(const KorteStilte&) = delete;
    KorteStilte& operator=(const KorteStilte&) = delete;

private:
    InternetTimeouts vorige_;
};

class ProefServer : public QObject {
    Q_OBJECT
public:
    enum class Gedrag {
        antwoorden, ///< send the bytes and close
        zwijgen,    ///< accept the request and never send anything
        afbreken,   ///< send the bytes (a head promising more body than follows) and drop the line
        druppelen,  ///< send the bytes, then one more byte every 100 ms, never ending
    };
    struct Script {
        Gedrag gedrag = Gedrag::antwoorden;
        QByteArray bytes;
    };

    ProefServer();
    ~ProefServer() override;

    /// "http://127.0.0.1:<port><pad>".
    std::string adres(const QByteArray& pad) const;
    quint16 poort() const { return server_.serverPort(); }

    void zet(const QByteArray& pad, Gedrag gedrag, const QByteArray& bytes = {});
    /// A complete response for a path.
    void antwoord(const QByteArray& pad, int status, const QByteArray& inhoud,
                  const QByteArray& extraKoppen = {});

    /// The paths of the requests received, in order.
    QList<QByteArray> paden;
    /// The heads of the requests received (request line and header lines), in order.
    QList<QByteArray> verzoeken;

private:
    void nieuweVerbinding();
    void lees(QTcpSocket* s);

    QTcpServer server_;
    QHash<QByteArray, Script> scripts_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

} // namespace kvp::test
