#include "platform/starter.h"

#include "platform/ansi.h"
#include "platform/paden.h"
#include "platform/wine.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace kvp {

namespace {

Starter echte;
Starter* huidige = &echte;

bool isWit(char c) {
    return c == ' ' || c == '\t';
}

bool beginKlein(const std::string& tekst, const char* voorvoegsel) {
    return lowerCase(tekst).rfind(voorvoegsel, 0) == 0;
}

bool isWebadres(const std::string& naam) {
    return beginKlein(naam, "http://") || beginKlein(naam, "https://");
}

/// A full Windows path on a mapped drive ("C:\x" or "C:/x").
bool isVolledigPadOpSchijf(const std::string& tekst) {
    if (tekst.size() < 3 || tekst[1] != ':' || (tekst[2] != '\\' && tekst[2] != '/'))
        return false;
    const char letter = upperCase(tekst.substr(0, 1))[0];
    return driveMap().count(letter) > 0;
}

/// The candidates for a program name: with ".exe" first when it has no extension, then as given
/// (for native programs only).
struct Kandidaat {
    std::string naam;
    bool alleenUitvoerbaar; ///< accepted only as a native executable
};
std::vector<Kandidaat> kandidaten(const std::string& naam) {
    if (!extractFileExt(naam).empty())
        return {{naam, false}};
    return {{naam + ".exe", false}, {naam, true}};
}

bool aanvaard(const std::string& vol, const Kandidaat& k) {
    if (!fileExists(vol))
        return false;
    return !k.alleenUitvoerbaar || QFileInfo(hostPath(vol)).isExecutable();
}

bool openAdres(const QUrl& adres, const QString& naam) {
    const QString doel = adres.toString(QUrl::FullyEncoded);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        // The command-line tool ends right away: the desktop's opener goes on by itself.
        return QProcess::startDetached(QStringLiteral("xdg-open"), {doel});
#ifdef Q_OS_WIN
    return QDesktopServices::openUrl(adres);
#else
    // The desktop's opener is watched: it ends with an error when there is no browser or no
    // program for the file type, which the window then shows (openMeldingen).
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({doel});
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, naam](int code, QProcess::ExitStatus hoe) {
                         if (hoe != QProcess::NormalExit || code != 0)
                             emit openMeldingen().nietGeopend(naam);
                         opener->deleteLater();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, naam](QProcess::ProcessError fout) {
                         if (fout != QProcess::FailedToStart)
                             return;
                         emit openMeldingen().nietGeopend(naam);
                         opener->deleteLater();
                     });
    opener->start();
    return true;
#endif
}

} // namespace

Starter& starter() {
    return *huidige;
}

OpenMeldingen& openMeldingen() {
    static OpenMeldingen meldingen;
    return meldingen;
}

Starter* installeerStarter(Starter* nieuw) {
    Starter* oud = huidige;
    huidige = nieuw ? nieuw : &echte;
    return oud == &echte ? nullptr : oud;
}

std::vector<std::string> splitCommandLine(const std::string& regel) {
    std::vector<std::string> uit;
    std::size_t i = 0;
    const std::size_t n = regel.size();
    while (i < n && isWit(regel[i]))
        ++i;
    if (i == n)
        return uit;

    // The program token: up to the closing quote, or up to white space; no escapes.
    std::string programma;
    if (regel[i] == '"') {
        ++i;
        while (i < n && regel[i] != '"')
            programma.push_back(regel[i++]);
        if (i < n)
            ++i; // the closing quote
    } else {
        while (i < n && !isWit(regel[i]))
            programma.push_back(regel[i++]);
    }
    uit.push_back(programma);

    while (i < n && isWit(regel[i]))
        ++i;
    if (i == n)
        return uit;

    // The arguments, as CommandLineToArgvW splits them.
    std::string deel;
    int aanhalingen = 0; // odd: inside quotes
    std::size_t streepjes = 0;
    while (i < n) {
        const char c = regel[i];
        if (isWit(c) && aanhalingen == 0) {
            uit.push_back(deel);
            deel.clear();
            while (i < n && isWit(regel[i]))
                ++i;
            streepjes = 0;
            if (i == n)
                return uit;
            continue;
        }
        if (c == '\\') {
            deel.push_back(c);
            ++streepjes;
            ++i;
            continue;
        }
        if (c == '"') {
            if (streepjes % 2 == 0) {
                deel.resize(deel.size() - streepjes / 2);
                ++aanhalingen;
            } else {
                deel.resize(deel.size() - streepjes / 2 - 1);
                deel.push_back('"');
            }
            ++i;
            streepjes = 0;
            while (i < n && regel[i] == '"') {
                if (++aanhalingen == 3) {
                    deel.push_back('"');
                    aanhalingen = 0;
                }
                ++i;
            }
            if (aanhalingen == 2)
                aanhalingen = 0;
            continue;
        }
        deel.push_back(c);
        streepjes = 0;
        ++i;
    }
    uit.push_back(deel);
    return uit;
}

std::string findProgram(const std::string& name) {
    if (name.empty())
        return {};
    if (name.find_first_of("\\/:") != std::string::npos) {
        for (const Kandidaat& k : kandidaten(name)) {
            const std::string vol = expandFileName(k.naam);
            if (aanvaard(vol, k))
                return vol;
        }
        return {};
    }
    const std::vector<std::string> mappen = {
        extractFilePath(programFile()),
        currentFolder(),
        "C:\\windows\\system32",
        "C:\\windows",
    };
    for (const std::string& map : mappen) {
        if (map.size() < 2 || map[1] != ':')
            continue; // a program folder that no drive covers is searched with PATH below
        for (const Kandidaat& k : kandidaten(name)) {
            const std::string vol = includeTrailingBackslash(map) + k.naam;
            if (aanvaard(vol, k))
                return vol;
        }
    }
    // The program's own folder once more in host form (for when no drive covers it), then PATH.
    QStringList zoekpad = {QFileInfo(hostPath(programFile())).absolutePath()};
    zoekpad += qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& map : zoekpad) {
        if (!QFileInfo(map).isAbsolute())
            continue;
        for (const Kandidaat& k : kandidaten(name)) {
            const QFileInfo info(QDir(map).filePath(fromAnsi(k.naam)));
            if (info.isFile() && (!k.alleenUitvoerbaar || info.isExecutable()))
                return windowsPath(info.absoluteFilePath());
        }
    }
    return {};
}

bool isWindowsProgram(const std::string& fileName) {
    const std::string ext = lowerCase(extractFileExt(fileName));
    if (ext == ".exe" || ext == ".com" || ext == ".bat")
        return true;
    QFile bestand(hostPath(fileName));
    return bestand.open(QIODevice::ReadOnly) && bestand.read(2) == "MZ";
}

std::optional<StartPlan> planWinExec(const std::string& commandLine) {
    const std::vector<std::string> delen = splitCommandLine(commandLine);
    if (delen.empty())
        return std::nullopt;
    const std::string programma = findProgram(delen.front());
    if (programma.empty())
        return std::nullopt;

    StartPlan plan;
    plan.workingFolder = hostPath(currentFolder());
    if (isWindowsProgram(programma)) {
        // Wine maps the same drives, so the Windows texts go through as they are.
        plan.program = wineProgramma();
        if (plan.program.isEmpty())
            return std::nullopt;
        plan.arguments << fromAnsi(programma);
        for (std::size_t i = 1; i < delen.size(); ++i)
            plan.arguments << fromAnsi(delen[i]);
        return plan;
    }
    plan.program = hostPath(programma);
    for (std::size_t i = 1; i < delen.size(); ++i)
        plan.arguments << (isVolledigPadOpSchijf(delen[i]) ? hostPath(delen[i])
                                                           : fromAnsi(delen[i]));
    return plan;
}

bool wineBeschikbaar() {
    return !wineProgramma().isEmpty();
}

bool Starter::winExec(const std::string& commandLine) {
    const auto plan = planWinExec(commandLine);
    return plan && QProcess::startDetached(plan->program, plan->arguments, plan->workingFolder);
}

bool Starter::shellOpen(const std::string& text) {
    // As the system's shell does, a name between double quotes (the way a command line quotes a
    // name that holds a space) is opened without them.
    const bool tussenAanhalingstekens =
        text.size() >= 2 && text.front() == '"' && text.back() == '"';
    const std::string name = tussenAanhalingstekens ? text.substr(1, text.size() - 2) : text;
    if (name.empty())
        return false;
    if (isWebadres(name))
        return openAdres(QUrl(fromAnsi(name), QUrl::TolerantMode), fromAnsi(text));
    const std::string vol = expandFileName(name);
    if (fileExists(vol) && isWindowsProgram(vol))
        return winExec('"' + vol + '"');
    const QString host = hostPath(vol);
    // A document that is not there would only make the desktop's opener complain in a window
    // of its own, or nowhere at all.
    if (host.isEmpty() || !QFileInfo::exists(host))
        return false;
    return openAdres(QUrl::fromLocalFile(host), fromAnsi(text));
}

QString wineProgramma() {
    QString naam = qEnvironmentVariable("KOLVERPAD_WINE");
    if (naam.isEmpty())
        naam = QStringLiteral("wine");
    if (QFileInfo(naam).isAbsolute())
        return QFileInfo(naam).isExecutable() ? naam : QString();
    return QStandardPaths::findExecutable(naam);
}

} // namespace kvp
