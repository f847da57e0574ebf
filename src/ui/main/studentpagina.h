#pragma once
// The student page ("tester"): bands, margins and fillers that show the composed background,
// the tree column Panel10 (title Label35, subtitle Label36, the read-only tree TreeView2 and the
// filler PaintBox5 under it), the gap column PaintBox10, the comment column Panel2 (Panel3 with
// the heading Label11 over the comment view Richedit5, then Panel13 filled by PaintBox8) and the
// right area PaintBox2, with splitters between them that the author may drag. Docking order,
// outer to inner:
//   PaintBox6 top, Splitter2 top, PaintBox1 bottom, Splitter4 bottom, PaintBox4 left, Splitter1,
//   Panel10 left, Splitter7, PaintBox10 left, Splitter9, Panel2 left, Splitter3, PaintBox2 fills.

#include "ui/main/dokpaneel.h"

#include <QImage>

class QLabel;
class QTextBrowser;

namespace kvp {

class ItemBoom;

/// A free area of the student page. It shows its part of the page's composed background: one
/// unscaled copy at the offset of the top band, so all areas together show one picture whose
/// origin is the page's top-left corner.
class AchtergrondVlak : public QWidget {
    Q_OBJECT
public:
    AchtergrondVlak(const QString& naam, const QImage* achtergrond, QWidget* ouder = nullptr);
    /// The area whose top-left corner is the picture's origin (PaintBox6).
    void zetOorsprong(QWidget* oorsprong) { oorsprong_ = oorsprong; }
    /// Where the picture's origin lies in this area's coordinates.
    QPoint verschuiving() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* achtergrond_;
    QWidget* oorsprong_ = nullptr;
};

class StudentPagina : public DokPaneel {
    Q_OBJECT
public:
    StudentPagina(const QImage* achtergrond, QWidget* ouder = nullptr);

    /// Docked labels take the height of their text after a font or text change.
    void pasLabelsAan();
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
};

} // namespace kvp
