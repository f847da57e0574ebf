// The editing commands of the action set: undo, redo, clipboard, find and replace, letter case,
// page breaks, select all.

#include "ui/editor/richviewacties.h"

#include "platform/dialogen.h"
#include "ui/editor/dialooguitvoerder.h"
#include "ui/editor/plakken.h"
#include "ui/editor/plakkenspeciaaldialoog.h"
#include "ui/editor/tekstbewerking.h"
#include "ui/editor/zoekdialoog.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTextEdit>

namespace kvp {

namespace {

// Shared by find, find next and replace to report, in an information box, that the search text was
// not found.
void nietGevonden(const QString& tekst) {
    dialogen().berichtVenster(QStringLiteral("De tekst \"%1\" is niet gevonden.").arg(tekst),
                              QString(), Dialogen::Soort::informatie, Dialogen::knopOk);
}

} // namespace

// Undo, redo, cut and paste change the text and so need a writable editor, while copy and select
// all only need an editor.
void RichViewActies::doeOngedaanMaken() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        e->undo();
}

void RichViewActies::doeOpnieuw() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        e->redo();
}

void RichViewActies::doeKnippen() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        e->cut();
}

void RichViewActies::doeKopieren() {
    if (QTextEdit* e = doel())
        e->copy();
}

void RichViewActies::doePlakken() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        e->paste();
}

// The clipboard is read first only to test it. The dialog is built from that content, and a beep
// answers an empty clipboard or one holding nothing that can be pasted.
void RichViewActies::doePlakkenSpeciaal() {
    QTextEdit* e = doel();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!schrijfbaar(e))
        return;
    if (!data || !rv::kanPlakken(*data)) {
        dialogen().piep();
        return;
    }
    PlakkenSpeciaalDialoog dialoog(*data, e->window());
    if (!voerDialoogUit(dialoog))
        return;
    // The clipboard may have changed while the dialog was open.
    data = QApplication::clipboard()->mimeData();
    const auto vorm = dialoog.vorm();
    if (!data || !vorm)
        return;
    QTextCursor c = e->textCursor();
    // On a successful paste the editor takes the moved cursor, so the caret ends after the pasted
    // content; a failed paste beeps.
    if (rv::plak(c, *data, vorm))
        e->setTextCursor(c);
    else
        dialogen().piep();
}

void RichViewActies::doeZoeken() {
    QTextEdit* e = doel();
    if (!e)
        return;
    ZoekDialoog dialoog(false, e->window());
    rv::Zoekopdracht o;
    // A selection seeds the search text, and otherwise the last search text is offered again.
    o.tekst = e->textCursor().hasSelection() ? e->textCursor().selectedText() : zoekTekst_;
    // zoekOpties_ packs the three options as bits: 1 case-sensitive, 2 whole words, 4 backwards.
    // For example, 5 means case-sensitive and backwards.
    o.hoofdlettergevoelig = zoekOpties_ & 1;
    o.heleWoorden = zoekOpties_ & 2;
    o.achteruit = zoekOpties_ & 4;
    dialoog.zetOpdracht(o);
    if (!voerDialoogUit(dialoog))
        return;
    o = dialoog.opdracht();
    // The chosen text and options are kept before searching, so find next repeats them even when
    // this search fails.
    zoekTekst_ = o.tekst;
    zoekOpties_ = (o.hoofdlettergevoelig ? 1 : 0) | (o.heleWoorden ? 2 : 0) | (o.achteruit ? 4 : 0);
    if (!rv::zoek(*e, o))
        nietGevonden(o.tekst);
}

void RichViewActies::doeZoekVolgende() {
    QTextEdit* e = doel();
    if (!e)
        return;
    // With nothing searched yet, find next opens the find dialog instead.
    if (zoekTekst_.isEmpty()) {
        doeZoeken();
        return;
    }
    rv::Zoekopdracht o;
    o.tekst = zoekTekst_;
    o.hoofdlettergevoelig = zoekOpties_ & 1;
    o.heleWoorden = zoekOpties_ & 2;
    o.achteruit = zoekOpties_ & 4;
    if (!rv::zoek(*e, o))
        nietGevonden(o.tekst);
}

void RichViewActies::doeVervangen() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    rv::Zoekopdracht o;
    o.tekst = e->textCursor().hasSelection() ? e->textCursor().selectedText() : zoekTekst_;
    o.hoofdlettergevoelig = zoekOpties_ & 1;
    o.heleWoorden = zoekOpties_ & 2;
    o.achteruit = zoekOpties_ & 4;
    QString door;
    // The dialog comes back after every single replacement, as a search window that stays open
    // would, until it is cancelled, everything is replaced or nothing more is found.
    for (;;) {
        // Each round builds a fresh dialog, filled with the last options and replacement text, so
        // the user sees what was just used.
        ZoekDialoog dialoog(true, e->window());
        dialoog.zetOpdracht(o);
        dialoog.vervangDoor->setText(door);
        if (!voerDialoogUit(dialoog))
            return;
        o = dialoog.opdracht();
        door = dialoog.vervanging();
        zoekTekst_ = o.tekst;
        zoekOpties_ =
            (o.hoofdlettergevoelig ? 1 : 0) | (o.heleWoorden ? 2 : 0) | (o.achteruit ? 4 : 0);
        // Replace all ends the loop after reporting the count: 1 gives the singular message, and 3
        // gives "Er zijn 3 vervangingen gedaan.".
        if (dialoog.keuze() == ZoekDialoog::Keuze::allesVervangen) {
            const int aantal = rv::vervangAlles(*e, o, door);
            dialogen().berichtVenster(
                aantal == 1 ? QStringLiteral("Er is 1 vervanging gedaan.")
                            : QStringLiteral("Er zijn %1 vervangingen gedaan.").arg(aantal),
                QString(), Dialogen::Soort::informatie, Dialogen::knopOk);
            return;
        }
        if (!rv::vervangVolgende(*e, o, door)) {
            nietGevonden(o.tekst);
            return;
        }
    }
}

void RichViewActies::doeHoofdlettersWisselen() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    QTextCursor c = e->textCursor();
    // The case change works on a cursor copy, and setting it back gives the editor any selection
    // change that wisselHoofdletters made.
    rv::wisselHoofdletters(c);
    e->setTextCursor(c);
}

void RichViewActies::doePaginaEindeInvoegen() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    QTextCursor c = e->textCursor();
    rv::voegPaginaEindeIn(c);
    e->setTextCursor(c);
    e->viewport()->update();
}

void RichViewActies::doePaginaEindeVerwijderen() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    // A beep answers a cursor position where there is no page break to remove.
    if (!rv::verwijderPaginaEinde(e->textCursor()))
        dialogen().piep();
    e->viewport()->update();
    werkStatusBij();
}

void RichViewActies::doeAllesSelecteren() {
    if (QTextEdit* e = doel())
        e->selectAll();
}

} // namespace kvp
