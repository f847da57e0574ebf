#pragma once
// Guides and files at web addresses, on the program's one shared internet session
// (platform/internet.h: agent string, system proxy, redirects, connect and idle time-outs).

#include "core/gidsbestand.h"
#include "platform/voortgang.h"

#include <QBuffer>
#include <string>

namespace kvp {

/// False for anything that is not a web address (isWebadres). Otherwise whether the address can
/// be fetched: the server answered, after any redirects, with a success status (2xx). An address
/// that gives no answer, an error page (401, 404, 500, ...) or a redirect that leads nowhere
/// counts as not there. The progress, when given, is asked while the server keeps silent;
/// answering false ends the request (false).
bool webadresBestaat(const std::string& adres, const Voortgang& voortgang = {});

/// Reads the whole resource at the address into the memory stream, replacing what it held, and
/// leaves the position at 0. When the address cannot be fetched — no answer, an error status, or
/// a connection that dropped or went silent before the whole body was in — the stream is left
/// empty: a cut-off guide or zip file is never handed on. The result is always true; the
/// stream's size tells whether something arrived.
bool laadWebadres(const std::string& adres, QBuffer& stroom);

/// The downloader that opening a guide from a web address uses: laadWebadres, nothing when the
/// stream stays empty.
Downloader webDownloader();

/// Opens a guide from a web address on the shared session (see openGidsVanWebadres).
GeopendeGids openWebGids(const std::string& adres, const Melder& melder);

} // namespace kvp
