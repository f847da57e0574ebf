// The main window's edits as steps of the guide document: every kind of edit makes the guide
// unsaved (the title's mark, "Wijzigingen opslaan?" on closing) and "Ongedaan maken" takes it back
// to the saved state, where closing asks nothing; an edit still in the property panel survives
// the commands that follow it; the undo keys undo text inside a text editor and the guide's steps
// elsewhere; the guide a nested guide was entered from keeps its unsaved state through an update.

#include "support/kleineschijf.h"
#include "support/modaaldialoog.h"
#include "support/scriptdialogen.h"
#include "support/tijdelijkeschijven.h"
#include "vensterhulp.h"

#include "core/boomwandelingen.h"
#include "core/gidsbestand.h"
#include "core/gidsdocument.h"
#include "ui/editor/rveditor.h"
#include "ui/main/bestandveld.h"
#include "ui/main/commentaareditor.h"
#include "ui/main/dokpaneel.h"
#include "ui/main/gidscommandos.h"
#include "ui/main/itempaneel.h"
#include "ui/main/studentpagina.h"
#include "ui/main/vensterdialogen.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QUndoStack>
#include <functional>

using namespace kvp;
using namespace kvp::test;

/// An edit made in the window as a user makes it; the dialogs it opens are answered from the
/// script.
using Bewerking = std::function<void(TstarterForm&, ScriptDialogen&)>;
Q_DECLARE_METATYPE(Bewerking)

namespace {

/// A window in author mode showing the fixture guide A(A1,A2),B(B1),C (with what `vul` adds),
/// saved as C:\g.kvp, with B selected.
std::unique_ptr<TstarterForm> bewaardVenster(const std::function<void(tstartplanning&)>& vul = {}) {
    auto venster = maakVenster();
    std::unique_ptr<tstartplanning> g = maakBoomGids();
    if (vul)
        vul(*g);
    g->volledigPad = "C:\\g.kvp";
    g->bestandsnaam = g->volledigPad;
    schrijfgids(*g);
    if (!venster->openGidsBestand(QStringLiteral("C:\\g.kvp")))
        qWarning("the fixture guide did not open");
    venster->treeView1()->setCurrentItem(zoek(*venster->treeView1(), QStringLiteral("B")));
    return venster;
}

/// Closes the window; true when it closed. The question about unsaved edits, when asked, is
/// answered as a user who cancels would.
bool sluit(TstarterForm& venster, ScriptDialogen& d, bool* gevraagd) {
    const qsizetype voor = d.vragen.size();
    const bool dicht = venster.close();
    *gevraagd = d.vragen.size() > voor;
    return dicht;
}

ItemPaneel& paneel(TstarterForm& v) {
    return *v.itemPaneel();
}

} // namespace

class TstOngedaanMaken : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void elkeBewerkingTelt_data() {
        QTest::addColumn<Bewerking>("bewerking");
        QTest::newRow("nieuw item") << Bewerking([](TstarterForm& v, ScriptDialogen& d) {
            d.antwoord(QStringLiteral("N"));
            v.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        });
        QTest::newRow("item verwijderen") << Bewerking([](TstarterForm& v, ScriptDialogen& d) {
            d.antwoord(int(Dialogen::knopJa));
            v.findChild<QPushButton*>(QStringLiteral("BitBtn7"))->click();
        });
        QTest::newRow("item omhoog") << Bewerking([](TstarterForm& v, ScriptDialogen&) {
            v.findChild<QPushButton*>(QStringLiteral("SpeedButton2"))->click();
        });
        QTest::newRow("naam in de boom") << Bewerking([](TstarterForm& v, ScriptDialogen&) {
            zoek(*v.treeView1(), QStringLiteral("C"))->setText(0, QStringLiteral("Cees"));
        });
        QTest::newRow("bestandsveld, nog bezig") << Bewerking([](TstarterForm& v, ScriptDialogen&) {
            paneel(v).veld(QStringLiteral("LMDFileOpenEdit3"))->edit()->setText(QStringLiteral("x.png"));
        });
        QTest::newRow("bestandsveld, klaar") << Bewerking([](TstarterForm& v, ScriptDialogen&) {
            QLineEdit* e = paneel(v).veld(QStringLiteral("LMDFileOpenEdit3"))->edit();
            e->setText(QStringLiteral("x.png"));
            emit e->editingFinished();
        });
        QTest::newRow("commentaar getypt") << Bewerking([](TstarterForm& v, ScriptDialogen&) {
            QTest::keyClicks(paneel(v).commentaarEditor()->editor(), QStringLiteral("Uitleg"));
        });
        QTest::newRow("soort") << Bewerking([](TstarterForm& v, ScriptDialogen&) {
            QComboBox* soort = paneel(v).comboBox4();
            soort->setCurrentIndex(soortKaart);
            emit soort->activated(soortKaart);
        });
        QTest::newRow("kleur kop") << Bewerking([](TstarterForm& v, ScriptDialogen& d) {
            d.antwoord(QColor(10, 20, 30));
            v.actie(Actie::Kleurkop1)->trigger();
        });
        QTest::newRow("tekst titel") << Bewerking([](TstarterForm& v, ScriptDialogen& d) {
            d.antwoord(QStringLiteral("Parabolen"));
            v.actie(Actie::eksttitel1)->trigger();
        });
        QTest::newRow("toon klok") << Bewerking([](TstarterForm& v, ScriptDialogen&) {
            v.actie(Actie::toonklok1)->trigger();
        });
        QTest::newRow("update adres") << Bewerking([](TstarterForm& v, ScriptDialogen& d) {
            d.antwoord(QStringLiteral("http://school.nl/g.zip"));
            v.actie(Actie::Updateadres1)->trigger();
        });
        QTest::newRow("splitter") << Bewerking([](TstarterForm& v, ScriptDialogen&) {
            v.tabSet1()->setCurrentIndex(1);
            StudentPagina* s = v.studentPagina();
            s->zetMaat(s->panel10, s->panel10->width() + 40);
            emit s->splitters().first()->verschoven();
        });
    }
    // clang-format on
    void elkeBewerkingTelt() {
        QFETCH(Bewerking, bewerking);
        TijdelijkeSchijven schijven;
        ScriptDialogen d;
        auto venster = bewaardVenster();
        QVERIFY(!venster->nietBewaard());
        QVERIFY(!venster->isWindowModified());
        const QByteArray voor = gidsAlsBytes(venster->gids());

        bewerking(*venster, d);
        QVERIFY(venster->nietBewaard());
        QVERIFY(venster->isWindowModified());
        QCOMPARE(getoondeTitel(*venster), QStringLiteral("g.kvp*  -  Kolverpad"));
        bool gevraagd = false;
        QVERIFY(!sluit(*venster, d, &gevraagd));
        QVERIFY(gevraagd);
        QCOMPARE(d.vragen.last().tekst, QStringLiteral("Wijzigingen opslaan?"));

        // Back to the saved state: nothing to ask about.
        QAction* terug = venster->actie(Actie::Ongedaanmaken1);
        int stappen = 0;
        while (terug->isEnabled() && stappen < 5) {
            QVERIFY(terug->text().startsWith(QStringLiteral("Ongedaan maken: ")));
            terug->trigger();
            ++stappen;
        }
        QCOMPARE(stappen, 1);
        QCOMPARE(gidsAlsBytes(venster->gids()), voor);
        QVERIFY(!venster->nietBewaard());
        QVERIFY(!venster->isWindowModified());
        QVERIFY(sluit(*venster, d, &gevraagd));
        QVERIFY(!gevraagd);
    }

    // clang-format off
    void getyptCommentaarOverleeftElkeOpdracht_data() {
        QTest::addColumn<Bewerking>("opdracht");
        QTest::newRow("kleur kop") << Bewerking([](TstarterForm& v, ScriptDialogen& d) {
            d.antwoord(QColor(200, 0, 0));
            v.actie(Actie::Kleurkop1)->trigger();
        });
        QTest::newRow("font titel") << Bewerking([](TstarterForm& v, ScriptDialogen& d) {
            d.antwoord(QFont(QStringLiteral("DejaVu Serif"), 14));
            v.actie(Actie::Fonttitel1)->trigger();
        });
        QTest::newRow("tekst titel") << Bewerking([](TstarterForm& v, ScriptDialogen& d) {
            d.antwoord(QStringLiteral("Parabolen"));
            v.actie(Actie::eksttitel1)->trigger();
        });
        QTest::newRow("toon klok") << Bewerking([](TstarterForm& v, ScriptDialogen&) {
            v.actie(Actie::toonklok1)->trigger();
        });
        QTest::newRow("nieuw item") << Bewerking([](TstarterForm& v, ScriptDialogen& d) {
            d.antwoord(QStringLiteral("N"));
            v.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        });
        QTest::newRow("item omlaag") << Bewerking([](TstarterForm& v, ScriptDialogen&) {
            v.findChild<QPushButton*>(QStringLiteral("SpeedButton3"))->click();
        });
        QTest::newRow("ander item") << Bewerking([](TstarterForm& v, ScriptDialogen&) {
            v.treeView1()->setCurrentItem(zoek(*v.treeView1(), QStringLiteral("A")));
        });
        QTest::newRow("leerlingpagina") << Bewerking([](TstarterForm& v, ScriptDialogen&) {
            v.tabSet1()->setCurrentIndex(1);
        });
        QTest::newRow("update adres") << Bewerking([](TstarterForm& v, ScriptDialogen& d) {
            d.antwoord(QStringLiteral("http://school.nl/g.zip"));
            v.actie(Actie::Updateadres1)->trigger();
        });
        QTest::newRow("bewaar") << Bewerking([](TstarterForm&, ScriptDialogen&) {});
    }
    // clang-format on
    void getyptCommentaarOverleeftElkeOpdracht() {
        // A comment and a file name typed for B, then a window command without clicking
        // elsewhere first, then Bewaar: both are in the saved file.
        QFETCH(Bewerking, opdracht);
        TijdelijkeSchijven schijven;
        ScriptDialogen d;
        auto venster = bewaardVenster();
        paneel(*venster)
            .veld(QStringLiteral("LMDFileOpenEdit3"))
            ->edit()
            ->setText(QStringLiteral("blad3.png"));
        RvEditor* editor = paneel(*venster).commentaarEditor()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("Lees eerst blad 3"));
        opdracht(*venster, d);
        venster->actie(Actie::Bewaar1)->trigger();
        QVERIFY(!venster->nietBewaard());

        GeopendeGids terug = openGids("C:\\g.kvp", {});
        const tstarter* b = nullptr;
        voorElkItem(*terug.gids->wortel, [&](const tstarter& it) {
            if (it.naam == "B")
                b = &it;
        });
        QVERIFY(b);
        QVERIFY(b->heeftCommentaar);
        QVERIFY(b->commentaar);
        QVERIFY(b->commentaar->bytes.contains("Lees eerst blad 3"));
        QCOMPARE(b->beeldGeluidBestand, std::string("blad3.png"));
    }

    void getyptCommentaarEenStapVoorDeKopkleur() {
        TijdelijkeSchijven schijven;
        ScriptDialogen d;
        auto venster = bewaardVenster();
        RvEditor* editor = paneel(*venster).commentaarEditor()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("Lees eerst blad 3"));
        d.antwoord(QColor(200, 0, 0));
        venster->actie(Actie::Kleurkop1)->trigger();
        QUndoStack& stapel = venster->document().stapel();
        QCOMPARE(stapel.count(), 2);
        QCOMPARE(stapel.text(0), QStringLiteral("Commentaar"));
        QCOMPARE(stapel.text(1), QStringLiteral("Kleur kop"));
    }

    void vensterZonderWijzigingLaatDeGidsGelijk_data() {
        QTest::addColumn<int>("actie");
        QTest::newRow("Titels en Vormgeving") << int(Actie::Plek1);
        QTest::newRow("Beperking wijzigingsmogelijkheden")
            << int(Actie::Beperkingwijzigmogelijkheden1);
        QTest::newRow("Einddatum") << int(Actie::Eindatum1);
        QTest::newRow("Update adres") << int(Actie::Updateadres1);
        QTest::newRow("Tekst titel") << int(Actie::eksttitel1);
        QTest::newRow("Tekst eerste regel") << int(Actie::teksteersteregel1);
        QTest::newRow("Font titel") << int(Actie::Fonttitel1);
        QTest::newRow("Font eerste regel") << int(Actie::Fonteersteregel1);
        QTest::newRow("Commentaar") << int(Actie::Commentaar1);
    }
    void vensterZonderWijzigingLaatDeGidsGelijk() {
        // Every window that shows what the guide stores, opened and left with OK (or closed)
        // without a change: the saved file is byte for byte what it was.
        QFETCH(int, actie);
        TijdelijkeSchijven schijven;
        VensterDialogen echte;
        Dialogen* vorige = installeerDialogen(&echte);
        auto venster = bewaardVenster([](tstartplanning& g) {
            g.updateAdres = "http://school.nl/les";
            g.gidsCommentaar = tRVF{"<html><body><p>Voor de <b>docent</b></p></body></html>"};
            g.rechten[3] = true;
        });
        // Saved once by the window first: the window stores its layout with the guide.
        venster->actie(Actie::Bewaar1)->trigger();
        const QString bestand = schijven.schijf('C') + QStringLiteral("/g.kvp");
        const QByteArray voor = inhoudVan(bestand);
        QVERIFY(!voor.isEmpty());
        BijModaal<QWidget> bij([](QWidget& w) {
            if (auto* dialoog = qobject_cast<QDialog*>(&w))
                dialoog->accept();
            else
                w.close();
        });
        venster->actie(Actie(actie))->trigger();
        QVERIFY(bij.gezien);
        venster->actie(Actie::Bewaar1)->trigger();
        installeerDialogen(vorige);
        QCOMPARE(inhoudVan(bestand), voor);
    }

    void ongedaanMakenToetsen() {
        TijdelijkeSchijven schijven;
        ScriptDialogen d;
        auto venster = bewaardVenster();
        QAction* terug = venster->actie(Actie::Ongedaanmaken1);
        QCOMPARE(terug->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(venster->actie(Actie::Opnieuw1)->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
        venster->findChild<QPushButton*>(QStringLiteral("SpeedButton2"))->click();
        QCOMPARE(boomTekst(*venster->treeView1()), QStringLiteral("B(B1),A(A1,A2),C"));

        // In the comment editor Ctrl+Z takes back the text typed there, not the move.
        RvEditor* editor = paneel(*venster).commentaarEditor()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("abc"));
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!editor->toPlainText().contains(QStringLiteral("abc")));
        QCOMPARE(boomTekst(*venster->treeView1()), QStringLiteral("B(B1),A(A1,A2),C"));

        // From the tree the same key takes back the guide's last step.
        venster->treeView1()->setFocus();
        QTest::keyClick(venster->treeView1(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(boomTekst(*venster->treeView1()), QStringLiteral("A(A1,A2),B(B1),C"));
        QTest::keyClick(venster->treeView1(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(boomTekst(*venster->treeView1()), QStringLiteral("B(B1),A(A1,A2),C"));
    }

    void menuNoemtDeStapVanHetPaneel() {
        // Opening "Bewerken" puts what the panel holds in first, so the menu names it.
        TijdelijkeSchijven schijven;
        ScriptDialogen d;
        auto venster = bewaardVenster();
        paneel(*venster)
            .veld(QStringLiteral("LMDFileOpenEdit3"))
            ->edit()
            ->setText(QStringLiteral("y"));
        auto* bewerken = venster->findChild<QMenu*>(QStringLiteral("Bewerken1"));
        QVERIFY(bewerken);
        emit bewerken->aboutToShow();
        QCOMPARE(venster->actie(Actie::Ongedaanmaken1)->text(),
                 QStringLiteral("Ongedaan maken: Naam bestand"));
        venster->actie(Actie::Ongedaanmaken1)->trigger();
        // The panel shows the item as it is again.
        QCOMPARE(paneel(*venster).veld(QStringLiteral("LMDFileOpenEdit3"))->tekst(), QString());
        QVERIFY(!venster->nietBewaard());
        QCOMPARE(venster->actie(Actie::Opnieuw1)->text(), QStringLiteral("Opnieuw: Naam bestand"));
    }

    void updateVanGenesteGidsHoudtVraagVanAanroeper() {
        TijdelijkeSchijven schijven;
        ScriptDialogen d;
        auto venster = bewaardVenster();
        d.antwoord(QStringLiteral("Parabolen"));
        venster->actie(Actie::eksttitel1)->trigger();
        venster->tabSet1()->setCurrentIndex(1);
        tstarter* b = ItemBoom::itemVan(zoek(*venster->treeView1(), QStringLiteral("B")));
        venster->voorbereidGeneste(b);
        venster->neemGenesteGidsAan(maakBoomGids());
        QCOMPARE(venster->gidsDiepte(), 2);
        // An update reads the nested guide again; the calling guide keeps its edit.
        venster->document().vervangHuidige(maakBoomGids());
        QVERIFY(venster->nietBewaard());

        bool gevraagd = false;
        // Closing the nested guide asks nothing (it has no edits) and returns.
        QVERIFY(!sluit(*venster, d, &gevraagd));
        QVERIFY(!gevraagd);
        QCOMPARE(venster->gidsDiepte(), 1);
        QCOMPARE(venster->gids().titel, std::string("Parabolen"));
        QVERIFY(!sluit(*venster, d, &gevraagd));
        QVERIFY(gevraagd);
    }

    void leerlingmodusHeeftGeenBewerken() {
        auto venster = maakVenster(false);
        QVERIFY(!venster->actie(Actie::Bewerken1)->isVisible());
        QVERIFY(!venster->actie(Actie::Ongedaanmaken1)->isEnabled());
    }
};

QTEST_MAIN(TstOngedaanMaken)
#include "tst_ongedaanmaken.moc"
