// Publishing from the main window: "Publiceren als webpagina…" and "Publiceren als pakket voor de
// leeromgeving…" in the menu "Bestand" of author mode, with the folder or file asked for, the
// missing files in the results window, the offer to open the site in the browser, and a foreign
// folder refused with a message.

#include "support/modaaldialoog.h"
#include "support/opnamestarter.h"
#include "support/proefzip.h"
#include "support/scriptdialogen.h"
#include "vensterhulp.h"

#include "core/gidsbestand.h"
#include "platform/ansi.h"
#include "platform/paden.h"
#include "tools/webexport.h"
#include "ui/main/tform5.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kvp;
using namespace kvp::test;

// Publishes a small guide from the author window through the two menu actions and checks the
// dialogs asked, the results window, the files written and the shell opens recorded. Each test
// makes a window, writes and opens the guide through openGids, scripts its dialog answers with
// ScriptDialogen, then triggers the action. Answers are used in the order the dialogs appear.
// BijModaal handles the modal TForm5 results window so that trigger returns. init gives every test
// its own temporary folder.
class TstPubliceren : public QObject {
    Q_OBJECT
private slots:
    // Drive Z is mapped onto the root, so every host path in the temporary folder has a Windows
    // form; the mapping is cleared after the last test.
    void initTestCase() { setDriveMap({{'Z', QStringLiteral("/")}}); }
    void cleanupTestCase() { setDriveMap({}); }
    // Replacing the pointer destroys the previous QTemporaryDir, which by default removes its
    // folder.
    void init() { tmp = std::make_unique<QTemporaryDir>(); }

    void inMenuBestand();
    void webpaginaMetOntbrekendBestand();
    void pakket();
    void vreemdeMapGeweigerd();
    void geannuleerdeKeuze();

private:
    QString pad(const QString& naam) const { return tmp->filePath(naam); }
    // The Windows path of a name in the temporary folder, back as a QString, in the form the
    // dialogs show and receive.
    QString windows(const QString& naam) const { return fromAnsi(windowsPath(pad(naam))); }
    /// A guide on disk with a document item and a lessons item whose file is missing.
    void openGids(TstarterForm& venster);
    std::unique_ptr<QTemporaryDir> tmp;
};

void TstPubliceren::openGids(TstarterForm& venster) {
    tstartplanning g;
    g.volledigPad = windowsPath(pad(QStringLiteral("les/Gids.kvp")));
    g.titel = "Periode <3>";
    tstarter* doc = g.nieuwItem();
    doc->naam = "Uitleg";
    doc->programmakeuze = soortAssociatie;
    doc->associatieBestand = "uitleg.pdf";
    tstarter* les = g.nieuwItem();
    les->naam = "Les";
    les->programmakeuze = soortLessen;
    // This lesson file is never written, so it is the one missing file the results window must
    // list; uitleg.pdf is written below and ends up copied into the site.
    les->lessenBestand = "data\\l.les";
    g.wortel->kinderen = {doc, les};
    schrijfBestand(pad(QStringLiteral("les/uitleg.pdf")), "%PDF-1.4");
    schrijfgids(g);
    // The qualification is needed because the member openGids hides the library function; the
    // window shows the guide as read back from disk.
    venster.toonGeopendeGids(kvp::openGids(g.volledigPad, {}).gids);
}

void TstPubliceren::inMenuBestand() {
    const auto auteur = maakVenster();
    auto* bestand = auteur->findChild<QMenu*>(QStringLiteral("Bestand1"));
    QVERIFY(bestand);
    QVERIFY(bestand->actions().contains(auteur->actie(Actie::Publiceren1)));
    QVERIFY(bestand->actions().contains(auteur->actie(Actie::Publicerenpakket1)));
    QCOMPARE(auteur->actie(Actie::Publiceren1)->text(),
             QStringLiteral("Publiceren als webpagina\u2026"));
    QVERIFY(auteur->actie(Actie::Publiceren1)->isVisible());
    // Students publish nothing.
    const auto student = maakVenster(false);
    QVERIFY(!student->actie(Actie::Publiceren1)->isVisible());
    QVERIFY(!student->actie(Actie::Publicerenpakket1)->isVisible());
}

void TstPubliceren::webpaginaMetOntbrekendBestand() {
    auto venster = maakVenster();
    openGids(*venster);
    ScriptDialogen d;
    OpnameStarter starter;
    // First answer goes to the folder dialog, the second to the question whether to open the site
    // in the browser.
    d.antwoord(windows(QStringLiteral("site")));
    d.antwoord(int(Dialogen::knopJa));
    QStringList getoond;
    // Records the lines of the results window and presses its OK button, so the modal window
    // closes and the trigger returns.
    BijModaal<TForm5> bij([&](TForm5& f) {
        getoond = f.regels();
        f.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    });
    venster->actie(Actie::Publiceren1)->trigger();

    QCOMPARE(d.vragen.size(), 2);
    QCOMPARE(d.vragen[0].wat, QStringLiteral("map"));
    // The folder dialog opens on the guide's own folder, with a trailing backslash.
    QCOMPARE(d.vragen[0].tekst, windows(QStringLiteral("les")) + QLatin1Char('\\'));
    QVERIFY(d.vragen[1].tekst.endsWith(QStringLiteral("Openen in de browser?")));
    QVERIFY(bij.gezien);
    // The missing file is resolved against the guide's folder and shown after the guide path and
    // the item name.
    QCOMPARE(getoond,
             QStringList{windows(QStringLiteral("les/Gids.kvp")) + QStringLiteral("  Les     ") +
                         windows(QStringLiteral("les/data/l.les"))});
    QVERIFY(QFileInfo(pad(QStringLiteral("site/bestanden/uitleg.pdf"))).isFile());
    // The Yes answer opens the site's index.html, recorded by OpnameStarter.
    QCOMPARE(starter.regels(), QStringList{QStringLiteral("shellOpen ") +
                                           windows(QStringLiteral("site/index.html"))});
}

void TstPubliceren::pakket() {
    auto venster = maakVenster();
    openGids(*venster);
    ScriptDialogen d;
    d.antwoord(windows(QStringLiteral("uit.zip")));
    BijModaal<TForm5> bij([&](TForm5& f) { f.accept(); });
    venster->actie(Actie::Publicerenpakket1)->trigger();
    // Only the save dialog is answered; the second entry is the closing message about the package.
    QCOMPARE(d.vragen.size(), 2);
    QCOMPARE(d.vragen[0].wat, QStringLiteral("bewaar"));
    // The suggested name is the guide's base name with the extension zip.
    QCOMPARE(d.vragen[0].tekst, QStringLiteral("Gids.zip"));
    QVERIFY(d.berichten().constLast().startsWith(QStringLiteral("Het pakket ")));
    const QMap<QByteArray, QByteArray> inhoud = leesZip(pad(QStringLiteral("uit.zip")));
    QVERIFY(inhoud.contains("imsmanifest.xml"));
    QVERIFY(inhoud.contains("index.html"));
    QVERIFY(inhoud.contains("bestanden/uitleg.pdf"));
}

void TstPubliceren::vreemdeMapGeweigerd() {
    auto venster = maakVenster();
    openGids(*venster);
    schrijfBestand(pad(QStringLiteral("mijn/werk.docx")), "werk");
    // Snapshot of the foreign folder, compared again at the end: a refused publication must leave
    // it untouched.
    const QMap<QString, QByteArray> voor = mapInhoud(pad(QStringLiteral("mijn")));
    ScriptDialogen d;
    d.antwoord(windows(QStringLiteral("mijn")));
    venster->actie(Actie::Publiceren1)->trigger();
    QCOMPARE(d.berichten().size(), 1);
    QVERIFY(d.berichten()[0].contains(QStringLiteral("is niet leeg")));
    // The refusal is shown as an error message.
    QCOMPARE(d.vragen.constLast().soort, Dialogen::Soort::fout);
    QCOMPARE(mapInhoud(pad(QStringLiteral("mijn"))), voor);
}

void TstPubliceren::geannuleerdeKeuze() {
    auto venster = maakVenster();
    openGids(*venster);
    const QStringList voor = QDir(tmp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    ScriptDialogen d; // no answer: the folder dialog is cancelled
    venster->actie(Actie::Publiceren1)->trigger();
    QCOMPARE(d.vragen.size(), 1);
    // Cancelling leaves the temporary folder with exactly the entries it had before.
    QCOMPARE(QDir(tmp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), voor);
}

QTEST_MAIN(TstPubliceren)
#include "tst_publiceren.moc"
