#pragma once
// The authoring page ("Maakomgeving"), from left to right: Panel1 with the item buttons, the
// arrow cross, "Collapse" and "Expand" (Panel11 with "Ontop RVF Tekstverwerker", "Test files" and
// "Titels Vormgeving" at its foot), Panel4 with the title Label21 and subtitle Label1 over the
// item tree TreeView1, and the property panel. The buttons' commands are connected by
// GidsCommandos::koppel.

#include "ui/main/dokpaneel.h"

class QLabel;

namespace kvp {

class ItemBoom;
class ItemPaneel;

class Maakpagina : public DokPaneel {
    Q_OBJECT
public:
    explicit Maakpagina(QWidget* ouder = nullptr);

    DokPaneel* panel1;
    DokPaneel* panel4;
    QLabel* label21;
    QLabel* label1;
    ItemBoom* treeView1;
    ItemPaneel* paneel;
};

} // namespace kvp
