#pragma once
// The rich-text action set shared by the whole program: one QAction per command of the editors
// (document, editing, paragraph, font, view, insert and table commands). Every editor that wants
// the commands registers itself; a command acts on the registered editor that has (or last had)
// the keyboard focus among the ones on screen: an editor whose window is closed or whose page is
// hidden is let go of until it is shown again, so no command reaches a document out of sight. The
// set keeps each editor's file name and reports a change of file name or modified state through
// documentBestandGewijzigd. Windows hook themselves to the set's signals; Qt drops those
// connections when a window is destroyed, so no hook outlives the window that installed it.

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTextCharFormat>
#include <array>
#include <memory>
#include <utility>

#include "richtext/stijlblad.h"

class QAction;
class QActionGroup;
class QPageLayout;
class QPagedPaintDevice;
class QTextEdit;

namespace kvp {

class RichViewActies : public QObject {
    Q_OBJECT
public:
    enum Actie : int {
        // document
        nieuw,
        openen,
        opslaan,
        opslaanAls,
        exporteren,
        paginaInstellingen,
        afdrukvoorbeeld,
        afdrukken,
        snelAfdrukken,
        // editing
        ongedaanMaken,
        opnieuwUitvoeren,
        knippen,
        kopieren,
        plakken,
        plakkenSpeciaal,
        zoeken,
        zoekVolgende,
        vervangen,
        hoofdlettersWisselen,
        paginaEindeInvoegen,
        paginaEindeVerwijderen,
        allesSelecteren,
        // paragraph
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
        // font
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
        // view
        achtergrond,
        achtergrondKleur,
        vulKleur,
        objectEigenschappen,
        // insert
        bestandInvoegen,
        illustratie,
        horizontaleLijn,
        hyperlink,
        symbool,
        // table
        tabelInvoegen,
        kolomLinks,
        kolomRechts,
        rijBoven,
        rijOnder,
        rijenVerwijderen,
        kolommenVerwijderen,
        tabelVerwijderen,
        selecteerTabel,
        selecteerKolommen,
        selecteerRijen,
        selecteerCel,
        celBoven,
        celMidden,
        celOnder,
        celStandaard,
        randLinks,
        randBoven,
        randRechts,
        randOnder,
        randAlle,
        randGeen,
        cellenSplitsen,
        cellenSamenvoegen,
        rasterTonen,
        tabelEigenschappen,
        aantalActies
    };

    explicit RichViewActies(QObject* ouder = nullptr);
    ~RichViewActies() override;

    QAction* actie(Actie a) const { return acties_[a]; }
    /// The action that an object name such as "rvActionFontBold1" names (nullptr if none).
    QAction* actie(const QString& objectNaam) const;

    // ---- editors ----------------------------------------------------------------------------
    /// Lets an editor take part: commands act on it while it has (or last had) the focus.
    void registreer(QTextEdit* editor);
    void afmelden(QTextEdit* editor);
    /// The editor the commands act on: the registered editor with the focus, else the one that
    /// had it last, else the last one registered; an editor that was shown and is hidden again
    /// (its window closed) is passed over. nullptr when there is none.
    QTextEdit* doel() const;
    /// Makes an editor the one the commands act on (a window does this when it is activated).
    void zetDoel(QTextEdit* editor);

    /// The style sheet of an editor's documents: default font, background, link hover colour
    /// (the editor window's sheet unless another is given, e.g. the comment editor's).
    void zetStijlblad(QTextEdit* editor, const Stijlblad& blad);
    Stijlblad stijlblad(const QTextEdit* editor) const;

    // ---- documents ----------------------------------------------------------------------------
    /// The document's file name in Windows form (empty for a document never saved).
    QString bestandsnaam(const QTextEdit* editor) const;
    /// Sets the file name without reporting it.
    void zetBestandsnaam(QTextEdit* editor, const QString& windowsNaam);
    /// Reports the editor's file name and modified state (documentBestandGewijzigd).
    void meldDocument(QTextEdit* editor);
    /// The new-document command: an empty document in the default background colour.
    void nieuwDocument(QTextEdit* editor);
    /// Reads a file into the editor; reports the new name. False (after a message) on failure.
    bool laadBestand(QTextEdit* editor, const QString& windowsNaam);
    /// Writes the document under the name; on success the name is kept and the document is
    /// unmodified. False (after a message) on failure.
    bool bewaarBestand(QTextEdit* editor, const QString& windowsNaam);
    /// The save command: under its name, or as "save as" for a document without one.
    bool opslaanDocument(QTextEdit* editor);
    bool opslaanAlsDocument(QTextEdit* editor);
    /// Writes the document as HTML, PDF, ODF or plain text, chosen by the name's extension.
    bool exporteerDocument(QTextEdit* editor, const QString& windowsNaam);
    /// The close check: a modified document is offered for saving (Ja, Nee, Annuleer).
    /// True when the document may be closed.
    bool magSluiten(QTextEdit* editor);

    /// Background colour given to new documents.
    QColor standaardAchtergrond() const { return standaardAchtergrond_; }
    void zetStandaardAchtergrond(const QColor& kleur) { standaardAchtergrond_ = kleur; }
    /// The title the print commands give the print job.
    QString afdruktitel() const { return afdruktitel_; }
    void zetAfdruktitel(const QString& titel) { afdruktitel_ = titel; }
    /// The printer the page set-up, preview and print commands share, made on first use; null
    /// (after saying why) when printing is not available.
    QPagedPaintDevice* printer();
    /// The left and right page margins in centimetres (the rulers show them).
    std::pair<double, double> paginaMarges() const;

    // ---- font -----------------------------------------------------------------------------------
    /// Appends " (Standard)" to the standard and " (Advanced)" to the advanced font command's
    /// caption, each only when the caption does not already end with it.
    void voegLettertypeSoortenToe();
    /// The advanced font command without its dialog: the properties present in the format
    /// (for instance only the family, or only the size) are applied to the selection.
    void pasLettertypeToe(const QTextCharFormat& geldig);

    // ---- hyperlinks ---------------------------------------------------------------------------
    /// The hyperlink command following a link: a web address goes to the browser, a file name
    /// (relative to the document's folder when it has one) is opened by its program.
    void volgLink(const QString& doel);

    /// Whether tables without borders show their grid lines on screen.
    bool rasterZichtbaar() const;

signals:
    /// The document-file-change notification: the editor's file name or modified state changed.
    void documentBestandGewijzigd(QTextEdit* editor, const QString& bestandsnaam, bool gewijzigd);
    /// A colour action's picker is shown / hidden (the window holds the action's button down).
    void kleurKiezerGetoond(QAction* actie);
    void kleurKiezerVerborgen(QAction* actie);
    /// The page set-up changed the left and right page margins (in centimetres).
    void margesGewijzigd(double linksCm, double rechtsCm);

private:
    struct Document {
        QString bestandsnaam;
        /// Loaded from a file in another format (or only its text recovered): the save command
        /// asks for a name instead of writing over it.
        bool eerstVragen = false;
        /// The file of which only the text could be shown: writing over it loses the rest.
        QString herstelBron;
    };

    QAction* maak(Actie a, const char* naam, const QString& tekst, const QString& hint,
                  void (RichViewActies::*uitvoeren)());
    void maakActies();
    void werkStatusBij();
    void volgFocus(QWidget* nu);
    /// Whether commands may act on the editor: it is registered and not hidden after being shown.
    bool bruikbaar(const QTextEdit* editor) const;
    /// Keeps verborgen_ up to date: an editor leaves the screen or comes back.
    bool eventFilter(QObject* o, QEvent* e) override;
    QTextEdit* editorVan(QWidget* w) const;
    bool schrijfbaar(QTextEdit* editor) const;

    // Command handlers, one per action (they act on doel()).
    void doeNieuw();
    void doeOpenen();
    void doeOpslaan();
    void doeOpslaanAls();
    void doeExporteren();
    void doePaginaInstellingen();
    void doeAfdrukvoorbeeld();
    void doeAfdrukken();
    void doeSnelAfdrukken();
    void doeOngedaanMaken();
    void doeOpnieuw();
    void doeKnippen();
    void doeKopieren();
    void doePlakken();
    void doePlakkenSpeciaal();
    void doeZoeken();
    void doeZoekVolgende();
    void doeVervangen();
    void doeHoofdlettersWisselen();
    void doePaginaEindeInvoegen();
    void doePaginaEindeVerwijderen();
    void doeAllesSelecteren();
    void doeParagraaf();
    void doeParagraafRanden();
    void doeUitlijnenLinks();
    void doeCentreren();
    void doeUitlijnenRechts();
    void doeUitvullen();
    void doeOpsommingEnNummering();
    void doeOpsomming();
    void doeNummering();
    void doeWoordAfbreken();
    void doeInspringenVerkleinen();
    void doeInspringenVergroten();
    void doeRegelruimte1();
    void doeRegelruimte15();
    void doeRegelruimte2();
    void doeParagraafKleur();
    void doeLettertype();
    void doeLettertypeUitgebreid();
    void doeVet();
    void doeSchuin();
    void doeOnderstreept();
    void doeDoorhalen();
    void doeHoofdletters();
    void doeBovenstreep();
    void doeVerkleinen();
    void doeVergroten();
    void doeVerkleinenPunt();
    void doeVergrotenPunt();
    void doeTekstKleur();
    void doeTekstAchtergrondKleur();
    void doeAchtergrond();
    void doeAchtergrondKleur();
    void doeVulKleur();
    void doeObjectEigenschappen();
    void doeBestandInvoegen();
    void doeIllustratie();
    void doeHorizontaleLijn();
    void doeHyperlink();
    void doeSymbool();
    void doeTabelInvoegen();
    void doeKolomLinks();
    void doeKolomRechts();
    void doeRijBoven();
    void doeRijOnder();
    void doeRijenVerwijderen();
    void doeKolommenVerwijderen();
    void doeTabelVerwijderen();
    void doeSelecteerTabel();
    void doeSelecteerKolommen();
    void doeSelecteerRijen();
    void doeSelecteerCel();
    void doeCelBoven();
    void doeCelMidden();
    void doeCelOnder();
    void doeCelStandaard();
    void doeRandLinks();
    void doeRandBoven();
    void doeRandRechts();
    void doeRandOnder();
    void doeRandAlle();
    void doeRandGeen();
    void doeCellenSplitsen();
    void doeCellenSamenvoegen();
    void doeRasterTonen();
    void doeTabelEigenschappen();

    /// Runs a colour picker for a colour action, with the show and hide notifications.
    std::optional<QColor> kiesKleur(Actie a, const QColor& begin);
    /// Shows an error message of a failed command.
    void toonFout(const QString& melding) const;
    void printDocument(QTextEdit* editor, QPagedPaintDevice& printer) const;

    std::array<QAction*, aantalActies> acties_{};
    QActionGroup* uitlijning_ = nullptr;
    /// Registered editors; an editor leaves the list when it is destroyed (see registreer).
    QList<QTextEdit*> editors_;
    /// Editors that were on screen and are now hidden (their window closed, their page left).
    QSet<const QTextEdit*> verborgen_;
    /// Registered editors, the one that had the focus most recently first.
    QList<QTextEdit*> focusVolgorde_;
    QHash<const QTextEdit*, Document> documenten_;
    QHash<const QTextEdit*, Stijlblad> stijlbladen_;
    QColor standaardAchtergrond_ = Qt::white;
    QString afdruktitel_;
    std::unique_ptr<QPagedPaintDevice> printer_;
    /// The last search (find next repeats it).
    QString zoekTekst_;
    int zoekOpties_ = 0;
};

/// The one action set of the program, created on first use (owned by the application object).
RichViewActies& richViewActies();

} // namespace kvp
