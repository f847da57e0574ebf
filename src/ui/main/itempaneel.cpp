#include "ui/main/itempaneel.h"

#include <QStackedWidget>

namespace kvp {

ItemPaneel::ItemPaneel(QWidget* ouder) : DokPaneel(ouder, QStringLiteral("ItemPaneel")) {
    panel8_ = new DokPaneel(this, QStringLiteral("Panel8"));
    panel12_ = new DokPaneel(panel8_, QStringLiteral("Panel12"));
    notebook2_ = new QStackedWidget(panel8_);
    notebook2_->setObjectName(QStringLiteral("Notebook2"));
    panel8_->dok(panel12_, Dok::links, panel12Breedte);
    panel8_->dok(notebook2_, Dok::vullen);
    panel9_ = new DokPaneel(this, QStringLiteral("Panel9"));
    dok(panel8_, Dok::boven, panel8Hoogte);
    dok(panel9_, Dok::vullen);
}

void ItemPaneel::toonstarter(tstarter*, tstartplanning&) {
    vulBezig = true;
    // The controls that show an item's kind, files, ontop position and comment go here.
    vulBezig = false;
}

void ItemPaneel::afsluitenstarter(tstarter&, tstartplanning&) {
    // The panel holds no item values yet; nothing to write back.
}

void ItemPaneel::herstelLettertype() {}

void ItemPaneel::wisGewijzigd() {}

void ItemPaneel::zetAchtergrond(tkleur) {}

void ItemPaneel::verbergKnoppenVoorSmalScherm() {
    static const char* const namen[] = {
        "ToolButton48", "ToolButton52", "ToolButton55", "ToolButton56", "ToolButton58",
        "ToolButton59", "ToolButton9",  "ToolButton14", "ToolButton15", "ToolButton16",
        "ToolButton23", "ToolButton24", "ToolButton25", "ToolButton26", "ToolButton44",
        "ToolButton29"};
    for (const char* naam : namen)
        if (QWidget* knop = findChild<QWidget*>(QLatin1String(naam)))
            knop->hide();
}

} // namespace kvp
