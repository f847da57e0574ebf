#pragma once
// The three tool bands of the rich-text editors: ToolBar1 "Main" (document, clipboard, picture,
// background, cell borders), ToolBar2 (paragraph and table commands) and ToolBar3 "Formatting"
// (the font-size and font boxes and the character commands). Every button is a HintKnop named
// "ToolButtonNN" bound to an action of the shared set. The editor window and the comment editor
// of the property panel build the same bands with maakWerkbalken().

#include <QList>

class QAction;
class QComboBox;
class QFontComboBox;
class QToolBar;
class QObject;
class QTextEdit;
class QWidget;

namespace kvp {

class HintKnop;
class RichViewActies;

struct Werkbalken {
    QToolBar* ToolBar1 = nullptr;
    QToolBar* ToolBar2 = nullptr;
    QToolBar* ToolBar3 = nullptr;
    QComboBox* cmbFontSize = nullptr;
    QFontComboBox* cmbFont = nullptr;
    QList<HintKnop*> knoppen;

    /// The button of an action on these bands (nullptr when it has none).
    HintKnop* knopVan(const QAction* actie) const;
};

/// While the colour picker of one of the colour actions is open for the editor, the bands'
/// button of that action is held down. The connections live as long as the editor.
void houdKleurknoppenVast(const Werkbalken& balken, RichViewActies& acties, QTextEdit* editor);

/// Builds the bands as children of the parent; the caller places them (QMainWindow::addToolBar
/// or a layout). The combo boxes have no auto-completion and drop down 20 rows; their handlers
/// are the caller's (see LettertypeKeuze).
Werkbalken maakWerkbalken(RichViewActies& acties, QWidget* ouder);

} // namespace kvp
