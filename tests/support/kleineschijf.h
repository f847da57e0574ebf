#pragma once
// A small file system of its own (tmpfs) for the lifetime of a test, to see what writers do when
// the disk fills up. Mounting needs root; where it is not allowed the test skips:
//
//     KleineSchijf schijf(128 * 1024);
//     if (!schijf.gemount())
//         QSKIP(qPrintable(schijf.waaromNiet()));

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace kvp::test {

class KleineSchijf {
public:
    explicit KleineSchijf(qint64 grootte);
    ~KleineSchijf();
    KleineSchijf(const KleineSchijf&) = delete;
    KleineSchijf& operator=(const KleineSchijf&) = delete;

    bool gemount() const { return gemount_; }
    QString waaromNiet() const { return waaromNiet_; }
    /// The mount point (host path, without a trailing "/").
    QString pad() const { return map_.path(); }
    /// Writes a file on the disk; returns its host path.
    QString maakBestand(const QString& naam, const QByteArray& inhoud) const;
    /// Fills the disk with a file of its own until at most `vrij` bytes are left.
    void vulTot(qint64 vrij) const;
    qint64 vrij() const;

private:
    QTemporaryDir map_;
    bool gemount_ = false;
    QString waaromNiet_;
};

/// The bytes of a file, or nothing when it cannot be read.
QByteArray inhoudVan(const QString& pad);

} // namespace kvp::test
