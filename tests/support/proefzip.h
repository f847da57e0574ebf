#pragma once
// Zip packages for tests, written and read with libzip: ordinary ones, and ones no packer of
// ours would make (names with "..", a drive or a leading "/", links, a damaged checksum). And a
// snapshot of a folder, to show that a refused package left it exactly as it was.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace kvp::test {

struct ProefIngang {
    QByteArray naam;   ///< stored exactly as given (UTF-8)
    QByteArray inhoud; ///< for a link: its target
    bool link = false; ///< a Unix symbolic link entry
};

/// A zip package holding the entries, stored without compression (so a test can find and damage
/// an entry's bytes).
QByteArray maakZip(const QList<ProefIngang>& ingangen);

/// The entries of a package: name -> contents (a folder entry has empty contents). A package that
/// libzip cannot open, or an entry it cannot read whole, fails the calling test.
QMap<QByteArray, QByteArray> leesZip(const QString& pakket);

/// Every file and folder below a folder, hidden ones included: the path relative to it ("/" between
/// the parts, a folder ending in "/") -> the file's bytes (a link: "->" and its target).
QMap<QString, QByteArray> mapInhoud(const QString& map);

/// Writes bytes to a file, making its folders.
void schrijfBestand(const QString& pad, const QByteArray& inhoud);

} // namespace kvp::test
