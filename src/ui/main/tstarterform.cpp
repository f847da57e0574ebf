#include "ui/main/tstarterform.h"

#include "core/boomwandelingen.h"
#include "core/gidsbestand.h"
#include "core/padregels.h"
#include "platform/ansi.h"
#include "platform/dialogen.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/starter.h"
#include "settings/instellingen.h"
#include "settings/opstart.h"
#include "launch/itemstarten.h"
#include "ui/editor/trichviewform.h"
#include "ui/main/analoogklok.h"
#include "ui/main/dokpaneel.h"
#include "ui/main/itemboom.h"
#include "ui/main/itempaneel.h"
#include "ui/main/kopbalk.h"
#include "ui/main/studentpagina.h"
#include "ui/main/taboutbox.h"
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

QPushButton* maakKnop(const QString& naam, const QString& tekst, QWidget* ouder, QRect plek) {
    auto* b = new QPushButton(tekst, ouder);
    b->setObjectName(naam);
    b->setGeometry(plek);
    return b;
}

} // namespace

// ---- creating the window ------------------------------------------------------------------------------

TstarterForm::TstarterForm(QWidget* ouder) : QMainWindow(ouder) {
    laadHulpbronnen();
    registreerLettertypen();
    setObjectName(QStringLiteral("starterForm"));
    setFont(vensterLettertype());
    setWindowIcon(QIcon(QStringLiteral(":/kolverpad/kolverpad.png")));
    maakVenster();
    maakMenus();
    maakPopups();
    zetMenuKeuzeBewaarder([](bool tonen) { zetMenuTonen(tonen); });
    FormCreate();
}

TstarterForm::~TstarterForm() {
    // The tree entries refer to items of the guides; they go first.
    leegBomen();
    if (huidigeGids == (gidsen_.empty() ? nullptr : gidsen_.back().get()))
        huidigeGids = nullptr;
    gidsen_.clear();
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
    auto* b1 = maakKnop(QStringLiteral("BitBtn1"), QStringLiteral("Nieuw \nitem"), panel1_, {4, 6, 84, 36});
    b1->setProperty("tag", 0);
    auto* b4 = maakKnop(QStringLiteral("BitBtn4"), QStringLiteral("Nieuw \nsub item"), panel1_, {4, 46, 84, 36});
    b4->setProperty("tag", 1);
    auto* b7 = maakKnop(QStringLiteral("BitBtn7"), QStringLiteral("Item\nVerwijderen"), panel1_, {4, 86, 84, 36});
    // The arrows form a cross: up above, left and right beside, down below.
    auto* omhoog = maakKnop(QStringLiteral("SpeedButton2"), QString(QChar(0x2191)), panel1_, {35, 128, 23, 22});
    omhoog->setToolTip(QStringLiteral("Item omhoog"));
    auto* links = maakKnop(QStringLiteral("SpeedButton1"), QString(QChar(0x2190)), panel1_, {12, 150, 23, 22});
    links->setToolTip(QStringLiteral("Item naar links"));
    auto* rechts = maakKnop(QStringLiteral("SpeedButton4"), QString(QChar(0x2192)), panel1_, {58, 150, 23, 22});
    rechts->setToolTip(QStringLiteral("Item naar rechts"));
    auto* omlaag = maakKnop(QStringLiteral("SpeedButton3"), QString(QChar(0x2193)), panel1_, {35, 172, 23, 22});
    QFont pijlen = omhoog->font();
    pijlen.setPixelSize(15);
    pijlen.setBold(true);
    for (QPushButton* p : {omhoog, links, rechts, omlaag})
        p->setFont(pijlen);
    auto* inklappen = maakKnop(QStringLiteral("Button4"), QStringLiteral("Collapse"), panel1_, {4, 200, 84, 24});
    auto* uitklappen = maakKnop(QStringLiteral("Button5"), QStringLiteral("Expand"), panel1_, {4, 228, 84, 24});

    auto* panel11 = new DokPaneel(panel1_, QStringLiteral("Panel11"));
    auto* b2 = maakKnop(QStringLiteral("BitBtn2"), QStringLiteral("Ontop RVF\nTekstverwerker"), panel11, {4, 12, 84, 40});
    auto* test = maakKnop(QStringLiteral("Button1"), QStringLiteral("Test files"), panel11, {4, 64, 84, 25});
    auto* b3 = maakKnop(QStringLiteral("BitBtn3"), QStringLiteral("Titels\nVormgeving"), panel11, {4, 102, 84, 40});
    connect(b2, &QPushButton::clicked, this, &TstarterForm::Tekstopdracht1Click);
    connect(test, &QPushButton::clicked, this, &TstarterForm::Test1Click);
    // Its command comes with the look dialog.
    b3->setEnabled(false);
    panel1_->dok(panel11, Dok::onder, 168);

    connect(b1, &QPushButton::clicked, this, &TstarterForm::BitBtn1Click);
    connect(b4, &QPushButton::clicked, this, &TstarterForm::BitBtn4Click);
    connect(b7, &QPushButton::clicked, this, &TstarterForm::BitBtn7Click);
    connect(omhoog, &QPushButton::clicked, this, &TstarterForm::SpeedButton2Click);
    connect(links, &QPushButton::clicked, this, &TstarterForm::SpeedButton1Click);
    connect(rechts, &QPushButton::clicked, this, &TstarterForm::SpeedButton4Click);
    connect(omlaag, &QPushButton::clicked, this, &TstarterForm::SpeedButton3Click);
    connect(inklappen, &QPushButton::clicked, this, &TstarterForm::Button4Click);
    connect(uitklappen, &QPushButton::clicked, this, &TstarterForm::Button5Click);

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
    treeView1_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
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

QAction* TstarterForm::maakActie(QMenu* menu, const char* naam, const QString& tekst) {
    auto* a = new QAction(tekst, this);
    a->setObjectName(QLatin1String(naam));
    menu->addAction(a);
    return a;
}

QAction* TstarterForm::actie(const QString& naam) const { return findChild<QAction*>(naam); }

void TstarterForm::maakMenus() {
    QMenuBar* balk = menuBar();
    balk->setObjectName(QStringLiteral("MainMenu1"));
    const auto menu = [&](const char* naam, const QString& tekst) {
        QMenu* m = balk->addMenu(tekst);
        m->setObjectName(QLatin1String(naam));
        m->menuAction()->setObjectName(QLatin1String(naam));
        return m;
    };
    // Commands built later stay in place, disabled, until their window exists.
    const auto later = [](QAction* a) { a->setEnabled(false); return a; };

    QMenu* bestand = menu("Bestand1", QStringLiteral("Bestand"));
    connect(maakActie(bestand, "Nieuw1", QStringLiteral("Nieuw")), &QAction::triggered, this, &TstarterForm::Nieuw1Click);
    connect(maakActie(bestand, "Open1", QStringLiteral("Open")), &QAction::triggered, this, &TstarterForm::Open1Click);
    connect(maakActie(bestand, "Bewaar1", QStringLiteral("Bewaar")), &QAction::triggered, this, &TstarterForm::Bewaar1Click);
    connect(maakActie(bestand, "Bewaarals1", QStringLiteral("Bewaar als")), &QAction::triggered, this, &TstarterForm::Bewaarals1Click);
    later(maakActie(bestand, "Printenlogboek1", QStringLiteral("Printen logboek")));
    bestand->addSeparator();
    connect(maakActie(bestand, "Hoofdmenu1", QStringLiteral("Sluiten")), &QAction::triggered, this, &TstarterForm::Hoofdmenu1Click);

    QMenu* opties1 = menu("Opties1", QStringLiteral("Opties"));
    connect(maakActie(opties1, "Inifile2", QStringLiteral("Plek basis programma's ")), &QAction::triggered, this, &TstarterForm::Inifile1Click);
    later(maakActie(opties1, "Logboek1", QStringLiteral("Logboek")))->setCheckable(true);
    connect(maakActie(opties1, "Test2", QStringLiteral("Test")), &QAction::triggered, this, &TstarterForm::Test1Click);
    connect(maakActie(opties1, "Updates2", QStringLiteral("Controleer updates")), &QAction::triggered, this, &TstarterForm::Updates1Click);
    later(maakActie(opties1, "Snelkoppelingmaken2", QStringLiteral("Snelkoppeling maken")));
    opties1->menuAction()->setVisible(false);

    QMenu* vormgeving = menu("Vormgeving1", QStringLiteral("Vormgeving"));
    later(maakActie(vormgeving, "Plek1", QStringLiteral("Titels en vormgeving")));
    connect(maakActie(vormgeving, "Origineleposities1", QStringLiteral("Reset posities")), &QAction::triggered, this, &TstarterForm::Origineleposities1Click);

    QMenu* paden = menu("Paden1", QStringLiteral("Paden"));
    connect(maakActie(paden, "Inifile1", QStringLiteral("Plek Basissoftware")), &QAction::triggered, this, &TstarterForm::Inifile1Click);
    connect(maakActie(paden, "Verandermappen1", QStringLiteral("Relatieve paden")), &QAction::triggered, this, &TstarterForm::Verandermappen1Click);
    connect(maakActie(paden, "Padenaanpassen1", QStringLiteral("Paden aanpassen")), &QAction::triggered, this, &TstarterForm::Padenaanpassen1Click);

    QMenu* controle = menu("Controle1", QStringLiteral("Controle"));
    connect(maakActie(controle, "Test1", QStringLiteral("Test files")), &QAction::triggered, this, &TstarterForm::Test1Click);

    QMenu* beperkingen = menu("Beperkingen1", QStringLiteral("Beperkingen"));
    later(maakActie(beperkingen, "Beperkingwijzigmogelijkheden1", QStringLiteral("Beperking mogelijkheden")));
    later(maakActie(beperkingen, "Beperkingenactief1", QStringLiteral("Beperkingen actief")))->setCheckable(true);
    beperkingen->menuAction()->setVisible(false);
    beperkingen->menuAction()->setEnabled(false);

    QMenu* opties = menu("Plekprogrammas1", QStringLiteral("Opties"));
    // The logbook item is there for its check mark (read when saving); it is never shown.
    QAction* logboek2 = later(maakActie(opties, "Logboek2", QStringLiteral("Logboek")));
    logboek2->setCheckable(true);
    logboek2->setVisible(false);
    connect(maakActie(opties, "Tekstopdracht1", QStringLiteral("RVF Tekstverwerker")), &QAction::triggered, this, &TstarterForm::Tekstopdracht1Click);
    connect(maakActie(opties, "Updates1", QStringLiteral("Update")), &QAction::triggered, this, &TstarterForm::Updates1Click);
    later(maakActie(opties, "Snelkoppelingmaken1", QStringLiteral("Snelkoppeling maken")));
    connect(maakActie(opties, "Zipbestandmaken1", QStringLiteral("Zipbestand maken")), &QAction::triggered, this, &TstarterForm::Zipbestandmaken1Click);
    later(maakActie(opties, "Readonly1", QStringLiteral("Zet bestanden Read-only")));
    later(maakActie(opties, "Nietreadonly1", QStringLiteral("Zet bestanden niet read only")));
    later(maakActie(opties, "Kopieervanafanderekolverpad1", QStringLiteral("Kopieer vanaf andere kolverpad")));
    later(maakActie(opties, "Overzichtmaken1", QStringLiteral("Overzicht maken")));
    connect(maakActie(opties, "Updateadres1", QStringLiteral("Update adres")), &QAction::triggered, this, &TstarterForm::Updateadres1Click);
    later(maakActie(opties, "Eindatum1", QStringLiteral("Einddatum")));
    later(maakActie(opties, "Aanpassenfontenachtergrond1", QStringLiteral("Aanpassen font en achtergrond")));
    QAction* menuTonen = later(maakActie(opties, "Menutonen1", QStringLiteral("Menu kolverpad tonen")));
    connect(menuTonen, &QAction::triggered, this, &TstarterForm::Menutonen1Click);
    later(maakActie(opties, "Commentaar1", QStringLiteral("Commentaar")));

    QMenu* help = menu("Help1", QStringLiteral("Help"));
    connect(maakActie(help, "Help2", QStringLiteral("Help")), &QAction::triggered, this, &TstarterForm::Help2Click);
    connect(maakActie(help, "Info1", QStringLiteral("Info")), &QAction::triggered, this, &TstarterForm::Info1Click);

    // The rich-text font actions of the comment editor; the menu itself is never shown.
    QMenu* font = menu("Font1", QStringLiteral("&Font"));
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
    const auto later = [](QAction* a) { a->setEnabled(false); return a; };

    // On both trees: "Edit" here; the font and colour of the item list with the look commands.
    popupMenu1_ = popup("PopupMenu1");
    connect(maakActie(popupMenu1_, "Edit1", QStringLiteral("Edit")), &QAction::triggered, this, &TstarterForm::Edit1Click);
    later(maakActie(popupMenu1_, "Font10", QStringLiteral("Font itemlijst")));
    later(maakActie(popupMenu1_, "Kleur1", QStringLiteral("Kleur itemlijst")));
    koppel(treeView1_, popupMenu1_);
    koppel(student_->treeView2, popupMenu1_);

    // On the authoring page's title labels.
    popupMenu2_ = popup("PopupMenu2");
    later(maakActie(popupMenu2_, "Achtergrondkleur1", QStringLiteral("Achtergrondkleur")));
    later(maakActie(popupMenu2_, "eksttitel1", QStringLiteral("Tekst titel")));
    later(maakActie(popupMenu2_, "ekstsubtitel1", QStringLiteral("Tekst subtitel")));
    later(maakActie(popupMenu2_, "Fonttitel1", QStringLiteral("Font titel")));
    later(maakActie(popupMenu2_, "Fontsubtitel1", QStringLiteral("Font subtitel")));
    koppel(label21_, popupMenu2_);
    koppel(label1_, popupMenu2_);

    // On the header.
    popupMenu3_ = popup("PopupMenu3");
    later(maakActie(popupMenu3_, "Kleurkop1", QStringLiteral("Kleur kop")));
    later(maakActie(popupMenu3_, "BeeldLinks1", QStringLiteral("Beeld Links")));
    later(maakActie(popupMenu3_, "BeeldMidden1", QStringLiteral("Beeld Midden")));
    later(maakActie(popupMenu3_, "BeeldRechts1", QStringLiteral("Beeld Rechts")));
    QMenu* klok = popupMenu3_->addMenu(QStringLiteral("Klok"));
    klok->setObjectName(QStringLiteral("Klok1"));
    klok->menuAction()->setObjectName(QStringLiteral("Klok1"));
    later(maakActie(klok, "toonklok1", QStringLiteral("Toon klok")))->setCheckable(true);
    later(maakActie(klok, "Kleururenwijzer2", QStringLiteral("Kleur urenwijzer")));
    later(maakActie(klok, "Kleururenwijzer1", QStringLiteral("Kleur minutenwijzer")));
    later(maakActie(klok, "kleursecondenwijzer1", QStringLiteral("kleur secondenwijzer")));
    later(maakActie(popupMenu3_, "teksteersteregel1", QStringLiteral("Tekst eerste regel")));
    later(maakActie(popupMenu3_, "teksttweederegel1", QStringLiteral("Tekst tweede regel")));
    later(maakActie(popupMenu3_, "tekstderderegel1", QStringLiteral("Tekst derde regel")));
    later(maakActie(popupMenu3_, "Fonteersteregel1", QStringLiteral("Font eerste regel")));
    later(maakActie(popupMenu3_, "Fonttweederegel1", QStringLiteral("Font tweede regel")));
    later(maakActie(popupMenu3_, "Fontderderegel1", QStringLiteral("Font derde regel")));
    later(maakActie(popupMenu3_, "tekstencentreren1", QStringLiteral("Teksten centreren")))->setCheckable(true);
    koppel(kop_->panel7(), popupMenu3_);
    for (QWidget* w : {static_cast<QWidget*>(kop_->image1()), static_cast<QWidget*>(kop_->image2()),
                       static_cast<QWidget*>(kop_->image3())})
        koppel(w, popupMenu3_);
    for (int i = 0; i < 3; ++i)
        koppel(kop_->regel(i), popupMenu3_);

    // On the free areas of the student page.
    popupMenu4_ = popup("PopupMenu4");
    connect(maakActie(popupMenu4_, "Achtergrondbitmap2", QStringLiteral("Achtergrond bitmap")), &QAction::triggered, this, &TstarterForm::Achtergrondbitmap2Click);
    for (QWidget* w : {static_cast<QWidget*>(student_->paintBox4), static_cast<QWidget*>(student_->paintBox10),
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
    treeView1_->clear();
    gidsen_.clear();
    gidsen_.push_back(std::make_unique<tstartplanning>());
    huidigeGids = gidsen_.back().get();
    notebook1_->setCurrentIndex(0);
    notebook5_->setCurrentIndex(0);
    setWindowState(windowState() | Qt::WindowMaximized);
    actie(QStringLiteral("Printenlogboek1"))->setVisible(false);
    actie(QStringLiteral("Logboek1"))->setVisible(false);
    werkTitelBij();
    try {
        setCurrentFolder(extractFilePath(programFile()));
    } catch (const Fout&) {
        // The program's folder is missing only when the program was removed while running.
    }
}

// ---- first activation ------------------------------------------------------------------------------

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
            if (g.gids)
                vervangGids(std::move(g.gids));
        } catch (const Fout& fout) {
            toonFout(fout.melding());
        }
        break;
    case OpstartBesluit::Gids::voorpagina:
        toonVoorpagina();
        break;
    case OpstartBesluit::Gids::nieuw:
        break;
    }
    richtModusIn(besluit.maakModus);
}

void TstarterForm::richtModusIn(bool maakModus) {
    maakModus_ = maakModus;
    kvp::maakModus = maakModus;
    if (maakModus) {
        vultreeview(*treeView1_, gids());
        ontkoppelLijsten();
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
    ontkoppelLijsten();
    prepareform();
    actie(QStringLiteral("Nieuw1"))->setVisible(false);
    afsluitenstarter();
    if (tabSet1_->currentIndex() != 1)
        tabSet1_->setCurrentIndex(1);
    for (Splitter* s : student_->splitters())
        s->hide();
    student_->schik();
    student_->panel2->schik();
    for (const char* menu : {"Plekprogrammas1", "Paden1", "Vormgeving1", "Controle1"})
        actie(QLatin1String(menu))->setVisible(false);
    actie(QStringLiteral("Inifile1"))->setVisible(false);
    actie(QStringLiteral("Opties1"))->setVisible(true);
    actie(QStringLiteral("Logboek2"))->setChecked(true);
    pasPaginasAan();
    FormResize();
}

void TstarterForm::toonMenubalk(bool tonen) { menuBar()->setVisible(tonen); }

void TstarterForm::toonVoorpagina() {
    voorpaginaBeeld_ = Voorpagina::ingebouwdBeeld();
    voorpagina_->zetBeeld(voorpaginaBeeld_);
    notebook5_->setCurrentIndex(1);
}

// ---- the guides ------------------------------------------------------------------------------

void TstarterForm::leegBomen() {
    for (ItemBoom* boom : {treeView1_, student_ ? student_->treeView2 : nullptr}) {
        if (!boom)
            continue;
        const QSignalBlocker stil(boom);
        boom->clear();
    }
    hintItem_ = nullptr;
    paneelItem_ = nullptr;
    if (paneel_)
        paneel_->vergeetItem();
}

void TstarterForm::vervangGids(std::unique_ptr<tstartplanning> nieuw) {
    leegBomen();
    // The whole chain goes: the new guide was not entered from any of them.
    gidsen_.clear();
    gidsen_.push_back(std::move(nieuw));
    huidigeGids = gidsen_.back().get();
    zetNestingMenus();
}

void TstarterForm::zetNestingMenus() {
    const bool bovenste = gids().oudergids == nullptr;
    actie(QStringLiteral("Open1"))->setEnabled(bovenste);
    if (maakModus_)
        tabSet1_->setEnabled(bovenste);
}

void TstarterForm::zetLogboekVinkjes() {
    actie(QStringLiteral("Logboek1"))->setChecked(gids().logboek);
    actie(QStringLiteral("Logboek2"))->setChecked(gids().logboek);
}

void TstarterForm::vulLijsten() { kvp::vulLijsten(gids(), *treeView1_); }

void TstarterForm::ontkoppelLijsten() {
    if (gids().wortel)
        ontkoppelen(*gids().wortel);
}

// ---- New, Open, Save ------------------------------------------------------------------------------

void TstarterForm::Nieuw1Click() {
    afsluitenstarter();
    notebook5_->setCurrentIndex(0);
    if (tabSet1_->currentIndex() != 0)
        tabSet1_->setCurrentIndex(0);
    vervangGids(std::make_unique<tstartplanning>());
    actie(QStringLiteral("Open1"))->setEnabled(true);
    vultreeview(*treeView1_, gids());
    ontkoppelLijsten();
    prepareform();
}

void TstarterForm::Open1Click() {
    afsluitenstarter();
    Dialogen::BestandVraag vraag;
    vraag.titel = QStringLiteral("Openen");
    vraag.filter = QStringLiteral("Kolverpadbestand(*.KVP)|*.KVP");
    vraag.standaardExtensie = QStringLiteral("KVP");
    const std::optional<QString> naam = dialogen().openBestand(vraag);
    if (!naam)
        return;
    openGidsBestand(*naam);
}

bool TstarterForm::openGidsBestand(const QString& naam) {
    // The guide is read into a new object; the current one is replaced only when that worked.
    std::unique_ptr<tstartplanning> nieuw;
    try {
        Wachtcursor wacht;
        nieuw = openGids(toAnsi(naam), toonWaarschuwing).gids;
    } catch (const Fout& fout) {
        toonFout(fout.melding());
        return false;
    } catch (const std::exception& fout) {
        toonFout(QString::fromLocal8Bit(fout.what()));
        return false;
    }
    if (!nieuw)
        return false;
    // The reader leaves the child lists filled: the search for base software walks them.
    controleerBasisprogrammas(*nieuw);
    toonGeopendeGids(std::move(nieuw));
    return true;
}

void TstarterForm::toonGeopendeGids(std::unique_ptr<tstartplanning> nieuw) {
    if (maakModus_ && tabSet1_->currentIndex() != 0)
        tabSet1_->setCurrentIndex(0);
    vervangGids(std::move(nieuw));
    student_->panel3->hide();
    student_->panel2->schik();
    notebook5_->setCurrentIndex(0);
    vultreeview(*treeView1_, gids());
    ontkoppelLijsten();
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
}

void TstarterForm::Bewaar1Click() {
    if (gids().volledigPad.empty() || gids().vanInternet)
        Bewaarals1Click();
    else
        planningbewaren();
}

void TstarterForm::Bewaarals1Click() {
    Dialogen::BestandVraag vraag;
    vraag.titel = QStringLiteral("Opslaan als");
    vraag.filter = QStringLiteral("Kolverpadbestand(*.kvp)|*.kvp");
    vraag.standaardExtensie = QStringLiteral("kvp");
    vraag.voorgesteldeNaam = fromAnsi(gids().vanInternet ? naamUitAdres(gids().volledigPad)
                                                         : gids().volledigPad);
    const std::optional<QString> naam = dialogen().bewaarBestand(vraag);
    if (!naam)
        return;
    const std::string oudeNaam = gids().bestandsnaam;
    const std::string oudPad = gids().volledigPad;
    gids().bestandsnaam = toAnsi(*naam);
    gids().volledigPad = expandFileName(gids().bestandsnaam);
    if (!planningbewaren()) {
        // Not written under the new name: the guide keeps the name it had.
        gids().bestandsnaam = oudeNaam;
        gids().volledigPad = oudPad;
    }
    werkTitelBij();
}

bool TstarterForm::planningbewaren() {
    afsluitenstarter();
    ontkoppelLijsten();
    tstartplanning& g = gids();
    if (g.bewaarRelatief)
        for (QTreeWidgetItem* ingang : treeView1_->alleIngangen())
            if (tstarter* item = ItemBoom::itemVan(ingang))
                maakrelatief(*item, true, true, true);
    vulLijsten();
    g.oudeVoortekst = tRVF{};
    g.voortekstIsRtf = false;
    if (g.rechten[8]) {
        // The widths the author just set with the splitters belong to the item shown, as they
        // would when the selection moved on; otherwise that item opens with its old widths.
        if (studentpaginaToont())
            afsluitenstarter2();
        g.boomBreedte = student_->panel10->width();
        g.margeLinks = student_->paintBox4->width();
        g.onderCommentaarHoogte = student_->paintBox8->height();
        g.commentaarBreedte = student_->panel2->width();
        g.tussenruimte = student_->paintBox10->width();
        g.margeOnder = student_->paintBox1->height();
        g.margeBoven = student_->paintBox6->height();
    }
    if (g.rechten[1]) {
        g.regel1Links = kop_->regel(0)->x();
        g.regel1Boven = kop_->regel(0)->y();
        g.regel2Links = kop_->regel(1)->x();
        g.regel2Boven = kop_->regel(1)->y();
        g.regel3Links = kop_->regel(2)->x();
        g.regel3Boven = kop_->regel(2)->y();
    }
    g.logboek = actie(QStringLiteral("Logboek1"))->isChecked();
    bool gelukt = true;
    try {
        Wachtcursor wacht;
        schrijfgids(g);
        g.vanInternet = false;
    } catch (const Fout& fout) {
        gelukt = false;
        toonFout(fout.melding());
    }
    ontkoppelLijsten();
    if (gelukt)
        werkTitelBij();
    return gelukt;
}

// ---- closing and nested guides ------------------------------------------------------------------------

void TstarterForm::Hoofdmenu1Click() { close(); }

void TstarterForm::closeEvent(QCloseEvent* event) {
    // FormCloseQuery: a nested guide steps back to the guide it was entered from.
    if (keerTerugNaarOudergids()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool TstarterForm::keerTerugNaarOudergids() {
    if (!gids().oudergids)
        return false;
    leegBomen();
    gidsen_.pop_back();
    huidigeGids = gidsen_.back().get();
    zetNestingMenus();
    vultreeview(*treeView1_, gids());
    ontkoppelLijsten();
    vulStudentBoom();
    prepareform();
    return true;
}

void TstarterForm::voorbereidGeneste(tstarter* item) {
    gids().terugItem = item;
    afsluitenstarter();
    // The guide being left keeps the tree in its child lists until it is current again.
    vulLijsten();
    if (maakModus_)
        tabSet1_->setEnabled(false);
}

void TstarterForm::neemGenesteGidsAan(std::unique_ptr<tstartplanning> genest) {
    genest->oudergids = &gids();
    genest->terugItem = nullptr;
    leegBomen();
    gidsen_.push_back(std::move(genest));
    huidigeGids = gidsen_.back().get();
    actie(QStringLiteral("Open1"))->setEnabled(false);
    vultreeview(*treeView1_, gids());
    vulStudentBoom();
    zetLogboekVinkjes();
    ontkoppelLijsten();
    prepareform();
    ItemBoom* boom2 = student_->treeView2;
    if (boom2->topLevelItemCount() > 0)
        boom2->setCurrentItem(boom2->topLevelItem(0));
}

void TstarterForm::herstelNaMislukteGeneste() {
    // The calling guide stays current as it was, with its own place in the chain.
    ontkoppelLijsten();
    zetNestingMenus();
}

void TstarterForm::openGenesteGids(tstarter& item) {
    voorbereidGeneste(&item);
    std::unique_ptr<tstartplanning> genest;
    try {
        Wachtcursor wacht;
        if (std::optional<GeopendeGids> g = kvp::openGenesteGids(item, toonWaarschuwing))
            genest = std::move(g->gids);
        else
            dialogen().piep();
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
    leegBomen();
    gidsen_.pop_back();
    huidigeGids = gidsen_.back().get();
    zetNestingMenus();
    vultreeview(*treeView1_, gids());
    vulStudentBoom();
    student_->richedit5->clear();
    toonstarter2();
    prepform();
    zetLogboekVinkjes();
    ontkoppelLijsten();
    pasVulvlakAan();
}

// ---- applying the guide to the window --------------------------------------------------------------------

void TstarterForm::prepareform() {
    FormResize();
    actie(QStringLiteral("toonklok1"))->setChecked(gids().toonKlok);
    actie(QStringLiteral("tekstencentreren1"))->setChecked(gids().kopCentreren);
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
    for (QWidget* w : {static_cast<QWidget*>(treeView1_), static_cast<QWidget*>(student_->treeView2),
                       static_cast<QWidget*>(student_->richedit5)})
        kleurAchtergrond(w, g.boomKleur);
    paneel_->zetAchtergrond(g.boomKleur);
    for (QWidget* w : {static_cast<QWidget*>(label1_), static_cast<QWidget*>(student_->label36),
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

    student_->zetMaat(student_->paintBox4, g.margeLinks);
    student_->paintBox8Maat = g.onderCommentaarHoogte;
    student_->zetMaat(student_->paintBox6, g.margeBoven);
    student_->zetMaat(student_->paintBox1, g.margeOnder);
    student_->zetMaat(student_->panel10, g.boomBreedte);
    if (auto* pagina = qobject_cast<DokPaneel*>(panel4_->parentWidget()))
        pagina->zetMaat(panel4_, g.boomBreedte);
    zetLogboekVinkjes();

    stelAchtergrondSamen();
    werkTitelBij();
    toonklok();
    toonkop();
    paneel_->wisGewijzigd();
    FormResize();
}

void TstarterForm::werkTitelBij() {
    const tstartplanning* g = gidsen_.empty() ? nullptr : gidsen_.back().get();
    if (!g || g->bestandsnaam.empty())
        setWindowTitle(titelBasis);
    else if (g->vanInternet)
        setWindowTitle(fromAnsi(naamUitAdres(g->volledigPad)) + QStringLiteral(" - ") + titelBasis);
    else
        setWindowTitle(fromAnsi(extractFileName(g->bestandsnaam)) + QStringLiteral("  -  ") + titelBasis);
}

void TstarterForm::toonkop() { kop_->toonkop(gids()); }

void TstarterForm::toonklok() { kop_->toonklok(gids()); }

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
    if (gidsen_.empty())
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

// ---- settings, help and information ----------------------------------------------------------------

void TstarterForm::zetMenuKeuzeBewaarder(std::function<void(bool)> bewaarder) {
    menuKeuzeBewaarder_ = std::move(bewaarder);
    actie(QStringLiteral("Menutonen1"))->setEnabled(bool(menuKeuzeBewaarder_));
}

void TstarterForm::Menutonen1Click() {
    if (!menuKeuzeBewaarder_)
        return;
    const int knop = dialogen().berichtVenster(
        QStringLiteral("Menu kolverpad tonen"), QString(), Dialogen::Soort::informatie,
        Dialogen::knopJa | Dialogen::knopNee | Dialogen::knopAnnuleer);
    if (knop == Dialogen::knopJa)
        menuKeuzeBewaarder_(true);
    else if (knop == Dialogen::knopNee)
        menuKeuzeBewaarder_(false);
}

void TstarterForm::Tekstopdracht1Click() {
    afsluitenstarter();
    if (!gids().gidsMap.empty()) {
        try {
            setCurrentFolder(gids().gidsMap);
        } catch (const Fout& fout) {
            toonFout(fout.melding());
            return;
        }
    }
    toonTekstverwerker(this);
}

void TstarterForm::Help2Click() {
    afsluitenstarter();
    // The manual travels inside the program; it is written out so the browser can show it.
    const QString map = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString pad = QDir(map).filePath(QStringLiteral("kolverpad-handleiding.html"));
    QFile bron(QStringLiteral(":/kolverpad/help.html"));
    QFile doel(pad);
    if (map.isEmpty() || !QDir().mkpath(map) || !bron.open(QIODevice::ReadOnly) ||
        !doel.open(QIODevice::WriteOnly | QIODevice::Truncate) || doel.write(bron.readAll()) < 0) {
        toonFout(QStringLiteral("De handleiding kan niet worden geopend."));
        return;
    }
    doel.close();
    starter().shellOpen(windowsPath(pad));
}

void TstarterForm::Info1Click() {
    afsluitenstarter();
    TAboutBox info(this);
    info.exec();
}

} // namespace kvp
