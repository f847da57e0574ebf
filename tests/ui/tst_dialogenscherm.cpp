// The windows that come and go over the main window, as a user sees them: the progress of a
// drive search with its cancel button, the notice of an item that could not be started, a file
// dialog in Dutch, the manual's window and the text editor centred on the main window. Each is
// checked for what a user relies on, and its picture is written to $KVP_SCREENSHOT_DIR when that
// is set (scripts/screenshots.sh runs this program on a virtual display).

#include "support/scriptdialogen.h"
#include "vensterhulp.h"

#include "platform/paden.h"
#include "settings/schijfzoeken.h"
#include "ui/editor/trichviewform.h"
#include "ui/look/tform2.h"
#include "ui/look/tpictureform.h"
#include "ui/main/hulpvenster.h"
#include "ui/main/startmelding.h"
#include "ui/main/studentpagina.h"
#include "ui/main/vensterdialogen.h"
#include "ui/main/vertalingen.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <atomic>

using namespace kvp;
using namespace kvp::test;

namespace {

void bewaarAfdruk(QWidget* w, const QString& naam) {
    if (!qEnvironmentVariableIsSet("KVP_SCREENSHOT_DIR"))
        return;
    const QDir map(qEnvironmentVariable("KVP_SCREENSHOT_DIR"));
    QDir().mkpath(map.path());
    QVERIFY(w->grab().save(map.filePath(naam + QStringLiteral(".png"))));
}

/// The whole screen as the user sees it (main window and what lies over it), on a real display;
/// offscreen only the window itself.
void bewaarScherm(QWidget* venster, const QString& naam) {
    if (!qEnvironmentVariableIsSet("KVP_SCREENSHOT_DIR"))
        return;
    const QDir map(qEnvironmentVariable("KVP_SCREENSHOT_DIR"));
    QDir().mkpath(map.path());
    QScreen* scherm = venster->screen();
    QPixmap beeld = scherm->grabWindow(0);
    if (beeld.isNull())
        beeld = venster->grab();
    QVERIFY(beeld.save(map.filePath(naam + QStringLiteral(".png"))));
}

/// Runs `stap` once `klaar` holds, from the event loop of whatever modal window is open then.
void zodra(std::function<bool()> klaar, std::function<void()> stap) {
    auto* klok = new QTimer;
    QObject::connect(klok, &QTimer::timeout, klok, [klok, klaar, stap] {
        if (!klaar())
            return;
        klok->stop();
        klok->deleteLater();
        stap();
    });
    klok->start(20);
}

QSize schermMaat() {
    return QGuiApplication::primaryScreen()->availableGeometry().size();
}

} // namespace

class TstDialogenScherm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { laadQtVertalingen(); }

    void voortgangVanHetZoekenIsTeAnnuleren() {
        VensterDialogen dialogen;
        Dialogen* vorige = installeerDialogen(&dialogen);
        auto venster = maakVenster(true, schermMaat());
        std::atomic<bool> gestopt{false};
        QString tekst;
        bool annuleerKnop = false;
        // The user looks at the dialog and presses "Annuleren".
        zodra(
            [] {
                return qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()) != nullptr;
            },
            [&] {
                auto* voortgang = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
                tekst = voortgang->labelText();
                for (QPushButton* b : voortgang->findChildren<QPushButton*>())
                    if (b->text() == QLatin1String("Annuleren")) {
                        annuleerKnop = true;
                        bewaarScherm(venster.get(), QStringLiteral("voortgang-zoeken"));
                        b->click();
                    }
            });
        // Work that runs until it is told to stop, as a search of a large disk would.
        const bool klaar =
            dialogen.langWerk(QStringLiteral("Kolverpad zoekt TELLOX.EXE op de vaste schijven..."),
                              [&](const std::atomic<bool>& stoppen) {
                                  while (!stoppen)
                                      QThread::yieldCurrentThread();
                                  gestopt = true;
                              });
        installeerDialogen(vorige);
        QVERIFY(annuleerKnop);
        QVERIFY(!klaar);
        QVERIFY(gestopt);
        QVERIFY(tekst.contains(QStringLiteral("TELLOX.EXE")));
        // The interface thread went on working all the time: nothing is left over.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QApplication::overrideCursor());
    }

    void snelWerkToontNiets() {
        VensterDialogen dialogen;
        // Every window shown while the work runs, whenever it appears.
        struct Toonwachter : QObject {
            QStringList getoond;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() == QEvent::Show && o->isWidgetType() &&
                    static_cast<QWidget*>(o)->isWindow())
                    getoond << QString::fromLatin1(o->metaObject()->className());
                return false;
            }
        } wachter;
        qApp->installEventFilter(&wachter);
        int teller = 0;
        const bool klaar =
            dialogen.langWerk(QStringLiteral("snel"), [&](const std::atomic<bool>&) { ++teller; });
        qApp->removeEventFilter(&wachter);
        QVERIFY(klaar);
        QCOMPARE(teller, 1);
        QCOMPARE(wachter.getoond, QStringList());
    }

    void meldingOpDeLeerlingpagina() {
        auto venster = maakVenster(true, schermMaat());
        auto g =
            maakGids({{QStringLiteral("Info")}, {QStringLiteral("Verslag"), {}, soortAssociatie}});
        g->wortel->kinderen[1]->associatieBestand = "C:\\lessen\\verslag.doc";
        venster->toonGeopendeGids(std::move(g));
        venster->tabSet1()->setCurrentIndex(1);
        ItemBoom* boom = venster->treeView2();
        boom->setCurrentItem(zoek(*boom, QStringLiteral("Verslag")));
        venster->TreeView2DblClick();
        auto* melding = venster->studentPagina()->findChild<StartMelding*>();
        QVERIFY(melding && melding->isVisible());
        QVERIFY(melding->text().contains(QStringLiteral("verslag.doc")));
        // Inside the page, readable: the whole text fits in the box.
        QVERIFY(venster->studentPagina()->rect().contains(melding->geometry()));
        QVERIFY(melding->height() >= melding->heightForWidth(melding->width()));
        bewaarAfdruk(
            venster.get(),
            QStringLiteral("melding-%1x%2").arg(schermMaat().width()).arg(schermMaat().height()));
    }

    void bestandsvensterInHetNederlands() {
        VensterDialogen dialogen;
        QStringList teksten;
        zodra(
            [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
            [&] {
                auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                for (QLabel* l : d->findChildren<QLabel*>())
                    teksten << l->text();
                for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
                    teksten << b->text();
                bewaarAfdruk(d, QStringLiteral("bestandsvenster-nl"));
                d->reject();
            });
        Dialogen::BestandVraag vraag;
        vraag.titel = QStringLiteral("Openen");
        vraag.filter = QStringLiteral("Kolverpadbestand(*.KVP)|*.KVP|All files(*.*)|*.*");
        vraag.beginMap = QString::fromStdString(windowsPath(QDir::tempPath()).c_str());
        QVERIFY(!dialogen.openBestand(vraag));
        // Qt's own labels speak Dutch like the title.
        QVERIFY2(teksten.contains(QStringLiteral("Annuleren")),
                 qPrintable(teksten.join(QLatin1Char('|'))));
        QVERIFY(!teksten.contains(QStringLiteral("Cancel")));
        QVERIFY(!teksten.contains(QStringLiteral("Look in:")));
    }

    void handleidingInEenEigenVenster() {
        auto venster = maakVenster(true, schermMaat());
        venster->actie(Actie::Help2)->trigger();
        auto* hulp = venster->findChild<HulpVenster*>();
        QVERIFY(hulp && hulp->isVisible());
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(hulp->geometry()));
        QVERIFY(hulp->browser()->document()->toPlainText().contains(QStringLiteral("Kolverpad")));
        bewaarAfdruk(hulp, QStringLiteral("handleiding-%1x%2")
                               .arg(schermMaat().width())
                               .arg(schermMaat().height()));
    }

    void helpVanEenDialoogStaatVoorDeDialoog_data() {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("onderwerp");
        QTest::newRow("Titels en Vormgeving")
            << QStringLiteral("vormgeving") << QStringLiteral("vormgeving");
        QTest::newRow("Picture Editor") << QStringLiteral("plaatjes") << QStringLiteral("plaatjes");
    }
    void helpVanEenDialoogStaatVoorDeDialoog() {
        QFETCH(QString, soort);
        QFETCH(QString, onderwerp);
        VensterDialogen echte;
        Dialogen* vorige = installeerDialogen(&echte);
        auto venster = maakVenster(true, schermMaat());
        std::unique_ptr<QDialog> dialoog;
        if (soort == QStringLiteral("vormgeving"))
            dialoog = std::make_unique<TForm2>(venster.get());
        else
            dialoog = std::make_unique<Tpictureform>(venster.get());
        HulpVenster* hulp = nullptr;
        bool bereikbaar = false;
        QTimer::singleShot(0, [&] {
            const QString naam = soort == QStringLiteral("vormgeving") ? QStringLiteral("Help")
                                                                       : QStringLiteral("BitBtn1");
            dialoog->findChild<QPushButton*>(naam)->click();
            hulp = dialoog->findChild<HulpVenster*>();
            // A window of the open modal dialog takes input; one of the main window would not.
            bereikbaar = hulp && hulp->isVisible() && hulp->parentWidget() == dialoog.get() &&
                         QApplication::activeModalWidget() == dialoog.get();
            if (hulp)
                bewaarScherm(hulp, QStringLiteral("help-%1").arg(soort));
            dialoog->reject();
        });
        dialoog->exec();
        installeerDialogen(vorige);
        QVERIFY(hulp);
        QVERIFY(bereikbaar);
        QCOMPARE(hulp->browser()->source().fragment(), onderwerp);
        // The section is there and the view stands at it.
        QVERIFY(hulp->browser()->verticalScrollBar()->value() > 0);
    }

    void tekstverwerkerMiddenOpHetHoofdvenster() {
        ScriptDialogen script;
        auto venster = maakVenster(true, schermMaat());
        venster->move(0, 0);
        QRect plek;
        QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
        QTimer::singleShot(0, [&] {
            Trichviewform& v = tekstverwerker();
            QVERIFY(QTest::qWaitForWindowExposed(&v));
            plek = v.frameGeometry();
            bewaarScherm(
                venster.get(),
                QStringLiteral("tekstverwerker-%1x%2").arg(scherm.width()).arg(scherm.height()));
            v.close();
        });
        toonTekstverwerker(venster.get());
        QVERIFY(!plek.isEmpty());
        QVERIFY2(scherm.contains(plek), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                       .arg(plek.x())
                                                       .arg(plek.y())
                                                       .arg(plek.width())
                                                       .arg(plek.height())));
        const QPoint verschil = plek.center() - venster->frameGeometry().center();
        // Centred (within rounding, or as close as the screen's edge allows).
        QVERIFY2(verschil.manhattanLength() <= 2 || plek.width() >= scherm.width() - 2 ||
                     plek.height() >= scherm.height() - 2,
                 qPrintable(QStringLiteral("%1,%2").arg(verschil.x()).arg(verschil.y())));
        geefTekstverwerkerVrij();
    }
};

QTEST_MAIN(TstDialogenScherm)
#include "tst_dialogenscherm.moc"
