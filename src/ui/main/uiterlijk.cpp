#include "ui/main/uiterlijk.h"

#include <QFont>

// The resources of a static library are registered by hand, from the global namespace.
static void registreerKolverpadBronnen() {
    Q_INIT_RESOURCE(kolverpad);
}

namespace kvp {

void laadHulpbronnen() {
    static const bool geladen = (registreerKolverpadBronnen(), true);
    (void)geladen;
}

void registreerLettertypen() {
    const QString liberation = QStringLiteral("Liberation Sans");
    for (const char* naam : {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Tahoma",
                             "Helvetica", "MS Shell Dlg", "MS Shell Dlg 2"})
        QFont::insertSubstitution(QLatin1String(naam), liberation);
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

QFont vensterLettertype() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11); // 8 points at 96 dots per inch
    return f;
}

} // namespace kvp
