/*
 * Panel for editing one guide item. ComboBox4 picks the item's kind and the matching page of
 * Notebook2; pages hold file fields, number boxes, the ontop position group and start-module
 * boxes, with a comment editor below. toonstarter fills every control from an item with vulBezig
 * set, so change handlers write nothing back. Choice controls write at once through kies and
 * document_->wijzigItem. Typed fields and spin boxes are only recorded in bewerkt_, gathered by
 * openstaand and written in afsluitenstarter. vastleggen_ marks the panel's own writes so the
 * document's itemGewijzigd echo does not refill the panel midway.
 */
#include "ui/main/itempaneel.h"

#include "core/gidsdocument.h"
#include "core/qnregels.h"
#include "core/tstartplanning.h"
#include "launch/itemstarten.h"
#include "platform/ansi.h"
#include "platform/dialogen.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "ui/editor/werkbalken.h"
#include "ui/main/bestandveld.h"
#include "ui/main/commentaareditor.h"
#include "ui/main/uiterlijk.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolBar>
#include <algorithm>

namespace kvp {

namespace {

/// The kind an entry of ComboBox4 stands for: its index, except "Einde" which is 100.
std::int32_t soortVanIndex(int index) {
    return index == ItemPaneel::eindeIndex ? std::int32_t(soortEinde) : std::int32_t(index);
}

} // namespace

ItemPaneel::ItemPaneel(QWidget* ouder) : DokPaneel(ouder, QStringLiteral("ItemPaneel")) {
    // Panel8 sits on top with Panel12 docked left and Notebook2 filling the rest; the comment
    // editor fills below it.
    panel8_ = new DokPaneel(this, QStringLiteral("Panel8"));
    panel12_ = new DokPaneel(panel8_, QStringLiteral("Panel12"));
    notebook2_ = new QStackedWidget(panel8_);
    notebook2_->setObjectName(QStringLiteral("Notebook2"));
    panel8_->dok(panel12_, Dok::links, panel12Breedte);
    panel8_->dok(notebook2_, Dok::vullen);
    commentaar_ = new CommentaarEditor(this);
    dok(panel8_, Dok::boven, panel8Hoogte);
    dok(commentaar_, Dok::vullen);
    maakPanel12();
    maakPaginas();
    // A comment edit is reported without a control, so it signals bewerkt but adds nothing to
    // bewerkt_.
    connect(commentaar_, &CommentaarEditor::bewerkt, this, [this] { meldBewerkt(nullptr); });
    // Leaving the comment editor commits every pending edit through the document.
    connect(commentaar_, &CommentaarEditor::verlaten, this, &ItemPaneel::legVast);
    // Panel12 is as wide as the kind box needs, never narrower than its design width.
    panel8_->zetMaat(panel12_, std::max(panel12Breedte, panel12_->sizeHint().width()));
    // The page height is recomputed when Notebook2 is resized and when another page is shown.
    notebook2_->installEventFilter(this);
    connect(notebook2_, &QStackedWidget::currentChanged, this, &ItemPaneel::pasPaginaHoogteAan);
}

bool ItemPaneel::eventFilter(QObject* o, QEvent* e) {
    if (o == notebook2_ && e->type() == QEvent::Resize)
        pasPaginaHoogteAan();
    return DokPaneel::eventFilter(o, e);
}

void ItemPaneel::pasPaginaHoogteAan() {
    QWidget* pagina = notebook2_->currentWidget();
    if (!pagina || !pagina->layout())
        return;
    QLayout* laag = pagina->layout();
    // Layouts with wrapping content need more height at narrower widths, so their height is asked
    // for at the notebook's width; other layouts give their minimum height.
    const int nodig = laag->hasHeightForWidth() ? laag->totalHeightForWidth(notebook2_->width())
                                                : laag->totalMinimumSize().height();
    // Example: a page that needs more than panel8Hoogte grows Panel8 to that height; a smaller
    // need keeps the design height.
    const int hoogte = std::max(panel8Hoogte, nodig);
    // Resizing Panel8 resizes Notebook2 and so comes back through the event filter; this check
    // ends that round.
    if (hoogte != panel8_->height())
        zetMaat(panel8_, hoogte);
}

DokPaneel* ItemPaneel::panel9() const {
    return commentaar_;
}

BestandVeld* ItemPaneel::veld(const QString& naam) const {
    // The first field with that object name; nullptr when none has it.
    for (const Veldkoppeling& v : velden_)
        if (v.veld->objectName() == naam)
            return v.veld;
    return nullptr;
}

QList<BestandVeld*> ItemPaneel::velden() const {
    QList<BestandVeld*> uit;
    for (const Veldkoppeling& v : velden_)
        uit << v.veld;
    return uit;
}

QList<QWidget*> ItemPaneel::bestandBesturing() const {
    // The seven fixed controls, then the four ontop spin boxes, then every field not named below.
    QList<QWidget*> uit{comboBox4_, comboBox2_, comboBox1_, lmdCheckBox1_,
                        spinEdit1_, comboBox5_, comboBox3_};
    for (QSpinBox* s : lmdSpinEdit_)
        uit << s;
    // The second ontop texts and the lesson files stay free.
    const QStringList vrij{QStringLiteral("telloxrtf2bestand"), QStringLiteral("pxrtf2bestand"),
                           QStringLiteral("Telloxlesbestand"), QStringLiteral("pxlesbestand")};
    for (const Veldkoppeling& v : velden_)
        if (!vrij.contains(v.veld->objectName()))
            uit << v.veld;
    return uit;
}

// ---- showing and committing
// -----------------------------------------------------------------------

void ItemPaneel::volg(GidsDocument& document) {
    document_ = &document;
    // An undo (or whole-guide work) changed the item shown: the panel shows what it holds now.
    connect(&document, &GidsDocument::itemGewijzigd, this, [this](tstarter* item) {
        // Refilling during the panel's own write would run toonstarter, which empties bewerkt_
        // while afsluitenstarter is still writing.
        if (item == item_ && gids_ && !vastleggen_)
            toonstarter(item_, *gids_);
    });
}

void ItemPaneel::meldBewerkt(const QWidget* besturing) {
    // Setting controls while filling fires their change signals; those are not edits.
    if (vulBezig)
        return;
    if (besturing)
        bewerkt_.insert(besturing);
    emit bewerkt();
}

void ItemPaneel::legVast() {
    // Through the document, so every pending edit goes in once and in order.
    if (!vulBezig && document_)
        document_->legVast();
}

void ItemPaneel::vergeetItem() {
    // Afterwards kies, openstaand and afsluitenstarter write nothing.
    item_ = nullptr;
    gids_ = nullptr;
}

void ItemPaneel::toonstarter(tstarter* item, tstartplanning& gids) {
    vulBezig = true;
    item_ = item;
    gids_ = &gids;
    // Edits recorded for the previous item are no longer pending.
    bewerkt_.clear();
    if (item) {
        // A kind above eindeIndex, such as the Einde code, shows as the last entry.
        const int index = std::min<std::int32_t>(item->programmakeuze, eindeIndex);
        comboBox4_->setCurrentIndex(index);
        notebook2_->setCurrentIndex(index);
        // Called after ComboBox4 is set, because toonPositie reads its index.
        toonPositie(*item);
        commentaar_->toon(item->commentaar);
        for (const Veldkoppeling& v : velden_)
            v.veld->zetTekst(fromAnsi(item->*v.waarde));
        comboBox5_->setCurrentIndex(item->kaartWeergave);
        comboBox3_->setCurrentIndex(item->kaartNiveau);
        spinEdit1_->setValue(item->kaartNummer);
        toonStartmodule(comboBox2_, item->startTellox);
        toonStartmodule(comboBox1_, item->startPlotrix);
    }
    vulBezig = false;
}

void ItemPaneel::toonPositie(const tstarter& item) {
    const int index = comboBox4_->currentIndex();
    const bool zichtbaar = index == soortTellox || index == soortPlotrix ||
                           index == soortBreinveld || index == soortKaart;
    groupBox2_->setVisible(zichtbaar);
    if (!zichtbaar)
        return;
    lmdSpinEdit_[0]->setValue(item.ontopLinks);
    lmdSpinEdit_[1]->setValue(item.ontopBreedte);
    lmdSpinEdit_[2]->setValue(item.ontopBoven);
    lmdSpinEdit_[3]->setValue(item.ontopHoogte);
    lmdCheckBox1_->setChecked(item.ontopTonen);
}

void ItemPaneel::toonStartmodule(QComboBox* combo, std::int32_t code) {
    // -1 means no start module, shown as an empty selection.
    if (code == -1) {
        combo->setCurrentIndex(-1);
        return;
    }
    // A code no entry carries leaves the selection as it was.
    const int index = combo->findData(code);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

void ItemPaneel::kies(const QString& stap, const std::function<void(titemvelden&)>& zet,
                      bool markeert) {
    if (vulBezig || !item_ || !document_)
        return;
    // vastleggen_ stays true for the write and is put back when the scope ends, even if wijzigItem
    // throws.
    const QScopedValueRollback bezig(vastleggen_, true);
    document_->wijzigItem(item_, stap, zet, markeert);
}

std::vector<ItemPaneel::Wijziging> ItemPaneel::openstaand() const {
    std::vector<Wijziging> uit;
    if (!item_)
        return uit;
    const tstarter& item = *item_;
    // Only what the author touched: a control may show a value other than the item's (a
    // percentage above 100 shows as 100) without that being an edit.
    for (const Veldkoppeling& v : velden_) {
        if (!bewerkt_.contains(v.veld))
            continue;
        // A host path typed or pasted ("/home/…") goes in as the guide's own form.
        const std::string tekst = getyptNaarGids(v.veld->tekst());
        // A change is produced only for a field with a handler and only when the text differs from
        // the item's value.
        if (v.handler && item.*v.waarde != tekst)
            uit.push_back({v.stap, [w = v.waarde, tekst](titemvelden& i) { i.*w = tekst; }});
    }
    // The ontop group is filled only for the kinds that show it; hidden, it may still hold an
    // earlier item's values.
    const bool positie = groupBox2_->isVisibleTo(const_cast<ItemPaneel*>(this));
    for (const Getalkoppeling& g : getallen_) {
        // Untouched controls are skipped, as are controls inside the ontop group while it is
        // hidden.
        if (!bewerkt_.contains(g.besturing) || (!positie && groupBox2_->isAncestorOf(g.besturing)))
            continue;
        const int getal = g.besturing->value();
        if (item.*g.waarde != getal)
            uit.push_back({g.stap, [w = g.waarde, getal](titemvelden& i) { i.*w = getal; }});
    }
    return uit;
}

bool ItemPaneel::heeftOpenstaandeWijziging() const {
    return item_ && (commentaar_->gewijzigd() || !openstaand().empty());
}

void ItemPaneel::afsluitenstarter() {
    // The font choices are kept even when no item is shown, for herstelLettertype.
    fontKeuze = commentaar_->werkbalken().cmbFont->currentIndex();
    fontGrootteKeuze = commentaar_->werkbalken().cmbFontSize->currentIndex();
    if (!item_ || !document_)
        return;
    const QScopedValueRollback bezig(vastleggen_, true);
    if (commentaar_->gewijzigd()) {
        // An empty comment is stored as no comment: the flag is off and the optional is empty.
        const bool leeg = commentaar_->telktAlsLeeg();
        std::optional<tRVF> nieuw;
        if (!leeg)
            nieuw = tRVF{commentaar_->bewaar()};
        document_->wijzigItem(item_, QStringLiteral("Commentaar"), [&](titemvelden& i) {
            i.heeftCommentaar = !leeg;
            i.commentaar = nieuw;
            if (!leeg)
                i.commentaarIsRtf = false;
        });
        commentaar_->wisGewijzigd();
    }
    // Gathered before bewerkt_ is cleared, since openstaand reads it.
    const std::vector<Wijziging> wijzigingen = openstaand();
    // Cleared before writing, so the same edits are not gathered a second time.
    bewerkt_.clear();
    for (const Wijziging& w : wijzigingen)
        document_->wijzigItem(item_, w.stap, w.zet, w.markeert);
    // The fields show what the item holds now (a typed host path in its stored form).
    if (!wijzigingen.empty()) {
        // The rollback keeps the zetTekst signals from counting as edits.
        const QScopedValueRollback vullen(vulBezig, true);
        for (const Veldkoppeling& v : velden_)
            v.veld->zetTekst(fromAnsi(item_->*v.waarde));
    }
}

// ---- handlers
// ----------------------------------------------------------------------------------------

void ItemPaneel::ComboBox4Change(int index) {
    const std::int32_t soort = soortVanIndex(index);
    kies(QStringLiteral("Programmakeuze"), [soort](titemvelden& i) { i.programmakeuze = soort; });
    notebook2_->setCurrentIndex(index);
    // Here the Lessen kind also shows the ontop group.
    groupBox2_->setVisible(index == soortTellox || index == soortPlotrix ||
                           index == soortBreinveld || index == soortLessen || index == soortKaart);
    // The refill from the item also empties bewerkt_.
    if (item_ && gids_)
        toonstarter(item_, *gids_);
}

void ItemPaneel::ComboBox2Change(int index) {
    const int code = comboBox2_->itemData(index).toInt();
    // A cleared selection (-1) writes nothing.
    if (index >= 0)
        kies(QStringLiteral("Starten met onderdeel"),
             [code](titemvelden& i) { i.startTellox = code; });
}

void ItemPaneel::ComboBox1Change(int index) {
    const int code = comboBox1_->itemData(index).toInt();
    if (index >= 0)
        kies(QStringLiteral("Starten met onderdeel"),
             [code](titemvelden& i) { i.startPlotrix = code; });
}

void ItemPaneel::LMDCheckBox1Change(bool aan) {
    // Copied into the item without marking the guide modified.
    kies(
        QStringLiteral("Toon"), [aan](titemvelden& i) { i.ontopTonen = aan; }, false);
}

void ItemPaneel::bestandvragenDblClick(BestandVeld* veld) {
    // Falls back to huidigeGids when the panel holds no guide.
    const tstartplanning* gids = gids_ ? gids_ : huidigeGids;
    if (!gids || !veld)
        return;
    try {
        // A Fout is shown to the user and not passed on.
        kvp::bestandvragenDblClick(*gids, veld->tag(), toAnsi(veld->tekst()));
    } catch (const Fout& fout) {
        toonFout(fout);
    }
}

void ItemPaneel::Button2Click() {
    qnExport(&titemvelden::telloxQnBestand, QStringLiteral("qntlx"), QStringLiteral("QNTLX"));
}

void ItemPaneel::Button6Click() {
    qnExport(&titemvelden::plotrixQnBestand, QStringLiteral("qngrf"), QStringLiteral("QNGRF"));
}

// Shared by both export buttons; the member pointer picks the item field that holds the file name.
void ItemPaneel::qnExport(ItemTekst titemvelden::*veld, const QString& extensie,
                          const QString& stap) {
    if (!item_)
        return;
    Dialogen::BestandVraag vraag;
    vraag.titel = QStringLiteral("Opslaan als");
    // Description and pattern separated by "|", for example "*.qntlx|*.qntlx".
    vraag.filter = QStringLiteral("*.%1|*.%1").arg(extensie);
    vraag.standaardExtensie = extensie;
    vraag.voorgesteldeNaam = fromAnsi(item_->*veld);
    const std::optional<QString> naam = dialogen().bewaarBestand(vraag);
    // Cancelled dialog: no name is stored and nothing is written.
    if (!naam)
        return;
    // The name is kept in the item without marking the guide modified.
    const std::string gekozen = toAnsi(*naam);
    // Goes through the document when the panel follows one, otherwise straight into the item.
    if (document_)
        document_->wijzigItem(
            item_, stap, [&](titemvelden& i) { i.*veld = gekozen; }, false);
    else
        item_->*veld = gekozen;
    try {
        Wachtcursor wacht;
        // Written under the name now stored in the item; errors are shown, not passed on.
        schrijfQnBestand(*item_, item_->*veld);
    } catch (const Fout& fout) {
        toonFout(fout);
    }
}

// ---- the comment editor
// ----------------------------------------------------------------------------

void ItemPaneel::herstelLettertype() {
    // Skipped unless the panel is shown within its window.
    if (!isVisibleTo(window()))
        return;
    const Werkbalken& balken = commentaar_->werkbalken();
    // Only the font of new text changes here; an untouched document stays untouched.
    const bool wasGewijzigd = commentaar_->gewijzigd();
    // A negative choice means none was saved, so that combo box is left as it is.
    if (fontKeuze >= 0) {
        balken.cmbFont->setCurrentIndex(fontKeuze);
        commentaar_->cmbFontClick();
    }
    if (fontGrootteKeuze >= 0) {
        balken.cmbFontSize->setCurrentIndex(fontGrootteKeuze);
        commentaar_->cmbFontSizeClick();
    }
    // The font commands may mark the document modified; an unmodified document is set back.
    if (!wasGewijzigd)
        commentaar_->wisGewijzigd();
}

void ItemPaneel::rvfactiveren(tkleur boomKleur) {
    // The guide's colour is converted to the editor's colour type.
    commentaar_->rvfactiveren(naarKleur(boomKleur));
}

void ItemPaneel::vertaalActies() {
    commentaar_->vertaalActies();
}

void ItemPaneel::wisGewijzigd() {
    commentaar_->wisGewijzigd();
}

void ItemPaneel::zetAchtergrond(tkleur kleur) {
    commentaar_->zetAchtergrond(naarKleur(kleur));
}

void ItemPaneel::zetCommentaarAlleenLezen(bool alleenLezen) {
    commentaar_->zetAlleenLezen(alleenLezen);
}

bool ItemPaneel::stijlBijwerken() const {
    return commentaar_->stijlBijwerken();
}

void ItemPaneel::verbergKnoppenVoorSmalScherm() {
    static const char* const namen[] = {
        "ToolButton48", "ToolButton52", "ToolButton55", "ToolButton56",
        "ToolButton58", "ToolButton59", "ToolButton9",  "ToolButton14",
        "ToolButton15", "ToolButton16", "ToolButton23", "ToolButton24",
        "ToolButton25", "ToolButton26", "ToolButton44", "ToolButton29"};
    // A widget on a tool bar is shown and hidden through the bar's action for it.
    for (QToolBar* band : commentaar_->CoolBar1()->findChildren<QToolBar*>())
        for (QAction* a : band->actions())
            if (QWidget* knop = band->widgetForAction(a))
                for (const char* naam : namen)
                    if (knop->objectName() == QLatin1String(naam))
                        a->setVisible(false);
}

} // namespace kvp
