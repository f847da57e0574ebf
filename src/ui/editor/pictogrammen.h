#pragma once
// The pictures on the tool buttons of the rich-text actions, drawn in code so the program needs
// no icon theme of the desktop.

#include <QIcon>

#include "ui/editor/richviewacties.h"

namespace kvp {

/// The icon of an action (a null icon for actions that only appear in menus).
QIcon pictogram(RichViewActies::Actie actie);
/// Gives every action of the set its icon.
void zetPictogrammen(RichViewActies& acties);

} // namespace kvp
