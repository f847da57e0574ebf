#pragma once
// Work that changes a folder in several steps (unpacking an update, writing a package,
// downloading) keeps its pieces in a hidden work folder `.kvp-<kind>-XXXXXX` inside that folder.
// The running program holds a lock on the work folder; a work folder whose lock nobody holds was
// left by a run that was killed, and the next run that looks removes it. Files that replace
// others are placed with a journal in the work folder, so that a placement a kill interrupted is
// rolled back by the next run, file for file, to what the folder held before.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kvp {

/// A hidden work folder, locked for as long as the object lives and removed with everything in
/// it when the object goes (unless behoud() was called).
class WerkMap {
public:
    /// Makes `.kvp-<soort>-XXXXXX` in the folder (host path) and takes its lock. Throws
    /// SchrijfFout naming `getoondeMap` when the folder cannot be written.
    WerkMap(const QString& map, const QString& soort, const QString& getoondeMap);
    ~WerkMap();
    WerkMap(const WerkMap&) = delete;
    WerkMap& operator=(const WerkMap&) = delete;

    /// The host path of the work folder.
    QString pad() const { return pad_; }
    /// The host path of a file in the work folder.
    QString bestand(const QString& naam) const;
    /// The folder the work folder lies in.
    QString ouder() const { return ouder_; }
    /// Keeps the work folder when the object goes: what it holds is still needed (a placement
    /// that could not be undone); the next run that finds it unlocked rolls it back.
    void behoud() { behouden_ = true; }

private:
    QString ouder_;
    QString pad_;
    int slot_ = -1;
    bool behouden_ = false;
};

/// One file to place: the file `naam` in the work folder replaces, or becomes, `doel` (a path
/// relative to the work folder's parent, "/" between the parts).
struct Plaatsing {
    QString naam;
    QString doel;
};

/// Places the files: writes the journal, makes the missing folders `nieuweMappen` (relative as
/// the targets, parents before children), then for each file moves the file it replaces into the
/// work folder and the new one into its place. When a step fails, everything placed is undone,
/// the new folders are removed again, and SchrijfFout is thrown. Returns when every file is in
/// its place and the journal says so.
void plaatsAlles(WerkMap& werk, const QStringList& nieuweMappen,
                 const std::vector<Plaatsing>& bestanden);

/// Removes the work folders in the folder (host path) that runs which were killed left behind; a
/// placement that was interrupted is rolled back first. A work folder that is locked belongs to a
/// run going on now and stays; so does one without a lock file that changed within the hour (it
/// may be being made).
void ruimVerlatenWerkOp(const QString& map);

/// Called after each file plaatsAlles placed, with the number placed so far. Tests set it to stop
/// the process between two placements; the program leaves it empty.
extern std::function<void(int)> naPlaatsingVoorProef;

} // namespace kvp
