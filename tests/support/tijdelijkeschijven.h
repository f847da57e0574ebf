#pragma once
// A temporary Wine prefix for tests: its dosdevices folder maps c: and d: (as symbolic links
// "../drive_c" and "../drive_d", like Wine) to two empty temporary folders. Creating it installs
// the prefix as the drive map and makes C:\ current; destroying it restores the map read from
// the environment.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace kvp::test {

class TijdelijkeSchijven {
public:
    TijdelijkeSchijven();
    ~TijdelijkeSchijven();
    TijdelijkeSchijven(const TijdelijkeSchijven&) = delete;
    TijdelijkeSchijven& operator=(const TijdelijkeSchijven&) = delete;

    QString prefix() const { return map_.path(); }
    /// The host folder of drive C or D.
    QString schijf(char letter) const;
    /// Creates a file (and its folders) at a host path below a drive, given with "/"
    /// ("Lessen/Data/som.tlx"); returns the host path.
    QString maakBestand(char letter, const QString& pad, const QByteArray& inhoud = {}) const;
    /// Creates a folder (and its parents) below a drive; returns the host path.
    QString maakMap(char letter, const QString& pad) const;

private:
    QTemporaryDir map_;
};

} // namespace kvp::test
