#include "ui/editor/editorpaden.h"

#include <QDir>
#include <QRegularExpression>

namespace kvp {

// Until the platform layer's drive map is in place the only drive is Z: -> "/", as in Wine
// without a prefix.
QString naarHost(const QString& windowsNaam) {
    if (windowsNaam.startsWith(QLatin1Char('/')))
        return windowsNaam;
    static const QRegularExpression drive(QStringLiteral("^[Zz]:[\\\\/]"));
    QString naam = windowsNaam;
    naam.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (drive.match(windowsNaam).hasMatch())
        return QDir::cleanPath(QLatin1Char('/') + naam.mid(3));
    return naam;
}

QString naarWindows(const QString& hostNaam) {
    if (!hostNaam.startsWith(QLatin1Char('/')))
        return hostNaam;
    QString naam = QDir::cleanPath(hostNaam);
    naam.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QStringLiteral("Z:") + naam;
}

QString bestandsnaamDeel(const QString& naam) {
    const qsizetype i = std::max({naam.lastIndexOf(QLatin1Char('\\')),
                                  naam.lastIndexOf(QLatin1Char('/')),
                                  naam.lastIndexOf(QLatin1Char(':'))});
    return naam.mid(i + 1);
}

QString extensieVan(const QString& naam) {
    const QString deel = bestandsnaamDeel(naam);
    const qsizetype punt = deel.lastIndexOf(QLatin1Char('.'));
    return punt < 0 ? QString() : deel.mid(punt).toLower();
}

} // namespace kvp
