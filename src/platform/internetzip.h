#pragma once
// The module that holds the network and zip packages (libkvp_internetzip.so). internet.cpp and
// zippakket.cpp reach Qt Network and libzip only through it, so neither library, nor Kerberos,
// the proxy library and the crypto library that they pull in, is loaded before the first request
// or package.

#include "platform/internet.h"

#include <QByteArray>
#include <QString>
#include <zip.h>

class QIODevice;
class QUrl;

namespace kvp {

/// How one request goes (see internet.h): its agent string, time-outs and floor on the rate.
struct Verzoekregels {
    QByteArray agent;
    int verbindMs;
    int stilteMs;
    qint64 vloerBytes;
    int vloerVensterMs;
};

/// Where the body of a success answer goes, when not into memory.
struct Ontvanger {
    QIODevice* doel = nullptr;
    const Voortgang* voortgang = nullptr;
};

/// The functions of libzip that zippakket.cpp uses.
struct ZipFuncties {
    decltype(&::zip_close) zip_close;
    decltype(&::zip_discard) zip_discard;
    decltype(&::zip_error_code_zip) zip_error_code_zip;
    decltype(&::zip_error_fini) zip_error_fini;
    decltype(&::zip_error_init_with_code) zip_error_init_with_code;
    decltype(&::zip_error_strerror) zip_error_strerror;
    decltype(&::zip_fclose) zip_fclose;
    decltype(&::zip_file_add) zip_file_add;
    decltype(&::zip_file_get_error) zip_file_get_error;
    decltype(&::zip_file_get_external_attributes) zip_file_get_external_attributes;
    decltype(&::zip_file_rename) zip_file_rename;
    decltype(&::zip_file_replace) zip_file_replace;
    decltype(&::zip_fopen_index) zip_fopen_index;
    decltype(&::zip_fread) zip_fread;
    decltype(&::zip_get_error) zip_get_error;
    decltype(&::zip_get_num_entries) zip_get_num_entries;
    decltype(&::zip_name_locate) zip_name_locate;
    decltype(&::zip_open) zip_open;
    decltype(&::zip_register_cancel_callback_with_state) zip_register_cancel_callback_with_state;
    decltype(&::zip_register_progress_callback_with_state)
        zip_register_progress_callback_with_state;
    decltype(&::zip_set_file_compression) zip_set_file_compression;
    decltype(&::zip_source_file) zip_source_file;
    decltype(&::zip_source_free) zip_source_free;
    decltype(&::zip_stat_index) zip_stat_index;
    decltype(&::zip_stat_init) zip_stat_init;
};

struct InternetZip {
    /// One GET of an http or https address, without following redirects; `volgende` receives
    /// the redirect target, if any. Not opened when there is no application object.
    Antwoord (*verzoek)(const QUrl& adres, bool metInhoud, QUrl& volgende,
                        const Ontvanger& ontvanger, const Verzoekregels& regels);
    /// Drops the kept connections and stops the session's network thread (sluitInternet).
    void (*sluitSessie)();
    ZipFuncties zip;
};

/// The module's table, loaded on first use; null when the module cannot be loaded, with `fout`
/// saying why (a later call says the same without trying again).
const InternetZip* internetZip(QString* fout = nullptr);

/// The table when the module has been loaded already, else null: for work that only matters
/// once the module is in use.
const InternetZip* internetZipAlsGeladen();

} // namespace kvp
