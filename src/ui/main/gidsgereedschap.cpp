/*
 * Implements the guide-wide commands declared in the header, each split into a dialog function and
 * a worker that can run without one. The workers call the core walks with berichtMelder as their
 * warning channel. Files a walk had to skip are collected in a WandelVerslag, and meldOvergeslagen
 * reports them in one message. A Fout thrown by the work is caught in the dialog functions and
 * shown with toonFout. The comment window is a single shared Trichviewform tracked through a
 * QPointer.
 */
#include "ui/main/gidsgereedschap.h"

#include "core/boomwandelingen.h"
#include "core/gidsbestand.h"
#include "platform/ansi.h"
#include "platform/dialogen.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "richtext/tekstdocument.h"
#include "tools/documentwerkplaats.h"
#include "tools/einddatum.h"
#include "tools/overzichtdocument.h"
#include "ui/editor/richviewacties.h"
#include "ui/editor/rveditor.h"
#include "ui/editor/trichviewform.h"
#include "ui/look/taanpassenform.h"
#include "ui/main/teinddatumform.h"
#include "ui/main/tkopieerform.h"
#include "ui/main/toverzichtform.h"

#include <QPointer>
#include <QTextDocument>

namespace kvp {

namespace {

// Each call returns a fresh callback that shows a walk's warning text in a modal warning box with
// only an OK button.
Melder berichtMelder() {
    return [](const QString& tekst) {
        dialogen().berichtVenster(tekst, QStringLiteral("Waarschuwing"),
                                  Dialogen::Soort::waarschuwing, Dialogen::knopOk);
    };
}

/// One message listing the files a walk had to pass by.
void meldOvergeslagen(const WandelVerslag& verslag) {
    // No message at all when every file could be read.
    if (verslag.overgeslagen.empty())
        return;
    QString tekst =
        QStringLiteral("Deze bestanden konden niet worden gelezen en zijn overgeslagen:");
    // Each skipped name goes on its own line, converted with fromAnsi.
    for (const std::string& naam : verslag.overgeslagen)
        tekst += QLatin1Char('\n') + fromAnsi(naam);
    dialogen().berichtVenster(tekst, QString(), Dialogen::Soort::waarschuwing, Dialogen::knopOk);
}

// Null until commentaarVenster first builds the window, and null again once Qt destroys it (for
// example along with its owner), so the next call builds a new one.
QPointer<Trichviewform> commentaarVenster_;

} // namespace

std::unique_ptr<Trichviewform> maakOverzichtVenster(QWidget* eigenaar, const tstartplanning& gids,
                                                    const OverzichtOpties& opties) {
    // Held for the whole build, including the skipped-files message at the end.
    Wachtcursor wacht;
    auto venster = maakOverzichtvenster(eigenaar);
    QTextDocument& doc = *venster->editor()->document();
    doc.clear();
    WandelVerslag verslag;
    {
        // The target exists only inside this block, so it is gone before the document is marked
        // unmodified below.
        OverzichtDocument doel(doc, richViewActies().stijlblad(venster->editor()));
        maakoverzicht(gids, opties, doel, berichtMelder(), verslag);
    }
    // Filling the document counts as a change; clearing the flag makes the fresh overview start
    // unmodified.
    doc.setModified(false);
    venster->editor()->moveCursor(QTextCursor::Start);
    meldOvergeslagen(verslag);
    return venster;
}

bool overzichtMaken(QWidget* eigenaar, const tstartplanning& gids) {
    Toverzichtform dlg(eigenaar);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    std::unique_ptr<Trichviewform> venster;
    // A failed build still returns true: the dialog was accepted, and the error is shown in place
    // of the window.
    try {
        venster = maakOverzichtVenster(eigenaar, gids, dlg.opties());
    } catch (const Fout& f) {
        toonFout(f.melding());
        return true;
    }
    venster->toonModaal();
    return true;
}

void pasTekstenAan(QWidget* eigenaar, tstartplanning& gids, const AanpasOpties& opties,
                   const QColor& tekstkleur, const QColor& beginTekstkleur) {
    // Declared outside the block so the report outlives the workplace and the wait cursor, and is
    // shown after both are gone.
    WandelVerslag verslag;
    {
        Wachtcursor wacht;
        DocumentWerkplaats werkplaats;
        aanpassenteksten(gids, opties, werkplaats, berichtMelder(), verslag);
    }
    // The text editor window takes the same look for what is written next.
    Trichviewform& editorVenster = tekstverwerker(eigenaar);
    RichViewActies& acties = richViewActies();
    Stijlblad blad = acties.stijlblad(editorVenster.editor());
    blad.achtergrond = alsQKleur(opties.achtergrond);
    for (TekstStijl& stijl : blad.tekstStijlen) {
        // Only a colour changed in the dialog replaces each style's colour; an untouched picker
        // leaves every style's own colour as it was.
        if (tekstkleur != beginTekstkleur)
            stijl.kleur = tekstkleur;
        // An empty font name leaves each style's font unchanged.
        if (!opties.lettertype.empty())
            stijl.lettertype = fromAnsi(opties.lettertype);
    }
    // The sheet is stored for text written next and also applied to what the editor document
    // already holds.
    acties.zetStijlblad(editorVenster.editor(), blad);
    pasStijlbladToe(*editorVenster.editor()->document(), blad);
    meldOvergeslagen(verslag);
}

bool aanpassenFontEnAchtergrond(QWidget* eigenaar, tstartplanning& gids) {
    Taanpassenform dlg(eigenaar);
    // Read before exec, so pasTekstenAan can tell whether the author changed the text colour.
    const QColor begin = dlg.tekstkleur();
    if (dlg.exec() != QDialog::Accepted)
        return false;
    try {
        pasTekstenAan(eigenaar, gids, dlg.opties(), dlg.tekstkleur(), begin);
    } catch (const Fout& f) {
        toonFout(f.melding());
    }
    return true;
}

void zetBestandenAlleenLezen(const tstartplanning& gids, bool aan) {
    try {
        zetalleenlezen(gids, aan);
    } catch (const Fout& f) {
        toonFout(f.melding());
        return;
    }
    // Reached only when zetalleenlezen threw nothing.
    dialogen().berichtVenster(QStringLiteral("Klaar"), QString(), Dialogen::Soort::informatie,
                              Dialogen::knopOk);
}

bool einddatumKiezen(QWidget* eigenaar, tstartplanning& gids) {
    Teinddatumform dlg(eigenaar);
    // The dialog starts at the guide's current end date.
    dlg.zetDatum(einddatum(gids));
    if (dlg.exec() != QDialog::Accepted)
        return false;
    zetEinddatum(gids, dlg.datum());
    return true;
}

Trichviewform& commentaarVenster(QWidget* eigenaar) {
    if (!commentaarVenster_) {
        commentaarVenster_ = new Trichviewform(Trichviewform::Gebruik::gidsCommentaar, eigenaar);
        commentaarVenster_->setObjectName(QStringLiteral("commentaarvenster"));
    }
    return *commentaarVenster_;
}

void toonGidsCommentaar(Trichviewform& venster, const tstartplanning& gids) {
    QTextDocument& doc = *venster.editor()->document();
    doc.clear();
    // An empty stored comment leaves the cleared document empty.
    if (!gids.gidsCommentaar.leeg())
        laadDocument(gids.gidsCommentaar.bytes, doc);
    // Loading the stored text must not be undoable, and the window starts unmodified.
    doc.clearUndoRedoStacks();
    doc.setModified(false);
    venster.editor()->moveCursor(QTextCursor::Start);
    venster.setWindowTitle(QStringLiteral("Commentaar - RVF texteditor"));
}

void bewaarGidsCommentaar(Trichviewform& venster, tstartplanning& gids) {
    // The whole document replaces the stored bytes; the flag marks the guide as changed.
    gids.gidsCommentaar = tRVF{bewaarDocument(*venster.editor()->document())};
    gids.gewijzigd = true;
}

void gidsCommentaarBewerken(QWidget* eigenaar, tstartplanning& gids) {
    // A guide with oudergids set has no comment to edit here.
    if (gids.oudergids)
        return;
    if (!gids.gidsMap.empty()) {
        // A failure to enter the guide's folder is ignored.
        try {
            setCurrentFolder(gids.gidsMap);
        } catch (const Fout&) {
            // The guide's folder is gone; the comment can still be written.
        }
    }
    RichViewActies& acties = richViewActies();
    // The editor default background is white only while the window is open; the old one is
    // restored afterwards, also when nothing changed.
    const QColor vorige = acties.standaardAchtergrond();
    acties.zetStandaardAchtergrond(QColor(255, 255, 255));
    Trichviewform& venster = commentaarVenster(eigenaar);
    toonGidsCommentaar(venster, gids);
    // Any change counts, also one the window's own save command wrote to a file meanwhile.
    bool veranderd = false;
    // The lambda captures a local by reference, so the connection must be removed before this
    // function returns.
    const QMetaObject::Connection wacht =
        QObject::connect(venster.editor()->document(), &QTextDocument::contentsChanged,
                         [&veranderd] { veranderd = true; });
    venster.toonModaal();
    QObject::disconnect(wacht);
    if (veranderd)
        bewaarGidsCommentaar(venster, gids);
    acties.zetStandaardAchtergrond(vorige);
}

std::vector<tstarter*> kopieerVanafBestand(tstartplanning& gids, const std::string& bestand,
                                           const KopieerKeuze& keuze) {
    // A read failure throws before kopieervanafgids runs, so gids is left untouched.
    GeopendeGids bron = openGids(bestand, berichtMelder());
    return kopieervanafgids(gids, *bron.gids, keuze);
}

std::optional<AndereGids> vraagAndereGids(QWidget* eigenaar, const tstartplanning& gids) {
    TKopieerform dlg(eigenaar);
    dlg.prepareform(gids.rechten);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    try {
        Wachtcursor wacht;
        // The file name is converted with toAnsi; ownership of the read guide moves into the
        // result.
        GeopendeGids bron = openGids(toAnsi(dlg.bestand()), berichtMelder());
        return AndereGids{std::move(bron.gids), dlg.keuze()};
    } catch (const Fout& f) {
        toonFout(f.melding());
        return std::nullopt;
    }
}

} // namespace kvp
