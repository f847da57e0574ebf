/*
 * Builds the tool bands of the rich-text editors from three constant tables of Knop entries.
 * maakWerkbalken creates the three QToolBars and fills ToolBar1 and ToolBar2 from band1 and band2.
 * It then puts the font-size and font boxes at the start of ToolBar3 and fills the rest of it from
 * band3. Each button is a HintKnop that wraps an action of the shared RichViewActies, and it is
 * also appended to Werkbalken::knoppen in the order it was built. knopVan and houdKleurknoppenVast
 * find buttons in that list by their default action, and houdKleurknoppenVast copies the list when
 * it is called, so the bands must be complete by then.
 */
#include "ui/editor/werkbalken.h"

#include "ui/editor/hintknop.h"
#include "ui/editor/pictogrammen.h"
#include "ui/editor/richviewacties.h"

#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolBar>

namespace kvp {

namespace {

using A = RichViewActies;

/// One entry of a band: a button (number, action, hint) or a separator (number 0).
struct Knop {
    // Gives the button its object name, ToolButton<nummer>; the value 0 marks a separator instead,
    // so no real button may use 0.
    int nummer;
    A::Actie actie;
    // Handed to HintKnop as the button's hint; the tables put a short text and a longer one on
    // either side of a bar, and an empty string gives an empty hint.
    const char* hint;
};
// vul checks only nummer for a separator, so the action and hint of this entry are never read.
constexpr Knop scheiding{0, A::nieuw, nullptr};

// The entries are built left to right in table order; each scheiding becomes a band separator.
const Knop band1[] = {
    {11, A::nieuw, "Nieuw|Opent een nieuw blanco document"},
    {1, A::openen, "Open|Opent een document van schijf"},
    {2, A::opslaan, "Opslaan|Opslaan van document op schijf"},
    scheiding,
    {13, A::afdrukvoorbeeld, "Afdrukvoorbeeld|Toont document zoals het wordt afgedrukt"},
    {22, A::snelAfdrukken, "Afdrukken|Afdrukken van het document"},
    {32, A::zoeken, "Zoek|Zoekt opgegeven tekst in het document"},
    scheiding,
    {17, A::knippen, "Knip|Knippen van selectie en plaatst dit op het klembord"},
    {18, A::kopieren, "Kopieer|Kopieeren van selectie en plaatst dit op het klembord"},
    {19, A::plakken, "Plakken|Plakt de inhoud van het klembord"},
    scheiding,
    {20, A::ongedaanMaken, "Ongedaan maken|Maakt de laatste actie ongedaan"},
    {21, A::opnieuwUitvoeren, "Opnieuw uitvoeren|Voert de laatste actie opnieuw uit"},
    scheiding,
    {46, A::illustratie, "Invoegen illustratie|Invoegen van illustratie van schijf"},
    {27, A::achtergrondKleur, ""},
    scheiding,
    {48, A::randLinks, "Rand links|Toont of verbergt linkerrand van cel"},
    {52, A::randRechts, "Rand rechts|Toont of verbergt rechterrand van cel"},
    {55, A::randBoven, "Rand boven|Toont of verbergt bovenrand van cel"},
    {56, A::randOnder, "Rand onder|Toont of verbergt onderrand van cel"},
    {58, A::randAlle, "Alle randen|Toont of verbergt alle randen van een cel"},
    {59, A::randGeen, "Geen randen|Verbergt alle celranden"},
};

const Knop band2[] = {
    {39, A::paragraafKleur,
     "Paragraaf Achtergrond Kleur|Instellen van paragraaf achtergrond kleur"},
    {49, A::uitlijnenLinks, "Links uitlijnen|Links uitlijnen van tekst"},
    {50, A::centreren, "Centreren|Centreert de tekst"},
    {51, A::uitlijnenRechts, "Rechts uitlijnen|Rechts uitlijnen van tekst"},
    {8, A::uitvullen, "Uitvullen|Uitvullen van de tekst"},
    {57, A::opsomming, "Opsommingstekens|Voegt toe of verwijderd opsommingstekens"},
    {61, A::nummering, "Nummering|Voegt toe of verwijderd opsommingstekens"},
    {54, A::inspringenVergroten, "Inspringen vergroten|Vergroot inspringen in paragraaf"},
    {53, A::inspringenVerkleinen, "Inspringen verkleinen|Verkleint inspringen in paragraaf"},
    scheiding,
    {12, A::tabelInvoegen, "Invoegen tabel|Invoegen nieuwe tabel"},
    {9, A::kolomLinks, "Invoegen kolom links|Invoegen van kolom links van geselecteerde cel"},
    {14, A::kolomRechts, "Invoegen kolom rechts|Invoegen van kolom rechts van geselecteerde cel"},
    {15, A::rijBoven, "Invoegen rij boven|Invoegen van rij boven geselecteerde cel"},
    {16, A::rijOnder, "Invoegen rij onder|Invoegen van rij onder geselecteerde cel"},
    {23, A::rijenVerwijderen, "Verwijder rijen|Verwijder rij met geselecteerde cellen"},
    {24, A::kolommenVerwijderen, "Verwijder kolommen|Verwijder kolommen met geselecteerde cellen"},
    {45, A::tabelVerwijderen, "Verwijder tabel|Verwijdert geselecteerde tabel"},
    {25, A::cellenSamenvoegen, "Samenvoegen van cellen|Voegt geselecteerde cellen samen"},
    {26, A::cellenSplitsen, "Splitsen van cellen|Splitst de geselecteerde cel"},
};

// Character commands; maakWerkbalken places the two font boxes on this band before these buttons.
const Knop band3[] = {
    {41, A::vet, "Vet|Verandert de style van geselecteerde tekst naar vet"},
    {42, A::schuin, "Schuin|Verandert de style van geselecteerde tekst naar schuin"},
    {43, A::onderstreept,
     "Onderstrepen|Verandert de stijl van geselecteerde tekst naar onderstreept"},
    {44, A::doorhalen, "Doorhalen|Verandert de style van geselecteerde tekst naar doorhalen"},
    {29, A::bovenstreep, "Bovenstreep|Plaatst een lijn boven geselecteerde tekst"},
    scheiding,
    {30, A::vergrotenPunt,
     "Vergroot letterype met 1 punt|Vergroot lettertype van tekst met 1 punt"},
    {31, A::verkleinenPunt,
     "Verklein letterype met 1 punt|Verkleint lettertype van tekst met 1 punt"},
    {36, A::tekstKleur, "Tekst kleur|Past kleur aan van geselecteerde text"},
    {38, A::tekstAchtergrondKleur,
     "Tekst achtergrond kleur|Past achtergrond kleur aan van geselecteerde text"},
    {47, A::hyperlink, "Invoegen Hyperlink|Invoegen van een hypertekst link"},
};

// The object name (ToolBar1, ToolBar2 or ToolBar3) identifies the band, and the 20×20 icon size is
// the one vul copies to every button.
QToolBar* maakBand(const QString& naam, const QString& titel, QWidget* ouder) {
    auto* band = new QToolBar(titel, ouder);
    band->setObjectName(naam);
    band->setIconSize(QSize(20, 20));
    return band;
}

// The table is taken by reference so that N is deduced from the array itself and the loop visits
// every entry.
template <std::size_t N>
void vul(QToolBar* band, const Knop (&knoppen)[N], RichViewActies& acties, Werkbalken& uit) {
    for (const Knop& k : knoppen) {
        if (k.nummer == 0) {
            band->addSeparator();
            continue;
        }
        // The table number becomes part of the name, so nummer 46 gives ToolButton46.
        auto* knop =
            new HintKnop(acties.actie(k.actie), QStringLiteral("ToolButton%1").arg(k.nummer),
                         QString::fromUtf8(k.hint), band);
        knop->setIconSize(band->iconSize());
        // Keeps each button's icon size in step with the band if the band's size is changed later.
        QObject::connect(band, &QToolBar::iconSizeChanged, knop, &QToolButton::setIconSize);
        band->addWidget(knop);
        // Separators are not listed, so knoppen holds only the buttons, band by band and in table
        // order.
        uit.knoppen.append(knop);
    }
}

} // namespace

// Linear search on the default action: returns the first button that matches, or nullptr when no
// button wraps the action.
HintKnop* Werkbalken::knopVan(const QAction* actie) const {
    for (HintKnop* k : knoppen)
        if (k->defaultAction() == actie)
            return k;
    return nullptr;
}

void houdKleurknoppenVast(const Werkbalken& balken, RichViewActies& acties, QTextEdit* editor) {
    // Copied by value so the lambdas no longer depend on the Werkbalken passed in after this call;
    // buttons added to balken later are not seen.
    const QList<HintKnop*> knoppen = balken.knoppen;
    auto knopVan = [knoppen](const QAction* a) -> HintKnop* {
        for (HintKnop* k : knoppen)
            if (k->defaultAction() == a)
                return k;
        return nullptr;
    };
    // The editor is the context object, so both connections are dropped when the editor is
    // destroyed.
    QObject::connect(&acties, &RichViewActies::kleurKiezerGetoond, editor,
                     [&acties, editor, knopVan](QAction* a) {
                         // The action set is shared between editors, so only a picker opened for
                         // this editor presses a button here.
                         if (acties.doel() != editor)
                             return;
                         if (HintKnop* k = knopVan(a))
                             k->setDown(true);
                     });
    // Releasing has no target check, so hiding the picker of an action lifts that action's button
    // whichever editor the picker was open for.
    QObject::connect(&acties, &RichViewActies::kleurKiezerVerborgen, editor, [knopVan](QAction* a) {
        if (HintKnop* k = knopVan(a))
            k->setDown(false);
    });
}

Werkbalken maakWerkbalken(RichViewActies& acties, QWidget* ouder) {
    // The bold action's icon serves as the mark: zetPictogrammen runs only while that icon is
    // null, so a later build does not run it again.
    if (acties.actie(RichViewActies::vet)->icon().isNull())
        zetPictogrammen(acties);
    Werkbalken uit;
    uit.ToolBar1 = maakBand(QStringLiteral("ToolBar1"), QStringLiteral("Main"), ouder);
    uit.ToolBar2 = maakBand(QStringLiteral("ToolBar2"), QString(), ouder);
    uit.ToolBar3 = maakBand(QStringLiteral("ToolBar3"), QStringLiteral("Formatting"), ouder);
    vul(uit.ToolBar1, band1, acties, uit);
    vul(uit.ToolBar2, band2, acties, uit);

    // Both boxes are children of ToolBar3 and are added before band3's buttons, so they sit at the
    // left end of the band.
    uit.cmbFontSize = new QComboBox(uit.ToolBar3);
    uit.cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    uit.cmbFont = new QFontComboBox(uit.ToolBar3);
    uit.cmbFont->setObjectName(QStringLiteral("cmbFont"));
    for (QComboBox* c : {uit.cmbFontSize, static_cast<QComboBox*>(uit.cmbFont)}) {
        c->setEditable(true);
        // NoInsert stops typed text from becoming a new list item; with the completer removed,
        // typing is not auto-completed.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
        c->setMaxVisibleItems(20);
        // Reachable from the keyboard too: Ctrl+Tab leads from the text to the font boxes.
        c->setFocusPolicy(Qt::StrongFocus);
    }
    // A minimum of 3 characters for the size box and 18 for the font box sets their widths; the
    // WithIcon policy also leaves room for an icon.
    uit.cmbFontSize->setMinimumContentsLength(3);
    uit.cmbFontSize->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    uit.cmbFont->setMinimumContentsLength(18);
    uit.cmbFont->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    uit.cmbFont->setToolTip(QStringLiteral("Lettertype"));
    uit.cmbFontSize->setToolTip(QStringLiteral("Lettergrootte"));
    uit.ToolBar3->addWidget(uit.cmbFontSize);
    uit.ToolBar3->addWidget(uit.cmbFont);
    vul(uit.ToolBar3, band3, acties, uit);
    return uit;
}

} // namespace kvp
