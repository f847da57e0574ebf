#pragma once
// Publishing a guide as a static web site, for students on a Chromebook, tablet or phone: the
// header, the title and subtitle and the item tree (HTML <details>, no JavaScript) on
// "index.html"; each item's comment; the documents, pictures, media and web addresses items open;
// one page per nested guide; for items of the base programs a download of their data file and a
// line saying which program starts it in class. Everything the pages need is in the folder: one
// small style sheet, the files under "bestanden/".
//
// The folder is never a teacher's own: an existing folder that is not empty is only replaced
// when an earlier export wrote it (its marker file says so). The site is written into a hidden
// folder beside the target and renamed into place at the end, so a failure or cancel leaves no
// half site.

#include "core/gidsbestand.h"
#include "core/tstartplanning.h"
#include "platform/voortgang.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace kvp {

/// The file by which a folder is known as written by an export.
QString webMarkeringNaam();

/// One item of the start page, for the package's table of contents.
struct WebItem {
    QString id;   ///< the element id on index.html ("item-3")
    QString naam; ///< the item's name
    int diepte;   ///< 0 for a top-level item
};

/// What an export wrote and what it had to pass by.
struct WebVerslag {
    /// Files items name that could not be found or read, one line each as the file check shows
    /// them: the guide's name, the item's name and the file.
    std::vector<std::string> ontbrekend;
    /// Every file of the site, relative to its folder with "/" between the parts.
    QStringList bestanden;
    /// The items of the start page in tree order.
    std::vector<WebItem> items;
    int paginas = 0; ///< index.html and one per nested guide
};

/// Writes the site of the guide into the folder (host path), which exists and is empty. The
/// guide's `kinderen` lists must be filled. Item names resolve against each guide's folder, which
/// is made current while its page is written; the current folder is the same afterwards. A guide
/// whose expiry moment has passed is refused with the message of opening it. The progress counts
/// items written of those known so far; AfgebrokenFout when it answers false.
WebVerslag schrijfWebsite(const tstartplanning& gids, const QString& map, const Melder& melder,
                          const Voortgang& voortgang = {});

/// Publishes the guide into the folder (host path): refused (BestandFout, the folder untouched)
/// when it exists and is not empty and holds no marker of an earlier export, or is no folder.
/// The site goes into a temporary folder beside it first; only a complete site replaces the
/// folder.
WebVerslag publiceerWebmap(const tstartplanning& gids, const QString& map, const Melder& melder,
                           const Voortgang& voortgang = {});

} // namespace kvp
