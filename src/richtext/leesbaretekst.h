#pragma once
// What can be shown of a document in a format this program does not read (for instance the
// binary form of another rich-text component): the runs of readable text in it.

#include <QByteArray>
#include <QStringList>

namespace kvp {

/// The line shown above text recovered this way.
QString onbekendFormaatMelding();

/// The readable runs of the bytes, in order: runs of at least four printable Windows-1252
/// characters (spaces, tabs and line breaks included) holding a letter or digit, and runs of at
/// least four such characters stored as 16-bit little-endian text. Each run is split at its line
/// breaks; blank lines are left out.
QStringList leesbareTekst(const QByteArray& bytes);

} // namespace kvp
