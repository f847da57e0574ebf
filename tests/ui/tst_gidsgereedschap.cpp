// The whole-guide commands of the "Opties" menu: their dialogs, and the work each does once the
// dialog has been answered.

#include "core/gidsbestand.h"
#include "platform/ansi.h"
#include "platform/paden.h"
#include "richtext/tekstdocument.h"
#include "support/modaaldialoog.h"
#include "support/scriptdialogen.h"
#include "support/tijdelijkeschijven.h"
#include "ui/editor/richviewacties.h"
#include "ui/editor/rveditor.h"
#include "ui/editor/trichviewform.h"
#include "ui/look/kleurkeuze.h"
#include "ui/look/taanpassenform.h"
#include "ui/main/bestandveld.h"
#include "ui/main/gidsgereedschap.h"
#include "ui/main/teinddatumform.h"
#include "ui/main/tkopieerform.h"
#include "ui/main/toverzichtform.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

using namespace kvp;
using namespace kvp::test;

class TestGidsgereedschap : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test. It gives up the editor window that tekstverwerker() handed out and
    // clears the global huidigeGids pointer, so the next test does not start with a window or
    // guide left over from this one.
    void cleanup() {
        geefTekstverwerkerVrij();
        huidigeGids = nullptr;
    }
    void overzichtDialoog();
    void overzichtInHetVenster();
    void aanpassenDialoog();
    void aanpassenZonderFontLaatEditorStijlen();
    void kopieerVinkjesVolgenRechten_data();
    void kopieerVinkjesVolgenRechten();
    void kopieerOkAlleenMetNaam();
    void kopieerOnleesbareGidsLaatGidsOngemoeid();
    void einddatumDialoog();
    void gidsCommentaarInDeGids();
    void alleenLezenMeldtKlaar();
};

// Checks the overview dialog's caption, group box, checkbox labels and buttons. It then checks
// that opties() reads the checkboxes as they stand when it is called.
void TestGidsgereedschap::overzichtDialoog() {
    Toverzichtform dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Overzicht maken"));
    QCOMPARE(dlg.findChild<QGroupBox*>()->title(), QStringLiteral("Opnemen in het overzicht"));
    const QStringList namen{QStringLiteral("Tekstvenster"), QStringLiteral("Gelinkte bestanden"),
                            QStringLiteral("On-top teksten"),
                            QStringLiteral("Gelinkte kolverpaden")};
    // These are the default states. Checkboxes 1 and 3 start on, 2 and 4 start off. checkBox()
    // counts from 1, which is why the loop indexes namen and aan with i - 1.
    const bool aan[4] = {true, false, true, false};
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(dlg.checkBox(i)->text(), namen[i - 1]);
        QCOMPARE(dlg.checkBox(i)->isChecked(), aan[i - 1]);
    }
    // The button captions are sorted before the comparison, so only the set of buttons matters and
    // not their order in the layout.
    QStringList knoppen;
    for (const QPushButton* k : dlg.findChildren<QPushButton*>())
        knoppen << k->text();
    knoppen.sort();
    QCOMPARE(knoppen, QStringList({QStringLiteral("Annuleren"), QStringLiteral("Help"),
                                   QStringLiteral("OK")}));
    // Both changed boxes are flipped away from their defaults. If opties() returned the defaults,
    // the expected result would not hold: tekstvenster still on, gelinkteBestanden now on,
    // ontopTeksten now off, gelinkteKolverpaden still off.
    dlg.checkBox(2)->setChecked(true);
    dlg.checkBox(3)->setChecked(false);
    const OverzichtOpties o = dlg.opties();
    QVERIFY(o.tekstvenster && o.gelinkteBestanden && !o.ontopTeksten && !o.gelinkteKolverpaden);
}

// Builds the overview window from the default guide. Its first item is given a name, a rich-text
// comment and an extra program, and the test checks the plain text that the overview shows.
void TestGidsgereedschap::overzichtInHetVenster() {
    ScriptDialogen script;
    tstartplanning g;
    g.wortel->kinderen[0]->naam = "Eerste";
    g.wortel->kinderen[0]->commentaar = tRVF{"<html><body><p>uitleg</p></body></html>"};
    g.wortel->kinderen[0]->programmakeuze = soortExtraProgramma;
    g.wortel->kinderen[0]->extraProgramma = "p.exe";
    OverzichtOpties opties;
    opties.gelinkteBestanden = true;
    // Only gelinkteBestanden is set here. The other fields keep whatever OverzichtOpties gives
    // them by default.
    auto venster = maakOverzichtVenster(nullptr, g, opties);
    QCOMPARE(venster->gebruik(), Trichviewform::Gebruik::overzicht);
    const QTextDocument& doc = *venster->editor()->document();
    // The expected text is the item name, then the comment's paragraph, then a line joining the
    // name, "Extra programma" and the program path.
    QCOMPARE(doc.toPlainText(), QStringLiteral("Eerste\nuitleg\nEerste Extra programma p.exe"));
    // Building the overview must leave the editor's document unmodified. The script must also have
    // recorded no question.
    QVERIFY(!doc.isModified());
    QVERIFY(script.vragen.isEmpty());
}

// Checks the caption, checkbox labels and defaults of the font-and-background dialog. It then
// checks what opties() hands on once a font and a background colour are chosen.
void TestGidsgereedschap::aanpassenDialoog() {
    Taanpassenform dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Aanpassen font en achtergrond"));
    const bool aan[4] = {true, false, true, false};
    const QStringList namen{QStringLiteral("Tekstvenster"), QStringLiteral("Lessen"),
                            QStringLiteral("On-top teksten"),
                            QStringLiteral("Gelinkte kolverpaden")};
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(dlg.checkBox(i)->text(), namen[i - 1]);
        QCOMPARE(dlg.checkBox(i)->isChecked(), aan[i - 1]);
    }
    // The font combo's first entry is "None", and it is selected at the start. In that state
    // lettertype() returns an empty string.
    QCOMPARE(dlg.comboBox1()->itemText(0), QStringLiteral("None"));
    QCOMPARE(dlg.comboBox1()->currentIndex(), 0);
    QVERIFY(dlg.comboBox1()->count() > 1);
    QCOMPARE(dlg.lettertype(), QString());
    // Both colour fields start as the palette's Base colour.
    const QColor venster = QApplication::palette().color(QPalette::Base);
    QCOMPARE(dlg.tekstkleur(), venster);
    QCOMPARE(dlg.achtergrondkleur(), venster);

    // "Lessen" changes nothing in what the walk is given.
    const AanpasOpties zonder = dlg.opties();
    dlg.checkBox(2)->setChecked(true);
    const AanpasOpties met = dlg.opties();
    QCOMPARE(met.tekstvenster, zonder.tekstvenster);
    QCOMPARE(met.ontopTeksten, zonder.ontopTeksten);
    QCOMPARE(met.gelinkteKolverpaden, zonder.gelinkteKolverpaden);

    // The background is stored with red in the lowest byte. QColor(0x10, 0x20, 0x30) therefore
    // comes back as tkleur(0x302010).
    dlg.comboBox1()->setCurrentText(QStringLiteral("Courier"));
    dlg.cmbColor()->zetKleur(QColor(0x10, 0x20, 0x30));
    const AanpasOpties o = dlg.opties();
    QCOMPARE(o.lettertype, std::string("Courier"));
    QCOMPARE(o.achtergrond, tkleur(0x302010));
}

// Runs pasTekstenAan twice against the shared text editor's stylesheet. The first run has no font
// and an unchanged text colour. The second has a font and a new colour.
void TestGidsgereedschap::aanpassenZonderFontLaatEditorStijlen() {
    ScriptDialogen script;
    tstartplanning g;
    g.wortel->kinderen[0]->commentaar = tRVF{"<html><body><p>x</p></body></html>"};
    Trichviewform& editor = tekstverwerker();
    // Takes the stylesheet before the call, so each text style's font and colour can be compared
    // one by one afterwards.
    const Stijlblad voor = richViewActies().stijlblad(editor.editor());
    AanpasOpties opties;
    // In 0x0000FF00 only the middle byte is set, so the editor background must come out as
    // QColor(0, 255, 0).
    opties.achtergrond = 0x0000FF00;
    // The same colour is passed twice, so the text colour counts as unchanged. With no font
    // chosen, every text style must keep its font and colour.
    const QColor begin(1, 2, 3);
    pasTekstenAan(nullptr, g, opties, begin, begin);
    const Stijlblad na = richViewActies().stijlblad(editor.editor());
    QCOMPARE(na.achtergrond, QColor(0, 255, 0));
    QCOMPARE(na.tekstStijlen.size(), voor.tekstStijlen.size());
    for (int i = 0; i < na.tekstStijlen.size(); ++i) {
        QCOMPARE(na.tekstStijlen[i].lettertype, voor.tekstStijlen[i].lettertype);
        QCOMPARE(na.tekstStijlen[i].kleur, voor.tekstStijlen[i].kleur);
    }
    // A chosen font and a changed text colour go into every text style.
    opties.lettertype = "Courier";
    // The first colour now differs from the second. Together with lettertype, this must push
    // Courier and (9, 9, 9) into every text style.
    pasTekstenAan(nullptr, g, opties, QColor(9, 9, 9), begin);
    for (const TekstStijl& s : richViewActies().stijlblad(editor.editor()).tekstStijlen) {
        QCOMPARE(s.lettertype, QStringLiteral("Courier"));
        QCOMPARE(s.kleur, QColor(9, 9, 9));
    }
    // Neither run may show a message.
    QVERIFY(script.berichten().isEmpty());
}

// One row per copy group, named by its index. The test then runs once with each group's right
// removed.
void TestGidsgereedschap::kopieerVinkjesVolgenRechten_data() {
    QTest::addColumn<int>("groep");
    for (int i = 0; i < aantalKopieerGroepen; ++i)
        QTest::newRow(qPrintable(QString::number(i))) << i;
}

// Checks that each checkbox of the copy dialog follows its right. It then runs the copy itself, to
// show that the group whose right is removed brings nothing over.
void TestGidsgereedschap::kopieerVinkjesVolgenRechten() {
    QFETCH(int, groep);
    const KopieerGroep g = KopieerGroep(groep);
    TKopieerform dlg;
    // The dialog takes 17 rights. All are switched on first, so every checkbox must be enabled.
    std::array<bool, 17> rechten{};
    rechten.fill(true);
    dlg.prepareform(rechten);
    for (int i = 0; i < aantalKopieerGroepen; ++i) {
        QVERIFY(dlg.vinkje(KopieerGroep(i))->isEnabled());
        // With every right on, every group starts checked except the items group.
        QCOMPARE(dlg.vinkje(KopieerGroep(i))->isChecked(), KopieerGroep(i) != KopieerGroep::items);
    }
    // Items is checked first so that all boxes are on. After prepareform runs again, only the
    // group whose right was removed may read unchecked and disabled.
    dlg.vinkje(KopieerGroep::items)->setChecked(true);
    // kopieerRecht gives the index in rechten that governs this group.
    rechten[std::size_t(kopieerRecht(g))] = false;
    dlg.prepareform(rechten);
    for (int i = 0; i < aantalKopieerGroepen; ++i) {
        QCOMPARE(dlg.vinkje(KopieerGroep(i))->isEnabled(), i != groep);
        QCOMPARE(dlg.vinkje(KopieerGroep(i))->isChecked(), i != groep);
        QCOMPARE(dlg.keuze()[KopieerGroep(i)], i != groep);
    }

    // Through the copy itself: nothing of the disabled group comes over.
    TijdelijkeSchijven schijven;
    schijven.maakMap('C', QStringLiteral("les"));
    tstartplanning bron;
    bron.volledigPad = "C:\\les\\bron.kvp";
    bron.rechten.fill(true);
    // The source guide gets values that can be recognised. Each entry in veranderd pairs a group
    // with the field that shows whether that group came over.
    bron.kopRegel1 = bron.updateAdres = bron.titel = "uit bron";
    bron.kopKleur = bron.boomKleur = 0x123456;
    bron.fontRegel1.naam = bron.fontTitel.naam = bron.fontBoom.naam = "Bronfont";
    schrijfgids(bron);
    tstartplanning doel;
    const QByteArray voor = gidsAlsBytes(doel);
    // The returned vector holds the copied items. It is empty exactly when the items group is the
    // one switched off.
    const std::vector<tstarter*> nieuw =
        kopieerVanafBestand(doel, "C:\\les\\bron.kvp", dlg.keuze());
    QCOMPARE(nieuw.empty(), g == KopieerGroep::items);
    const std::pair<KopieerGroep, bool> veranderd[] = {
        {KopieerGroep::plaatjesKopEnKlok, doel.kopKleur == 0x123456},
        {KopieerGroep::layoutTitelsKop, doel.fontRegel1.naam == "Bronfont"},
        {KopieerGroep::titels, doel.kopRegel1 == "uit bron"},
        {KopieerGroep::wwwAdres, doel.updateAdres == "uit bron"},
        {KopieerGroep::layoutTitels, doel.fontTitel.naam == "Bronfont"},
        {KopieerGroep::titelsItems, doel.titel == "uit bron"},
        {KopieerGroep::achtergrond, doel.boomKleur == 0x123456},
        {KopieerGroep::layoutItems, doel.fontBoom.naam == "Bronfont"},
    };
    // Each field changed unless its group was the disabled one.
    for (const auto& [wat, ja] : veranderd)
        QCOMPARE(ja, wat != g);
    // Some group still copies in every row, so the target's stored bytes must differ from its
    // state before the copy.
    QVERIFY(gidsAlsBytes(doel) != voor);
}

// Checks that OK is enabled only while the file field holds a name. It turns on when a path is
// typed and off again when the field is emptied.
void TestGidsgereedschap::kopieerOkAlleenMetNaam() {
    TKopieerform dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Kopieer vanuit andere kolverpad"));
    QVERIFY(!dlg.OKBtn()->isEnabled());
    // The filter is kept as a single string, with the description and the pattern separated by
    // "|".
    QCOMPARE(dlg.bestandkolverpad()->filter(), QStringLiteral("Kolverpad(*.kvp)|*.kvp"));
    dlg.bestandkolverpad()->zetTekst(QStringLiteral("C:\\a.kvp"));
    QVERIFY(dlg.OKBtn()->isEnabled());
    dlg.bestandkolverpad()->zetTekst(QString());
    QVERIFY(!dlg.OKBtn()->isEnabled());
}

// An unreadable file and a missing file must each throw Fout. Both times the guide must keep its
// stored bytes exactly.
void TestGidsgereedschap::kopieerOnleesbareGidsLaatGidsOngemoeid() {
    TijdelijkeSchijven schijven;
    // Writes a short file that the reader cannot accept.
    schijven.maakBestand('C', QStringLiteral("les/kapot.kvp"), QByteArray("\x29\0\0\0kapot", 9));
    tstartplanning g;
    KopieerKeuze alles;
    alles.groep.fill(true);
    const QByteArray voor = gidsAlsBytes(g);
    QVERIFY_THROWS_EXCEPTION(Fout, kopieerVanafBestand(g, "C:\\les\\kapot.kvp", alles));
    QVERIFY_THROWS_EXCEPTION(Fout, kopieerVanafBestand(g, "C:\\les\\ontbreekt.kvp", alles));
    QCOMPARE(gidsAlsBytes(g), voor);
}

// Checks that zetDatum reaches the date picker and datum(). It also checks that a date typed by
// hand is read day first and that the picker's calendar uses the Dutch locale.
void TestGidsgereedschap::einddatumDialoog() {
    Teinddatumform dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Einddatum"));
    dlg.zetDatum(QDate(2031, 5, 6));
    QCOMPARE(dlg.DateTimePicker1()->date(), QDate(2031, 5, 6));
    QCOMPARE(dlg.datum(), QDate(2031, 5, 6));

    // A date typed over the whole field, as a teacher types it.
    dlg.show();
    QDateEdit* veld = dlg.DateTimePicker1();
    veld->setFocus();
    // Ctrl+A selects the whole field, so the typed text replaces every section. Read
    // day-month-year, "21-12-2026" is 21 December 2026.
    QTest::keyClick(veld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(veld, QStringLiteral("21-12-2026"));
    QCOMPARE(dlg.datum(), QDate(2026, 12, 21));
    // The calendar speaks Dutch.
    QCOMPARE(veld->calendarWidget()->locale().language(), QLocale::Dutch);
}

// Opens the guide-comment window three times. It checks that the stored comment is shown and kept
// unchanged when nothing is typed, that typed text is written back, and that a nested guide is
// left alone.
void TestGidsgereedschap::gidsCommentaarInDeGids() {
    QWidget eigenaar;
    tstartplanning g;
    QTextDocument bron;
    bron.setPlainText(QStringLiteral("over deze gids"));
    // The comment is serialised once and kept in opgeslagen, so the test can check later that an
    // unchanged edit leaves exactly these bytes.
    const QByteArray opgeslagen = bewaarDocument(bron);
    g.gidsCommentaar = tRVF{opgeslagen};
    ScriptDialogen d;

    // The window shows the stored comment as its document; closed without a change, the guide
    // keeps it byte for byte and is not modified.
    QString getoond, titel;
    {
        // BijModaal runs the lambda once a modal Trichviewform is shown. The lambda reads the
        // window and closes it, which lets gidsCommentaarBewerken return. gezien confirms that the
        // window appeared.
        BijModaal<Trichviewform> bij([&](Trichviewform& v) {
            getoond = v.editor()->toPlainText();
            titel = v.windowTitle();
            v.close();
        });
        gidsCommentaarBewerken(&eigenaar, g);
        QVERIFY(bij.gezien);
    }
    QCOMPARE(getoond, QStringLiteral("over deze gids"));
    QCOMPARE(titel, QStringLiteral("Commentaar - RVF texteditor"));
    QCOMPARE(g.gidsCommentaar.bytes, opgeslagen);
    QVERIFY(!g.gewijzigd);
    QCOMPARE(&commentaarVenster(&eigenaar), &commentaarVenster(&eigenaar)); // kept for the run

    // Typed: the text goes into the guide when the window closes, without a question about
    // saving a file.
    {
        // Appends text at the end and closes. The window must write the comment back into the
        // guide and mark it changed, with no save question in d.
        BijModaal<Trichviewform> bij([&](Trichviewform& v) {
            v.editor()->moveCursor(QTextCursor::End);
            v.editor()->insertPlainText(QStringLiteral(" en de lessen"));
            v.close();
        });
        gidsCommentaarBewerken(&eigenaar, g);
        QVERIFY(bij.gezien);
    }
    QVERIFY(d.vragen.isEmpty());
    QVERIFY(g.gewijzigd);
    QTextDocument terug;
    // Loads the stored bytes into a fresh document, to show that the appended text was saved along
    // with the original.
    laadDocument(g.gidsCommentaar.bytes, terug);
    QCOMPARE(terug.toPlainText(), QStringLiteral("over deze gids en de lessen"));

    // A guide entered from another guide: the command leaves the comment alone.
    tstartplanning ouder;
    tstartplanning genest;
    // Setting oudergids makes this a nested guide. No BijModaal is prepared for this call, and the
    // comment and the modified flag must stay untouched.
    genest.oudergids = &ouder;
    gidsCommentaarBewerken(&eigenaar, genest);
    QVERIFY(genest.gidsCommentaar.leeg());
    QVERIFY(!genest.gewijzigd);
}

// Makes the guide's files read-only while one item's media file is a web address. The only message
// must be "Klaar", and the guide must stay unmodified.
void TestGidsgereedschap::alleenLezenMeldtKlaar() {
    ScriptDialogen script;
    TijdelijkeSchijven schijven;
    schijven.maakMap('C', QStringLiteral("les"));
    tstartplanning g;
    // The guide folder ends with a backslash and points at the folder that TijdelijkeSchijven
    // created on drive C.
    g.gidsMap = "C:\\les\\";
    g.wortel->kinderen[0]->beeldGeluidBestand = "http://example.org/a.wav";
    zetBestandenAlleenLezen(g, true);
    QCOMPARE(script.berichten(), QStringList{QStringLiteral("Klaar")});
    QVERIFY(!g.gewijzigd);
}

// QTEST_MAIN creates the application and runs every private slot as a test, in declaration order.
QTEST_MAIN(TestGidsgereedschap)
#include "tst_gidsgereedschap.moc"
