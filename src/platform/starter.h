#pragma once
// Starting programs and opening documents. Every start of the program goes through one
// replaceable object, so tests record exactly what would start. The built-in object starts for
// real: detached, never through a shell, never waited for. What the started program does is
// never checked; the only answer is whether the start itself happened (the program or document
// exists and the system accepted the start).
//
// winExec(commandLine): the first token (quoted or not) names the program, found as Windows
// would (see findProgram). A Windows program (.exe, .com, .bat, or a file that starts with "MZ")
// is started through Wine ($KOLVERPAD_WINE, else "wine" on the search path) with its arguments
// as Windows texts. A native program gets the arguments split by the Windows rules, each full
// Windows path on a mapped drive turned into its host path. The working folder is the host
// folder of the current folder.
//
// shellOpen(name): a web address (http:// or https://) goes to the desktop's browser, a Windows
// program to winExec, any other name is resolved against the current folder and opened as a
// document with the program the desktop associates with it. A name between double quotes (as the
// start text of a document item quotes a name with a space) is taken without them, as the shell
// does. In the program with a window the desktop's opener is watched: when it ends with an error
// (no browser, no program for the file type) openMeldingen() says so afterwards.

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace kvp {

class Starter {
public:
    virtual ~Starter() = default;
    /// False when nothing could be started: the program was not found, a Windows program has no
    /// Wine to run it, or the system refused the start.
    virtual bool winExec(const std::string& commandLine);
    /// False when the document or program does not exist or the desktop has nothing to open it.
    virtual bool shellOpen(const std::string& name);
};

/// The object in use (the real one until something else is installed).
Starter& starter();

/// Reports what the desktop's opener could not open after shellOpen had started it.
class OpenMeldingen : public QObject {
    Q_OBJECT
signals:
    /// The name as given to shellOpen.
    void nietGeopend(const QString& naam);
};
OpenMeldingen& openMeldingen();
/// Installs an object; nullptr restores the real one. Returns the one it replaces (nullptr when
/// that was the real one). The caller keeps ownership.
Starter* installeerStarter(Starter* nieuw);

// ---- the steps of winExec, public so that they can be checked without starting anything
// ----------

/// Splits a command line as Windows does (CommandLineToArgvW): the first element is the program
/// token (up to the closing quote when quoted, else up to white space; no escapes); the others
/// are separated by white space, with quotes grouping, 2n backslashes before a quote giving n
/// backslashes and a grouping quote, 2n+1 giving n backslashes and a literal quote, and "" inside
/// a quoted part giving a literal quote.
std::vector<std::string> splitCommandLine(const std::string& commandLine);

/// The full Windows path of the program a command line names, empty when none is found. A name
/// with a folder part is taken against the current folder; a bare name is looked for in the
/// folder of the running program, then the current folder, then the Windows folders
/// (C:\windows\system32, C:\windows) and then the host's search path (PATH). A name without an
/// extension is tried with ".exe" first and then, for native programs, as it is.
std::string findProgram(const std::string& name);

/// Whether a file is a Windows program: extension .exe, .com or .bat, or contents that start
/// with "MZ".
bool isWindowsProgram(const std::string& fileName);

/// What winExec starts: host program, arguments and host working folder.
struct StartPlan {
    QString program;
    QStringList arguments;
    QString workingFolder;
};
/// Whether a Wine program is available ($KOLVERPAD_WINE, else "wine" on the search path).
bool wineBeschikbaar();

/// The plan for a command line; nothing when its program cannot be found (or, for a Windows
/// program, no Wine is available).
std::optional<StartPlan> planWinExec(const std::string& commandLine);

} // namespace kvp
