/*
 * Mounts a tmpfs of the given byte size on a temporary folder for the object's lifetime, so a test
 * can watch what writers do when a disk fills up. When the folder or the mount fails, gemount
 * stays false and waaromNiet holds the reason, so the test can skip. maakBestand writes files
 * there, vrij reads the free space through statvfs, and vulTot appends to a hidden fill file until
 * the free space reaches a target.
 */
#include "support/kleineschijf.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/statvfs.h>

namespace kvp::test {

KleineSchijf::KleineSchijf(qint64 grootte) {
    if (!map_.isValid()) {
        waaromNiet_ = QStringLiteral("geen tijdelijke map");
        return;
    }
    const QByteArray opties = "size=" + QByteArray::number(grootte);
    if (::mount("tmpfs", QFile::encodeName(map_.path()).constData(), "tmpfs", 0,
                opties.constData()) != 0) {
        waaromNiet_ =
            QStringLiteral("een volle schijf wordt op een eigen kleine tmpfs nagebootst en "
                           "die koppelen vraagt root-rechten (%1); draai de test als "
                           "root om dit geval mee te nemen")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    gemount_ = true;
}

KleineSchijf::~KleineSchijf() {
    // MNT_DETACH unmounts lazily, so the unmount succeeds even while a file on the disk is still
    // open.
    if (gemount_)
        ::umount2(QFile::encodeName(map_.path()).constData(), MNT_DETACH);
}

QString KleineSchijf::maakBestand(const QString& naam, const QByteArray& inhoud) const {
    const QString vol = pad() + QLatin1Char('/') + naam;
    QFile f(vol);
    if (f.open(QIODevice::WriteOnly))
        f.write(inhoud);
    return vol;
}

qint64 KleineSchijf::vrij() const {
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(pad()).constData(), &st) != 0)
        return -1;
    // Blocks free to unprivileged users times the fragment size: for example, 30 blocks of 4096
    // bytes give 122880.
    return qint64(st.f_bavail) * qint64(st.f_frsize);
}

void KleineSchijf::vulTot(qint64 vrij) const {
    QFile f(pad() + QStringLiteral("/.vulling"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    const QByteArray blok(1024, 'x');
    // Each write adds at most the excess over the target and at most 1024 bytes, so the loop stops
    // near the target. A write that fails or writes nothing, as on a full disk, ends the loop.
    while (this->vrij() > vrij) {
        const qint64 teVeel = this->vrij() - vrij;
        if (f.write(blok.constData(), std::min<qint64>(teVeel, blok.size())) <= 0)
            break;
    }
}

QByteArray inhoudVan(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace kvp::test
