/*
 * Builds the main window and keeps it in step with its GidsDocument. The constructor makes only
 * the frame and the menu bar; bouwAf adds the pages, pop-ups and commands, connects the document's
 * signals and resets the window state, and it runs once, whichever of the constructor, the program
 * or FormActivate calls it first. The first show posts FormActivate, which runs the start-up
 * decision and sets the window up for author or student mode. From then on, guide replacements,
 * field and item changes arrive as document signals and are applied through prepareform and
 * prepform. The student-page background is composed lazily and cached until the size or picture
 * changes.
 */
#include "ui/main/tstarterform.h"

#include "core/gidsbestand.h"
#include "core/gidsdocument.h"
#include "core/padregels.h"
#include "launch/itemstarten.h"
#include "platform/ansi.h"
#include "platform/dialogen.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/starter.h"
#include "settings/instellingen.h"
#include "settings/opstart.h"
#include "ui/look/analoogklok.h"
#include "ui/look/tform2.h"
#include "ui/main/dokpaneel.h"
#include "ui/main/gidscommandos.h"
#include "ui/main/hoofdmenu.h"
#include "ui/main/itemboom.h"
#include "ui/main/itempaneel.h"
#include "ui/main/kopbalk.h"
#include "ui/main/maakpagina.h"
#include "ui/main/studentpagina.h"
#include "ui/main/uiterlijk.h"
#include "ui/main/voorpagina.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextBrowser>
#include <QTimer>

namespace kvp {

namespace {

// The fixed part of every window title; werkTitelBij puts the guide's name in front of it when
// there is one.
const QString titelBasis = QStringLiteral("Kolverpad");

} // namespace

// ---- creating the window
// ------------------------------------------------------------------------------

TstarterForm::TstarterForm(QWidget* ouder, Opbouw opbouw) : QMainWindow(ouder) {
    laadHulpbronnen();
    registreerLettertypen();
    setObjectName(QStringLiteral("starterForm"));
    setFont(vensterLettertype());
    setWindowIcon(QIcon(QStringLiteral(":/kolverpad/kolverpad.png")));
    // The document must exist before maakMenubalk, which is given a reference to it, and before
    // werkTitelBij reads the current guide.
    document_ = std::make_unique<GidsDocument>();
    maakRaam();
    maakMenubalk(*this, acties_, *document_);
    werkTitelBij();
    // With Opbouw::naTonen nothing below the frame exists yet; FormResize and leegBomen check for
    // that.
    if (opbouw == Opbouw::meteen)
        bouwAf();
}

void TstarterForm::bouwAf() {
    // bouwAf may be reached from the constructor, from the program and from FormActivate; only the
    // first call builds.
    if (opgebouwd_)
        return;
    // Set before anything is built, so a nested call made while building returns at once instead
    // of building twice.
    opgebouwd_ = true;
    maakPaginas();
    // The pop-ups are handed controls that exist only after maakPaginas, so that order is
    // required.
    maakPopups(*this, acties_,
               {{treeView1_, student_->treeView2},
                {label21_, label1_},
                {kop_->panel7(), kop_->image1(), kop_->image2(), kop_->image3(), kop_->regel(0),
                 kop_->regel(1), kop_->regel(2)},
                {student_->paintBox4, student_->paintBox10, student_->paintBox2,
                 student_->paintBox5, student_->paintBox8}});
    // The commands get the window and the document by reference; the destructor releases them
    // before the document.
    commandos_ = std::make_unique<GidsCommandos>(*this, *document_, this);
    commandos_->zetMenuKeuzeBewaarder([](bool tonen) { zetMenuTonen(tonen); });
    commandos_->koppel();
    // Connected before FormCreate, so the connections are already in place when FormCreate calls
    // document_->nieuw().
    volgDocument();
    FormCreate();
    if (isVisible()) {
        // Built after the window was shown: the pages show as they would have with it, and the
        // window is laid out as its resize on showing did.
        notebook1_->currentWidget()->show();
        FormResize();
    }
}

void TstarterForm::volgDocument() {
    GidsDocument& d = *document_;
    // The trees first: the window's own handlers find them following the guide already.
    treeView1_->volg(d, ItemBoom::Volgen::alles);
    student_->treeView2->volg(d, ItemBoom::Volgen::alleenVerwijderen);
    paneel_->volg(d);
    // A request to commit pending edits is answered by writing the property panel into the item it
    // shows.
    connect(&d, &GidsDocument::vastleggenGevraagd, this, &TstarterForm::afsluitenstarter);
    connect(&d, &GidsDocument::gidsWordtVervangen, this, &TstarterForm::leegBomen);
    // When the removed item is the one the panel shows, the panel lets go of it, so it never keeps
    // a pointer to an item that is gone.
    connect(&d, &GidsDocument::itemVerwijderd, this, [this](tstarter* item) {
        if (item == paneelItem_ || paneel_->item() == item) {
            paneelItem_ = nullptr;
            paneel_->vergeetItem();
        }
    });
    connect(&d, &GidsDocument::gidsVervangen, this, &TstarterForm::volgNieuweGids);
    connect(&d, &GidsDocument::veldenGewijzigd, this, &TstarterForm::volgVelden);
    connect(&d, &GidsDocument::itemGewijzigd, this, &TstarterForm::volgItem);
    connect(&d, &GidsDocument::nietBewaardGewijzigd, this, &TstarterForm::werkBewaardBij);
    // The panel's own unsaved edit also counts in nietBewaard, so each edit in it refreshes the
    // modified mark.
    connect(paneel_, &ItemPaneel::bewerkt, this, &TstarterForm::werkBewaardBij);
    // A document or web page the desktop could not open after all: the same notice as a program
    // that could not be started.
    connect(&openMeldingen(), &OpenMeldingen::nietGeopend, this,
            [this](const QString& naam) { toonStartmelding(meldingNietGeopend(toAnsi(naam))); });
}

// Made on first use as a child of the window; Qt deletes it with the window.
TForm2& TstarterForm::vormgevingDialoog() {
    if (!form2_)
        form2_ = new TForm2(this);
    return *form2_;
}

// The document signals are cut off before the commands and the document are released, so nothing
// emitted while they are destroyed reaches the window or its trees.
TstarterForm::~TstarterForm() {
    // The tree entries refer to items of the guides; they go first.
    leegBomen();
    document_->disconnect(this);
    document_->disconnect(treeView1_);
    document_->disconnect(student_->treeView2);
    commandos_.reset();
    document_.reset();
}

tstartplanning& TstarterForm::gids() const {
    return document_->gids();
}

int TstarterForm::gidsDiepte() const {
    return document_->diepte();
}

// Page 0 of notebook5_ is this main page; maakPaginas adds the front page as page 1, which
// toonVoorpagina selects.
void TstarterForm::maakRaam() {
    notebook5_ = new QStackedWidget(this);
    notebook5_->setObjectName(QStringLiteral("Notebook5"));
    setCentralWidget(notebook5_);

    auto* hoofd = new DokPaneel(notebook5_, QStringLiteral("Hoofdpagina"));
    kop_ = new KopBalk(hoofd);
    tabSet1_ = new QTabBar(hoofd);
    tabSet1_->setObjectName(QStringLiteral("TabSet1"));
    tabSet1_->setShape(QTabBar::RoundedSouth);
    tabSet1_->setDrawBase(true);
    tabSet1_->addTab(QStringLiteral("Maakomgeving"));
    tabSet1_->addTab(QStringLiteral("Testomgeving en Lay-out"));
    tabSet1_->setExpanding(false);
    notebook1_ = new QStackedWidget(hoofd);
    notebook1_->setObjectName(QStringLiteral("Notebook1"));
    // The header is docked at the top at KopBalk::hoogte, the tab strip 21 pixels high at the
    // bottom, and notebook1_ fills what is left between them.
    hoofd->dok(kop_, Dok::boven, KopBalk::hoogte);
    hoofd->dok(tabSet1_, Dok::onder, 21);
    hoofd->dok(notebook1_, Dok::vullen);
    notebook5_->addWidget(hoofd);
}

// The order of addWidget fixes the indexes used elsewhere: notebook1_ page 0 is authoring, page 1
// the student page, pages 2 and 3 the previews.
void TstarterForm::maakPaginas() {
    auto* maakpagina = new Maakpagina(notebook1_);
    // The page's controls are copied into members so that the window reaches them directly.
    panel1_ = maakpagina->panel1;
    panel4_ = maakpagina->panel4;
    label21_ = maakpagina->label21;
    label1_ = maakpagina->label1;
    treeView1_ = maakpagina->treeView1;
    paneel_ = maakpagina->paneel;
    notebook1_->addWidget(maakpagina);
    // The student page asks for its background through this callback, so the image is composed
    // only when that page draws it.
    student_ =
        new StudentPagina([this]() -> const QImage& { return schermachtergrond(); }, notebook1_);
    notebook1_->addWidget(student_);
    for (const char* naam : {"Voorbeeld1", "Voorbeeld2"}) {
        auto* voorbeeld = new QLabel(notebook1_);
        voorbeeld->setObjectName(QLatin1String(naam));
        voorbeeld->setAlignment(Qt::AlignCenter);
        notebook1_->addWidget(voorbeeld);
    }

    voorpagina_ = new Voorpagina(notebook5_);
    notebook5_->addWidget(voorpagina_);

    connect(tabSet1_, &QTabBar::currentChanged, this, &TstarterForm::TabSet1Change);
    connect(treeView1_, &QTreeWidget::currentItemChanged, this, &TstarterForm::TreeView1Change);
    connect(student_->treeView2, &QTreeWidget::currentItemChanged, this,
            &TstarterForm::TreeView2Change);
    connect(student_, &StudentPagina::starten, this, &TstarterForm::TreeView2DblClick);
    connect(student_, &StudentPagina::hyperlinkGelezen, this, &TstarterForm::hyperlinkGelezen);
    for (Splitter* s : student_->splitters())
        connect(s, &Splitter::verschoven, this, &TstarterForm::naSplitter);
}

// Resets the window state for an empty guide; called once, from bouwAf.
void TstarterForm::FormCreate() {
    gestart_ = false;
    netNogDicht_ = true;
    boomOpbouw_ = false;
    schermachtergrond_ = QImage();
    achtergrondVerouderd_ = true;
    // The panel starts in its filling state; the flag is set here before the new guide is made.
    paneel_->vulBezig = true;
    document_->nieuw();
    notebook1_->setCurrentIndex(0);
    notebook5_->setCurrentIndex(0);
    setWindowState(windowState() | Qt::WindowMaximized);
    // The log-book menu entries start hidden.
    actie(Actie::Printenlogboek1)->setVisible(false);
    actie(Actie::Logboek1)->setVisible(false);
    werkTitelBij();
    try {
        // The program's own folder becomes the current folder; a Fout thrown here is caught and
        // ignored.
        setCurrentFolder(extractFilePath(programFile()));
    } catch (const Fout&) {
        // The program's folder is missing only when the program was removed while running.
    }
}

// ---- first activation
// ------------------------------------------------------------------------------

void TstarterForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The zero-delay timer runs FormActivate from the event loop once this show event is done;
    // after the first start no more are posted.
    if (!gestart_)
        QTimer::singleShot(0, this, &TstarterForm::FormActivate);
}

void TstarterForm::FormActivate() {
    // Checked again because two shows can both post FormActivate before the first one runs.
    if (gestart_)
        return;
    bouwAf();
    starteerstekeer();
    prepareform();
    // On a screen exactly 800 pixels wide the panel hides some of its buttons.
    if (const QScreen* scherm = screen(); scherm && scherm->geometry().width() == 800)
        paneel_->verbergKnoppenVoorSmalScherm();
}

void TstarterForm::starteerstekeer() {
    if (gestart_)
        return;
    gestart_ = true;
    // Settings read before the mode and the menu bar are decided; a Fout from leesInstellingen
    // keeps the defaults.
    try {
        // From here on the program's folder is the current folder.
        leesInstellingen();
    } catch (const Fout&) {
        // Without a program folder the defaults stay.
    }
    paneel_->wisGewijzigd();
    maakModus_ = false;
    toonMenubalk(menuTonen);
    paneel_->rvfactiveren(gids().boomKleur);
    // The start-up decision comes from the command-line arguments given through zetArgumenten.
    const OpstartBesluit besluit = beslisOpstart(argumenten_);
    verlopenGidsenOpenen = besluit.maakModus;
    switch (besluit.gids) {
    case OpstartBesluit::Gids::bestand:
    case OpstartBesluit::Gids::webadres:
        try {
            // The wait cursor lives in the try block, so an exception ends it before toonFout
            // shows the message.
            Wachtcursor wacht;
            GeopendeGids g = openOpstartGids(besluit, toonWaarschuwing);
            if (g.gids) {
                // volgt_ is still false here, so volgNieuweGids ignores this replacement;
                // zetNestingMenus is called directly, and richtModusIn below fills the trees.
                document_->vervang(std::move(g.gids));
                zetNestingMenus();
            }
        } catch (const Fout& fout) {
            toonFout(fout);
        }
        break;
    case OpstartBesluit::Gids::voorpagina:
        toonVoorpagina();
        break;
    case OpstartBesluit::Gids::nieuw:
        // A start with a file that does not exist keeps the new, empty guide and names the missing
        // file.
        if (!besluit.ontbreekt.empty())
            toonFout(
                QStringLiteral("Het bestand %1 bestaat niet.").arg(toonNaam(besluit.ontbreekt)));
        break;
    }
    richtModusIn(besluit.maakModus);
    zetPopupRechten();
    // From here on the window follows every guide that takes the place of this one.
    volgt_ = true;
}

// Sets both the window's flag and the namespace-wide kvp::maakModus; each branch ends by
// committing the panel and selecting the page of its mode.
void TstarterForm::richtModusIn(bool maakModus) {
    maakModus_ = maakModus;
    kvp::maakModus = maakModus;
    if (maakModus) {
        vultreeview(*treeView1_, gids());
        prepareform();
        afsluitenstarter();
        tabSet1_->show();
        if (tabSet1_->currentIndex() != 0)
            tabSet1_->setCurrentIndex(0);
        for (Splitter* s : student_->splitters())
            s->show();
        student_->schik();
        return;
    }
    tabSet1_->hide();
    // The student page is selected directly because the tab strip is hidden and cannot be used to
    // switch.
    notebook1_->setCurrentIndex(1);
    vultreeview(*treeView1_, gids());
    vulStudentBoom();
    prepareform();
    actie(Actie::Nieuw1)->setVisible(false);
    // Publishing is the author's.
    actie(Actie::Publiceren1)->setVisible(false);
    actie(Actie::Publicerenpakket1)->setVisible(false);
    afsluitenstarter();
    // The hidden tab strip's index is kept at 1 as well, so it matches the page that shows.
    if (tabSet1_->currentIndex() != 1)
        tabSet1_->setCurrentIndex(1);
    for (Splitter* s : student_->splitters())
        s->hide();
    student_->schik();
    student_->panel2->schik();
    for (Actie menu : {Actie::Bewerken1, Actie::Plekprogrammas1, Actie::Paden1, Actie::Vormgeving1,
                       Actie::Controle1})
        actie(menu)->setVisible(false);
    // Students change nothing: nothing to undo, and the keys stay with the controls.
    for (Actie stap : {Actie::Ongedaanmaken1, Actie::Opnieuw1})
        actie(stap)->setEnabled(false);
    actie(Actie::Inifile1)->setVisible(false);
    actie(Actie::Opties1)->setVisible(true);
    actie(Actie::Logboek2)->setChecked(true);
    pasPaginasAan();
    FormResize();
}

void TstarterForm::toonMenubalk(bool tonen) {
    menuBar()->setVisible(tonen);
}

void TstarterForm::toonVoorpagina() {
    // A copy of the built-in picture is kept in voorpaginaBeeld_ and handed to the front page.
    voorpaginaBeeld_ = Voorpagina::ingebouwdBeeld();
    voorpagina_->zetBeeld(voorpaginaBeeld_);
    notebook5_->setCurrentIndex(1);
}

// ---- the guides ------------------------------------------------------------------------------

void TstarterForm::leegBomen() {
    // Also runs from the destructor, where bouwAf may never have run (Opbouw::naTonen), so any of
    // the trees and the panel may still be null.
    for (ItemBoom* boom : {treeView1_, student_ ? student_->treeView2 : nullptr})
        if (boom)
            boom->leeg();
    paneelItem_ = nullptr;
    if (paneel_)
        paneel_->vergeetItem();
}

void TstarterForm::zetNestingMenus() {
    // Only the top guide has no oudergids; in a nested guide Open is disabled, and in author mode
    // so are the tabs and the look commands.
    const bool bovenste = gids().oudergids == nullptr;
    actie(Actie::Open1)->setEnabled(bovenste);
    if (maakModus_) {
        tabSet1_->setEnabled(bovenste);
        zetVormgevingBewerkbaar(bovenste);
    }
}

void TstarterForm::zetVormgevingBewerkbaar(bool bewerkbaar) {
    // The look of a nested guide is its own author's; it is not edited from here.
    actie(Actie::Plek1)->setEnabled(bewerkbaar);
    // The button is looked up by object name; when the page has none, nothing changes.
    if (auto* knop = panel1_->findChild<QPushButton*>(QStringLiteral("BitBtn3")))
        knop->setEnabled(bewerkbaar);
}

void TstarterForm::zetLogboekVinkjes() {
    actie(Actie::Logboek1)->setChecked(gids().logboek);
    actie(Actie::Logboek2)->setChecked(gids().logboek);
}

// ---- following the document
// ---------------------------------------------------------------------------

void TstarterForm::volgNieuweGids() {
    // Replacements before the first activation has finished are left to starteerstekeer.
    if (!volgt_)
        return;
    zetNestingMenus();
    student_->panel3->hide();
    student_->panel2->schik();
    notebook5_->setCurrentIndex(0);
    // The student tree is refilled only when it can be seen: in student mode, or in author mode
    // while the student page shows.
    const bool student = !maakModus_ || studentpaginaToont();
    if (student)
        vulStudentBoom();
    // A guide returned to selects the item that was started; any other its first item.
    if (!gids().terugItem) {
        if (treeView1_->topLevelItemCount() > 0)
            treeView1_->setCurrentItem(treeView1_->topLevelItem(0));
        ItemBoom* boom2 = student_->treeView2;
        if (student && boom2->topLevelItemCount() > 0)
            boom2->setCurrentItem(boom2->topLevelItem(0));
    }
    prepareform();
    zetPopupRechten();
    paintagain();
    werkBewaardBij();
}

void TstarterForm::volgVelden() {
    pasVormgevingToe();
    FormResize();
    // Restrictions are shown again only when they already were.
    if (rechtenGetoond_)
        toonrechten();
    zetPopupRechten();
}

void TstarterForm::volgItem(tstarter* item) {
    // Only the item currently selected in the student tree is shown again; changes to other items
    // wait until they are selected.
    if (studentpaginaToont() && ItemBoom::itemVan(student_->treeView2->currentItem()) == item)
        toonstarter2();
}

bool TstarterForm::nietBewaard() const {
    // Always false in student mode; in author mode an edit still held in the panel counts as
    // unsaved.
    return maakModus_ && (document_->nietBewaard() || heeftOpenstaandeWijziging());
}

bool TstarterForm::heeftOpenstaandeWijziging() const {
    // The panel's pending edit counts only while the authoring page shows.
    return paneel_ && !studentpaginaToont() && paneel_->heeftOpenstaandeWijziging();
}

void TstarterForm::werkBewaardBij() {
    // setWindowModified fills in the "[*]" placed in the title by werkTitelBij.
    setWindowModified(nietBewaard());
}

// ---- New, Open
// ------------------------------------------------------------------------------------

void TstarterForm::toonMaakpagina() {
    notebook5_->setCurrentIndex(0);
    if (maakModus_ && tabSet1_->currentIndex() != 0)
        tabSet1_->setCurrentIndex(0);
}

bool TstarterForm::openGidsBestand(const QString& naam) {
    // The guide is read into a new object; the current one is replaced only when that worked and
    // the file is a guide this program may show in its place.
    try {
        // Held in an optional so the callback can end the wait cursor before the checks and the
        // page switch; on an exception it ends when the try block unwinds.
        std::optional<Wachtcursor> wacht(std::in_place);
        return document_->open(toAnsi(naam), toonWaarschuwing, [&](tstartplanning& nieuw) {
            wacht.reset();
            // The reader leaves the child lists filled: the search for base software walks them.
            controleerBasisprogrammas(nieuw);
            toonMaakpagina();
        });
    } catch (const Fout& fout) {
        toonFout(fout);
    } catch (const std::exception& fout) {
        // Any other standard exception is shown with its what() text, read as local 8-bit.
        toonFout(QString::fromLocal8Bit(fout.what()));
    }
    // Only an exception reaches this point; otherwise the document's answer is returned above.
    return false;
}

void TstarterForm::toonGeopendeGids(std::unique_ptr<tstartplanning> nieuw) {
    // The authoring page is brought forward before the document replaces the guide.
    toonMaakpagina();
    document_->vervang(std::move(nieuw));
}

// ---- closing and nested guides
// ------------------------------------------------------------------------

void TstarterForm::closeEvent(QCloseEvent* event) {
    // Closing a nested guide returns to the guide it was entered from (only its own edits are at
    // stake); closing the top guide ends the program.
    const bool genest = gids().oudergids != nullptr;
    // A nested guide asks only about its own edits (huidige); the top guide asks about the whole
    // chain (keten). Refusing keeps the window open.
    if (!commandos_->vraagWijzigingenOpslaan(genest ? GidsCommandos::Omvang::huidige
                                                    : GidsCommandos::Omvang::keten)) {
        event->ignore();
        return;
    }
    // With a nested guide open, closing returns to the calling guide and the window stays open.
    if (keerTerugNaarOudergids()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool TstarterForm::keerTerugNaarOudergids() {
    return document_->keerTerug();
}

void TstarterForm::voorbereidGeneste(tstarter* item) {
    // The item is stored in the calling guide, so prepareform selects it again when that guide
    // becomes current.
    gids().terugItem = item;
    // The panel is committed before the calling guide is left behind.
    afsluitenstarter();
    if (maakModus_)
        tabSet1_->setEnabled(false);
}

void TstarterForm::neemGenesteGidsAan(std::unique_ptr<tstartplanning> genest) {
    document_->betreed(std::move(genest));
}

void TstarterForm::herstelNaMislukteGeneste() {
    // The calling guide stays current as it was, with its own place in the chain.
    zetNestingMenus();
}

void TstarterForm::verlaatGids() {
    commandos_->verlaatGids();
}

// ---- applying the guide to the window
// --------------------------------------------------------------------

void TstarterForm::prepareform() {
    // The layout is refreshed before the guide's texts and colours are applied, and prepform
    // refreshes it again at its end.
    FormResize();
    actie(Actie::toonklok1)->setChecked(gids().toonKlok);
    actie(Actie::tekstencentreren1)->setChecked(gids().kopCentreren);
    prepform();
    QTreeWidgetItem* kies = nullptr;
    // On returning from a nested guide, the item that started it is selected; otherwise the tree's
    // top entry.
    if (gids().terugItem)
        kies = treeView1_->ingangVan(gids().terugItem);
    else
        kies = treeView1_->bovenste();
    if (kies)
        treeView1_->setCurrentItem(kies);
    paintagain();
    // The item is shown on whichever page is visible: the student page or the property panel.
    if (studentpaginaToont())
        toonstarter2();
    else
        toonstarter();
}

void TstarterForm::prepform() {
    // Copies the guide's titles, colours, fonts and layout onto the controls of both pages and the
    // header.
    const tstartplanning& g = gids();
    kop_->zetTeksten(g);
    const QString titel = fromAnsi(g.titel);
    const QString subtitel = fromAnsi(g.subtitel);
    label21_->setText(titel);
    student_->label35->setText(titel);
    label1_->setText(subtitel);
    student_->label36->setText(subtitel);
    for (QWidget* w :
         {static_cast<QWidget*>(treeView1_), static_cast<QWidget*>(student_->treeView2),
          static_cast<QWidget*>(student_->richedit5)})
        kleurAchtergrond(w, g.boomKleur);
    paneel_->zetAchtergrond(g.boomKleur);
    for (QWidget* w :
         {static_cast<QWidget*>(label1_), static_cast<QWidget*>(student_->label36),
          static_cast<QWidget*>(label21_), static_cast<QWidget*>(student_->label35),
          static_cast<QWidget*>(student_->label11), static_cast<QWidget*>(student_->panel3),
          static_cast<QWidget*>(student_->panel13)})
        kleurAchtergrond(w, g.titelKleur);
    zetLettertype(label1_, g.fontSubtitel);
    zetLettertype(student_->label36, g.fontSubtitel);
    zetLettertype(student_->label11, g.fontCommentaarKop);
    zetLettertype(label21_, g.fontTitel);
    zetLettertype(student_->label35, g.fontTitel);
    zetLettertype(treeView1_, g.fontBoom);
    zetLettertype(student_->treeView2, g.fontBoom);
    student_->pasLabelsAan();

    zetIndeling(indelingVan(g));
    zetLogboekVinkjes();

    // Only marks the background as stale; it is composed when the student page next asks for it.
    stelAchtergrondSamen();
    werkTitelBij();
    toonklok();
    toonkop();
    FormResize();
}

tindeling TstarterForm::leesIndeling() const {
    return student_->leesIndeling(*kop_);
}

void TstarterForm::zetIndeling(const tindeling& indeling) {
    student_->zetIndeling(indeling);
    if (auto* pagina = qobject_cast<DokPaneel*>(panel4_->parentWidget()))
        pagina->zetMaat(panel4_, indeling.boomBreedte);
}

void TstarterForm::werkTitelBij() {
    // "[*]" is where the desktop shows that the guide has unsaved edits.
    const tstartplanning* g = document_ ? &document_->gids() : nullptr;
    // Without a file name the title is the bare program name, for example "Kolverpad[*]"; a file
    // les.kvp gives "les.kvp[*]  -  Kolverpad", an internet guide "name[*] - Kolverpad".
    if (!g || g->bestandsnaam.empty())
        setWindowTitle(titelBasis + QStringLiteral("[*]"));
    else if (g->vanInternet)
        setWindowTitle(fromAnsi(naamUitAdres(g->volledigPad)) + QStringLiteral("[*] - ") +
                       titelBasis);
    else
        setWindowTitle(fromAnsi(extractFileName(g->bestandsnaam)) + QStringLiteral("[*]  -  ") +
                       titelBasis);
    werkBewaardBij();
}

void TstarterForm::toonkop() {
    kop_->toonkop(gids());
}

void TstarterForm::toonklok() {
    kop_->toonklok(gids());
}

void TstarterForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TstarterForm::pasPaginasAan() {
    // Every page of the two page stacks has the stack's size, shown or not, so the sizes read
    // from the student page are right while the authoring page shows.
    for (QStackedWidget* stapel : {notebook5_, notebook1_}) {
        for (int i = 0; i < stapel->count(); ++i) {
            QWidget* pagina = stapel->widget(i);
            // Only a page whose geometry differs is resized, so no needless resize events are
            // sent.
            if (pagina->geometry() != stapel->rect())
                pagina->setGeometry(stapel->rect());
            if (auto* dok = qobject_cast<DokPaneel*>(pagina))
                dok->schik();
        }
    }
}

void TstarterForm::FormResize() {
    // Resizes that arrive before bouwAf, or without a document, are ignored.
    if (!document_ || !opgebouwd_)
        return;
    try {
        pasPaginasAan();
        stelAchtergrondSamen();
        kop_->hercentreer(gids());
        pasVulvlakAan();
        paintagain();
    } catch (...) {
        // A failure while re-laying the window leaves the previous layout.
    }
}

void TstarterForm::stelAchtergrondSamen() {
    // Any size or picture change makes the next call of schermachtergrond compose a new image.
    achtergrondVerouderd_ = true;
}

const QImage& TstarterForm::schermachtergrond() const {
    // The background covers the full window width and the height of the inner page stack.
    const QSize maat(width(), notebook1_->height());
    // An empty size returns the stored image unchanged; a fresh one at the same size is reused.
    if (maat.isEmpty() || (!achtergrondVerouderd_ && schermachtergrond_.size() == maat))
        return schermachtergrond_;
    const tstartplanning& g = gids();
    const QByteArray* bytes = nullptr;
    const char* formaat = nullptr;
    // A BMP picture wins over a JPG one; with neither, or with bytes that do not decode, the
    // background is plain blue.
    if (g.achtergrondBmp && !g.achtergrondBmp->bytes.isEmpty()) {
        bytes = &g.achtergrondBmp->bytes;
        formaat = "BMP";
    } else if (g.achtergrondJpg && !g.achtergrondJpg->bytes.isEmpty()) {
        bytes = &g.achtergrondJpg->bytes;
        formaat = "JPG";
    }
    // The decoded picture lives only while the background is composed: it is as large as the
    // background itself, and composing happens only when the size or the picture changes.
    const QImage bron = bytes ? QImage::fromData(*bytes, formaat) : QImage();
    QImage nieuw(maat, QImage::Format_RGB32);
    if (bron.isNull()) {
        nieuw.fill(naarKleur(clBlue));
    } else {
        QPainter p(&nieuw);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture is stretched over the whole rectangle without keeping its proportions: a 640
        // by 480 picture on a 1024 by 700 background is scaled by 1.6 across and about 1.46 down.
        p.drawImage(nieuw.rect(), bron);
    }
    schermachtergrond_ = nieuw;
    achtergrondVerouderd_ = false;
    return schermachtergrond_;
}

void TstarterForm::paintagain() {
    // update() only schedules repaints; the background areas, the student tree, the clock, the
    // header and the titles draw later in the event loop.
    for (AchtergrondVlak* v : student_->vlakken())
        v->update();
    student_->treeView2->viewport()->update();
    kop_->klok()->update();
    kop_->image1()->update();
    kop_->panel7()->update();
    kop_->update();
    student_->label35->update();
    student_->label36->update();
}

} // namespace kvp
