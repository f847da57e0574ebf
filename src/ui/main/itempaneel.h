#pragma once
// The right-hand part of the authoring page: the property panel Panel8 (232 pixels high; the kind
// list and ontop group in Panel12, 158 wide, at its left and the page stack Notebook2 beside it)
// above the comment editor area Panel9. The panel always mirrors one item: the main window shows
// the item of the selected authoring entry with `toonstarter` and commits the panel back into it
// with `afsluitenstarter` before the selection leaves it, before a whole-guide command, and before
// the student page shows.

#include "core/tlettertype.h"
#include "ui/main/dokpaneel.h"

class QStackedWidget;

namespace kvp {

class tstarter;
class tstartplanning;

class ItemPaneel : public DokPaneel {
    Q_OBJECT
public:
    explicit ItemPaneel(QWidget* ouder = nullptr);

    static constexpr int panel8Hoogte = 232;
    static constexpr int panel12Breedte = 158;

    /// Shows the item (none: an entry without item, or no selection) in the panel. While it runs
    /// `vulBezig` is set, so the panel's change handlers leave the item alone.
    void toonstarter(tstarter* item, tstartplanning& gids);
    /// Writes what the panel holds back into the item.
    void afsluitenstarter(tstarter& item, tstartplanning& gids);
    /// Puts the comment editor's saved font name and size back.
    void herstelLettertype();
    /// Clears the comment editor's modified mark.
    void wisGewijzigd();
    /// The editor's background follows the guide's item-list colour.
    void zetAchtergrond(tkleur kleur);
    /// On a screen exactly 800 pixels wide sixteen of the editor's tool buttons are hidden.
    void verbergKnoppenVoorSmalScherm();

    /// The panel is being filled from an item; change handlers do nothing while it is set.
    bool vulBezig = true;

    DokPaneel* panel8() const { return panel8_; }
    DokPaneel* panel12() const { return panel12_; }
    QStackedWidget* notebook2() const { return notebook2_; }
    DokPaneel* panel9() const { return panel9_; }

private:
    DokPaneel* panel8_;
    DokPaneel* panel12_;
    QStackedWidget* notebook2_;
    DokPaneel* panel9_;
};

} // namespace kvp
