#include "ui/main/tstarterform.h"

#include "core/boomwandelingen.h"
#include "core/gidsbestand.h"
#include "core/gidsdocument.h"
#include "core/padregels.h"
#include "core/rechten.h"
#include "launch/itemstarten.h"
#include "platform/ansi.h"
#include "platform/dialogen.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/starter.h"
#include "settings/instellingen.h"
#include "settings/opstart.h"
#include "ui/editor/menubalktoetsen.h"
#include "ui/look/analoogklok.h"
#include "ui/look/tform2.h"
#include "ui/main/dokpaneel.h"
#include "ui/main/gidscommandos.h"
#include "ui/main/itemboom.h"
#include "ui/main/itempaneel.h"
#include "ui/main/kopbalk.h"
#include "ui/main/studentpagina.h"
#include "ui/main/uiterlijk.h"
#include "ui/main/voorpagina.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QTabBar>
#include <QTextBrowser>
#include <QTimer>

namespace kvp {

namespace {

const QString titelBasis = QStringLiteral("Kolverpad");

/// Warnings shown while a guide is read.
void toonWaarschuwing(const QString& tekst) {
    dialogen().berichtVenster(tekst, QStringLiteral("Waarschuwing"), Dialogen::Soort::waarschuwing,
                              Dialogen::knopOk);
}

void toonFout(const QString& tekst) {
    dialogen().berichtVenster(tekst, QString(), Dialogen::Soort::fout, Dialogen::knopOk);
}

void toonFout(const Fout& fout) {
    dialogen().foutMelding(fout.melding(), fout.details());
}

QPushButton* maakKnop(const QString& naam, const QString& tekst, QWidget* ouder, QRect plek) {
    auto* b = new QPushButton(tekst, ouder);
    b->setObjectName(naam);
    b->setGeometry(plek);
    return b;
}

} // namespace

// ---- creating the window
// ------------------------------------------------------------------------------

TstarterForm::TstarterForm(QWidget* ouder) : QMainWindow(ouder) {
    laadHulpbronnen();
    registreerLettertypen();
    setObjectName(QStringLiteral("starterForm"));
    setFont(vensterLettertype());
    setWindowIcon(QIcon(QStringLiteral(":/kolverpad/kolverpad.png")));
    document_ = std::make_unique<GidsDocument>();
    maakVenster();
    maakMenus();
    maakPopups();
    commandos_ = std::make_unique<GidsCommandos>(*this, *document_);
    commandos_->zetMenuKeuzeBewaarder([](bool tonen) { zetMenuTonen(tonen); });
    commandos_->koppel();

    // The window answers the document: the panel commits on request, the trees and the panel let
    // go of a guide before it goes, and the panel of a removed item is forgotten.
    connect(document_.get(), &GidsDocument::vastleggenGevraagd, this,
            &TstarterForm::afsluitenstarter);
    connect(document_.get(), &GidsDocument::gidsWordtVervangen, this, &TstarterForm::leegBomen);
    connect(document_.get(), &GidsDocument::itemVerwijderd, this,
            [this] { paneelItem_ = nullptr; });
    treeView1_->volg(*document_, ItemBoom::Volgen::alles);
    student_->treeView2->volg(*document_, ItemBoom::Volgen::alleenVerwijderen);
    connect(student_->treeView2, &ItemBoom::geleegd, this, [this] { hintItem_ = nullptr; });

    form2_ = new TForm2(this);
    form2_->zetHelp([this] { commandos_->Help2Click(); });
    FormCreate();
}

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

void TstarterForm::maakVenster() {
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
    hoofd->dok(kop_, Dok::boven, KopBalk::hoogte);
    hoofd->dok(tabSet1_, Dok::onder, 21);
    hoofd->dok(notebook1_, Dok::vullen);

    notebook1_->addWidget(maakMaakpagina());
    student_ = new StudentPagina(&schermachtergrond_, notebook1_);
    notebook1_->addWidget(student_);
    for (const char* naam : {"Voorbeeld1", "Voorbeeld2"}) {
        auto* voorbeeld = new QLabel(notebook1_);
        voorbeeld->setObjectName(QLatin1String(naam));
        voorbeeld->setAlignment(Qt::AlignCenter);
        notebook1_->addWidget(voorbeeld);
    }

    voorpagina_ = new Voorpagina(notebook5_);
    notebook5_->addWidget(hoofd);
    notebook5_->addWidget(voorpagina_);

    connect(tabSet1_, &QTabBar::currentChanged, this, &TstarterForm::TabSet1Change);
    connect(treeView1_, &QTreeWidget::currentItemChanged, this, &TstarterForm::TreeView1Change);
    ItemBoom* boom2 = student_->treeView2;
    connect(boom2, &QTreeWidget::currentItemChanged, this, &TstarterForm::TreeView2Change);
    connect(boom2, &QTreeWidget::itemDoubleClicked, this, [this] { TreeView2DblClick(); });
    connect(boom2, &QTreeWidget::itemClicked, this, [this] { pasVulvlakAan(); });
    connect(boom2, &QTreeWidget::itemExpanded, this, [this] { pasVulvlakAan(); });
    connect(boom2, &QTreeWidget::itemCollapsed, this, [this] { pasVulvlakAan(); });
    boom2->installEventFilter(this);
    student_->richedit5->viewport()->installEventFilter(this);
    boom2->viewport()->installEventFilter(this);
    for (Splitter* s : student_->splitters())
        connect(s, &Splitter::verschoven, this, &TstarterForm::naSplitter);
}

QWidget* TstarterForm::maakMaakpagina() {
    auto* pagina = new DokPaneel(notebook1_, QStringLiteral("Maakomgeving"));

    // Left column: item buttons, the arrow cross, collapse and expand; Panel11 at its foot.
    panel1_ = new DokPaneel(pagina, QStringLiteral("Panel1"));
    auto* b1 = maakKnop(QStringLiteral("BitBtn1"), QStringLiteral("Nieuw \nitem"), panel1_,
                        {4, 6, 84, 36});
    b1->setProperty("tag", 0);
    auto* b4 = maakKnop(QStringLiteral("BitBtn4"), QStringLiteral("Nieuw \nsub item"), panel1_,
                        {4, 46, 84, 36});
    b4->setProperty("tag", 1);
    maakKnop(QStringLiteral("BitBtn7"), QStringLiteral("Item\nVerwijderen"), panel1_,
             {4, 86, 84, 36});
    // The arrows form a cross: up above, left and right beside, down below.
    auto* omhoog = maakKnop(QStringLiteral("SpeedButton2"), QString(QChar(0x2191)), panel1_,
                            {35, 128, 23, 22});
    omhoog->setToolTip(QStringLiteral("Item omhoog"));
    auto* links = maakKnop(QStringLiteral("SpeedButton1"), QString(QChar(0x2190)), panel1_,
                           {12, 150, 23, 22});
    links->setToolTip(QStringLiteral("Item naar links"));
    auto* rechts = maakKnop(QStringLiteral("SpeedButton4"), QString(QChar(0x2192)), panel1_,
                            {58, 150, 23, 22});
    rechts->setToolTip(QStringLiteral("Item naar rechts"));
    auto* omlaag = maakKnop(QStringLiteral("SpeedButton3"), QString(QChar(0x2193)), panel1_,
                            {35, 172, 23, 22});
    QFont pijlen = omhoog->font();
    pijlen.setPixelSize(15);
    pijlen.setBold(true);
    for (QPushButton* p : {omhoog, links, rechts, omlaag})
        p->setFont(pijlen);
    maakKnop(QStringLiteral("Button4"), QStringLiteral("Collapse"), panel1_, {4, 200, 84, 24});
    maakKnop(QStringLiteral("Button5"), QStringLiteral("Expand"), panel1_, {4, 228, 84, 24});

    auto* panel11 = new DokPaneel(panel1_, QStringLiteral("Panel11"));
    maakKnop(QStringLiteral("BitBtn2"), QStringLiteral("Ontop RVF\nTekstverwerker"), panel11,
             {4, 12, 84, 40});
    maakKnop(QStringLiteral("Button1"), QStringLiteral("Test files"), panel11, {4, 64, 84, 25});
    auto* b3 = maakKnop(QStringLiteral("BitBtn3"), QStringLiteral("Titels\nVormgeving"), panel11,
                        {4, 102, 84, 40});
    // Enabled when the look commands are connected.
    b3->setEnabled(false);
    panel1_->dok(panel11, Dok::onder, 168);

    // The buttons' commands are connected by GidsCommandos::koppel.

    // Tree column: title and subtitle over the item tree.
    panel4_ = new DokPaneel(pagina, QStringLiteral("Panel4"));
    label21_ = new QLabel(panel4_);
    label21_->setObjectName(QStringLiteral("Label21"));
    label1_ = new QLabel(panel4_);
    label1_->setObjectName(QStringLiteral("Label1"));
    for (QLabel* l : {label21_, label1_}) {
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
    }
    treeView1_ = new ItemBoom(QStringLiteral("TreeView1"), panel4_);
    treeView1_->setEditTriggers(QAbstractItemView::SelectedClicked |
                                QAbstractItemView::EditKeyPressed);
    // A drag can start on an entry, but nothing accepts a drop.
    treeView1_->setDragEnabled(true);
    treeView1_->setDragDropMode(QAbstractItemView::DragOnly);
    panel4_->dok(label21_, Dok::boven, 20);
    panel4_->dok(label1_, Dok::boven, 20);
    panel4_->dok(treeView1_, Dok::vullen);

    paneel_ = new ItemPaneel(pagina);

    pagina->dok(panel1_, Dok::links, 92);
    pagina->dok(panel4_, Dok::links, 220);
    pagina->dok(paneel_, Dok::vullen);
    return pagina;
}

QAction* TstarterForm::maakActie(QMenu* menu, Actie actie, const QString& tekst) {
    auto* a = new QAction(tekst, this);
    a->setObjectName(QLatin1String(actieNaam(actie)));
    menu->addAction(a);
    acties_.zet(actie, a);
    return a;
}

void TstarterForm::maakMenus() {
    QMenuBar* balk = menuBar();
    balk->setObjectName(QStringLiteral("MainMenu1"));
    const auto menu = [&](Actie actie, const QString& tekst) {
        QMenu* m = balk->addMenu(tekst);
        m->setObjectName(QLatin1String(actieNaam(actie)));
        m->menuAction()->setObjectName(QLatin1String(actieNaam(actie)));
        acties_.zet(actie, m->menuAction());
        return m;
    };
    // Commands built later stay in place, disabled, until their window exists.
    const auto later = [](QAction* a) {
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
    maakActie(bestand, Actie::Hoofdmenu1, QStringLiteral("Sluiten"));

    QMenu* opties1 = menu(Actie::Opties1, QStringLiteral("Opties"));
    maakActie(opties1, Actie::Inifile2, QStringLiteral("Plek basis programma's "));
    later(maakActie(opties1, Actie::Logboek1, QStringLiteral("Logboek")))->setCheckable(true);
    maakActie(opties1, Actie::Test2, QStringLiteral("Test"));
    maakActie(opties1, Actie::Updates2, QStringLiteral("Controleer updates"));
    maakActie(opties1, Actie::Snelkoppelingmaken2, QStringLiteral("Snelkoppeling maken"));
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
    beperkingen->menuAction()->setVisible(false);
    beperkingen->menuAction()->setEnabled(false);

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
    for (const auto& [a, toets] : toetsen)
        actie(a)->setShortcuts(standaardToetsen(toets));
    new MenubalkToetsen(this);

    // The rich-text font actions of the comment editor; the menu itself is never shown.
    QMenu* font = menu(Actie::Font1, QStringLiteral("&Font"));
    font->menuAction()->setVisible(false);
    font->menuAction()->setEnabled(false);
}

void TstarterForm::maakPopups() {
    const auto popup = [&](const char* naam) {
        auto* m = new QMenu(this);
        m->setObjectName(QLatin1String(naam));
        return m;
    };
    const auto koppel = [](QWidget* w, QMenu* m) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(w, &QWidget::customContextMenuRequested, m,
                         [w, m](const QPoint& p) { m->popup(w->mapToGlobal(p)); });
    };
    const auto later = [](QAction* a) {
        a->setEnabled(false);
        return a;
    };

    // On both trees: "Edit" here; the font and colour of the item list with the look commands.
    popupMenu1_ = popup("PopupMenu1");
    maakActie(popupMenu1_, Actie::Edit1, QStringLiteral("Edit"));
    later(maakActie(popupMenu1_, Actie::Font10, QStringLiteral("Font itemlijst")));
    later(maakActie(popupMenu1_, Actie::Kleur1, QStringLiteral("Kleur itemlijst")));
    koppel(treeView1_, popupMenu1_);
    koppel(student_->treeView2, popupMenu1_);

    // On the authoring page's title labels.
    popupMenu2_ = popup("PopupMenu2");
    later(maakActie(popupMenu2_, Actie::Achtergrondkleur1, QStringLiteral("Achtergrondkleur")));
    later(maakActie(popupMenu2_, Actie::eksttitel1, QStringLiteral("Tekst titel")));
    later(maakActie(popupMenu2_, Actie::ekstsubtitel1, QStringLiteral("Tekst subtitel")));
    later(maakActie(popupMenu2_, Actie::Fonttitel1, QStringLiteral("Font titel")));
    later(maakActie(popupMenu2_, Actie::Fontsubtitel1, QStringLiteral("Font subtitel")));
    koppel(label21_, popupMenu2_);
    koppel(label1_, popupMenu2_);

    // On the header.
    popupMenu3_ = popup("PopupMenu3");
    later(maakActie(popupMenu3_, Actie::Kleurkop1, QStringLiteral("Kleur kop")));
    later(maakActie(popupMenu3_, Actie::BeeldLinks1, QStringLiteral("Beeld Links")));
    later(maakActie(popupMenu3_, Actie::BeeldMidden1, QStringLiteral("Beeld Midden")));
    later(maakActie(popupMenu3_, Actie::BeeldRechts1, QStringLiteral("Beeld Rechts")));
    QMenu* klok = popupMenu3_->addMenu(QStringLiteral("Klok"));
    klok->setObjectName(QStringLiteral("Klok1"));
    klok->menuAction()->setObjectName(QStringLiteral("Klok1"));
    acties_.zet(Actie::Klok1, klok->menuAction());
    later(maakActie(klok, Actie::toonklok1, QStringLiteral("Toon klok")))->setCheckable(true);
    later(maakActie(klok, Actie::Kleururenwijzer2, QStringLiteral("Kleur urenwijzer")));
    later(maakActie(klok, Actie::Kleururenwijzer1, QStringLiteral("Kleur minutenwijzer")));
    later(maakActie(klok, Actie::kleursecondenwijzer1, QStringLiteral("kleur secondenwijzer")));
    later(maakActie(popupMenu3_, Actie::teksteersteregel1, QStringLiteral("Tekst eerste regel")));
    later(maakActie(popupMenu3_, Actie::teksttweederegel1, QStringLiteral("Tekst tweede regel")));
    later(maakActie(popupMenu3_, Actie::tekstderderegel1, QStringLiteral("Tekst derde regel")));
    later(maakActie(popupMenu3_, Actie::Fonteersteregel1, QStringLiteral("Font eerste regel")));
    later(maakActie(popupMenu3_, Actie::Fonttweederegel1, QStringLiteral("Font tweede regel")));
    later(maakActie(popupMenu3_, Actie::Fontderderegel1, QStringLiteral("Font derde regel")));
    later(maakActie(popupMenu3_, Actie::tekstencentreren1, QStringLiteral("Teksten centreren")))
        ->setCheckable(true);
    koppel(kop_->panel7(), popupMenu3_);
    for (QWidget* w : {static_cast<QWidget*>(kop_->image1()), static_cast<QWidget*>(kop_->image2()),
                       static_cast<QWidget*>(kop_->image3())})
        koppel(w, popupMenu3_);
    for (int i = 0; i < 3; ++i)
        koppel(kop_->regel(i), popupMenu3_);

    // On the free areas of the student page.
    popupMenu4_ = popup("PopupMenu4");
    maakActie(popupMenu4_, Actie::Achtergrondbitmap2, QStringLiteral("Achtergrond bitmap"));
    for (QWidget* w :
         {static_cast<QWidget*>(student_->paintBox4), static_cast<QWidget*>(student_->paintBox10),
          static_cast<QWidget*>(student_->paintBox2), static_cast<QWidget*>(student_->paintBox5),
          static_cast<QWidget*>(student_->paintBox8)})
        koppel(w, popupMenu4_);
}

void TstarterForm::FormCreate() {
    gestart_ = false;
    netNogDicht_ = true;
    boomOpbouw_ = false;
    laatsteSprong_ = 0;
    schuifbalkBreedte_ = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    schermachtergrond_ = QImage();
    paneel_->vulBezig = true;
    document_->nieuw();
    notebook1_->setCurrentIndex(0);
    notebook5_->setCurrentIndex(0);
    setWindowState(windowState() | Qt::WindowMaximized);
    actie(Actie::Printenlogboek1)->setVisible(false);
    actie(Actie::Logboek1)->setVisible(false);
    werkTitelBij();
    try {
        setCurrentFolder(extractFilePath(programFile()));
    } catch (const Fout&) {
        // The program's folder is missing only when the program was removed while running.
    }
}

// ---- first activation
// ------------------------------------------------------------------------------

void TstarterForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!gestart_)
        QTimer::singleShot(0, this, &TstarterForm::FormActivate);
}

void TstarterForm::FormActivate() {
    if (gestart_)
        return;
    starteerstekeer();
    prepareform();
    if (const QScreen* scherm = screen(); scherm && scherm->geometry().width() == 800)
        paneel_->verbergKnoppenVoorSmalScherm();
}

void TstarterForm::starteerstekeer() {
    if (gestart_)
        return;
    gestart_ = true;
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
    const OpstartBesluit besluit = beslisOpstart(argumenten_);
    switch (besluit.gids) {
    case OpstartBesluit::Gids::bestand:
    case OpstartBesluit::Gids::webadres:
        try {
            Wachtcursor wacht;
            GeopendeGids g = openOpstartGids(besluit, toonWaarschuwing);
            if (g.gids) {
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
        break;
    }
    richtModusIn(besluit.maakModus);
    onthoudBewaardeStand();
}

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
    notebook1_->setCurrentIndex(1);
    vultreeview(*treeView1_, gids());
    vulStudentBoom();
    prepareform();
    actie(Actie::Nieuw1)->setVisible(false);
    afsluitenstarter();
    if (tabSet1_->currentIndex() != 1)
        tabSet1_->setCurrentIndex(1);
    for (Splitter* s : student_->splitters())
        s->hide();
    student_->schik();
    student_->panel2->schik();
    for (Actie menu : {Actie::Plekprogrammas1, Actie::Paden1, Actie::Vormgeving1, Actie::Controle1})
        actie(menu)->setVisible(false);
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
    voorpaginaBeeld_ = Voorpagina::ingebouwdBeeld();
    voorpagina_->zetBeeld(voorpaginaBeeld_);
    notebook5_->setCurrentIndex(1);
}

// ---- the guides ------------------------------------------------------------------------------

void TstarterForm::leegBomen() {
    for (ItemBoom* boom : {treeView1_, student_ ? student_->treeView2 : nullptr})
        if (boom)
            boom->leeg();
    hintItem_ = nullptr;
    paneelItem_ = nullptr;
    if (paneel_)
        paneel_->vergeetItem();
}

void TstarterForm::zetNestingMenus() {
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
    if (auto* knop = panel1_->findChild<QPushButton*>(QStringLiteral("BitBtn3")))
        knop->setEnabled(bewerkbaar);
}

void TstarterForm::zetLogboekVinkjes() {
    actie(Actie::Logboek1)->setChecked(gids().logboek);
    actie(Actie::Logboek2)->setChecked(gids().logboek);
}

// ---- New, Open
// ------------------------------------------------------------------------------------

void TstarterForm::toonNieuweGids() {
    bewaardeStand_.clear();
    notebook5_->setCurrentIndex(0);
    if (tabSet1_->currentIndex() != 0)
        tabSet1_->setCurrentIndex(0);
    document_->nieuw();
    zetNestingMenus();
    prepareform();
    onthoudBewaardeStand();
}

bool TstarterForm::openGidsBestand(const QString& naam) {
    // The guide is read into a new object; the current one is replaced only when that worked and
    // the file is a guide this program may show in its place.
    bool geopend = false;
    try {
        std::optional<Wachtcursor> wacht(std::in_place);
        geopend = document_->open(toAnsi(naam), toonWaarschuwing, [&](tstartplanning& nieuw) {
            wacht.reset();
            // The reader leaves the child lists filled: the search for base software walks them.
            controleerBasisprogrammas(nieuw);
            voorNieuweGids();
        });
    } catch (const Fout& fout) {
        toonFout(fout);
        return false;
    } catch (const std::exception& fout) {
        toonFout(QString::fromLocal8Bit(fout.what()));
        return false;
    }
    if (geopend)
        naNieuweGids();
    return geopend;
}

void TstarterForm::toonGeopendeGids(std::unique_ptr<tstartplanning> nieuw) {
    voorNieuweGids();
    document_->vervang(std::move(nieuw));
    naNieuweGids();
}

void TstarterForm::toonBijgewerkteGids(std::unique_ptr<tstartplanning> nieuw) {
    voorNieuweGids();
    document_->vervangHuidige(std::move(nieuw));
    naNieuweGids();
}

void TstarterForm::voorNieuweGids() {
    if (maakModus_ && tabSet1_->currentIndex() != 0)
        tabSet1_->setCurrentIndex(0);
}

void TstarterForm::naNieuweGids() {
    zetNestingMenus();
    student_->panel3->hide();
    student_->panel2->schik();
    notebook5_->setCurrentIndex(0);
    prepareform();
    if (treeView1_->topLevelItemCount() > 0)
        treeView1_->setCurrentItem(treeView1_->topLevelItem(0));
    if (maakModus_) {
        toonstarter();
    } else {
        vulStudentBoom();
        if (student_->treeView2->topLevelItemCount() > 0)
            student_->treeView2->setCurrentItem(student_->treeView2->topLevelItem(0));
        if (studentpaginaToont())
            toonstarter2();
    }
    paintagain();
    // The guide replaced the whole chain.
    bewaardeStand_.clear();
    onthoudBewaardeStand();
}

QByteArray TstarterForm::huidigeStand() {
    document_->legVast();
    return gidsAlsBytes(gids());
}

void TstarterForm::onthoudBewaardeStand() {
    if (maakModus_)
        bewaardeStand_.insert(&gids(), huidigeStand());
}

bool TstarterForm::nietBewaard() {
    if (!maakModus_)
        return false;
    const auto it = bewaardeStand_.constFind(&gids());
    return it != bewaardeStand_.constEnd() && *it != huidigeStand();
}

// ---- closing and nested guides
// ------------------------------------------------------------------------

void TstarterForm::closeEvent(QCloseEvent* event) {
    if (!commandos_->vraagWijzigingenOpslaan()) {
        event->ignore();
        return;
    }
    // FormCloseQuery: a nested guide steps back to the guide it was entered from.
    if (keerTerugNaarOudergids()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool TstarterForm::keerTerugNaarOudergids() {
    const tstartplanning* verlaten = &gids();
    if (!document_->keerTerug())
        return false;
    bewaardeStand_.remove(verlaten);
    zetNestingMenus();
    vulStudentBoom();
    prepareform();
    return true;
}

void TstarterForm::voorbereidGeneste(tstarter* item) {
    gids().terugItem = item;
    afsluitenstarter();
    if (maakModus_)
        tabSet1_->setEnabled(false);
}

void TstarterForm::neemGenesteGidsAan(std::unique_ptr<tstartplanning> genest) {
    document_->betreed(std::move(genest));
    actie(Actie::Open1)->setEnabled(false);
    if (maakModus_)
        zetVormgevingBewerkbaar(false);
    vulStudentBoom();
    zetLogboekVinkjes();
    prepareform();
    ItemBoom* boom2 = student_->treeView2;
    if (boom2->topLevelItemCount() > 0)
        boom2->setCurrentItem(boom2->topLevelItem(0));
    onthoudBewaardeStand();
}

void TstarterForm::herstelNaMislukteGeneste() {
    // The calling guide stays current as it was, with its own place in the chain.
    zetNestingMenus();
}

void TstarterForm::openGenesteGids(tstarter& item) {
    voorbereidGeneste(&item);
    std::unique_ptr<tstartplanning> genest;
    try {
        Wachtcursor wacht;
        if (std::optional<GeopendeGids> g = kvp::openGenesteGids(item, toonWaarschuwing)) {
            // A newer or foreign file gave only a blank guide (its warning was shown): the
            // student stays in the calling guide.
            if (vervangtOpenGids(g->uitkomst))
                genest = std::move(g->gids);
        } else {
            dialogen().piep();
        }
    } catch (const Fout&) {
        // A guide that cannot be read leaves the student where he was, without a beep.
        genest.reset();
    }
    if (!genest) {
        herstelNaMislukteGeneste();
        return;
    }
    neemGenesteGidsAan(std::move(genest));
}

void TstarterForm::verlaatGids() {
    if (!gids().oudergids) {
        if (!maakModus_)
            close();
        else
            dialogen().berichtVenster(QStringLiteral("Het programma zou nu stoppen"),
                                      QStringLiteral("Waarschuwing"), Dialogen::Soort::waarschuwing,
                                      Dialogen::knopOk);
        return;
    }
    bewaardeStand_.remove(&gids());
    document_->keerTerug();
    zetNestingMenus();
    vulStudentBoom();
    student_->richedit5->clear();
    toonstarter2();
    prepform();
    zetLogboekVinkjes();
    pasVulvlakAan();
}

// ---- applying the guide to the window
// --------------------------------------------------------------------

void TstarterForm::prepareform() {
    FormResize();
    actie(Actie::toonklok1)->setChecked(gids().toonKlok);
    actie(Actie::tekstencentreren1)->setChecked(gids().kopCentreren);
    prepform();
    QTreeWidgetItem* kies = nullptr;
    if (gids().terugItem)
        kies = treeView1_->ingangVan(gids().terugItem);
    else
        kies = treeView1_->bovenste();
    if (kies)
        treeView1_->setCurrentItem(kies);
    paintagain();
    if (studentpaginaToont())
        toonstarter2();
    else
        toonstarter();
}

void TstarterForm::prepform() {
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

    stelAchtergrondSamen();
    werkTitelBij();
    toonklok();
    toonkop();
    paneel_->wisGewijzigd();
    FormResize();
}

tindeling TstarterForm::leesIndeling() const {
    tindeling uit;
    uit.boomBreedte = student_->panel10->width();
    uit.margeLinks = student_->paintBox4->width();
    uit.onderCommentaarHoogte = student_->paintBox8->height();
    uit.commentaarBreedte = student_->panel2->width();
    uit.tussenruimte = student_->paintBox10->width();
    uit.margeOnder = student_->paintBox1->height();
    uit.margeBoven = student_->paintBox6->height();
    for (int i = 0; i < 3; ++i) {
        uit.regelLinks[std::size_t(i)] = kop_->regel(i)->x();
        uit.regelBoven[std::size_t(i)] = kop_->regel(i)->y();
    }
    return uit;
}

void TstarterForm::zetIndeling(const tindeling& indeling) {
    // The widths between the tree and the comment belong to the item shown (toonstarter2); the
    // header lines are placed by toonkop, which may centre them.
    student_->zetMaat(student_->paintBox4, indeling.margeLinks);
    student_->paintBox8Maat = indeling.onderCommentaarHoogte;
    student_->zetMaat(student_->paintBox6, indeling.margeBoven);
    student_->zetMaat(student_->paintBox1, indeling.margeOnder);
    student_->zetMaat(student_->panel10, indeling.boomBreedte);
    if (auto* pagina = qobject_cast<DokPaneel*>(panel4_->parentWidget()))
        pagina->zetMaat(panel4_, indeling.boomBreedte);
}

void TstarterForm::werkTitelBij() {
    const tstartplanning* g = document_ ? &document_->gids() : nullptr;
    if (!g || g->bestandsnaam.empty())
        setWindowTitle(titelBasis);
    else if (g->vanInternet)
        setWindowTitle(fromAnsi(naamUitAdres(g->volledigPad)) + QStringLiteral(" - ") + titelBasis);
    else
        setWindowTitle(fromAnsi(extractFileName(g->bestandsnaam)) + QStringLiteral("  -  ") +
                       titelBasis);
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
            if (pagina->geometry() != stapel->rect())
                pagina->setGeometry(stapel->rect());
            if (auto* dok = qobject_cast<DokPaneel*>(pagina))
                dok->schik();
        }
    }
}

void TstarterForm::FormResize() {
    if (!document_)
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
    const QSize maat(width(), notebook1_->height());
    if (maat.isEmpty())
        return;
    const tstartplanning& g = gids();
    const QByteArray* bytes = nullptr;
    const char* formaat = nullptr;
    if (g.achtergrondBmp && !g.achtergrondBmp->bytes.isEmpty()) {
        bytes = &g.achtergrondBmp->bytes;
        formaat = "BMP";
    } else if (g.achtergrondJpg && !g.achtergrondJpg->bytes.isEmpty()) {
        bytes = &g.achtergrondJpg->bytes;
        formaat = "JPG";
    }
    if (bytes) {
        // Decoded once per picture, not on every resize.
        if (achtergrondBron_.isNull() || achtergrondBytes_ != *bytes) {
            achtergrondBron_ = QImage::fromData(*bytes, formaat);
            achtergrondBytes_ = *bytes;
        }
    } else {
        achtergrondBron_ = QImage();
        achtergrondBytes_.clear();
    }
    QImage nieuw(maat, QImage::Format_RGB32);
    if (achtergrondBron_.isNull()) {
        nieuw.fill(naarKleur(clBlue));
    } else {
        QPainter p(&nieuw);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(nieuw.rect(), achtergrondBron_);
    }
    schermachtergrond_ = nieuw;
}

void TstarterForm::paintagain() {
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
