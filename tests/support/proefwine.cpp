/*
 * Provides a fake wine command for registry tests. The constructor writes the shell script into a
 * temporary folder as an executable named wine and creates a prefix holding a minimal system.reg.
 * It then puts that folder first on PATH and the prefix in WINEPREFIX. The script appends each
 * call to the file oproepen and each regedit import to geimporteerd, which the accessors read
 * back. zetQuery writes the files that reg query replays, and the destructor restores PATH and
 * WINEPREFIX.
 */
#include "support/proefwine.h"

#include <QDir>
#include <QFile>

namespace kvp::test {

namespace {

// The regedit file comes as a Windows name on drive Z: (the whole host file system).
const char* const script = R"sh(#!/bin/sh
map=$(dirname "$0")
regel="WINEPREFIX=$WINEPREFIX "
eerste=1
for a in "$@"; do
  if [ $eerste = 1 ]; then regel="$regel$a"; eerste=0; else regel="$regel|$a"; fi
done
printf '%s\n' "$regel" >> "$map/oproepen"
case "$1" in
  regedit)
    bestand=$(printf '%s' "$3" | sed -e 's/^[Zz]://' -e 's|\\|/|g')
    cat "$bestand" >> "$map/geimporteerd" ;;
  reg)
    if [ "$2" = query ]; then
      cat "$map/query.uit" 2>/dev/null
      exit $(cat "$map/query.code" 2>/dev/null || echo 1)
    fi ;;
esac
exit 0
)sh";

// A missing or unreadable file reads as empty, so oproepen() before any call returns an empty
// list.
QByteArray lees(const QString& naam) {
    QFile f(naam);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schrijf(const QString& naam, const QByteArray& inhoud) {
    QFile f(naam);
    if (f.open(QIODevice::WriteOnly))
        f.write(inhoud);
}

} // namespace

ProefWine::ProefWine() {
    const QString wine = map_.filePath(QStringLiteral("wine"));
    schrijf(wine, script);
    // The file is written without execute bits, and without ExeOwner the lookup on PATH would skip
    // it.
    QFile::setPermissions(wine, QFile::permissions(wine) | QFileDevice::ExeOwner);
    QDir().mkpath(prefix());
    schrijf(prefix() + QStringLiteral("/system.reg"), "WINE REGISTRY Version 2\n");
    oudPad_ = qgetenv("PATH");
    // A null value records that WINEPREFIX was unset; the destructor checks isNull to unset it
    // again instead of setting it.
    oudPrefix_ = qEnvironmentVariableIsSet("WINEPREFIX") ? qgetenv("WINEPREFIX") : QByteArray();
    qputenv("PATH", QFile::encodeName(map_.path()) + ':' + oudPad_);
    qputenv("WINEPREFIX", QFile::encodeName(prefix()));
}

ProefWine::~ProefWine() {
    qputenv("PATH", oudPad_);
    if (oudPrefix_.isNull())
        qunsetenv("WINEPREFIX");
    else
        qputenv("WINEPREFIX", oudPrefix_);
}

QStringList ProefWine::oproepen() const {
    // Each line the script wrote is one call; SkipEmptyParts drops the empty piece after the last
    // newline.
    return QString::fromLocal8Bit(lees(map_.filePath(QStringLiteral("oproepen"))))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray ProefWine::geimporteerd() const {
    return lees(map_.filePath(QStringLiteral("geimporteerd")));
}

// Until this is called, reg query prints nothing and exits with 1, because the script falls back
// to 1 when query.code is missing.
void ProefWine::zetQuery(const QByteArray& uitvoer, int code) {
    schrijf(map_.filePath(QStringLiteral("query.uit")), uitvoer);
    schrijf(map_.filePath(QStringLiteral("query.code")), QByteArray::number(code));
}

} // namespace kvp::test
