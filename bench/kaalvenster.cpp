// The yardstick of the start-up measurement (bench/opstart.sh): a bare Qt program with what every
// window of the kind has, a QMainWindow with a menu bar and a QTreeWidget with a few entries,
// shown maximised over the whole screen. Runs until it is ended.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTreeWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow venster;
    QMenu* bestand = venster.menuBar()->addMenu(QStringLiteral("&Bestand"));
    bestand->addAction(QStringLiteral("&Openen..."));
    bestand->addAction(QStringLiteral("&Opslaan"));
    bestand->addSeparator();
    bestand->addAction(QStringLiteral("&Afsluiten"), &app, &QApplication::quit);
    venster.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&Info"));
    auto* boom = new QTreeWidget(&venster);
    boom->setHeaderHidden(true);
    for (int i = 1; i <= 10; ++i)
        new QTreeWidgetItem(boom, {QStringLiteral("Item %1").arg(i)});
    venster.setCentralWidget(boom);
    venster.setWindowTitle(QStringLiteral("Kaal venster"));
    // As the program does: without a window manager (Xvfb) "maximised" alone leaves the window at
    // its own size, so it is given the screen's available area first.
    if (const QScreen* scherm = QGuiApplication::primaryScreen())
        venster.setGeometry(scherm->availableGeometry());
    venster.showMaximized();
    return app.exec();
}
