#pragma once
// Runs the kvp command-line program of this build, as an administrator would.

#include <QProcess>
#include <QSignalSpy>
#include <QStringList>

namespace kvp::test {

struct Uitslag {
    int code = -1; ///< -1 when the program did not end normally (or not in time)
    QByteArray uit, fout;
};

/// The environment kvp runs in under a test: without a Wine prefix the only drive is Z: -> /, as
/// in the test process, so host paths have a Windows form; the local test server is reached
/// without a proxy.
inline QProcessEnvironment kvpOmgeving() {
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert(QStringLiteral("WINEPREFIX"), QStringLiteral("/nonexistent-kvp-prefix"));
    omgeving.insert(QStringLiteral("no_proxy"), QStringLiteral("127.0.0.1,localhost"));
    return omgeving;
}

/// Runs kvp (in kvpOmgeving) and waits with the event loop turning, so a server in the test
/// process can answer it.
inline Uitslag voerKvpUit(const QStringList& argumenten) {
    QProcess p;
    p.setProcessEnvironment(kvpOmgeving());
    QSignalSpy klaar(&p, &QProcess::finished);
    p.start(QStringLiteral(KVP_BINARY_DIR "/src/app/kvp"), argumenten);
    if (!klaar.wait(120000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

} // namespace kvp::test
