/*
 * Gives a test a scratch desktop environment. The constructor points HOME and the XDG user folders
 * into a temporary folder and unsets session variables through zet, which saves every old value in
 * oud_ first. draai runs a tool found on PATH and collects its exit code and output.
 */
#include "support/tijdelijkbureaublad.h"

#include <QProcess>
#include <QStandardPaths>

namespace kvp::test {

TijdelijkBureaublad::TijdelijkBureaublad() {
    zet("HOME", map_.path().toUtf8());
    zet("XDG_DATA_HOME", dataMap().toUtf8());
    zet("XDG_CONFIG_HOME", configMap().toUtf8());
    for (const char* naam :
         {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_CURRENT_DESKTOP",
          "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
          "XDG_DATA_DIRS", "XDG_CONFIG_DIRS", "WINEPREFIX", "KOLVERPAD_WINE"})
        zet(naam, {});
}

TijdelijkBureaublad::~TijdelijkBureaublad() {
    // Walks backwards so that a variable set more than once ends with the value saved before the
    // first change.
    for (auto it = oud_.crbegin(); it != oud_.crend(); ++it) {
        if (it->second.isNull())
            qunsetenv(it->first.constData());
        else
            qputenv(it->first.constData(), it->second);
    }
}

void TijdelijkBureaublad::zet(const char* naam, const QByteArray& waarde) {
    // A null QByteArray records that the variable was unset, which the destructor checks with
    // isNull.
    oud_.append({QByteArray(naam), qEnvironmentVariableIsSet(naam) ? qgetenv(naam) : QByteArray()});
    // An empty value unsets the variable, so zet(naam, {}) removes it rather than setting it to an
    // empty string.
    if (waarde.isEmpty())
        qunsetenv(naam);
    else
        qputenv(naam, waarde);
}

TijdelijkBureaublad::Uitkomst TijdelijkBureaublad::draai(const QString& programma,
                                                         const QStringList& argumenten) {
    Uitkomst u;
    // Searched on the PATH in force now, including any changes made through zet.
    const QString pad = QStandardPaths::findExecutable(programma);
    if (pad.isEmpty()) {
        u.fout = programma + QStringLiteral(" is not installed");
        return u;
    }
    QProcess p;
    p.start(pad, argumenten);
    // A timeout of -1 waits without limit, so a tool that never ends hangs the test.
    if (!p.waitForStarted(-1) || !p.waitForFinished(-1)) {
        u.fout = p.errorString();
        return u;
    }
    // A crash yields code -1, the same as a tool that cannot start.
    u.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    u.uit = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    u.fout = QString::fromUtf8(p.readAllStandardError()).trimmed();
    return u;
}

} // namespace kvp::test
