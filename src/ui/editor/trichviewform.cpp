/*
 * The main window of the rich-text editor: an RvEditor below a ruler, three toolbar rows, menus
 * and a status bar, all driven by the shared RichViewActies set from richViewActies(). The window
 * registers its editor with that set and makes it the target again whenever it is shown,
 * activated, or a shortcut or link fires, because the same actions also serve the main window.
 * Gebruik sets the role: the word processor loads a .rvf file named on the command line at its
 * first show, the overview clears its modified flag, and the guide comment skips the close
 * question. A guarded static pointer holds one word-processor instance, and toonModaal runs a
 * local event loop until the window emits gesloten.
 */
#include "ui/editor/trichviewform.h"

#include "ui/editor/editorpaden.h"
#include "ui/editor/lettertypekeuze.h"
#include "ui/editor/liniaal.h"
#include "ui/editor/menubalktoetsen.h"
#include "ui/editor/richviewacties.h"
#include "ui/editor/rveditor.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace kvp {

namespace {

// Appended to every title that titelBijwerken builds.
const QString titelEinde = QStringLiteral(" - RVF texteditor");

QPointer<Trichviewform>& instantie() {
    // A QPointer becomes null once the window is deleted, and tekstverwerker then builds a new
    // one.
    static QPointer<Trichviewform> venster;
    return venster;
}

} // namespace

Trichviewform::Trichviewform(Gebruik gebruik, QWidget* ouder)
    : QMainWindow(ouder, Qt::Window), gebruik_(gebruik), acties_(richViewActies()) {
    setObjectName(QStringLiteral("richviewform"));
    setWindowTitle(QStringLiteral("RVF texteditor"));
    resize(900, 650);
    setContextMenuPolicy(Qt::NoContextMenu);

    editor_ = new RvEditor(this);
    editor_->setObjectName(QStringLiteral("editor"));
    editor_->document()->setDocumentMargin(8);
    liniaal_ = new Liniaal(this);
    // The ruler follows this editor and starts with the page margins held by the shared action
    // set.
    liniaal_->koppel(editor_);
    const auto [links, rechts] = acties_.paginaMarges();
    liniaal_->zetMarges(links, rechts);
    auto* midden = new QWidget(this);
    auto* laag = new QVBoxLayout(midden);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(0);
    laag->addWidget(liniaal_);
    laag->addWidget(editor_, 1);
    setCentralWidget(midden);

    balken_ = maakWerkbalken(acties_, this);
    addToolBar(Qt::TopToolBarArea, balken_.ToolBar1);
    // Each break starts a new row, so the three toolbars are stacked.
    addToolBarBreak();
    addToolBar(Qt::TopToolBarArea, balken_.ToolBar2);
    addToolBarBreak();
    addToolBar(Qt::TopToolBarArea, balken_.ToolBar3);
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(status);

    acties_.registreer(editor_);
    acties_.zetDoel(editor_);

    // 1-2. Hooks into the shared set; Qt drops them with this window, the destructor as well.
    haken_ << connect(&acties_, &RichViewActies::documentBestandGewijzigd, this,
                      &Trichviewform::titelBijwerken);
    houdKleurknoppenVast(balken_, acties_, editor_);
    connect(&acties_, &RichViewActies::margesGewijzigd, liniaal_, &Liniaal::zetMarges);
    connect(editor_, &RvEditor::linkGevolgd, this, &Trichviewform::editorJump);
    // 3. The combo boxes complete nothing (maakWerkbalken); their handlers:
    keuze_ = new LettertypeKeuze(balken_.cmbFont, balken_.cmbFontSize, editor_, acties_, this);
    // 4.
    acties_.voegLettertypeSoortenToe();
    // 5.
    acties_.nieuwDocument(editor_);
    // Runs after the new document is set up, so the combo boxes show its starting style.
    editorCurTextStyleChanged();
    // 6.
    maakMenus();
    // Comes after maakMenus, because it looks up the "mitExit" action made there by its object
    // name.
    maakSneltoetsen();
    // 7.
    editor_->document()->setModified(false);
    eersteActivering_ = true;
    editor_->setFocus();
}

Trichviewform::~Trichviewform() {
    // The hooks kept in haken_ are undone, and the editor is removed from the shared set, which
    // outlives this window.
    for (const auto& h : haken_)
        disconnect(h);
    acties_.afmelden(editor_);
}

QStatusBar* Trichviewform::StatusBar1() const {
    return statusBar();
}

bool Trichviewform::stijlBijwerken() const {
    // False while keuze_ does not exist yet.
    return keuze_ && keuze_->stijlBijwerken();
}

void Trichviewform::maakMenus() {
    using A = RichViewActies;
    auto menu = [this](QMenu* ouder, const QString& naam, const QString& titel) {
        // With no parent menu the menu goes on the menu bar; otherwise it becomes a submenu. Its
        // object name is set either way.
        QMenu* m = ouder ? ouder->addMenu(titel) : menuBar()->addMenu(titel);
        m->setObjectName(naam);
        return m;
    };
    auto voeg = [this](QMenu* m, std::initializer_list<int> acties) {
        for (int a : acties) {
            // A negative entry, such as streep, adds a separator instead of an action.
            if (a < 0)
                m->addSeparator();
            else
                m->addAction(acties_.actie(A::Actie(a)));
        }
    };
    constexpr int streep = -1;

    QMenu* bestand = menu(nullptr, QStringLiteral("mitFile"), QStringLiteral("&Bestand"));
    voeg(bestand, {A::nieuw, A::openen, A::opslaan, A::opslaanAls, A::exporteren, streep,
                   A::paginaInstellingen, A::afdrukvoorbeeld, A::afdrukken, streep});
    // Exit is this window's own action, not one from the shared set, so it is connected here.
    QAction* afsluiten = bestand->addAction(QStringLiteral("&Afsluiten"));
    afsluiten->setObjectName(QStringLiteral("mitExit"));
    connect(afsluiten, &QAction::triggered, this, &Trichviewform::mitExitClick);

    voeg(menu(nullptr, QStringLiteral("mitEdit"), QStringLiteral("&Wijzig")),
         {A::ongedaanMaken, A::opnieuwUitvoeren, streep, A::knippen, A::kopieren, A::plakken,
          A::plakkenSpeciaal, streep, A::zoeken, A::zoekVolgende, A::vervangen, streep,
          A::hoofdlettersWisselen, streep, A::paginaEindeInvoegen, A::paginaEindeVerwijderen,
          streep, A::allesSelecteren});

    voeg(menu(nullptr, QStringLiteral("mitPara"), QStringLiteral("&Paragraaf")),
         {A::paragraaf,
          A::paragraafRanden,
          streep,
          A::uitlijnenLinks,
          A::centreren,
          A::uitlijnenRechts,
          A::uitvullen,
          streep,
          A::opsommingEnNummering,
          A::opsomming,
          A::nummering,
          streep,
          A::woordAfbreken,
          streep,
          A::inspringenVerkleinen,
          A::inspringenVergroten,
          streep,
          A::regelruimte1,
          A::regelruimte15,
          A::regelruimte2,
          streep,
          A::paragraafKleur});

    QMenu* font = menu(nullptr, QStringLiteral("mitFont"), QStringLiteral("Le&ttertype"));
    voeg(font, {A::lettertype, A::lettertypeUitgebreid, streep});
    voeg(menu(font, QStringLiteral("mitFontStyle"), QStringLiteral("Stijl")),
         {A::vet, A::schuin, A::onderstreept, A::doorhalen, streep, A::hoofdletters,
          A::bovenstreep});
    voeg(menu(font, QStringLiteral("mitFontSize"), QStringLiteral("&Grootte")),
         {A::verkleinen, A::vergroten, streep, A::verkleinenPunt, A::vergrotenPunt});
    voeg(font, {A::tekstKleur, A::tekstAchtergrondKleur});

    voeg(menu(nullptr, QStringLiteral("mitFormat"), QStringLiteral("&Beeld")),
         {A::achtergrond, A::achtergrondKleur, streep, A::vulKleur, A::objectEigenschappen});

    voeg(menu(nullptr, QStringLiteral("mitInsert"), QStringLiteral("&Invoegen")),
         {A::bestandInvoegen, A::illustratie, A::horizontaleLijn, A::hyperlink, A::symbool});

    QMenu* tabel = menu(nullptr, QStringLiteral("mitTable"), QStringLiteral("&Tabel"));
    voeg(tabel,
         {A::tabelInvoegen, streep, A::kolomLinks, A::kolomRechts, streep, A::rijBoven, A::rijOnder,
          streep, A::rijenVerwijderen, A::kolommenVerwijderen, A::tabelVerwijderen, streep});
    voeg(menu(tabel, QStringLiteral("mitTableSelect"), QStringLiteral("S&elect")),
         {A::selecteerTabel, A::selecteerKolommen, A::selecteerRijen, A::selecteerCel});
    tabel->addSeparator();
    voeg(menu(tabel, QStringLiteral("mitTableAlign"), QStringLiteral("Align Cell Contents")),
         {A::celBoven, A::celMidden, A::celOnder, A::celStandaard});
    voeg(menu(tabel, QStringLiteral("mitTableBorders"), QStringLiteral("Cell Borders")),
         {A::randLinks, A::randBoven, A::randRechts, A::randOnder, A::randAlle, A::randGeen});
    voeg(tabel, {streep, A::cellenSplitsen, A::cellenSamenvoegen, streep, A::rasterTonen, streep,
                 A::tabelEigenschappen});
}

void Trichviewform::maakSneltoetsen() {
    // The document and search commands get their keys in this window only: the shared actions
    // also sit on the main window, whose own commands use these keys.
    using A = RichViewActies;
    const std::pair<QKeySequence::StandardKey, A::Actie> toetsen[] = {
        {QKeySequence::New, A::nieuw},
        {QKeySequence::Open, A::openen},
        {QKeySequence::Save, A::opslaan},
        {QKeySequence::SaveAs, A::opslaanAls},
        {QKeySequence::Print, A::afdrukken},
        {QKeySequence::Find, A::zoeken},
        {QKeySequence::FindNext, A::zoekVolgende},
        {QKeySequence::Replace, A::vervangen}};
    for (const auto& [toets, actie] : toetsen) {
        // A standard key may have more than one binding on this desktop (F3 and Ctrl+G).
        for (const QKeySequence& binding : standaardToetsen(toets)) {
            auto* s = new QShortcut(binding, this);
            QAction* a = acties_.actie(actie);
            // Each shortcut belongs to this window. It triggers the shared action only when that
            // action is enabled.
            connect(s, &QShortcut::activated, a, [this, a] {
                // The window's own document, also when the focus is in a font box.
                acties_.zetDoel(editor_);
                if (a->isEnabled())
                    a->trigger();
            });
        }
    }
    // "Afsluiten" closes the window, as the desktop's close key does.
    if (QAction* afsluiten = findChild<QAction*>(QStringLiteral("mitExit")))
        afsluiten->setShortcuts(standaardToetsen(QKeySequence::Close));
    new MenubalkToetsen(this);
}

void Trichviewform::titelBijwerken(QTextEdit* editor, const QString& bestandsnaam, bool gewijzigd) {
    if (editor != editor_)
        return;
    QString titel = bestandsnaamDeel(bestandsnaam);
    if (titel.isEmpty())
        titel = gebruik_ == Gebruik::gidsCommentaar ? QStringLiteral("Commentaar")
                                                    : QStringLiteral("Naamloos");
    // The print title is set before " (*)" is added, so the marker never appears on the printout.
    acties_.zetAfdruktitel(titel);
    if (gewijzigd)
        titel += QStringLiteral(" (*)");
    // For example, a name part "brief" with unsaved changes gives "brief (*) - RVF texteditor".
    setWindowTitle(titel + titelEinde);
}

void Trichviewform::FormActivate() {
    // Cleared at once, so showEvent calls this method only on the first show.
    eersteActivering_ = false;
    if (gebruik_ == Gebruik::gidsCommentaar)
        return;
    if (gebruik_ == Gebruik::overzicht) {
        // The overview was written by the program, not by the user: nothing to save yet.
        editor_->document()->setModified(false);
        return;
    }
    const QStringList argumenten = QCoreApplication::arguments();
    // Without a first program argument there is no file to open.
    if (argumenten.size() < 2)
        return;
    const QString gegeven = naarWindows(argumenten.at(1));
    const QString naam = gegeven.toLower();
    // The extension is taken from the lower-cased name, so ".RVF" is accepted as well.
    if (extensieVan(naam) != QLatin1String(".rvf"))
        return;
    // Names are compared without regard to case (the host lookup finds the file whatever the
    // case); the name keeps the spelling it was given in.
    const QString gevonden = QFileInfo(naarHost(gegeven)).isFile() ? gegeven
                             : QFileInfo(naarHost(naam)).isFile()  ? naam
                                                                   : QString();
    if (gevonden.isEmpty())
        return;
    if (acties_.laadBestand(editor_, gevonden))
        setWindowTitle(bestandsnaamDeel(naam) + QStringLiteral("- RVF editor"));
}

void Trichviewform::editorCurTextStyleChanged() {
    // Does nothing before keuze_ exists; the same goes for the two click handlers below.
    if (keuze_)
        keuze_->toonHuidigeStijl();
}

void Trichviewform::cmbFontClick() {
    if (keuze_)
        keuze_->lettertypeGekozen();
}

void Trichviewform::cmbFontSizeClick() {
    if (keuze_)
        keuze_->grootteGekozen();
}

void Trichviewform::editorJump(const QString& doel) {
    // The target is set first, so the link is followed in this window's document.
    acties_.zetDoel(editor_);
    acties_.volgLink(doel);
}

void Trichviewform::mitExitClick() {
    close();
}

void Trichviewform::closeEvent(QCloseEvent* e) {
    // The guide's comment is not a file: it goes back into the guide, nothing to ask.
    if (gebruik_ != Gebruik::gidsCommentaar && !acties_.magSluiten(editor_)) {
        // Ignoring the event keeps the window open when magSluiten refuses.
        e->ignore();
        return;
    }
    e->accept();
    // gesloten ends the event loop in toonModaal.
    emit gesloten();
}

void Trichviewform::plaatsBijEigenaar() {
    // Not larger than the screen leaves room for, centred on the window it was opened from.
    const QWidget* eigenaar = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* scherm = eigenaar ? eigenaar->screen() : screen();
    if (!scherm)
        return;
    const QRect ruimte = scherm->availableGeometry();
    // The frame size (title bar and borders) is taken off, so the whole outer window fits. For
    // example, with 1920x1040 available and a 16x39 frame, the window is at most 1904x1001.
    const QSize rand = frameGeometry().size() - size();
    resize(size().boundedTo(ruimte.size() - rand));
    QRect doel(QPoint(), frameGeometry().size());
    doel.moveCenter(eigenaar ? eigenaar->frameGeometry().center() : ruimte.center());
    // Kept on the screen as a whole.
    doel.moveLeft(std::clamp(doel.left(), ruimte.left(),
                             std::max(ruimte.left(), ruimte.right() - doel.width() + 1)));
    doel.moveTop(std::clamp(doel.top(), ruimte.top(),
                            std::max(ruimte.top(), ruimte.bottom() - doel.height() + 1)));
    move(doel.topLeft());
}

void Trichviewform::showEvent(QShowEvent* e) {
    // Placed once, and only on a show the program asked for, not on a spontaneous one from the
    // window system.
    if (!geplaatst_ && !e->spontaneous()) {
        geplaatst_ = true;
        plaatsBijEigenaar();
    }
    QMainWindow::showEvent(e);
    // Each show makes this editor the target of the shared actions again.
    acties_.zetDoel(editor_);
    editor_->setFocus();
    // The first show, and only that one, runs the role-specific start in FormActivate.
    if (eersteActivering_)
        FormActivate();
}

void Trichviewform::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Activating this window takes the shared actions back from whichever editor had them.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        acties_.zetDoel(editor_);
}

void Trichviewform::toonModaal() {
    setWindowModality(Qt::ApplicationModal);
    QEventLoop lus;
    const auto verbinding = connect(this, &Trichviewform::gesloten, &lus, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    // When the window did not become visible there is no loop to wait in, because no close will
    // end it.
    if (isVisible())
        lus.exec(QEventLoop::DialogExec);
    disconnect(verbinding);
    // After the loop the window is made non-modal again, so a later plain show is not modal.
    setWindowModality(Qt::NonModal);
}

// ---- instances ------------------------------------------------------------------------------

Trichviewform& tekstverwerker(QWidget* eigenaar) {
    QPointer<Trichviewform>& v = instantie();
    if (!v) {
        v = new Trichviewform(Trichviewform::Gebruik::tekstverwerker, eigenaar);
        // Without an owner no parent deletes the window, so it is deleted when the application is
        // about to quit; with an owner, the parent deletes it.
        if (!eigenaar)
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, v.data(), &QObject::deleteLater);
    }
    return *v;
}

void geefTekstverwerkerVrij() {
    // Deleting through the QPointer does nothing when there is no instance, and it nulls the
    // pointer for the next tekstverwerker call.
    delete instantie().data();
}

void toonTekstverwerker(QWidget* eigenaar) {
    RichViewActies& acties = richViewActies();
    const QColor vorige = acties.standaardAchtergrond();
    // The shared default background is white only while the modal editor runs; the earlier value
    // comes back after toonModaal returns.
    acties.zetStandaardAchtergrond(Qt::white);
    tekstverwerker(eigenaar).toonModaal();
    acties.zetStandaardAchtergrond(vorige);
}

std::unique_ptr<Trichviewform> maakOverzichtvenster(QWidget* ouder) {
    // Each call makes a separate overview window that the caller owns; it is not the shared
    // word-processor instance.
    return std::make_unique<Trichviewform>(Trichviewform::Gebruik::overzicht, ouder);
}

} // namespace kvp
