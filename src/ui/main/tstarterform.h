#pragma once
// The main window. It shows either the authoring page ("Maakomgeving": item buttons, the item
// tree TreeView1, the property panel and comment editor) or the student page ("Testomgeving en
// Lay-out"), switched by the tab strip at the bottom, under the guide's header band; or, when the
// program started without a guide, the front page.
//
// The guides shown live in the window's GidsDocument (the current guide and the guides it was
// entered from); the window is a view of it: the two item trees, the property panel, the header
// and the titles follow the document's signals, whether an edit is done, undone or redone. The
// menu and button commands are in GidsCommandos, which reaches the window only through
// GidsVenster. The window builds the controls, applies a guide to them (`prepareform`,
// `prepform`) and runs the tab switch and the student page; its title shows whether the guides
// are saved (`[*]`).

#include "core/indeling.h"
#include "core/tstartplanning.h"
#include "ui/main/acties.h"
#include "ui/main/gidsvenster.h"

#include <QByteArray>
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

class TstarterForm : public QMainWindow, public GidsVenster {
    Q_OBJECT
public:
    /// When the window builds its pages: at once, or (`naTonen`) only the frame (header, tab
    /// strip and menu bar) at once and the rest in bouwAf(), which the program calls right after
    /// showing the window, so the window is on the screen before its pages are made. Either way the
    /// pages are there before the first activation and before anything is painted.
    enum class Opbouw { meteen, naTonen };
    explicit TstarterForm(QWidget* ouder = nullptr, Opbouw opbouw = Opbouw::meteen);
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
    /// Builds the pages, the pop-ups and the commands and sets up the window (`FormCreate`); runs
    /// once, from the constructor or (`Opbouw::naTonen`) from the program.
    void bouwAf();
    /// The first-activation sequence; runs once (`gestart`).
    void starteerstekeer();
    /// The window side of the two modes: author mode fills the authoring tree and shows the
    /// authoring tab; student mode hides the tab strip, the splitters and the authoring menus and
    /// shows the student page.
    void richtModusIn(bool maakModus);
    bool maakModus() const override { return maakModus_; }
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
    tindeling leesIndeling() const override;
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
    void afsluitenstarter2() override;
    void pasVulvlakAan();
    /// Whether the student page (not the authoring page) is showing.
    bool studentpaginaToont() const override;

    // ---- GidsVenster ---------------------------------------------------------------------------
    QWidget* venster() override { return this; }
    ItemBoom& maakBoom() const override { return *treeView1_; }
    ItemBoom& studentBoom() const override;
    void toonMaakpagina() override;
    void toonGekozenItem() override { toonstarter(); }
    void herstelLettertype() override;
    bool heeftOpenstaandeWijziging() const override;
    QSize kopbeeldMaat(int beeld) const override;
    QSize paginaMaat() const override;
    void toonStartmelding(const QString& tekst) override;

    // ---- documents
    // -----------------------------------------------------------------------------------
    /// Opens a guide file in place of the current one (the Open command after its dialog). A file
    /// that cannot be read, or is refused (newer version, not a guide), leaves everything as it
    /// was and shows why; false then.
    bool openGidsBestand(const QString& naam) override;
    /// Shows a guide that was read in place of the current one (the rest of the Open command).
    void toonGeopendeGids(std::unique_ptr<tstartplanning> nieuw);
    /// Author mode: whether a guide of the chain has edits that are not saved, or the property
    /// panel holds one it has not put into the guide yet. Nothing is committed by asking.
    bool nietBewaard() const;

    // ---- nested guides
    // ---------------------------------------------------------------------------------
    /// Before a nested guide is read: in author mode the tab strip is disabled.
    void voorbereidGeneste(tstarter* item) override;
    /// A nested guide was read: it becomes current with the guide left as its `oudergids`.
    void neemGenesteGidsAan(std::unique_ptr<tstartplanning> genest);
    /// Reading a nested guide failed: the calling guide stays current, unchanged.
    void herstelNaMislukteGeneste() override;
    /// "Einde" (see GidsCommandos::verlaatGids).
    void verlaatGids();
    /// Back one level when closing (true when a calling guide took over).
    bool keerTerugNaarOudergids();

    // ---- look and restrictions
    // -------------------------------------------------------------------------
    /// "Titels en Vormgeving", made on first use and reused.
    TForm2& vormgevingDialoog() override;
    /// Sets the enabled and read-only states of the governed controls from the guide's flags.
    void toonrechten() override;
    /// Enables every governed control and makes the comment editor and TreeView1 writable.
    void rechtenuit() override;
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
    QAction* actie(Actie a) const override { return acties_[a]; }
    /// The student page's background at the page's size: the guide's picture stretched over it,
    /// or blue. Composed when it is asked for after the size or the picture changed, so a window
    /// that never draws the student page never holds it.
    const QImage& schermachtergrond() const;
    // The student page's own state (see StudentPagina).
    int schuifbalkBreedte() const;
    QTreeWidgetItem* hintItem() const;
    double laatsteSprong() const;
    void Richedit5Jump(const QString& doel);

public slots:
    void TabSet1Change(int tab);
    /// Starts the selected student item (GidsCommandos::TreeView2DblClick) and repaints.
    void TreeView2DblClick();
    void FormActivate();

signals:
    /// A hyperlink was read from an old (RTF) comment shown on the student page.
    void hyperlinkGelezen(const QString& doel);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    /// The frame of the window: the outer page stack, the header, the tab strip and the inner
    /// page stack.
    void maakRaam();
    /// The pages of the two stacks: authoring, student, the two previews and the front page.
    void maakPaginas();
    /// The window answers the document: the panel commits on request, the views follow every
    /// change of the guide, and the title follows whether it is saved.
    void volgDocument();
    /// Another guide is current: the window shows it.
    void volgNieuweGids();
    /// The current guide's own fields changed: the look, texts and layout are applied again.
    void volgVelden();
    /// Fields of an item changed: the student page shows it again when it is the one shown.
    void volgItem(tstarter* item);
    /// The title's modified mark.
    void werkBewaardBij();
    void TreeView1Change(QTreeWidgetItem* nieuw, QTreeWidgetItem* vorig);
    void TreeView2Change(QTreeWidgetItem* nieuw, QTreeWidgetItem* vorig);
    void commitPaneel(QTreeWidgetItem* ingang);
    /// The background is to be composed again (another size or picture).
    void stelAchtergrondSamen();
    void pasPaginasAan();
    /// The trees and the panel let go of the guide's items (it is about to go).
    void leegBomen();
    void zetNestingMenus();
    /// "Titels en vormgeving" from the menu and the authoring page's button.
    void zetVormgevingBewerkbaar(bool bewerkbaar);
    void zetLogboekVinkjes();
    /// The look pop-ups follow the guide's restriction flags.
    void zetPopupRechten();
    void naSplitter();
    /// A dragged splitter: the student page's sizes as one step of the guide.
    void bewaarIndeling();

    std::unique_ptr<GidsDocument> document_;
    std::unique_ptr<GidsCommandos> commandos_;
    ActieRegister acties_;

    // Window state.
    /// The pages, pop-ups and commands are made (bouwAf).
    bool opgebouwd_ = false;
    bool gestart_ = false;
    /// The first activation has set up the window: from then on it follows guide replacements.
    bool volgt_ = false;
    /// The governed controls show the guide's restrictions (toonrechten, until rechtenuit).
    bool rechtenGetoond_ = false;
    /// The limits were switched off ("Beperkingen actief" unticked): nothing is locked.
    bool rechtenVrij_ = false;
    bool maakModus_ = true;
    bool boomOpbouw_ = false;
    bool netNogDicht_ = true;
    mutable QImage schermachtergrond_;
    mutable bool achtergrondVerouderd_ = true;
    QImage voorpaginaBeeld_;
    /// The item the property panel shows; the panel is committed only into that item.
    tstarter* paneelItem_ = nullptr;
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
};

} // namespace kvp
