#pragma once
// Writes a guide in the layout of any file version, 1 to 41 (and the version-41 layout with a
// higher number), field by field, so that tests and the fuzz corpus can give the reader files of
// every age. It follows the layout tables of the file format independently of the real writer:
// for each field it writes only what a file of that version held, in that version's order.
// Item kinds are written as they are in the model (the stored, unconverted value).

#include "core/tstartplanning.h"

#include <QByteArray>
#include <cstdint>
#include <string>

namespace kvp::test {

struct VersieOpties {
    /// The item with this name gets a position marker one too high.
    std::string verkeerdeMarkerBij;
};

/// The guide in the layout of `versie`. Versions 7 to 36 get the guide's `maatB` where later
/// versions store `commentaarBreedte`; versions below 12 get three dropped texts after the root;
/// versions below 19 get two bytes after each comment; versions 5 and 6 get JPEG pictures without
/// a byte count.
QByteArray schrijfVersie(const tstartplanning& gids, std::int32_t versie,
                         const VersieOpties& opties = {});

} // namespace kvp::test
