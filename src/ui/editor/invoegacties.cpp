// The insert and table commands of the action set.

#include "ui/editor/richviewacties.h"

#include "platform/dialogen.h"
#include "ui/editor/cellensplitsendialoog.h"
#include "ui/editor/dialooguitvoerder.h"
#include "ui/editor/editorpaden.h"
#include "ui/editor/hyperlinkdialoog.h"
#include "ui/editor/invoegen.h"
#include "ui/editor/plakken.h"
#include "ui/editor/rveditor.h"
#include "ui/editor/symbooldialoog.h"
#include "ui/editor/tabelbewerking.h"
#include "ui/editor/tabeleigenschappendialoog.h"
#include "ui/editor/tabelinvoegendialoog.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QTextTable>

namespace kvp {

namespace {

/// The link under the cursor: the cursor spanning it and its target (empty when none).
QString linkBij(const QTextCursor& c, QTextCursor& bereik) {
    // Without a selection the character after the cursor is tried first, then the one before, so a
    // cursor at either edge of a link still finds it.
    QTextCursor k(c);
    if (!k.hasSelection()) {
        k.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        if (!k.charFormat().isAnchor()) {
            k = c;
            k.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        }
    }
    const QString href = k.charFormat().anchorHref();
    // With no link or with the user's own selection, bereik is just the caller's cursor: the
    // dialog then works on that selection, or, with neither, bereik has no selection and a new
    // link gets inserted.
    if (href.isEmpty() || c.hasSelection()) {
        bereik = c;
        return href;
    }
    // The whole run of text with the same target.
    int begin = k.selectionStart(), eind = k.selectionEnd();
    // Reads the target of the single character that starts at position p.
    auto hrefOp = [&](int p) {
        QTextCursor t(c.document());
        t.setPosition(p);
        t.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        return t.charFormat().anchorHref();
    };
    while (begin > 0 && hrefOp(begin - 1) == href)
        --begin;
    // characterCount() includes the final paragraph separator, so this bound keeps the probe from
    // running past the last character.
    while (eind < c.document()->characterCount() - 1 && hrefOp(eind) == href)
        ++eind;
    bereik = QTextCursor(c.document());
    bereik.setPosition(begin);
    bereik.setPosition(eind, QTextCursor::KeepAnchor);
    return href;
}

} // namespace

// ---- insert ---------------------------------------------------------------------------------

void RichViewActies::doeBestandInvoegen() {
    QTextEdit* e = doel();
    // Each editing command stops here when schrijfbaar rejects the target editor.
    if (!schrijfbaar(e))
        return;
    Dialogen::BestandVraag v;
    v.titel = QStringLiteral("Invoegen bestand");
    v.filter = QStringLiteral("RVF documenten (*.rvf)|*.rvf|RTF documenten (*.rtf)|*.rtf|"
                              "Alle bestanden (*.*)|*.*");
    v.standaardExtensie = QStringLiteral("rvf");
    const auto naam = dialogen().openBestand(v);
    if (!naam)
        return;
    QTextCursor c = e->textCursor();
    const QString ext = extensieVan(*naam);
    bool gelukt;
    // RVF, RTF and picture files are handed to voegBestandIn by name; every other file is read
    // here as bytes and inserted as a document.
    if (ext == QLatin1String(".rvf") || ext == QLatin1String(".rtf") ||
        rv::isAfbeeldingBestand(*naam)) {
        gelukt = rv::voegBestandIn(c, *naam);
    } else {
        // Any other file is read as a document (its text when it is no format of the editor).
        QFile f(naarHost(*naam));
        gelukt = f.open(QIODevice::ReadOnly);
        if (gelukt)
            rv::voegDocumentIn(c, f.readAll());
    }
    // On failure the message names the file and the editor keeps its old cursor.
    if (!gelukt) {
        toonFout(QStringLiteral("Kan het bestand %1 niet openen.").arg(*naam));
        return;
    }
    // The editor takes over the cursor that the insert call worked on.
    e->setTextCursor(c);
}

void RichViewActies::doeIllustratie() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    Dialogen::BestandVraag v;
    v.titel = QStringLiteral("Invoegen illustratie");
    v.filter = QStringLiteral(
        "Afbeeldingen (*.bmp;*.jpg;*.jpeg;*.png;*.gif)|*.bmp;*.jpg;*.jpeg;*.png;*.gif|"
        "Alle bestanden (*.*)|*.*");
    const auto naam = dialogen().openBestand(v);
    if (!naam)
        return;
    QFile f(naarHost(*naam));
    if (!f.open(QIODevice::ReadOnly)) {
        toonFout(QStringLiteral("Kan het bestand %1 niet openen.").arg(*naam));
        return;
    }
    QTextCursor c = e->textCursor();
    // A false result means the bytes could not be read as an image; nothing is inserted and the
    // cursor is left alone.
    if (!rv::voegAfbeeldingIn(c, f.readAll())) {
        toonFout(QStringLiteral("%1 is geen afbeelding die kan worden gelezen.").arg(*naam));
        return;
    }
    e->setTextCursor(c);
}

void RichViewActies::doeHorizontaleLijn() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    QTextCursor c = e->textCursor();
    rv::voegHorizontaleLijnIn(c);
    e->setTextCursor(c);
}

void RichViewActies::doeHyperlink() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    QTextCursor bereik;
    // huidig is empty when there is no link at the cursor.
    const QString huidig = linkBij(e->textCursor(), bereik);
    HyperlinkDialoog dialoog(e->window());
    dialoog.tekst->setText(bereik.selectedText());
    // When there is a range, its text is shown but locked, since only the target changes; without
    // one the field starts empty and supplies the text to insert.
    dialoog.tekst->setEnabled(!bereik.hasSelection());
    dialoog.doel->setText(huidig);
    if (!voerDialoogUit(dialoog))
        return;
    const QString doel = dialoog.doel->text().trimmed();
    // With a range, the target goes to maakLink even when it is empty.
    if (bereik.hasSelection()) {
        rv::maakLink(bereik, doel);
    } else if (!doel.isEmpty()) {
        QTextCursor c = e->textCursor();
        rv::voegLinkIn(c, dialoog.tekst->text(), doel);
        e->setTextCursor(c);
    }
}

void RichViewActies::doeSymbool() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    SymboolDialoog dialoog(e->window());
    // A null character means no symbol was chosen, so nothing is inserted.
    if (!voerDialoogUit(dialoog) || dialoog.teken().isNull())
        return;
    // The symbol keeps the current character format, with only the font family replaced by the
    // dialog's font.
    QTextCharFormat f = e->currentCharFormat();
    f.setFontFamilies({dialoog.lettertype()});
    e->textCursor().insertText(QString(dialoog.teken()), f);
}

// ---- table ----------------------------------------------------------------------------------

void RichViewActies::doeTabelInvoegen() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    TabelInvoegenDialoog dialoog(e->window());
    if (!voerDialoogUit(dialoog))
        return;
    QTextCursor c = e->textCursor();
    // The row and column counts are read from the dialog's spin boxes, and the table format comes
    // from its opmaak().
    rv::voegTabelIn(c, dialoog.rijen->value(), dialoog.kolommen->value(), dialoog.opmaak());
    e->setTextCursor(c);
}

void RichViewActies::doeKolomLinks() {
    // The bool chooses the side: true inserts left of the cursor's column, false right of it; the
    // row commands use it for above and below.
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::voegKolommenIn(e->textCursor(), true);
}

void RichViewActies::doeKolomRechts() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::voegKolommenIn(e->textCursor(), false);
}

void RichViewActies::doeRijBoven() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::voegRijenIn(e->textCursor(), true);
}

void RichViewActies::doeRijOnder() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::voegRijenIn(e->textCursor(), false);
}

void RichViewActies::doeRijenVerwijderen() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::verwijderRijen(e->textCursor());
    // werkStatusBij runs whether or not the deletion took place, so the action states follow the
    // new table shape.
    werkStatusBij();
}

void RichViewActies::doeKolommenVerwijderen() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::verwijderKolommen(e->textCursor());
    werkStatusBij();
}

void RichViewActies::doeTabelVerwijderen() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::verwijderTabel(e->textCursor());
    werkStatusBij();
}

void RichViewActies::doeSelecteerTabel() {
    // The selection commands need only a target editor, not a writable one, because selecting does
    // not change the document.
    if (QTextEdit* e = doel())
        e->setTextCursor(rv::selecteer(e->textCursor(), rv::Selectie::tabel));
}

void RichViewActies::doeSelecteerKolommen() {
    if (QTextEdit* e = doel())
        e->setTextCursor(rv::selecteer(e->textCursor(), rv::Selectie::kolommen));
}

void RichViewActies::doeSelecteerRijen() {
    if (QTextEdit* e = doel())
        e->setTextCursor(rv::selecteer(e->textCursor(), rv::Selectie::rijen));
}

void RichViewActies::doeSelecteerCel() {
    if (QTextEdit* e = doel())
        e->setTextCursor(rv::selecteer(e->textCursor(), rv::Selectie::cel));
}

void RichViewActies::doeCelBoven() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::zetCelUitlijning(e->textCursor(), QTextCharFormat::AlignTop);
    werkStatusBij();
}

void RichViewActies::doeCelMidden() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::zetCelUitlijning(e->textCursor(), QTextCharFormat::AlignMiddle);
    werkStatusBij();
}

void RichViewActies::doeCelOnder() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::zetCelUitlijning(e->textCursor(), QTextCharFormat::AlignBottom);
    werkStatusBij();
}

void RichViewActies::doeCelStandaard() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::zetCelUitlijning(e->textCursor(), QTextCharFormat::AlignNormal);
    werkStatusBij();
}

void RichViewActies::doeRandLinks() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::wisselCelrand(e->textCursor(), rv::Rand::links);
    werkStatusBij();
}

void RichViewActies::doeRandBoven() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::wisselCelrand(e->textCursor(), rv::Rand::boven);
    werkStatusBij();
}

void RichViewActies::doeRandRechts() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::wisselCelrand(e->textCursor(), rv::Rand::rechts);
    werkStatusBij();
}

void RichViewActies::doeRandOnder() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::wisselCelrand(e->textCursor(), rv::Rand::onder);
    werkStatusBij();
}

void RichViewActies::doeRandAlle() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::wisselCelrand(e->textCursor(), rv::Rand::alle);
    werkStatusBij();
}

void RichViewActies::doeRandGeen() {
    if (QTextEdit* e = doel(); schrijfbaar(e))
        rv::wisselCelrand(e->textCursor(), rv::Rand::geen);
    werkStatusBij();
}

void RichViewActies::doeCellenSplitsen() {
    QTextEdit* e = doel();
    // Outside a table the command ends before the dialog opens.
    if (!schrijfbaar(e) || !rv::tabelBij(e->textCursor()))
        return;
    CellenSplitsenDialoog dialoog(e->window());
    // A cancelled dialog skips the split, but the status is still brought up to date.
    if (voerDialoogUit(dialoog))
        rv::splitsCel(e->textCursor(), dialoog.rijen->value(), dialoog.kolommen->value());
    werkStatusBij();
}

void RichViewActies::doeCellenSamenvoegen() {
    // A failed merge beeps; a rejected editor gives no beep, because the condition stops at
    // schrijfbaar.
    if (QTextEdit* e = doel(); schrijfbaar(e) && !rv::voegCellenSamen(e->textCursor()))
        dialogen().piep();
    werkStatusBij();
}

void RichViewActies::doeRasterTonen() {
    // The checked state of the shared action is pushed to every registered editor that is an
    // RvEditor; other text editors are skipped.
    const bool aan = acties_[rasterTonen]->isChecked();
    for (QTextEdit* e : editors_)
        if (auto* rv = qobject_cast<RvEditor*>(e))
            rv->zetRasterTonen(aan);
}

void RichViewActies::doeTabelEigenschappen() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e))
        return;
    // The table under the cursor; without one the dialog is not shown.
    QTextTable* tabel = rv::tabelBij(e->textCursor());
    if (!tabel)
        return;
    TabelEigenschappenDialoog dialoog(e->window());
    dialoog.zetOpmaak(tabel->format());
    // The current format is passed again to opmaak as the base from which the new format is built.
    if (voerDialoogUit(dialoog))
        tabel->setFormat(dialoog.opmaak(tabel->format()));
}

} // namespace kvp
