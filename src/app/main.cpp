// The application entry: creates the main window and runs the message loop.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kolverpad"));
    QMainWindow venster;
    venster.setWindowTitle(QStringLiteral("Kolverpad"));
    venster.resize(1024, 700);
    venster.show();
    return app.exec();
}
