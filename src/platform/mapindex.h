#pragma once
// The case-insensitive half of the path model: on a case-sensitive host a name component that
// does not exist with the given spelling is looked up in its folder without regard to case.
// Looking up every name by reading the whole folder made a file check, a zip package or an update
// of n names in one folder take time n times the folder's size; here each folder is read once per
// run into an index of case-folded names.
//
// An index is used only while its folder is unchanged: a lookup compares the folder's inode,
// modification and change times with those seen when it was read. The file system stamps those
// times with a clock that moves in ticks (on some file systems of two seconds), so a folder that
// changed just before it was read could change again unseen; such a folder is read afresh at
// every lookup until its last change lies two seconds before a reading (by the program's clock,
// platform/datumtijd.h). The answer is always the one a full reading of the folder
// would give: the first name in listing order that equals the asked name when both are case
// folded (as QString::compare with Qt::CaseInsensitive compares).

#include <QString>

namespace kvp {

/// The entry of the host folder whose name equals `naam` without regard to case, first in listing
/// order; empty when there is none.
QString zoekInMapZonderHoofdletters(const QString& map, const QString& naam);

/// For one operation that looks up many names at once (checking every entry of a package before
/// any is placed): while an object of this class lives, lookups in this thread use a folder's
/// index as long as the folder is unchanged, however recently it changed before.
class EenLezingPerMap {
public:
    EenLezingPerMap();
    ~EenLezingPerMap();
    EenLezingPerMap(const EenLezingPerMap&) = delete;
    EenLezingPerMap& operator=(const EenLezingPerMap&) = delete;
};

/// The key under which the index keeps a name: equal for two names exactly when
/// QString::compare(a, b, Qt::CaseInsensitive) == 0.
QString hoofdletterSleutel(QStringView naam);

/// How many times a folder was read for the index since the program started (for tests).
long long mapIndexLezingen();

} // namespace kvp
