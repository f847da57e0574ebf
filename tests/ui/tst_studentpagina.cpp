// The student page: the hand cursor and hint rules, the comment panel's height, the widths that
// follow the selected item, "Reset posities", the filler under the tree, the composed background,
// Enter on the tree, and the centring of the header lines.

#include "support/opnamestarter.h"
#include "support/proefklok.h"
#include "support/scriptdialogen.h"
#include "vensterhulp.h"

#include "platform/datumtijd.h"
#include "platform/starter.h"
#include "ui/main/kopbalk.h"
#include "ui/main/startmelding.h"
#include "ui/main/studentpagina.h"

#include <QBuffer>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>

using namespace kvp;
using namespace kvp::test;

namespace {

QByteArray plaatje(const QColor& kleur, const char* formaat, QSize maat = {64, 48}) {
    QImage beeld(maat, QImage::Format_RGB32);
    beeld.fill(kleur);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, formaat);
    return bytes;
}

/// A picture whose every pixel differs from its neighbours, to find offsets with.
QByteArray verloop(QSize maat) {
    QImage beeld(maat, QImage::Format_RGB32);
    for (int y = 0; y < maat.height(); ++y)
        for (int x = 0; x < maat.width(); ++x)
            beeld.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 64 + (y / 256) * 16));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "BMP");
    return bytes;
}

void beweeg(QWidget* w, QPoint p) {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TstStudentpagina : public QObject {
    Q_OBJECT

    /// A window on the student page with: Info (kind 0), Start (kind 1), Einde (kind 100), and a
    /// chapter H with two children.
    std::unique_ptr<TstarterForm> studentVenster() {
        auto venster = maakVenster();
        venster->toonGeopendeGids(
            maakGids({{QStringLiteral("Info")},
                      {QStringLiteral("Start"), {}, soortTellox},
                      {QStringLiteral("Einde"), {}, soortEinde},
                      {QStringLiteral("H"), {{QStringLiteral("H1")}, {QStringLiteral("H2")}}}}));
        venster->tabSet1()->setCurrentIndex(1);
        return venster;
    }

private slots:
    void handcursor_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("x"); // from the text's left edge; negative: from the right edge
        QTest::addColumn<bool>("hand");
        QTest::addColumn<QString>("hint");
        const QString starten = QStringLiteral("Dubbelklikken om item te starten");
        const QString info = QStringLiteral("Dit item geeft informatie");
        QTest::newRow("Geen op tekst") << "Info" << 5 << false << info;
        QTest::newRow("Tellox op tekst") << "Start" << 5 << true << starten;
        QTest::newRow("Einde op tekst") << "Einde" << 5 << true << starten;
        QTest::newRow("Tellox links van tekst") << "Start" << -10000 << false << QString();
        QTest::newRow("kind op tekst") << "H1" << 5 << false << info;
    }
    void handcursor() {
        QFETCH(QString, item);
        QFETCH(int, x);
        QFETCH(bool, hand);
        QFETCH(QString, hint);
        auto venster = studentVenster();
        ItemBoom* boom = venster->treeView2();
        boom->expandAll();
        QTreeWidgetItem* ingang = zoek(*boom, item);
        const QRect r = boom->visualItemRect(ingang);
        const QPoint p(x == -10000 ? r.left() - 3 : r.left() + x, r.center().y());
        boom->setToolTip(QString());
        beweeg(boom->viewport(), p);
        QCOMPARE(boom->viewport()->cursor().shape(),
                 hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QCOMPARE(boom->toolTip(), hint);
        QCOMPARE(venster->hintItem(), hint.isEmpty() ? nullptr : ingang);
    }

    void geenHandBijSchuifbalk() {
        // A tree longer than its column: the filler is hidden, and the strip where a scroll bar
        // may be shows no hand.
        auto venster = maakVenster();
        std::vector<Knoop> veel;
        for (int i = 0; i < 80; ++i)
            veel.push_back(
                {QStringLiteral("Programma met een lange naam %1").arg(i), {}, soortPlotrix});
        venster->toonGeopendeGids(maakGids(veel));
        venster->tabSet1()->setCurrentIndex(1);
        QVERIFY(venster->studentPagina()->paintBox5->isHidden());
        ItemBoom* boom = venster->treeView2();
        const QRect r = boom->visualItemRect(boom->topLevelItem(0));
        const int grens = boom->width() - venster->schuifbalkBreedte() - 15;
        beweeg(boom->viewport(), QPoint(grens + 2, r.center().y()));
        QCOMPARE(boom->viewport()->cursor().shape(), Qt::ArrowCursor);
        beweeg(boom->viewport(), QPoint(r.left() + 5, r.center().y()));
        QCOMPARE(boom->viewport()->cursor().shape(), Qt::PointingHandCursor);
    }

    void hintBlijftBinnenZelfdeItem() {
        auto venster = studentVenster();
        ItemBoom* boom = venster->treeView2();
        QTreeWidgetItem* start = zoek(*boom, QStringLiteral("Start"));
        const QRect r = boom->visualItemRect(start);
        beweeg(boom->viewport(), QPoint(r.left() + 3, r.center().y()));
        QCOMPARE(venster->hintItem(), start);
        // Onto the expand button of H: the hint text and its item stay.
        QTreeWidgetItem* h = zoek(*boom, QStringLiteral("H"));
        const QRect rh = boom->visualItemRect(h);
        beweeg(boom->viewport(), QPoint(rh.left() - 8, rh.center().y()));
        QCOMPARE(venster->hintItem(), start);
        QCOMPARE(boom->toolTip(), QStringLiteral("Dubbelklikken om item te starten"));
        beweeg(boom->viewport(), QPoint(rh.left() + 2, rh.center().y()));
        QCOMPARE(venster->hintItem(), h);
        QCOMPARE(boom->toolTip(), QStringLiteral("Dit item geeft informatie"));
    }

    void commentaarPaneelHoogte() {
        auto venster = maakVenster();
        auto gids = maakGids({{QStringLiteral("Kort")},
                              {QStringLiteral("Lang")},
                              {QStringLiteral("Zonder")},
                              {QStringLiteral("Leeg")}});
        tstarter* kort = gids->wortel->kinderen[0];
        tstarter* lang = gids->wortel->kinderen[1];
        // Marked as having a comment but holding none, as every item of an old guide is.
        tstarter* leeg = gids->wortel->kinderen[3];
        kort->heeftCommentaar = lang->heeftCommentaar = leeg->heeftCommentaar = true;
        kort->commentaar = tRVF{QByteArray("<html><body><p>Een korte uitleg.</p></body></html>")};
        QByteArray veel("<html><body>");
        for (int i = 0; i < 200; ++i)
            veel += "<p>Regel " + QByteArray::number(i) + " van een lange uitleg.</p>";
        lang->commentaar = tRVF{veel + "</body></html>"};
        venster->toonGeopendeGids(std::move(gids));
        venster->tabSet1()->setCurrentIndex(1);
        StudentPagina* s = venster->studentPagina();
        ItemBoom* boom = venster->treeView2();

        boom->setCurrentItem(zoek(*boom, QStringLiteral("Kort")));
        QVERIFY(!s->panel3->isHidden());
        QCOMPARE(s->label11->text(), QStringLiteral("   Kort"));
        QVERIFY(s->richedit5->toPlainText().contains(QStringLiteral("Een korte uitleg.")));
        const int kortHoogte = s->panel3->height();
        QVERIFY(kortHoogte > s->label11->height() + 15);
        QVERIFY(kortHoogte < s->panel10->height() - s->label11->height());

        boom->setCurrentItem(zoek(*boom, QStringLiteral("Lang")));
        QCOMPARE(s->panel3->height(), s->panel10->height() - s->label11->height());

        boom->setCurrentItem(zoek(*boom, QStringLiteral("Zonder")));
        QVERIFY(s->panel3->isHidden());

        // The panel of an item without text shows no text of the item before it, and takes the
        // height of one empty line.
        boom->setCurrentItem(zoek(*boom, QStringLiteral("Lang")));
        boom->setCurrentItem(zoek(*boom, QStringLiteral("Leeg")));
        QVERIFY(!s->panel3->isHidden());
        QCOMPARE(s->label11->text(), QStringLiteral("   Leeg"));
        QVERIFY(s->richedit5->toPlainText().isEmpty());
        QCOMPARE(s->panel3->height(), kortHoogte);
    }

    void breedtesVolgenHetItem() {
        auto venster = studentVenster();
        StudentPagina* s = venster->studentPagina();
        ItemBoom* boom = venster->treeView2();
        tstarter* info = ItemBoom::itemVan(zoek(*boom, QStringLiteral("Info")));
        tstarter* start = ItemBoom::itemVan(zoek(*boom, QStringLiteral("Start")));
        boom->setCurrentItem(zoek(*boom, QStringLiteral("Info")));
        // What the author sets with the splitters while an item is selected stays with it.
        s->zetMaat(s->paintBox10, 150);
        s->zetMaat(s->panel2, 280);
        boom->setCurrentItem(zoek(*boom, QStringLiteral("Start")));
        QCOMPARE(info->tussenruimte, 150);
        QCOMPARE(info->commentaarBreedte, 280);
        QCOMPARE(s->paintBox10->width(), start->tussenruimte);
        QCOMPARE(s->panel2->width(), start->commentaarBreedte);
        boom->setCurrentItem(zoek(*boom, QStringLiteral("Info")));
        QCOMPARE(s->paintBox10->width(), 150);
        QCOMPARE(s->panel2->width(), 280);
        QCOMPARE(venster->gids().tussenruimte, 150);
    }

    void splitterVerslepen() {
        auto venster = studentVenster();
        StudentPagina* s = venster->studentPagina();
        const int tussen = s->paintBox10->width();
        const int boom = s->panel10->width();
        // Splitter9 resizes the gap column before it, Splitter7 the tree column.
        QTest::mousePress(s->splitter9, Qt::LeftButton, {}, QPoint(1, 50));
        QTest::mouseMove(s->splitter9, QPoint(21, 50));
        QTest::mouseRelease(s->splitter9, Qt::LeftButton, {}, QPoint(21, 50));
        QCOMPARE(s->paintBox10->width(), tussen + 20);
        QCOMPARE(s->panel2->x(), s->paintBox10->x() + tussen + 20 + Splitter::dikte);
        QTest::mousePress(s->splitter7, Qt::LeftButton, {}, QPoint(1, 50));
        QTest::mouseMove(s->splitter7, QPoint(-9999, 50));
        QTest::mouseRelease(s->splitter7, Qt::LeftButton, {}, QPoint(-9999, 50));
        QCOMPARE(s->panel10->width(), Splitter::minimum);
        QVERIFY(boom > Splitter::minimum);
        // The gap width reaches the selected item when the selection moves on.
        tstarter* info = ItemBoom::itemVan(venster->treeView2()->currentItem());
        venster->treeView2()->setCurrentItem(zoek(*venster->treeView2(), QStringLiteral("Start")));
        QCOMPARE(info->tussenruimte, tussen + 20);
    }

    void resetPosities() {
        auto venster = studentVenster();
        ItemBoom* boom = venster->treeView2();
        tstarter* info = ItemBoom::itemVan(zoek(*boom, QStringLiteral("Info")));
        tstarter* start = ItemBoom::itemVan(zoek(*boom, QStringLiteral("Start")));
        boom->setCurrentItem(zoek(*boom, QStringLiteral("Start")));
        info->tussenruimte = 20;
        info->commentaarBreedte = 200;
        info->maatC = 7;
        start->tussenruimte = 30;
        start->commentaarBreedte = 210;
        venster->gids().boomBreedte = 180;
        venster->gids().regel2Boven = 60;

        venster->actie(Actie::Origineleposities1)->trigger();
        const tstartplanning& g = venster->gids();
        QVERIFY(g.gewijzigd);
        QCOMPARE(g.boomBreedte, 320);
        QCOMPARE(g.margeOnder, 40);
        QCOMPARE(g.regel2Boven, 41);
        QCOMPARE(g.commentaarBreedte, 301);
        QCOMPARE(g.tussenruimte, 105);
        QCOMPARE(g.maatC, 49);
        QCOMPARE(start->tussenruimte, 105);
        QCOMPARE(start->commentaarBreedte, 301);
        QCOMPARE(start->maatC, 49);
        QCOMPARE(info->tussenruimte, 20);
        QCOMPARE(info->commentaarBreedte, 200);
        QCOMPARE(info->maatC, 7);
        StudentPagina* s = venster->studentPagina();
        QCOMPARE(s->panel10->width(), 320);
        QCOMPARE(s->paintBox1->height(), 40);
        QCOMPARE(s->panel2->width(), 301);
        QCOMPARE(s->paintBox10->width(), 105);
    }

    void vulvlakOnderDeBoom() {
        auto venster = studentVenster();
        StudentPagina* s = venster->studentPagina();
        ItemBoom* boom = venster->treeView2();
        QVERIFY(!s->paintBox5->isHidden());
        // The filler starts 30 pixels below the lowest visible row (rows counted from the top of
        // the tree's rows, under the two title lines).
        const QRect laatste = boom->visualItemRect(zoek(*boom, QStringLiteral("H")));
        const int titels = s->label35->height() + s->label36->height();
        QCOMPARE(s->paintBox5->y(), laatste.top() + laatste.height() + titels + 30);
        zoek(*boom, QStringLiteral("H"))->setExpanded(true);
        const QRect kind = boom->visualItemRect(zoek(*boom, QStringLiteral("H2")));
        QCOMPARE(s->paintBox5->y(), kind.top() + kind.height() + titels + 30);
    }

    void achtergrond() {
        auto venster = studentVenster();
        // No picture: pure blue.
        QCOMPARE(venster->schermachtergrond().pixelColor(5, 5), QColor(0, 0, 255));
        QCOMPARE(venster->schermachtergrond().size(),
                 QSize(venster->width(), venster->notebook1()->height()));
        // Bitmap and JPEG: the bitmap wins.
        auto g = maakBoomGids();
        g->achtergrondBmp = tbitmap{plaatje(Qt::red, "BMP")};
        g->achtergrondJpg = tjpegplaatje{plaatje(Qt::green, "JPG")};
        venster->toonGeopendeGids(std::move(g));
        QCOMPARE(venster->schermachtergrond().pixelColor(5, 5), QColor(255, 0, 0));
        venster->gids().achtergrondBmp.reset();
        venster->FormResize();
        const QColor jpeg = venster->schermachtergrond().pixelColor(5, 5);
        QVERIFY(jpeg.green() > 200 && jpeg.red() < 60 && jpeg.blue() < 60);
    }

    void achtergrondIsDoorlopend() {
        auto venster = studentVenster();
        const QSize maat(venster->width(), venster->notebook1()->height());
        venster->gids().achtergrondBmp = tbitmap{verloop(maat)};
        venster->FormResize();
        StudentPagina* s = venster->studentPagina();
        // Every area shows the part of the page's picture that lies under it.
        for (QWidget* vlak :
             {static_cast<QWidget*>(s->paintBox2), static_cast<QWidget*>(s->paintBox4),
              static_cast<QWidget*>(s->paintBox10), static_cast<QWidget*>(s->paintBox1)}) {
            const QImage beeld = vlak->grab().toImage();
            const QPoint opPagina = vlak->mapTo(s, QPoint(7, 5));
            QCOMPARE(beeld.pixelColor(7, 5), venster->schermachtergrond().pixelColor(opPagina));
        }
    }

    void enterStartHetItem() {
        auto venster = studentVenster();
        ItemBoom* boom = venster->treeView2();
        boom->setCurrentItem(zoek(*boom, QStringLiteral("Einde")));
        ScriptDialogen d;
        QTest::keyClick(boom, Qt::Key_Return);
        // "Einde" in the top guide in author mode only warns.
        QCOMPARE(d.berichten(), QStringList{QStringLiteral("Het programma zou nu stoppen")});
    }

    void hyperlinkHoogstensEenKeerPerSeconde() {
        // The clock stands still unless the test moves it, however long the clicks take.
        ProefKlok klok;
        auto venster = maakVenster();
        auto g = maakGids({{QStringLiteral("Met link")}});
        g->wortel->kinderen[0]->heeftCommentaar = true;
        g->wortel->kinderen[0]->commentaar =
            tRVF{QByteArray("<html><body><p>Zie <a href=\"https://www.example.org/som\">de "
                            "som</a>.</p></body></html>")};
        venster->toonGeopendeGids(std::move(g));
        venster->tabSet1()->setCurrentIndex(1);
        QTextBrowser* rv = venster->studentPagina()->richedit5;
        QVERIFY(rv->toPlainText().contains(QStringLiteral("de som")));
        OpnameStarter opname;
        // A click on the link, then a second one at once: the target opens once.
        QTextCursor c = rv->document()->find(QStringLiteral("de som"));
        QVERIFY(!c.isNull());
        const QRect r = rv->cursorRect(c);
        const QPoint p(r.left() - 5, r.center().y());
        QCOMPARE(rv->anchorAt(p), QStringLiteral("https://www.example.org/som"));
        QTest::mouseClick(rv->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseClick(rv->viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(opname.regels(),
                 QStringList{QStringLiteral("shellOpen https://www.example.org/som")});
        QVERIFY(venster->laatsteSprong() > 0);
        QCOMPARE(venster->laatsteSprong(), nu());
        // Selecting works; a right-click clears the selection.
        rv->selectAll();
        QVERIFY(rv->textCursor().hasSelection());
        QTest::mouseClick(rv->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(!rv->textCursor().hasSelection());
        // Within the second nothing opens, however the clicks come.
        klok.verzet(900);
        venster->Richedit5Jump(QStringLiteral("C:\\lessen\\uitleg.doc"));
        QCOMPARE(opname.starts.size(), size_t(1));
        // Once a second has passed, a link opens again, its target as the text stores it.
        klok.verzet(200);
        venster->Richedit5Jump(QStringLiteral("C:\\lessen\\uitleg.doc"));
        QCOMPARE(opname.regels().last(), QStringLiteral("shellOpen C:\\lessen\\uitleg.doc"));
        QCOMPARE(opname.starts.size(), size_t(2));
        // The second counts from the link that opened, not from the one refused.
        klok.verzet(900);
        venster->Richedit5Jump(QStringLiteral("https://www.example.org/som"));
        QCOMPARE(opname.starts.size(), size_t(2));
    }

    void dubbelklikStartViaDeStarter() {
        auto venster = maakVenster();
        auto g =
            maakGids({{QStringLiteral("Info")}, {QStringLiteral("Uitleg"), {}, soortAssociatie}});
        g->wortel->kinderen[1]->associatieBestand = "C:\\lessen\\uitleg.doc";
        venster->toonGeopendeGids(std::move(g));
        venster->tabSet1()->setCurrentIndex(1);
        ItemBoom* boom = venster->treeView2();
        OpnameStarter opname;
        boom->setCurrentItem(zoek(*boom, QStringLiteral("Info")));
        venster->TreeView2DblClick();
        QVERIFY(opname.starts.empty());
        boom->setCurrentItem(zoek(*boom, QStringLiteral("Uitleg")));
        QTest::keyClick(boom, Qt::Key_Enter);
        QCOMPARE(opname.starts.size(), size_t(1));
        QCOMPARE(opname.starts[0].soort, OpnameStarter::Start::Soort::shellOpen);
        QVERIFY(opname.regels()[0].contains(QStringLiteral("uitleg.doc")));
        // The view state of the student tree was recorded in the items.
        QVERIFY(ItemBoom::itemVan(zoek(*boom, QStringLiteral("Uitleg")))->geselecteerd);
    }

    void nietGeopendDocumentToontEenMelding_data() {
        QTest::addColumn<bool>("studentpagina");
        QTest::newRow("studentpagina") << true;
        QTest::newRow("maakpagina") << false;
    }
    void nietGeopendDocumentToontEenMelding() {
        // The desktop's opener reports later that there is no browser: the same notice as for
        // a start that failed, over the page that shows.
        QFETCH(bool, studentpagina);
        auto venster = maakVenster();
        venster->tabSet1()->setCurrentIndex(studentpagina ? 1 : 0);
        emit openMeldingen().nietGeopend(QStringLiteral("https://nl.wikipedia.org/wiki/Parabool"));
        auto* melding = venster->notebook1()->currentWidget()->findChild<StartMelding*>();
        QVERIFY(melding);
        QVERIFY(melding->isVisible());
        QCOMPARE(melding->text(),
                 QStringLiteral("Kan \u201chttps://nl.wikipedia.org/wiki/Parabool\u201d "
                                "niet openen: er is geen webbrowser gevonden."));
    }

    void mislukteStartToontEenMelding() {
        // The real starter: the document does not exist, so nothing starts.
        auto venster = maakVenster();
        auto g = maakGids({{QStringLiteral("Info")}, {QStringLiteral("Weg"), {}, soortAssociatie}});
        g->wortel->kinderen[1]->associatieBestand = "C:\\lessen\\bestaat-niet.doc";
        venster->toonGeopendeGids(std::move(g));
        venster->tabSet1()->setCurrentIndex(1);
        ItemBoom* boom = venster->treeView2();
        ScriptDialogen d;
        boom->setCurrentItem(zoek(*boom, QStringLiteral("Weg")));
        QTest::keyClick(boom, Qt::Key_Enter);
        // A notice on the page, not a question: nothing modal was asked.
        QVERIFY(d.vragen.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        auto* melding = venster->studentPagina()->findChild<StartMelding*>();
        QVERIFY(melding);
        QVERIFY(melding->isVisible());
        QVERIFY(melding->text().contains(QStringLiteral("bestaat-niet.doc")));
        QVERIFY(melding->text().contains(QStringLiteral("niet gevonden")));
        QVERIFY(venster->studentPagina()->rect().contains(melding->geometry()));
        // The student goes on working: a click on the notice takes it away.
        QTest::mouseClick(melding, Qt::LeftButton);
        QVERIFY(!melding->isVisible());
        // A start that works shows nothing.
        OpnameStarter opname;
        QTest::keyClick(boom, Qt::Key_Enter);
        QCOMPARE(opname.starts.size(), size_t(1));
        QVERIFY(!melding->isVisible());
    }

    void kopregelsGecentreerd_data() {
        QTest::addColumn<bool>("klok");
        QTest::addColumn<bool>("links");
        QTest::addColumn<bool>("rechts");
        QTest::addColumn<bool>("midden");
        QTest::newRow("klok") << true << false << false << false;
        QTest::newRow("zonder klok") << false << false << false << false;
        QTest::newRow("klok en beide beelden") << true << true << true << false;
        QTest::newRow("middenbeeld") << true << true << false << true;
    }
    void kopregelsGecentreerd() {
        QFETCH(bool, klok);
        QFETCH(bool, links);
        QFETCH(bool, rechts);
        QFETCH(bool, midden);
        auto venster = maakVenster();
        auto g = maakBoomGids();
        g->toonKlok = klok;
        if (links)
            g->beeldLinksBmp = tbitmap{plaatje(Qt::yellow, "BMP", {188, 111})};
        if (rechts)
            g->beeldRechtsJpg = tjpegplaatje{plaatje(Qt::magenta, "JPG", {188, 111})};
        if (midden)
            g->beeldMiddenBmp = tbitmap{plaatje(Qt::gray, "BMP", {40, 20})};
        venster->toonGeopendeGids(std::move(g));
        KopBalk* kop = venster->kopBalk();
        QCOMPARE(kop->image1()->isHidden(), !links);
        QCOMPARE(kop->image3()->isHidden(), !rechts);
        QCOMPARE(kop->notebook3()->isHidden(), !klok);
        QCOMPARE(kop->height(), 129);
        for (int breedte : {1000, 777}) {
            venster->resize(breedte, 700);
            QTRY_COMPARE(venster->width(), breedte);
            const int c = kop->centrumCaccent();
            for (int i = 0; i < 3; ++i) {
                QLabel* r = kop->regel(i);
                QCOMPARE(r->x() + r->width() / 2, c);
                // The whole line shows: the label is as wide as its text needs.
                QVERIFY2(r->width() >= r->sizeHint().width(), qPrintable(r->text()));
            }
            // The right picture stands against the clock, or against the edge without it.
            if (rechts) {
                const int rechterrand = kop->image3()->x() + kop->image3()->width();
                QCOMPARE(rechterrand, klok ? kop->notebook3()->x() : kop->panel7()->width() - 8);
            }
        }
        // Rule C': half the width of the header, less the clock, plus and minus the pictures.
        if (!midden) {
            int verwacht = klok ? (kop->panel7()->width() - 150) / 2 : kop->panel7()->width() / 2;
            verwacht += (links ? 94 : 0) - (rechts ? 94 : 0);
            QCOMPARE(kop->centrumCaccent(), verwacht);
        } else {
            QCOMPARE(kop->centrumCaccent(), kop->image2()->width() / 2);
            QCOMPARE(kop->image2()->geometry(), kop->panel7()->rect().adjusted(8, 8, -8, -8));
        }
    }

    void kopregelsOpVastePlek() {
        auto venster = maakVenster();
        auto g = maakBoomGids();
        g->kopCentreren = false;
        g->regel1Links = 33;
        g->regel2Links = 44;
        g->regel3Links = 55;
        venster->toonGeopendeGids(std::move(g));
        for (int breedte : {1000, 800}) {
            venster->resize(breedte, 700);
            QTRY_COMPARE(venster->width(), breedte);
            KopBalk* kop = venster->kopBalk();
            QCOMPARE(kop->regel(0)->pos(), QPoint(33, 11));
            QCOMPARE(kop->regel(1)->pos(), QPoint(44, 51));
            QCOMPARE(kop->regel(2)->pos(), QPoint(55, 74));
        }
    }
};

QTEST_MAIN(TstStudentpagina)
#include "tst_studentpagina.moc"
