// The application entry: installs the dialogs, creates the main window and runs the message loop
// until the main window closes.
//
// KOLVERPAD_SCREENSHOT=name.png saves a picture of the window shortly after start-up and quits;
// KOLVERPAD_SCREENSHOT_PAGINA chooses what it shows: "maak" (the authoring page, the default),
// "student" (the student page) or "voor" (the front page, as after a start without a guide).

#include "ui/main/analoogklok.h"
#include "ui/main/kopbalk.h"
#include "ui/main/tstarterform.h"
#include "ui/main/vensterdialogen.h"

#include <QApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>

namespace {

/// Saves the window after it has settled, then ends the program.
void maakSchermafdruk(kvp::TstarterForm& venster, const QString& bestand, const QString& pagina) {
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
        kvp::TstarterForm venster;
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
    }
    kvp::installeerDialogen(nullptr);
    return uitkomst;
}
