// The application entry: installs the dialogs, creates the main window and runs the message loop
// until the main window closes.
//
// KOLVERPAD_SCREENSHOT=name.png saves a picture of the window shortly after start-up and quits;
// KOLVERPAD_SCREENSHOT_PAGINA chooses what it shows: "maak" (the window as it started, the
// default), "student" (the student page) or "voor" (the front page, as after a start without a
// guide), or one of the path dialogs over the window: "locaties" ("Plek Basissoftware"),
// "relatief" ("Relatieve paden") or "aanpassen" ("Paden aanpassen").

#include "platform/internet.h"
#include "ui/editor/richviewacties.h"
#include "ui/look/analoogklok.h"
#include "ui/main/gidscommandos.h"
#include "ui/main/kopbalk.h"
#include "ui/main/tform3.h"
#include "ui/main/tstarterform.h"
#include "ui/main/vensterdialogen.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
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
    return std::nullopt;
}

/// Opens a dialog from the menu and saves it once it shows, then ends the program.
void maakDialoogafdruk(kvp::TstarterForm& venster, const QString& bestand, kvp::Actie actie) {
    QTimer::singleShot(400, &venster, [&venster, bestand, actie] {
        // Runs inside the dialog's own event loop.
        QTimer::singleShot(400, &venster, [bestand] {
            QWidget* dialoog = QApplication::activeModalWidget();
            const bool gelukt = dialoog && dialoog->grab().save(bestand);
            if (dialoog)
                dialoog->close();
            QApplication::exit(gelukt ? 0 : 1);
        });
        venster.actie(actie)->trigger();
    });
}

/// Saves the window after it has settled, then ends the program.
void maakSchermafdruk(kvp::TstarterForm& venster, const QString& bestand, const QString& pagina) {
    if (const std::optional<kvp::Actie> actie = dialoogActie(pagina)) {
        maakDialoogafdruk(venster, bestand, *actie);
        return;
    }
    QTimer::singleShot(400, &venster, [&venster, bestand, pagina] {
        // A fixed time keeps pictures of the clock comparable.
        venster.kopBalk()->klok()->zetVasteTijd(QTime(10, 9, 30));
        if (pagina == QLatin1String("student") && venster.tabSet1()->isVisible())
            venster.tabSet1()->setCurrentIndex(1);
        else if (pagina == QLatin1String("voor"))
            venster.toonVoorpagina();
        QTimer::singleShot(300, &venster, [&venster, bestand] {
            const bool gelukt = venster.grab().save(bestand);
            QApplication::exit(gelukt ? 0 : 1);
        });
    });
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kolverpad"));

    kvp::VensterDialogen dialogen;
    kvp::installeerDialogen(&dialogen);

    int uitkomst = 0;
    {
        // The long-lived windows, in this order: the main window, the rich-text action set of
        // the editors, the locations dialog.
        kvp::TstarterForm venster;
        kvp::richViewActies();
        kvp::TForm3 form3(&venster);
        venster.commandos().zetLocatieDialoog(&form3);
        QStringList argumenten = QApplication::arguments();
        argumenten.removeFirst();
        venster.zetArgumenten(argumenten);
        if (const QScreen* scherm = QGuiApplication::primaryScreen())
            venster.setGeometry(scherm->availableGeometry());
        venster.showMaximized();

        const QString afdruk = qEnvironmentVariable("KOLVERPAD_SCREENSHOT");
        if (!afdruk.isEmpty())
            maakSchermafdruk(venster, afdruk, qEnvironmentVariable("KOLVERPAD_SCREENSHOT_PAGINA"));
        uitkomst = app.exec();
        kvp::sluitInternet(); // while the application still runs
    }
    kvp::installeerDialogen(nullptr);
    return uitkomst;
}
