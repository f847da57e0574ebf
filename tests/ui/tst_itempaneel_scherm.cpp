// The property panel as the author sees it: for every kind the authoring page is shown with
// filled fields and a formatted comment, and the page's controls are checked to lie inside the
// panel without covering each other; the tool bands fit beside each other's buttons. The pictures
// are written to $KVP_SCREENSHOT_DIR, when set, to look at. At 800 pixels wide the
// sixteen buttons of the narrow-screen rule are hidden first.

#include "support/afdrukmap.h"
#include "vensterhulp.h"

#include "richtext/tekstdocument.h"
#include "ui/editor/rveditor.h"
#include "ui/main/bestandveld.h"
#include "ui/main/commentaareditor.h"
#include "ui/main/itempaneel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>

using namespace kvp;
using namespace kvp::test;

namespace {

/// A comment with a heading, a list, a table, a link and a picture, in the program's own format.
QByteArray opgemaaktCommentaar(const QString& naam) {
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    QTextCursor c(&doc);
    QTextCharFormat kop;
    kop.setFontWeight(QFont::Bold);
    kop.setForeground(QColor(0, 0, 255));
    kop.setFontPointSize(12);
    c.insertText(QStringLiteral("Opdracht: ") + naam, kop);
    c.insertBlock();
    c.insertText(QStringLiteral("Lees eerst de uitleg en werk dan de stappen af:"),
                 QTextCharFormat());
    c.insertBlock();
    c.createList(QTextListFormat::ListDisc);
    c.insertText(QStringLiteral("open het bestand"));
    c.insertBlock();
    QTextCharFormat schuin;
    schuin.setFontItalic(true);
    schuin.setForeground(QColor(128, 0, 0));
    c.insertText(QStringLiteral("kies het onderdeel"), schuin);
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    QImage beeld(48, 32, QImage::Format_RGB32);
    beeld.fill(QColor(255, 200, 0));
    QPainter(&beeld).fillRect(8, 8, 32, 16, QColor(0, 128, 0));
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("beeld.png")), beeld);
    c.insertImage(QStringLiteral("beeld.png"));
    c.insertText(QStringLiteral("  "));
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("http://www.example.org"));
    link.setFontUnderline(true);
    link.setForeground(QColor(0, 128, 0));
    c.insertText(QStringLiteral("meer uitleg"), link);
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    QTextTable* t = c.insertTable(2, 3);
    const char* cellen[] = {"x", "1", "2", "y", "3", "5"};
    for (int i = 0; i < 6; ++i)
        t->cellAt(i / 3, i % 3).firstCursorPosition().insertText(QLatin1String(cellen[i]));
    return bewaarDocument(doc);
}

/// The controls of a page or group that a user reads or uses (not the parts inside them).
QList<QWidget*> besturingVan(QWidget* vlak) {
    QList<QWidget*> uit;
    for (QWidget* w : vlak->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(vlak))
            continue;
        const bool soort = qobject_cast<QLabel*>(w) || qobject_cast<BestandVeld*>(w) ||
                           qobject_cast<QComboBox*>(w) || qobject_cast<QSpinBox*>(w) ||
                           qobject_cast<QPushButton*>(w) || qobject_cast<QAbstractButton*>(w);
        bool binnenAnder = false;
        for (QWidget* o = w->parentWidget(); o && o != vlak; o = o->parentWidget())
            binnenAnder |= qobject_cast<BestandVeld*>(o) || qobject_cast<QComboBox*>(o) ||
                           qobject_cast<QSpinBox*>(o);
        if (soort && !binnenAnder)
            uit << w;
    }
    return uit;
}

QRect rectIn(QWidget* w, QWidget* vlak) {
    return QRect(w->mapTo(vlak, QPoint(0, 0)), w->size());
}

/// Every control lies inside the area and no two cover each other.
void controleerIndeling(QWidget* vlak, const QString& wat) {
    const QList<QWidget*> besturing = besturingVan(vlak);
    for (int i = 0; i < besturing.size(); ++i) {
        const QRect r = rectIn(besturing[i], vlak);
        QVERIFY2(vlak->rect().contains(r),
                 qPrintable(wat + QLatin1Char(' ') + besturing[i]->objectName() +
                            QStringLiteral(" valt buiten")));
        // A label shows its whole text.
        if (auto* l = qobject_cast<QLabel*>(besturing[i]))
            QVERIFY2(l->width() >= l->sizeHint().width(),
                     qPrintable(wat + QStringLiteral(": ") + l->text()));
        for (int j = i + 1; j < besturing.size(); ++j)
            QVERIFY2(!r.intersects(rectIn(besturing[j], vlak)),
                     qPrintable(wat + QStringLiteral(": ") +
                                QLatin1String(besturing[i]->metaObject()->className()) +
                                QLatin1Char(' ') + besturing[i]->objectName() +
                                QStringLiteral(" / ") +
                                QLatin1String(besturing[j]->metaObject()->className()) +
                                QLatin1Char(' ') + besturing[j]->objectName()));
    }
}

bool beeldOpslaan(QWidget* w, const QString& naam) {
    return bewaarAfdrukAls(w->grab().toImage(), naam);
}

} // namespace

class TstItemPaneelScherm : public QObject {
    Q_OBJECT

private slots:
    void elkeSoort_data() {
        QTest::addColumn<int>("breedte");
        QTest::addColumn<int>("hoogte");
        QTest::newRow("1280x800") << 1280 << 800;
        QTest::newRow("800x600") << 800 << 600;
    }
    void elkeSoort() {
        QFETCH(int, breedte);
        QFETCH(int, hoogte);
        const int soorten[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 100};
        std::vector<Knoop> knopen;
        for (int s : soorten)
            knopen.push_back({QStringLiteral("Soort %1").arg(s), {}, s});
        auto gids = maakGids(knopen);
        for (tstarter* item : gids->wortel->kinderen) {
            item->heeftCommentaar = true;
            item->commentaar = tRVF{opgemaaktCommentaar(fromAnsi(item->naam))};
            item->telloxBestand = "C:\\Lessen\\statistiek\\lengtes klas 3.tlx";
            item->telloxIni = "C:\\Lessen\\tellox.ini";
            item->telloxOntop = "uitleg.rvf";
            item->telloxLes = "les1.les";
            item->startTellox = 6003;
            item->plotrixBestand = "grafiek.grf";
            item->startPlotrix = 2005;
            item->associatieBestand = "werkblad.doc";
            item->beeldGeluidBestand = "film.avi";
            item->extraProgramma = "C:\\Program Files\\Rekenen\\reken.exe";
            item->extraBestand = "som1.dat";
            item->gidsBestand = "hoofdstuk2.kvp";
            item->mindmapBestand = "begrippen.brm";
            item->lessenBestand = "vragen.les";
            item->kaartBestand = "nederland.map";
            item->kaartNummer = 3;
        }
        auto venster = maakVenster(true, {breedte, hoogte});
        venster->toonGeopendeGids(std::move(gids));
        ItemPaneel* paneel = venster->itemPaneel();
        if (breedte == 800)
            paneel->verbergKnoppenVoorSmalScherm();
        venster->FormResize();

        for (int s : soorten) {
            venster->treeView1()->setCurrentItem(
                zoek(*venster->treeView1(), QStringLiteral("Soort %1").arg(s)));
            QApplication::processEvents();
            const QString wat = QStringLiteral("soort %1 op %2x%3").arg(s).arg(breedte).arg(hoogte);
            // The picture first, so that it can be looked at when a check below fails.
            const QImage beeld = venster->grab().toImage();
            QVERIFY(bewaarAfdrukAls(
                beeld, QStringLiteral("paneel-%1-%2x%3").arg(s).arg(breedte).arg(hoogte)));
            QWidget* pagina = paneel->notebook2()->currentWidget();
            controleerIndeling(pagina, wat);
            controleerIndeling(paneel->panel12(), wat + QStringLiteral(" Panel12"));
            // The page stays inside the panel, the panel inside the window.
            QVERIFY(
                paneel->panel8()->rect().contains(rectIn(paneel->notebook2(), paneel->panel8())));
            QVERIFY(rectIn(paneel, venster.get()).right() < venster->width());
            // Every tool button that is not hidden sits inside its band.
            for (QToolBar* band : paneel->commentaarEditor()->CoolBar1()->findChildren<QToolBar*>())
                for (QAction* a : band->actions())
                    if (QWidget* w = band->widgetForAction(a); w && a->isVisible())
                        QVERIFY2(w->isVisible() && band->rect().contains(rectIn(w, band)),
                                 qPrintable(wat + QLatin1Char(' ') + w->objectName()));
            // Even on the small screen a few lines of the comment can be seen.
            QVERIFY(paneel->commentaarEditor()->editor()->height() >
                    4 * paneel->fontMetrics().lineSpacing());
        }
        // With the window as large as the screen, the comment shows more than a handful of
        // lines of its default font (10 points) also at 800x600.
        venster->resize(breedte, hoogte - 40);
        venster->FormResize();
        QApplication::processEvents();
        const QFontMetrics regel(paneel->commentaarEditor()->editor()->document()->defaultFont());
        const int regels =
            paneel->commentaarEditor()->editor()->viewport()->height() / regel.lineSpacing();
        QVERIFY2(
            regels >= 5,
            qPrintable(QStringLiteral("%1 lines at %2x%3").arg(regels).arg(breedte).arg(hoogte)));
        QVERIFY(beeldOpslaan(venster.get(),
                             QStringLiteral("commentaar-%1x%2").arg(breedte).arg(hoogte)));
    }

    void keuzelijstenPassen() {
        auto gids = maakGids({{QStringLiteral("Tellox"), {}, soortTellox}});
        auto venster = maakVenster(true, {800, 600});
        venster->toonGeopendeGids(std::move(gids));
        ItemPaneel* paneel = venster->itemPaneel();
        venster->treeView1()->setCurrentItem(zoek(*venster->treeView1(), QStringLiteral("Tellox")));
        QApplication::processEvents();
        // The kind box shows its longest entry in full.
        QComboBox* soort = paneel->comboBox4();
        const QString langste = QStringLiteral("Associaties (starten via file)");
        soort->setCurrentIndex(soort->findText(langste));
        QStyleOptionComboBox optie;
        optie.initFrom(soort);
        const QRect tekstvak = soort->style()->subControlRect(QStyle::CC_ComboBox, &optie,
                                                              QStyle::SC_ComboBoxEditField, soort);
        QVERIFY2(tekstvak.width() >= soort->fontMetrics().horizontalAdvance(langste),
                 qPrintable(QStringLiteral("%1 < %2")
                                .arg(tekstvak.width())
                                .arg(soort->fontMetrics().horizontalAdvance(langste))));
        QVERIFY(rectIn(soort, venster.get()).right() <
                rectIn(paneel->notebook2(), venster.get()).left());
        // The start-module list drops down with a limited number of rows and a scroll bar.
        auto* modules = paneel->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
        QVERIFY(modules && modules->count() > 15);
        modules->showPopup();
        QWidget* lijst = modules->view()->window();
        QVERIFY(lijst->isVisible());
        QVERIFY2(lijst->height() < 20 * modules->view()->sizeHintForRow(0),
                 qPrintable(QString::number(lijst->height())));
        QVERIFY(lijst->height() <= venster->screen()->availableGeometry().height() / 2 + 20);
        QVERIFY(beeldOpslaan(lijst, QStringLiteral("startmodules-lijst")));
        modules->hidePopup();
    }
};

QTEST_MAIN(TstItemPaneelScherm)
#include "tst_itempaneel_scherm.moc"
