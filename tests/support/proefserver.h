#pragma once
// A small HTTP server on 127.0.0.1 for tests of the internet code. Each path has a script: the
// bytes to send and what to do after them — close the connection, keep silent for ever, or cut the
// connection in the middle of the body. A path without a script gets 404. It runs on the test's
// own thread: the synchronous internet calls spin a local event loop that serves it.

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

class ProefServer : public QObject {
    Q_OBJECT
public:
    enum class Gedrag {
        antwoorden, ///< send the bytes and close
        zwijgen,    ///< accept the request and never send anything
        afbreken,   ///< send the bytes (a head promising more body than follows) and drop the line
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

private:
    void nieuweVerbinding();
    void lees(QTcpSocket* s);

    QTcpServer server_;
    QHash<QByteArray, Script> scripts_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

} // namespace kvp::test
