// The whole-guide commands of the "Opties" menu: overview, restyling, read-only marking, expiry
// date, guide comment, copying from another guide, and the logbook marks.

#include "core/boomwandelingen.h"
#include "ui/main/gidsgereedschap.h"
#include "ui/main/itemboom.h"
#include "ui/main/tstarterform.h"

#include <QAction>
#include <QTabBar>

namespace kvp {

namespace {

/// Fills the child lists from the authoring tree for the time of a walk.
class GevuldeLijsten {
public:
    explicit GevuldeLijsten(TstarterForm& venster) : venster_(venster) { venster_.vulLijsten(); }
    ~GevuldeLijsten() { venster_.ontkoppelLijsten(); }
    GevuldeLijsten(const GevuldeLijsten&) = delete;
    GevuldeLijsten& operator=(const GevuldeLijsten&) = delete;

private:
    TstarterForm& venster_;
};

} // namespace

void TstarterForm::Overzichtmaken1Click() {
    afsluitenstarter();
    GevuldeLijsten lijsten(*this);
    overzichtMaken(this, gids());
}

void TstarterForm::Aanpassenfontenachtergrond1Click() {
    if (studentpaginaToont())
        afsluitenstarter2();
    else
        afsluitenstarter();
    {
        GevuldeLijsten lijsten(*this);
        aanpassenFontEnAchtergrond(this, gids());
    }
    toonstarter();
}

void TstarterForm::Readonly1Click(int tag) {
    GevuldeLijsten lijsten(*this);
    zetBestandenAlleenLezen(gids(), tag == 1);
}

void TstarterForm::Eindatum1Click() {
    einddatumKiezen(this, gids());
}

void TstarterForm::Commentaar1Click() {
    afsluitenstarter();
    gidsCommentaarBewerken(this, gids());
}

void TstarterForm::Kopieervanafanderekolverpad1Click() {
    if (tabSet1_->currentIndex() != 0)
        tabSet1_->setCurrentIndex(0);
    afsluitenstarter();
    const std::optional<std::vector<tstarter*>> nieuw = kopieerVanAndereGids(this, gids());
    if (nieuw && !nieuw->empty()) {
        treeView1_->setUpdatesEnabled(false);
        for (tstarter* item : *nieuw) {
            // Outside a walk the tree holds the structure: the copied items' child lists become
            // entries and are emptied like every other item's.
            maakknopen(*item, *treeView1_, treeView1_->voegToe(nullptr, *item));
            ontkoppelen(*item);
        }
        treeView1_->setUpdatesEnabled(true);
    }
    if (nieuw)
        prepform();
}

void TstarterForm::Logboek1Click() {
    QAction* eerste = actie(QStringLiteral("Logboek1"));
    // A checkable action has inverted its own mark already.
    actie(QStringLiteral("Logboek2"))->setChecked(eerste->isChecked());
}

void TstarterForm::Logboek2Click() {
    afsluitenstarter();
    actie(QStringLiteral("Logboek1"))->setChecked(actie(QStringLiteral("Logboek2"))->isChecked());
    toonstarter();
}

} // namespace kvp
