// The property panel of the authoring page: showing an item of every kind ("Einde" stored as
// 100), changing the kind without losing the other kinds' files, no change while the panel is
// being filled, the ontop group per kind under both visibility rules, every field handler, the
// two start-module lists, the browse button and the double-click of every file field, and the QN
// export buttons.

#include "support/opnamestarter.h"
#include "support/scriptdialogen.h"
#include "support/tijdelijkeschijven.h"
#include "vensterhulp.h"

#include "core/gidsdocument.h"

#include "core/tstartplanning.h"
#include "launch/startmodules.h"
#include "platform/paden.h"
#include "settings/instellingen.h"
#include "ui/main/bestandveld.h"
#include "ui/main/itempaneel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using namespace kvp;
using namespace kvp::test;

namespace {

/// The item text each file field shows; written down here on its own, apart from the panel.
const std::pair<const char*, ItemTekst tstarter::*> bestandVelden[] = {
    {"bestandtellox", &tstarter::telloxBestand},
    {"initellox", &tstarter::telloxIni},
    {"TELLOXRTFbestand", &tstarter::telloxOntop},
    {"telloxrtf2bestand", &tstarter::telloxOntop2},
    {"Telloxlesbestand", &tstarter::telloxLes},
    {"PXbestand", &tstarter::plotrixBestand},
    {"PXinifile", &tstarter::plotrixIni},
    {"PXRTFbestand", &tstarter::plotrixOntop},
    {"pxrtf2bestand", &tstarter::plotrixOntop2},
    {"pxlesbestand", &tstarter::plotrixLes},
    {"LMDFileOpenEdit2", &tstarter::associatieBestand},
    {"LMDFileOpenEdit3", &tstarter::beeldGeluidBestand},
    {"LMDFileOpenEdit4", &tstarter::extraProgramma},
    {"LMDFileOpenEdit1", &tstarter::extraBestand},
    {"bestandstarter", &tstarter::gidsBestand},
    {"bestandmindmap", &tstarter::mindmapBestand},
    {"MindmapRVFbestand", &tstarter::mindmapOntop},
    {"bestandvragen", &tstarter::lessenBestand},
    {"vragenrvfbestand", &tstarter::lessenOntop},
    {"bestandkaart", &tstarter::kaartBestand},
    {"kaartRVFbestand", &tstarter::kaartOntop},
};

// Walks the table in order and returns the item member for the first entry whose widget name
// matches exactly; a name not in the table gives nullptr. Callers dereference the result straight
// away, so they must pass a name from the table, e.g. "PXbestand" gives &tstarter::plotrixBestand.
ItemTekst tstarter::*bestandVeld(const QString& naam) {
    for (const auto& [n, veld] : bestandVelden)
        if (naam == QLatin1String(n))
            return veld;
    return nullptr;
}

/// Every text and number of an item that the panel shows, as one text, to see that nothing moved.
QString momentopname(const tstarter& i) {
    // Two snapshots are equal only when every field listed here is equal. Fields that are not
    // listed, such as the QN file names, are never compared.
    QStringList uit;
    for (const auto& [naam, veld] : bestandVelden)
        uit << QLatin1String(naam) + QLatin1Char('=') + fromAnsi(i.*veld);
    // The booleans are cast to int so they join the same list. The order of this list is fixed, so
    // a value that moved between fields shows up as a difference.
    for (int getal : {i.programmakeuze, i.startTellox, i.startPlotrix, i.ontopLinks, i.ontopBreedte,
                      i.ontopBoven, i.ontopHoogte, int(i.ontopTonen), i.kaartNummer, i.kaartNiveau,
                      i.kaartWeergave, int(i.heeftCommentaar), int(i.commentaarIsRtf)})
        uit << QString::number(getal);
    // The comment bytes go in as hex, so binary content, including zero bytes, compares exactly.
    // An item with no comment is written as "geen".
    uit << QString::fromLatin1(i.commentaar ? i.commentaar->bytes.toHex() : QByteArray("geen"));
    return uit.join(QLatin1Char(';'));
}

/// Fills every file field of the item with a text naming it, and every number with a value.
void vulAlles(tstarter& i, const QString& voorvoegsel) {
    // Each file field gets its own text, so a value copied into the wrong field changes the
    // snapshot. For example, prefix "x\\" gives "x\\bestandtellox.txt" for the first field. The
    // kind and the comment are left untouched.
    for (const auto& [naam, veld] : bestandVelden)
        i.*veld = toAnsi(voorvoegsel + QLatin1String(naam) + QStringLiteral(".txt"));
    // These are fixed values, each different from the next, so a swap between two number fields
    // also shows up in the snapshot.
    i.startTellox = 6003;
    i.startPlotrix = 2005;
    i.ontopLinks = 10;
    i.ontopBreedte = 60;
    i.ontopBoven = 5;
    i.ontopHoogte = 30;
    i.ontopTonen = false;
    i.kaartNummer = 12;
    i.kaartNiveau = 2;
    i.kaartWeergave = 4;
}

/// The user picks an entry of a list.
void kies(QComboBox* combo, int index) {
    // setCurrentIndex alone does not emit activated, because Qt emits that signal only on user
    // interaction. The signal is emitted by hand so that the panel's handlers for a user's choice
    // run.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

/// A window in author mode showing a guide with one top-level item per name and kind.
struct Opstelling {
    // Owns the window; the panel pointer points into it and lives as long as the window does.
    std::unique_ptr<TstarterForm> venster;
    ItemPaneel* paneel = nullptr;

    // The author-mode window is built first, then the guide is shown, and only then is the panel
    // read. gewijzigd is cleared last so that each test sees only the changes it makes itself.
    explicit Opstelling(const std::vector<Knoop>& knopen, QSize maat = {1024, 700}) {
        venster = maakVenster(true, maat);
        venster->toonGeopendeGids(maakGids(knopen));
        paneel = venster->itemPaneel();
        venster->gids().gewijzigd = false;
    }
    tstartplanning& gids() const { return venster->gids(); }
    // Finds the tree entry by its text and returns the item behind it. The test then changes that
    // item in place.
    tstarter* item(const QString& naam) const {
        return ItemBoom::itemVan(zoek(*venster->treeView1(), naam));
    }
    /// Selects the entry, as a click does (the panel is committed and the item shown).
    void selecteer(const QString& naam) const {
        // Changing the tree's current item runs the same path as a click, so the panel stores the
        // item it was showing and then shows this one.
        venster->treeView1()->setCurrentItem(zoek(*venster->treeView1(), naam));
    }
    BestandVeld* veld(const char* naam) const { return paneel->veld(QLatin1String(naam)); }
    // Looks the control up by object name anywhere below the panel. A wrong name gives nullptr,
    // and the test's later use of it then fails.
    template <typename T> T* besturing(const char* naam) const {
        return paneel->findChild<T*>(QLatin1String(naam));
    }
};

} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows for the slot of the same
// name without that suffix, and QFETCH reads the current row.
class TstItemPaneel : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function, so settings changed by one test do not carry
    // over into the next.
    void init() { herstelInstellingenVoorTest(); }

    // Checks the panel's fixed layout: the eleven kinds, their pages, the fields on each page, the
    // export buttons, the spin ranges and the set of controls bound to file changes.
    void allePaginasEnBesturing() {
        Opstelling o({{QStringLiteral("A")}});
        QComboBox* soort = o.paneel->comboBox4();
        QCOMPARE(soort->maxVisibleItems(), 12);
        QStringList entries;
        for (int i = 0; i < soort->count(); ++i)
            entries << soort->itemText(i);
        QCOMPARE(
            entries.join(QLatin1Char('|')),
            QStringLiteral("Geen|Tellox|Plotrix|Associaties (starten via file)|Beeld en geluid|"
                           "Extra Programma|Kolverpad|Breinveld|Lessen|Kaart|Einde"));
        // There is one page per kind entry, so the combo index and the page index can be used as
        // the same number.
        QCOMPARE(o.paneel->notebook2()->count(), 11);
        // Every file field sits on the page of its kind; "Geen" and "Einde" have none.
        const std::vector<std::pair<int, std::vector<const char*>>> paginas = {
            {0, {}},
            {1,
             {"bestandtellox", "initellox", "TELLOXRTFbestand", "telloxrtf2bestand",
              "Telloxlesbestand"}},
            {2, {"PXbestand", "PXinifile", "PXRTFbestand", "pxrtf2bestand", "pxlesbestand"}},
            {3, {"LMDFileOpenEdit2"}},
            {4, {"LMDFileOpenEdit3"}},
            {5, {"LMDFileOpenEdit4", "LMDFileOpenEdit1"}},
            {6, {"bestandstarter"}},
            {7, {"bestandmindmap", "MindmapRVFbestand"}},
            {8, {"bestandvragen", "vragenrvfbestand"}},
            {9, {"bestandkaart", "kaartRVFbestand"}},
            {10, {}}};
        // QCOMPARE on lists also compares order, so the fields must appear on each page in the
        // order listed. A field on the wrong page fails twice: it is missing from one page and
        // extra on another.
        for (const auto& [index, namen] : paginas) {
            QStringList gevonden, verwacht;
            for (const char* n : namen)
                verwacht << QLatin1String(n);
            for (BestandVeld* v :
                 o.paneel->notebook2()->widget(index)->findChildren<BestandVeld*>())
                gevonden << v->objectName();
            QCOMPARE(gevonden, verwacht);
        }
        QVERIFY(o.besturing<QComboBox>("ComboBox2"));
        QVERIFY(o.besturing<QComboBox>("ComboBox1"));
        QCOMPARE(o.besturing<QPushButton>("Button3")->text(), QStringLiteral("QNTLX"));
        QCOMPARE(o.besturing<QPushButton>("Button6")->text(), QStringLiteral("QNGRF"));
        QCOMPARE(o.besturing<QPushButton>("Button2")->text(), QStringLiteral("Save QN-formaat"));
        QVERIFY(o.besturing<QPushButton>("Button2")->isHidden());
        // The lesson's ontop field exists but is not shown.
        QVERIFY(o.veld("vragenrvfbestand")->isHidden());
        QCOMPARE(o.paneel->groupBox2()->title(), QStringLiteral("Positie ontop tekst in %"));
        // All four position spins take -1 to 100. -1 is the lowest value the panel can show, as
        // positieGetoond relies on.
        for (int n = 1; n <= 4; ++n) {
            auto* spin = o.paneel->findChild<QSpinBox*>(QStringLiteral("LMDSpinEdit%1").arg(n));
            QCOMPARE(spin->minimum(), -1);
            QCOMPARE(spin->maximum(), 100);
        }
        QCOMPARE(o.besturing<QCheckBox>("LMDCheckBox1")->text(), QStringLiteral("Toon"));
        // The controls that obey the restriction on file changes.
        QStringList bestuurd;
        // Both lists are sorted before the compare, so the order in which the panel returns its
        // controls does not matter. Of the 21 file fields, four are absent here: the two second
        // ontop fields and the two lesson fields.
        for (QWidget* w : o.paneel->bestandBesturing())
            bestuurd << w->objectName();
        bestuurd.sort();
        QStringList verwacht;
        for (const char* n :
             {"ComboBox4",         "ComboBox2",        "ComboBox1",        "LMDSpinEdit1",
              "LMDSpinEdit2",      "LMDSpinEdit3",     "LMDSpinEdit4",     "LMDCheckBox1",
              "bestandtellox",     "initellox",        "TELLOXRTFbestand", "PXbestand",
              "PXinifile",         "PXRTFbestand",     "LMDFileOpenEdit2", "LMDFileOpenEdit3",
              "LMDFileOpenEdit1",  "LMDFileOpenEdit4", "bestandstarter",   "bestandmindmap",
              "MindmapRVFbestand", "bestandvragen",    "vragenrvfbestand", "bestandkaart",
              "SpinEdit1",         "ComboBox5",        "kaartRVFbestand",  "ComboBox3"})
            verwacht << QLatin1String(n);
        verwacht.sort();
        QCOMPARE(bestuurd, verwacht);
    }

    // The stored kind and the page the panel is expected to show for it. 100 is the stored form of
    // "Einde", and 10 or any other value from 10 to 55 is also expected to show "Einde" at index
    // 10.
    void soortEnEinde_data() {
        QTest::addColumn<int>("opgeslagen");
        QTest::addColumn<int>("getoond");
        QTest::newRow("geen") << 0 << 0;
        QTest::newRow("kaart") << 9 << 9;
        QTest::newRow("einde 100") << 100 << 10;
        QTest::newRow("10 toont Einde") << 10 << 10;
        QTest::newRow("55 toont Einde") << 55 << 10;
    }
    // B has the kind under test and A is a plain item, so selecting B is a real change of the
    // shown item.
    void soortEnEinde() {
        QFETCH(int, opgeslagen);
        QFETCH(int, getoond);
        Opstelling o({{QStringLiteral("A")}, {QStringLiteral("B"), {}, opgeslagen}});
        o.selecteer(QStringLiteral("B"));
        QCOMPARE(o.paneel->comboBox4()->currentIndex(), getoond);
        QCOMPARE(o.paneel->notebook2()->currentIndex(), getoond);
        // Only showing an item must never mark the guide as changed.
        QVERIFY(!o.gids().gewijzigd);
    }

    // Choosing the "Einde" entry must store 100, not its combo index 10. The item is then left and
    // selected again to check that reading 100 back gives "Einde". Choosing entry 7 after that
    // stores 7 unchanged.
    void eindeKiezenBewaart100() {
        Opstelling o({{QStringLiteral("A"), {}, soortAssociatie}, {QStringLiteral("B")}});
        o.selecteer(QStringLiteral("A"));
        kies(o.paneel->comboBox4(), ItemPaneel::eindeIndex);
        QCOMPARE(o.item(QStringLiteral("A"))->programmakeuze, 100);
        QVERIFY(o.gids().gewijzigd);
        QCOMPARE(o.paneel->notebook2()->currentIndex(), 10);
        // Leaving and coming back keeps it 100 and shows "Einde".
        o.selecteer(QStringLiteral("B"));
        o.selecteer(QStringLiteral("A"));
        QCOMPARE(o.item(QStringLiteral("A"))->programmakeuze, 100);
        QCOMPARE(o.paneel->comboBox4()->currentText(), QStringLiteral("Einde"));
        kies(o.paneel->comboBox4(), 7);
        QCOMPARE(o.item(QStringLiteral("A"))->programmakeuze, 7);
    }

    // Switching a Tellox item to Kaart and back must change only programmakeuze. The files of both
    // kinds stay in the item and come back into their fields.
    void soortWisselBehoudtBestanden() {
        Opstelling o({{QStringLiteral("T"), {}, soortTellox}});
        tstarter& t = *o.item(QStringLiteral("T"));
        vulAlles(t, QStringLiteral("x\\"));
        // The item was filled behind the panel's back, so it is shown again to load the new values
        // into the controls.
        o.venster->toonstarter();
        QCOMPARE(o.veld("bestandtellox")->tekst(), QStringLiteral("x\\bestandtellox.txt"));
        // This snapshot is taken after the panel has shown the item, so the compare at the end
        // covers the two kind changes only.
        const QString voor = momentopname(t);

        kies(o.paneel->comboBox4(), soortKaart);
        // soortKaart is stored as 9 and the Kaart page is index 9, so here the kind and the page
        // agree.
        QCOMPARE(t.programmakeuze, 9);
        QCOMPARE(o.paneel->notebook2()->currentIndex(), 9);
        QCOMPARE(o.veld("bestandkaart")->tekst(), QStringLiteral("x\\bestandkaart.txt"));
        kies(o.paneel->comboBox4(), soortTellox);
        QCOMPARE(o.paneel->notebook2()->currentIndex(), 1);
        QCOMPARE(o.veld("bestandtellox")->tekst(), QStringLiteral("x\\bestandtellox.txt"));
        QCOMPARE(o.veld("Telloxlesbestand")->tekst(), QStringLiteral("x\\Telloxlesbestand.txt"));
        // The start-module combo holds each module's code as item data, and 6003 is the
        // startTellox value set by vulAlles.
        QCOMPARE(o.besturing<QComboBox>("ComboBox2")->currentData().toInt(), 6003);
        // Only the kind went there and back: every other value is as it was.
        QCOMPARE(momentopname(t), voor);
    }

    // Fills each of the eleven kinds with values that are out of range for their controls, moves
    // through all of them, switches tabs and closes the panel. It then expects every item to be
    // exactly as it was and the guide to be unchanged.
    void tonenWijzigtNiets() {
        // Every kind, every field filled, values a control cannot show (151 for a percentage, a
        // map level beyond the list, an unknown module), and comments of three forms.
        std::vector<Knoop> knopen;
        // The kinds are 0 to 9 plus 100, so every page, including "Einde", is shown once.
        for (int s : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 100})
            knopen.push_back({QStringLiteral("K%1").arg(s), {}, s});
        Opstelling o(knopen);
        std::vector<QString> voor;
        for (const Knoop& k : knopen) {
            tstarter& i = *o.item(k.naam);
            vulAlles(i, k.naam + QLatin1Char('_'));
            // 151 is above the spins' maximum of 100 and -7 is below their minimum of -1, so a
            // spin that clamped the value and wrote it back would change the snapshot.
            i.ontopLinks = 151;
            i.ontopHoogte = -7;
            i.kaartNiveau = 9;
            i.startTellox = 4242;
            i.heeftCommentaar = true;
            if (k.soort == 1) {
                i.commentaar = tRVF{QByteArray(
                    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Oud {\\b vet}\\par}")};
                i.commentaarIsRtf = true;
            } else if (k.soort == 2) {
                // The explicit length of 30 keeps the bytes after the embedded zero. Without it,
                // QByteArray would stop at the first zero byte.
                i.commentaar =
                    tRVF{QByteArray("\x01\x02-8 1 1\r\nvreemd formaat tekst\x00\x05", 30)};
            } else {
                i.commentaar = tRVF{QByteArray(
                    "<!DOCTYPE HTML><html><body><p>Opmerking <b>vet</b></p></body></html>")};
            }
            voor.push_back(momentopname(i));
        }
        // Each selection makes the panel store the item it had shown before showing the next one.
        // This is the path that must not write anything back.
        for (const Knoop& k : knopen)
            o.selecteer(k.naam);
        // The tabs are switched away and back, and then the panel is closed, so the commit done at
        // each of these steps is checked as well.
        o.venster->tabSet1()->setCurrentIndex(1);
        o.venster->tabSet1()->setCurrentIndex(0);
        o.venster->afsluitenstarter();
        QVERIFY(!o.gids().gewijzigd);
        for (std::size_t n = 0; n < knopen.size(); ++n)
            QCOMPARE(momentopname(*o.item(knopen[n].naam)), voor[n]);
    }

    // The ontop group has two visibility rules: one used when an item is shown and one used when a
    // kind is chosen with no item. The two rules differ only for Lessen.
    void groepZichtbaar_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("metItem");    // toonstarter's rule
        QTest::addColumn<bool>("zonderItem"); // ComboBox4Change's own rule
        QTest::newRow("Geen") << 0 << false << false;
        QTest::newRow("Tellox") << 1 << true << true;
        QTest::newRow("Plotrix") << 2 << true << true;
        QTest::newRow("Associaties") << 3 << false << false;
        QTest::newRow("Beeld en geluid") << 4 << false << false;
        QTest::newRow("Extra Programma") << 5 << false << false;
        QTest::newRow("Kolverpad") << 6 << false << false;
        QTest::newRow("Breinveld") << 7 << true << true;
        QTest::newRow("Lessen") << 8 << false << true;
        QTest::newRow("Kaart") << 9 << true << true;
        QTest::newRow("Einde") << 10 << false << false;
    }
    // A is current from setup, so the first choice goes through the rule used with an item.
    // Clearing the tree's current item then leaves the panel with no item for the second rule.
    void groepZichtbaar() {
        QFETCH(int, index);
        QFETCH(bool, metItem);
        QFETCH(bool, zonderItem);
        Opstelling o({{QStringLiteral("A")}});
        QGroupBox* groep = o.paneel->groupBox2();
        kies(o.paneel->comboBox4(), index);
        QCOMPARE(groep->isVisibleTo(o.paneel), metItem);
        o.selecteer(QStringLiteral("A"));
        o.venster->treeView1()->setCurrentItem(nullptr);
        QVERIFY(!o.paneel->item());
        // First a different entry is chosen, 1 when the index under test is 0 and 0 otherwise, so
        // that choosing the index again is a real change and the handler runs.
        kies(o.paneel->comboBox4(), index == 0 ? 1 : 0);
        kies(o.paneel->comboBox4(), index);
        QCOMPARE(groep->isVisibleTo(o.paneel), zonderItem);
        // With no item, choosing a kind still switches the page to that kind's index.
        QCOMPARE(o.paneel->notebook2()->currentIndex(), index);
    }

    // The item's position values appear unchanged in the four spins, including -1, which is the
    // spins' minimum.
    void positieGetoond() {
        Opstelling o({{QStringLiteral("B"), {}, soortBreinveld}});
        tstarter& b = *o.item(QStringLiteral("B"));
        b.ontopLinks = 11;
        b.ontopBreedte = 22;
        b.ontopBoven = -1;
        b.ontopHoogte = 44;
        b.ontopTonen = false;
        o.venster->toonstarter();
        QCOMPARE(o.besturing<QSpinBox>("LMDSpinEdit1")->value(), 11);
        QCOMPARE(o.besturing<QSpinBox>("LMDSpinEdit2")->value(), 22);
        QCOMPARE(o.besturing<QSpinBox>("LMDSpinEdit3")->value(), -1);
        QCOMPARE(o.besturing<QSpinBox>("LMDSpinEdit4")->value(), 44);
        QVERIFY(!o.besturing<QCheckBox>("LMDCheckBox1")->isChecked());
    }

    // One row for every file field except the hidden lesson ontop field, which writes nothing (see
    // verborgenLesOntopSchrijftNiets). After these come one row per spin and one per map combo.
    // The third column names the item field that is read back.
    void veldHandlers_data() {
        QTest::addColumn<QString>("besturing");
        QTest::addColumn<QVariant>("waarde");
        QTest::addColumn<QString>("veld"); // the item field, read back below
        for (const auto& [naam, veld] : bestandVelden) {
            if (QLatin1String(naam) == QLatin1String("vragenrvfbestand"))
                continue;
            // A relative path with a space and a non-ASCII letter checks that the text survives
            // the round trip through toAnsi and fromAnsi unchanged.
            QTest::newRow(naam) << QString::fromLatin1(naam)
                                << QVariant(QStringLiteral("..\\map met spatie\\") +
                                            QLatin1String(naam) + QStringLiteral(".\u00e9xt"))
                                << QString::fromLatin1(naam);
        }
        // -1 and 100 are the ends of the spin range, so both limits are stored exactly.
        QTest::newRow("LMDSpinEdit1") << "LMDSpinEdit1" << QVariant(7) << "ontopLinks";
        QTest::newRow("LMDSpinEdit2") << "LMDSpinEdit2" << QVariant(-1) << "ontopBreedte";
        QTest::newRow("LMDSpinEdit3") << "LMDSpinEdit3" << QVariant(100) << "ontopBoven";
        QTest::newRow("LMDSpinEdit4") << "LMDSpinEdit4" << QVariant(0) << "ontopHoogte";
        // The test expects SpinEdit1 to accept -123456 and store it unchanged in kaartNummer.
        QTest::newRow("SpinEdit1") << "SpinEdit1" << QVariant(-123456) << "kaartNummer";
        // For the two map combos the value is the entry index, and that index is what the item is
        // expected to store.
        QTest::newRow("ComboBox3") << "ComboBox3" << QVariant(5) << "kaartNiveau";
        QTest::newRow("ComboBox5") << "ComboBox5" << QVariant(0) << "kaartWeergave";
    }
    // Sends one value through one control, using the path a user takes for that kind of control,
    // and then reads the item field back. Each row also checks that the guide is marked changed
    // and that the snapshot differs.
    void veldHandlers() {
        QFETCH(QString, besturing);
        QFETCH(QVariant, waarde);
        QFETCH(QString, veld);
        Opstelling o({{QStringLiteral("A"), {}, soortKaart}});
        tstarter& a = *o.item(QStringLiteral("A"));
        const QString voor = momentopname(a);
        QVariant gelezen;
        if (BestandVeld* v = o.paneel->veld(besturing)) {
            // Typed text goes in as it is (no path conversion here) when the edit ends.
            v->edit()->setText(waarde.toString());
            // Typing alone is expected to make the window report unsaved work, before the edit
            // ends.
            QVERIFY(o.venster->nietBewaard());
            emit v->edit()->editingFinished();
            gelezen = fromAnsi(a.*bestandVeld(veld));
        } else if (auto* spin = o.paneel->findChild<QSpinBox*>(besturing)) {
            // setValue followed by editingFinished matches a user typing a number and leaving the
            // spin.
            spin->setValue(waarde.toInt());
            emit spin->editingFinished();
            gelezen = veld == QLatin1String("ontopLinks")     ? a.ontopLinks
                      : veld == QLatin1String("ontopBreedte") ? a.ontopBreedte
                      : veld == QLatin1String("ontopBoven")   ? a.ontopBoven
                      : veld == QLatin1String("ontopHoogte")  ? a.ontopHoogte
                                                              : a.kaartNummer;
        } else {
            auto* combo = o.paneel->findChild<QComboBox*>(besturing);
            QVERIFY(combo);
            kies(combo, waarde.toInt());
            gelezen = veld == QLatin1String("kaartNiveau") ? a.kaartNiveau : a.kaartWeergave;
        }
        // Both sides are compared as text, so int and string values use the same comparison.
        QCOMPARE(gelezen.toString(), waarde.toString());
        QVERIFY(o.gids().gewijzigd);
        QVERIFY(momentopname(a) != voor);
    }

    // %1 in the first column is replaced by the folder that stands for drive C on this desktop.
    void getyptHostpadWordtGidsvorm_data() {
        QTest::addColumn<QString>("getypt");     // %1: the host folder of drive C
        QTest::addColumn<QString>("opgeslagen"); // in the item before a save
        QTest::addColumn<QString>("bewaard");    // after a save with relative names
        // Both the host path and the file URL point inside drive C's folder, so both are expected
        // to become the same C: path. After a save with relative names and the guide at
        // C:\les\g.kvp, that path becomes docs\parabool.png.
        QTest::newRow("hostpad") << "%1/les/docs/parabool.png"
                                 << "C:\\les\\docs\\parabool.png"
                                 << "docs\\parabool.png";
        QTest::newRow("bestandsadres") << "file://%1/les/docs/parabool.png"
                                       << "C:\\les\\docs\\parabool.png"
                                       << "docs\\parabool.png";
        // A name that is already a Windows path stays as it is until the save, which then makes it
        // relative to C:\les.
        QTest::newRow("windowsnaam blijft") << "C:\\les\\a.png"
                                            << "C:\\les\\a.png"
                                            << "a.png";
        QTest::newRow("relatief blijft") << "docs\\b.png"
                                         << "docs\\b.png"
                                         << "docs\\b.png";
        // A web address is never converted, neither when typed nor when saved.
        QTest::newRow("webadres blijft") << "https://x.nl/a.png"
                                         << "https://x.nl/a.png"
                                         << "https://x.nl/a.png";
    }
    void getyptHostpadWordtGidsvorm() {
        // A teacher types or pastes a path of this desktop: the guide keeps it in its own form,
        // on the drive that covers it, and "Nieuwe Bestanden relatief bewaren" makes it relative.
        QFETCH(QString, getypt);
        QFETCH(QString, opgeslagen);
        QFETCH(QString, bewaard);
        TijdelijkeSchijven schijven;
        // The file is created so that the typed host path points to a real file on drive C.
        schijven.maakBestand('C', QStringLiteral("les/docs/parabool.png"));
        Opstelling o({{QStringLiteral("A"), {}, soortBeeldGeluid}});
        // The guide is placed in C:\les so that relative names are worked out against that folder.
        o.gids().volledigPad = "C:\\les\\g.kvp";
        o.gids().bestandsnaam = o.gids().volledigPad;
        o.gids().bewaarRelatief = true;
        QLineEdit* e = o.veld("LMDFileOpenEdit3")->edit();
        e->setText(getypt.arg(schijven.schijf('C')));
        emit e->editingFinished();
        tstarter& a = *o.item(QStringLiteral("A"));
        QCOMPARE(fromAnsi(a.beeldGeluidBestand), opgeslagen);
        // The edit itself is also expected to show the converted form, not the text as typed.
        QCOMPARE(e->text(), opgeslagen);
        o.venster->document().bewaar();
        QCOMPARE(fromAnsi(a.beeldGeluidBestand), bewaard);
    }

    // The lesson ontop field is hidden but still shows the item's value. Text typed into it here
    // leaves both the item and the changed flag untouched.
    void verborgenLesOntopSchrijftNiets() {
        Opstelling o({{QStringLiteral("L"), {}, soortLessen}});
        o.item(QStringLiteral("L"))->lessenOntop = "oud.rvf";
        o.venster->toonstarter();
        QCOMPARE(o.veld("vragenrvfbestand")->tekst(), QStringLiteral("oud.rvf"));
        o.veld("vragenrvfbestand")->edit()->setText(QStringLiteral("nieuw.rvf"));
        QCOMPARE(o.item(QStringLiteral("L"))->lessenOntop, std::string("oud.rvf"));
        QVERIFY(!o.gids().gewijzigd);
    }

    // A new Tellox item shows the ontop text, so the check box starts checked. Toggling it is
    // expected to write ontopTonen without marking the guide as changed.
    void toonMarkeertNietGewijzigd() {
        Opstelling o({{QStringLiteral("T"), {}, soortTellox}});
        auto* toon = o.besturing<QCheckBox>("LMDCheckBox1");
        QVERIFY(toon->isChecked());
        toon->click();
        QVERIFY(!o.item(QStringLiteral("T"))->ontopTonen);
        QVERIFY(!o.gids().gewijzigd);
        toon->click();
        QVERIFY(o.item(QStringLiteral("T"))->ontopTonen);
    }

    void startmodules_data() {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("lijst"); // 0 Tellox, 1 Plotrix
        QTest::newRow("Tellox") << "ComboBox2" << 0;
        QTest::newRow("Plotrix") << "ComboBox1" << 1;
    }
    // Runs the same checks on the Tellox and Plotrix module lists, picking the list and the item
    // field through a span and a member pointer. Both items have kind lijst + 1, which is 1 for
    // Tellox and 2 for Plotrix.
    void startmodules() {
        QFETCH(QString, combo);
        QFETCH(int, lijst);
        const std::span<const StartModule> modules =
            lijst == 0 ? telloxModules() : plotrixModules();
        std::int32_t tstarter::*code =
            lijst == 0 ? &tstarter::startTellox : &tstarter::startPlotrix;
        Opstelling o({{QStringLiteral("A"), {}, lijst + 1}, {QStringLiteral("B"), {}, lijst + 1}});
        auto* c = o.paneel->findChild<QComboBox*>(combo);
        // The combo has one entry per module, and each entry shows that module's caption.
        QCOMPARE(c->count(), int(modules.size()));
        QCOMPARE(c->itemText(4), fromAnsi(modules[4].bijschrift));

        // Code -1: nothing chosen.
        QCOMPARE(c->currentIndex(), -1);
        // A known code selects its entry.
        o.item(QStringLiteral("B"))->*code = modules[5].code;
        o.selecteer(QStringLiteral("B"));
        QCOMPARE(c->currentIndex(), 5);
        // A code no entry carries leaves the selection as it was.
        o.item(QStringLiteral("A"))->*code = 123456;
        o.selecteer(QStringLiteral("A"));
        QCOMPARE(c->currentIndex(), 5);
        QCOMPARE(o.item(QStringLiteral("A"))->*code, 123456);
        QVERIFY(!o.gids().gewijzigd);
        // Choosing an entry stores its code.
        kies(c, 3);
        QCOMPARE(o.item(QStringLiteral("A"))->*code, modules[3].code);
        QVERIFY(o.gids().gewijzigd);
    }

    // The filter and default extension each file field hands to the open dialog. They are written
    // out exactly, so any change to the panel's text fails the matching row.
    void bladeren_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("extensie");
        const QString rvf = QStringLiteral("*.rvf|*RVF|*.rtf|*RTF");
        QTest::newRow("bestandtellox")
            << "bestandtellox"
            << "Tellox "
               "files|*.tlx;*.tlf;*.tre;*.tree;*.mrk;*.sim;*.dst;*.dt;*.crs|Tellox(*.tlx)|*.tlx|"
               "Kansboom(*.tre)|*.tre|Raster(*.tlf)|*.tlf|Verdelingen(*.dst)|*.dst|Mindmap(*.brm)|*"
               ".brm;*.BRT|Simulations(*.sim)|*.sim|Vrije kansboom(*.tree)|*.tree|Decision "
               "tree(^.dt)|*.dt"
            << "TLX";
        QTest::newRow("initellox") << "initellox"
                                   << "*.ini|*.INI"
                                   << "INI";
        QTest::newRow("PXinifile") << "PXinifile"
                                   << "*.ini|*.INI"
                                   << "INI";
        QTest::newRow("TELLOXRTFbestand") << "TELLOXRTFbestand" << rvf << "RVF";
        QTest::newRow("MindmapRVFbestand") << "MindmapRVFbestand" << rvf << "RVF";
        QTest::newRow("kaartRVFbestand") << "kaartRVFbestand" << rvf << "RVF";
        QTest::newRow("vragenrvfbestand") << "vragenrvfbestand" << rvf << "RVF";
        QTest::newRow("telloxrtf2bestand") << "telloxrtf2bestand" << rvf << "RVF";
        QTest::newRow("Telloxlesbestand") << "Telloxlesbestand"
                                          << "*.les|*.les"
                                          << "les";
        QTest::newRow("pxlesbestand") << "pxlesbestand"
                                      << "*.les|*.les"
                                      << "les";
        QTest::newRow("PXbestand")
            << "PXbestand"
            << "Plotrix bestanden|*.grf;*.dvg;*.src;*.sde;*.2de;*.lp;*.xy;*.cmp;*.disc|Plotrix "
               "bestanden|*.grf;*.dvg;*.src;*.sde;*.2de;*.lp;*.xy;*.cmp;*.disc|Grafiek(*.grf)|*."
               "grf;*.grp;*.GRX|Lineair Programmeren(*.lp)|*.lp|Zoek het functie "
               "voorschrift(*.src)|*.src|Functies van twee variabelen(*.xy)|*.xy|Complexe "
               "functies(*.cmp)|*.cmp|Discrete analyse*.disc)|*.disc|Differentiaal "
               "Vergelijkingen(*.dvg)|*.dvg|Stelsel Differentiaal vergelijkingen "
               "(*.sde)|*.sde|Tweede orde differentiaalvergelijkingen(*.2de)|*.2de"
            << "GRF";
        QTest::newRow("PXRTFbestand") << "PXRTFbestand" << rvf << "RTF";
        QTest::newRow("pxrtf2bestand") << "pxrtf2bestand" << rvf << "RTF";
        QTest::newRow("LMDFileOpenEdit2")
            << "LMDFileOpenEdit2"
            << "All "
               "files(*.*)|*.*|Word(*.doc;*.txt;*.rtf)|*.doc;*.txt;*.rtf|Excel(*.xls)|*.xls|"
               "Powerpoint(*.ppt;*.pps)|*.ppt;*.pps|Access(*.mdb)|*.mdb"
            << "HTML";
        QTest::newRow("LMDFileOpenEdit3") << "LMDFileOpenEdit3"
                                          << "*.*|*.*|*.jpg;*.bmp;*.gif|*.jpg;*.bmp*.gif|*.avi|*."
                                             "avi|*.swf|*.swf|*.html|*.html|*.wav|*.wav"
                                          << "HTML";
        // The two Extra Programma fields are expected to pass an empty filter.
        QTest::newRow("LMDFileOpenEdit4") << "LMDFileOpenEdit4"
                                          << ""
                                          << "PPT";
        QTest::newRow("LMDFileOpenEdit1") << "LMDFileOpenEdit1"
                                          << ""
                                          << "PPT";
        QTest::newRow("bestandstarter") << "bestandstarter"
                                        << "Kolverpad(*.KVP)|*.KVP"
                                        << "KVP";
        QTest::newRow("bestandmindmap") << "bestandmindmap"
                                        << "Mindmap(*.brm)|*.brm"
                                        << "TLX";
        QTest::newRow("bestandvragen") << "bestandvragen"
                                       << "Vragen(*.les)|*.les"
                                       << "EXT";
        QTest::newRow("bestandkaart") << "bestandkaart"
                                      << "Kaart(*.map)|*.map"
                                      << "MAP";
    }
    // Cancelling the browse dialog leaves the field as it is. Picking a file puts the full path
    // into the field and the item, and the dialog's second request is checked field by field.
    void bladeren() {
        QFETCH(QString, naam);
        QFETCH(QString, filter);
        QFETCH(QString, extensie);
        Opstelling o({{QStringLiteral("A")}});
        BestandVeld* v = o.paneel->veld(naam);
        QVERIFY(v);
        v->edit()->setText(QStringLiteral("oud.txt"));
        // ScriptDialogen records each dialog request in vragen and replies with the answer set
        // beforehand. The first request here is the cancelled one, so the checks look at index 1.
        ScriptDialogen d;
        // The dialog answers with the chosen file's full Windows path; cancel changes nothing.
        d.antwoord(QVariant());
        QTest::mouseClick(v->bladerKnop(), Qt::LeftButton);
        QCOMPARE(v->tekst(), QStringLiteral("oud.txt"));
        d.antwoord(QStringLiteral("D:\\Lessen 2\\gekozen.bestand"));
        QTest::mouseClick(v->bladerKnop(), Qt::LeftButton);
        QCOMPARE(d.vragen.size(), 2);
        QCOMPARE(d.vragen[1].wat, QStringLiteral("open"));
        QCOMPARE(d.vragen[1].bestand.filter, filter);
        QCOMPARE(d.vragen[1].bestand.standaardExtensie, extensie);
        // The current text of the field is offered as the suggested name.
        QCOMPARE(d.vragen[1].bestand.voorgesteldeNaam, QStringLiteral("oud.txt"));
        QCOMPARE(v->tekst(), QStringLiteral("D:\\Lessen 2\\gekozen.bestand"));
        // The hidden lesson ontop field shows the chosen path but does not store it in the item.
        if (naam != QLatin1String("vragenrvfbestand"))
            QCOMPARE(o.item(QStringLiteral("A"))->*bestandVeld(naam),
                     std::string("D:\\Lessen 2\\gekozen.bestand"));
    }

    // The third column is the target expected to be opened with shellOpen, and empty means nothing
    // is started. The data covers three cases: a relative name is looked up in the guide folder,
    // an empty field opens the matching program, and a missing file starts nothing or, for a
    // lesson, the bare Lessen.exe. The last three rows name fields that are expected to ignore a
    // double-click.
    void dubbelklik_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("verwacht"); // the shellOpen, empty: nothing
        QTest::newRow("tellox bestaand relatief") << "bestandtellox"
                                                  << "data\\som.tlx"
                                                  << "C:\\les\\data\\som.tlx";
        QTest::newRow("tellox leeg: programma") << "bestandtellox"
                                                << ""
                                                << "C:\\prog\\tellox.exe";
        QTest::newRow("tellox ontbreekt") << "bestandtellox"
                                          << "weg.tlx"
                                          << "";
        QTest::newRow("plotrix leeg: programma") << "PXbestand"
                                                 << ""
                                                 << "C:\\prog\\px.exe";
        QTest::newRow("breinveld leeg: programma") << "bestandmindmap"
                                                   << ""
                                                   << "C:\\prog\\brein.exe";
        QTest::newRow("les ontbreekt: Lessen.exe") << "Telloxlesbestand"
                                                   << "weg.les"
                                                   << "Lessen.exe";
        QTest::newRow("les leeg: lesbouwer") << "pxlesbestand"
                                             << ""
                                             << "C:\\prog\\lesbouwer.exe";
        QTest::newRow("vragen bestaand") << "bestandvragen"
                                         << "C:\\les\\vragen.les"
                                         << "C:\\les\\vragen.les";
        QTest::newRow("ontop leeg: rvf-editor") << "PXRTFbestand"
                                                << ""
                                                << "C:\\prog\\rvfedit.exe";
        QTest::newRow("ontop bestaand") << "kaartRVFbestand"
                                        << "uitleg.rvf"
                                        << "C:\\les\\uitleg.rvf";
        QTest::newRow("tweede ontop leeg") << "telloxrtf2bestand"
                                           << ""
                                           << "";
        QTest::newRow("tweede ontop bestaand") << "pxrtf2bestand"
                                               << "uitleg.rvf"
                                               << "C:\\les\\uitleg.rvf";
        // The association field passes its text exactly as typed, without looking it up.
        QTest::newRow("associatie zoals getypt") << "LMDFileOpenEdit2"
                                                 << "uitleg.rvf"
                                                 << "uitleg.rvf";
        QTest::newRow("kaart leeg") << "bestandkaart"
                                    << ""
                                    << "";
        QTest::newRow("inifile neemt geen dubbelklik") << "initellox"
                                                       << "data\\som.tlx"
                                                       << "";
        QTest::newRow("beeld neemt geen dubbelklik") << "LMDFileOpenEdit3"
                                                     << "uitleg.rvf"
                                                     << "";
        QTest::newRow("kolverpad neemt geen dubbelklik") << "bestandstarter"
                                                         << "uitleg.rvf"
                                                         << "";
    }
    void dubbelklik() {
        QFETCH(QString, naam);
        QFETCH(QString, tekst);
        QFETCH(QString, verwacht);
        TijdelijkeSchijven schijven;
        for (const char* f :
             {"les/data/som.tlx", "les/vragen.les", "les/uitleg.rvf", "prog/tellox.exe",
              "prog/px.exe", "prog/brein.exe", "prog/lesbouwer.exe", "prog/rvfedit.exe"})
            schijven.maakBestand('C', QLatin1String(f));
        telloxPad = "C:\\prog\\tellox.exe";
        plotrixPad = "C:\\prog\\px.exe";
        mindmapPad = "C:\\prog\\brein.exe";
        lesbouwerPad = "C:\\prog\\lesbouwer.exe";
        rvfEditorPad = "C:\\prog\\rvfedit.exe";
        Opstelling o({{QStringLiteral("A")}});
        o.gids().gidsMap = "C:\\les\\";
        setCurrentFolder("C:\\");
        BestandVeld* v = o.paneel->veld(naam);
        v->edit()->setText(tekst);
        // OpnameStarter records each start as a line instead of launching anything, so the test
        // can compare the requests it would have made.
        OpnameStarter starter;
        QTest::mouseDClick(v->edit(), Qt::LeftButton);
        const QStringList verwachtRegels =
            verwacht.isEmpty() ? QStringList()
                               : QStringList{QStringLiteral("shellOpen ") + verwacht};
        QCOMPARE(starter.regels(), verwachtRegels);
        // Each start is expected to run in the guide folder, given without its trailing backslash.
        if (!verwacht.isEmpty())
            QCOMPARE(starter.starts[0].huidigeMap, std::string("C:\\les"));
    }

    // The exact bytes written for each export: CRLF-terminated lines built from the item's file
    // name and values. The hidden Button2, clicked directly, is expected to write the same file as
    // Button3.
    void qnExport_data() {
        QTest::addColumn<int>("soort");
        QTest::addColumn<QString>("knop");
        QTest::addColumn<QString>("extensie");
        QTest::addColumn<QByteArray>("inhoud");
        QTest::newRow("QNTLX") << 1 << "Button3"
                               << "qntlx"
                               << QByteArray("0\r\ndata\\som.tlx\r\nL23\r\nW40\r\nT15\r\nH35\r\n");
        QTest::newRow("verborgen knop")
            << 1 << "Button2"
            << "qntlx" << QByteArray("0\r\ndata\\som.tlx\r\nL23\r\nW40\r\nT15\r\nH35\r\n");
        QTest::newRow("QNGRF") << 2 << "Button6"
                               << "qngrf" << QByteArray("px.grf\r\nL23\r\nW40\r\nT15\r\nH35\r\n");
    }
    // A cancelled save dialog keeps the previous QN file name. A chosen name is stored in the item
    // and the file is written there. Neither step is expected to mark the guide as changed.
    void qnExport() {
        QFETCH(int, soort);
        QFETCH(QString, knop);
        QFETCH(QString, extensie);
        QFETCH(QByteArray, inhoud);
        TijdelijkeSchijven schijven;
        Opstelling o({{QStringLiteral("A"), {}, soort}});
        tstarter& a = *o.item(QStringLiteral("A"));
        // Both start codes are 0 so that the first line of the Tellox export is fixed.
        a.startTellox = 0;
        a.startPlotrix = 0;
        a.telloxBestand = "data\\som.tlx";
        a.plotrixBestand = "px.grf";
        a.telloxQnBestand = "C:\\vorige.qntlx";
        a.plotrixQnBestand = "C:\\vorige.qngrf";
        ItemTekst tstarter::*veld =
            soort == 1 ? &tstarter::telloxQnBestand : &tstarter::plotrixQnBestand;
        auto* b = o.besturing<QPushButton>(knop.toLatin1().constData());
        ScriptDialogen d;
        d.antwoord(QVariant());
        b->click();
        // Cancelling leaves the previous name in place.
        QCOMPARE(a.*veld, std::string("C:\\vorige.") + extensie.toStdString());
        d.antwoord(QStringLiteral("C:\\uit.") + extensie);
        b->click();
        QCOMPARE(d.vragen.size(), 2);
        QCOMPARE(d.vragen[1].wat, QStringLiteral("bewaar"));
        // The filter is built from the extension alone, e.g. "*.qntlx|*.qntlx".
        QCOMPARE(d.vragen[1].bestand.filter, QStringLiteral("*.%1|*.%1").arg(extensie));
        QCOMPARE(d.vragen[1].bestand.standaardExtensie, extensie);
        QCOMPARE(d.vragen[1].bestand.voorgesteldeNaam, QStringLiteral("C:\\vorige.") + extensie);
        QCOMPARE(a.*veld, std::string("C:\\uit.") + extensie.toStdString());
        QFile f(schijven.schijf('C') + QStringLiteral("/uit.") + extensie);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), inhoud);
        QVERIFY(!o.gids().gewijzigd);
    }

    // The save answer points at Q:\geen, which the test never creates, so writing fails. The
    // second request must then be an error dialog whose text names the file.
    void qnExportFoutGemeld() {
        TijdelijkeSchijven schijven;
        Opstelling o({{QStringLiteral("A"), {}, soortTellox}});
        ScriptDialogen d;
        d.antwoord(QStringLiteral("Q:\\geen\\station.qntlx"));
        o.besturing<QPushButton>("Button3")->click();
        QCOMPARE(d.vragen.size(), 2);
        QCOMPARE(d.vragen[1].soort, Dialogen::Soort::fout);
        QVERIFY(d.vragen[1].tekst.contains(QStringLiteral("station.qntlx")));
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstItemPaneel)
#include "tst_itempaneel.moc"
