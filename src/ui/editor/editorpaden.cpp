/*
 * Conversion to host form passes the name through toAnsi before hostPath, and the reverse applies
 * fromAnsi after windowsPath; the other two functions split a name into its file part and its
 * lower-case extension.
 */
#include "ui/editor/editorpaden.h"

#include "platform/ansi.h"
#include "platform/paden.h"

namespace kvp {

QString naarHost(const QString& windowsNaam) {
    return hostPath(toAnsi(windowsNaam));
}

QString naarWindows(const QString& hostNaam) {
    return fromAnsi(windowsPath(hostNaam));
}

QString bestandsnaamDeel(const QString& naam) {
    // Each lastIndexOf gives -1 when the sign is absent, so a bare name yields -1 and mid(0)
    // returns it whole; "C:\map\Brief.RVF" yields "Brief.RVF".
    const qsizetype i =
        std::max({naam.lastIndexOf(QLatin1Char('\\')), naam.lastIndexOf(QLatin1Char('/')),
                  naam.lastIndexOf(QLatin1Char(':'))});
    return naam.mid(i + 1);
}

QString extensieVan(const QString& naam) {
    const QString deel = bestandsnaamDeel(naam);
    const qsizetype punt = deel.lastIndexOf(QLatin1Char('.'));
    // "Brief.RVF" gives ".rvf"; "map.x/naam" gives an empty string, because the dot sits before
    // the last slash.
    return punt < 0 ? QString() : deel.mid(punt).toLower();
}

} // namespace kvp
