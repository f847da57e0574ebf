// The main window's side of the look: the look applied again after a look command, and the
// restrictions that switch commands and controls off (from the one table of flags in
// rechtentabel.h).

#include "ui/main/tstarterform.h"

#include "core/rechten.h"
#include "ui/main/itemboom.h"
#include "ui/main/itempaneel.h"
#include "ui/main/rechtentabel.h"

#include <QAction>

namespace kvp {

void TstarterForm::pasVormgevingToe() {
    actie(Actie::toonklok1)->setChecked(gids().toonKlok);
    actie(Actie::tekstencentreren1)->setChecked(gids().kopCentreren);
    prepform();
    paintagain();
}

namespace {

/// Switches one group of governed controls on or off.
void zetBesturing(TstarterForm& venster, Besturing besturing, bool toegestaan) {
    switch (besturing) {
    case Besturing::paneelBestanden:
        for (QWidget* w : venster.itemPaneel()->bestandBesturing())
            w->setEnabled(toegestaan);
        break;
    case Besturing::editorSchrijfbaar:
        venster.itemPaneel()->zetCommentaarAlleenLezen(!toegestaan);
        break;
    case Besturing::boomBewerkbaar:
        venster.treeView1()->setEditTriggers(toegestaan ? QAbstractItemView::SelectedClicked |
                                                              QAbstractItemView::EditKeyPressed
                                                        : QAbstractItemView::NoEditTriggers);
        break;
    }
}

void zetRij(TstarterForm& venster, const RechtKoppeling& rij, bool toegestaan) {
    for (Actie a : rij.acties)
        venster.actie(a)->setEnabled(toegestaan);
    for (Besturing b : rij.besturing)
        zetBesturing(venster, b, toegestaan);
}

} // namespace

void TstarterForm::zetPopupRechten() {
    // The header's and the titles' pop-ups change what "Titels en Vormgeving" changes: they are
    // locked by the same flags, as that dialog is, unless the limits were switched off.
    if (rechtenVrij_)
        return;
    for (const RechtKoppeling& rij : rechtenTabel)
        if (rij.besturing.empty() && rij.recht != Recht::kopierenVanAndere)
            for (Actie a : rij.acties)
                actie(a)->setEnabled(heeftRecht(gids(), rij.recht));
}

void TstarterForm::toonrechten() {
    rechtenGetoond_ = true;
    rechtenVrij_ = false;
    for (const RechtKoppeling& rij : rechtenTabel)
        zetRij(*this, rij, heeftRecht(gids(), rij.recht));
}

void TstarterForm::rechtenuit() {
    rechtenGetoond_ = false;
    rechtenVrij_ = true;
    for (const RechtKoppeling& rij : rechtenTabel)
        zetRij(*this, rij, true);
}

} // namespace kvp
