#pragma once
// The update of a guide from a web server: the package that belongs to the guide is downloaded
// from the guide's update folder, unpacked over the guide's folder, and the guide is read again.

#include "core/gidsbestand.h"
#include "platform/voortgang.h"

#include <QString>
#include <memory>
#include <string>

class QIODevice;

namespace kvp {

/// The message for a package that cannot be fetched.
QString meldingGeenUpdate();
/// The message after a guide was read again from its updated files.
QString meldingNieuweGeladen();

/// The folder address of an update address: every "\" becomes "/", "http://" goes in front when
/// it holds neither "http://" nor "https://" (any case), and a non-empty address ends in "/".
std::string updateMapAdres(const std::string& updateAdres);
/// The package's address: the folder address and the file-name part of the guide's
/// `bestandsnaam` with the extension ".zip", all in lower case.
std::string updatePakketAdres(const tstartplanning& gids);
/// The package beside the guide: its `volledigPad` with the extension ".zip".
std::string lokaalPakket(const tstartplanning& gids);

/// Opens the internet session (it stays open for the rest of the run).
void opennet();
/// Whether the address answers with a success status (2xx, after redirects). The progress, when
/// given, is asked while the server keeps silent; answering false ends the request (false).
bool IsUrlValid(const std::string& adres, const Voortgang& voortgang = {});
/// Downloads the address into the device when IsUrlValid; true only when a success answer arrived
/// whole and every byte was written. The progress is told the bytes received of the bytes
/// announced, and asked while the server keeps silent (during the first request too);
/// AfgebrokenFout when it answers false; LeesFout when the server sent slower than the
/// floor on the rate (platform/internet.h).
bool GetInetFile(const std::string& adres, QIODevice& doel, const Voortgang& voortgang = {});

/// How an update ended.
struct BijwerkUitslag {
    enum class Soort {
        geladen,         ///< the new guide was read: `gids` holds it
        nietBeschikbaar, ///< no package could be fetched
        mislukt,         ///< the package or the guide in it could not be used
        afgebroken,      ///< the user cancelled; nothing changed
    };
    Soort soort = Soort::nietBeschikbaar;
    QString melding; ///< what to tell the user (empty after a cancel)
    std::unique_ptr<tstartplanning> gids;
};

/// Progress of the two long steps.
struct BijwerkVoortgang {
    Voortgang downloaden; ///< bytes received of bytes announced
    Voortgang uitpakken;  ///< bytes unpacked of bytes in the package
};

/// Updates the guide: downloads its package into a hidden work folder beside the guide (work
/// folders that killed runs left there are cleaned up first, see platform/werkmap.h), unpacks it
/// over the guide's folder (the whole package is checked first; see pakUit), keeps it beside the
/// guide as lokaalPakket, and reads the guide again from its `volledigPad` into a new object,
/// which gets the old one's `oudergids` and is marked changed. A failed or cancelled download or
/// unpack leaves the guide's folder and any previous package as they were; a guide that cannot be
/// read afterwards leaves the caller's guide in use. Warnings while reading go to the melder.
BijwerkUitslag werkBij(const tstartplanning& gids, const Melder& melder,
                       const BijwerkVoortgang& voortgang = {});

} // namespace kvp
