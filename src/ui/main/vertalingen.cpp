#include "ui/main/vertalingen.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kvp {

QTranslator* laadQtVertalingen() {
    // Dates, month and day names and numbers in Dutch everywhere, as the dialogs are.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    auto* vertaling = new QTranslator(QCoreApplication::instance());
    const QString map = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!vertaling->load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"),
                         QStringLiteral("_"), map)) {
        delete vertaling;
        return nullptr;
    }
    QCoreApplication::installTranslator(vertaling);
    return vertaling;
}

} // namespace kvp
