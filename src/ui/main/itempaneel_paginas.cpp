// The controls of the property panel: the kind list and the ontop position group in Panel12, and
// the eleven pages of Notebook2 with their labelled fields.

#include "ui/main/itempaneel.h"

#include "core/tstarter.h"
#include "launch/itemstarten.h"
#include "launch/startmodules.h"
#include "platform/ansi.h"
#include "ui/main/bestandveld.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <climits>
#include <cstring>

namespace kvp {

namespace {

// Seven ontop RVF fields share this filter; their default extension in the table still differs
// ("RVF" or "RTF").
const char* const rvfFilter = "*.rvf|*RVF|*.rtf|*RTF";

// Every file field: filter, default extension, tag (how a double-click opens it) and whether it
// takes double-clicks.
const BestandVeld::Instelling veldInstellingen[] = {
    {"bestandtellox",
     "Tellox files|*.tlx;*.tlf;*.tre;*.tree;*.mrk;*.sim;*.dst;*.dt;*.crs|Tellox(*.tlx)|*.tlx|"
     "Kansboom(*.tre)|*.tre|Raster(*.tlf)|*.tlf|Verdelingen(*.dst)|*.dst|Mindmap(*.brm)|*.brm;*."
     "BRT|"
     "Simulations(*.sim)|*.sim|Vrije kansboom(*.tree)|*.tree|Decision tree(^.dt)|*.dt",
     "TLX", tagTellox, true},
    {"initellox", "*.ini|*.INI", "INI", tagTellox, false},
    {"TELLOXRTFbestand", rvfFilter, "RVF", tagOntop, true},
    {"telloxrtf2bestand", rvfFilter, "RVF", tagTelloxOntop2, true},
    {"Telloxlesbestand", "*.les|*.les", "les", tagLes, true},
    {"PXbestand",
     "Plotrix bestanden|*.grf;*.dvg;*.src;*.sde;*.2de;*.lp;*.xy;*.cmp;*.disc|"
     "Plotrix bestanden|*.grf;*.dvg;*.src;*.sde;*.2de;*.lp;*.xy;*.cmp;*.disc|"
     "Grafiek(*.grf)|*.grf;*.grp;*.GRX|Lineair Programmeren(*.lp)|*.lp|"
     "Zoek het functie voorschrift(*.src)|*.src|Functies van twee variabelen(*.xy)|*.xy|"
     "Complexe functies(*.cmp)|*.cmp|Discrete analyse*.disc)|*.disc|"
     "Differentiaal Vergelijkingen(*.dvg)|*.dvg|"
     "Stelsel Differentiaal vergelijkingen (*.sde)|*.sde|"
     "Tweede orde differentiaalvergelijkingen(*.2de)|*.2de",
     "GRF", tagPlotrix, true},
    {"PXinifile", "*.ini|*.INI", "INI", tagTellox, false},
    {"PXRTFbestand", rvfFilter, "RTF", tagOntop, true},
    {"pxrtf2bestand", rvfFilter, "RTF", tagPlotrixOntop2, true},
    {"pxlesbestand", "*.les|*.les", "les", tagLes, true},
    {"LMDFileOpenEdit2",
     "All files(*.*)|*.*|Word(*.doc;*.txt;*.rtf)|*.doc;*.txt;*.rtf|Excel(*.xls)|*.xls|"
     "Powerpoint(*.ppt;*.pps)|*.ppt;*.pps|Access(*.mdb)|*.mdb",
     "HTML", tagGeenProgramma, true},
    {"LMDFileOpenEdit3",
     "*.*|*.*|*.jpg;*.bmp;*.gif|*.jpg;*.bmp*.gif|*.avi|*.avi|*.swf|*.swf|*.html|*.html|"
     "*.wav|*.wav",
     "HTML", tagGeenProgramma, false},
    {"LMDFileOpenEdit4", "", "PPT", tagGeenProgramma, false},
    {"LMDFileOpenEdit1", "", "PPT", tagGeenProgramma, false},
    {"bestandstarter", "Kolverpad(*.KVP)|*.KVP", "KVP", tagGeenProgramma, false},
    {"bestandmindmap", "Mindmap(*.brm)|*.brm", "TLX", tagBreinveld, true},
    {"MindmapRVFbestand", rvfFilter, "RVF", tagOntop, true},
    {"bestandvragen", "Vragen(*.les)|*.les", "EXT", tagLes, true},
    {"vragenrvfbestand", rvfFilter, "RVF", tagOntop, true},
    {"bestandkaart", "Kaart(*.map)|*.map", "MAP", tagGeenProgramma, true},
    {"kaartRVFbestand", rvfFilter, "RVF", tagOntop, true},
};

// Finds a field's settings by its object name with a linear strcmp scan of the table. Every name
// maakVeld is given must be in the table; Q_UNREACHABLE marks the end of the loop as never
// reached.
const BestandVeld::Instelling& instellingVan(const char* naam) {
    for (const BestandVeld::Instelling& i : veldInstellingen)
        if (std::strcmp(i.naam, naam) == 0)
            return i;
    Q_UNREACHABLE();
}

// The entries of ComboBox4 in index order. maakPaginas builds one Notebook2 page per index, so
// entry i and page i belong together, and "Einde" sits at index 10, matching eindeIndex.
const char* const soorten[] = {"Geen",
                               "Tellox",
                               "Plotrix",
                               "Associaties (starten via file)",
                               "Beeld en geluid",
                               "Extra Programma",
                               "Kolverpad",
                               "Breinveld",
                               "Lessen",
                               "Kaart",
                               "Einde"};

// A caption the user cannot select or click into, so it never takes the focus away from a field.
QLabel* label(const QString& tekst, QWidget* ouder) {
    auto* l = new QLabel(tekst, ouder);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

// A heading label; koppen makes only the first heading of a page bold.
QLabel* kop(const QString& tekst, QWidget* ouder, bool vet = true) {
    QLabel* l = label(tekst, ouder);
    QFont f = l->font();
    f.setBold(vet);
    l->setFont(f);
    return l;
}

/// A page's rows of label and field. Where the panel is too narrow for both side by side, a
/// field goes below its label, so no label is cut off and every field keeps a usable width.
QFormLayout* rooster(QWidget* ouder) {
    auto* r = new QFormLayout(ouder);
    r->setContentsMargins(8, 6, 8, 6);
    r->setHorizontalSpacing(6);
    r->setVerticalSpacing(3);
    // WrapLongRows moves a field below its label when the label and the field's minimum width do
    // not fit side by side. File fields ask for 26 'x' widths in maakVeld, so in a narrow panel
    // they drop below their labels.
    r->setRowWrapPolicy(QFormLayout::WrapLongRows);
    r->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    r->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return r;
}

// The object name lets the button be found by its form name.
QPushButton* knop(const char* naam, const QString& tekst, QWidget* ouder) {
    auto* b = new QPushButton(tekst, ouder);
    b->setObjectName(QLatin1String(naam));
    return b;
}

/// A drop-down list of at most `regels` rows with a scroll bar, also in styles whose list
/// otherwise opens over the box at its full length (and then covers the whole screen).
void beperkLijst(QComboBox* combo, int regels) {
    combo->setMaxVisibleItems(regels);
    // The style-sheet property combobox-popup: 0 switches such styles to a scrolling list view;
    // setMaxVisibleItems alone does not limit their full-length popup.
    combo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

// Each module becomes an entry whose caption is converted from the ANSI code page and whose code
// is the entry's user data.
void vulModules(QComboBox* combo, std::span<const StartModule> modules) {
    for (const StartModule& m : modules)
        combo->addItem(fromAnsi(m.bijschrift), m.code);
    beperkLijst(combo, 15);
    // The box may be narrower than its longest entry; the list shows every entry in full.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The box itself needs only about 12 characters. Its popup view is made as wide as its widest
    // entry plus 24 pixels, so every caption is readable in the list.
    combo->setMinimumContentsLength(12);
    combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 24);
}

} // namespace

BestandVeld* ItemPaneel::maakVeld(const char* naam, ItemTekst titemvelden::*waarde,
                                  const QString& stap, QWidget* ouder, bool handler) {
    auto* veld = new BestandVeld(instellingVan(naam), ouder);
    // Room for a file name of a few words; a narrower panel puts the field below its label.
    veld->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 26);
    // Every field joins velden_ in creation order with its item member and step name, including
    // the display-only ones, which have handler false.
    velden_.push_back({veld, waarde, handler, stap});
    // Only fields with a handler report edits. gewijzigd marks the field as changed by the author
    // through meldBewerkt, and bewerkt, the end of an edit, commits what is pending through
    // legVast.
    if (handler) {
        connect(veld, &BestandVeld::gewijzigd, this, [this, veld] { meldBewerkt(veld); });
        connect(veld, &BestandVeld::bewerkt, this, &ItemPaneel::legVast);
    }
    // The double-click follows the table's flag, not `handler`. "initellox" has a handler but no
    // double-click, while the hidden "vragenrvfbestand" keeps its double-click without a handler.
    if (veld->dubbelklik())
        connect(veld, &BestandVeld::dubbelGeklikt, this,
                [this, veld] { bestandvragenDblClick(veld); });
    return veld;
}

void ItemPaneel::koppelGetal(QSpinBox* spin, std::int32_t titemvelden::*waarde,
                             const QString& stap) {
    getallen_.push_back({spin, waarde, stap});
    // valueChanged only marks the spin box as edited; the step is made at editingFinished (Enter
    // or focus loss). Typing 4 and then 2 therefore makes one step with 42, not two steps.
    connect(spin, &QSpinBox::valueChanged, this, [this, spin] { meldBewerkt(spin); });
    connect(spin, &QSpinBox::editingFinished, this, &ItemPaneel::legVast);
}

void ItemPaneel::koppelKeuze(QComboBox* combo, std::int32_t titemvelden::*waarde,
                             const QString& stap) {
    // activated fires only on the user's choice, not when the panel sets the index while it is
    // filled. The index itself is stored: picking "Wijk" in ComboBox3 stores 1 in kaartNiveau. The
    // step name and member pointer are captured by value because the slot outlives this call.
    connect(combo, &QComboBox::activated, this, [this, waarde, stap](int index) {
        kies(stap, [waarde, index](titemvelden& i) { i.*waarde = index; });
    });
}

void ItemPaneel::maakPanel12() {
    auto* laag = new QVBoxLayout(panel12_);
    laag->setContentsMargins(4, 4, 4, 4);
    laag->setSpacing(6);

    auto* groupBox1 = new QGroupBox(QStringLiteral("Programmakeuze"), panel12_);
    groupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g1 = new QVBoxLayout(groupBox1);
    g1->setContentsMargins(6, 4, 6, 6);
    comboBox4_ = new QComboBox(groupBox1);
    comboBox4_->setObjectName(QStringLiteral("ComboBox4"));
    for (const char* s : soorten)
        comboBox4_->addItem(QLatin1String(s));
    // Twelve rows are enough to show all eleven kinds without scrolling.
    beperkLijst(comboBox4_, 12);
    // The box shows the longest kind, "Associaties (starten via file)", in full (Panel12 takes
    // its width from it).
    comboBox4_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The list is wider than the narrow box, so its entries can be read in full.
    comboBox4_->view()->setMinimumWidth(comboBox4_->view()->sizeHintForColumn(0) + 24);
    // The tool tip always repeats the chosen kind, whether the author chose it or the item set it.
    connect(comboBox4_, &QComboBox::currentTextChanged, comboBox4_, &QWidget::setToolTip);
    g1->addWidget(comboBox4_);
    // Only the user's choice counts: showing an item selects the entry without this handler.
    connect(comboBox4_, &QComboBox::activated, this, &ItemPaneel::ComboBox4Change);
    laag->addWidget(groupBox1);

    groupBox2_ = new QGroupBox(QStringLiteral("Positie ontop tekst in %"), panel12_);
    groupBox2_->setObjectName(QStringLiteral("GroupBox2"));
    auto* g2 = new QGridLayout(groupBox2_);
    g2->setContentsMargins(6, 4, 6, 4);
    g2->setHorizontalSpacing(8);
    g2->setVerticalSpacing(1);
    // Links, Boven / Breedte, Hoogte, each label above its spin edit.
    struct Positie {
        const char* label;
        int nummer; // LMDSpinEditN
        std::int32_t titemvelden::*waarde;
        int rij, kolom;
    };
    // The numbers follow the form names, not grid order: Links 1, Boven 3, Breedte 2, Hoogte 4.
    // lmdSpinEdit_ is indexed by number minus one, so lmdSpinEdit_[2] is Boven.
    const Positie posities[] = {{"Links", 1, &titemvelden::ontopLinks, 0, 0},
                                {"Boven", 3, &titemvelden::ontopBoven, 0, 1},
                                {"Breedte", 2, &titemvelden::ontopBreedte, 2, 0},
                                {"Hoogte", 4, &titemvelden::ontopHoogte, 2, 1}};
    // Labels go in grid rows 0 and 2 with their spin boxes directly below, in rows 1 and 3; the
    // check box takes row 4 across both columns.
    for (const Positie& p : posities) {
        auto* spin = new QSpinBox(groupBox2_);
        spin->setObjectName(QStringLiteral("LMDSpinEdit%1").arg(p.nummer));
        // Besides the percentages 0 to 100, the range allows -1.
        spin->setRange(-1, 100);
        lmdSpinEdit_[p.nummer - 1] = spin;
        g2->addWidget(label(QLatin1String(p.label), groupBox2_), p.rij, p.kolom);
        g2->addWidget(spin, p.rij + 1, p.kolom);
        // Steps are named after the label, for example "Positie ontop: Links".
        koppelGetal(spin, p.waarde, QStringLiteral("Positie ontop: ") + QLatin1String(p.label));
    }
    lmdCheckBox1_ = new QCheckBox(QStringLiteral("Toon"), groupBox2_);
    lmdCheckBox1_->setObjectName(QStringLiteral("LMDCheckBox1"));
    g2->addWidget(lmdCheckBox1_, 4, 0, 1, 2);
    // clicked, unlike toggled, is emitted only for the user's click, so setting the check while
    // the panel is filled reports nothing.
    connect(lmdCheckBox1_, &QCheckBox::clicked, this, &ItemPaneel::LMDCheckBox1Change);
    laag->addWidget(groupBox2_);
    laag->addStretch(1);
}

void ItemPaneel::maakPaginas() {
    // Eleven pages, 0 to eindeIndex, added in index order, so the page index equals the ComboBox4
    // index.
    for (int i = 0; i <= eindeIndex; ++i)
        notebook2_->addWidget(maakPagina(i));
}

QWidget* ItemPaneel::maakPagina(int index) {
    auto* pagina = new QWidget(notebook2_);
    pagina->setObjectName(QStringLiteral("Pagina%1").arg(index));
    auto* laag = new QVBoxLayout(pagina);
    laag->setContentsMargins(4, 4, 4, 4);
    // vlak and r are where the next rows go. r starts null, so groep or koppen must run on each
    // page before regel or veld is used.
    QWidget* vlak = pagina;
    QFormLayout* r = nullptr;
    // A labelled file field of the item: its edits are steps named after the label.
    const auto veld = [&](const char* naam, ItemTekst titemvelden::*waarde, const char* tekst) {
        // A field's step name is its label with trailing blanks removed, for example "Naam
        // bestand".
        return maakVeld(naam, waarde, QString::fromLatin1(tekst).trimmed(), vlak);
    };
    const auto regel = [&](const char* tekst, QWidget* veld) {
        QLabel* l = label(QString::fromLatin1(tekst), vlak);
        r->addRow(l, veld);
        return l;
    };
    const auto groep = [&](const char* titel) {
        auto* g = new QGroupBox(QLatin1String(titel), pagina);
        g->setObjectName(QStringLiteral("GroupBox") + QLatin1String(titel));
        laag->addWidget(g);
        vlak = g;
        r = rooster(g);
    };
    // Stacks the headings on the page (only the first bold) and then opens a plain area whose form
    // layout takes the rows that follow.
    const auto koppen = [&](std::initializer_list<const char*> teksten) {
        bool eerste = true;
        for (const char* t : teksten) {
            laag->addWidget(kop(QLatin1String(t), pagina, eerste));
            eerste = false;
        }
        auto* v = new QWidget(pagina);
        laag->addWidget(v);
        vlak = v;
        r = rooster(v);
    };

    switch (index) {
    case soortTellox: {
        groep("Tellox");
        comboBox2_ = new QComboBox(vlak);
        comboBox2_->setObjectName(QStringLiteral("ComboBox2"));
        vulModules(comboBox2_, telloxModules());
        connect(comboBox2_, &QComboBox::activated, this, &ItemPaneel::ComboBox2Change);
        regel("Starten met onderdeel ", comboBox2_);
        regel("Naam bestand", veld("bestandtellox", &titemvelden::telloxBestand, "Naam bestand"));
        regel("Inifile", veld("initellox", &titemvelden::telloxIni, "Inifile"));
        regel("Ontop RVF-bestand",
              veld("TELLOXRTFbestand", &titemvelden::telloxOntop, "Ontop RVF-bestand"));
        // The second ontop field gets an empty label cell and sits under the first one.
        r->addRow(QString(),
                  veld("telloxrtf2bestand", &titemvelden::telloxOntop2, "Ontop RVF-bestand 2"));
        regel("Ontop Lessen bestand",
              veld("Telloxlesbestand", &titemvelden::telloxLes, "Ontop Lessen bestand"));
        auto* qn = knop("Button3", QStringLiteral("QNTLX"), vlak);
        auto* bewaarQn = knop("Button2", QStringLiteral("Save QN-formaat"), vlak);
        // Button2 stays hidden but is still connected, to the same handler as Button3.
        bewaarQn->hide();
        auto* knoppen = new QHBoxLayout;
        knoppen->addWidget(qn);
        knoppen->addStretch(1);
        knoppen->addWidget(bewaarQn);
        r->addRow(QString(), knoppen);
        connect(qn, &QPushButton::clicked, this, &ItemPaneel::Button2Click);
        connect(bewaarQn, &QPushButton::clicked, this, &ItemPaneel::Button2Click);
        break;
    }
    case soortPlotrix: {
        groep("Plotrix");
        comboBox1_ = new QComboBox(vlak);
        comboBox1_->setObjectName(QStringLiteral("ComboBox1"));
        vulModules(comboBox1_, plotrixModules());
        connect(comboBox1_, &QComboBox::activated, this, &ItemPaneel::ComboBox1Change);
        regel("Starten met onderdeel ", comboBox1_);
        regel("Naam bestand", veld("PXbestand", &titemvelden::plotrixBestand, "Naam bestand"));
        regel("Inifile", veld("PXinifile", &titemvelden::plotrixIni, "Inifile"));
        regel("Ontop RVF-bestand",
              veld("PXRTFbestand", &titemvelden::plotrixOntop, "Ontop RVF-bestand"));
        r->addRow(QString(),
                  veld("pxrtf2bestand", &titemvelden::plotrixOntop2, "Ontop RVF-bestand 2"));
        regel("Ontop Lessen bestand",
              veld("pxlesbestand", &titemvelden::plotrixLes, "Ontop Lessen bestand"));
        auto* qn = knop("Button6", QStringLiteral("QNGRF"), vlak);
        auto* knoppen = new QHBoxLayout;
        knoppen->addWidget(qn);
        knoppen->addStretch(1);
        r->addRow(QString(), knoppen);
        connect(qn, &QPushButton::clicked, this, &ItemPaneel::Button6Click);
        break;
    }
    case soortAssociatie:
        koppen({"Associaties (Word, Excel etc.)", "Programma opstarten via bestand"});
        regel("Naam bestand",
              veld("LMDFileOpenEdit2", &titemvelden::associatieBestand, "Naam bestand"));
        break;
    case soortBeeldGeluid:
        koppen({"Beeld en geluid"});
        regel("Naam bestand",
              veld("LMDFileOpenEdit3", &titemvelden::beeldGeluidBestand, "Naam bestand"));
        break;
    case soortExtraProgramma:
        koppen({"Starten Extra programma"});
        regel("Naam Programma",
              veld("LMDFileOpenEdit4", &titemvelden::extraProgramma, "Naam Programma"));
        regel("Naam bestand", veld("LMDFileOpenEdit1", &titemvelden::extraBestand, "Naam bestand"));
        break;
    case soortKolverpad:
        koppen({"Kolverpad"});
        regel("Naam bestand", veld("bestandstarter", &titemvelden::gidsBestand, "Naam bestand"));
        break;
    case soortBreinveld:
        koppen({"Breinveld"});
        regel("Naam bestand", veld("bestandmindmap", &titemvelden::mindmapBestand, "Naam bestand"));
        regel("Ontop RVF-bestand",
              veld("MindmapRVFbestand", &titemvelden::mindmapOntop, "Ontop RVF-bestand"));
        break;
    case soortLessen: {
        koppen({"Lessen"});
        regel("Naam bestand", veld("bestandvragen", &titemvelden::lessenBestand, "Naam bestand"));
        // The ontop field of a lesson exists but is not shown, and nothing writes it back.
        BestandVeld* ontop = maakVeld("vragenrvfbestand", &titemvelden::lessenOntop,
                                      QStringLiteral("Ontop RVF-bestand"), vlak, false);
        // regel returns the label, so the label and its field can both be hidden.
        regel("Ontop RVF-bestand", ontop)->hide();
        ontop->hide();
        break;
    }
    case soortKaart: {
        koppen({"Kaart"});
        regel("Naam bestand", veld("bestandkaart", &titemvelden::kaartBestand, "Naam bestand"));
        spinEdit1_ = new QSpinBox(vlak);
        spinEdit1_->setObjectName(QStringLiteral("SpinEdit1"));
        // The full int range lets any stored map number be shown without being clamped.
        spinEdit1_->setRange(INT_MIN, INT_MAX);
        spinEdit1_->setMaximumWidth(90);
        koppelGetal(spinEdit1_, &titemvelden::kaartNummer, QStringLiteral("Nummer Kaart"));
        regel("Nummer Kaart", spinEdit1_);
        comboBox3_ = new QComboBox(vlak);
        comboBox3_->setObjectName(QStringLiteral("ComboBox3"));
        for (const char* s : {"Default", "Wijk", "Gemeente", "Corop", "Provincie", "Land"})
            comboBox3_->addItem(QLatin1String(s));
        koppelKeuze(comboBox3_, &titemvelden::kaartNiveau, QStringLiteral("Niveau kaart"));
        regel("Niveau kaart", comboBox3_);
        comboBox5_ = new QComboBox(vlak);
        comboBox5_->setObjectName(QStringLiteral("ComboBox5"));
        for (const char* s : {"Lege kaart", "Kaart", "Tabel", "Tabel en Kaart", "Data", "Lijst"})
            comboBox5_->addItem(QLatin1String(s));
        koppelKeuze(comboBox5_, &titemvelden::kaartWeergave, QStringLiteral("Opkomen met"));
        regel("Opkomen met", comboBox5_);
        regel("Ontop RVF-bestand",
              veld("kaartRVFbestand", &titemvelden::kaartOntop, "Ontop RVF-bestand"));
        // Fixed keeps both boxes at their size hint; otherwise AllNonFixedFieldsGrow would stretch
        // them across the page.
        for (QComboBox* c : {comboBox3_, comboBox5_})
            c->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        break;
    }
    default:
        // "Geen" and "Einde" have an empty page.
        break;
    }
    // The stretch keeps the rows at the top of the page when the page is taller than its content.
    laag->addStretch(1);
    return pagina;
}

} // namespace kvp
