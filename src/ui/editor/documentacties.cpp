// The document commands of the action set: new, open, save, save as, export, page set-up,
// print preview, print, quick print, the close check, and following a hyperlink.

#include "ui/editor/richviewacties.h"

#include "platform/ansi.h"
#include "platform/dialogen.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/starter.h"
#include "platform/veiligschrijven.h"
#include "richtext/geslotendocument.h"
#include "richtext/stijlblad.h"
#include "ui/editor/afdrukdienst.h"
#include "ui/editor/dialooguitvoerder.h"
#include "ui/editor/editordocument.h"
#include "ui/editor/editorpaden.h"
#include "ui/editor/paginadialoog.h"

#include <QAction>
#include <QBuffer>
#include <QDesktopServices>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextDocumentWriter>
#include <QTextEdit>
#include <QTextFrame>
#include <QUrl>

namespace kvp {

namespace {

// The name shown and suggested for a document that has no file yet.
const QString naamloos = QStringLiteral("Naamloos");

Dialogen::BestandVraag vraag(const QString& titel, const QString& filter, const QString& ext,
                             const QString& naam) {
    Dialogen::BestandVraag v;
    v.titel = titel;
    v.filter = filter;
    v.standaardExtensie = ext;
    v.voorgesteldeNaam = naam;
    return v;
}

/// The name with the extension when it has none.
QString metExtensie(const QString& naam, const QString& ext) {
    // "verslag" becomes "verslag.rvf", while "verslag.txt" is left as it is.
    return extensieVan(naam).isEmpty() ? naam + ext : naam;
}

// Turns the writer's SchrijfFout into a false result with its message in fout, so callers show a
// single error box; other exceptions pass through.
bool schrijf(const QString& windowsNaam, const QByteArray& bytes, QString& fout) {
    try {
        schrijfBestandVeilig(naarHost(windowsNaam), bytes, windowsNaam);
        return true;
    } catch (const SchrijfFout& f) {
        fout = f.melding();
        return false;
    }
}

/// HTML of the document in which every picture is embedded, also those the document holds
/// under a name of its own.
QByteArray zelfstandigeHtml(const QTextDocument& bron) {
    // Works on a copy, so the editor's own document keeps its named image references.
    const std::unique_ptr<QTextDocument> doc = kopieVan(bron);
    QTextCursor c(doc.get());
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            QTextImageFormat f = frag.charFormat().toImageFormat();
            // Skips fragments that are not images, and images already embedded as data: addresses.
            if (!f.isValid() || f.name().startsWith(QLatin1String("data:")))
                continue;
            const QVariant bron = doc->resource(QTextDocument::ImageResource, QUrl(f.name()));
            // A resource for which isWeigering holds is treated as no image, and an image that
            // yields nothing keeps its name.
            const QImage beeld = isWeigering(bron) ? QImage() : qvariant_cast<QImage>(bron);
            if (beeld.isNull())
                continue;
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            beeld.save(&buffer, "PNG");
            f.setName(QStringLiteral("data:image/png;base64,") +
                      QString::fromLatin1(png.toBase64()));
            // The cursor selects exactly this fragment so that only its format is replaced with
            // the embedded PNG address.
            c.setPosition(frag.position());
            c.setPosition(frag.position() + frag.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(f);
        }
    return doc->toHtml().toUtf8();
}

} // namespace

// ---- state ----------------------------------------------------------------------------------

QString RichViewActies::bestandsnaam(const QTextEdit* editor) const {
    // value() gives an empty Document for an editor without a record, so the name is empty then.
    return documenten_.value(editor).bestandsnaam;
}

void RichViewActies::zetBestandsnaam(QTextEdit* editor, const QString& windowsNaam) {
    // Only editors the action set knows get a record. A name without ".rvf" sets eerstVragen, so
    // "brief.rtf" makes the next save ask for a name and "brief.rvf" does not.
    if (editors_.contains(editor))
        documenten_[editor] =
            Document{windowsNaam, extensieVan(windowsNaam) != QLatin1String(".rvf"), {}};
}

// Tells listeners the editor's file name and modified flag; a null editor is ignored.
void RichViewActies::meldDocument(QTextEdit* editor) {
    if (editor)
        emit documentBestandGewijzigd(editor, bestandsnaam(editor),
                                      editor->document()->isModified());
}

// Resets to an empty document with the editor's style sheet and default background. Undo history
// and the modified flag are cleared last, so the fresh document does not count as changed.
void RichViewActies::nieuwDocument(QTextEdit* editor) {
    if (!editor)
        return;
    QTextDocument* doc = editor->document();
    editor->clear();
    pasStijlbladToe(*doc, stijlblad(editor));
    QTextFrameFormat f = doc->rootFrame()->frameFormat();
    f.setBackground(standaardAchtergrond_);
    doc->rootFrame()->setFrameFormat(f);
    editor->setCurrentCharFormat(QTextCharFormat());
    doc->clearUndoRedoStacks();
    doc->setModified(false);
    // The record is reset to having no name, so the first save asks for one.
    documenten_[editor] = Document{};
    meldDocument(editor);
}

bool RichViewActies::laadBestand(QTextEdit* editor, const QString& windowsNaam) {
    if (!editor)
        return false;
    // The file is read fully before the editor is cleared, so a file that cannot be opened or read
    // leaves the current document untouched.
    QFile f(naarHost(windowsNaam));
    if (!f.open(QIODevice::ReadOnly)) {
        toonFout(QStringLiteral("Kan het bestand %1 niet openen.").arg(windowsNaam));
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        toonFout(QStringLiteral("Fout bij het lezen van %1: %2").arg(windowsNaam, f.errorString()));
        return false;
    }
    GeladenDocument geladen;
    {
        // The wait cursor lives only for this block, while the document is rebuilt.
        Wachtcursor wacht;
        QTextDocument* doc = editor->document();
        doc->clear();
        pasStijlbladToe(*doc, stijlblad(editor));
        QTextFrameFormat f = doc->rootFrame()->frameFormat();
        f.setBackground(standaardAchtergrond_);
        doc->rootFrame()->setFrameFormat(f);
        // The style sheet and background are set as for a new document before the file's content
        // is read into it.
        geladen = leesDocument(*doc, bytes);
        // Clearing undo and the modified flag after loading keeps the load itself from being
        // undoable or from counting as a change.
        doc->clearUndoRedoStacks();
        doc->setModified(false);
        editor->moveCursor(QTextCursor::Start);
    }
    Document d;
    d.bestandsnaam = windowsNaam;
    // A recovered text, a file in another format, or any name not ending in .rvf makes Save go
    // through Save as first.
    d.eerstVragen = geladen.hersteld || geladen.anderFormaat ||
                    extensieVan(windowsNaam) != QLatin1String(".rvf");
    // herstelBron remembers the file of which only the text could be shown, for the warning in
    // bewaarBestand.
    if (geladen.hersteld)
        d.herstelBron = windowsNaam;
    documenten_[editor] = d;
    meldDocument(editor);
    return true;
}

bool RichViewActies::bewaarBestand(QTextEdit* editor, const QString& windowsNaam) {
    if (!editor)
        return false;
    const QString bron = documenten_.value(editor).herstelBron;
    // The warning appears only when saving over the file that was recovered, and saving under
    // another name needs no confirmation.
    if (!bron.isEmpty() && sameText(toAnsi(bron), toAnsi(windowsNaam))) {
        const int antwoord = dialogen().berichtVenster(
            QStringLiteral("Van %1 kon alleen de tekst worden getoond. Als u het document onder "
                           "deze naam opslaat, gaat de rest van het oorspronkelijke document "
                           "verloren. Toch opslaan?")
                .arg(bestandsnaamDeel(windowsNaam)),
            QString(), Dialogen::Soort::waarschuwing, Dialogen::knopJa | Dialogen::knopNee);
        if (antwoord != Dialogen::knopJa)
            return false;
    }
    QString fout;
    bool gelukt;
    {
        // The document is serialized and written under a wait cursor, and schrijf reports a
        // failure through fout.
        Wachtcursor wacht;
        gelukt = schrijf(windowsNaam, schrijfDocument(*editor->document()), fout);
    }
    if (!gelukt) {
        // An empty message falls back to a generic one that names the file.
        toonFout(fout.isEmpty()
                     ? QStringLiteral("Kan het bestand %1 niet opslaan.").arg(windowsNaam)
                     : fout);
        return false;
    }
    // A successful save clears eerstVragen and herstelBron, so later saves go straight to this
    // file without asking or warning.
    documenten_[editor] = Document{windowsNaam, false, QString()};
    editor->document()->setModified(false);
    meldDocument(editor);
    return true;
}

bool RichViewActies::opslaanDocument(QTextEdit* editor) {
    if (!editor)
        return false;
    const Document d = documenten_.value(editor);
    // No name yet, or a record that must ask first, redirects to Save as.
    if (d.bestandsnaam.isEmpty() || d.eerstVragen)
        return opslaanAlsDocument(editor);
    return bewaarBestand(editor, d.bestandsnaam);
}

bool RichViewActies::opslaanAlsDocument(QTextEdit* editor) {
    if (!editor)
        return false;
    QString voorstel = bestandsnaam(editor);
    // The suggestion always ends in .rvf: no name gives "Naamloos.rvf", and "brief.rtf" gives
    // "brief" plus ".rvf".
    if (voorstel.isEmpty())
        voorstel = naamloos + QStringLiteral(".rvf");
    else if (extensieVan(voorstel) != QLatin1String(".rvf"))
        voorstel =
            voorstel.left(voorstel.size() - extensieVan(voorstel).size()) + QStringLiteral(".rvf");
    const auto naam = dialogen().bewaarBestand(vraag(QStringLiteral("Opslaan als"),
                                                     QStringLiteral("RVF documenten (*.rvf)|*.rvf"),
                                                     QStringLiteral("rvf"), voorstel));
    if (!naam)
        return false;
    // A name typed without an extension gets ".rvf", and a name with another extension is saved
    // under that name as given.
    return bewaarBestand(editor, metExtensie(*naam, QStringLiteral(".rvf")));
}

bool RichViewActies::exporteerDocument(QTextEdit* editor, const QString& windowsNaam) {
    if (!editor)
        return false;
    // The format follows the extension alone. .htm/.html, .txt, .odt and .pdf are handled, and
    // anything else is refused before writing.
    const QString ext = extensieVan(windowsNaam);
    const QTextDocument& doc = *editor->document();
    QString fout;
    bool gelukt = false;
    Wachtcursor wacht;
    if (ext == QLatin1String(".htm") || ext == QLatin1String(".html")) {
        gelukt = schrijf(windowsNaam, zelfstandigeHtml(doc), fout);
    } else if (ext == QLatin1String(".txt")) {
        // Plain text is written as UTF-8.
        gelukt = schrijf(windowsNaam, doc.toPlainText().toUtf8(), fout);
    } else if (ext == QLatin1String(".odt")) {
        // Both formats are made in memory first, so that a failed write leaves the old file.
        QByteArray odt;
        QBuffer buffer(&odt);
        buffer.open(QIODevice::WriteOnly);
        QTextDocumentWriter schrijver(&buffer, "ODF");
        // The file is written only if the ODF writer succeeded. A writer failure leaves fout
        // empty, which gives the generic message.
        gelukt = schrijver.write(&doc) && schrijf(windowsNaam, odt, fout);
    } else if (ext == QLatin1String(".pdf")) {
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter pdf(&buffer);
            // The pages of the printer: its paper and the margins of the page set-up. Without
            // the printing module the PDF keeps its own pages, and exporting still works.
            if (QPagedPaintDevice* p = afdrukdienst() ? printer() : nullptr)
                pdf.setPageLayout(p->pageLayout());
            pdf.setTitle(bestandsnaamDeel(bestandsnaam(editor)));
            pdf.setCreator(QStringLiteral("Kolverpad"));
            doc.print(&pdf);
        }
        // An empty result counts as a failure and gets the generic message.
        gelukt = !bytes.isEmpty() && schrijf(windowsNaam, bytes, fout);
    } else {
        toonFout(QStringLiteral("Onbekend formaat: %1. Kies .htm, .pdf, .odt of .txt.")
                     .arg(windowsNaam));
        return false;
    }
    if (!gelukt)
        toonFout(fout.isEmpty()
                     ? QStringLiteral("Kan het bestand %1 niet opslaan.").arg(windowsNaam)
                     : fout);
    return gelukt;
}

bool RichViewActies::magSluiten(QTextEdit* editor) {
    // A null or unmodified editor may close without asking.
    if (!editor || !editor->document()->isModified())
        return true;
    QString naam = bestandsnaamDeel(bestandsnaam(editor));
    if (naam.isEmpty())
        naam = naamloos;
    const int antwoord =
        dialogen().berichtVenster(QStringLiteral("Wijzigingen in %1 opslaan?").arg(naam), QString(),
                                  Dialogen::Soort::bevestiging,
                                  Dialogen::knopJa | Dialogen::knopNee | Dialogen::knopAnnuleer);
    // Yes closes only if the save succeeds, and the save can still be cancelled in Save as. No
    // closes, and Cancel or any other answer keeps the document open.
    if (antwoord == Dialogen::knopJa)
        return opslaanDocument(editor);
    return antwoord == Dialogen::knopNee;
}

// ---- printing -----------------------------------------------------------------------------

QPagedPaintDevice* RichViewActies::printer() {
    // The printer is made once, on first need, with 25.4 mm margins. Later page set-up changes
    // stay on it for every document and export.
    if (!printer_) {
        QString fout;
        const Afdrukdienst* dienst = afdrukdienst(&fout);
        if (!dienst) {
            toonFout(QStringLiteral("Afdrukken is niet mogelijk: de module libkvp_afdrukken.so kan "
                                    "niet worden geladen (%1).")
                         .arg(fout));
            return nullptr;
        }
        printer_ = dienst->maakPrinter();
        printer_->setPageMargins(QMarginsF(25.4, 25.4, 25.4, 25.4), QPageLayout::Millimeter);
    }
    return printer_.get();
}

void RichViewActies::printDocument(QTextEdit* editor, QPagedPaintDevice& p) const {
    // Only the printing module makes printers, so the service is there.
    const Afdrukdienst& dienst = *afdrukdienst();
    dienst.zetDocumentnaam(p, afdruktitel_);
    std::unique_ptr<QTextDocument> kopie;
    // Selection-only printing needs both the chosen range and an actual selection. Otherwise a
    // copy of the whole document is printed, never the editor's own document.
    if (dienst.alleenSelectie(p) && editor->textCursor().hasSelection()) {
        // The selection goes into a GeslotenDocument with the editor's default font, so it prints
        // in the same base font.
        kopie = std::make_unique<GeslotenDocument>();
        kopie->setDefaultFont(editor->document()->defaultFont());
        QTextCursor(kopie.get()).insertFragment(editor->textCursor().selection());
    } else {
        kopie = kopieVan(*editor->document());
    }
    kopie->print(&p);
}

// ---- commands -------------------------------------------------------------------------------

void RichViewActies::doeNieuw() {
    QTextEdit* e = doel();
    // New and Open replace the content, so they need a writable editor and the user's agreement to
    // save or drop changes.
    if (schrijfbaar(e) && magSluiten(e))
        nieuwDocument(e);
}

void RichViewActies::doeOpenen() {
    QTextEdit* e = doel();
    if (!schrijfbaar(e) || !magSluiten(e))
        return;
    auto v = vraag(QStringLiteral("Openen"),
                   QStringLiteral("RVF documenten (*.rvf)|*.rvf|RTF documenten (*.rtf)|*.rtf|"
                                  "Alle bestanden (*.*)|*.*"),
                   QStringLiteral("rvf"), QString());
    const QString huidig = bestandsnaam(e);
    // The dialog starts in the current file's folder, the name minus its file part:
    // "C:\docs\a.rvf" gives "C:\docs\".
    v.beginMap = huidig.left(huidig.size() - bestandsnaamDeel(huidig).size());
    if (const auto naam = dialogen().openBestand(v))
        laadBestand(e, *naam);
}

void RichViewActies::doeOpslaan() {
    opslaanDocument(doel());
}

void RichViewActies::doeOpslaanAls() {
    opslaanAlsDocument(doel());
}

void RichViewActies::doeExporteren() {
    QTextEdit* e = doel();
    if (!e)
        return;
    QString voorstel = bestandsnaam(e);
    // The suggestion drops the extension and adds .htm, so "brief.rvf" gives "brief.htm".
    voorstel = voorstel.isEmpty() ? naamloos
                                  : voorstel.left(voorstel.size() - extensieVan(voorstel).size());
    const auto naam = dialogen().bewaarBestand(
        vraag(QStringLiteral("Exporteren"),
              QStringLiteral(
                  "HTML (*.htm)|*.htm;*.html|PDF (*.pdf)|*.pdf|OpenDocument tekst (*.odt)|*.odt|"
                  "Platte tekst (*.txt)|*.txt"),
              QStringLiteral("htm"), voorstel + QStringLiteral(".htm")));
    if (naam)
        exporteerDocument(e, metExtensie(*naam, QStringLiteral(".htm")));
}

std::pair<double, double> RichViewActies::paginaMarges() const {
    // Before a printer exists the rulers get 2.54 cm on each side, the same as the margins that
    // printer() sets.
    if (!printer_)
        return {2.54, 2.54};
    const QMarginsF mm = printer_->pageLayout().margins(QPageLayout::Millimeter);
    // Margins go to the rulers in centimetres, so 25.4 mm gives 2.54.
    return {mm.left() / 10, mm.right() / 10};
}

void RichViewActies::doePaginaInstellingen() {
    QTextEdit* e = doel();
    QWidget* ouder = e ? e->window() : nullptr;
    // printer() has already reported a missing module, so a null result just ends the command.
    QPagedPaintDevice* p = printer();
    if (!p)
        return;
    bool gekozen;
    if (!afdrukdienst()->isSysteemprinter(*p)) {
        // Qt's dialog serves only the system's printers; printing to PDF gets this one.
        PaginaDialoog dialoog(ouder);
        dialoog.zetOpmaak(p->pageLayout());
        gekozen = voerDialoogUit(dialoog);
        if (gekozen)
            p->setPageLayout(dialoog.opmaak());
    } else {
        // Qt's dialog edits the printer directly, so nothing is copied back when it is accepted.
        const auto dialoog = afdrukdienst()->paginaDialoog(*p, ouder);
        dialoog->setWindowTitle(QStringLiteral("Pagina instellingen"));
        gekozen = voerDialoogUit(*dialoog);
    }
    if (gekozen) {
        // The rulers show the new margins.
        const auto [links, rechts] = paginaMarges();
        emit margesGewijzigd(links, rechts);
    }
}

void RichViewActies::doeAfdrukvoorbeeld() {
    QTextEdit* e = doel();
    QPagedPaintDevice* p = e ? printer() : nullptr;
    if (!p)
        return;
    // The guarded pointer becomes null if the editor is destroyed, and drawing is skipped then.
    QPointer<QTextEdit> editor(e);
    const auto dialoog =
        afdrukdienst()->voorbeeldDialoog(*p, e->window(), [this, editor](QPagedPaintDevice& pr) {
            if (editor)
                printDocument(editor, pr);
        });
    dialoog->setWindowTitle(QStringLiteral("Afdrukvoorbeeld"));
    voerDialoogUit(*dialoog);
}

void RichViewActies::doeAfdrukken() {
    QTextEdit* e = doel();
    QPagedPaintDevice* p = e ? printer() : nullptr;
    if (!p)
        return;
    const auto dialoog =
        afdrukdienst()->afdrukDialoog(*p, e->window(), e->textCursor().hasSelection());
    dialoog->setWindowTitle(QStringLiteral("Afdrukken"));
    if (voerDialoogUit(*dialoog)) {
        Wachtcursor wacht;
        printDocument(e, *p);
    }
}

void RichViewActies::doeSnelAfdrukken() {
    QTextEdit* e = doel();
    QPagedPaintDevice* p = e ? printer() : nullptr;
    if (!p)
        return;
    const QString standaard = afdrukdienst()->standaardPrinter();
    if (standaard.isEmpty()) {
        toonFout(QStringLiteral("Er is geen printer geïnstalleerd."));
        return;
    }
    Wachtcursor wacht;
    // Quick print sends all pages to the default printer without any dialog.
    afdrukdienst()->kiesPrinter(*p, standaard);
    printDocument(e, *p);
}

// ---- hyperlinks ---------------------------------------------------------------------------

void RichViewActies::volgLink(const QString& doel) {
    const QString d = doel.trimmed();
    if (d.isEmpty())
        return;
    // A "#name" link scrolls the current editor to the anchor "name".
    if (d.startsWith(QLatin1Char('#'))) {
        if (QTextEdit* e = this->doel())
            e->scrollToAnchor(d.mid(1));
        return;
    }
    if (d.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
        QDesktopServices::openUrl(QUrl(d));
        return;
    }
    if (d.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) {
        starter().shellOpen(toAnsi(QStringLiteral("http://") + d));
        return;
    }
    if (d.contains(QLatin1String("://"))) {
        starter().shellOpen(toAnsi(d));
        return;
    }
    // A file: a relative name belongs to the folder of the document that holds the link.
    QString naam = d;
    // A name counts as full when it starts with a slash or backslash, or has a colon as its second
    // character as in "C:\a.rvf"; "docs\a.rvf" is relative.
    const bool volledig = naam.startsWith(QLatin1Char('/')) || naam.startsWith(QLatin1Char('\\')) ||
                          (naam.size() > 2 && naam[1] == QLatin1Char(':'));
    if (!volledig) {
        const QString huidig = this->doel() ? bestandsnaam(this->doel()) : QString();
        if (!huidig.isEmpty())
            naam = huidig.left(huidig.size() - bestandsnaamDeel(huidig).size()) + naam;
    }
    // Names starting with "/" are turned back into the Windows form before being handed to the
    // shell.
    starter().shellOpen(toAnsi(naam.startsWith(QLatin1Char('/')) ? naarWindows(naam) : naam));
}

} // namespace kvp
