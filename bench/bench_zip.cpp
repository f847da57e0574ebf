// Zip packages and the update download against the standard tools, in one run on the same data:
// packing a folder of about 200 MB of mixed files (text, uncompressed pictures, data that is
// already compressed) against Info-ZIP's `zip -r -6`; unpacking that package against `unzip`;
// downloading 100 MB from a loopback HTTP server (Python's http.server) against `curl`. The data
// is generated at run time in a temporary folder and removed afterwards. Each measurement is the
// best of three runs, taken in turns, with the files in the page cache; packing and unpacking
// also print the processor time of each (this process or the tool it ran), which a busy machine
// disturbs less than the wall clock.
//   bench_zip [FOLDER]      (the temporary data goes below FOLDER; default: the system's)

#include "platform/paden.h"
#include "platform/zippakket.h"
#include "tools/bijwerken.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

using namespace kvp;

namespace {

constexpr qint64 mb = 1024 * 1024;

void schrijf(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhoud) != inhoud.size())
        qFatal("cannot write %s", qPrintable(pad));
}

/// Text that compresses as text does: words from a small vocabulary, in lines.
QByteArray tekst(QRandomGenerator& rng, qint64 grootte) {
    static const char* const woorden[] = {
        "de",      "het",   "een",       "gemiddelde", "spreiding",  "leerling",  "opdracht",
        "grafiek", "tabel", "kolverpad", "som",        "waarde",     "verdeling", "klas",
        "meting",  "proef", "uitkomst",  "variabele",  "steekproef", "kans"};
    QByteArray uit;
    uit.reserve(grootte + 64);
    int inRegel = 0;
    while (uit.size() < grootte) {
        uit += woorden[rng.bounded(20)];
        if (++inRegel == 12) {
            uit += ' ';
            uit += QByteArray::number(rng.bounded(100000));
            uit += "\r\n";
            inRegel = 0;
        } else {
            uit += ' ';
        }
    }
    uit.truncate(grootte);
    return uit;
}

/// An uncompressed 24-bit picture: smooth gradients with a little noise.
QByteArray plaatje(QRandomGenerator& rng, int breedte, int hoogte) {
    const int rij = (breedte * 3 + 3) & ~3;
    QByteArray uit(54 + rij * hoogte, '\0');
    auto zet32 = [&](int plek, quint32 w) {
        for (int i = 0; i < 4; ++i)
            uit[plek + i] = char((w >> (8 * i)) & 0xFF);
    };
    uit[0] = 'B';
    uit[1] = 'M';
    zet32(2, quint32(uit.size()));
    zet32(10, 54);
    zet32(14, 40);
    zet32(18, quint32(breedte));
    zet32(22, quint32(hoogte));
    uit[26] = 1;
    uit[28] = 24;
    for (int y = 0; y < hoogte; ++y)
        for (int x = 0; x < breedte; ++x) {
            char* p = uit.data() + 54 + y * rij + x * 3;
            const int ruis = int(rng.bounded(8));
            p[0] = char((x + ruis) & 0xFF);
            p[1] = char((y + ruis) & 0xFF);
            p[2] = char(((x ^ y) + ruis) & 0xFF);
        }
    return uit;
}

QByteArray willekeurig(QRandomGenerator& rng, qint64 grootte) {
    QByteArray uit(grootte, Qt::Uninitialized);
    rng.fillRange(reinterpret_cast<quint32*>(uit.data()), grootte / 4);
    return uit;
}

/// About 200 MB: 80 MB of text, 60 MB of pictures, 60 MB of compressed data, in sub-folders.
qint64 maakGegevens(const QString& map) {
    QRandomGenerator rng(20261213);
    qint64 totaal = 0;
    auto voegToe = [&](const QString& naam, const QByteArray& inhoud) {
        schrijf(map + QLatin1Char('/') + naam, inhoud);
        totaal += inhoud.size();
    };
    for (int i = 0; totaal < 80 * mb; ++i)
        voegToe(QStringLiteral("teksten/les%1/blad%2.txt").arg(i % 7).arg(i),
                tekst(rng, 100 * 1024 + rng.bounded(2 * 1024 * 1024)));
    const qint64 naTekst = totaal;
    for (int i = 0; totaal - naTekst < 60 * mb; ++i)
        voegToe(QStringLiteral("plaatjes/p%1.bmp").arg(i),
                plaatje(rng, 800 + int(rng.bounded(800)), 600 + int(rng.bounded(400))));
    const qint64 naPlaatjes = totaal;
    for (int i = 0; totaal - naPlaatjes < 60 * mb; ++i)
        voegToe(QStringLiteral("media/m%1.%2")
                    .arg(i)
                    .arg(i % 2 ? QStringLiteral("jpg") : QStringLiteral("mp3")),
                willekeurig(rng, 512 * 1024 + rng.bounded(4 * 1024 * 1024)));
    return totaal;
}

/// The files below a folder, relative names with "/".
QStringList bestanden(const QString& map) {
    QStringList uit;
    QDirIterator it(map, QDir::Files, QDirIterator::Subdirectories);
    const QDir basis(map);
    while (it.hasNext())
        uit << basis.relativeFilePath(it.next());
    uit.sort();
    return uit;
}

/// Reads every file once, so every run finds them in the page cache.
void warmOp(const QString& map) {
    for (const QString& naam : bestanden(map)) {
        QFile f(map + QLatin1Char('/') + naam);
        if (f.open(QIODevice::ReadOnly))
            while (!f.read(4 * mb).isEmpty()) {
            }
    }
}

/// Processor seconds used so far by this process and by its children that have ended.
double processortijd() {
    double s = 0;
    for (int wie : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage r{};
        getrusage(wie, &r);
        s += double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
             double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
    }
    return s;
}

/// Wall-clock and processor seconds of one run. On a busy machine the processor time is the
/// steadier of the two: waiting for a turn on a core does not count in it.
struct Tijd {
    double wand = 1e30, processor = 1e30;
};

Tijd tijd(const std::function<void()>& werk) {
    QElapsedTimer t;
    const double p = processortijd();
    t.start();
    werk();
    return {double(t.nsecsElapsed()) / 1e9, processortijd() - p};
}

void draai(const QString& programma, const QStringList& argumenten, const QString& map = {}) {
    QProcess p;
    if (!map.isEmpty())
        p.setWorkingDirectory(map);
    p.start(programma, argumenten);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(programma), p.readAllStandardError().constData());
}

QString nodig(const char* naam) {
    const QString pad = QStandardPaths::findExecutable(QLatin1String(naam));
    if (pad.isEmpty())
        qFatal("%s is not installed (scripts/setup.sh installs it)", naam);
    return pad;
}

/// The best of three runs of each, taken in turns.
std::pair<Tijd, Tijd> besteVanDrie(const std::function<void()>& eigen,
                                   const std::function<void()>& ander) {
    Tijd a, b;
    const auto beste = [](Tijd& t, const Tijd& nu) {
        t.wand = std::min(t.wand, nu.wand);
        t.processor = std::min(t.processor, nu.processor);
    };
    for (int i = 0; i < 3; ++i) {
        beste(a, tijd(eigen));
        beste(b, tijd(ander));
    }
    return {a, b};
}

void verwijder(const QString& pad) {
    if (QFileInfo(pad).isDir())
        QDir(pad).removeRecursively();
    else
        QFile::remove(pad);
}

quint16 vrijePoort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    setDriveMap({{'Z', QStringLiteral("/")}});
    const QString zip = nodig("zip"), unzip = nodig("unzip"), curl = nodig("curl"),
                  python = nodig("python3");
    const QString basis = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QTemporaryDir tmp(basis + QStringLiteral("/bench_zip-XXXXXX"));
    const QString bron = tmp.filePath(QStringLiteral("bron"));
    std::printf("Generating mixed files in %s ...\n", qPrintable(bron));
    const qint64 totaal = maakGegevens(bron);
    const QStringList namen = bestanden(bron);
    std::printf("%lld files, %.1f MB\n", (long long)namen.size(), double(totaal) / mb);
    warmOp(bron);

    // ---- packing ----
    std::vector<ZipBestand> lijst;
    for (const QString& n : namen)
        lijst.push_back({n.toStdString(), windowsPath(bron + QLatin1Char('/') + n)});
    const QString eigenZip = tmp.filePath(QStringLiteral("eigen.zip"));
    const QString infoZip = tmp.filePath(QStringLiteral("infozip.zip"));
    const auto [inpakken, zipTijd] = besteVanDrie(
        [&] {
            verwijder(eigenZip);
            pakIn(windowsPath(eigenZip), lijst);
        },
        [&] {
            verwijder(infoZip);
            draai(zip,
                  {QStringLiteral("-r"), QStringLiteral("-6"), QStringLiteral("-q"), infoZip,
                   QStringLiteral(".")},
                  bron);
        });
    std::printf("pack:    kolverpad %.2f s (%.1f MB)   zip -r -6 %.2f s (%.1f MB)   ratio %.2fx"
                "   (processor time %.2f s / %.2f s, ratio %.2fx)\n",
                inpakken.wand, double(QFileInfo(eigenZip).size()) / mb, zipTijd.wand,
                double(QFileInfo(infoZip).size()) / mb, inpakken.wand / zipTijd.wand,
                inpakken.processor, zipTijd.processor, inpakken.processor / zipTijd.processor);

    // ---- unpacking (the same package) ----
    const QString eigenDoel = tmp.filePath(QStringLiteral("uit-eigen"));
    const QString unzipDoel = tmp.filePath(QStringLiteral("uit-unzip"));
    const auto [uitpakken, unzipTijd] = besteVanDrie(
        [&] {
            verwijder(eigenDoel);
            QDir().mkpath(eigenDoel);
            pakUit(windowsPath(eigenZip), windowsPath(eigenDoel));
        },
        [&] {
            verwijder(unzipDoel);
            draai(unzip, {QStringLiteral("-q"), QStringLiteral("-o"), eigenZip,
                          QStringLiteral("-d"), unzipDoel});
        });
    std::printf("unpack:  kolverpad %.2f s   unzip %.2f s   ratio %.2fx"
                "   (processor time %.2f s / %.2f s, ratio %.2fx)\n",
                uitpakken.wand, unzipTijd.wand, uitpakken.wand / unzipTijd.wand,
                uitpakken.processor, unzipTijd.processor,
                uitpakken.processor / unzipTijd.processor);
    verwijder(eigenDoel);
    verwijder(unzipDoel);
    verwijder(infoZip);

    // ---- downloading 100 MB from a loopback server ----
    const QString web = tmp.filePath(QStringLiteral("web"));
    {
        QRandomGenerator rng(7);
        schrijf(web + QStringLiteral("/pakket.zip"), willekeurig(rng, 100 * mb));
    }
    const quint16 poort = vrijePoort();
    QProcess server;
    server.setWorkingDirectory(web);
    server.start(python,
                 {QStringLiteral("-m"), QStringLiteral("http.server"), QString::number(poort),
                  QStringLiteral("--bind"), QStringLiteral("127.0.0.1")});
    for (int i = 0; i < 200; ++i) { // until it listens
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, poort);
        if (s.waitForConnected(100))
            break;
        QThread::msleep(50);
    }
    const QString adres = QStringLiteral("http://127.0.0.1:%1/pakket.zip").arg(poort);
    const QString eigenDown = tmp.filePath(QStringLiteral("down-eigen.zip"));
    const QString curlDown = tmp.filePath(QStringLiteral("down-curl.zip"));
    qputenv("no_proxy", "127.0.0.1,localhost");
    const auto [downloaden, curlTijd] = besteVanDrie(
        [&] {
            QFile f(eigenDown);
            if (!f.open(QIODevice::WriteOnly) || !GetInetFile(adres.toStdString(), f))
                qFatal("download failed");
        },
        [&] {
            draai(curl, {QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("--noproxy"),
                         QStringLiteral("*"), QStringLiteral("-o"), curlDown, adres});
        });
    server.kill();
    server.waitForFinished();
    if (QFileInfo(eigenDown).size() != 100 * mb || QFileInfo(curlDown).size() != 100 * mb)
        qFatal("a download is incomplete");
    std::printf("download 100 MB: kolverpad %.2f s (%.0f MB/s)   curl %.2f s (%.0f MB/s)   "
                "throughput ratio %.2fx\n",
                downloaden.wand, 100.0 / downloaden.wand, curlTijd.wand, 100.0 / curlTijd.wand,
                curlTijd.wand / downloaden.wand);
    return 0;
}
