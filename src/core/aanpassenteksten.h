#pragma once
// Restyling ("Aanpassen font en achtergrond"): gives every comment of a guide, the ontop text
// files of its statistics and graphing items and, on request, the texts of the guides it links to
// one font name and one background colour. Nested guides are written back to their own files at
// once; the current guide's comments change in memory only.
//
// The walk knows no rich text: it hands each text to a TekstWerkplaats, which loads it, changes
// its styles and gives it back in the program's own format.

#include "core/overzicht.h"
#include "core/tlettertype.h"

#include <QByteArray>
#include <string>

namespace kvp {

/// The choices of "Aanpassen font en achtergrond" that the walk uses.
struct AanpasOpties {
    bool tekstvenster = true;         ///< restyle the comments
    bool ontopTeksten = true;         ///< restyle the ontop files of kinds 1 and 2
    bool gelinkteKolverpaden = false; ///< also restyle (and save) nested guides
    std::string lettertype;           ///< font name for every text style; empty keeps the fonts
    tkleur achtergrond = clWhite;     ///< background colour of every text
};

/// The place where one text at a time is loaded, restyled and saved.
class TekstWerkplaats {
public:
    virtual ~TekstWerkplaats() = default;
    /// Loads a text (an RTF comment when alsRtf). False when the bytes hold no document this
    /// program can write back without losing content; the text is then left as it is.
    virtual bool laad(const QByteArray& bytes, bool alsRtf) = 0;
    /// Gives every text style the font name (when not empty) and the document the background.
    virtual void zetStijl(const std::string& lettertype, tkleur achtergrond) = 0;
    /// The loaded document in the program's own format.
    virtual QByteArray bewaar() = 0;
};

/// Restyles the guide's texts. The `kinderen` lists must be filled. Makes `gidsMap` current when it
/// is set. Each rewritten file goes through a temporary file beside it: a file that cannot be
/// written stops the walk with SchrijfFout naming it, and what was rewritten before stays so.
/// Ontop files and nested guides that exist but cannot be read are passed by and listed in the
/// report; each guide file is walked at most once.
void aanpassenteksten(tstartplanning& gids, const AanpasOpties& opties, TekstWerkplaats& werkplaats,
                      const Melder& melder, WandelVerslag& verslag);

} // namespace kvp
