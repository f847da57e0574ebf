/*
 * Serves scripted HTTP responses on the loopback interface. The constructor listens on a free
 * port. nieuweVerbinding connects each accepted socket to lees, which gathers bytes until the end
 * of the request head, records the head and its path, and plays that path's Script. zet and
 * antwoord fill scripts_ before requests arrive, and a path with no script gets a 404 answer.
 * buffers_ holds one partial head per socket and drops it when the socket disconnects.
 */
#include "support/proefserver.h"

#include <QTcpSocket>
#include <QTimer>

namespace kvp::test {

namespace {

// Reason phrase for the status line. A status not listed gets the word "Status", so antwoord with
// 418 sends "HTTP/1.1 418 Status".
QByteArray reden(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

QByteArray httpAntwoord(int status, const QByteArray& tekst, const QByteArray& inhoud,
                        const QByteArray& extraKoppen) {
    // extraKoppen is inserted as given, so each extra header must end in "\r\n". For example,
    // (200, "OK", "hi") gives "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection:
    // close\r\n\r\nhi".
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + tekst + "\r\n" + extraKoppen +
           "Content-Length: " + QByteArray::number(inhoud.size()) +
           "\r\nConnection: close\r\n\r\n" + inhoud;
}

ProefServer::ProefServer() {
    connect(&server_, &QTcpServer::newConnection, this, &ProefServer::nieuweVerbinding);
    // With no port given, listen uses port 0 and the system picks a free one; adres and poort read
    // it back from the server.
    server_.listen(QHostAddress::LocalHost);
}

ProefServer::~ProefServer() = default;

std::string ProefServer::adres(const QByteArray& pad) const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + pad.toStdString();
}

void ProefServer::zet(const QByteArray& pad, Gedrag gedrag, const QByteArray& bytes) {
    scripts_[pad] = {gedrag, bytes};
}

void ProefServer::antwoord(const QByteArray& pad, int status, const QByteArray& inhoud,
                           const QByteArray& extraKoppen) {
    zet(pad, Gedrag::antwoorden, httpAntwoord(status, reden(status), inhoud, extraKoppen));
}

void ProefServer::nieuweVerbinding() {
    // Takes every pending connection, because one newConnection signal can stand for several.
    while (QTcpSocket* s = server_.nextPendingConnection()) {
        // Parented to the server object, so sockets still open are deleted along with it.
        s->setParent(this);
        connect(s, &QTcpSocket::readyRead, this, [this, s] { lees(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            buffers_.remove(s);
            s->deleteLater();
        });
    }
}

void ProefServer::lees(QTcpSocket* s) {
    QByteArray& buffer = buffers_[s];
    buffer += s->readAll();
    // Only the head matters: anything after the blank line is discarded when the buffer is
    // cleared.
    const qsizetype eind = buffer.indexOf("\r\n\r\n");
    if (eind < 0)
        return;
    const QByteArray kop = buffer.left(eind);
    // The second word of the request line. For "GET /a?b HTTP/1.1" it is "/a?b", query included,
    // and that exact string is the key looked up in scripts_.
    const QByteArray pad = kop.split(' ').value(1);
    buffer.clear();
    verzoeken << kop;
    paden << pad;
    const Script script =
        scripts_.value(pad, Script{Gedrag::antwoorden, httpAntwoord(404, "Not Found", "onbekend")});
    s->write(script.bytes);
    switch (script.gedrag) {
    case Gedrag::zwijgen:
        break; // and never anything more
    case Gedrag::druppelen: {
        // Parented to the socket, so the timer stops and is deleted when the socket goes.
        auto* druppel = new QTimer(s);
        connect(druppel, &QTimer::timeout, s, [s] { s->write("x"); });
        druppel->start(100);
        break;
    }
    case Gedrag::antwoorden:
    case Gedrag::afbreken:
        // Closes once the bytes are out; for afbreken the head promised more than was sent.
        s->disconnectFromHost();
        break;
    }
}

} // namespace kvp::test
