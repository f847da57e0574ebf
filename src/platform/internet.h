#pragma once
// The internet session: one shared session, opened on first use, with the agent string "<file
// name of the program, without its folder><random whole number 0..9999>" and the system's proxy
// settings.
// Requests are plain GETs without extra headers and without a cache. Redirects (301, 302, 303,
// 307, 308) are followed as the Windows internet library does, except from https to http, where
// the redirect response itself is the answer. A connect time-out (name lookup and connection,
// until the request is sent), an idle time-out (no bytes from the server) and a floor on the
// rate of the body end a request that would otherwise hang.
//
// The calls are synchronous: they run a local event loop that handles no user input, so the
// window keeps painting but cannot start another command meanwhile. They need a
// QCoreApplication. Only http and https addresses are opened.

#include "platform/voortgang.h"

#include <QByteArray>
#include <string>

class QIODevice;

namespace kvp {

/// The outcome of one request.
struct Antwoord {
    bool geopend = false; ///< the server gave an HTTP response (any status)
    int status = 0;       ///< its HTTP status, 0 when not opened
    QByteArray inhoud;    ///< the body received (of the final response after redirects)
    bool volledig =
        false; ///< the body arrived whole (not cut off by a dropped connection or a time-out)
    bool afgebroken = false;  ///< the progress answered false (haalNaar)
    bool schrijfFout = false; ///< the device did not take every byte (haalNaar)
    bool teTraag = false;     ///< ended because the body came slower than the floor (see below)
};

/// Fetches an address (Windows-1252 text; spaces and other characters are escaped). With
/// metInhoud false the request ends as soon as the response headers are in. The progress, when
/// given, is asked (with 0 of -1) while the server keeps silent; answering false ends the request
/// with Antwoord::afgebroken.
Antwoord haalUrl(const std::string& url, bool metInhoud = true, const Voortgang& voortgang = {});

/// As haalUrl, but the body of a success answer (2xx, after redirects) is written to the device
/// as it arrives, with the progress told the bytes received of the bytes announced (0 or less
/// when the server announced none); the body of any other answer goes to Antwoord::inhoud. The
/// request ends when the progress answers false or the device refuses a write.
Antwoord haalNaar(const std::string& url, QIODevice& doel, const Voortgang& voortgang = {});

/// True when the address gave any HTTP response, whatever its status (401, 404, 500 included);
/// false when it cannot be opened: no web address, unknown host, connection refused, time-out.
bool openUrl(const std::string& url);

/// The whole body of the response at an address, whatever its status; empty when the address
/// cannot be opened. When the connection drops or goes silent in the middle of the body, the
/// bytes received so far are returned, as the Windows library's reads give them; callers that
/// must not use a cut-off body look at Antwoord::volledig from haalUrl.
QByteArray downloadUrl(const std::string& url);

/// Ends the session before the program ends: drops the kept connections and stops the session's
/// network thread while the application still runs, so that nothing of the last request is
/// left half torn down when the process exits. A later call opens a new session.
void sluitInternet();

/// The agent string of the session (opens it when needed).
std::string internetAgent();

/// Time-outs in milliseconds (defaults: 15000 to connect, 30000 without any byte).
void setInternetTimeouts(int connectMs, int idleMs);

/// The floor on the rate of a body: a request that, after its headers, receives fewer than
/// `bytes` in a window of `vensterMs` ends, with Antwoord::teTraag (default: 60 KiB in 60000 ms,
/// 1 KiB a second). A server that trickles a byte now and then never lets the idle time-out fire.
void setInternetSnelheidsvloer(qint64 bytes, int vensterMs);

/// The time-outs in force, in milliseconds.
struct InternetTimeouts {
    int connectMs;
    int idleMs;
};
InternetTimeouts internetTimeouts();

} // namespace kvp
