// Writes the demo guide of Kolverpad into a folder (see demogidsen.h). The build runs it, so the
// demo is always written by the program's own code in the current file format.
//
// Usage: kvp_maakdemo FOLDER

#include "demogidsen.h"

#include "platform/fout.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    // The pictures are drawn off screen: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "gebruik: kvp_maakdemo MAP\n");
        return 2;
    }
    try {
        kvp::demo::schrijfDemo(QString::fromLocal8Bit(argv[1]));
    } catch (const kvp::Fout& fout) {
        std::fprintf(stderr, "kvp_maakdemo: %s\n", qPrintable(fout.melding()));
        return 1;
    }
    return 0;
}
