#pragma once
// Files that a rich-text document must never read, and a way to see whether anything touched
// them: a private picture of the user (watched with inotify for any open) and a FIFO (a reader
// would hang on it; a writer thread waits for one, so a test that opens it goes on and sees it).
// The names come as a file URL and as a plain path, as a hostile comment would give them:
//
//     VerbodenBronnen bronnen;
//     ... load and lay out "<img src=\"" + bronnen.geheimUrl() + "\">" ...
//     QVERIFY(!bronnen.aangeraakt());

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace kvp::test {

/// Names of devices that never end, which a test may add to vijandigeHtml.
QStringList eindelozeApparaten();

/// Limits the test process's address space (to 3 GiB), so that a test naming /dev/zero ends in
/// an allocation failure should the document ever read it, instead of filling the machine's
/// memory. Not under the sanitizers, which reserve far more address space than any limit.
void begrensAdresruimte();

class VerbodenBronnen {
public:
    VerbodenBronnen();
    ~VerbodenBronnen();
    VerbodenBronnen(const VerbodenBronnen&) = delete;
    VerbodenBronnen& operator=(const VerbodenBronnen&) = delete;

    /// The private picture (a PNG of 7 by 7 red pixels) and the FIFO, as host paths.
    QString geheimPad() const;
    QString fifoPad() const;
    QString geheimUrl() const;
    QString fifoUrl() const;
    /// The bytes of the private picture in base64, as an export that copied it would hold them.
    QByteArray geheimBase64() const { return geheim_.toBase64(); }
    /// The folder holding both.
    QString map() const { return map_.path(); }

    /// HTML naming each forbidden source in every way a comment can name a picture: <img> with
    /// URL and path, the page's and a table's background, a CSS background and a style sheet.
    /// Its text is "voor" and "na" around them.
    QByteArray vijandigeHtml(const QStringList& extra = {}) const;

    /// Whether the private picture was opened, or the FIFO opened by a reader, since construction.
    bool aangeraakt() const;

private:
    QTemporaryDir map_;
    QByteArray geheim_;
    int inotify_ = -1;
    std::thread schrijver_;
    std::atomic<bool> fifoGeopend_{false};
    std::atomic<bool> stoppen_{false};
};

} // namespace kvp::test
