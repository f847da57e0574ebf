// The path dialogs of the main window, each shown from its menu item and answered from inside its
// own event loop: the locations dialog (filled from the settings, browse fields, "Automatisch
// vullen", OK in its order, Annuleren, check boxes kept between uses), "Relatieve paden" and
// "Aanpassen paden".

#include "support/modaaldialoog.h"
#include "support/proefinstallatie.h"
#include "support/scriptdialogen.h"
#include "ui/main/gidscommandos.h"
#include "vensterhulp.h"

#include "platform/paden.h"
#include "settings/instellingen.h"
#include "ui/main/bestandveld.h"
#include "ui/main/tadaptform.h"
#include "ui/main/tform3.h"
#include "ui/main/tform6.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

using namespace kvp;
using namespace kvp::test;

namespace {

// Turns a UTF-8 literal into a QString, so the test data can be written as plain string literals.
QString L(const char* tekst) {
    return QString::fromUtf8(tekst);
}

QStringList lijst(std::initializer_list<const char*> teksten) {
    QStringList uit;
    for (const char* t : teksten)
        uit << L(t);
    return uit;
}

// Finds a descendant widget by object name. It returns null and logs a warning when there is none;
// klik then clicks nothing.
template <typename T> T* kind(QWidget& ouder, const char* naam) {
    T* w = ouder.findChild<T*>(QLatin1String(naam));
    if (!w)
        qWarning("no child %s", naam);
    return w;
}

void klik(QWidget& ouder, const char* knop) {
    if (auto* b = kind<QAbstractButton>(ouder, knop))
        b->click();
}

/// A ScriptDialogen that also counts how often the wait cursor was switched on.
struct TelDialogen : ScriptDialogen {
    int wachtcursors = 0;
    void wachtcursor(bool aan) override {
        if (aan)
            ++wachtcursors;
        ScriptDialogen::wachtcursor(aan);
    }
};

// Reads guide.INI from the Kolverpad folder on test drive C. A missing file gives an empty array,
// so before-and-after comparisons still work.
QByteArray leesIni(const TijdelijkeSchijven& schijven) {
    QFile f(schijven.schijf('C') + QStringLiteral("/Kolverpad/guide.INI"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Finds the tree node whose caption is naam and returns the item behind it.
tstarter* itemVan(TstarterForm& venster, const char* naam) {
    return ItemBoom::itemVan(zoek(*venster.treeView1(), QLatin1String(naam)));
}

} // namespace

class TstDialogen : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh ProefInstallatie with its own drives and settings file; cleanup
    // destroys it again.
    void init() { schijven = std::make_unique<ProefInstallatie>(); }
    void cleanup() { schijven.reset(); }

    // ---- locations dialog ---------------------------------------------------------------------

    void locatiesVeldenEnBladeren_data() {
        // The columns are the field's object name, the caption of its label, the file filter, and
        // the text the field shows. The label's object name is the field's name plus "Label". The
        // text comes from the saved settings: the empty Lessen name stays empty, and Tellox shows
        // the path saved below.
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("inhoud");
        QTest::newRow("Plotrix") << L("LMDFileOpenEdit1") << L("Plotrix") << L("px*.exe|px*.exe")
                                 << L("PXPLUS.EXE");
        QTest::newRow("Tellox") << L("bestandtellox") << L("Tellox") << L("tellox.exe|tellox.exe")
                                << L("C:\\Oud\\TELLOX.EXE");
        QTest::newRow("Breinveld")
            << L("bestandmindmap") << L("Breinveld") << L("Breinveld.exe") << L("BREINVELD.exe");
        QTest::newRow("Kaart") << L("LMDFileOpenEdit2") << L("Kaart") << L("streekkijker.exe")
                               << L("STREEKKIJKER");
        QTest::newRow("Lessen") << L("LMDFileOpenEdit3") << L("Lessen") << L("lessen|*.exe")
                                << L("");
        QTest::newRow("Lesbouwer")
            << L("LMDFileOpenEdit5") << L("Lesbouwer") << L("Lesbouwer|*.exe") << L("Lesbouwer");
        QTest::newRow("RVFeditor") << L("LMDFileOpenEdit4") << L("RVFeditor")
                                   << L("rvfeditor|*.exe") << L("rvfeditor.exe");
    }
    void locatiesVeldenEnBladeren() {
        QFETCH(QString, veld);
        QFETCH(QString, label);
        QFETCH(QString, filter);
        QFETCH(QString, inhoud);
        // The settings as the file gives them (an empty value stays empty).
        telloxNaam = "C:\\Oud\\TELLOX.EXE";
        lessenNaam = "";
        QVERIFY(bewaarInstellingen());
        schijven->maakBestand('C', QStringLiteral("Oud/TELLOX.EXE"));
        auto venster = maakVenster();
        ScriptDialogen d;
        // The scripted dialogs answer the one open-file question with this path, which is what the
        // browse button receives.
        d.antwoord(QStringLiteral("D:\\Software\\gekozen.exe"));
        // BijModaal runs the lambda once the TForm3 is shown modally, inside its own event loop.
        // The lambda's last click closes the dialog, and gezien records that the dialog appeared.
        BijModaal<TForm3> bij([&](TForm3& dlg) {
            auto* f = dlg.findChild<BestandVeld*>(veld);
            QVERIFY(f);
            QCOMPARE(f->tekst(), inhoud);
            QCOMPARE(f->filter(), filter);
            QCOMPARE(f->standaardExtensie(), QStringLiteral("EXE"));
            auto* bijschrift = dlg.findChild<QLabel*>(veld + QStringLiteral("Label"));
            QVERIFY(bijschrift);
            QCOMPARE(bijschrift->text(), label);
            f->bladerKnop()->click();
            QCOMPARE(f->tekst(), QStringLiteral("D:\\Software\\gekozen.exe"));
            klik(dlg, "CancelBtn");
        });
        // The trigger returns only after the dialog has been closed from inside the lambda.
        venster->actie(Actie::Inifile1)->trigger();
        QVERIFY(bij.gezien);
        QCOMPARE(d.vragen.size(), 1);
        QCOMPARE(d.vragen[0].wat, QStringLiteral("open"));
        QCOMPARE(d.vragen[0].bestand.filter, filter);
        QCOMPARE(d.vragen[0].bestand.standaardExtensie, QStringLiteral("EXE"));
        // A field that names a file in an existing folder opens the dialog there.
        if (veld == QLatin1String("bestandtellox")) {
            // Only the Tellox row names a file in an existing folder. The start folder keeps its
            // trailing backslash, and the proposed name is the file part.
            QCOMPARE(d.vragen[0].bestand.beginMap, QStringLiteral("C:\\Oud\\"));
            QCOMPARE(d.vragen[0].bestand.voorgesteldeNaam, QStringLiteral("TELLOX.EXE"));
        }
        // Annuleren: the choice made in the dialog reached nothing.
        QCOMPARE(telloxNaam, std::string("C:\\Oud\\TELLOX.EXE"));
    }

    void locatiesOkInVolgordeEnAnnuleren() {
        telloxNaam = "C:\\Oud\\TELLOX.EXE";
        QVERIFY(bewaarInstellingen());
        const std::string oudPad = telloxPad;
        QCOMPARE(oudPad, std::string("C:\\Oud\\TELLOX.EXE"));
        auto venster = maakVenster();
        QStringList stappen;
        // Registering and removing associations are replaced by closures that record telloxPad at
        // each call. The removal closure also records whether guide.INI already holds
        // MENUKOLVERPAD=0, which shows whether the save had happened by then.
        venster->commandos().zetAssociatieOpdrachten(
            [&] {
                stappen << QStringLiteral("registreer %1 in %2")
                               .arg(fromAnsi(telloxPad), fromAnsi(currentFolder()));
            },
            [&] {
                stappen << QStringLiteral("verwijder %1 menu %2")
                               .arg(fromAnsi(telloxPad))
                               .arg(leesIni(*schijven).contains("MENUKOLVERPAD=0") ? 0 : 1);
            });
        // Both menu items take the caption of "Plek Basissoftware" without its first "&".
        venster->actie(Actie::Inifile1)->setText(QStringLiteral("&Plek Basis&software"));
        setCurrentFolder("D:\\");

        // On first use, CheckBox1 is ticked and CheckBox2 and CheckBox3 are not. The lambda types
        // a new Tellox path and a relative RVF editor path, flips all three boxes and confirms
        // with OK.
        BijModaal<TForm3> eerste([&](TForm3& dlg) {
            QCOMPARE(dlg.windowTitle(), QStringLiteral("Plek Basis&software"));
            QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("HelpBtn"))->isHidden());
            QVERIFY(kind<QPushButton>(dlg, "OKBtn")->isDefault());
            QCOMPARE(kind<QLabel>(dlg, "Label4")->text(),
                     QStringLiteral("Geef de plek aan waar de programma's staan"));
            QVERIFY(kind<QCheckBox>(dlg, "CheckBox1")->isChecked());
            QVERIFY(!kind<QCheckBox>(dlg, "CheckBox2")->isChecked());
            QVERIFY(!kind<QCheckBox>(dlg, "CheckBox3")->isChecked());
            dlg.bestandtellox()->zetTekst(QStringLiteral("C:\\Nieuw\\TELLOX.EXE"));
            dlg.lmdFileOpenEdit4()->zetTekst(QStringLiteral("..\\Editor\\rvf.exe"));
            kind<QCheckBox>(dlg, "CheckBox1")->setChecked(false);
            kind<QCheckBox>(dlg, "CheckBox2")->setChecked(true);
            kind<QCheckBox>(dlg, "CheckBox3")->setChecked(true);
            klik(dlg, "OKBtn");
        });
        venster->actie(Actie::Inifile1)->trigger();
        QVERIFY(eerste.gezien);
        // Registering saw the location from before the dialog; removing came after the save.
        QCOMPARE(stappen,
                 (QStringList{QStringLiteral("registreer C:\\Oud\\TELLOX.EXE in C:\\Kolverpad"),
                              QStringLiteral("verwijder C:\\Nieuw\\TELLOX.EXE menu 0")}));
        QCOMPARE(telloxNaam, std::string("C:\\Nieuw\\TELLOX.EXE"));
        QCOMPARE(rvfEditorNaam, std::string("..\\Editor\\rvf.exe"));
        // The relative editor name is resolved against C:\Kolverpad: "..\Editor\rvf.exe" gives
        // C:\Editor\rvf.exe. The ini keeps the name as it was typed.
        QCOMPARE(rvfEditorPad, std::string("C:\\Editor\\rvf.exe"));
        // After OK the menu setting is off and is written as MENUKOLVERPAD=0.
        QVERIFY(!menuTonen);
        const QByteArray ini = leesIni(*schijven);
        QVERIFY(ini.contains("TELLOX=C:\\Nieuw\\TELLOX.EXE"));
        QVERIFY(ini.contains("RVF=..\\Editor\\rvf.exe"));
        QVERIFY(ini.contains("MENUKOLVERPAD=0"));

        // The student's menu item shows the same dialog: the association boxes kept their state,
        // and Annuleren changes nothing whatever was typed.
        stappen.clear();
        BijModaal<TForm3> tweede([&](TForm3& dlg) {
            QCOMPARE(dlg.windowTitle(), QStringLiteral("Plek Basis&software"));
            QCOMPARE(dlg.bestandtellox()->tekst(), QStringLiteral("C:\\Nieuw\\TELLOX.EXE"));
            QVERIFY(!kind<QCheckBox>(dlg, "CheckBox1")->isChecked());
            QVERIFY(kind<QCheckBox>(dlg, "CheckBox2")->isChecked());
            QVERIFY(kind<QCheckBox>(dlg, "CheckBox3")->isChecked());
            dlg.bestandtellox()->zetTekst(QStringLiteral("C:\\Weer\\TELLOX.EXE"));
            kind<QCheckBox>(dlg, "CheckBox1")->setChecked(true);
            klik(dlg, "CancelBtn");
        });
        // Inifile2 opens the same TForm3. After Annuleren, nothing is recorded and guide.INI is
        // byte-for-byte unchanged.
        venster->actie(Actie::Inifile2)->trigger();
        QVERIFY(tweede.gezien);
        QVERIFY(stappen.isEmpty());
        QCOMPARE(telloxNaam, std::string("C:\\Nieuw\\TELLOX.EXE"));
        QVERIFY(!menuTonen);
        QCOMPARE(leesIni(*schijven), ini);
        // The first menu item is still enabled after both uses of the dialog.
        QVERIFY(venster->actie(Actie::Inifile1)->isEnabled());
    }

    void locatiesAutomatischVullen() {
        // On the drives: Tellox and a PX (no PXPLUS), a Lesbouwer that is never searched for, and
        // a Breinveld field that already names an existing file.
        schijven->maakBestand('C', QStringLiteral("Software/Tellox/TELLOX.EXE"));
        schijven->maakBestand('D', QStringLiteral("Px.exe"));
        schijven->maakBestand('C', QStringLiteral("Lesbouwer"));
        schijven->maakBestand('D', QStringLiteral("Breinveld/BREINVELD.exe"));
        schijven->maakBestand('C', QStringLiteral("Eigen/brein.exe"));
        mindmapNaam = "C:\\Eigen\\brein.exe";
        lesbouwerNaam = "";
        QVERIFY(bewaarInstellingen());
        const QByteArray iniVooraf = leesIni(*schijven);
        auto venster = maakVenster();
        TelDialogen d;
        BijModaal<TForm3> bij([&](TForm3& dlg) {
            // Button2 fills the fields automatically. TELLOX.EXE is found under
            // C:\Software\Tellox. Px.exe on D: fills the Plotrix field because there is no PXPLUS.
            // The Breinveld field keeps C:\Eigen\brein.exe, although D:\Breinveld\BREINVELD.exe
            // exists.
            kind<QPushButton>(dlg, "Button2")->click();
            QCOMPARE(dlg.bestandtellox()->tekst(),
                     QStringLiteral("C:\\Software\\Tellox\\TELLOX.EXE"));
            QCOMPARE(dlg.lmdFileOpenEdit1()->tekst(), QStringLiteral("D:\\Px.exe"));
            QCOMPARE(dlg.bestandmindmap()->tekst(), QStringLiteral("C:\\Eigen\\brein.exe"));
            // Nothing found: the field keeps what it had.
            QCOMPARE(dlg.lmdFileOpenEdit2()->tekst(), QStringLiteral("STREEKKIJKER"));
            QCOMPARE(dlg.lmdFileOpenEdit3()->tekst(), QStringLiteral("LESSEN"));
            // The Lesbouwer field stays empty even though a file C:\Lesbouwer exists.
            QCOMPARE(dlg.lmdFileOpenEdit5()->tekst(), QString());
            QCOMPARE(dlg.lmdFileOpenEdit4()->tekst(), QStringLiteral("rvfeditor.exe"));
            // The wait cursor was switched on exactly once, and it is off again by the time the
            // fields are checked.
            QCOMPARE(d.wachtcursors, 1);
            QCOMPARE(d.wachtDiepte, 0);
            klik(dlg, "CancelBtn");
        });
        venster->actie(Actie::Inifile1)->trigger();
        QVERIFY(bij.gezien);
        // What was found went into the fields only.
        QCOMPARE(telloxNaam, std::string("TELLOX.EXE"));
        QCOMPARE(plotrixNaam, std::string("PXPLUS.EXE"));
        QCOMPARE(leesIni(*schijven), iniVooraf);
    }

    // ---- Relatieve paden ----------------------------------------------------------------------

    void relatievePadenOpNietBewaardeGids() {
        // A guide that has no path on disk gets only a warning with an OK button. The Relatieve
        // paden dialog never opens, and the guide stays unmodified.
        auto venster = maakVenster();
        venster->toonGeopendeGids(maakBoomGids());
        ScriptDialogen d;
        BijModaal<TForm6> bij([](TForm6& dlg) { klik(dlg, "OKBtn"); });
        venster->actie(Actie::Verandermappen1)->trigger();
        QVERIFY(!bij.gezien);
        QCOMPARE(d.berichten(), QStringList{QStringLiteral("Bewaar het bestand eerst op schijf")});
        QCOMPARE(d.vragen[0].titel, QStringLiteral("Waarschuwing"));
        QCOMPARE(d.vragen[0].knoppen, int(Dialogen::knopOk));
        QVERIFY(!venster->gids().gewijzigd);
    }

    void relatievePadenOk_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    // The Tellox program lies under C:\Kolverpad and Plotrix on another drive. The guide lives in
    // C:\Lessen and is set to save relative paths.
    void relatievePadenOk() {
        QFETCH(bool, ok);
        telloxNaam = "C:\\Kolverpad\\bin\\TELLOX.EXE";
        plotrixNaam = "D:\\Px\\PXPLUS.EXE";
        QVERIFY(bewaarInstellingen());
        auto venster = maakVenster();
        standaardRelatief = true;
        auto g = maakBoomGids();
        g->bestandsnaam = g->volledigPad = "C:\\Lessen\\gids.kvp";
        g->bewaarRelatief = true;
        venster->toonGeopendeGids(std::move(g));
        // Paths are set directly on the items after the guide is shown. lijstenVolgenBoom checks
        // that the guide's lists still match the tree.
        tstarter* a = itemVan(*venster, "A");
        tstarter* a2 = itemVan(*venster, "A2");
        tstarter* b1 = itemVan(*venster, "B1");
        a->telloxBestand = "C:\\Lessen\\data\\a.tlx";
        a->telloxIni = "C:\\Lessen\\a.ini";
        a->extraProgramma = "C:\\Prog\\x.exe";
        // Items below the top level are reached through the child lists.
        a2->gidsBestand = "C:\\Lessen\\sub\\n.kvp";
        a2->associatieBestand = "D:\\Ander\\b.doc";
        b1->beeldGeluidBestand = "http://www.example.org/y.png";
        QVERIFY(lijstenVolgenBoom(*venster->treeView1(), venster->gids()));

        BijModaal<TForm6> bij([&](TForm6& dlg) {
            QCOMPARE(dlg.windowTitle(), QStringLiteral("Relatieve paden"));
            QCOMPARE(kind<QLabel>(dlg, "Label1")->text(),
                     QStringLiteral("Relatieve paden worden gegeven op basis van de map waarin de "
                                    "kolverpad staat.\nRelatieve paden maken het gemakkelijker "
                                    "om een kolverpad te verplaatsen."));
            const QStringList teksten{
                QStringLiteral("Namen bestanden"), QStringLiteral("Namen inifiles"),
                QStringLiteral("Naam extra programma"), QStringLiteral("Plek basis software"),
                QStringLiteral("Nieuwe Bestanden relatief bewaren")};
            // The five boxes are CheckBox1 to CheckBox5 in this order. Only the fifth starts
            // ticked, taken from bewaarRelatief.
            for (int i = 0; i < 5; ++i) {
                auto* vak = dlg.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(i + 1));
                QCOMPARE(vak->text(), teksten[i]);
                // At first only the last one is set, from the guide.
                QCOMPARE(vak->isChecked(), i == 4);
            }
            QCOMPARE(kind<QPushButton>(dlg, "OKBtn")->text(), QStringLiteral("OK"));
            QVERIFY(kind<QPushButton>(dlg, "OKBtn")->isDefault());
            QCOMPARE(kind<QPushButton>(dlg, "CancelBtn")->text(), QStringLiteral("Cancel"));
            QCOMPARE(kind<QPushButton>(dlg, "HelpBtn")->text(), QStringLiteral("&Help"));
            // Ticking the file-name and base-software groups and unticking the last box asks for
            // relative names there. It also turns off relative saving for this guide and as the
            // default.
            kind<QCheckBox>(dlg, "CheckBox1")->setChecked(true);
            kind<QCheckBox>(dlg, "CheckBox4")->setChecked(true);
            kind<QCheckBox>(dlg, "CheckBox5")->setChecked(false);
            klik(dlg, ok ? "OKBtn" : "CancelBtn");
        });
        // The scripted dialogs are installed only now, so any message during the run would be
        // recorded; none is expected.
        ScriptDialogen d;
        venster->actie(Actie::Verandermappen1)->trigger();
        QVERIFY(bij.gezien);
        QVERIFY(d.berichten().isEmpty());
        const tstartplanning& gids = venster->gids();
        // With Cancel, every name and flag keeps its starting value and the guide stays
        // unmodified.
        if (!ok) {
            QVERIFY(!gids.gewijzigd);
            QVERIFY(gids.bewaarRelatief);
            QVERIFY(standaardRelatief);
            QCOMPARE(a->telloxBestand, std::string("C:\\Lessen\\data\\a.tlx"));
            QCOMPARE(a2->gidsBestand, std::string("C:\\Lessen\\sub\\n.kvp"));
            QCOMPARE(telloxNaam, std::string("C:\\Kolverpad\\bin\\TELLOX.EXE"));
            return;
        }
        QVERIFY(gids.gewijzigd);
        QVERIFY(!gids.bewaarRelatief);
        QVERIFY(!standaardRelatief);
        // Names on C: below the guide's folder become relative to it. "C:\Lessen\data\a.tlx"
        // becomes "data\a.tlx", and "C:\Lessen\sub\n.kvp" becomes "sub\n.kvp".
        QCOMPARE(a->telloxBestand, std::string("data\\a.tlx"));
        QCOMPARE(a2->gidsBestand, std::string("sub\\n.kvp"));
        // Unticked groups, other drives and web addresses stay as they were.
        QCOMPARE(a->telloxIni, std::string("C:\\Lessen\\a.ini"));
        QCOMPARE(a->extraProgramma, std::string("C:\\Prog\\x.exe"));
        QCOMPARE(a2->associatieBestand, std::string("D:\\Ander\\b.doc"));
        QCOMPARE(b1->beeldGeluidBestand, std::string("http://www.example.org/y.png"));
        // The base software relative to the program, and the settings written.
        QCOMPARE(telloxNaam, std::string("bin\\TELLOX.EXE"));
        QCOMPARE(plotrixNaam, std::string("D:\\Px\\PXPLUS.EXE"));
        const QByteArray ini = leesIni(*schijven);
        QVERIFY(ini.contains("TELLOX=bin\\TELLOX.EXE"));
        QVERIFY(ini.contains("BEWAARRELATIEF=0"));
        QVERIFY(lijstenVolgenBoom(*venster->treeView1(), gids));
    }

    // ---- Aanpassen paden ----------------------------------------------------------------------

    void aanpassenPaden_data() {
        QTest::addColumn<QString>("knop");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QStringList>(
            "namen"); // telloxBestand of A, gidsBestand of A, kaartBestand of A1
        QTest::newRow("toevoegen")
            << L("OKBtn") << L("D:\\") << 3
            << lijst({"D:\\Data\\A.TLX", "D:\\C:\\Les\\n.kvp", "D:\\data\\k.map"});
        QTest::newRow("toevoegen leeg")
            << L("OKBtn") << L("") << 3 << lijst({"Data\\A.TLX", "C:\\Les\\n.kvp", "data\\k.map"});
        QTest::newRow("verwijderen met hoofdletters")
            << L("BitBtn1") << L("Data\\") << 1
            << lijst({"A.TLX", "C:\\Les\\n.kvp", "data\\k.map"});
        QTest::newRow("verwijderen leeg")
            << L("BitBtn1") << L("") << 0
            << lijst({"Data\\A.TLX", "C:\\Les\\n.kvp", "data\\k.map"});
        QTest::newRow("info weg") << L("BitBtn2") << L("genegeerd") << 3
                                  << lijst({"A.TLX", "n.kvp", "k.map"});
        QTest::newRow("kleine letters") << L("BitBtn3") << L("") << 2
                                        << lijst({"data\\a.tlx", "c:\\les\\n.kvp", "data\\k.map"});
        QTest::newRow("Annuleren") << L("CancelBtn") << L("D:\\") << -1
                                   << lijst({"Data\\A.TLX", "C:\\Les\\n.kvp", "data\\k.map"});
    }
    void aanpassenPaden() {
        QFETCH(QString, knop);
        QFETCH(QString, tekst);
        QFETCH(int, aantal);
        QFETCH(QStringList, namen);
        auto venster = maakVenster();
        venster->toonGeopendeGids(maakBoomGids());
        // The extra program and the associated document are given values, so the test can show
        // that no button ever touches them.
        tstarter* a = itemVan(*venster, "A");
        tstarter* a1 = itemVan(*venster, "A1");
        a->telloxBestand = "Data\\A.TLX";
        a->gidsBestand = "C:\\Les\\n.kvp";
        a->extraProgramma = "C:\\X.EXE";
        a1->kaartBestand = "data\\k.map";
        a1->associatieBestand = "C:\\Doc\\Z.DOC";
        ScriptDialogen d;
        BijModaal<TadaptForm> bij([&](TadaptForm& dlg) {
            QCOMPARE(dlg.windowTitle(), QStringLiteral("Aanpassen paden"));
            QCOMPARE(
                kind<QLabel>(dlg, "Label1")->text(),
                QStringLiteral("Onderstaande tekst wordt aan alle paden toegevoegd of verwijderd"));
            QCOMPARE(dlg.edit1()->text(), QString());
            // Two-line captions: the form's "\r\n" shows as a line break.
            QCOMPARE(kind<QPushButton>(dlg, "OKBtn")->text(), QStringLiteral("Toevoegen \ntekst"));
            QCOMPARE(kind<QPushButton>(dlg, "BitBtn1")->text(),
                     QStringLiteral("Verwijderen\ntekst"));
            QCOMPARE(kind<QPushButton>(dlg, "BitBtn2")->text(),
                     QStringLiteral("Verwijder info\nwebsite of directory"));
            QCOMPARE(kind<QPushButton>(dlg, "BitBtn3")->text(),
                     QStringLiteral("Bestandsnamen met\nkleine letters"));
            QCOMPARE(kind<QPushButton>(dlg, "CancelBtn")->text(), QStringLiteral("Annuleren"));
            QVERIFY(kind<QPushButton>(dlg, "OKBtn")->isDefault());
            // "Help" does nothing: the dialog stays.
            klik(dlg, "HelpBtn");
            QVERIFY(dlg.isVisible());
            dlg.edit1()->setText(tekst);
            klik(dlg, qPrintable(knop));
        });
        venster->actie(Actie::Padenaanpassen1)->trigger();
        QVERIFY(bij.gezien);
        QCOMPARE((QStringList{fromAnsi(a->telloxBestand), fromAnsi(a->gidsBestand),
                              fromAnsi(a1->kaartBestand)}),
                 namen);
        // Never touched: the extra program and the associated document; empty names stay empty.
        QCOMPARE(a->extraProgramma, std::string("C:\\X.EXE"));
        QCOMPARE(a1->associatieBestand, std::string("C:\\Doc\\Z.DOC"));
        QVERIFY(a->telloxIni.empty());
        // The guide is not marked modified, even when names have changed.
        QVERIFY(!venster->gids().gewijzigd);
        if (aantal < 0) {
            QVERIFY(d.vragen.isEmpty());
            return;
        }
        // Every button other than Annuleren ends with one simple message that gives the count.
        // Even adding an empty text reports 3.
        QCOMPARE(d.vragen.size(), 1);
        QCOMPARE(d.vragen[0].wat, QStringLiteral("eenvoudig"));
        QCOMPARE(d.vragen[0].tekst, QStringLiteral("%1 bestandsnamen zijn aangepast").arg(aantal));
    }

private:
    std::unique_ptr<ProefInstallatie> schijven;
};

QTEST_MAIN(TstDialogen)
#include "tst_dialogen.moc"
