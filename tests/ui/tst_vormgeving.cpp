// The main window's look commands and restrictions: the header's pop-up commands change the guide
// without marking it changed; both centring rules after a picture command and after a resize;
// "Titels en Vormgeving" from the menu and the button, off inside a nested guide; each restriction
// flag switching off exactly its controls; index 8 and index 1 keeping sizes and positions at save.

#include "support/modaaldialoog.h"
#include "support/scriptdialogen.h"
#include "vensterhulp.h"

#include "core/gidsbestand.h"
#include "ui/editor/rveditor.h"
#include "ui/look/analoogklok.h"
#include "ui/look/tform2.h"
#include "ui/look/tpictureform.h"
#include "ui/main/commentaareditor.h"
#include "ui/main/gidscommandos.h"
#include "ui/main/itempaneel.h"
#include "ui/main/kopbalk.h"
#include "ui/main/studentpagina.h"
#include "ui/main/trechtenform.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace kvp;
using namespace kvp::test;

namespace {

QByteArray bmp(QSize maat) {
    QImage beeld(maat, QImage::Format_RGB32);
    beeld.fill(Qt::darkGreen);
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "BMP");
    return uit;
}

/// The names of the window's actions and of the named controls of its pages that were switched
/// off themselves (not through their parent), sorted (a name may occur more than once).
QStringList uitgeschakeld(TstarterForm& v) {
    QStringList namen;
    for (QAction* a : v.findChildren<QAction*>())
        if (!a->isEnabled() && !a->objectName().isEmpty())
            namen << a->objectName();
    for (QWidget* w : v.notebook5()->findChildren<QWidget*>())
        if (w->testAttribute(Qt::WA_ForceDisabled) && !w->objectName().isEmpty())
            namen << w->objectName();
    namen.sort();
    return namen;
}

QStringList min(QStringList a, const QStringList& b) {
    for (const QString& s : b)
        a.removeOne(s);
    return a;
}

bool boomBewerkbaar(TstarterForm& v) {
    return v.treeView1()->editTriggers() != QAbstractItemView::NoEditTriggers;
}

/// The left of every header line must be the centre less half the line's width.
void lijnenRond(TstarterForm& v, int centrum, const char* wat) {
    for (int i = 0; i < 3; ++i) {
        QLabel* r = v.kopBalk()->regel(i);
        if (r->x() != centrum - r->width() / 2)
            QFAIL(qPrintable(QStringLiteral("%1: line %2 at %3, centre %4, width %5")
                                 .arg(QLatin1String(wat))
                                 .arg(i + 1)
                                 .arg(r->x())
                                 .arg(centrum)
                                 .arg(r->width())));
    }
}

} // namespace

class TstVormgeving : public QObject {
    Q_OBJECT

private slots:
    // A picture command places the lines where every resize places them (the rule C'), so they do
    // not jump at the next resize. (Placing them by the rule C of the first showing put them off
    // centre by the middle picture's left edge until then.)
    void centreren_data() {
        QTest::addColumn<QString>("commando");
        QTest::addColumn<bool>("klok");
        QTest::newRow("left picture, clock shown") << QStringLiteral("BeeldLinks1") << true;
        QTest::newRow("right picture, no clock") << QStringLiteral("BeeldRechts1") << false;
        QTest::newRow("middle picture") << QStringLiteral("BeeldMidden1") << true;
    }

    void centreren() {
        QFETCH(QString, commando);
        QFETCH(bool, klok);
        ScriptDialogen d;
        auto v = maakVenster(true, {1000, 700});
        v->gids().kopCentreren = true;
        v->gids().toonKlok = klok;
        v->prepareform();
        QSize doel;
        BijModaal<Tpictureform> bij([&](Tpictureform& f) {
            doel = QSize(f.findChild<QLabel*>(QStringLiteral("Label7"))->text().toInt(),
                         f.findChild<QLabel*>(QStringLiteral("Label8"))->text().toInt());
            f.zetBeeld(Beeld{tbitmap{bmp({120, 80})}, std::nullopt});
            f.accept();
        });
        v->findChild<QAction*>(commando)->trigger();
        QVERIFY(bij.gezien);
        QVERIFY(!v->gids().gewijzigd);

        KopBalk* kop = v->kopBalk();
        const int p7 = kop->panel7()->width();
        const int klokvak = klok ? KopBalk::klokvakBreedte : 0;
        // C': half the middle picture when it shows, else the middle of the free part of the band
        // moved by half of each side picture.
        const auto caccent = [&](int breedte) {
            if (commando == QLatin1String("BeeldMidden1"))
                return kop->image2()->width() / 2;
            if (commando == QLatin1String("BeeldLinks1"))
                return (breedte - klokvak) / 2 + 188 / 2;
            return (breedte - klokvak) / 2 - 188 / 2;
        };
        if (commando == QLatin1String("BeeldMidden1")) {
            QCOMPARE(doel, kop->image2()->size());
            QVERIFY(!kop->image2()->isHidden());
            QVERIFY(kop->image2()->x() > 0);
        } else {
            QCOMPARE(doel, QSize(188, 111));
            QVERIFY(!(commando == QLatin1String("BeeldLinks1") ? kop->image1() : kop->image3())
                         ->isHidden());
        }
        lijnenRond(*v, caccent(p7), "after the picture command");

        v->resize(1180, 700);
        QApplication::processEvents();
        v->FormResize();
        const int p7n = kop->panel7()->width();
        QVERIFY(p7n != p7);
        lijnenRond(*v, caccent(p7n), "after the resize");
        if (commando == QLatin1String("BeeldRechts1"))
            QCOMPARE(kop->image3()->x() + kop->image3()->width(), p7n - kop->panel7()->rand());
    }

    // The one-setting commands: what they edit, that cancelling changes nothing, and that none
    // marks the guide changed.
    void enkeleCommandos() {
        ScriptDialogen d;
        auto v = maakVenster();
        tstartplanning& g = v->gids();
        d.antwoord(QColor(200, 0, 0));             // Kleur kop
        d.antwoord(QStringLiteral("Wiskunde B"));  // Tekst eerste regel
        d.antwoord(QVariant());                    // Tekst tweede regel: cancelled
        d.antwoord(QStringLiteral("Hoofdstuk 3")); // Tekst titel
        d.antwoord(QColor(0, 0, 90));              // Kleur urenwijzer
        v->actie(Actie::Kleurkop1)->trigger();
        v->actie(Actie::teksteersteregel1)->trigger();
        v->actie(Actie::teksttweederegel1)->trigger();
        v->actie(Actie::eksttitel1)->trigger();
        v->actie(Actie::Kleururenwijzer2)->trigger();
        QCOMPARE(g.kopKleur, tkleur(0x0000C8));
        QCOMPARE(v->kopBalk()->klok()->wijzerplaat(), QColor(200, 0, 0));
        QCOMPARE(g.kopRegel1, std::string("Wiskunde B"));
        QCOMPARE(v->kopBalk()->regel(0)->text(), QStringLiteral("Wiskunde B"));
        QCOMPARE(g.kopRegel2, std::string("tussentitel"));
        QCOMPARE(g.titel, std::string("Hoofdstuk 3"));
        QCOMPARE(v->studentPagina()->label35->text(), QStringLiteral("Hoofdstuk 3"));
        QCOMPARE(g.kleurUurwijzer, tkleur(0x5A0000));
        QCOMPARE(v->kopBalk()->klok()->uurwijzer(), QColor(0, 0, 90));
        QCOMPARE(d.vragen[1].titel, QStringLiteral("Tekst eerste regel"));
        QCOMPARE(d.vragen[1].tekst, QStringLiteral("Geef naam"));
        QCOMPARE(d.vragen[3].titel, QStringLiteral("Tekst titel"));

        // The check-mark commands turn their setting over and show the new state.
        QVERIFY(g.kopCentreren);
        v->actie(Actie::tekstencentreren1)->trigger();
        QVERIFY(!g.kopCentreren);
        QVERIFY(!v->actie(Actie::tekstencentreren1)->isChecked());
        v->actie(Actie::toonklok1)->trigger();
        QVERIFY(!g.toonKlok);
        QVERIFY(v->kopBalk()->notebook3()->isHidden());
        QVERIFY(!g.gewijzigd);
    }

    // "Titels en Vormgeving" from the menu and from the button; OK re-applies the look, and the
    // restrictions of the guide apply in the dialog whatever the switch.
    void titelsEnVormgeving() {
        ScriptDialogen d;
        auto v = maakVenster();
        v->gids().rechten[6] = false;
        int keer = 0;
        for (const bool knop : {false, true}) {
            BijModaal<TForm2> bij([&](TForm2& f) {
                QVERIFY(!f.findChild<QWidget*>(QStringLiteral("BitBtn5"))->isEnabled());
                QVERIFY(f.findChild<QWidget*>(QStringLiteral("BitBtn1"))->isEnabled());
                f.findChild<QLineEdit*>(QStringLiteral("Edit1"))
                    ->setText(QStringLiteral("Kop %1").arg(++keer));
                f.findChild<QPushButton*>(QStringLiteral("OK"))->click();
            });
            if (knop)
                v->notebook5()->findChild<QPushButton*>(QStringLiteral("BitBtn3"))->click();
            else
                v->actie(Actie::Plek1)->trigger();
            QVERIFY(bij.gezien);
        }
        QCOMPARE(v->gids().kopRegel1, std::string("Kop 2"));
        QCOMPARE(v->kopBalk()->regel(0)->text(), QStringLiteral("Kop 2"));
        QVERIFY(v->gids().gewijzigd);
    }

    // Inside a nested guide the look of that guide is not edited: menu item and button are off
    // until the author is back in the calling guide.
    void genesteGids() {
        ScriptDialogen d;
        auto v = maakVenster();
        v->toonGeopendeGids(maakBoomGids());
        auto* knop = v->notebook5()->findChild<QPushButton*>(QStringLiteral("BitBtn3"));
        QAction* plek = v->actie(Actie::Plek1);
        QVERIFY(knop->isEnabled() && plek->isEnabled());
        tstarter* item = ItemBoom::itemVan(zoek(*v->treeView1(), QStringLiteral("B")));
        v->voorbereidGeneste(item);
        v->neemGenesteGidsAan(maakBoomGids());
        QCOMPARE(v->gidsDiepte(), 2);
        QVERIFY(!knop->isEnabled());
        QVERIFY(!plek->isEnabled());
        QVERIFY(v->keerTerugNaarOudergids());
        QVERIFY(knop->isEnabled());
        QVERIFY(plek->isEnabled());
    }

    // Each flag cleared in turn, with the limits switched on, switches off exactly its controls;
    // lifting the limits switches everything on again.
    void beperkingenHoofdvenster_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("uit");
        QTest::addColumn<bool>("editorAlleenLezen");
        QTest::addColumn<bool>("boomAlleenLezen");
        const auto rij = [](int i, std::initializer_list<const char*> namen, bool editor = false,
                            bool boom = false) {
            QStringList lijst;
            for (const char* n : namen)
                lijst << QLatin1String(n);
            lijst.sort();
            QTest::addRow("flag %d", i) << i << lijst << editor << boom;
        };
        rij(0, {"Kleurkop1", "BeeldLinks1", "BeeldMidden1", "BeeldRechts1", "Klok1"});
        rij(1, {"Fonteersteregel1", "Fonttweederegel1", "Fontderderegel1"});
        rij(2, {"teksteersteregel1", "teksttweederegel1", "tekstderderegel1"});
        rij(3, {});
        rij(4, {});
        rij(5, {"eksttitel1", "ekstsubtitel1"});
        rij(6, {});
        rij(7, {"Achtergrondkleur1", "Fonttitel1", "Fontsubtitel1", "Font10", "Kleur1"});
        rij(8, {});
        rij(9, {"Edit1"}, false, true);
        rij(10, {"Kopieervanafanderekolverpad1"});
        rij(11, {"ComboBox4",         "ComboBox2",        "ComboBox1",        "LMDSpinEdit1",
                 "LMDSpinEdit2",      "LMDSpinEdit3",     "LMDSpinEdit4",     "LMDCheckBox1",
                 "bestandtellox",     "initellox",        "TELLOXRTFbestand", "PXbestand",
                 "PXinifile",         "PXRTFbestand",     "LMDFileOpenEdit2", "LMDFileOpenEdit3",
                 "LMDFileOpenEdit1",  "LMDFileOpenEdit4", "bestandstarter",   "bestandmindmap",
                 "MindmapRVFbestand", "bestandvragen",    "vragenrvfbestand", "bestandkaart",
                 "SpinEdit1",         "ComboBox5",        "kaartRVFbestand",  "ComboBox3"});
        rij(12, {}, true);
        for (int i = 13; i < 17; ++i)
            rij(i, {});
    }

    void beperkingenHoofdvenster() {
        QFETCH(int, index);
        QFETCH(QStringList, uit);
        QFETCH(bool, editorAlleenLezen);
        QFETCH(bool, boomAlleenLezen);
        ScriptDialogen d;
        auto v = maakVenster();
        RvEditor* editor = v->itemPaneel()->commentaarEditor()->editor();
        v->rechtenuit();
        const QStringList voor = uitgeschakeld(*v);
        QVERIFY(!editor->isReadOnly());
        QVERIFY(boomBewerkbaar(*v));

        v->gids().rechten[std::size_t(index)] = false;
        QAction* actief = v->actie(Actie::Beperkingenactief1);
        actief->trigger(); // the mark is set: the limits apply
        QVERIFY(actief->isChecked());
        QCOMPARE(min(uitgeschakeld(*v), voor).join(QLatin1Char(' ')), uit.join(QLatin1Char(' ')));
        QCOMPARE(editor->isReadOnly(), editorAlleenLezen);
        QCOMPARE(!boomBewerkbaar(*v), boomAlleenLezen);

        actief->trigger(); // the mark is taken away: the limits are lifted
        QCOMPARE(uitgeschakeld(*v), voor);
        QVERIFY(!editor->isReadOnly());
        QVERIFY(boomBewerkbaar(*v));
    }

    // OK in the dialog applies the flags at once, without the mark of "Beperkingen actief";
    // the menu itself stays hidden.
    void beperkingenDialoog() {
        ScriptDialogen d;
        auto v = maakVenster();
        QVERIFY(!v->actie(Actie::Beperkingen1)->isVisible());
        BijModaal<Trechtenform> bij([](Trechtenform& f) {
            f.vakje(0)->setChecked(false);
            f.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        });
        v->actie(Actie::Beperkingwijzigmogelijkheden1)->trigger();
        QVERIFY(bij.gezien);
        QVERIFY(!v->gids().rechten[0]);
        QVERIFY(!v->actie(Actie::Beperkingenactief1)->isChecked());
        QVERIFY(!v->actie(Actie::Kleurkop1)->isEnabled());
        QVERIFY(v->actie(Actie::Fonteersteregel1)->isEnabled());
    }

    // Saving takes the student page's sizes from the window only while index 8 is set, and the
    // header lines' positions only while index 1 is set.
    void bewarenMetBeperking_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("toegestaan");
        QTest::newRow("index 8 cleared") << 8 << false;
        QTest::newRow("index 8 set") << 8 << true;
        QTest::newRow("index 1 cleared") << 1 << false;
        QTest::newRow("index 1 set") << 1 << true;
    }

    void bewarenMetBeperking() {
        QFETCH(int, index);
        QFETCH(bool, toegestaan);
        QTemporaryDir map;
        ScriptDialogen d;
        auto v = maakVenster();
        v->tabSet1()->setCurrentIndex(1);
        tstartplanning& g = v->gids();
        g.kopCentreren = false;
        v->prepareform();
        g.rechten[std::size_t(index)] = toegestaan;
        const tstartplanning nieuw;
        // What the splitters and a dragged header line would do.
        StudentPagina* s = v->studentPagina();
        s->zetMaat(s->panel10, g.boomBreedte + 60);
        s->zetMaat(s->paintBox4, g.margeLinks + 30);
        s->zetMaat(s->paintBox6, g.margeBoven + 20);
        v->kopBalk()->regel(0)->move(g.regel1Links + 50, g.regel1Boven + 5);
        const std::int32_t boom = g.boomBreedte, marge = g.margeLinks, boven = g.margeBoven;
        const std::int32_t links = g.regel1Links;

        g.volledigPad = toAnsi(map.filePath(QStringLiteral("gids.kvp")));
        QVERIFY(v->commandos().planningbewaren());
        const auto terug = openGids(g.volledigPad, [](const QString&) {}).gids;
        QVERIFY(terug);
        const bool maten = index != 8 || toegestaan;
        const bool regels = index != 1 || toegestaan;
        QCOMPARE(terug->boomBreedte, maten ? boom + 60 : boom);
        QCOMPARE(terug->margeLinks, maten ? marge + 30 : marge);
        QCOMPARE(terug->margeBoven, maten ? boven + 20 : boven);
        QCOMPARE(terug->regel1Links, regels ? links + 50 : links);
        QCOMPARE(terug->regel1Boven, regels ? nieuw.regel1Boven + 5 : nieuw.regel1Boven);
    }
};

QTEST_MAIN(TstVormgeving)
#include "tst_vormgeving.moc"
