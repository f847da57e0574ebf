// kvp web GUIDE OUTDIR | OUT.zip: publishes the guide as a static web site, for students on any
// device: into the folder OUTDIR, or, when the name ends in ".zip", as a SCORM 1.2 content package
// for a school's learning environment. A folder that exists, is not empty and was not written by
// an earlier export is refused and left as it was. Files that items name but that cannot be found
// are printed as warnings; the site is written without them. An expired guide is refused with the
// message of opening it.

#include "opdrachten.h"

#include "platform/ansi.h"
#include "platform/fout.h"
#include "tools/webexport.h"
#include "tools/webpakket.h"

#include <QFileInfo>

namespace kvp::cli {

int opdrachtWeb(const QStringList& argumenten) {
    const Melder melder = stderrMelder();
    // A guide that is refused when read becomes the error itself, not a warning before it.
    const Melder lezen = [&melder](const QString& tekst) {
        if (tekst != meldingVerlopen() && tekst != meldingTeNieuw())
            melder(tekst);
    };
    const GeopendeGids open = openGids(windowsNaam(argumenten[0]), lezen);
    if (open.uitkomst == LeesUitkomst::verlopen)
        throw Fout(meldingVerlopen());
    if (open.uitkomst == LeesUitkomst::teNieuw)
        throw Fout(meldingTeNieuw());
    const HuidigeGids huidig(*open.gids);

    const QString uit = QFileInfo(argumenten[1]).absoluteFilePath();
    const bool pakket = uit.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive);
    const WebVerslag verslag = pakket ? publiceerPakket(*open.gids, uit, melder)
                                      : publiceerWebmap(*open.gids, uit, melder);
    for (const std::string& regel : verslag.ontbrekend)
        melder(QStringLiteral("niet gevonden: %1").arg(fromAnsi(regel)));
    schrijfUit(QStringLiteral("%1 geschreven: %2 pagina's, %3 bestanden\n")
                   .arg(uit)
                   .arg(verslag.paginas)
                   .arg(verslag.bestanden.size())
                   .toUtf8());
    return 0;
}

} // namespace kvp::cli
