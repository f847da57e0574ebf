/*
 * Saves a file through QSaveFile, so a failed write leaves the old file as it was, and turns each
 * failure into a SchrijfFout exception. gelukt stores errno in a per-thread value right after a
 * failed call, and laatsteSysteemfout returns it. redenVanSysteemfout turns that number into a
 * reason the user can read, and systeemTekst adds Qt's own text and the errno as the detail.
 * schrijfBestandVeilig opens, writes and then calls legVast, which flushes and then commits.
 */
#include "platform/veiligschrijven.h"

#include "platform/fout.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace kvp {

namespace {

// Set back to 0 at the start of each schrijfBestandVeilig call, so 0 means no number was recorded.
thread_local int laatsteFout = 0;

/// Remembers errno right after a failed call, before anything else can change it.
bool gelukt(bool ok) {
    if (!ok)
        laatsteFout = errno;
    return ok;
}

QString systeemTekst(const QFileDevice& bestand, int foutnummer) {
    QString tekst = bestand.errorString();
    // A number of 0 means unknown, so only Qt's text is shown.
    if (foutnummer != 0)
        tekst += QStringLiteral(" (errno %1: %2)")
                     .arg(foutnummer)
                     .arg(QString::fromLocal8Bit(std::strerror(foutnummer)));
    return tekst;
}

} // namespace

int laatsteSysteemfout() {
    return laatsteFout;
}

QString redenVanSysteemfout(int foutnummer) {
    switch (foutnummer) {
    // EFBIG (file too large) gets the same "disk full" wording as an exceeded space or quota.
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
        return QStringLiteral("de schijf is vol");
    case EACCES:
    case EPERM:
        return QStringLiteral("u hebt daar geen toestemming voor");
    case EROFS:
        return QStringLiteral("de schijf of stick is alleen-lezen");
    case EISDIR:
        return QStringLiteral("dat is een map, geen bestand");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("de map bestaat niet");
    case EIO:
        return QStringLiteral("de schijf of stick gaf een fout (is hij verwijderd?)");
    default:
        return QStringLiteral("het systeem weigerde het");
    }
}

void gooiSchrijfFout(const QFileDevice& bestand, const QString& getoondeNaam, int foutnummer) {
    throw SchrijfFout(QStringLiteral("Het bestand %1 kan niet worden bewaard: %2.")
                          .arg(getoondeNaam, redenVanSysteemfout(foutnummer)),
                      systeemTekst(bestand, foutnummer));
}

void legVast(QSaveFile& bestand, const QString& getoondeNaam) {
    // Cleared so that, when flush succeeds but the device still reports an error, an errno left
    // from an earlier call is not blamed.
    errno = 0;
    if (!gelukt(bestand.flush()) || bestand.error() != QFileDevice::NoError) {
        const int nr = laatsteFout ? laatsteFout : errno;
        // Built before cancelWriting, so the detail shows the error from the flush.
        const QString tekst = systeemTekst(bestand, nr);
        bestand.cancelWriting();
        throw SchrijfFout(QStringLiteral("Het bestand %1 kan niet worden bewaard: %2.")
                              .arg(getoondeNaam, redenVanSysteemfout(nr)),
                          tekst);
    }
    if (!gelukt(bestand.commit()))
        gooiSchrijfFout(bestand, getoondeNaam, laatsteFout);
}

void schrijfBestandVeilig(const QString& hostPad, QByteArrayView bytes,
                          const QString& getoondeNaam) {
    // A folder is refused before anything is made, with the EISDIR reason and no system detail.
    if (QFileInfo(hostPad).isDir())
        throw SchrijfFout(QStringLiteral("Het bestand %1 kan niet worden bewaard: %2.")
                              .arg(getoondeNaam, redenVanSysteemfout(EISDIR)));
    QSaveFile bestand(hostPad);
    laatsteFout = 0;
    if (!gelukt(bestand.open(QIODevice::WriteOnly)))
        gooiSchrijfFout(bestand, getoondeNaam, laatsteFout);
    // A short write counts as a failure: asking for 10 bytes and getting 7 written throws.
    if (!gelukt(bestand.write(bytes.data(), bytes.size()) == bytes.size())) {
        const int nr = laatsteFout;
        bestand.cancelWriting();
        gooiSchrijfFout(bestand, getoondeNaam, nr);
    }
    legVast(bestand, getoondeNaam);
}

} // namespace kvp
