#pragma once
// The right-hand part of the authoring page: the property panel Panel8 (232 pixels high; the kind
// list and ontop group in Panel12, 158 wide, at its left and the page stack Notebook2 beside it)
// above the comment editor area Panel9. The panel always mirrors one item: the main window shows
// the item of the selected authoring entry with `toonstarter` and commits the panel back into it
// with `afsluitenstarter` before the selection leaves it, before a whole-guide command, and before
// the student page shows.
//
// What the author changes in the panel is put into the item as steps of the guide document, one
// per field, when the edit ends: a choice at once, typed text when Enter is pressed or the field
// (the comment editor too) loses the focus, and whatever is still pending whenever the document
// asks (before every other edit or command, before the selection leaves the item). Steps of one
// field of one item right after each other are one step. The panel shows the item again when the
// document changes it (an undo). While `vulBezig` is set (the panel is being filled from an item)
// nothing the controls report counts as an edit.

#include "core/itemtekst.h"
#include "core/tlettertype.h"
#include "ui/main/dokpaneel.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace kvp {

class BestandVeld;
class CommentaarEditor;
class GidsDocument;
class tstarter;
class tstartplanning;
struct titemvelden;

class ItemPaneel : public DokPaneel {
    Q_OBJECT
public:
    explicit ItemPaneel(QWidget* ouder = nullptr);

    static constexpr int panel8Hoogte = 232;
    static constexpr int panel12Breedte = 158;
    /// Index of "Einde" in ComboBox4 and of its page; the kind it stands for is 100.
    static constexpr int eindeIndex = 10;

    // ---- the item
    // ----------------------------------------------------------------------------------
    /// The document whose items the panel shows and changes.
    void volg(GidsDocument& document);
    /// Shows the item (none: an entry without item, or no selection) in the panel. While it runs
    /// `vulBezig` is set, so the panel's change handlers leave the item alone.
    void toonstarter(tstarter* item, tstartplanning& gids);
    /// Keeps the font choice and puts every pending edit (the fields, the comment when the author
    /// changed it, the kind) into the item shown, each as a step.
    void afsluitenstarter();
    /// Whether the panel holds an edit that is not in the item yet.
    bool heeftOpenstaandeWijziging() const;
    /// Forgets the item shown (its guide is going away); handlers then do nothing until the next
    /// `toonstarter`.
    void vergeetItem();
    tstarter* item() const { return item_; }

    // ---- the comment editor
    // ------------------------------------------------------------------------
    /// Puts the saved font name and size back into the comment editor's boxes and applies them
    /// (authoring page only). New items thus start with the font in use.
    void herstelLettertype();
    /// Prepares the comment editor and its actions; runs once, at the first activation.
    void rvfactiveren(tkleur boomKleur);
    /// The captions of the two font commands of the action set.
    void vertaalActies();
    /// Clears the comment editor's modified mark.
    void wisGewijzigd();
    /// The comment editor's style sheet takes the guide's item-list colour as its background.
    void zetAchtergrond(tkleur kleur);
    /// Under the restriction on item texts the comment cannot be edited.
    void zetCommentaarAlleenLezen(bool alleenLezen);
    /// On a screen exactly 800 pixels wide sixteen of the editor's tool buttons are hidden.
    void verbergKnoppenVoorSmalScherm();
    /// True while the font boxes are being set from the text at the cursor.
    bool stijlBijwerken() const;

    /// The panel is being filled from an item; change handlers do nothing while it is set.
    bool vulBezig = true;
    /// Item indexes of cmbFont and cmbFontSize saved at the commit (-1: nothing saved yet).
    int fontKeuze = -1;
    int fontGrootteKeuze = -1;

    // ---- handlers
    // ----------------------------------------------------------------------------------
    /// The kind was chosen: commit, show its page, and show the item again with its new kind.
    void ComboBox4Change(int index);
    /// The QN export of the Tellox page (Button3 "QNTLX" and the hidden Button2).
    void Button2Click();
    /// The QN export of the Plotrix page (Button6 "QNGRF").
    void Button6Click();
    void ComboBox2Change(int index);
    void ComboBox1Change(int index);
    /// "Toon": a step that does not mark the guide modified.
    void LMDCheckBox1Change(bool aan);
    /// The double-click of a file field: opens its file, or the program of its tag.
    void bestandvragenDblClick(BestandVeld* veld);

    // ---- controls (found by name as well)
    // -------------------------------------------------------------
    DokPaneel* panel8() const { return panel8_; }
    DokPaneel* panel12() const { return panel12_; }
    QStackedWidget* notebook2() const { return notebook2_; }
    DokPaneel* panel9() const;
    CommentaarEditor* commentaarEditor() const { return commentaar_; }
    QComboBox* comboBox4() const { return comboBox4_; }
    QGroupBox* groupBox2() const { return groupBox2_; }
    /// A file field by its name ("bestandtellox").
    BestandVeld* veld(const QString& naam) const;
    QList<BestandVeld*> velden() const;
    /// The controls that the restriction on file changes disables: the kind, the start modules,
    /// the ontop position, the map settings and every file field except the second ontop texts
    /// and the lesson files.
    QList<QWidget*> bestandBesturing() const;

signals:
    /// The author changed something in the panel (it may now hold a pending edit).
    void bewerkt();

private:
    /// A file field and the item text it shows; `handler` is false for a field that only shows.
    struct Veldkoppeling {
        BestandVeld* veld;
        ItemTekst titemvelden::*waarde;
        bool handler;
        QString stap;
    };
    /// A number control and the item number it shows.
    struct Getalkoppeling {
        QSpinBox* besturing;
        std::int32_t titemvelden::*waarde;
        QString stap;
    };
    /// One pending edit: the step it becomes.
    struct Wijziging {
        QString stap;
        std::function<void(titemvelden&)> zet;
        bool markeert = true;
    };
    /// Every typed edit the fields hold that the item does not have yet (the comment left out;
    /// a choice is a step at once).
    std::vector<Wijziging> openstaand() const;
    /// An edit ended: what is pending goes into the item.
    void legVast();
    /// Gives the properties strip the height the current page needs at its width (a narrow panel
    /// puts fields below their labels), never less than its design height.
    void pasPaginaHoogteAan();
    bool eventFilter(QObject* o, QEvent* e) override;

    void maakPanel12();
    void maakPaginas();
    QWidget* maakPagina(int index);
    BestandVeld* maakVeld(const char* naam, ItemTekst titemvelden::*waarde, const QString& stap,
                          QWidget* ouder, bool handler = true);
    void koppelGetal(QSpinBox* spin, std::int32_t titemvelden::*waarde, const QString& stap);
    void koppelKeuze(QComboBox* combo, std::int32_t titemvelden::*waarde, const QString& stap);
    /// A choice made in a list or box: one step at once. `markeert`: it marks the guide changed.
    void kies(const QString& stap, const std::function<void(titemvelden&)>& zet,
              bool markeert = true);
    /// A control reported a change: the author's, unless the panel is being filled.
    void meldBewerkt(const QWidget* besturing);
    void toonPositie(const tstarter& item);
    void toonStartmodule(QComboBox* combo, std::int32_t code);
    void qnExport(ItemTekst titemvelden::*veld, const QString& extensie, const QString& stap);

    DokPaneel* panel8_;
    DokPaneel* panel12_;
    QStackedWidget* notebook2_;
    CommentaarEditor* commentaar_;
    QComboBox* comboBox4_ = nullptr;
    QGroupBox* groupBox2_ = nullptr;
    QSpinBox* lmdSpinEdit_[4] = {};
    QCheckBox* lmdCheckBox1_ = nullptr;
    QComboBox* comboBox2_ = nullptr;
    QComboBox* comboBox1_ = nullptr;
    QComboBox* comboBox3_ = nullptr;
    QComboBox* comboBox5_ = nullptr;
    QSpinBox* spinEdit1_ = nullptr;
    std::vector<Veldkoppeling> velden_;
    std::vector<Getalkoppeling> getallen_;

    tstarter* item_ = nullptr;
    tstartplanning* gids_ = nullptr;
    QPointer<GidsDocument> document_;
    /// The panel is putting its edits into the item (the item's change is no news to it).
    bool vastleggen_ = false;
    /// The fields the author changed since the item was shown or the panel committed.
    QSet<const QWidget*> bewerkt_;
};

} // namespace kvp
