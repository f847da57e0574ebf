#pragma once
// The student page ("tester"): bands, margins and fillers that show the composed background,
// the tree column Panel10 (title Label35, subtitle Label36, the read-only tree TreeView2 and the
// filler PaintBox5 under it), the gap column PaintBox10, the comment column Panel2 (Panel3 with
// the heading Label11 over the comment view Richedit5, then Panel13 filled by PaintBox8) and the
// right area PaintBox2, with splitters between them that the author may drag. Docking order,
// outer to inner:
//   PaintBox6 top, Splitter2 top, PaintBox1 bottom, Splitter4 bottom, PaintBox4 left, Splitter1,
//   Panel10 left, Splitter7, PaintBox10 left, Splitter9, Panel2 left, Splitter3, PaintBox2 fills.

#include "core/indeling.h"
#include "ui/main/dokpaneel.h"

#include <QImage>
#include <functional>

class QLabel;
class QTextBrowser;
class QTreeWidgetItem;

namespace kvp {

class ItemBoom;
class KopBalk;
class tstarter;
class tstartplanning;

/// The page's composed background, asked for when an area paints (it is composed only when the
/// student page is drawn).
using Achtergrondbron = std::function<const QImage&()>;

/// A free area of the student page. It shows its part of the page's composed background: one
/// unscaled copy at the offset of the top band, so all areas together show one picture whose
/// origin is the page's top-left corner.
class AchtergrondVlak : public QWidget {
    Q_OBJECT
public:
    AchtergrondVlak(const QString& naam, Achtergrondbron achtergrond, QWidget* ouder = nullptr);
    /// The area whose top-left corner is the picture's origin (PaintBox6).
    void zetOorsprong(QWidget* oorsprong) { oorsprong_ = oorsprong; }
    /// Where the picture's origin lies in this area's coordinates.
    QPoint verschuiving() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Achtergrondbron achtergrond_;
    QWidget* oorsprong_ = nullptr;
};

class StudentPagina : public DokPaneel {
    Q_OBJECT
public:
    StudentPagina(Achtergrondbron achtergrond, QWidget* ouder = nullptr);

    /// Docked labels take the height of their text after a font or text change.
    void pasLabelsAan();

    // ---- the item shown ------------------------------------------------------------------------
    /// Shows the entry's item beside the tree: its widths, its name over the comment and the
    /// comment (the panel hidden when it has none), the panel as high as its text. The guide
    /// takes the item's widths.
    void toonItem(QTreeWidgetItem* ingang, tstartplanning& gids);
    /// Stores the widths of the columns beside the tree in the item and the guide.
    void slaIndelingOp(tstarter* item, tstartplanning& gids);
    /// The layout as the page shows it: its margins and columns, and where the header's three
    /// lines stand.
    tindeling leesIndeling(const KopBalk& kop) const;
    /// Gives the page the layout's margins and tree width (the widths between the tree and the
    /// comment belong to the item shown; the header lines are placed by the header).
    void zetIndeling(const tindeling& indeling);
    /// The filler under the tree takes the room the tree's entries leave.
    void pasVulvlakAan();

    // ---- pointer, keyboard and links -----------------------------------------------------------
    /// The hand over an entry that starts something, and the hint of the entry's text.
    void TreeView2MouseMove(const QPoint& punt);
    /// A hyperlink of the comment view was clicked: its target opens, unless the previous one
    /// opened less than a second ago.
    void Richedit5Jump(const QString& doel);
    QTreeWidgetItem* hintItem() const { return hintItem_; }
    /// The moment the last hyperlink of the comment view was followed (a date-time).
    double laatsteSprong() const { return laatsteSprong_; }
    /// The system's vertical scroll-bar width, read once.
    int schuifbalkBreedte() const { return schuifbalkBreedte_; }
    /// The splitters of the page (hidden in student mode).
    QList<Splitter*> splitters() const;
    /// The areas that show the background.
    QList<AchtergrondVlak*> vlakken() const;

    AchtergrondVlak* paintBox1;
    AchtergrondVlak* paintBox2;
    AchtergrondVlak* paintBox4;
    AchtergrondVlak* paintBox5;
    AchtergrondVlak* paintBox6;
    AchtergrondVlak* paintBox8;
    AchtergrondVlak* paintBox10;
    DokPaneel* panel10;
    DokPaneel* panel2;
    DokPaneel* panel3;
    DokPaneel* panel13;
    QLabel* label35;
    QLabel* label36;
    QLabel* label11;
    ItemBoom* treeView2;
    QTextBrowser* richedit5;
    Splitter* splitter1;
    Splitter* splitter2;
    Splitter* splitter3;
    Splitter* splitter4;
    Splitter* splitter6;
    Splitter* splitter7;
    Splitter* splitter9;

    /// The height last given to PaintBox8 (it fills Panel13, so the value shows nowhere).
    int paintBox8Maat = 51;

signals:
    /// A double-click on an entry or the tree's empty part, or Enter: the selected item starts.
    void starten();
    /// A hyperlink read from a comment that is not in the program's own format (an RTF comment of
    /// an old guide). It stays a link that opens on the student's click; nothing opens meanwhile.
    void hyperlinkGelezen(const QString& doel);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QTreeWidgetItem* hintItem_ = nullptr;
    double laatsteSprong_ = 0;
    int schuifbalkBreedte_ = 16;
};

} // namespace kvp
