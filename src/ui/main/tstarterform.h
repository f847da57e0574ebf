#pragma once
// The main window. It shows either the authoring page ("Maakomgeving": item buttons, the item
// tree TreeView1, the property panel and comment editor) or the student page ("Testomgeving en
// Lay-out"), switched by the tab strip at the bottom, under the guide's header band; or, when the
// program started without a guide, the front page.
//
// The window owns the current guide and every guide it was entered from: a guide opened from an
// item of another guide keeps that guide as `oudergids`, and closing the window (or an "Einde"
// item) steps back one level at a time. `huidigeGids` always points at the innermost one.

#include "core/tstartplanning.h"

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
class ItemBoom;
class ItemPaneel;
class KopBalk;
class StudentPagina;
class TForm3;
class TForm5;
class Voorpagina;

class TstarterForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TstarterForm(QWidget* ouder = nullptr);
    ~TstarterForm() override;

    // ---- the guides ------------------------------------------------------------------------------
    /// The current guide (the innermost of the chain).
    tstartplanning& gids() const { return *gidsen_.back(); }
    /// How many guides the chain holds: 1 when no nested guide is open.
    int gidsDiepte() const { return int(gidsen_.size()); }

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

    // ---- applying the guide ------------------------------------------------------------------------
    void prepareform();
    void prepform();
    void FormResize();
    void paintagain();
    void werkTitelBij();
    void toonkop();
    void toonklok();

    // ---- the panel, the trees and the student page ----------------------------------------------------
    /// Commits the property panel into the selected authoring item (authoring page only).
    void afsluitenstarter();
    /// Shows the selected authoring item in the property panel.
    void toonstarter();
    /// Fills the child lists from TreeView1, and empties them again.
    void vulLijsten();
    void ontkoppelLijsten();
    /// Rebuilds TreeView2 from TreeView1 with the view state carried over.
    void vulStudentBoom();
    void toonTestomgeving();
    void toonMaakomgeving();
    void toonstarter2();
    void afsluitenstarter2();
    void pasVulvlakAan();
    /// Whether the student page (not the authoring page) is showing.
    bool studentpaginaToont() const;

    // ---- documents -----------------------------------------------------------------------------------
    /// Opens a guide file in place of the current one (the Open command after its dialog). A file
    /// that cannot be read leaves everything as it was and shows why; false then.
    bool openGidsBestand(const QString& naam);
    /// Shows a guide that was read in place of the current one (the rest of the Open command).
    void toonGeopendeGids(std::unique_ptr<tstartplanning> nieuw);
    /// Writes the current guide to its `volledigPad`; a failure is shown, false then.
    bool planningbewaren();

    // ---- nested guides ---------------------------------------------------------------------------------
    /// Before a nested guide is read: the item becomes `terugItem`, the panel is committed, the
    /// child lists keep the tree, and in author mode the tab strip is disabled.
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

    // ---- settings hooks ------------------------------------------------------------------------------
    /// Stores the menu choice of "Menu kolverpad tonen" (normally in the settings file; tests
    /// put a recorder here); while none is set the command is disabled.
    void zetMenuKeuzeBewaarder(std::function<void(bool)> bewaarder);
    /// The locations dialog of the run: main() makes it at start and hands it over; without one
    /// the window makes its own on first use.
    void zetLocatieDialoog(TForm3* dialoog);
    TForm3& locatieDialoog();
    /// The results window of the file check (made on first use and kept).
    TForm5& resultatenVenster();
    /// Whether the last file check reported anything (or was cancelled).
    bool testFouten() const { return testFouten_; }
    /// What OK in the locations dialog runs when its association check boxes are checked:
    /// registering the base software's file types, and removing the statistics program's key.
    void zetAssociatieOpdrachten(std::function<void()> registreer, std::function<void()> verwijder);

    // ---- controls (found by name as well) ----------------------------------------------------------------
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
    /// A menu or pop-up item by its name ("Nieuw1", "Edit1", "Plek1", ...).
    QAction* actie(const QString& naam) const;
    const QImage& schermachtergrond() const { return schermachtergrond_; }
    /// The system's vertical scroll-bar width, read once at start.
    int schuifbalkBreedte() const { return schuifbalkBreedte_; }
    QTreeWidgetItem* hintItem() const { return hintItem_; }
    /// The moment the last hyperlink of the comment view was followed (a date-time).
    double laatsteSprong() const { return laatsteSprong_; }

public slots:
    // Menu "Bestand"
    void Nieuw1Click();
    void Open1Click();
    void Bewaar1Click();
    void Bewaarals1Click();
    void Hoofdmenu1Click();
    // Menu "Vormgeving"
    void Origineleposities1Click();
    // Menu "Paden" (and "Plek basis programma's " in the student's "Opties")
    void Inifile1Click();
    void Verandermappen1Click();
    void Padenaanpassen1Click();
    // Menu "Opties"
    void Menutonen1Click();
    /// The file check, from "Test files", "Test" and the authoring page's button; only these say
    /// "Geen fouten gevonden" when nothing is missing.
    void Test1Click();
    void Zipbestandmaken1Click();
    /// "Update" and "Controleer updates".
    void Updates1Click();
    void Updateadres1Click();
    void Tekstopdracht1Click();
    // Menu "Help"
    void Help2Click();
    void Info1Click();
    // Item tree
    void BitBtn1Click();
    void BitBtn4Click();
    void BitBtn7Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void Button4Click();
    void Button5Click();
    void Edit1Click();
    void maakopdracht(int sub);
    // Tabs, student page
    void TabSet1Change(int tab);
    void TreeView2DblClick();
    void TreeView2MouseMove(const QPoint& punt);
    void Achtergrondbitmap2Click();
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
    /// The file check; `melden`: say so when nothing is missing.
    void controleerBestanden(bool melden);
    /// A guide read again after an update takes the place of the current one in the chain.
    void neemBijgewerkteGidsAan(std::unique_ptr<tstartplanning> nieuw);
    void maakVenster();
    void maakMenus();
    void maakPopups();
    QWidget* maakMaakpagina();
    QAction* maakActie(QMenu* menu, const char* naam, const QString& tekst);
    void TreeView1Change(QTreeWidgetItem* nieuw, QTreeWidgetItem* vorig);
    void TreeView2Change(QTreeWidgetItem* nieuw, QTreeWidgetItem* vorig);
    void commitPaneel(QTreeWidgetItem* ingang);
    void slaIndelingOp(tstarter* item);
    void stelAchtergrondSamen();
    void pasPaginasAan();
    void leegBomen();
    void vervangGids(std::unique_ptr<tstartplanning> nieuw);
    void zetNestingMenus();
    void zetLogboekVinkjes();
    void naSplitter();
    void verwijderIngang(QTreeWidgetItem* ingang);
    /// The items of the authoring tree in tree order (an entry before its children).
    std::vector<tstarter*> itemsInBoomvolgorde() const;

    // The guides: the first is the top guide, each next one was entered from the one before.
    std::vector<std::unique_ptr<tstartplanning>> gidsen_;

    // Window state.
    bool gestart_ = false;
    bool maakModus_ = true;
    bool boomOpbouw_ = false;
    bool netNogDicht_ = true;
    bool testFouten_ = false;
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
    std::function<void(bool)> menuKeuzeBewaarder_;
    QPointer<TForm3> form3_;
    QPointer<TForm5> form5_;
    std::function<void()> registreerAssociaties_;
    std::function<void()> verwijderAssociaties_;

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
