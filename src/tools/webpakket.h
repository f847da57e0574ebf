#pragma once
// A published guide as a content package for a school's learning environment: the same site as
// the folder export, packed into one zip with an "imsmanifest.xml" that makes it a SCORM 1.2
// package — one organisation whose items follow the guide's tree (each opens the start page at
// its item), one resource that lists every file of the site and starts with "index.html". The
// pages need no programming interface of the learning environment, so the resource is an asset.

#include "tools/webexport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace kvp {

/// The manifest for a site with these items of its start page and these files (relative, "/"
/// between the parts). `titel` names the organisation and the package; `kenmerk` makes the
/// manifest's identifier.
QByteArray scormManifest(const QString& titel, const QString& kenmerk,
                         const std::vector<WebItem>& items, const QStringList& bestanden);

/// Writes the guide's site and its manifest into the zip file (host path), which is replaced as
/// a whole when it exists. Everything is first written beside it, so a failure or cancel leaves
/// an existing package as it was.
WebVerslag publiceerPakket(const tstartplanning& gids, const QString& zipBestand,
                           const Melder& melder, const Voortgang& voortgang = {});

} // namespace kvp
