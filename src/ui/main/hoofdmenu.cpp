/*
 * Builds the main window's menu bar and four pop-up menus, registering each QAction in the
 * ActieRegister under its Actie so other code can look it up and connect it, and naming each
 * action after actieNaam of that Actie. Undo and redo are bound to the guide document's
 * QUndoGroup: their captions and enabled state follow the group's signals, and triggering either
 * first calls legVast so pending edits become a step. Commands whose handlers come from windows
 * made later are created disabled through a later helper. The menus registered as Opties1,
 * Beperkingen1 and Font1 are built but hidden, so their actions still exist in the register.
 */
#include "ui/main/hoofdmenu.h"

#include "core/gidsdocument.h"
#include "ui/editor/menubalktoetsen.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QUndoGroup>

namespace kvp {

namespace {

// Creates one action owned by eigenaar, names it, adds it to menu and registers it; the returned
// pointer lets callers make it checkable or disabled.
QAction* maakActie(QObject* eigenaar, ActieRegister& acties_, QMenu* menu, Actie actie,
                   const QString& tekst) {
    auto* a = new QAction(tekst, eigenaar);
    a->setObjectName(QLatin1String(actieNaam(actie)));
    menu->addAction(a);
    acties_.zet(actie, a);
    return a;
}

/// "Ongedaan maken" or "Opnieuw": the caption names the step ("Ongedaan maken: item verwijderen")
/// and the command is enabled while there is one. Pending edits become a step first.
QAction* maakStapActie(QMenu* menu, ActieRegister& acties, Actie actie, GidsDocument& document,
                       bool terug) {
    QUndoGroup& stappen = document.stapels();
    const QString basis = terug ? QStringLiteral("Ongedaan maken") : QStringLiteral("Opnieuw");
    // The menu, not the window, owns the undo and redo actions.
    auto* a = maakActie(menu, acties, menu, actie, basis);
    // Example: step text "item verwijderen" gives "Ongedaan maken: item verwijderen"; an empty
    // step text gives plain "Ongedaan maken".
    const auto zetTekst = [a, basis](const QString& stap) {
        a->setText(stap.isEmpty() ? basis : basis + QStringLiteral(": ") + stap);
    };
    if (terug) {
        // The starting caption and state are set here because the group's signals report only
        // later changes.
        zetTekst(stappen.undoText());
        a->setEnabled(stappen.canUndo());
        QObject::connect(&stappen, &QUndoGroup::undoTextChanged, a, zetTekst);
        QObject::connect(&stappen, &QUndoGroup::canUndoChanged, a, &QAction::setEnabled);
        a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    } else {
        zetTekst(stappen.redoText());
        a->setEnabled(stappen.canRedo());
        QObject::connect(&stappen, &QUndoGroup::redoTextChanged, a, zetTekst);
        QObject::connect(&stappen, &QUndoGroup::canRedoChanged, a, &QAction::setEnabled);
        // Redo answers to both Ctrl+Y and Ctrl+Shift+Z.
        a->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    }
    // The document is the connection's context object, so the connection ends when the document is
    // destroyed and the captured reference is never used after that.
    QObject::connect(a, &QAction::triggered, &document, [&document, terug] {
        // Must run before undo or redo, so an edit still held in the panel becomes the newest step
        // that the command then acts on.
        document.legVast();
        if (terug)
            document.stapels().undo();
        else
            document.stapels().redo();
    });
    return a;
}

} // namespace

void maakMenubalk(QMainWindow& venster, ActieRegister& acties_, GidsDocument& document) {
    // Shadows the file-level helper so every menu-bar action is owned by the window.
    const auto maakActie = [&](QMenu* menu, Actie actie, const QString& tekst) {
        return kvp::maakActie(&venster, acties_, menu, actie, tekst);
    };
    QMenuBar* balk = venster.menuBar();
    balk->setObjectName(QStringLiteral("MainMenu1"));
    // Each top menu is registered through its menu action, so a whole menu can be hidden or
    // disabled through the register.
    const auto menu = [&](Actie actie, const QString& tekst) {
        QMenu* m = balk->addMenu(tekst);
        m->setObjectName(QLatin1String(actieNaam(actie)));
        m->menuAction()->setObjectName(QLatin1String(actieNaam(actie)));
        acties_.zet(actie, m->menuAction());
        return m;
    };
    // Commands built later stay in place, disabled, until their window exists.
    const auto later = [](QAction* a) {
        // Callers still get the action back, so they can chain setCheckable on it.
        a->setEnabled(false);
        return a;
    };

    QMenu* bestand = menu(Actie::Bestand1, QStringLiteral("Bestand"));
    maakActie(bestand, Actie::Nieuw1, QStringLiteral("Nieuw"));
    maakActie(bestand, Actie::Open1, QStringLiteral("Open"));
    maakActie(bestand, Actie::Bewaar1, QStringLiteral("Bewaar"));
    maakActie(bestand, Actie::Bewaarals1, QStringLiteral("Bewaar als"));
    later(maakActie(bestand, Actie::Printenlogboek1, QStringLiteral("Printen logboek")));
    bestand->addSeparator();
    maakActie(bestand, Actie::Publiceren1, QStringLiteral("Publiceren als webpagina\u2026"));
    maakActie(bestand, Actie::Publicerenpakket1,
              QStringLiteral("Publiceren als pakket voor de leeromgeving\u2026"));
    bestand->addSeparator();
    maakActie(bestand, Actie::Hoofdmenu1, QStringLiteral("Sluiten"));

    // Undo and redo of the guide's steps; in a text editor the keys undo its text instead.
    QMenu* bewerken = menu(Actie::Bewerken1, QStringLiteral("Bewerken"));
    maakStapActie(bewerken, acties_, Actie::Ongedaanmaken1, document, true);
    maakStapActie(bewerken, acties_, Actie::Opnieuw1, document, false);
    // Whatever the panel holds is a step before the menu names the last one.
    QObject::connect(bewerken, &QMenu::aboutToShow, &document, &GidsDocument::legVast);

    QMenu* opties1 = menu(Actie::Opties1, QStringLiteral("Opties"));
    maakActie(opties1, Actie::Inifile2, QStringLiteral("Plek basis programma's "));
    later(maakActie(opties1, Actie::Logboek1, QStringLiteral("Logboek")))->setCheckable(true);
    maakActie(opties1, Actie::Test2, QStringLiteral("Test"));
    maakActie(opties1, Actie::Updates2, QStringLiteral("Controleer updates"));
    maakActie(opties1, Actie::Snelkoppelingmaken2, QStringLiteral("Snelkoppeling maken"));
    // The menu registered as Opties1 stays in the bar but hidden; its actions stay reachable
    // through the register.
    opties1->menuAction()->setVisible(false);

    QMenu* vormgeving = menu(Actie::Vormgeving1, QStringLiteral("Vormgeving"));
    later(maakActie(vormgeving, Actie::Plek1, QStringLiteral("Titels en vormgeving")));
    maakActie(vormgeving, Actie::Origineleposities1, QStringLiteral("Reset posities"));

    QMenu* paden = menu(Actie::Paden1, QStringLiteral("Paden"));
    maakActie(paden, Actie::Inifile1, QStringLiteral("Plek Basissoftware"));
    maakActie(paden, Actie::Verandermappen1, QStringLiteral("Relatieve paden"));
    maakActie(paden, Actie::Padenaanpassen1, QStringLiteral("Paden aanpassen"));

    QMenu* controle = menu(Actie::Controle1, QStringLiteral("Controle"));
    maakActie(controle, Actie::Test1, QStringLiteral("Test files"));

    QMenu* beperkingen = menu(Actie::Beperkingen1, QStringLiteral("Beperkingen"));
    later(maakActie(beperkingen, Actie::Beperkingwijzigmogelijkheden1,
                    QStringLiteral("Beperking mogelijkheden")));
    later(maakActie(beperkingen, Actie::Beperkingenactief1, QStringLiteral("Beperkingen actief")))
        ->setCheckable(true);
    // The restrictions menu is both hidden and disabled, so its actions cannot be reached from the
    // bar.
    beperkingen->menuAction()->setVisible(false);
    beperkingen->menuAction()->setEnabled(false);

    // The visible "Opties" menu is registered as Plekprogrammas1, not as Opties1.
    QMenu* opties = menu(Actie::Plekprogrammas1, QStringLiteral("Opties"));
    // The logbook item is there for its check mark (read when saving); it is never shown.
    QAction* logboek2 = later(maakActie(opties, Actie::Logboek2, QStringLiteral("Logboek")));
    logboek2->setCheckable(true);
    logboek2->setVisible(false);
    maakActie(opties, Actie::Tekstopdracht1, QStringLiteral("RVF Tekstverwerker"));
    maakActie(opties, Actie::Updates1, QStringLiteral("Update"));
    maakActie(opties, Actie::Snelkoppelingmaken1, QStringLiteral("Snelkoppeling maken"));
    maakActie(opties, Actie::Zipbestandmaken1, QStringLiteral("Zipbestand maken"));
    maakActie(opties, Actie::Readonly1, QStringLiteral("Zet bestanden Read-only"));
    maakActie(opties, Actie::Nietreadonly1, QStringLiteral("Zet bestanden niet read only"));
    maakActie(opties, Actie::Kopieervanafanderekolverpad1,
              QStringLiteral("Kopieer vanaf andere kolverpad"));
    maakActie(opties, Actie::Overzichtmaken1, QStringLiteral("Overzicht maken"));
    maakActie(opties, Actie::Updateadres1, QStringLiteral("Update adres"));
    maakActie(opties, Actie::Eindatum1, QStringLiteral("Einddatum"));
    maakActie(opties, Actie::Aanpassenfontenachtergrond1,
              QStringLiteral("Aanpassen font en achtergrond"));
    later(maakActie(opties, Actie::Menutonen1, QStringLiteral("Menu kolverpad tonen")));
    maakActie(opties, Actie::Commentaar1, QStringLiteral("Commentaar"));

    QMenu* help = menu(Actie::Help1, QStringLiteral("Help"));
    maakActie(help, Actie::Help2, QStringLiteral("Help"));
    maakActie(help, Actie::Info1, QStringLiteral("Info"));

    // The desktop's standard keys for the file commands, and F10 / Alt for the menu bar; the
    // captions stay as they are.
    const std::pair<Actie, QKeySequence::StandardKey> toetsen[] = {
        {Actie::Nieuw1, QKeySequence::New},
        {Actie::Open1, QKeySequence::Open},
        {Actie::Bewaar1, QKeySequence::Save},
        {Actie::Bewaarals1, QKeySequence::SaveAs},
        {Actie::Printenlogboek1, QKeySequence::Print},
        {Actie::Hoofdmenu1, QKeySequence::Quit}};
    // Every action in the list was registered earlier in this function, so each lookup finds it;
    // the captions are not touched.
    for (const auto& [a, toets] : toetsen)
        acties_[a]->setShortcuts(standaardToetsen(toets));
    // Created with the window as parent.
    new MenubalkToetsen(&venster);

    // The rich-text font actions of the comment editor; the menu itself is never shown.
    QMenu* font = menu(Actie::Font1, QStringLiteral("&Font"));
    font->menuAction()->setVisible(false);
    // Hidden and disabled at the menu level only; the font actions handed to this menu elsewhere
    // keep their own state.
    font->menuAction()->setEnabled(false);
}

// Same pattern as the menu bar, but the four menus are not added to any bar: each opens only on a
// right-click of its areas.
void maakPopups(QWidget& eigenaar, ActieRegister& acties_, const PopupPlekken& plekken) {
    const auto maakActie = [&](QMenu* menu, Actie actie, const QString& tekst) {
        return kvp::maakActie(&eigenaar, acties_, menu, actie, tekst);
    };
    const auto popup = [&](const char* naam) {
        // Owned by eigenaar and not registered; only their actions go into the register.
        auto* m = new QMenu(&eigenaar);
        m->setObjectName(QLatin1String(naam));
        return m;
    };
    const auto koppel = [](QWidget* w, QMenu* m) {
        // Each area switches to a custom context menu; the menu is the connection's context, so
        // the connection ends with the menu, and the menu opens at the click point mapped to
        // screen coordinates.
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(w, &QWidget::customContextMenuRequested, m,
                         [w, m](const QPoint& p) { m->popup(w->mapToGlobal(p)); });
    };
    const auto later = [](QAction* a) {
        a->setEnabled(false);
        return a;
    };

    // On both trees: "Edit" here; the font and colour of the item list with the look commands.
    QMenu* popupMenu1 = popup("PopupMenu1");
    maakActie(popupMenu1, Actie::Edit1, QStringLiteral("Edit"));
    later(maakActie(popupMenu1, Actie::Font10, QStringLiteral("Font itemlijst")));
    later(maakActie(popupMenu1, Actie::Kleur1, QStringLiteral("Kleur itemlijst")));
    // One menu object serves every tree, so both trees share one set of actions.
    for (QWidget* w : plekken.bomen)
        koppel(w, popupMenu1);

    // On the authoring page's title labels.
    QMenu* popupMenu2 = popup("PopupMenu2");
    later(maakActie(popupMenu2, Actie::Achtergrondkleur1, QStringLiteral("Achtergrondkleur")));
    later(maakActie(popupMenu2, Actie::eksttitel1, QStringLiteral("Tekst titel")));
    later(maakActie(popupMenu2, Actie::ekstsubtitel1, QStringLiteral("Tekst subtitel")));
    later(maakActie(popupMenu2, Actie::Fonttitel1, QStringLiteral("Font titel")));
    later(maakActie(popupMenu2, Actie::Fontsubtitel1, QStringLiteral("Font subtitel")));
    for (QWidget* w : plekken.titels)
        koppel(w, popupMenu2);

    // On the header.
    QMenu* popupMenu3 = popup("PopupMenu3");
    later(maakActie(popupMenu3, Actie::Kleurkop1, QStringLiteral("Kleur kop")));
    later(maakActie(popupMenu3, Actie::BeeldLinks1, QStringLiteral("Beeld Links")));
    later(maakActie(popupMenu3, Actie::BeeldMidden1, QStringLiteral("Beeld Midden")));
    later(maakActie(popupMenu3, Actie::BeeldRechts1, QStringLiteral("Beeld Rechts")));
    QMenu* klok = popupMenu3->addMenu(QStringLiteral("Klok"));
    klok->setObjectName(QStringLiteral("Klok1"));
    klok->menuAction()->setObjectName(QStringLiteral("Klok1"));
    // The clock submenu is registered through its menu action, like the top-level menus.
    acties_.zet(Actie::Klok1, klok->menuAction());
    later(maakActie(klok, Actie::toonklok1, QStringLiteral("Toon klok")))->setCheckable(true);
    later(maakActie(klok, Actie::Kleururenwijzer2, QStringLiteral("Kleur urenwijzer")));
    // Kleururenwijzer2 carries the hour-hand caption and Kleururenwijzer1 the minute-hand caption.
    later(maakActie(klok, Actie::Kleururenwijzer1, QStringLiteral("Kleur minutenwijzer")));
    later(maakActie(klok, Actie::kleursecondenwijzer1, QStringLiteral("kleur secondenwijzer")));
    later(maakActie(popupMenu3, Actie::teksteersteregel1, QStringLiteral("Tekst eerste regel")));
    later(maakActie(popupMenu3, Actie::teksttweederegel1, QStringLiteral("Tekst tweede regel")));
    later(maakActie(popupMenu3, Actie::tekstderderegel1, QStringLiteral("Tekst derde regel")));
    later(maakActie(popupMenu3, Actie::Fonteersteregel1, QStringLiteral("Font eerste regel")));
    later(maakActie(popupMenu3, Actie::Fonttweederegel1, QStringLiteral("Font tweede regel")));
    later(maakActie(popupMenu3, Actie::Fontderderegel1, QStringLiteral("Font derde regel")));
    later(maakActie(popupMenu3, Actie::tekstencentreren1, QStringLiteral("Teksten centreren")))
        ->setCheckable(true);
    for (QWidget* w : plekken.kop)
        koppel(w, popupMenu3);

    // On the free areas of the student page.
    QMenu* popupMenu4 = popup("PopupMenu4");
    // Unlike most pop-up actions, this one starts enabled.
    maakActie(popupMenu4, Actie::Achtergrondbitmap2, QStringLiteral("Achtergrond bitmap"));
    for (QWidget* w : plekken.vlakken)
        koppel(w, popupMenu4);
}

} // namespace kvp
