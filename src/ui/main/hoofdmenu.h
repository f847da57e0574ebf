#pragma once
// The main window's menus: the menu bar with its keys, the menu "Bewerken" whose commands undo and
// redo the steps of the guide document, and the pop-up menus on the window's areas. Each command
// is one QAction, registered by name in the window's ActieRegister.

#include "ui/main/acties.h"

#include <QList>

class QMainWindow;
class QUndoGroup;
class QWidget;

namespace kvp {

class GidsDocument;

/// Builds the menu bar of `venster` with every command. Commands whose handler is connected later
/// start disabled.
void maakMenubalk(QMainWindow& venster, ActieRegister& acties, GidsDocument& document);

/// The areas the pop-up menus belong to.
struct PopupPlekken {
    QList<QWidget*> bomen;   ///< both item trees: "Edit", "Font itemlijst", "Kleur itemlijst"
    QList<QWidget*> titels;  ///< the authoring page's title labels
    QList<QWidget*> kop;     ///< the header: its panel, pictures and text lines
    QList<QWidget*> vlakken; ///< the free areas of the student page
};
/// Builds PopupMenu1 to PopupMenu4 (owned by `eigenaar`) and opens each on a right-click of its
/// areas.
void maakPopups(QWidget& eigenaar, ActieRegister& acties, const PopupPlekken& plekken);

} // namespace kvp
