// kvp overview GUIDE OUT [--comments on|off] [--files on|off] [--ontop on|off] [--linked on|off]:
// writes the guide's overview, made by the same walk as "Overzicht maken", to OUT as HTML, PDF,
// ODF or plain text (one paragraph a line) by OUT's extension. The defaults are the dialog's.

#include "opdrachten.h"

#include "core/overzicht.h"
#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "richtext/geslotendocument.h"
#include "tools/overzichtdocument.h"

#include <QFileInfo>
#include <QTextDocument>

namespace kvp::cli {

namespace {

bool aanOfUit(const QString& optie, const QString& waarde) {
    if (waarde == QLatin1String("on"))
        return true;
    if (waarde == QLatin1String("off"))
        return false;
    throw Fout(QStringLiteral("%1 takes on or off, not \"%2\"").arg(optie, waarde));
}

OverzichtOpties leesOpties(const QStringList& argumenten) {
    OverzichtOpties opties;
    for (int i = 2; i < argumenten.size(); i += 2) {
        const QString& optie = argumenten[i];
        if (i + 1 >= argumenten.size())
            throw Fout(QStringLiteral("%1 needs on or off").arg(optie));
        const bool aan = aanOfUit(optie, argumenten[i + 1]);
        if (optie == QLatin1String("--comments"))
            opties.tekstvenster = aan;
        else if (optie == QLatin1String("--files"))
            opties.gelinkteBestanden = aan;
        else if (optie == QLatin1String("--ontop"))
            opties.ontopTeksten = aan;
        else if (optie == QLatin1String("--linked"))
            opties.gelinkteKolverpaden = aan;
        else
            throw Fout(QStringLiteral("unknown option %1").arg(optie));
    }
    return opties;
}

} // namespace

int opdrachtOverzicht(const QStringList& argumenten) {
    const OverzichtOpties opties = leesOpties(argumenten);
    const QString uit = QFileInfo(argumenten[1]).absoluteFilePath();
    const Melder melder = stderrMelder();
    const GeopendeGids open = openGids(windowsNaam(argumenten[0]), melder);
    // Item names resolve against the guide being listed, as in the window.
    struct Huidig {
        explicit Huidig(tstartplanning* g) { huidigeGids = g; }
        ~Huidig() { huidigeGids = nullptr; }
    } huidig(open.gids.get());
    GeslotenDocument doc;
    OverzichtDocument doel(doc);
    WandelVerslag verslag;
    maakoverzicht(*open.gids, opties, doel, melder, verslag);
    for (const std::string& naam : verslag.overgeslagen)
        melder(QStringLiteral("skipped, cannot be read: %1").arg(fromAnsi(naam)));
    schrijfOverzichtBestand(doc, uit);
    return 0;
}

} // namespace kvp::cli
