/*
 * Sets up files a document reader must never open, and a way to tell whether it did. The
 * constructor writes a small PNG as the secret file with mode 0600, creates a FIFO beside it, and
 * watches the secret with inotify for opens and reads. It also starts a thread that keeps opening
 * the FIFO for writing, so a reader's open sets fifoGeopend_. vijandigeHtml builds HTML that
 * refers to both in many places, and aangeraakt reports whether either was touched. The destructor
 * ends the thread by opening the FIFO itself.
 */
#include "support/verbodenbronnen.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QUrl>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvp::test {

QStringList eindelozeApparaten() {
    // Devices that never reach end of file, given both as local paths and as file URLs.
    return {QStringLiteral("file:///dev/zero"), QStringLiteral("/dev/zero"),
            QStringLiteral("file:///dev/urandom")};
}

void begrensAdresruimte() {
#if !defined(__SANITIZE_ADDRESS__)
    // Both soft and hard limits are 3 << 30 bytes, that is 3 GiB; this is skipped under
    // AddressSanitizer, which reserves far more address space than that.
    const rlimit grens{rlim_t(3) << 30, rlim_t(3) << 30};
    setrlimit(RLIMIT_AS, &grens);
#endif
}

VerbodenBronnen::VerbodenBronnen() {
    QImage beeld(7, 7, QImage::Format_RGB32);
    beeld.fill(Qt::red);
    QBuffer buffer(&geheim_);
    buffer.open(QIODevice::WriteOnly);
    // geheim_ keeps the same bytes that are written to the file below.
    beeld.save(&buffer, "PNG");
    QFile bestand(geheimPad());
    if (bestand.open(QIODevice::WriteOnly))
        bestand.write(geheim_);
    bestand.close();
    ::chmod(QFile::encodeName(geheimPad()).constData(), 0600);
    ::mkfifo(QFile::encodeName(fifoPad()).constData(), 0600);

    // Non-blocking, so the read in aangeraakt returns at once when no event is queued.
    inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify_ >= 0)
        ::inotify_add_watch(inotify_, QFile::encodeName(geheimPad()).constData(),
                            IN_OPEN | IN_ACCESS);
    // Each open blocks until a reader opens the FIFO (or the destructor does, to end the
    // thread); closing at once gives that reader end of file, so it never hangs.
    schrijver_ = std::thread([this, pad = QFile::encodeName(fifoPad())] {
        for (;;) {
            const int fd = ::open(pad.constData(), O_WRONLY | O_CLOEXEC);
            // Once stoppen_ is set, the open that succeeded was the destructor's own, so it does
            // not count as a reader; a failed open also ends the loop.
            const bool klaar = stoppen_ || fd < 0;
            if (!klaar)
                fifoGeopend_ = true;
            if (fd >= 0)
                ::close(fd);
            if (klaar)
                return;
        }
    });
}

VerbodenBronnen::~VerbodenBronnen() {
    stoppen_ = true;
    // A non-blocking read open lets the thread's blocked write open complete, so join returns; the
    // descriptor is closed only after the join.
    const int fd = ::open(QFile::encodeName(fifoPad()).constData(), O_RDONLY | O_NONBLOCK);
    schrijver_.join();
    if (fd >= 0)
        ::close(fd);
    if (inotify_ >= 0)
        ::close(inotify_);
}

QString VerbodenBronnen::geheimPad() const {
    return map_.filePath(QStringLiteral("geheim.png"));
}

QString VerbodenBronnen::fifoPad() const {
    return map_.filePath(QStringLiteral("fifo.png"));
}

QString VerbodenBronnen::geheimUrl() const {
    return QUrl::fromLocalFile(geheimPad()).toString();
}

QString VerbodenBronnen::fifoUrl() const {
    return QUrl::fromLocalFile(fifoPad()).toString();
}

QByteArray VerbodenBronnen::vijandigeHtml(const QStringList& extra) const {
    // Each name also gets its own img tag, HTML-escaped; extra adds further names to that list.
    QStringList namen = {geheimUrl(), geheimPad(), fifoUrl(), fifoPad()};
    namen += extra;
    QString html = QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1\">"
                                  "<style>p { background-image: url(%2); }</style></head>"
                                  "<body background=\"%3\"><p>voor</p>")
                       .arg(geheimPad(), geheimUrl(), fifoPad());
    for (const QString& naam : namen)
        html += QStringLiteral("<p><img src=\"%1\"></p>").arg(naam.toHtmlEscaped());
    html += QStringLiteral("<table background=\"%1\"><tr><td background=\"%2\">cel</td></tr>"
                           "</table><p>na</p></body></html>")
                .arg(geheimUrl(), fifoUrl());
    return html.toUtf8();
}

bool VerbodenBronnen::aangeraakt() const {
    if (fifoGeopend_)
        return true;
    char gebeurtenissen[4096];
    // If inotify could not be set up, this answers true. Any queued event counts, and reading
    // consumes it, so a later call can answer false.
    return inotify_ < 0 || ::read(inotify_, gebeurtenissen, sizeof gebeurtenissen) > 0;
}

} // namespace kvp::test
