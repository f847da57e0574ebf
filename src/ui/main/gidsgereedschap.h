#pragma once
// The whole-guide commands of the "Opties" menu that work on the guide's texts and attributes:
// the overview, restyling, read-only marking, the expiry date, the guide comment and copying
// from another guide. Each command is split in the part that asks (a dialog) and the part that
// does the work, so the work can be run and checked without a person answering. The command
// layer runs them on the current guide, whose child lists hold the item tree.

#include "core/aanpassenteksten.h"
#include "core/overzicht.h"
#include "tools/kopieer.h"

#include <QColor>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace kvp {

class Trichviewform;

// ---- overview ---------------------------------------------------------------------------------
/// The viewer window holding the overview of the guide (not yet shown). Files and guides that
/// could not be read are reported in one message afterwards.
std::unique_ptr<Trichviewform> maakOverzichtVenster(QWidget* eigenaar, const tstartplanning& gids,
                                                    const OverzichtOpties& opties);
/// "Overzicht maken": asks for the options, then shows the overview modally. False on cancel.
bool overzichtMaken(QWidget* eigenaar, const tstartplanning& gids);

// ---- restyling --------------------------------------------------------------------------------
/// Runs the restyling walk over the guide and then adjusts the text editor window: its
/// background, its font name (when given) and, when `tekstkleur` differs from `beginTekstkleur`,
/// the colour of its text styles. A file that cannot be written stops the walk with the error.
void pasTekstenAan(QWidget* eigenaar, tstartplanning& gids, const AanpasOpties& opties,
                   const QColor& tekstkleur, const QColor& beginTekstkleur);
/// "Aanpassen font en achtergrond": the dialog, then pasTekstenAan. False on cancel.
bool aanpassenFontEnAchtergrond(QWidget* eigenaar, tstartplanning& gids);

// ---- attributes ---------------------------------------------------------------------------------
/// "Zet bestanden Read-only" (aan) / "Zet bestanden niet read only": then "Klaar".
void zetBestandenAlleenLezen(const tstartplanning& gids, bool aan);
/// "Einddatum": the date of `geldigTot` changes on OK, its time of day stays. False on cancel.
bool einddatumKiezen(QWidget* eigenaar, tstartplanning& gids);
/// The guide comment's window, made on first use and kept for the run (released with its owner).
Trichviewform& commentaarVenster(QWidget* eigenaar);
/// The window shows the guide's stored comment as its document ("Commentaar").
void toonGidsCommentaar(Trichviewform& venster, const tstartplanning& gids);
/// Writes the comment window's whole text into `gidsCommentaar` and marks the guide modified.
void bewaarGidsCommentaar(Trichviewform& venster, tstartplanning& gids);
/// "Commentaar": nothing for a guide entered from another guide; otherwise the comment window
/// shows the stored comment modally (white as the background of new documents), and when the
/// author changed it the text is written into the guide when the window closes.
void gidsCommentaarBewerken(QWidget* eigenaar, tstartplanning& gids);

// ---- copy -------------------------------------------------------------------------------------
/// Reads the other guide into an object of its own and copies the chosen groups from it; the
/// copied top-level items are returned for the caller to append to the tree. A guide that cannot
/// be read throws, leaving the current guide untouched.
std::vector<tstarter*> kopieerVanafBestand(tstartplanning& gids, const std::string& bestand,
                                           const KopieerKeuze& keuze);
/// The other guide of a copy, read, and what is to be copied from it.
struct AndereGids {
    std::unique_ptr<tstartplanning> gids;
    KopieerKeuze keuze;
};
/// "Kopieer vanaf andere kolverpad": the dialog, prepared from the guide's restrictions, then the
/// other guide is read; the caller copies (kopieervanafgids) and appends the copied items. Nothing
/// (no value) on cancel or when the other guide could not be read (after the message).
std::optional<AndereGids> vraagAndereGids(QWidget* eigenaar, const tstartplanning& gids);

} // namespace kvp
