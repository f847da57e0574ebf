#pragma once
// Helpers of the walks that follow linked guides. The guide files a walk that follows linked guides
// has already entered, so that guides linking each other (directly or through others) are walked
// once each instead of without end.

#include "platform/fout.h"
#include "platform/paden.h"

#include <set>
#include <string>

namespace kvp {

class BezochteGidsen {
public:
    /// Marks the guide file (a name against the current folder) as entered; false when it was
    /// entered before. Names are compared by their full path, without regard to case.
    bool betreed(const std::string& naam) {
        if (naam.empty())
            return true;
        return bezocht_.insert(upperCase(expandFileName(naam))).second;
    }

private:
    std::set<std::string> bezocht_;
};

/// Makes the folder that was current when it was made current again at the end of its scope,
/// also when a walk into a nested guide stopped on an error.
class MapTerug {
public:
    MapTerug() : map_(currentFolder()) {}
    ~MapTerug() {
        try {
            setCurrentFolder(map_);
        } catch (const Fout&) {
            // The folder went away during the walk; the current folder then stays where it is.
        }
    }
    MapTerug(const MapTerug&) = delete;
    MapTerug& operator=(const MapTerug&) = delete;

private:
    std::string map_;
};

} // namespace kvp
