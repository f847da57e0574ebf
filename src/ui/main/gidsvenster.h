#pragma once
// What the menu and button commands need of the main window, and nothing more: its commands, the
// selection of its two trees, the page it shows, the layout its controls hold, and the few steps
// of showing another guide that belong to the window. The commands change the guide through the
// guide document; the window follows the document's signals for everything it shows.

#include "core/indeling.h"
#include "ui/main/acties.h"

#include <QSize>

class QWidget;

namespace kvp {

class ItemBoom;
class TForm2;
class tstarter;

class GidsVenster {
public:
    virtual ~GidsVenster() = default;

    /// The window itself: the owner of the dialogs the commands show.
    virtual QWidget* venster() = 0;
    /// A menu or pop-up command.
    virtual QAction* actie(Actie a) const = 0;
    virtual bool maakModus() const = 0;

    // ---- the trees and pages -------------------------------------------------------------------
    /// The authoring tree (TreeView1) and the student tree (TreeView2).
    virtual ItemBoom& maakBoom() const = 0;
    virtual ItemBoom& studentBoom() const = 0;
    /// Whether the student page (not the authoring page) is showing.
    virtual bool studentpaginaToont() const = 0;
    /// Switches to the authoring page ("Maakomgeving") when another page shows.
    virtual void toonMaakpagina() = 0;
    /// Shows the selected authoring item in the property panel again.
    virtual void toonGekozenItem() = 0;
    /// The property panel's saved font back in the comment editor (for a new item).
    virtual void herstelLettertype() = 0;
    /// Whether the property panel holds an edit it has not put into the guide yet.
    virtual bool heeftOpenstaandeWijziging() const = 0;

    // ---- layout --------------------------------------------------------------------------------
    /// The layout of the student page and the header as the window shows it.
    virtual tindeling leesIndeling() const = 0;
    /// The widths between tree and comment of the student item shown, stored in it and the guide.
    virtual void afsluitenstarter2() = 0;
    /// The size of one of the header's pictures (0 left, 1 middle, 2 right), and of the page area.
    virtual QSize kopbeeldMaat(int beeld) const = 0;
    virtual QSize paginaMaat() const = 0;
    /// "Titels en Vormgeving", made on first use and reused.
    virtual TForm2& vormgevingDialoog() = 0;
    /// Sets the governed controls from the guide's restrictions, or frees them all.
    virtual void toonrechten() = 0;
    virtual void rechtenuit() = 0;

    // ---- showing guides ------------------------------------------------------------------------
    /// Opens a guide file in place of the current one; false (the reason shown) when it could not.
    virtual bool openGidsBestand(const QString& naam) = 0;
    /// A nested guide is about to be read from the item: it becomes the guide's `terugItem`, the
    /// pending edits go in, and the window gets ready for it.
    virtual void voorbereidGeneste(tstarter* item) = 0;
    /// The guide could not be entered: the window shows the calling guide as before.
    virtual void herstelNaMislukteGeneste() = 0;
    /// The short notice over the student page that something could not be started.
    virtual void toonStartmelding(const QString& tekst) = 0;
};

} // namespace kvp
