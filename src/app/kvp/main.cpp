// kvp: the command-line companion for administrators and for checking guide files.
//   kvp new FILE         writes a new default guide (version 41)
//   kvp resave IN OUT    reads IN (any version) and writes it as version 41
//   kvp dump FILE        prints the guide as JSON
//   kvp cmdline FILE [--programmamap DIR]   the command line of every item, in tree order
//   kvp open URL         prints the guide at a web address as JSON
//   kvp openmet PROGRAM FILE   opens FILE with PROGRAM as a registered file type does
//   kvp overview GUIDE OUT [--comments on|off] [--files on|off] [--ontop on|off] [--linked on|off]
//                        writes the guide's overview as HTML, PDF, ODF or text (by OUT's extension)
//   kvp check GUIDE [--programmamap DIR]   the file check's report, exit 1 when it has lines
//   kvp zip GUIDE [--programmamap DIR]     checks, then packs the guide into the zip beside it
//   kvp update GUIDE     updates the guide from its update address
//   kvp web GUIDE OUTDIR|OUT.zip   publishes the guide as a web site, or as a SCORM 1.2 package
// Warnings go to stderr as "warning: <text>"; an error prints "error: <message>" (and its
// technical side as "detail: <text>") and exits 1.

#include "opdrachten.h"

#include "platform/fout.h"
#include "platform/internet.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

namespace {

void meldFout(const QByteArray& melding, const QByteArray& details = {}) {
    QByteArray regel = "error: " + melding + '\n';
    if (!details.isEmpty())
        regel += "detail: " + details + '\n';
    std::fwrite(regel.constData(), 1, regel.size(), stderr);
}

int gebruik() {
    QByteArray tekst = "usage:";
    for (const kvp::cli::Opdracht& o : kvp::cli::opdrachten())
        tekst += QByteArray("\n  kvp ") + o.naam + ' ' + o.gebruik;
    tekst += '\n';
    std::fwrite(tekst.constData(), 1, tekst.size(), stderr);
    return 2;
}

/// The sub-command named by the first argument; none when there is no such one.
const kvp::cli::Opdracht* zoekOpdracht(int argc, char* argv[]) {
    if (argc < 2)
        return nullptr;
    for (const kvp::cli::Opdracht& o : kvp::cli::opdrachten())
        if (std::strcmp(argv[1], o.naam) == 0)
            return &o;
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    const kvp::cli::Opdracht* gevonden = zoekOpdracht(argc, argv);
    // Laying out text needs fonts, which only a GUI application object gives; without a screen
    // the offscreen platform serves.
    std::unique_ptr<QCoreApplication> app;
    if (gevonden && gevonden->lettertypen) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // stderr carries only "warning:" and "error:" lines: the platform's own notes (a missing
        // runtime folder, fonts) are not the tool's to print.
        qInstallMessageHandler(
            [](QtMsgType soort, const QMessageLogContext&, const QString& tekst) {
                if (soort == QtCriticalMsg || soort == QtFatalMsg)
                    std::fprintf(stderr, "%s\n", tekst.toLocal8Bit().constData());
            });
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QStringList argumenten = QCoreApplication::arguments().mid(1);
    if (argumenten.isEmpty())
        return gebruik();
    const QString naam = argumenten.takeFirst();
    for (const kvp::cli::Opdracht& o : kvp::cli::opdrachten()) {
        if (naam != QLatin1String(o.naam))
            continue;
        if (argumenten.size() < o.minimum || argumenten.size() > o.maximum)
            return gebruik();
        // The network session ends before the application object does (kvp open uses it).
        struct SessieSluiter {
            ~SessieSluiter() { kvp::sluitInternet(); }
        } sluiter;
        try {
            return o.uitvoeren(argumenten);
        } catch (const kvp::Fout& f) {
            meldFout(f.melding().toUtf8(), f.details().toUtf8());
        } catch (const std::bad_alloc&) {
            meldFout("Er is niet genoeg geheugen.");
        } catch (const std::exception& e) {
            meldFout(e.what());
        }
        return 1;
    }
    return gebruik();
}
