// The application entry: installs the dialogs, creates the main window and runs the message loop
// until the main window closes.
//
// KOLVERPAD_SCREENSHOT=name.png saves a picture of the window shortly after start-up and quits;
// KOLVERPAD_SCREENSHOT_PAGINA chooses what it shows: "maak" (the window as it started, the
// default), "student" (the student page) or "voor" (the front page, as after a start without a
// guide), or one of the path dialogs over the window: "locaties" ("Plek Basissoftware"),
// "relatief" ("Relatieve paden") or "aanpassen" ("Paden aanpassen"), "overzicht" ("Overzicht
// maken"), "fontachtergrond" ("Aanpassen font en achtergrond"), "einddatum" ("Einddatum") or
// "kopieer" ("Kopieer vanuit andere kolverpad"), "controle" ("Resultaten controle", the file
// check's report); "overzichtvenster" answers "Overzicht maken" with
// OK and shows the overview in the editor window; "bewerken" moves the selected item down and
// shows the menu "Bewerken" naming that step, the title marked as unsaved (the whole screen);
// "lettertype" ("Font titel": the font dialog), "zip" ("Zipbestand maken"), "updateadres"
// ("Update adres"), "kalender" ("Einddatum" with its calendar open); "melding" saves the message
// that start-up shows (an expired guide's); "tellox" selects the first Tellox item and shows the
// authoring page with its properties.

#include "core/tstarter.h"
#include "platform/internet.h"
#include "ui/look/analoogklok.h"
#include "ui/main/gidscommandos.h"
#include "ui/main/itemboom.h"
#include "ui/main/itempaneel.h"
#include "ui/main/kopbalk.h"
#include "ui/main/tstarterform.h"
#include "ui/main/vensterdialogen.h"
#include "ui/main/vertalingen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <optional>

namespace {

/// The menu item whose dialog a screenshot shows, if any.
std::optional<kvp::Actie> dialoogActie(const QString& pagina) {
    if (pagina == QLatin1String("locaties"))
        return kvp::Actie::Inifile1;
    if (pagina == QLatin1String("relatief"))
        return kvp::Actie::Verandermappen1;
    if (pagina == QLatin1String("aanpassen"))
        return kvp::Actie::Padenaanpassen1;
    if (pagina == QLatin1String("snelkoppeling"))
        return kvp::Actie::Snelkoppelingmaken1;
    if (pagina == QLatin1String("overzicht") || pagina == QLatin1String("overzichtvenster"))
        return kvp::Actie::Overzichtmaken1;
    if (pagina == QLatin1String("fontachtergrond"))
        return kvp::Actie::Aanpassenfontenachtergrond1;
    if (pagina == QLatin1String("einddatum") || pagina == QLatin1String("kalender"))
        return kvp::Actie::Eindatum1;
    if (pagina == QLatin1String("kopieer"))
        return kvp::Actie::Kopieervanafanderekolverpad1;
    if (pagina == QLatin1String("controle"))
        return kvp::Actie::Test1;
    if (pagina == QLatin1String("lettertype"))
        return kvp::Actie::Fonttitel1;
    if (pagina == QLatin1String("zip"))
        return kvp::Actie::Zipbestandmaken1;
    if (pagina == QLatin1String("updateadres"))
        return kvp::Actie::Updateadres1;
    return std::nullopt;
}

/// Opens a dialog from the menu (or, without an item, waits for one that start-up shows) and
/// saves it once it shows, then ends the program. With `verder` the dialog is answered with OK
/// and the window it leads to is saved instead.
void maakDialoogafdruk(kvp::TstarterForm& venster, const QString& bestand,
                       std::optional<kvp::Actie> actie, bool verder = false,
                       bool kalender = false) {
    QTimer::singleShot(400, &venster, [&venster, bestand, actie, verder, kalender] {
        if (verder) {
            QTimer::singleShot(400, &venster, [bestand] {
                // A question is answered with its default button, a dialog with OK.
                if (auto* vraag = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    vraag && vraag->defaultButton())
                    vraag->defaultButton()->click();
                else if (auto* dialoog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    dialoog->accept();
                // Runs inside the next window's own event loop.
                QTimer::singleShot(1200, qApp, [bestand] {
                    QWidget* scherm = QApplication::activeModalWidget();
                    const bool gelukt = scherm && scherm->grab().save(bestand);
                    if (scherm)
                        scherm->close();
                    QApplication::exit(gelukt ? 0 : 1);
                });
            });
            venster.actie(*actie)->trigger();
            return;
        }
        // Runs inside the dialog's own event loop. A command that works first (the file check)
        // shows a progress window before its dialog: that one is passed by.
        auto* wacht = new QTimer(&venster);
        wacht->setInterval(100);
        QObject::connect(
            wacht, &QTimer::timeout, &venster, [bestand, wacht, kalender, tikken = 0]() mutable {
                QWidget* dialoog = QApplication::activeModalWidget();
                // Half a second to settle; after half a minute without the dialog it gives up.
                ++tikken;
                // With `kalender` the date field's calendar is opened first (a click on its
                // arrow).
                if (kalender && dialoog && tikken == 3)
                    if (auto* datum = dialoog->findChild<QDateTimeEdit*>()) {
                        const QPointF pijl(datum->width() - 8, datum->height() / 2);
                        QMouseEvent druk(QEvent::MouseButtonPress, pijl, datum->mapToGlobal(pijl),
                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                        QApplication::sendEvent(datum, &druk);
                    }
                const bool klaar =
                    dialoog && !qobject_cast<QProgressDialog*>(dialoog) && tikken > 4;
                if (!klaar && tikken < 300)
                    return;
                wacht->stop();
                QScreen* scherm = dialoog ? dialoog->screen() : nullptr;
                const bool gelukt =
                    klaar &&
                    (kalender && scherm ? scherm->grabWindow(0) : dialoog->grab()).save(bestand);
                if (dialoog)
                    dialoog->close();
                QApplication::exit(gelukt ? 0 : 1);
            });
        wacht->start();
        if (actie)
            venster.actie(*actie)->trigger();
    });
}

/// Selects the first item of the tree that starts Tellox, so the panel shows its page.
void kiesEersteTelloxItem(kvp::TstarterForm& venster) {
    QTreeWidget* boom = venster.treeView1();
    boom->expandAll();
    for (QTreeWidgetItemIterator i(boom); *i; ++i) {
        boom->setCurrentItem(*i);
        if (venster.itemPaneel()->comboBox4()->currentIndex() == kvp::soortTellox)
            return;
    }
}

/// Saves the window after it has settled, then ends the program.
void maakSchermafdruk(kvp::TstarterForm& venster, const QString& bestand, const QString& pagina) {
    if (const std::optional<kvp::Actie> actie = dialoogActie(pagina)) {
        maakDialoogafdruk(venster, bestand, *actie,
                          pagina == QLatin1String("overzichtvenster") ||
                              pagina == QLatin1String("zip"),
                          pagina == QLatin1String("kalender"));
        return;
    }
    if (pagina == QLatin1String("melding")) {
        maakDialoogafdruk(venster, bestand, std::nullopt);
        return;
    }
    QTimer::singleShot(400, &venster, [&venster, bestand, pagina] {
        // A fixed time keeps pictures of the clock comparable.
        venster.kopBalk()->klok()->zetVasteTijd(QTime(10, 9, 30));
        if (pagina == QLatin1String("student") && venster.tabSet1()->isVisible())
            venster.tabSet1()->setCurrentIndex(1);
        else if (pagina == QLatin1String("voor"))
            venster.toonVoorpagina();
        else if (pagina == QLatin1String("tellox"))
            kiesEersteTelloxItem(venster);
        const bool menu = pagina == QLatin1String("bewerken");
        if (menu) {
            if (auto* omlaag = venster.findChild<QPushButton*>(QStringLiteral("SpeedButton3")))
                omlaag->click();
            QMenuBar* balk = venster.menuBar();
            balk->setActiveAction(venster.actie(kvp::Actie::Bewerken1));
        }
        QTimer::singleShot(300, &venster, [&venster, bestand, menu] {
            // An open menu is a window of its own: the whole screen shows it with the window.
            QScreen* scherm = venster.screen();
            const QPixmap beeld = menu && scherm ? scherm->grabWindow(0) : venster.grab();
            QApplication::exit(beeld.save(bestand) ? 0 : 1);
        });
    });
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kolverpad"));
    kvp::laadQtVertalingen();

    kvp::VensterDialogen dialogen;
    kvp::installeerDialogen(&dialogen);

    int uitkomst = 0;
    {
        // The main window's frame goes on the screen first; its pages are made right after,
        // before anything is painted. The other windows and dialogs are made on first use.
        kvp::TstarterForm venster(nullptr, kvp::TstarterForm::Opbouw::naTonen);
        QStringList argumenten = QApplication::arguments();
        argumenten.removeFirst();
        venster.zetArgumenten(argumenten);
        if (const QScreen* scherm = QGuiApplication::primaryScreen())
            venster.setGeometry(scherm->availableGeometry());
        venster.showMaximized();
        venster.bouwAf();

        const QString afdruk = qEnvironmentVariable("KOLVERPAD_SCREENSHOT");
        if (!afdruk.isEmpty())
            maakSchermafdruk(venster, afdruk, qEnvironmentVariable("KOLVERPAD_SCREENSHOT_PAGINA"));
        uitkomst = app.exec();
        kvp::sluitInternet(); // while the application still runs
    }
    kvp::installeerDialogen(nullptr);
    return uitkomst;
}
