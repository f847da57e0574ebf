// The look dialogs as the author sees them, at the two screen sizes the program is made for:
// "Titels en Vormgeving" on both tabs, the picture editor with a wide and with a tall picture, and
// "Beperking wijzigingsmogelijkheden", and the main window's header after its colour, two pictures
// and the clock's hands were changed through the header's pop-up. Each must fit the screen, and no
// caption may be cut off: every button, check box and label is at least as large as its text needs
// and lies inside its window. When $KVP_SCREENSHOT_DIR is set, the pictures are written there to
// look at.

#include "support/modaaldialoog.h"
#include "support/scriptdialogen.h"
#include "support/voorbeeldgids.h"
#include "vensterhulp.h"

#include "ui/look/analoogklok.h"
#include "ui/look/tform2.h"
#include "ui/look/tpictureform.h"
#include "ui/main/kopbalk.h"
#include "ui/main/trechtenform.h"
#include "ui/main/uiterlijk.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace kvp;
using namespace kvp::test;

namespace {

/// A picture with a frame and a diagonal, so that scaling shows.
QByteArray plaatje(QSize maat, QColor kleur, const char* formaat = "BMP") {
    QImage beeld(maat, QImage::Format_RGB32);
    beeld.fill(kleur);
    QPainter p(&beeld);
    p.setPen(QPen(Qt::black, 6));
    p.drawRect(beeld.rect().adjusted(3, 3, -3, -3));
    p.drawLine(0, 0, maat.width(), maat.height());
    p.end();
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, formaat);
    return uit;
}

/// The room a control's caption needs: for a push button its text lines (a button is free to be
/// wider than its style would make it), for a check box or a label what Qt asks for it.
QSize nodigVoorTekst(QWidget* w) {
    if (auto* knop = qobject_cast<QPushButton*>(w)) {
        const QFontMetrics fm(knop->font());
        const QStringList regels = knop->text().remove(QLatin1Char('&')).split(QLatin1Char('\n'));
        int breedte = 0;
        for (const QString& r : regels)
            breedte = qMax(breedte, fm.horizontalAdvance(r));
        return {breedte + 6, int(regels.size()) * fm.height() + 4};
    }
    if (qobject_cast<QCheckBox*>(w))
        return w->sizeHint();
    if (qobject_cast<QLabel*>(w))
        return w->minimumSizeHint();
    return {};
}

/// Every caption-bearing control is as large as its text needs and lies inside the window.
void geenAfgesnedenTekst(QWidget& venster, const QString& wat) {
    for (QWidget* w : venster.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&venster))
            continue;
        const QSize nodig = nodigVoorTekst(w);
        if (nodig.isEmpty())
            continue;
        const QString naam = w->objectName().isEmpty()
                                 ? QString::fromLatin1(w->metaObject()->className())
                                 : w->objectName();
        if (w->width() < nodig.width() || w->height() < nodig.height())
            QFAIL(qPrintable(QStringLiteral("%1: %2 is %3x%4, its text needs %5x%6")
                                 .arg(wat, naam)
                                 .arg(w->width())
                                 .arg(w->height())
                                 .arg(nodig.width())
                                 .arg(nodig.height())));
        const QRect plek(w->mapTo(&venster, QPoint(0, 0)), w->size());
        if (!venster.rect().contains(plek))
            QFAIL(qPrintable(QStringLiteral("%1: %2 lies outside the window").arg(wat, naam)));
    }
}

void bewaar(QWidget& venster, const QString& naam) {
    const QPixmap beeld = venster.grab();
    QVERIFY(!beeld.isNull());
    const QString map = qEnvironmentVariable("KVP_SCREENSHOT_DIR");
    if (map.isEmpty())
        return;
    QDir().mkpath(map);
    QVERIFY(beeld.save(QDir(map).filePath(naam)));
}

/// Shows a dialog at its natural size, no larger than the screen's room for a window.
void toon(QWidget& venster, QSize scherm, const QString& wat) {
    const QSize ruimte = scherm - QSize(16, 64); // frame, title bar and task bar
    const QSize maat = venster.sizeHint().expandedTo(venster.minimumSizeHint());
    if (maat.width() > ruimte.width() || maat.height() > ruimte.height())
        QFAIL(qPrintable(QStringLiteral("%1 needs %2x%3, the screen offers %4x%5")
                             .arg(wat)
                             .arg(maat.width())
                             .arg(maat.height())
                             .arg(ruimte.width())
                             .arg(ruimte.height())));
    venster.resize(maat);
    venster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&venster));
    QApplication::processEvents();
}

} // namespace

class TstVormgevingScherm : public QObject {
    Q_OBJECT

    static void schermen() {
        QTest::addColumn<QSize>("scherm");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("800x600") << QSize(800, 600);
    }

private slots:
    void initTestCase() { registreerLettertypen(); }

    void form2_data() { schermen(); }
    void form2() {
        QFETCH(QSize, scherm);
        const QString maat = QStringLiteral("%1x%2").arg(scherm.width()).arg(scherm.height());
        tstartplanning g;
        g.beeldLinksBmp = tbitmap{plaatje({188, 111}, QColor(255, 200, 0))};
        g.achtergrondJpg = tjpegplaatje{plaatje({320, 200}, QColor(0, 160, 80), "JPG")};
        g.updateAdres = "http://www.school.nl/kolverpad/wiskunde";
        TForm2 d;
        d.setFont(vensterLettertype());
        d.klok()->zetVasteTijd(QTime(10, 9, 30));
        d.vulUit(g);
        d.verwerkrechten(g.rechten);
        auto* a = d.findChild<QTabWidget*>(QStringLiteral("A"));
        toon(d, scherm, QStringLiteral("Titels en Vormgeving"));
        for (int tab : {1, 0}) {
            a->setCurrentIndex(tab);
            QApplication::processEvents();
            const QString naam = tab == 0 ? QStringLiteral("kop") : QStringLiteral("items");
            bewaar(d, QStringLiteral("tform2-%1-%2.png").arg(naam, maat));
            geenAfgesnedenTekst(d, QStringLiteral("TForm2 %1 at %2").arg(naam, maat));
        }
    }

    void pictureform_data() {
        QTest::addColumn<QSize>("scherm");
        QTest::addColumn<QSize>("beeld");
        QTest::newRow("wide 1280x800") << QSize(1280, 800) << QSize(600, 300);
        QTest::newRow("tall 1280x800") << QSize(1280, 800) << QSize(300, 600);
        QTest::newRow("wide 800x600") << QSize(800, 600) << QSize(600, 300);
        QTest::newRow("tall 800x600") << QSize(800, 600) << QSize(300, 600);
    }

    void pictureform() {
        QFETCH(QSize, scherm);
        QFETCH(QSize, beeld);
        Tpictureform f;
        f.setFont(vensterLettertype());
        f.zetBeeld(Beeld{tbitmap{plaatje(beeld, QColor(80, 160, 255))}, std::nullopt});
        f.zetDoelmaat({1264, 620});
        f.presenteer();
        toon(f, scherm, QStringLiteral("Picture Editor"));
        const QString wat = QStringLiteral("picture-%1x%2-%3x%4")
                                .arg(beeld.width())
                                .arg(beeld.height())
                                .arg(scherm.width())
                                .arg(scherm.height());
        bewaar(f, wat + QStringLiteral(".png"));
        geenAfgesnedenTekst(f, wat);
        QVERIFY(f.panel2()->rect().contains(f.paintBox1()->geometry()));
    }

    // The header after "Kleur kop", "Beeld Links", "Beeld Rechts" and a hand colour: the lines,
    // the pictures and the clock lie whole inside the header.
    void kop_data() { schermen(); }
    void kop() {
        QFETCH(QSize, scherm);
        ScriptDialogen d;
        auto v = maakVenster(true, scherm - QSize(16, 64));
        v->kopBalk()->klok()->zetVasteTijd(QTime(10, 9, 30));
        d.antwoord(QColor(255, 230, 150)); // Kleur kop
        d.antwoord(QColor(0, 120, 0));     // Kleur urenwijzer
        v->actie(Actie::Kleurkop1)->trigger();
        for (const char* commando : {"BeeldLinks1", "BeeldRechts1"}) {
            const QColor kleur = commando[5] == 'L' ? QColor(200, 80, 40) : QColor(40, 80, 200);
            BijModaal<Tpictureform> bij([&](Tpictureform& f) {
                f.zetBeeld(Beeld{tbitmap{plaatje({188, 111}, kleur)}, std::nullopt});
                f.accept();
            });
            v->findChild<QAction*>(QLatin1String(commando))->trigger();
            QVERIFY(bij.gezien);
        }
        v->actie(Actie::Kleururenwijzer2)->trigger();
        v->FormResize();
        QApplication::processEvents();
        const QString wat = QStringLiteral("kop-%1x%2").arg(scherm.width()).arg(scherm.height());
        bewaar(*v, wat + QStringLiteral(".png"));

        KopBalk* kop = v->kopBalk();
        const QRect binnen = kop->panel7()->rect();
        QList<QWidget*> delen{kop->image1(), kop->image3(), kop->notebook3()};
        for (int i = 0; i < 3; ++i)
            delen << kop->regel(i);
        for (QWidget* w : delen) {
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
            QVERIFY2(binnen.contains(w->geometry()),
                     qPrintable(wat + QLatin1Char(' ') + w->objectName()));
        }
        for (int i = 0; i < 3; ++i)
            QVERIFY(kop->regel(i)->width() >= kop->regel(i)->sizeHint().width());
        // The pictures and the clock do not cover each other.
        QVERIFY(!kop->image1()->geometry().intersects(kop->image3()->geometry()));
        QVERIFY(!kop->image3()->geometry().intersects(kop->notebook3()->geometry()));
    }

    void rechtenform_data() { schermen(); }
    void rechtenform() {
        QFETCH(QSize, scherm);
        Trechtenform f;
        f.setFont(vensterLettertype());
        std::array<bool, 17> r;
        r.fill(true);
        r[6] = r[8] = false;
        f.prepareform(r);
        toon(f, scherm, QStringLiteral("Trechtenform"));
        const QString wat =
            QStringLiteral("rechten-%1x%2").arg(scherm.width()).arg(scherm.height());
        bewaar(f, wat + QStringLiteral(".png"));
        geenAfgesnedenTekst(f, wat);
    }
};

QTEST_MAIN(TstVormgevingScherm)
#include "tst_vormgeving_scherm.moc"
