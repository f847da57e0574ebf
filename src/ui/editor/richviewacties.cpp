/*
 * Holds one shared set of rich-text editor actions and points them at whichever registered
 * QTextEdit is the current target. Editors join through registreer() and leave through afmelden()
 * or their destruction. Focus changes, Hide/Show events and editor signals feed doel(), which
 * prefers the focused editor and otherwise the most recently focused visible one. werkStatusBij()
 * then recomputes which actions are enabled and checked from that editor's cursor, character
 * format and block format. The per-editor lists and maps must be kept in step whenever an editor
 * is added or removed.
 */
#include "ui/editor/richviewacties.h"

#include "platform/dialogen.h"
#include "ui/editor/rveditor.h"
#include "ui/editor/tabelbewerking.h"
#include "ui/editor/tekstbewerking.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QPagedPaintDevice>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>

namespace kvp {

// One set per application, parented to the application object. The QPointer becomes null if the
// set is destroyed, and the next call then builds a new one.
RichViewActies& richViewActies() {
    static QPointer<RichViewActies> set;
    if (!set)
        set = new RichViewActies(QCoreApplication::instance());
    return *set;
}

RichViewActies::RichViewActies(QObject* ouder) : QObject(ouder) {
    setObjectName(QStringLiteral("RichViewActions"));
    maakActies();
    // Each focus change may move the target. The final werkStatusBij() runs before any editor has
    // registered, so every action except rasterTonen starts disabled.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* nu) { volgFocus(nu); });
    werkStatusBij();
}

RichViewActies::~RichViewActies() = default;

QAction* RichViewActies::maak(Actie a, const char* naam, const QString& tekst, const QString& hint,
                              void (RichViewActies::*uitvoeren)()) {
    // The action is a child of the set and lives as long as the set does.
    auto* actie = new QAction(tekst, this);
    actie->setObjectName(QLatin1String(naam));
    // The hint holds tooltip and status text separated by '|'. "Nieuw|Opent een nieuw blanco
    // document" gives the tooltip "Nieuw" and the status tip after the bar; without a bar both get
    // the whole hint.
    const qsizetype streep = hint.indexOf(QLatin1Char('|'));
    actie->setToolTip(streep < 0 ? hint : hint.left(streep));
    actie->setStatusTip(streep < 0 ? hint : hint.mid(streep + 1));
    connect(actie, &QAction::triggered, this, uitvoeren);
    // Stored under its enum value; the loops below and werkStatusBij() look actions up by that
    // value.
    acties_[a] = actie;
    return actie;
}

// Looks actions up by the object names set in maakActies(), such as "rvActionNew1", and returns
// nullptr when none matches.
QAction* RichViewActies::actie(const QString& objectNaam) const {
    for (QAction* a : acties_)
        if (a->objectName() == objectNaam)
            return a;
    return nullptr;
}

void RichViewActies::maakActies() {
    // Converts the UTF-8 literals to QString.
    auto S = [](const char* s) { return QString::fromUtf8(s); };
    using R = RichViewActies;
    // document
    maak(nieuw, "rvActionNew1", S("&Nieuw"), S("Nieuw|Opent een nieuw blanco document"),
         &R::doeNieuw);
    maak(openen, "rvActionOpen1", S("&Open..."), S("Open|Opent een document van schijf"),
         &R::doeOpenen);
    maak(opslaan, "rvActionSave1", S("&Opslaan"), S("Opslaan|Opslaan van document op schijf"),
         &R::doeOpslaan);
    maak(opslaanAls, "rvActionSaveAs1", S("Opslaan &Als..."),
         S("Opslaan als|Opslaan van document onder een nieuwe naam"), &R::doeOpslaanAls);
    maak(exporteren, "rvActionExport1", S("&Exporteer..."),
         S("Exporteer|Bewaart het document als HTML, PDF, ODF of platte tekst"), &R::doeExporteren);
    maak(paginaInstellingen, "rvActionPageSetup1", S("Pa&gina Instellingen..."),
         S("Pagina instellingen|Instellen van papier en marges"), &R::doePaginaInstellingen);
    maak(afdrukvoorbeeld, "rvActionPrintPreview1", S("A&fdrukvoorbeeld"),
         S("Afdrukvoorbeeld|Toont document zoals het wordt afgedrukt"), &R::doeAfdrukvoorbeeld);
    maak(afdrukken, "rvActionPrint1", S("&Afdrukken..."), S("Afdrukken|Afdrukken van het document"),
         &R::doeAfdrukken);
    maak(snelAfdrukken, "rvActionQuickPrint1", S("Afdrukken"),
         S("Afdrukken|Afdrukken van het document"), &R::doeSnelAfdrukken);
    // editing
    // An editor undoes its own text on these keys; outside a text editor the keys belong to the
    // window (in the main window: the guide's steps), so the actions take them only from a
    // control they are on.
    for (QAction* a :
         {maak(ongedaanMaken, "rvActionUndo1", S("&Ongedaan maken"),
               S("Ongedaan maken|Maakt de laatste actie ongedaan"), &R::doeOngedaanMaken),
          maak(opnieuwUitvoeren, "rvActionRedo1", S("&Opnieuw uitvoeren"),
               S("Opnieuw uitvoeren|Voert de laatste actie opnieuw uit"), &R::doeOpnieuw)})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The platform's standard undo and redo keys, limited by the shortcut context set just above.
    acties_[ongedaanMaken]->setShortcut(QKeySequence::Undo);
    acties_[opnieuwUitvoeren]->setShortcut(QKeySequence::Redo);
    maak(knippen, "rvActionCut1", S("K&nip"),
         S("Knip|Knippen van selectie en plaatst dit op het klembord"), &R::doeKnippen)
        ->setShortcut(QKeySequence::Cut);
    maak(kopieren, "rvActionCopy1", S("&Kopieer"),
         S("Kopieer|Kopieeren van selectie en plaatst dit op het klembord"), &R::doeKopieren)
        ->setShortcut(QKeySequence::Copy);
    maak(plakken, "rvActionPaste1", S("&Plakken"), S("Plakken|Plakt de inhoud van het klembord"),
         &R::doePlakken)
        ->setShortcut(QKeySequence::Paste);
    maak(plakkenSpeciaal, "rvActionPasteSpecial1", S("Plakken &Speciaal..."),
         S("Plakken speciaal|Plakt de inhoud van het klembord in een gekozen vorm"),
         &R::doePlakkenSpeciaal);
    maak(zoeken, "rvActionFind1", S("&Zoek..."), S("Zoek|Zoekt opgegeven tekst in het document"),
         &R::doeZoeken);
    maak(zoekVolgende, "rvActionFindNext1", S("Zoek &Volgende"),
         S("Zoek volgende|Zoekt de volgende plaats van de tekst"), &R::doeZoekVolgende);
    maak(vervangen, "rvActionReplace1", S("Ver&vang..."),
         S("Vervang|Vervangt opgegeven tekst door andere tekst"), &R::doeVervangen);
    maak(hoofdlettersWisselen, "rvActionCharCase1", S("Character Case"),
         S("Hoofdletters|Wisselt tussen kleine letters, HOOFDLETTERS en Hoofdletter Per Woord"),
         &R::doeHoofdlettersWisselen)
        ->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    maak(paginaEindeInvoegen, "rvActionInsertPageBreak1", S("Invoegen &Pagina einde"),
         S("Pagina einde|Begint een nieuwe pagina bij de cursor"), &R::doePaginaEindeInvoegen)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    maak(paginaEindeVerwijderen, "rvActionRemovePageBreak1", S("&Verwijder pagina einde"),
         S("Verwijder pagina einde|Verwijdert het pagina einde voor de paragraaf"),
         &R::doePaginaEindeVerwijderen);
    maak(allesSelecteren, "rvActionSelectAll1", S("Selecteer &Alles"),
         S("Selecteer alles|Selecteert het hele document"), &R::doeAllesSelecteren)
        ->setShortcut(QKeySequence::SelectAll);
    // paragraph
    maak(paragraaf, "rvActionParagraph1", S("&Paragraaf..."),
         S("Paragraaf|Uitlijning, inspringen en regelafstand van de paragraaf"), &R::doeParagraaf);
    maak(paragraafRanden, "rvActionParaBorder1", S("Paragraaf &Randen en achtergrond..."),
         S("Randen en achtergrond|Achtergrond van de paragraaf"), &R::doeParagraafRanden);
    maak(uitlijnenLinks, "rvActionAlignLeft1", S("&Links uitlijnen"),
         S("Links uitlijnen|Links uitlijnen van tekst"), &R::doeUitlijnenLinks)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    maak(centreren, "rvActionAlignCenter1", S("&Centreren"), S("Centreren|Centreert de tekst"),
         &R::doeCentreren)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    maak(uitlijnenRechts, "rvActionAlignRight1", S("&Rechts uitlijnen"),
         S("Rechts uitlijnen|Rechts uitlijnen van tekst"), &R::doeUitlijnenRechts)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    maak(uitvullen, "rvActionAlignJustify1", S("&Uitvullen"), S("Uitvullen|Uitvullen van de tekst"),
         &R::doeUitvullen)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    maak(opsommingEnNummering, "rvActionParaList1", S("&Opsommingstekens en nummering..."),
         S("Opsommingstekens en nummering|Kiest de soort opsomming of nummering"),
         &R::doeOpsommingEnNummering);
    maak(opsomming, "rvActionParaBullets1", S("O&psommingstekens"),
         S("Opsommingstekens|Voegt toe of verwijderd opsommingstekens"), &R::doeOpsomming);
    maak(nummering, "rvActionParaNumbering1", S("&Nummering"),
         S("Nummering|Voegt toe of verwijderd nummering"), &R::doeNummering);
    maak(woordAfbreken, "rvActionWordWrap1", S("&Afbreken woorden"),
         S("Afbreken woorden|Breekt de regels van de paragraaf af aan de rand"),
         &R::doeWoordAfbreken);
    maak(inspringenVerkleinen, "rvActionIndentDec1", S("Inspringen verkleinen"),
         S("Inspringen verkleinen|Verkleint inspringen in paragraaf"), &R::doeInspringenVerkleinen);
    maak(inspringenVergroten, "rvActionIndentInc1", S("Inspringen ver&groten"),
         S("Inspringen vergroten|Vergroot inspringen in paragraaf"), &R::doeInspringenVergroten);
    // Ctrl+1, Ctrl+5 and Ctrl+2 pick single, one-and-a-half and double spacing. werkStatusBij()
    // checks these actions from a proportional line height of 100, 150 or 200.
    maak(regelruimte1, "rvActionLineSpacing1001", S("&Enkele regelruimte"),
         S("Enkele regelruimte|Enkele regelafstand"), &R::doeRegelruimte1)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    maak(regelruimte15, "rvActionLineSpacing1501", S("1.5 Re&gelruimte"),
         S("1.5 Regelruimte|Anderhalve regelafstand"), &R::doeRegelruimte15)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_5));
    maak(regelruimte2, "rvActionLineSpacing2001", S("&Dubbele regelruimte"),
         S("Dubbele regelruimte|Dubbele regelafstand"), &R::doeRegelruimte2)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    maak(paragraafKleur, "rvActionParaColor1", S("Paragraaf &Achtergrond Kleur..."),
         S("Paragraaf Achtergrond Kleur|Instellen van paragraaf achtergrond kleur"),
         &R::doeParagraafKleur);
    // font
    maak(lettertype, "rvActionFonts1", S("&Lettertype..."),
         S("Lettertype|Wijzigt het lettertype van de selectie"), &R::doeLettertype);
    maak(lettertypeUitgebreid, "rvActionFontEx1", S("&Font..."),
         S("Lettertype|Wijzigt lettertype, stijl, positie en kleur van de selectie"),
         &R::doeLettertypeUitgebreid);
    maak(vet, "rvActionFontBold1", S("&Vet"),
         S("Vet|Verandert de style van geselecteerde tekst naar vet"), &R::doeVet)
        ->setShortcut(QKeySequence::Bold);
    maak(schuin, "rvActionFontItalic1", S("&Schuin"),
         S("Schuin|Verandert de style van geselecteerde tekst naar schuin"), &R::doeSchuin)
        ->setShortcut(QKeySequence::Italic);
    maak(onderstreept, "rvActionFontUnderline1", S("&Onderstreept"),
         S("Onderstrepen|Verandert de stijl van geselecteerde tekst naar onderstreept"),
         &R::doeOnderstreept)
        ->setShortcut(QKeySequence::Underline);
    maak(doorhalen, "rvActionFontStrikeout1", S("&Doorhalen"),
         S("Doorhalen|Verandert de style van geselecteerde tekst naar doorhalen"),
         &R::doeDoorhalen);
    maak(hoofdletters, "rvActionFontAllCaps1", S("Alleen &Hoofdletters"),
         S("Alleen hoofdletters|Toont geselecteerde tekst in hoofdletters"), &R::doeHoofdletters);
    maak(bovenstreep, "rvActionFontOverline1", S("&Bovenstreep"),
         S("Bovenstreep|Plaatst een lijn boven geselecteerde tekst"), &R::doeBovenstreep);
    maak(verkleinen, "rvActionFontShrink1", S("Ver&klein lettertype"),
         S("Verklein lettertype|Verkleint lettertype van tekst"), &R::doeVerkleinen)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Comma));
    maak(vergroten, "rvActionFontGrow1", S("&Vergroot lettertype"),
         S("Vergroot lettertype|Vergroot lettertype van tekst"), &R::doeVergroten)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Period));
    maak(verkleinenPunt, "rvActionFontShrinkOnePoint1", S("Verk&lein letterype met 1 punt"),
         S("Verklein letterype met 1 punt|Verkleint lettertype van tekst met 1 punt"),
         &R::doeVerkleinenPunt)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_BracketLeft));
    maak(vergrotenPunt, "rvActionFontGrowOnePoint1", S("Ver&groot letterype met 1 punt"),
         S("Vergroot letterype met 1 punt|Vergroot lettertype van tekst met 1 punt"),
         &R::doeVergrotenPunt)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_BracketRight));
    maak(tekstKleur, "rvActionFontColor1", S("Tekst &Kleur..."),
         S("Tekst kleur|Past kleur aan van geselecteerde text"), &R::doeTekstKleur);
    maak(tekstAchtergrondKleur, "rvActionFontBackColor1", S("Tekst Ach&tergrond kleur..."),
         S("Tekst achtergrond kleur|Past achtergrond kleur aan van geselecteerde text"),
         &R::doeTekstAchtergrondKleur);
    // view
    maak(achtergrond, "rvActionBackground1", S("&Achtergrond..."),
         S("Achtergrond|Achtergrondkleur en -afbeelding van het document"), &R::doeAchtergrond);
    maak(achtergrondKleur, "rvActionColor1", S("Tekst Ach&tergrond kleur..."),
         S("Achtergrond kleur|Past de achtergrond kleur van het document aan"),
         &R::doeAchtergrondKleur);
    maak(vulKleur, "rvActionFillColor1", S("&Vul kleur..."),
         S("Vul kleur|Kleurt de geselecteerde cellen, of anders de paragraaf"), &R::doeVulKleur);
    maak(objectEigenschappen, "rvActionItemProperties1", S("Object &Eigenschappen..."),
         S("Object eigenschappen|Eigenschappen van de illustratie of tabel bij de cursor"),
         &R::doeObjectEigenschappen);
    // insert
    maak(bestandInvoegen, "rvActionInsertFile1", S("&Invoegen Bestand..."),
         S("Invoegen bestand|Voegt de inhoud van een bestand in"), &R::doeBestandInvoegen);
    maak(illustratie, "rvActionInsertPicture1", S("&Illustratie..."),
         S("Invoegen illustratie|Invoegen van illustratie van schijf"), &R::doeIllustratie);
    maak(horizontaleLijn, "rvActionInsertHLine1", S("&Horizontale Lijn"),
         S("Horizontale lijn|Voegt een horizontale lijn in"), &R::doeHorizontaleLijn);
    maak(hyperlink, "rvActionInsertHyperlink1", S("Hypertekst &Link..."),
         S("Invoegen Hyperlink|Invoegen van een hypertekst link"), &R::doeHyperlink)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    maak(symbool, "rvActionInsertSymbol1", S("&Symbool..."),
         S("Symbool|Voegt een bijzonder teken in"), &R::doeSymbool);
    // table
    maak(tabelInvoegen, "rvActionInsertTable1", S("Invoegen &Tabel..."),
         S("Invoegen tabel|Invoegen nieuwe tabel"), &R::doeTabelInvoegen);
    maak(kolomLinks, "rvActionTableInsertColLeft1", S("Invoegen kolom &Links"),
         S("Invoegen kolom links|Invoegen van kolom links van geselecteerde cel"),
         &R::doeKolomLinks);
    maak(kolomRechts, "rvActionTableInsertColRight1", S("Invoegen kolom &Rechts"),
         S("Invoegen kolom rechts|Invoegen van kolom rechts van geselecteerde cel"),
         &R::doeKolomRechts);
    maak(rijBoven, "rvActionTableInsertRowsAbove1", S("Invoegen rij &Boven"),
         S("Invoegen rij boven|Invoegen van rij boven geselecteerde cel"), &R::doeRijBoven);
    maak(rijOnder, "rvActionTableInsertRowsBelow1", S("Invoegen rij &Onder"),
         S("Invoegen rij onder|Invoegen van rij onder geselecteerde cel"), &R::doeRijOnder);
    maak(rijenVerwijderen, "rvActionTableDeleteRows1", S("Verwijder R&ijen"),
         S("Verwijder rijen|Verwijder rij met geselecteerde cellen"), &R::doeRijenVerwijderen);
    maak(kolommenVerwijderen, "rvActionTableDeleteCols1", S("Verwijder &Kolommen"),
         S("Verwijder kolommen|Verwijder kolommen met geselecteerde cellen"),
         &R::doeKolommenVerwijderen);
    maak(tabelVerwijderen, "rvActionTableDeleteTable1", S("&Verwijder tabel"),
         S("Verwijder tabel|Verwijdert geselecteerde tabel"), &R::doeTabelVerwijderen);
    maak(selecteerTabel, "rvActionTableSelectTable1", S("&Selecteer tabel"),
         S("Selecteer tabel|Selecteert de hele tabel"), &R::doeSelecteerTabel);
    maak(selecteerKolommen, "rvActionTableSelectCols1", S("Selecteer k&olommen"),
         S("Selecteer kolommen|Selecteert de kolommen van de geselecteerde cellen"),
         &R::doeSelecteerKolommen);
    maak(selecteerRijen, "rvActionTableSelectRows1", S("Selecteer r&ijen"),
         S("Selecteer rijen|Selecteert de rijen van de geselecteerde cellen"),
         &R::doeSelecteerRijen);
    maak(selecteerCel, "rvActionTableSelectCell1", S("Selecteer c&el"),
         S("Selecteer cel|Selecteert de cel"), &R::doeSelecteerCel);
    maak(celBoven, "rvActionTableCellVAlignTop1", S("Celuitlijning &boven"),
         S("Celuitlijning boven|Zet de inhoud boven in de cel"), &R::doeCelBoven);
    maak(celMidden, "rvActionTableCellVAlignMiddle1", S("Celuitlijning &Midden"),
         S("Celuitlijning midden|Zet de inhoud midden in de cel"), &R::doeCelMidden);
    maak(celOnder, "rvActionTableCellVAlignBottom1", S("Celuitlijning  &Onder"),
         S("Celuitlijning onder|Zet de inhoud onder in de cel"), &R::doeCelOnder);
    maak(celStandaard, "rvActionTableCellVAlignDefault1", S("Standaard &verticale celuitlijning"),
         S("Standaard celuitlijning|Standaard verticale uitlijning van de cel"),
         &R::doeCelStandaard);
    maak(randLinks, "rvActionTableCellLeftBorder1", S("Rand &Links"),
         S("Rand links|Toont of verbergt linkerrand van cel"), &R::doeRandLinks);
    maak(randBoven, "rvActionTableCellTopBorder1", S("Rand &Boven"),
         S("Rand boven|Toont of verbergt bovenrand van cel"), &R::doeRandBoven);
    maak(randRechts, "rvActionTableCellRightBorder1", S("Rand &Rechts"),
         S("Rand rechts|Toont of verbergt rechterrand van cel"), &R::doeRandRechts);
    maak(randOnder, "rvActionTableCellBottomBorder1", S("Rand &Onder"),
         S("Rand onder|Toont of verbergt onderrand van cel"), &R::doeRandOnder);
    maak(randAlle, "rvActionTableCellAllBorders1", S("&Alle randen"),
         S("Alle randen|Toont of verbergt alle randen van een cel"), &R::doeRandAlle);
    maak(randGeen, "rvActionTableCellNoBorders1", S("&Geen randen"),
         S("Geen randen|Verbergt alle celranden"), &R::doeRandGeen);
    maak(cellenSplitsen, "rvActionTableSplitCells1", S("Cellen S&plitsen..."),
         S("Splitsen van cellen|Splitst de geselecteerde cel"), &R::doeCellenSplitsen);
    maak(cellenSamenvoegen, "rvActionTableMergeCells1", S("Cellen &Samenvoegen"),
         S("Samenvoegen van cellen|Voegt geselecteerde cellen samen"), &R::doeCellenSamenvoegen);
    maak(rasterTonen, "rvActionTableGrid1", S("Toon &tabel lijnen"),
         S("Toon tabel lijnen|Toont de lijnen van tabellen zonder randen"), &R::doeRasterTonen);
    maak(tabelEigenschappen, "rvActionTableProperties1", S("Tabel &Eigenschappen..."),
         S("Tabel eigenschappen|Rand, marges, breedte en achtergrond van de tabel"),
         &R::doeTabelEigenschappen);

    // These actions show a state, so they are checkable, and werkStatusBij() sets their checks
    // from the document.
    for (Actie a : {vet,           schuin,       onderstreept,   doorhalen,     hoofdletters,
                    bovenstreep,   opsomming,    nummering,      woordAfbreken, regelruimte1,
                    regelruimte15, regelruimte2, uitlijnenLinks, centreren,     uitlijnenRechts,
                    uitvullen,     celBoven,     celMidden,      celOnder,      celStandaard,
                    randLinks,     randBoven,    randRechts,     randOnder,     randAlle,
                    rasterTonen})
        acties_[a]->setCheckable(true);
    // The grid of borderless tables starts shown. rasterZichtbaar() reads this check, and
    // registreer() passes it to each new RvEditor.
    acties_[rasterTonen]->setChecked(true);
    // A QActionGroup is exclusive by default, so checking one alignment unchecks the other three,
    // and werkStatusBij() only has to check the right one.
    uitlijning_ = new QActionGroup(this);
    for (Actie a : {uitlijnenLinks, centreren, uitlijnenRechts, uitvullen})
        uitlijning_->addAction(acties_[a]);
    // A checkable action toggles itself before its handler runs; the handler decides from the
    // document, and werkStatusBij() then shows the real state again.
}

// ---- editors ----------------------------------------------------------------------------------

void RichViewActies::registreer(QTextEdit* editor) {
    // A null or already registered editor is ignored, so registering twice does not connect its
    // signals twice.
    if (!editor || editors_.contains(editor))
        return;
    editors_.append(editor);
    // A new editor joins the end of the focus order. It only moves to the front when it gets focus
    // or zetDoel() picks it.
    focusVolgorde_.append(editor);
    documenten_.insert(editor, Document{});
    // The filter sees the editor's Hide and Show events, which mark it unusable while it is not
    // visible.
    editor->installEventFilter(this);
    // While destroyed() is emitted the editor is no longer a QTextEdit: only its address is
    // used to take it out of the set.
    connect(editor, &QObject::destroyed, this, [this, editor] {
        // Removes the editor from every per-editor list and map, as afmelden() does, then updates
        // the actions in case it was the target.
        editors_.removeAll(editor);
        focusVolgorde_.removeAll(editor);
        verborgen_.remove(editor);
        documenten_.remove(editor);
        stijlbladen_.remove(editor);
        werkStatusBij();
    });
    // The guarded pointer lets queued or late signals notice an editor that is already gone.
    QPointer<QTextEdit> p(editor);
    // Signals from an editor that is not the current target are ignored, so background editors do
    // not rewrite the shared action state.
    auto bij = [this, p] {
        if (p && p == doel())
            werkStatusBij();
    };
    connect(editor, &QTextEdit::cursorPositionChanged, this, bij);
    connect(editor, &QTextEdit::selectionChanged, this, bij);
    connect(editor, &QTextEdit::currentCharFormatChanged, this, bij);
    // Qt announces the first undo (or redo) step from inside the edit that made it, while a table
    // may be half changed: reading its cells then (as the full status update does) rebuilds the
    // table's grid under the edit, and inserting columns never ends. So only the command itself
    // follows at once; the rest of the status waits until the edit is over.
    const auto volgMeteen = [this, p](Actie actie) {
        // Sets only the enabled state of the one undo or redo action, from the signal's own flag
        // and write access, without reading the document further.
        return [this, p, actie](bool beschikbaar) {
            if (p && p == doel())
                acties_[actie]->setEnabled(beschikbaar && schrijfbaar(p));
        };
    };
    connect(editor, &QTextEdit::undoAvailable, this, volgMeteen(ongedaanMaken));
    connect(editor, &QTextEdit::redoAvailable, this, volgMeteen(opnieuwUitvoeren));
    // Queued, so the full update runs from the event loop once the edit that emitted the signal
    // has finished.
    connect(editor, &QTextEdit::undoAvailable, this, bij, Qt::QueuedConnection);
    connect(editor, &QTextEdit::redoAvailable, this, bij, Qt::QueuedConnection);
    // Changes of the modified flag are passed on through meldDocument() for this editor.
    connect(editor->document(), &QTextDocument::modificationChanged, this, [this, p] {
        if (p)
            meldDocument(p);
    });
    // Only an RvEditor takes the grid setting and the hover colour. The hover colour comes from
    // the editor's style sheet, which is the default one unless zetStijlblad() was called for this
    // editor.
    if (auto* rv = qobject_cast<RvEditor*>(editor)) {
        rv->zetRasterTonen(rasterZichtbaar());
        rv->zetHoverKleur(stijlblad(editor).hoverKleur);
    }
    // Refreshes in case the new editor is already the target, for example when it has focus.
    werkStatusBij();
}

void RichViewActies::afmelden(QTextEdit* editor) {
    if (!editor)
        return;
    // Drops every connection from the editor to this set, including the lambdas made in
    // registreer(), since those use this set as context.
    disconnect(editor, nullptr, this, nullptr);
    // The document is a separate sender, so its modificationChanged connection needs its own
    // disconnect.
    disconnect(editor->document(), nullptr, this, nullptr);
    editor->removeEventFilter(this);
    // The same clean-up as on destruction, for an editor that stays alive.
    editors_.removeAll(editor);
    focusVolgorde_.removeAll(editor);
    verborgen_.remove(editor);
    documenten_.remove(editor);
    stijlbladen_.remove(editor);
    werkStatusBij();
}

bool RichViewActies::eventFilter(QObject* o, QEvent* e) {
    // Hide arrives when the editor's window closes or its page is left, Show when it is back.
    if (e->type() == QEvent::Hide || e->type() == QEvent::Show) {
        // Only registered editors count; events of other objects pass untouched.
        if (auto* editor = qobject_cast<QTextEdit*>(o); editor && editors_.contains(editor)) {
            if (e->type() == QEvent::Hide)
                verborgen_.insert(editor);
            else
                verborgen_.remove(editor);
            werkStatusBij();
        }
    }
    // The event always goes on to its target; the filter only watches.
    return QObject::eventFilter(o, e);
}

// Usable means registered and not hidden. The const_cast only adapts the pointer type for the list
// lookup.
bool RichViewActies::bruikbaar(const QTextEdit* editor) const {
    return editor && editors_.contains(const_cast<QTextEdit*>(editor)) &&
           !verborgen_.contains(editor);
}

QTextEdit* RichViewActies::editorVan(QWidget* w) const {
    // Walks up from a widget through its parents, so focus on a child of an editor still finds
    // that editor.
    for (; w; w = w->parentWidget())
        if (auto* e = qobject_cast<QTextEdit*>(w); e && editors_.contains(e))
            return e;
    return nullptr;
}

void RichViewActies::volgFocus(QWidget* nu) {
    QTextEdit* e = editorVan(nu);
    // Focus outside any registered editor leaves the order alone, so the last editor stays first
    // when focus moves to a tool bar or dialog. Focus on the editor that is already first needs no
    // update.
    if (!e || focusVolgorde_.value(0) == e)
        return;
    focusVolgorde_.removeAll(e);
    focusVolgorde_.prepend(e);
    werkStatusBij();
}

QTextEdit* RichViewActies::doel() const {
    // The focused editor wins if it is usable; otherwise the most recently focused usable one;
    // nullptr when there is none.
    if (QTextEdit* e = editorVan(QApplication::focusWidget()); bruikbaar(e))
        return e;
    for (QTextEdit* e : focusVolgorde_)
        if (bruikbaar(e))
            return e;
    return nullptr;
}

void RichViewActies::zetDoel(QTextEdit* editor) {
    // Unregistered editors are ignored.
    if (editor && editors_.contains(editor)) {
        focusVolgorde_.removeAll(editor);
        focusVolgorde_.prepend(editor);
        werkStatusBij();
    }
}

void RichViewActies::zetStijlblad(QTextEdit* editor, const Stijlblad& blad) {
    if (!editor)
        return;
    // Stored per editor. The hover colour is passed on at once, since the editor may already be
    // showing.
    stijlbladen_.insert(editor, blad);
    if (auto* rv = qobject_cast<RvEditor*>(editor))
        rv->zetHoverKleur(blad.hoverKleur);
}

Stijlblad RichViewActies::stijlblad(const QTextEdit* editor) const {
    const auto it = stijlbladen_.constFind(editor);
    // An editor without its own style sheet gets tekstverwerkerStijlblad().
    return it != stijlbladen_.constEnd() ? *it : tekstverwerkerStijlblad();
}

bool RichViewActies::schrijfbaar(QTextEdit* editor) const {
    // A null editor counts as not writable, so callers need no separate null check.
    return editor && !editor->isReadOnly();
}

bool RichViewActies::rasterZichtbaar() const {
    // The grid is one setting for all editors, read from the action's check.
    return acties_[rasterTonen]->isChecked();
}

void RichViewActies::werkStatusBij() {
    QTextEdit* e = doel();
    const bool schrijf = schrijfbaar(e);
    // Three layers: first everything is enabled when there is a target. Commands that change the
    // document then also need a writable editor. Finally, rules based on the cursor and formats
    // narrow the state further.
    for (QAction* a : acties_)
        a->setEnabled(e != nullptr);
    // Commands that change the document wait for a writable editor.
    for (Actie a : {nieuw,
                    openen,
                    ongedaanMaken,
                    opnieuwUitvoeren,
                    knippen,
                    plakken,
                    plakkenSpeciaal,
                    vervangen,
                    hoofdlettersWisselen,
                    paginaEindeInvoegen,
                    paginaEindeVerwijderen,
                    paragraaf,
                    paragraafRanden,
                    uitlijnenLinks,
                    centreren,
                    uitlijnenRechts,
                    uitvullen,
                    opsommingEnNummering,
                    opsomming,
                    nummering,
                    woordAfbreken,
                    inspringenVerkleinen,
                    inspringenVergroten,
                    regelruimte1,
                    regelruimte15,
                    regelruimte2,
                    paragraafKleur,
                    lettertype,
                    lettertypeUitgebreid,
                    vet,
                    schuin,
                    onderstreept,
                    doorhalen,
                    hoofdletters,
                    bovenstreep,
                    verkleinen,
                    vergroten,
                    verkleinenPunt,
                    vergrotenPunt,
                    tekstKleur,
                    tekstAchtergrondKleur,
                    achtergrond,
                    achtergrondKleur,
                    vulKleur,
                    objectEigenschappen,
                    bestandInvoegen,
                    illustratie,
                    horizontaleLijn,
                    hyperlink,
                    symbool,
                    tabelInvoegen})
        acties_[a]->setEnabled(schrijf);
    // The grid toggle stays available even with no target.
    acties_[rasterTonen]->setEnabled(true);
    // With no target, every action but the grid toggle is now disabled and there is nothing to
    // read.
    if (!e)
        return;
    const QTextCursor c = e->textCursor();
    // Undo and redo also need a step in the document. The direct handlers in registreer() keep
    // these two current during an edit.
    acties_[ongedaanMaken]->setEnabled(schrijf && e->document()->isUndoAvailable());
    acties_[opnieuwUitvoeren]->setEnabled(schrijf && e->document()->isRedoAvailable());
    // Cutting needs a selection and write access. Copying only needs a selection, so read-only
    // text can still be copied.
    acties_[knippen]->setEnabled(schrijf && c.hasSelection());
    acties_[kopieren]->setEnabled(c.hasSelection());

    // The editor's current char format, the one new typing would use, drives the font checks.
    const QTextCharFormat f = e->currentCharFormat();
    // Bold counts from QFont::Bold upwards, so heavier weights also show as bold.
    acties_[vet]->setChecked(f.fontWeight() >= QFont::Bold);
    acties_[schuin]->setChecked(f.fontItalic());
    acties_[onderstreept]->setChecked(f.fontUnderline());
    acties_[doorhalen]->setChecked(f.fontStrikeOut());
    acties_[hoofdletters]->setChecked(f.fontCapitalization() == QFont::AllUppercase);
    acties_[bovenstreep]->setChecked(f.fontOverline());

    const QTextBlockFormat b = c.blockFormat();
    // Only the horizontal bits count. Centre is tested before right and justify, and anything
    // else, including no alignment, checks left. Example: AlignRight | AlignVCenter masks to
    // AlignRight and checks uitlijnenRechts.
    const Qt::Alignment a = b.alignment() & Qt::AlignHorizontal_Mask;
    acties_[a & Qt::AlignHCenter   ? centreren
            : a & Qt::AlignRight   ? uitlijnenRechts
            : a & Qt::AlignJustify ? uitvullen
                                   : uitlijnenLinks]
        ->setChecked(true);
    const auto lijst = rv::lijstStijl(c);
    // Disc, circle and square styles count as bullets.
    acties_[opsomming]->setChecked(lijst == QTextListFormat::ListDisc ||
                                   lijst == QTextListFormat::ListCircle ||
                                   lijst == QTextListFormat::ListSquare);
    // In Qt's list style enum, ListDecimal and the values below it are the numbered styles
    // (decimal, alphabetic and roman), so one comparison covers them all.
    acties_[nummering]->setChecked(lijst <= QTextListFormat::ListDecimal);
    // Checked when the block allows line breaks.
    acties_[woordAfbreken]->setChecked(!b.nonBreakableLines());
    // A proportional height is in percent; any other line-height type counts as single spacing
    // (100). Example: a proportional height of 149.6 rounds to 150 and checks 1.5 spacing.
    const int regel =
        b.lineHeightType() == QTextBlockFormat::ProportionalHeight ? qRound(b.lineHeight()) : 100;
    acties_[regelruimte1]->setChecked(regel == 100);
    acties_[regelruimte15]->setChecked(regel == 150);
    acties_[regelruimte2]->setChecked(regel == 200);
    // Only a block with a page break before it has a break to remove.
    acties_[paginaEindeVerwijderen]->setEnabled(
        schrijf && (b.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore));

    // Table commands need the cursor in a table. Commands that change the table also need write
    // access; the selection commands need only the table.
    const bool inTabel = rv::tabelBij(c) != nullptr;
    for (Actie t : {kolomLinks,        kolomRechts,       rijBoven,
                    rijOnder,          rijenVerwijderen,  kolommenVerwijderen,
                    tabelVerwijderen,  celBoven,          celMidden,
                    celOnder,          celStandaard,      randLinks,
                    randBoven,         randRechts,        randOnder,
                    randAlle,          randGeen,          cellenSplitsen,
                    cellenSamenvoegen, tabelEigenschappen})
        acties_[t]->setEnabled(schrijf && inTabel);
    for (Actie t : {selecteerTabel, selecteerKolommen, selecteerRijen, selecteerCel})
        acties_[t]->setEnabled(inTabel);
    // Start values in case the call leaves them unwritten.
    int r = -1, nr = 0, k = -1, nk = 0;
    // selectedTableCells() leaves r at −1 unless the selection is a range of table cells, so
    // merging needs such a range.
    c.selectedTableCells(&r, &nr, &k, &nk);
    acties_[cellenSamenvoegen]->setEnabled(schrijf && inTabel && r >= 0);
    const auto v = rv::celUitlijning(c);
    // Outside a table, none of the vertical alignment actions is checked.
    acties_[celBoven]->setChecked(inTabel && v == QTextCharFormat::AlignTop);
    acties_[celMidden]->setChecked(inTabel && v == QTextCharFormat::AlignMiddle);
    acties_[celOnder]->setChecked(inTabel && v == QTextCharFormat::AlignBottom);
    acties_[celStandaard]->setChecked(inTabel && v == QTextCharFormat::AlignNormal);
    // heeftCelrand() decides each side from the cursor. randGeen is not checkable and gets no
    // state here.
    acties_[randLinks]->setChecked(rv::heeftCelrand(c, rv::Rand::links));
    acties_[randBoven]->setChecked(rv::heeftCelrand(c, rv::Rand::boven));
    acties_[randRechts]->setChecked(rv::heeftCelrand(c, rv::Rand::rechts));
    acties_[randOnder]->setChecked(rv::heeftCelrand(c, rv::Rand::onder));
    acties_[randAlle]->setChecked(rv::heeftCelrand(c, rv::Rand::alle));
}

std::optional<QColor> RichViewActies::kiesKleur(Actie a, const QColor& begin) {
    // The signals bracket the modal colour dialog and name the action that opened it.
    emit kleurKiezerGetoond(acties_[a]);
    // Whatever dialogen().kiesKleur() yields is passed back unchanged.
    const std::optional<QColor> kleur = dialogen().kiesKleur(begin);
    emit kleurKiezerVerborgen(acties_[a]);
    return kleur;
}

void RichViewActies::toonFout(const QString& melding) const {
    // A modal error box with a single OK button and no detail text.
    dialogen().berichtVenster(melding, QString(), Dialogen::Soort::fout, Dialogen::knopOk);
}

// ---- font -----------------------------------------------------------------------------------

void RichViewActies::voegLettertypeSoortenToe() {
    // The suffix is appended only if it is missing, so calling this more than once leaves the
    // texts unchanged.
    for (auto [a, soort] : {std::pair{lettertype, QStringLiteral(" (Standard)")},
                            std::pair{lettertypeUitgebreid, QStringLiteral(" (Advanced)")}}) {
        if (!acties_[a]->text().endsWith(soort))
            acties_[a]->setText(acties_[a]->text() + soort);
    }
}

void RichViewActies::pasLettertypeToe(const QTextCharFormat& geldig) {
    QTextEdit* e = doel();
    // Without a writable target, the format is dropped.
    if (!schrijfbaar(e))
        return;
    QTextCursor c = e->textCursor();
    // Applies the format through rv::pasOpmaakToe on a copy of the target's cursor.
    rv::pasOpmaakToe(c, geldig);
    // The changed cursor is put back into the editor so its selection and current format follow
    // the change; the status update then re-reads the checks.
    e->setTextCursor(c);
    werkStatusBij();
}

} // namespace kvp
