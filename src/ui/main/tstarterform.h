#pragma once
// The main window. It shows either the authoring page ("Maakomgeving": item buttons, the item
// tree TreeView1, the property panel and comment editor) or the student page ("Testomgeving en
// Lay-out"), switched by the tab strip at the bottom, under the guide's header band; or, when the
// program started without a guide, the front page.
//
// The guides shown live in the window's GidsDocument (the current guide and the guides it was
// entered from); the two item trees are views of it. The menu and button commands are in
// GidsCommandos. The window builds the controls, applies a guide to them (`prepareform`,
// `prepform`) and runs the tab switch, the student page and the steps in and out of nested
// guides.

#include "core/indeling.h"
#include "core/tstartplanning.h"
#include "ui/main/acties.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QLabel;
class QTreeWidgetItem;

namespace kvp {

class DokPaneel;
class GidsCommandos;
class GidsDocument;
class ItemBoom;
class ItemPaneel;
class KopBalk;
class StudentPagina;
class TForm2;
class TForm3;
class Voorpagina;

class TstarterForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TstarterForm(QWidget* ouder = nullptr);
    ~TstarterForm() override;

    // ---- the guides
    // ------------------------------------------------------------------------------
    GidsDocument& document() const { return *document_; }
    /// The menu and button commands.
    GidsCommandos& commandos() const { return *commandos_; }
    /// The current guide (the innermost of the chain).
    tstartplanning& gids() const;
    /// How many guides the chain holds: 1 when no nested guide is open.
    int gidsDiepte() const;

    // ---- start-up ------------------------------------------------------------------------------
    /// The program's command-line arguments (without the program name), read at the first
    /// activation.
    void zetArgumenten(const QStringList& argumenten) { argumenten_ = argumenten; }
    /// The first-activation sequence; runs once (`gestart`).
    void starteerstekeer();
    /// The window side of the two modes: author mode fills the authoring tree and shows the
    /// authoring tab; student mode hides the tab strip, the splitters and the authoring menus and
    /// shows the student page.
    void richtModusIn(bool maakModus);
    bool maakModus() const { return maakModus_; }
    /// Attaches or removes the menu bar (decided once at start from the settings).
    void toonMenubalk(bool tonen);
    /// Prepares the front page: its picture becomes a copy of the built-in one and the outer
    /// page stack shows it.
    void toonVoorpagina();
    bool gestart() const { return gestart_; }

    // ---- applying the guide
    // ------------------------------------------------------------------------
    void prepareform();
    void prepform();
    void FormResize();
    void paintagain();
    void werkTitelBij();
    void toonkop();
    void toonklok();
    /// The layout of the student page and the header as the window shows it.
    tindeling leesIndeling() const;
    /// Applies the guide's layout to the student page and the authoring tree's column.
    void zetIndeling(const tindeling& indeling);
    /// The look applied again after a look command: check marks, header, titles, tree colours
    /// and fonts, background, and the re-centring of a resize.
    void pasVormgevingToe();

    // ---- the panel, the trees and the student page
    // ----------------------------------------------------
    /// Commits the property panel into the selected authoring item (authoring page only); the
    /// answer to the document's request for pending edits.
    void afsluitenstarter();
    /// Shows the selected authoring item in the property panel.
    void toonstarter();
    /// Rebuilds TreeView2 from the document with the view state of TreeView1 carried over.
    void vulStudentBoom();
    void toonTestomgeving();
    void toonMaakomgeving();
    void toonstarter2();
    void afsluitenstarter2();
    void pasVulvlakAan();
    /// Whether the student page (not the authoring page) is showing.
    bool studentpaginaToont() const;

    // ---- documents
    // -----------------------------------------------------------------------------------
    /// Opens a guide file in place of the current one (the Open command after its dialog). A file
    /// that cannot be read, or is refused (newer version, not a guide), leaves everything as it
    /// was and shows why; false then.
    bool openGidsBestand(const QString& naam);
    /// Shows a guide that was read in place of the current one (the rest of the Open command).
    void toonGeopendeGids(std::unique_ptr<tstartplanning> nieuw);
    /// Shows the current guide read again after an update; it keeps its place in the chain.
    void toonBijgewerkteGids(std::unique_ptr<tstartplanning> nieuw);
    /// New: a new guide on the authoring page.
    void toonNieuweGids();
    /// Author mode: whether the current guide differs from what was loaded, made or last saved.
    /// Every edit counts (the panel, the tree and its moves, the look), apart from `gewijzigd`:
    /// the guide's contents are compared with those at that moment.
    bool nietBewaard();
    /// Remembers the current guide's contents as saved (after loading, making or saving it).
    void onthoudBewaardeStand();

    // ---- nested guides
    // ---------------------------------------------------------------------------------
    /// Before a nested guide is read: the item becomes `terugItem`, the panel is committed, and in
    /// author mode the tab strip is disabled.
    void voorbereidGeneste(tstarter* item);
    /// A nested guide was read: it becomes current with the guide left as its `oudergids`.
    void neemGenesteGidsAan(std::unique_ptr<tstartplanning> genest);
    /// Reading a nested guide failed: the calling guide stays current, unchanged.
    void herstelNaMislukteGeneste();
    /// Opens the nested guide an item names (file or web address); a missing one beeps.
    void openGenesteGids(tstarter& item);
    /// "Einde": back to the calling guide; in the top guide student mode closes the window and
    /// author mode shows a warning.
    void verlaatGids();
    /// Back one level when closing (true when a calling guide took over).
    bool keerTerugNaarOudergids();

    // ---- look and restrictions
    // -------------------------------------------------------------------------
    /// "Titels en Vormgeving", made with the window and reused.
    TForm2& form2() const { return *form2_; }
    /// Sets the enabled and read-only states of the governed controls from the guide's flags.
    void toonrechten();
    /// Enables every governed control and makes the comment editor and TreeView1 writable.
    void rechtenuit();
    /// The labels of the titles over the authoring tree.
    QLabel* label21() const { return label21_; }
    QLabel* label1() const { return label1_; }

    // ---- controls
    // ----------------------------------------------------------------------------------------
    ItemBoom* treeView1() const { return treeView1_; }
    ItemBoom* treeView2() const;
    StudentPagina* studentPagina() const { return student_; }
    KopBalk* kopBalk() const { return kop_; }
    ItemPaneel* itemPaneel() const { return paneel_; }
    QTabBar* tabSet1() const { return tabSet1_; }
    QStackedWidget* notebook1() const { return notebook1_; }
    QStackedWidget* notebook5() const { return notebook5_; }
    DokPaneel* panel4() const { return panel4_; }
    Voorpagina* voorpagina() const { return voorpagina_; }
    /// A menu or pop-up command.
    QAction* actie(Actie a) const { return acties_[a]; }
    const QImage& schermachtergrond() const { return schermachtergrond_; }
    /// The system's vertical scroll-bar width, read once at start.
    int schuifbalkBreedte() const { return schuifbalkBreedte_; }
    QTreeWidgetItem* hintItem() const { return hintItem_; }
    /// The moment the last hyperlink of the comment view was followed (a date-time).
    double laatsteSprong() const { return laatsteSprong_; }

public slots:
    // Tabs, student page
    void TabSet1Change(int tab);
    void TreeView2DblClick();
    void TreeView2MouseMove(const QPoint& punt);
    /// A hyperlink of the comment view was clicked: its target opens, unless the previous one
    /// opened less than a second ago.
    void Richedit5Jump(const QString& doel);
    /// A hyperlink read from a comment that is not in the program's own format (an RTF comment of
    /// an old guide). It stays a link that opens on the student's click (Richedit5Jump); nothing
    /// is opened while the comment is shown.
    void Richedit5ReadHyperlink(const QString& doel);
    void FormActivate();

signals:
    /// Richedit5ReadHyperlink received a link.
    void hyperlinkGelezen(const QString& doel);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void FormCreate();
    void maakVenster();
    void maakMenus();
    void maakPopups();
    QWidget* maakMaakpagina();
    QAction* maakActie(QMenu* menu, Actie a, const QString& tekst);
    void TreeView1Change(QTreeWidgetItem* nieuw, QTreeWidgetItem* vorig);
    void TreeView2Change(QTreeWidgetItem* nieuw, QTreeWidgetItem* vorig);
    void commitPaneel(QTreeWidgetItem* ingang);
    void slaIndelingOp(tstarter* item);
    void stelAchtergrondSamen();
    void pasPaginasAan();
    /// The trees and the panel let go of the guide's items (it is about to go).
    void leegBomen();
    /// Before another guide replaces the chain: the authoring tab shows in author mode.
    void voorNieuweGids();
    /// After another guide replaced the chain: the window shows it.
    void naNieuweGids();
    void zetNestingMenus();
    /// "Titels en vormgeving" from the menu and the authoring page's button.
    void zetVormgevingBewerkbaar(bool bewerkbaar);
    void zetLogboekVinkjes();
    void naSplitter();

    std::unique_ptr<GidsDocument> document_;
    std::unique_ptr<GidsCommandos> commandos_;
    ActieRegister acties_;
    /// The contents of each open guide when it was loaded, made or last saved.
    QHash<const tstartplanning*, QByteArray> bewaardeStand_;
    /// The current guide's contents as they would be saved now (pending edits put in).
    QByteArray huidigeStand();

    // Window state.
    bool gestart_ = false;
    bool maakModus_ = true;
    bool boomOpbouw_ = false;
    bool netNogDicht_ = true;
    double laatsteSprong_ = 0;
    int schuifbalkBreedte_ = 16;
    QImage schermachtergrond_;
    QImage voorpaginaBeeld_;
    QTreeWidgetItem* hintItem_ = nullptr;
    /// The item the property panel shows; the panel is committed only into that item.
    tstarter* paneelItem_ = nullptr;
    /// The decoded background picture and the bytes it came from.
    QImage achtergrondBron_;
    QByteArray achtergrondBytes_;
    QStringList argumenten_;
    TForm2* form2_ = nullptr;

    // Controls.
    QStackedWidget* notebook5_ = nullptr;
    QStackedWidget* notebook1_ = nullptr;
    KopBalk* kop_ = nullptr;
    QTabBar* tabSet1_ = nullptr;
    DokPaneel* panel1_ = nullptr;
    DokPaneel* panel4_ = nullptr;
    QLabel* label21_ = nullptr;
    QLabel* label1_ = nullptr;
    ItemBoom* treeView1_ = nullptr;
    ItemPaneel* paneel_ = nullptr;
    StudentPagina* student_ = nullptr;
    Voorpagina* voorpagina_ = nullptr;
    QMenu* popupMenu1_ = nullptr;
    QMenu* popupMenu2_ = nullptr;
    QMenu* popupMenu3_ = nullptr;
    QMenu* popupMenu4_ = nullptr;
};

} // namespace kvp
