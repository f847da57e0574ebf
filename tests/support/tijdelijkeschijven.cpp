#include "support/tijdelijkeschijven.h"

#include "platform/paden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace kvp::test {

TijdelijkeSchijven::TijdelijkeSchijven() {
    QDir prefix(map_.path());
    // On failure, QVERIFY returns from the constructor with the test marked failed, and the prefix
    // is never installed.
    QVERIFY(prefix.mkpath(QStringLiteral("dosdevices")));
    QVERIFY(prefix.mkpath(QStringLiteral("drive_c")));
    QVERIFY(prefix.mkpath(QStringLiteral("drive_d")));
    // Relative targets, so the links resolve inside this prefix wherever the temporary folder
    // lies.
    QVERIFY(QFile::link(QStringLiteral("../drive_c"),
                        prefix.filePath(QStringLiteral("dosdevices/c:"))));
    QVERIFY(QFile::link(QStringLiteral("../drive_d"),
                        prefix.filePath(QStringLiteral("dosdevices/d:"))));
    useWinePrefix(map_.path());
    setCurrentFolder("C:\\");
}

TijdelijkeSchijven::~TijdelijkeSchijven() {
    setDriveMap({});
}

QString TijdelijkeSchijven::schijf(char letter) const {
    // Any letter other than D or d maps to drive C, so 'E' also gives the drive_c folder.
    return map_.path() + (letter == 'D' || letter == 'd' ? QStringLiteral("/drive_d")
                                                         : QStringLiteral("/drive_c"));
}

QString TijdelijkeSchijven::maakBestand(char letter, const QString& pad,
                                        const QByteArray& inhoud) const {
    const QString vol = schijf(letter) + QLatin1Char('/') + pad;
    QDir().mkpath(QFileInfo(vol).path());
    QFile bestand(vol);
    // A file that cannot be opened is skipped without notice; the path is returned either way.
    if (bestand.open(QIODevice::WriteOnly))
        bestand.write(inhoud);
    return vol;
}

QString TijdelijkeSchijven::maakMap(char letter, const QString& pad) const {
    const QString vol = schijf(letter) + QLatin1Char('/') + pad;
    QDir().mkpath(vol);
    return vol;
}

} // namespace kvp::test
