#pragma once
// Pictures of windows for a person to look at: written to $KVP_SCREENSHOT_DIR when it is set
// (scripts/screenshots.sh sets it), and nowhere else, so a test run leaves no files behind.

#include <QDir>
#include <QImage>
#include <QString>

namespace kvp::test {

/// Saves the picture as NAME.png in the folder of $KVP_SCREENSHOT_DIR. True when no folder is
/// set or the picture was written.
inline bool bewaarAfdrukAls(const QImage& beeld, const QString& naam) {
    const QString map = qEnvironmentVariable("KVP_SCREENSHOT_DIR");
    if (map.isEmpty())
        return true;
    QDir().mkpath(map);
    return beeld.save(QDir(map).filePath(naam + QStringLiteral(".png")));
}

} // namespace kvp::test
