// The table of the internet-and-zip module: its network requests and libzip's functions, which
// the module links so that loading it loads libzip.

#include "platform/internetzip.h"
#include "platform/internetzip/verzoek.h"
#include "platform/module.h"

namespace kvp {
namespace {

const InternetZip tabel = {
    eenVerzoek,
    sluitSessie,
    {
        ::zip_close,
        ::zip_discard,
        ::zip_error_code_zip,
        ::zip_error_fini,
        ::zip_error_init_with_code,
        ::zip_error_strerror,
        ::zip_fclose,
        ::zip_file_add,
        ::zip_file_get_error,
        ::zip_file_get_external_attributes,
        ::zip_file_rename,
        ::zip_file_replace,
        ::zip_fopen_index,
        ::zip_fread,
        ::zip_get_error,
        ::zip_get_num_entries,
        ::zip_name_locate,
        ::zip_open,
        ::zip_register_cancel_callback_with_state,
        ::zip_register_progress_callback_with_state,
        ::zip_set_file_compression,
        ::zip_source_file,
        ::zip_source_free,
        ::zip_stat_index,
        ::zip_stat_init,
    },
};

} // namespace
} // namespace kvp

KVP_MODULE_TABEL(kvp::tabel)
