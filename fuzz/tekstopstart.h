#pragma once
// What the rich-text fuzz targets share: a GUI application without a display (pictures and fonts
// need one), Qt's messages silenced (decoders complain loudly about damaged data), and fontconfig
// left out of the leak report. Included by one source file of each target.

#include <QGuiApplication>

namespace kvp::fuzz {

inline void stil(QtMsgType, const QMessageLogContext&, const QString&) {}

/// Creates the application once, named after the target.
inline void startTekstFuzzer(const char* naam) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(stil);
    static int argc = 1;
    static QByteArray naamBytes(naam);
    static char* argv[] = {naamBytes.data(), nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

} // namespace kvp::fuzz

// Qt's font database keeps fontconfig's patterns for the life of the process; fontconfig does not
// free them, which the leak checker would report after the first input that lays out text.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
