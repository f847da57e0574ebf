#pragma once
// The window side of the maintenance tools: the file check with its results window, the zip
// package dialog and the update download, each with a progress window the user can cancel. They
// work on the guide they are given; the command layer commits the panel and puts a new guide in
// place.

#include "core/tstartplanning.h"

#include <QString>
#include <memory>

class QWidget;

namespace kvp {

class TForm5;

/// How a file check ended.
enum class Controleuitslag { geenFouten, fouten, afgebroken };

/// Checks the guide (its child lists filled): the lines go into the results window, shown modally;
/// when there are none and `meldGeenFouten`, the box "Geen fouten gevonden" is shown. Warnings
/// while reading linked guides are shown as when opening them.
Controleuitslag voerBestandscontroleUit(const tstartplanning& gids, TForm5& resultaten,
                                        bool meldGeenFouten, QWidget* ouder);

/// The question of the zip command; true for "OK".
bool vraagZipDoorgaan();

/// Collects the files of the saved guide (child lists filled, its folder current) and shows the
/// dialog "Zip bestand maken" for them.
void toonZipDialoog(const tstartplanning& gids, QWidget* ouder);

/// Downloads and unpacks the guide's update with progress, and reads the guide again. The new
/// guide is returned for the caller to put in place (and then to say "De nieuwe kolverpad is
/// geladen."); when there is none the reason has been shown (a cancel shows nothing).
std::unique_ptr<tstartplanning> haalUpdate(const tstartplanning& gids, QWidget* ouder);

/// The prompt of "Update adres", with an example address.
QString updateAdresPrompt();
/// Asks for the guide's update address (titled `titel`); OK stores it. The guide is not marked
/// changed.
void vraagUpdateAdres(tstartplanning& gids, const QString& titel);

} // namespace kvp
