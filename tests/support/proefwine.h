#pragma once
// A stand-in "wine" for tests of the Wine registry: a small shell script put first on PATH that
// records every call (its arguments and WINEPREFIX) and, for "regedit /S FILE", a copy of the
// imported file; "reg query" prints a prepared answer with a prepared exit code. With it comes a
// Wine prefix (a folder holding system.reg) set as WINEPREFIX. Everything is restored when the
// object goes.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kvp::test {

class ProefWine {
public:
    ProefWine();
    ~ProefWine();
    ProefWine(const ProefWine&) = delete;
    ProefWine& operator=(const ProefWine&) = delete;

    QString prefix() const { return map_.filePath(QStringLiteral("prefix")); }
    /// Every call in order, as "WINEPREFIX=<prefix> <arg1>|<arg2>|...".
    QStringList oproepen() const;
    /// The files imported with regedit, one after the other.
    QByteArray geimporteerd() const;
    /// What "reg query" prints and its exit code.
    void zetQuery(const QByteArray& uitvoer, int code);

private:
    QTemporaryDir map_;
    QByteArray oudPad_, oudPrefix_;
};

} // namespace kvp::test
