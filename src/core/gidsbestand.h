#pragma once
// The guide file (*.KVP): one versioned record — the version, the expiry moment, the item tree
// (each item record holding its children), then the guide's look and settings. The writer always
// writes version 41; the reader takes every version up to 41, supplies the values that older
// versions lack, converts old item kinds and refuses newer files.
//
// The version of the guide being read travels in the LeesStroom (`versie`), where the item reader
// and the JPEG reader find it.

#include "core/stroom.h"
#include "core/tstartplanning.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kvp {

/// The version this program writes, and the newest it reads.
constexpr std::int32_t huidigeVersie = 41;

/// How deep items may lie below the root. Real guides are a few levels deep; a file whose items
/// nest deeper is refused when read and a tree that deep is not written, so that every walk over
/// the tree, in the program and in the tree views, stays within its means.
constexpr qsizetype maximaleDiepte = 1000;
/// The message for a file or a tree whose items nest deeper than that.
QString meldingTeDiep();

/// The maker's update service: the update location of guides older than version 26, which did not
/// store one.
extern const char* const standaardUpdateAdres;

/// Receives each warning shown while a guide is read (caption "Waarschuwing", one OK button).
/// Core shows no dialog: the window routes it to its message box, the command-line tool to stderr.
using Melder = std::function<void(const QString& tekst)>;

/// The warning for a file of a newer version than this program reads.
QString meldingTeNieuw();
/// The warning for a guide whose expiry moment has passed.
QString meldingVerlopen();
/// The warning of an expired guide opened in author mode: the date it expired on (in Dutch) and
/// that students cannot open it.
QString meldingVerlopenVoorAuteur(double geldigTot);
/// Author mode: an expired guide is read as it is, with meldingVerlopenVoorAuteur, so the author
/// can give it a later date; otherwise (students, the command-line tools) it gives the blank
/// guide with meldingVerlopen.
extern bool verlopenGidsenOpenen;
/// The warning for an item record whose position marker does not match.
QString meldingFoutBijLaden();

/// How a read ended when it did not fail.
enum class LeesUitkomst {
    gelezen,       ///< the guide was read
    teNieuw,       ///< a newer version: refused, the guide is reset to a new guide's defaults
    verlopen,      ///< expired: the guide is reset to a new guide's defaults
    nietGedownload ///< a web address gave no data: the guide keeps a new guide's defaults
};

// ---- reading ---------------------------------------------------------------------------------

/// Reads a guide record from the stream's position into the guide, replacing its items and
/// stored fields (never-stored fields such as `bestandsnaam` stay). A damaged record, or an item
/// whose position marker does not match (after the warning "Fout bij laden"), throws LeesFout;
/// the guide is then half-read and must be discarded.
LeesUitkomst leesgids(tstartplanning& gids, LeesStroom& s, const Melder& melder);

/// Reads one item record with all its descendants into the guide's pool; the root of what was read
/// is returned. The stream's `versie` is the version of the guide being read.
tstarter* leesitem(LeesStroom& s, tstartplanning& gids, const Melder& melder);

// ---- writing ---------------------------------------------------------------------------------

/// Writes one item record with all its descendants (the `kinderen` lists must be filled).
void schrijfitem(const tstarter& item, SchrijfStroom& s);
/// Writes the whole guide record as version 41.
void schrijfgidsrecord(const tstartplanning& gids, SchrijfStroom& s);
/// The guide record as bytes.
QByteArray gidsAlsBytes(const tstartplanning& gids);

/// Writes the guide to the file named by its `volledigPad`: a temporary file beside it is written
/// and then renamed over it, so a failed save leaves the previous file as it was. On success
/// `gidsMap` becomes the folder of the file (with the trailing "\") and `gewijzigd` false; a file
/// that cannot be written throws SchrijfFout and leaves both as they were.
void schrijfgids(tstartplanning& gids);

// ---- opening ---------------------------------------------------------------------------------
// Opening always reads into a new guide; the caller makes it current only when no error left.

struct GeopendeGids {
    std::unique_ptr<tstartplanning> gids;
    LeesUitkomst uitkomst = LeesUitkomst::gelezen;
};

/// Opens a guide file: `bestandsnaam` as given, `volledigPad` its full path, `gidsMap` its folder.
/// A file that cannot be opened throws BestandFout; a damaged one LeesFout.
GeopendeGids openGids(const std::string& bestandsnaam, const Melder& melder);

/// Reads a guide from memory (the never-stored names stay empty).
GeopendeGids openGidsUitGeheugen(QByteArrayView data, const Melder& melder);

/// Fetches the bytes at a web address; nothing (or no bytes) when the download failed.
/// The internet layer supplies it (laadWebadres).
using Downloader = std::function<std::optional<QByteArray>(const std::string& adres)>;

/// Opens a guide from a web address: `bestandsnaam` and `volledigPad` are the address, `gidsMap`
/// the program's own folder, `vanInternet` true. When the download gives nothing, the result is
/// a usable guide with a new guide's defaults (uitkomst nietGedownload).
GeopendeGids openGidsVanWebadres(const std::string& adres, const Downloader& download,
                                 const Melder& melder);

} // namespace kvp
