#include "ui/main/maakpagina.h"

#include "ui/main/itemboom.h"
#include "ui/main/itempaneel.h"

#include <QLabel>
#include <QPushButton>

namespace kvp {

namespace {

QPushButton* maakKnop(const QString& naam, const QString& tekst, QWidget* ouder, QRect plek) {
    auto* b = new QPushButton(tekst, ouder);
    b->setObjectName(naam);
    b->setGeometry(plek);
    return b;
}

} // namespace

Maakpagina::Maakpagina(QWidget* ouder) : DokPaneel(ouder, QStringLiteral("Maakomgeving")) {

    // Left column: item buttons, the arrow cross, collapse and expand; Panel11 at its foot.
    panel1 = new DokPaneel(this, QStringLiteral("Panel1"));
    auto* b1 =
        maakKnop(QStringLiteral("BitBtn1"), QStringLiteral("Nieuw \nitem"), panel1, {4, 6, 84, 36});
    b1->setProperty("tag", 0);
    auto* b4 = maakKnop(QStringLiteral("BitBtn4"), QStringLiteral("Nieuw \nsub item"), panel1,
                        {4, 46, 84, 36});
    b4->setProperty("tag", 1);
    maakKnop(QStringLiteral("BitBtn7"), QStringLiteral("Item\nVerwijderen"), panel1,
             {4, 86, 84, 36});
    // The arrows form a cross: up above, left and right beside, down below.
    auto* omhoog =
        maakKnop(QStringLiteral("SpeedButton2"), QString(QChar(0x2191)), panel1, {35, 128, 23, 22});
    omhoog->setToolTip(QStringLiteral("Item omhoog"));
    auto* links =
        maakKnop(QStringLiteral("SpeedButton1"), QString(QChar(0x2190)), panel1, {12, 150, 23, 22});
    links->setToolTip(QStringLiteral("Item naar links"));
    auto* rechts =
        maakKnop(QStringLiteral("SpeedButton4"), QString(QChar(0x2192)), panel1, {58, 150, 23, 22});
    rechts->setToolTip(QStringLiteral("Item naar rechts"));
    auto* omlaag =
        maakKnop(QStringLiteral("SpeedButton3"), QString(QChar(0x2193)), panel1, {35, 172, 23, 22});
    QFont pijlen = omhoog->font();
    pijlen.setPixelSize(15);
    pijlen.setBold(true);
    for (QPushButton* p : {omhoog, links, rechts, omlaag})
        p->setFont(pijlen);
    maakKnop(QStringLiteral("Button4"), QStringLiteral("Collapse"), panel1, {4, 200, 84, 24});
    maakKnop(QStringLiteral("Button5"), QStringLiteral("Expand"), panel1, {4, 228, 84, 24});

    auto* panel11 = new DokPaneel(panel1, QStringLiteral("Panel11"));
    maakKnop(QStringLiteral("BitBtn2"), QStringLiteral("Ontop RVF\nTekstverwerker"), panel11,
             {4, 12, 84, 40});
    maakKnop(QStringLiteral("Button1"), QStringLiteral("Test files"), panel11, {4, 64, 84, 25});
    auto* b3 = maakKnop(QStringLiteral("BitBtn3"), QStringLiteral("Titels\nVormgeving"), panel11,
                        {4, 102, 84, 40});
    // Enabled when the look commands are connected.
    b3->setEnabled(false);
    panel1->dok(panel11, Dok::onder, 168);

    // The buttons' commands are connected by GidsCommandos::koppel.

    // Tree column: title and subtitle over the item tree.
    panel4 = new DokPaneel(this, QStringLiteral("Panel4"));
    label21 = new QLabel(panel4);
    label21->setObjectName(QStringLiteral("Label21"));
    label1 = new QLabel(panel4);
    label1->setObjectName(QStringLiteral("Label1"));
    // The guide's title and subtitle are shown as text, whatever markup they hold.
    for (QLabel* l : {label21, label1})
        l->setTextFormat(Qt::PlainText);
    for (QLabel* l : {label21, label1}) {
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
    }
    treeView1 = new ItemBoom(QStringLiteral("TreeView1"), panel4);
    treeView1->setEditTriggers(QAbstractItemView::SelectedClicked |
                               QAbstractItemView::EditKeyPressed);
    // A drag can start on an entry, but nothing accepts a drop.
    treeView1->setDragEnabled(true);
    treeView1->setDragDropMode(QAbstractItemView::DragOnly);
    panel4->dok(label21, Dok::boven, 20);
    panel4->dok(label1, Dok::boven, 20);
    panel4->dok(treeView1, Dok::vullen);

    paneel = new ItemPaneel(this);

    dok(panel1, Dok::links, 92);
    dok(panel4, Dok::links, 220);
    dok(paneel, Dok::vullen);
}

} // namespace kvp
