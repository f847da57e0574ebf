#pragma once
// The file check: every file a guide's items name, the guides it links to (checked in turn, each
// once per run) and the base software its items need. The result is the report, one line per
// missing thing, in the order found. The check changes nothing in the guide and leaves the guide's
// folder current.

#include "core/gidsbestand.h"
#include "platform/voortgang.h"

#include <string>
#include <vector>

namespace kvp {

/// The report lines of the check of the guide, whose child lists the caller has filled. Linked
/// guides are read from their files; a warning or error while reading one goes to the melder and
/// the check goes on with the next item. Web addresses are tested on the internet session under
/// the wait cursor. The progress counts the items checked of those known so far; the check throws
/// AfgebrokenFout when it answers false.
std::vector<std::string> controleerBestanden(const tstartplanning& gids, const Melder& melder,
                                             const Voortgang& voortgang = {});

} // namespace kvp
