#include "opdrachten.h"

#include "platform/ansi.h"
#include "platform/paden.h"

#include <QFileInfo>
#include <cstdio>

namespace kvp::cli {

const std::vector<Opdracht>& opdrachten() {
    static const std::vector<Opdracht> lijst = {
        {"new", "FILE", 1, 1, opdrachtNieuw, false},
        {"resave", "IN OUT", 2, 2, opdrachtOpnieuwBewaren, false},
        {"dump", "FILE", 1, 1, opdrachtDump, false},
        {"cmdline", "FILE [--programmamap DIR]", 1, 3, opdrachtCmdline, false},
        {"open", "URL", 1, 1, opdrachtOpen, false},
        {"openmet", "PROGRAM FILE", 2, 2, opdrachtOpenMet, false},
        {"overview",
         "GUIDE OUT [--comments on|off] [--files on|off] [--ontop on|off] [--linked on|off]", 2, 10,
         opdrachtOverzicht, true},
    };
    return lijst;
}

std::string windowsNaam(const QString& argument) {
    const bool station = argument.size() >= 2 && argument[1] == QLatin1Char(':') &&
                         argument[0].isLetter() && argument[0].unicode() < 128;
    if (station || argument.startsWith(QLatin1String("\\\\")))
        return toAnsi(argument);
    return windowsPath(QFileInfo(argument).absoluteFilePath());
}

Melder stderrMelder() {
    return [](const QString& tekst) {
        QString t = tekst;
        t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const QByteArray regel = "warning: " + t.toUtf8() + '\n';
        std::fwrite(regel.constData(), 1, regel.size(), stderr);
    };
}

void schrijfUit(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

} // namespace kvp::cli
