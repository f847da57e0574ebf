// The main window's document lifecycle: New, Open (also of a file that cannot be read), Save and
// Save as with the window title, closing and the return from nested guides, "Einde", the two
// modes at start-up, the tab switch carrying the view state both ways, and "Menu kolverpad
// tonen", and "Snelkoppeling maken" from both options menus.

#include "support/modaaldialoog.h"
#include "support/opnamestarter.h"
#include "support/proefklok.h"
#include "support/scriptdialogen.h"
#include "support/tijdelijkbureaublad.h"
#include "support/tijdelijkeschijven.h"
#include "ui/editor/menubalktoetsen.h"
#include "ui/main/gidscommandos.h"
#include "vensterhulp.h"

#include "core/gidsbestand.h"
#include "platform/datumtijd.h"
#include "platform/paden.h"
#include "platform/starter.h"
#include "settings/instellingen.h"
#include "ui/main/bestandveld.h"
#include "ui/main/hulpvenster.h"
#include "ui/main/itempaneel.h"
#include "ui/main/rechtentabel.h"
#include "ui/main/studentpagina.h"
#include "ui/main/tkopieerform.h"
#include "ui/main/voorpagina.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>

using namespace kvp;
using namespace kvp::test;

namespace {

/// Writes a guide to C:\<naam> and returns the Windows name.
QString bewaar(tstartplanning& gids, const QString& naam) {
    // The drive letter resolves through TijdelijkeSchijven, so callers create one first. For
    // example, "drie.kvp" is written to C:\drie.kvp, and that Windows path is returned.
    // bestandsnaam is set to the full path as well.
    gids.volledigPad = "C:\\" + toAnsi(naam);
    gids.bestandsnaam = gids.volledigPad;
    schrijfgids(gids);
    return fromAnsi(gids.volledigPad);
}

QStringList lijst(std::initializer_list<const char*> teksten) {
    QStringList uit;
    for (const char* t : teksten)
        uit << QString::fromUtf8(t);
    return uit;
}

} // namespace

// Main-window tests. Each one builds its own window through maakVenster. A fresh catch-all
// ScriptDialogen is set up around every test, so any question the test did not expect makes it
// fail.
class TstHoofdvenster : public QObject {
    Q_OBJECT

    /// Answers, as a user who cancels, any question a test did not script for itself, so that a
    /// stray question fails that test instead of waiting for a person.
    std::unique_ptr<ScriptDialogen> onverwacht;

private slots:
    // A new catch-all is created before each test. cleanup checks that it recorded no question.
    void init() { onverwacht = std::make_unique<ScriptDialogen>(); }

    // Reads the messages and the question count before reset destroys the catcher. If there were
    // questions but no message text, the stray one was a file, colour, font or date dialog, and
    // the failure text says so.
    void cleanup() {
        const QStringList vragen = onverwacht->berichten();
        const qsizetype aantal = onverwacht->vragen.size();
        onverwacht.reset();
        QVERIFY2(
            aantal == 0,
            qPrintable(QStringLiteral("unexpected question: ") +
                       (vragen.isEmpty() ? QStringLiteral("(a file, colour, font or date dialog)")
                                         : vragen.join(QStringLiteral(" / ")))));
    }

    // Checks a new window's title and default tree. It then checks that Nieuw replaces a loaded
    // guide with a fresh one, whose root is "Eerste opdracht" and whose single item is "Item 1".
    void nieuweGidsEnTitel() {
        auto venster = maakVenster();
        QCOMPARE(getoondeTitel(*venster), QStringLiteral("Kolverpad"));
        QCOMPARE(boomTekst(*venster->treeView1()), QStringLiteral("Item 1"));
        QCOMPARE(huidigeGids, &venster->gids());
        venster->toonGeopendeGids(maakBoomGids());
        venster->commandos().Nieuw1Click();
        QCOMPARE(boomTekst(*venster->treeView1()), QStringLiteral("Item 1"));
        QCOMPARE(venster->gids().wortel->naam, std::string("Eerste opdracht"));
        QVERIFY(venster->actie(Actie::Open1)->isEnabled());
        // After Nieuw, notebook5 must be on its normal page (index 0), and the lists must match
        // the tree again.
        QCOMPARE(venster->notebook5()->currentIndex(), 0);
        QVERIFY(lijstenVolgenBoom(*venster->treeView1(), venster->gids()));
    }

    // Saves a guide that has no file and then opens the result in a second window. Both windows
    // must end up showing the same title and tree.
    void bewaarAlsEnOpenen() {
        TijdelijkeSchijven schijven;
        auto venster = maakVenster();
        venster->toonGeopendeGids(maakBoomGids());
        ScriptDialogen d;
        // A guide without a file answers "Bewaar" with the Save-as dialog.
        d.antwoord(QStringLiteral("C:\\les1.kvp"));
        venster->actie(Actie::Bewaar1)->trigger();
        QCOMPARE(d.vragen.size(), 1);
        QCOMPARE(d.vragen[0].wat, QStringLiteral("bewaar"));
        // The save dialog uses a lowercase filter and extension, while the open dialog below uses
        // uppercase. Both are checked exactly as they are.
        QCOMPARE(d.vragen[0].bestand.filter, QStringLiteral("Kolverpadbestand(*.kvp)|*.kvp"));
        QCOMPARE(d.vragen[0].bestand.standaardExtensie, QStringLiteral("kvp"));
        QVERIFY(QFile::exists(schijven.schijf('C') + QStringLiteral("/les1.kvp")));
        // For a file on disk, the title is the file name, then "  -  " with two spaces on each
        // side, then "Kolverpad".
        QCOMPARE(getoondeTitel(*venster), QStringLiteral("les1.kvp  -  Kolverpad"));
        QCOMPARE(venster->gids().volledigPad, std::string("C:\\les1.kvp"));
        QVERIFY(lijstenVolgenBoom(*venster->treeView1(), venster->gids()));

        // A second "Bewaar" writes to the same file without asking.
        venster->actie(Actie::Bewaar1)->trigger();
        QCOMPARE(d.vragen.size(), 1);

        // A fresh window opens the saved file. The loaded tree must be the same, and the first
        // item, A, must be current.
        auto tweede = maakVenster();
        d.antwoord(QStringLiteral("C:\\les1.kvp"));
        tweede->actie(Actie::Open1)->trigger();
        QCOMPARE(d.vragen.last().wat, QStringLiteral("open"));
        QCOMPARE(d.vragen.last().bestand.filter, QStringLiteral("Kolverpadbestand(*.KVP)|*.KVP"));
        QCOMPARE(d.vragen.last().bestand.standaardExtensie, QStringLiteral("KVP"));
        QCOMPARE(boomTekst(*tweede->treeView1()), QStringLiteral("A(A1,A2),B(B1),C"));
        QCOMPARE(getoondeTitel(*tweede), QStringLiteral("les1.kvp  -  Kolverpad"));
        QCOMPARE(tweede->treeView1()->currentItem()->text(0), QStringLiteral("A"));
        QVERIFY(lijstenVolgenBoom(*tweede->treeView1(), tweede->gids()));
    }

    // Each row pairs a command with the button answered to "Wijzigingen opslaan?", and says
    // whether the command should carry on afterwards.
    void wijzigingenOpslaanVraag_data() {
        QTest::addColumn<QString>("opdracht"); // "nieuw", "open" or "sluiten"
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<bool>("verder"); // the command went on
        const int ja = Dialogen::knopJa, nee = Dialogen::knopNee, annuleer = Dialogen::knopAnnuleer;
        QTest::newRow("nieuw, annuleer") << "nieuw" << annuleer << false;
        QTest::newRow("nieuw, nee") << "nieuw" << nee << true;
        QTest::newRow("nieuw, ja") << "nieuw" << ja << true;
        QTest::newRow("open, annuleer") << "open" << annuleer << false;
        QTest::newRow("open, ja") << "open" << ja << true;
        QTest::newRow("sluiten, annuleer") << "sluiten" << annuleer << false;
        QTest::newRow("sluiten, nee") << "sluiten" << nee << true;
    }
    // First it makes an unsaved change by moving B up. Then it runs the command and checks the
    // question, its buttons and what follows for the answer given.
    void wijzigingenOpslaanVraag() {
        QFETCH(QString, opdracht);
        QFETCH(int, antwoord);
        QFETCH(bool, verder);
        TijdelijkeSchijven schijven;
        auto venster = maakVenster();
        venster->toonGeopendeGids(maakBoomGids());
        QVERIFY(!venster->nietBewaard());
        // A move in the tree is an edit.
        venster->treeView1()->setCurrentItem(zoek(*venster->treeView1(), QStringLiteral("B")));
        venster->commandos().SpeedButton2Click();
        QCOMPARE(boomTekst(*venster->treeView1()), QStringLiteral("B(B1),A(A1,A2),C"));
        QVERIFY(venster->nietBewaard());

        ScriptDialogen d;
        d.antwoord(antwoord);
        if (antwoord == Dialogen::knopJa)
            d.antwoord(QStringLiteral("C:\\bewaard.kvp")); // the name "Ja" saves under
        bool gesloten = false;
        if (opdracht == QLatin1String("nieuw"))
            venster->actie(Actie::Nieuw1)->trigger();
        else if (opdracht == QLatin1String("open"))
            venster->actie(Actie::Open1)->trigger();
        else
            gesloten = venster->close();

        QVERIFY(!d.vragen.isEmpty());
        QCOMPARE(d.vragen[0].wat, QStringLiteral("bericht"));
        QCOMPARE(d.vragen[0].tekst, QStringLiteral("Wijzigingen opslaan?"));
        QCOMPARE(d.vragen[0].knoppen,
                 int(Dialogen::knopJa | Dialogen::knopNee | Dialogen::knopAnnuleer));
        // For Ja, the file must be on disk, and the second question must have been the save
        // dialog.
        if (antwoord == Dialogen::knopJa) {
            QVERIFY(QFile::exists(schijven.schijf('C') + QStringLiteral("/bewaard.kvp")));
            QCOMPARE(d.vragen[1].wat, QStringLiteral("bewaar"));
        }
        // After Annuleer, nothing else is asked, the moved tree and the unsaved state stay, and
        // close() returns false.
        if (!verder) {
            // Everything as it was: the moved tree, no further dialog, the window open.
            QCOMPARE(d.vragen.size(), 1);
            QCOMPARE(boomTekst(*venster->treeView1()), QStringLiteral("B(B1),A(A1,A2),C"));
            QVERIFY(venster->nietBewaard());
            QVERIFY(!gesloten);
        } else if (opdracht == QLatin1String("nieuw")) {
            QCOMPARE(boomTekst(*venster->treeView1()), QStringLiteral("Item 1"));
            QVERIFY(!venster->nietBewaard());
        } else if (opdracht == QLatin1String("open")) {
            // After Ja, the open command goes on to its file dialog, which is the last question
            // recorded.
            QCOMPARE(d.vragen.last().wat, QStringLiteral("open"));
        } else {
            QVERIFY(gesloten);
        }
    }

    // Checks that Nieuw on an unchanged guide asks nothing. It also checks that after a save,
    // closing the window asks nothing.
    void geenVraagZonderWijziging() {
        TijdelijkeSchijven schijven;
        ScriptDialogen d;
        auto venster = maakVenster();
        venster->toonGeopendeGids(maakBoomGids());
        venster->actie(Actie::Nieuw1)->trigger();
        QVERIFY(d.vragen.isEmpty());
        // A look command changes the guide as well.
        venster->commandos().Origineleposities1Click();
        QVERIFY(venster->nietBewaard());
        // Saved: nothing left to ask about.
        d.antwoord(QStringLiteral("C:\\kijk.kvp"));
        venster->actie(Actie::Bewaar1)->trigger();
        QVERIFY(!venster->nietBewaard());
        // Clears the recorded questions, so the final check counts only what close() asks.
        d.vragen.clear();
        QVERIFY(venster->close());
        QVERIFY(d.vragen.isEmpty());
    }

    // In student mode (maakVenster(false)), changing a field does not count as unsaved, and
    // close() asks nothing.
    void leerlingmodusVraagtNooit() {
        ScriptDialogen d;
        auto venster = maakVenster(false);
        venster->gids().titel = "veranderd";
        QVERIFY(!venster->nietBewaard());
        QVERIFY(venster->close());
        QVERIFY(d.berichten().isEmpty());
    }

    // Checks the File menu shortcuts in portable form. It then checks that Ctrl+S and F10 work
    // while the tree has focus.
    void sneltoetsenVanHetBestandsmenu() {
        auto venster = maakVenster();
        const std::pair<Actie, const char*> toetsen[] = {
            {Actie::Nieuw1, "Ctrl+N"},          {Actie::Open1, "Ctrl+O"},
            {Actie::Bewaar1, "Ctrl+S"},         {Actie::Bewaarals1, "Ctrl+Shift+S"},
            {Actie::Printenlogboek1, "Ctrl+P"}, {Actie::Hoofdmenu1, "Ctrl+Q"}};
        for (const auto& [naam, toets] : toetsen)
            QCOMPARE(venster->actie(naam)->shortcut().toString(QKeySequence::PortableText),
                     QString::fromLatin1(toets));
        // The captions stay as they are.
        QCOMPARE(venster->actie(Actie::Bewaarals1)->text(), QStringLiteral("Bewaar als"));
        // Ctrl+S reaches "Bewaar" from the tree.
        ScriptDialogen d;
        venster->treeView1()->setFocus();
        // The default guide has no file, so Ctrl+S shows the save dialog. That dialog is the only
        // question.
        QTest::keyClick(venster->treeView1(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(d.vragen.size(), 1);
        QCOMPARE(d.vragen[0].wat, QStringLiteral("bewaar"));
        // F10 opens the menu bar.
        QTest::keyClick(venster->treeView1(), Qt::Key_F10);
        QVERIFY(venster->menuBar()->activeAction());
        QCOMPARE(venster->menuBar()->activeAction()->text(), QStringLiteral("Bestand"));
        // Closes any menu popup that F10 opened, so it does not stay open into the next test.
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
    }

    // The Save-as dialog gets no scripted answer and is cancelled. The guide keeps its empty file
    // name, and the title stays plain "Kolverpad".
    void bewaarAlsGeannuleerd() {
        auto venster = maakVenster();
        ScriptDialogen d;
        venster->commandos().Bewaarals1Click();
        QCOMPARE(d.vragen.size(), 1);
        QVERIFY(venster->gids().bestandsnaam.empty());
        QCOMPARE(getoondeTitel(*venster), QStringLiteral("Kolverpad"));
    }

    // A guide loaded from a web address shows the last part of the address in the title, with
    // single spaces around the dash. "Bewaar" asks for a local file and proposes that last part as
    // the name.
    void gidsVanWebadres() {
        auto venster = maakVenster();
        auto gids = maakBoomGids();
        gids->bestandsnaam = gids->volledigPad = "http://www.example.org/lessen/les2.kvp";
        gids->vanInternet = true;
        venster->toonGeopendeGids(std::move(gids));
        QCOMPARE(getoondeTitel(*venster), QStringLiteral("les2.kvp - Kolverpad"));
        ScriptDialogen d;
        venster->commandos().Bewaar1Click();
        QCOMPARE(d.vragen.size(), 1);
        QCOMPARE(d.vragen[0].wat, QStringLiteral("bewaar"));
        QCOMPARE(d.vragen[0].tekst, QStringLiteral("les2.kvp"));
    }

    // Each row is a file that the reader cannot load. "afgebroken" gets its content in the test
    // itself, and "ontbreekt" creates no file at all.
    void onleesbaarBestandLaatAllesStaan_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<bool>("bestaat");
        // A four-byte header, a double and 40 filler bytes.
        QByteArray rommel("\x29\0\0\0", 4);
        const double geldig = 50000.0;
        rommel += QByteArray(reinterpret_cast<const char*>(&geldig), sizeof geldig) +
                  QByteArray(40, '\xEE');
        QTest::newRow("rommel na versie") << rommel << true;
        QTest::newRow("versie nul") << QByteArray(16, '\0') << true;
        QTest::newRow("leeg") << QByteArray() << true;
        QTest::newRow("afgebroken") << QByteArray() << true;
        QTest::newRow("ontbreekt") << QByteArray() << false;
    }
    // Sets up view state on the student tab: A expanded and A2 selected. It then opens a bad file
    // and checks that the guide object, the trees, the page, the selection and the title all stay
    // exactly as they were.
    void onleesbaarBestandLaatAllesStaan() {
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, bestaat);
        TijdelijkeSchijven schijven;
        if (QByteArray(QTest::currentDataTag()) == "afgebroken") {
            auto g = maakBoomGids();
            // The first 60 bytes of a real guide make a file that is cut short.
            inhoud = gidsAlsBytes(*g).left(60);
        }
        if (bestaat)
            schijven.maakBestand('C', QStringLiteral("kapot.kvp"), inhoud);

        auto venster = maakVenster();
        auto gids = maakBoomGids();
        gids->bestandsnaam = "C:\\goed.kvp";
        gids->volledigPad = "C:\\goed.kvp";
        venster->toonGeopendeGids(std::move(gids));
        venster->tabSet1()->setCurrentIndex(1);
        zoek(*venster->treeView2(), QStringLiteral("A"))->setExpanded(true);
        venster->treeView2()->setCurrentItem(zoek(*venster->treeView2(), QStringLiteral("A2")));
        tstartplanning* voor = &venster->gids();
        const QString titel = getoondeTitel(*venster);

        ScriptDialogen d;
        d.antwoord(QStringLiteral("C:\\kapot.kvp"));
        venster->commandos().Open1Click();
        // The error comes last (a warning of the reader may come before it).
        QVERIFY(d.vragen.size() >= 2);
        QCOMPARE(d.vragen.last().wat, QStringLiteral("bericht"));
        QCOMPARE(d.vragen.last().soort, Dialogen::Soort::fout);
        QVERIFY(!d.vragen.last().tekst.isEmpty());
        // The same guide, the same trees, the same page and title.
        QCOMPARE(&venster->gids(), voor);
        QCOMPARE(huidigeGids, voor);
        QCOMPARE(venster->tabSet1()->currentIndex(), 1);
        QCOMPARE(venster->notebook1()->currentIndex(), 1);
        QCOMPARE(boomTekst(*venster->treeView1()), QStringLiteral("A(A1,A2),B(B1),C"));
        QCOMPARE(boomTekst(*venster->treeView2()), QStringLiteral("A(A1,A2),B(B1),C"));
        QCOMPARE(venster->treeView2()->currentItem()->text(0), QStringLiteral("A2"));
        QCOMPARE(getoondeTitel(*venster), titel);
    }

    // Checks the restriction table. Each right appears in exactly one row, every row names at
    // least one action or control, and every action it names exists on the window.
    void rechtenTabelNoemtCommandosVanHetVenster() {
        // Every command the restriction table governs is one of the window's, and each flag has
        // one row.
        auto venster = maakVenster();
        QSet<std::size_t> vlaggen;
        for (const RechtKoppeling& k : rechtenTabel) {
            QVERIFY(!vlaggen.contains(std::size_t(k.recht)));
            vlaggen.insert(std::size_t(k.recht));
            QVERIFY(!k.acties.empty() || !k.besturing.empty());
            for (Actie a : k.acties)
                QVERIFY2(venster->actie(a), actieNaam(a));
        }
    }

    void verlopenGidsInMaakmodus_data() {
        QTest::addColumn<bool>("maakModus");
        QTest::newRow("auteur") << true;
        QTest::newRow("leerling") << false;
    }
    // ProefKlok fixes the time at 14 December 2026, 09:00. Two days before that gives the expected
    // "zaterdag 12 december 2026" in the author's warning.
    void verlopenGidsInMaakmodus() {
        // The author opens an expired guide, warned, so the date can be extended; a student gets
        // the blank guide with the notice of the expiry.
        QFETCH(bool, maakModus);
        TijdelijkeSchijven schijven;
        ProefKlok klok(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
        auto g = maakBoomGids();
        g->geldigTot = nu() - 2;
        const QString naam = bewaar(*g, QStringLiteral("verlopen.kvp"));
        auto venster = maakVenster(maakModus);
        ScriptDialogen d;
        // A single OK answers the single message. The author then sees the loaded tree, while the
        // student gets the default "Item 1" guide.
        d.antwoord(int(Dialogen::knopOk));
        venster->openGidsBestand(naam);
        QCOMPARE(d.vragen.size(), 1);
        if (maakModus) {
            QVERIFY(d.vragen[0].tekst.contains(
                QStringLiteral("verlopen op zaterdag 12 december 2026")));
            QCOMPARE(boomTekst(*venster->treeView1()), QStringLiteral("A(A1,A2),B(B1),C"));
        } else {
            QCOMPARE(d.vragen[0].tekst, QStringLiteral("This student guide is out of date"));
            QCOMPARE(boomTekst(*venster->treeView1()), QStringLiteral("Item 1"));
        }
    }

    void geweigerdBestandLaatGidsStaan_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::newRow("nieuwere versie") << QByteArray("\x2A\0\0\0", 4) + QByteArray(64, 'x');
        // A text file reads as a version number far above this program's.
        QTest::newRow("tekstbestand")
            << QByteArray("Beste ouders,\r\nVolgende week is de les in lokaal 4.\r\n");
    }
    // Marks the open guide as changed and selects B1 before trying the refused file. All of that
    // state, and openGidsBestand's false result, must remain.
    void geweigerdBestandLaatGidsStaan() {
        // The reader refuses the file with a warning; the open guide, with its unsaved edits, its
        // trees, page and title stay.
        QFETCH(QByteArray, inhoud);
        TijdelijkeSchijven schijven;
        schijven.maakBestand('C', QStringLiteral("nieuw.kvp"), inhoud);
        auto venster = maakVenster();
        venster->toonGeopendeGids(maakBoomGids());
        venster->gids().gewijzigd = true;
        venster->treeView1()->setCurrentItem(zoek(*venster->treeView1(), QStringLiteral("B1")));
        tstartplanning* voor = &venster->gids();
        const QString titel = getoondeTitel(*venster);
        ScriptDialogen d;
        QVERIFY(!venster->openGidsBestand(QStringLiteral("C:\\nieuw.kvp")));
        QCOMPARE(d.vragen.size(), 1);
        QCOMPARE(d.vragen[0].soort, Dialogen::Soort::waarschuwing);
        // The only message is the warning from meldingTeNieuw(), shown as a warning rather than as
        // an error.
        QCOMPARE(d.vragen[0].tekst, meldingTeNieuw());
        QCOMPARE(&venster->gids(), voor);
        QCOMPARE(huidigeGids, voor);
        QVERIFY(venster->gids().gewijzigd);
        QCOMPARE(boomTekst(*venster->treeView1()), QStringLiteral("A(A1,A2),B(B1),C"));
        QCOMPARE(venster->treeView1()->currentItem()->text(0), QStringLiteral("B1"));
        QCOMPARE(getoondeTitel(*venster), titel);
        QVERIFY(lijstenVolgenBoom(*venster->treeView1(), venster->gids()));
    }

    void geweigerdeGenesteGidsLaatLeerlingStaan() {
        // A nested guide that is a text file: its warning shows, the student stays in the calling
        // guide (no beep: the file is there).
        TijdelijkeSchijven schijven;
        schijven.maakBestand('C', QStringLiteral("brief.kvp"), QByteArray("Beste ouders,\r\n"));
        auto venster = maakVenster(false);
        // Each entry gives a name, its children and a kind. Here the first item starts a nested
        // guide and the second is a plain item.
        auto een = maakGids(
            {{QStringLiteral("Naar brief"), {}, soortKolverpad}, {QStringLiteral("Info")}});
        een->wortel->kinderen[0]->gidsBestand = "C:\\brief.kvp";
        venster->toonGeopendeGids(std::move(een));
        tstartplanning* voor = &venster->gids();
        ItemBoom* b2 = venster->treeView2();
        b2->setCurrentItem(zoek(*b2, QStringLiteral("Naar brief")));
        ScriptDialogen d;
        // TreeView2DblClick starts the selected item. The refused file shows its warning without a
        // beep, and the depth stays 1.
        venster->TreeView2DblClick();
        QCOMPARE(d.berichten(), QStringList{meldingTeNieuw()});
        QCOMPARE(d.piepjes, 0);
        QCOMPARE(venster->gidsDiepte(), 1);
        QCOMPARE(&venster->gids(), voor);
        QCOMPARE(boomTekst(*venster->treeView2()), QStringLiteral("Naar brief,Info"));
        QVERIFY(venster->actie(Actie::Open1)->isEnabled());
    }

    // Saves into a folder that does not exist. The second question must be an error, and the guide
    // keeps an empty path and the plain title.
    void bewaarFoutWordtGetoond() {
        TijdelijkeSchijven schijven;
        auto venster = maakVenster();
        venster->toonGeopendeGids(maakBoomGids());
        ScriptDialogen d;
        d.antwoord(QStringLiteral("C:\\bestaat\\niet\\les.kvp"));
        venster->commandos().Bewaarals1Click();
        QCOMPARE(d.vragen.size(), 2);
        QCOMPARE(d.vragen[1].soort, Dialogen::Soort::fout);
        QVERIFY(!d.vragen[1].tekst.isEmpty());
        // The guide stays, keeps the name it had, and its lists hold the tree.
        QCOMPARE(boomTekst(*venster->treeView1()), QStringLiteral("A(A1,A2),B(B1),C"));
        QVERIFY(venster->gids().volledigPad.empty());
        QCOMPARE(getoondeTitel(*venster), QStringLiteral("Kolverpad"));
        QVERIFY(lijstenVolgenBoom(*venster->treeView1(), venster->gids()));
    }

    // Checks that saving reads the tree width and the left margin from the student page's panels.
    // It also checks that when right 8 is off, the stored width is kept.
    void bewarenNeemtMatenUitVenster() {
        TijdelijkeSchijven schijven;
        auto venster = maakVenster();
        venster->toonGeopendeGids(maakBoomGids());
        StudentPagina* s = venster->studentPagina();
        // panel10's width becomes boomBreedte and paintBox4's becomes margeLinks. Saving must copy
        // 250 and 60, and reading the file back must give 250 again.
        s->zetMaat(s->panel10, 250);
        s->zetMaat(s->paintBox4, 60);
        ScriptDialogen d;
        d.antwoord(QStringLiteral("C:\\maten.kvp"));
        venster->commandos().Bewaarals1Click();
        QCOMPARE(venster->gids().boomBreedte, 250);
        QCOMPARE(venster->gids().margeLinks, 60);
        GeopendeGids terug = openGids("C:\\maten.kvp", {});
        QCOMPARE(terug.gids->boomBreedte, 250);

        // Without the right to change positions the stored sizes stay.
        venster->gids().rechten[8] = false;
        s->zetMaat(s->panel10, 270);
        venster->commandos().Bewaar1Click();
        QCOMPARE(venster->gids().boomBreedte, 250);
    }

    // Dragging panel2 and paintBox10 while B is selected must store 280 and 150 in B, store 280 in
    // the guide, and leave the other items' widths alone.
    void bewarenNeemtBreedtesVanGekozenItemMee() {
        TijdelijkeSchijven schijven;
        auto venster = maakVenster();
        venster->toonGeopendeGids(maakBoomGids());
        venster->tabSet1()->setCurrentIndex(1);
        ItemBoom* b2 = venster->treeView2();
        b2->setCurrentItem(zoek(*b2, QStringLiteral("B")));
        // The author drags the comment column and the gap, and saves at once.
        StudentPagina* s = venster->studentPagina();
        s->zetMaat(s->panel2, 280);
        s->zetMaat(s->paintBox10, 150);
        ScriptDialogen d;
        d.antwoord(QStringLiteral("C:\\breedtes.kvp"));
        venster->commandos().Bewaarals1Click();
        // Reads the saved file back, so the widths are checked in what was written and not only in
        // memory.
        GeopendeGids terug = openGids("C:\\breedtes.kvp", {});
        const tstarter* b = terug.gids->wortel->kinderen[1];
        QCOMPARE(b->naam, std::string("B"));
        QCOMPARE(b->commentaarBreedte, 280);
        QCOMPARE(b->tussenruimte, 150);
        QCOMPARE(terug.gids->commentaarBreedte, 280);
        // The other items keep their own widths.
        QCOMPARE(terug.gids->wortel->kinderen[0]->commentaarBreedte, 301);
    }

    // Checks that switching tabs copies the expanded items and the selection from one tree to the
    // other, in both directions.
    void tabwisselNeemtBoomstandMee() {
        auto venster = maakVenster();
        venster->toonGeopendeGids(maakBoomGids());
        ItemBoom* b1 = venster->treeView1();
        ItemBoom* b2 = venster->treeView2();
        zoek(*b1, QStringLiteral("A"))->setExpanded(true);
        b1->setCurrentItem(zoek(*b1, QStringLiteral("A2")));

        venster->tabSet1()->setCurrentIndex(1);
        QCOMPARE(venster->notebook1()->currentIndex(), 1);
        QVERIFY(zoek(*b2, QStringLiteral("A"))->isExpanded());
        QVERIFY(!zoek(*b2, QStringLiteral("B"))->isExpanded());
        QCOMPARE(b2->currentItem()->text(0), QStringLiteral("A2"));
        // Both trees show the same items.
        QCOMPARE(ItemBoom::itemVan(b2->currentItem()), ItemBoom::itemVan(b1->currentItem()));

        zoek(*b2, QStringLiteral("A"))->setExpanded(false);
        zoek(*b2, QStringLiteral("B"))->setExpanded(true);
        b2->setCurrentItem(zoek(*b2, QStringLiteral("B1")));
        venster->tabSet1()->setCurrentIndex(0);
        QCOMPARE(venster->notebook1()->currentIndex(), 0);
        QVERIFY(!zoek(*b1, QStringLiteral("A"))->isExpanded());
        QVERIFY(zoek(*b1, QStringLiteral("B"))->isExpanded());
        QCOMPARE(b1->currentItem()->text(0), QStringLiteral("B1"));
        QVERIFY(lijstenVolgenBoom(*b1, venster->gids()));
        // The tree column of the authoring page takes the width of the student page's.
        QCOMPARE(venster->panel4()->width(), venster->studentPagina()->panel10->width());
    }

    // Opens two nested guides, three levels in all. Each close() then steps back one level,
    // returns false while nested, and hides the window only at the top level.
    void genesteGidsenTweeNiveausTerugBijSluiten() {
        auto venster = maakVenster();
        venster->toonGeopendeGids(maakGids(
            {{QStringLiteral("Inleiding")}, {QStringLiteral("Naar twee"), {}, soortKolverpad}}));
        tstartplanning* een = &venster->gids();
        tstarter* naarTwee =
            ItemBoom::itemVan(zoek(*venster->treeView1(), QStringLiteral("Naar twee")));

        // voorbereidGeneste disables the tab bar. neemGenesteGidsAan then shows the new guide,
        // with its oudergids set to the guide that called it.
        venster->voorbereidGeneste(naarTwee);
        QVERIFY(!venster->tabSet1()->isEnabled());
        venster->neemGenesteGidsAan(maakGids(
            {{QStringLiteral("Twee a")}, {QStringLiteral("Naar drie"), {}, soortKolverpad}}));
        tstartplanning* twee = &venster->gids();
        QCOMPARE(twee->oudergids, een);
        // While a nested guide is open, "Open" is disabled. It turns on again only back at the top
        // level.
        QVERIFY(!venster->actie(Actie::Open1)->isEnabled());
        tstarter* naarDrie =
            ItemBoom::itemVan(zoek(*venster->treeView1(), QStringLiteral("Naar drie")));
        venster->treeView1()->setCurrentItem(
            zoek(*venster->treeView1(), QStringLiteral("Naar drie")));
        venster->voorbereidGeneste(naarDrie);
        venster->neemGenesteGidsAan(maakGids({{QStringLiteral("Drie")}}));
        QCOMPARE(venster->gidsDiepte(), 3);
        QCOMPARE(boomTekst(*venster->treeView1()), QStringLiteral("Drie"));
        QCOMPARE(huidigeGids, &venster->gids());

        // Closing steps back one level at a time; the item that opened the guide is selected.
        QVERIFY(!venster->close());
        QVERIFY(venster->isVisible());
        QCOMPARE(&venster->gids(), twee);
        QCOMPARE(huidigeGids, twee);
        QCOMPARE(boomTekst(*venster->treeView1()), QStringLiteral("Twee a,Naar drie"));
        QCOMPARE(venster->treeView1()->currentItem()->text(0), QStringLiteral("Naar drie"));
        QVERIFY(!venster->actie(Actie::Open1)->isEnabled());
        QVERIFY(!venster->tabSet1()->isEnabled());
        QVERIFY(lijstenVolgenBoom(*venster->treeView1(), venster->gids()));

        QVERIFY(!venster->close());
        QCOMPARE(&venster->gids(), een);
        QCOMPARE(venster->gidsDiepte(), 1);
        QCOMPARE(boomTekst(*venster->treeView1()), QStringLiteral("Inleiding,Naar twee"));
        QCOMPARE(venster->treeView1()->currentItem()->text(0), QStringLiteral("Naar twee"));
        QVERIFY(venster->actie(Actie::Open1)->isEnabled());
        QVERIFY(venster->tabSet1()->isEnabled());
        QVERIFY(lijstenVolgenBoom(*venster->treeView1(), venster->gids()));

        // Only at the top level does close() return true, and the window becomes hidden.
        QVERIFY(venster->close());
        QVERIFY(!venster->isVisible());
    }

    // Walks through nested guides read from files in student mode. A missing file gives only a
    // beep. A relative name is resolved against the guide's own folder. "Einde" and close() each
    // step back one level.
    void genesteGidsUitBestandEnEinde() {
        TijdelijkeSchijven schijven;
        auto drie = maakGids({{QStringLiteral("Terug"), {}, soortEinde}});
        bewaar(*drie, QStringLiteral("drie.kvp"));
        auto twee = maakGids({{QStringLiteral("Naar drie"), {}, soortKolverpad}});
        // The second guide names the third guide without a folder. It must be found next to
        // twee.kvp on C.
        twee->wortel->kinderen[0]->gidsBestand = "drie.kvp";
        bewaar(*twee, QStringLiteral("twee.kvp"));

        auto venster = maakVenster(false);
        auto een = maakGids({{QStringLiteral("Naar twee"), {}, soortKolverpad},
                             {QStringLiteral("Kwijt"), {}, soortKolverpad}});
        een->wortel->kinderen[0]->gidsBestand = "C:\\twee.kvp";
        een->wortel->kinderen[1]->gidsBestand = "C:\\bestaat-niet.kvp";
        venster->toonGeopendeGids(std::move(een));
        ItemBoom* b2 = venster->treeView2();
        ScriptDialogen d;

        // A nested guide that is missing: one beep, nothing else.
        b2->setCurrentItem(zoek(*b2, QStringLiteral("Kwijt")));
        // Starting the item whose file does not exist beeps once. The depth stays 1.
        venster->TreeView2DblClick();
        QCOMPARE(d.piepjes, 1);
        QCOMPARE(venster->gidsDiepte(), 1);
        QVERIFY(venster->actie(Actie::Open1)->isEnabled());
        QVERIFY(lijstenVolgenBoom(*venster->treeView1(), venster->gids()));

        b2->setCurrentItem(zoek(*b2, QStringLiteral("Naar twee")));
        venster->TreeView2DblClick();
        QCOMPARE(venster->gidsDiepte(), 2);
        QCOMPARE(boomTekst(*b2), QStringLiteral("Naar drie"));
        QCOMPARE(b2->currentItem()->text(0), QStringLiteral("Naar drie"));
        // The nested guide names its own nested guide relative to its folder.
        venster->TreeView2DblClick();
        QCOMPARE(venster->gidsDiepte(), 3);
        QCOMPARE(boomTekst(*b2), QStringLiteral("Terug"));

        // "Einde" twice goes back through both levels, each time to the item that was started.
        b2->setCurrentItem(zoek(*b2, QStringLiteral("Terug")));
        // Starting the "Einde" item leaves the third guide, and the item that opened it is
        // selected again.
        venster->TreeView2DblClick();
        QCOMPARE(venster->gidsDiepte(), 2);
        QCOMPARE(b2->currentItem()->text(0), QStringLiteral("Naar drie"));
        venster->close();
        QCOMPARE(venster->gidsDiepte(), 1);
        QCOMPARE(b2->currentItem()->text(0), QStringLiteral("Naar twee"));
        // Going back must not beep again or show any message.
        QCOMPARE(d.piepjes, 1);
        QVERIFY(d.berichten().isEmpty());
    }

    // "Einde" at the top level warns in author mode that the program would stop, and the window
    // stays open. In student mode it hides the window without a question.
    void eindeInBovensteGids() {
        {
            auto venster = maakVenster(true);
            ScriptDialogen d;
            venster->verlaatGids();
            QCOMPARE(d.berichten(), QStringList{QStringLiteral("Het programma zou nu stoppen")});
            QCOMPARE(d.vragen[0].titel, QStringLiteral("Waarschuwing"));
            QVERIFY(venster->isVisible());
        }
        {
            auto venster = maakVenster(false);
            ScriptDialogen d;
            venster->verlaatGids();
            QVERIFY(d.vragen.isEmpty());
            QVERIFY(!venster->isVisible());
        }
    }

    // Checks that a student window hides the tab bar, the splitters and the author menus, and
    // opens on the student page. An author window is checked for the opposite.
    void leerlingmodus() {
        auto venster = maakVenster(false);
        QVERIFY(!venster->maakModus());
        QVERIFY(venster->tabSet1()->isHidden());
        QCOMPARE(venster->notebook1()->currentIndex(), 1);
        QCOMPARE(venster->notebook5()->currentIndex(), 0);
        QVERIFY(!venster->actie(Actie::Nieuw1)->isVisible());
        for (Splitter* s : venster->studentPagina()->splitters())
            QVERIFY2(s->isHidden(), qPrintable(s->objectName()));
        for (Actie menu : {Actie::Plekprogrammas1, Actie::Paden1, Actie::Vormgeving1,
                           Actie::Controle1, Actie::Inifile1})
            QVERIFY2(!venster->actie(menu)->isVisible(), actieNaam(menu));
        QVERIFY(venster->actie(Actie::Opties1)->isVisible());
        QVERIFY(venster->actie(Actie::Logboek2)->isChecked());
        QCOMPARE(boomTekst(*venster->treeView2()), QStringLiteral("Item 1"));
        QCOMPARE(venster->treeView2()->currentItem()->text(0), QStringLiteral("Item 1"));

        auto maak = maakVenster(true);
        QVERIFY(maak->maakModus());
        QVERIFY(!maak->tabSet1()->isHidden());
        QCOMPARE(maak->tabSet1()->currentIndex(), 0);
        QCOMPARE(maak->notebook1()->currentIndex(), 0);
        QVERIFY(maak->actie(Actie::Nieuw1)->isVisible());
        QVERIFY(!maak->actie(Actie::Opties1)->isVisible());
        QVERIFY(!maak->actie(Actie::Printenlogboek1)->isVisible());
        QVERIFY(!maak->actie(Actie::Beperkingen1)->isVisible());
    }

    // Without arguments, starteerstekeer starts in student mode on the front page (notebook5 index
    // 1), with a 1268 by 530 picture. Nieuw then returns to page 0.
    void zonderArgumentenDeVoorpagina() {
        // The test program's folder holds no begin*.kvp.
        TstarterForm venster;
        venster.starteerstekeer();
        QVERIFY(!venster.maakModus());
        QCOMPARE(venster.notebook5()->currentIndex(), 1);
        QCOMPARE(venster.voorpagina()->beeld().size(), QSize(1268, 530));
        // New shows the normal page again.
        venster.commandos().Nieuw1Click();
        QCOMPARE(venster.notebook5()->currentIndex(), 0);
    }

    // Checks the "Menu kolverpad tonen" command. Three answers are queued. Annuleer stores
    // nothing, Nee stores false and Ja stores true. Once no storer is set, the action is disabled.
    void menuKolverpadTonen() {
        auto venster = maakVenster();
        QAction* menu = venster->actie(Actie::Menutonen1);
        QVERIFY(menu->isEnabled());
        QList<bool> bewaard;
        // The storer records each choice, so the test can see what each answer passes on.
        venster->commandos().zetMenuKeuzeBewaarder([&](bool aan) { bewaard << aan; });
        QVERIFY(menu->isEnabled());
        ScriptDialogen d;
        d.antwoord(int(Dialogen::knopAnnuleer));
        d.antwoord(int(Dialogen::knopNee));
        d.antwoord(int(Dialogen::knopJa));
        menu->trigger();
        QVERIFY(bewaard.isEmpty());
        menu->trigger();
        menu->trigger();
        QCOMPARE(bewaard, (QList<bool>{false, true}));
        QCOMPARE(d.vragen[0].tekst, QStringLiteral("Menu kolverpad tonen"));
        QCOMPARE(d.vragen[0].soort, Dialogen::Soort::informatie);
        QCOMPARE(d.vragen[0].knoppen,
                 int(Dialogen::knopJa | Dialogen::knopNee | Dialogen::knopAnnuleer));
        venster->commandos().zetMenuKeuzeBewaarder({});
        QVERIFY(!menu->isEnabled());
    }

    // Checks that Help opens the manual in a non-modal HulpVenster, and that asking again shows
    // the same window.
    void helpToontDeHandleidingInEenEigenVenster() {
        // The manual shows in the program's own window, so no browser or opener is needed.
        test::OpnameStarter opname;
        auto venster = maakVenster();
        venster->actie(Actie::Help2)->trigger();
        // OpnameStarter records every attempt to start an external program. Here none may have
        // been made.
        QVERIFY(opname.starts.empty());
        auto* hulp = venster->findChild<HulpVenster*>();
        QVERIFY(hulp);
        QVERIFY(hulp->isVisible());
        QVERIFY(!hulp->isModal());
        const QString tekst = hulp->browser()->toPlainText();
        QVERIFY(tekst.contains(QStringLiteral("Nieuw sub item")));
        QVERIFY(tekst.contains(QStringLiteral("Wijzigingen opslaan?")));
        // Asking again brings the same window back.
        hulp->close();
        venster->actie(Actie::Help2)->trigger();
        QCOMPARE(venster->findChildren<HulpVenster*>().size(), 1);
        QVERIFY(hulp->isVisible());
    }

    void snelkoppelingUitBeideMenus_data() {
        QTest::addColumn<Actie>("actie");
        QTest::newRow("auteur") << Actie::Snelkoppelingmaken1;
        QTest::newRow("leerling") << Actie::Snelkoppelingmaken2;
    }
    // Saves a guide as Rekenen.kvp and runs the shortcut command from the menu given by the row.
    // It checks the message and the Exec line of the desktop file that is written.
    void snelkoppelingUitBeideMenus() {
        QFETCH(Actie, actie);
        TijdelijkBureaublad bureaublad;
        TijdelijkeSchijven schijven;
        // The program path is set for the command and cleared straight after the trigger, before
        // any check. That way a failing check, which ends the test early, cannot leave the path
        // set.
        zetProgrammaBestand("C:\\Kolverpad\\kolverpad");
        auto venster = maakVenster();
        auto gids = maakBoomGids();
        bewaar(*gids, QStringLiteral("Rekenen.kvp"));
        venster->toonGeopendeGids(std::move(gids));
        ScriptDialogen d;
        venster->actie(actie)->trigger();
        zetProgrammaBestand("");
        QCOMPARE(d.berichten(),
                 QStringList{QStringLiteral("De snelkoppeling is op het bureaublad geplaatst\n"
                                            "Het bestandstype KVP is geregistreerd op Uw PC")});
        QFile snelkoppeling(bureaublad.home() + QStringLiteral("/Desktop/Rekenen.desktop"));
        QVERIFY(snelkoppeling.open(QIODevice::ReadOnly));
        const QString c = schijven.schijf('C');
        // Both Windows paths appear mapped to the folder behind drive C. The Exec line is the
        // program followed by the guide file.
        QVERIFY(QString::fromUtf8(snelkoppeling.readAll())
                    .contains(QStringLiteral("\nExec=") + c +
                              QStringLiteral("/Kolverpad/kolverpad ") + c +
                              QStringLiteral("/Rekenen.kvp\n")));
    }

    // Copies items from another guide twice. Each copy must be appended after the existing items,
    // keep the lists in step with the tree and mark the guide as changed.
    void kopierenVoegtItemsAchteraan() {
        // The items of another guide come after the guide's own, in the tree and in the lists.
        TijdelijkeSchijven schijven;
        auto bron =
            maakGids({{QStringLiteral("X"), {{QStringLiteral("X1")}}}, {QStringLiteral("Y")}});
        bewaar(*bron, QStringLiteral("bron.kvp"));
        auto venster = maakVenster();
        venster->toonGeopendeGids(maakBoomGids());
        BijModaal<TKopieerform> kopieer([](TKopieerform& dlg) {
            dlg.bestandkolverpad()->zetTekst(QStringLiteral("C:\\bron.kvp"));
            for (int i = 0; i < aantalKopieerGroepen; ++i)
                dlg.vinkje(KopieerGroep(i))->setChecked(KopieerGroep(i) == KopieerGroep::items);
            dlg.OKBtn()->click();
        });
        venster->actie(Actie::Kopieervanafanderekolverpad1)->trigger();
        QVERIFY(kopieer.gezien);
        QCOMPARE(boomTekst(*venster->treeView1()), QStringLiteral("A(A1,A2),B(B1),C,X(X1),Y"));
        QVERIFY(lijstenVolgenBoom(*venster->treeView1(), venster->gids()));
        QVERIFY(venster->gids().gewijzigd);
        // The copies are items of this guide: a second copy adds them again, after the first.
        BijModaal<TKopieerform> nogmaals([](TKopieerform& dlg) {
            dlg.bestandkolverpad()->zetTekst(QStringLiteral("C:\\bron.kvp"));
            dlg.vinkje(KopieerGroep::items)->setChecked(true);
            dlg.OKBtn()->click();
        });
        venster->actie(Actie::Kopieervanafanderekolverpad1)->trigger();
        QCOMPARE(boomTekst(*venster->treeView1()),
                 QStringLiteral("A(A1,A2),B(B1),C,X(X1),Y,X(X1),Y"));
        QVERIFY(lijstenVolgenBoom(*venster->treeView1(), venster->gids()));
    }
    // Checks the order and captions of the menu bar and of each menu. It then checks which actions
    // are hidden, which are disabled and which are enabled.
    void menubalkInVolgorde() {
        auto venster = maakVenster();
        QStringList menus;
        for (QAction* a : venster->menuBar()->actions())
            menus << a->text();
        // "Opties" appears twice: once for the author's options menu and once for the student's.
        QCOMPARE(menus, lijst({"Bestand", "Bewerken", "Opties", "Vormgeving", "Paden", "Controle",
                               "Beperkingen", "Opties", "Help", "&Font"}));
        QStringList bestand;
        for (QAction* a : venster->menuBar()->actions().first()->menu()->actions())
            bestand << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(bestand,
                 lijst({"Nieuw", "Open", "Bewaar", "Bewaar als", "Printen logboek", "-",
                        "Publiceren als webpagina\u2026",
                        "Publiceren als pakket voor de leeromgeving\u2026", "-", "Sluiten"}));
        // The items of every other menu, in order.
        const std::pair<const char*, QStringList> menuItems[] = {
            {"Opties1", lijst({"Plek basis programma's ", "Logboek", "Test", "Controleer updates",
                               "Snelkoppeling maken"})},
            {"Bewerken1", lijst({"Ongedaan maken", "Opnieuw"})},
            {"Vormgeving1", lijst({"Titels en vormgeving", "Reset posities"})},
            {"Paden1", lijst({"Plek Basissoftware", "Relatieve paden", "Paden aanpassen"})},
            {"Controle1", lijst({"Test files"})},
            {"Beperkingen1", lijst({"Beperking mogelijkheden", "Beperkingen actief"})},
            {"Plekprogrammas1",
             lijst({"Logboek", "RVF Tekstverwerker", "Update", "Snelkoppeling maken",
                    "Zipbestand maken", "Zet bestanden Read-only", "Zet bestanden niet read only",
                    "Kopieer vanaf andere kolverpad", "Overzicht maken", "Update adres",
                    "Einddatum", "Aanpassen font en achtergrond", "Menu kolverpad tonen",
                    "Commentaar"})},
            {"Help1", lijst({"Help", "Info"})},
        };
        for (const auto& [naam, verwacht] : menuItems) {
            QStringList items;
            // Each menu is found by its object name. findChild returns the first match, so each
            // name has to identify one menu.
            for (QAction* a : venster->findChild<QMenu*>(QLatin1String(naam))->actions())
                items << a->text();
            QCOMPARE(items, verwacht);
        }
        // The logbook items, "Printen logboek" and two menus are never shown.
        for (Actie a : {Actie::Printenlogboek1, Actie::Logboek1, Actie::Logboek2,
                        Actie::Beperkingen1, Actie::Font1})
            QVERIFY2(!venster->actie(a)->isVisible(), actieNaam(a));
        // Commands that belong to windows not built yet are there, but disabled.
        for (Actie a : {Actie::Printenlogboek1})
            QVERIFY2(!venster->actie(a)->isEnabled(), actieNaam(a));
        // The look dialog, the overview, the end date, the file check, the zip package and the
        // update have their windows: they are enabled.
        for (Actie a : {Actie::Origineleposities1, Actie::Plek1, Actie::Overzichtmaken1,
                        Actie::Eindatum1, Actie::Test1, Actie::Test2, Actie::Zipbestandmaken1,
                        Actie::Updates1, Actie::Updates2, Actie::Updateadres1})
            QVERIFY2(venster->actie(a)->isEnabled(), actieNaam(a));
    }
};

QTEST_MAIN(TstHoofdvenster)
#include "tst_hoofdvenster.moc"
