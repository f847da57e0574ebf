// Starting programs and opening documents: the Windows splitting rules, finding the program,
// the plan for native and Windows programs, real detached starts of a small program that
// writes down what it received, the routing of shellOpen, and the replaceable object.

#include "platform/ansi.h"
#include "platform/paden.h"
#include "platform/starter.h"
#include "support/opnamestarter.h"
#include "support/proefopener.h"
#include "support/tijdelijkeschijven.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace kvp;
using kvp::test::OpnameStarter;
using kvp::test::ProefOpener;
using kvp::test::TijdelijkeSchijven;

namespace {

// Turns Latin-1 literals into the expected lists for data rows.
QStringList namen(std::initializer_list<const char*> teksten) {
    QStringList uit;
    for (const char* t : teksten)
        uit << QString::fromLatin1(t);
    return uit;
}

// Converts through fromAnsi, the same conversion the program uses, so results are compared as the
// program would see them.
QStringList lijst(const std::vector<std::string>& delen) {
    QStringList uit;
    for (const std::string& d : delen)
        uit << fromAnsi(d);
    return uit;
}

/// Sets an environment variable for the lifetime of the object.
class Omgeving {
public:
    // Keeps the name pointer, not a copy, so the name must outlive the object; every caller passes
    // a string literal.
    Omgeving(const char* naam, const QByteArray& waarde) : naam_(naam), oud_(qgetenv(naam)) {
        qputenv(naam, waarde);
    }
    // A null saved value means the variable was absent before, so it is removed; otherwise the
    // earlier value is put back.
    ~Omgeving() {
        if (oud_.isNull())
            qunsetenv(naam_);
        else
            qputenv(naam_, oud_);
    }

private:
    const char* naam_;
    QByteArray oud_;
};

} // namespace

class TstStarter : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void splitsen_data();
    void splitsen();
    void programmaZoeken_data();
    void programmaZoeken();
    void programmaOpHetZoekpad();
    void windowsProgramma_data();
    void windowsProgramma();
    void planVoorEigenProgramma();
    void planViaWine();
    void geenPlanZonderProgrammaOfWine();
    void echteStartVanEigenProgramma();
    void echteStartViaWine();
    void openenGaatNaarDeDesktop();
    void mislukkendOpenenWordtGemeld();
    void vervangbaarObject();

private:
    // Host path of the real helper program copied under "Mijn Programmas", a folder name with a
    // space, so quoting and path translation are both exercised.
    QString argtest() const {
        return schijven->schijf('C') + QStringLiteral("/Mijn Programmas/argtest");
    }
    // Waits for the helper program's output file and returns what it recorded.
    QStringList wachtOpArgumenten(const QString& bestand);

    std::unique_ptr<TijdelijkeSchijven> schijven;
};

void TstStarter::init() {
    schijven = std::make_unique<TijdelijkeSchijven>();
    schijven->maakMap('C', QStringLiteral("Mijn Programmas"));
    // Copies the helper program built as KVP_ARGUMENTEN, which is used both as a native program
    // and in place of wine.
    QVERIFY(QFile::copy(QStringLiteral(KVP_ARGUMENTEN), argtest()));
    schijven->maakBestand('C', QStringLiteral("Prog/Spel.exe"), "geen echt programma");
    // The length 4 is passed explicitly because the literal contains a NUL byte, which would
    // otherwise end it after three bytes.
    schijven->maakBestand('C', QStringLiteral("Prog/oud"), QByteArray("MZ\x90\x00", 4));
    schijven->maakBestand('C', QStringLiteral("Prog/tekst"), "gewoon bestand");
    schijven->maakBestand('D', QStringLiteral("Data Map/Som 1.tlx"), "x");
    schijven->maakMap('C', QStringLiteral("Werk"));
    // The relative names in the tests below resolve against C:\Werk.
    setCurrentFolder("C:\\Werk");
}

void TstStarter::cleanup() {
    schijven.reset();
}

// The program name ends at its closing quote and takes no backslash escapes; in the arguments, 2n
// backslashes before a quote give n backslashes and toggle grouping, 2n+1 give n backslashes and a
// literal quote, and backslashes without a quote stay as they are.
void TstStarter::splitsen_data() {
    QTest::addColumn<QByteArray>("regel");
    QTest::addColumn<QStringList>("delen");
    QTest::newRow("programma met spaties") << QByteArray("\"C:\\Program Files\\x.exe\" a b")
                                           << namen({"C:\\Program Files\\x.exe", "a", "b"});
    QTest::newRow("programma zonder aanhalingstekens")
        << QByteArray("  x.exe   a\tb  ") << namen({"x.exe", "a", "b"});
    QTest::newRow("geen escapes in het programma")
        << QByteArray("\"C:\\map\\\"arg") << namen({"C:\\map\\", "arg"});
    QTest::newRow("groepen") << QByteArray("p \"a b c\" d e") << namen({"p", "a b c", "d", "e"});
    QTest::newRow("letterlijk aanhalingsteken")
        << QByteArray("p \"ab\\\"c\" \"\\\\\" d") << namen({"p", "ab\"c", "\\", "d"});
    QTest::newRow("streepjes zonder aanhalingsteken")
        << QByteArray("p a\\\\\\b d\"e f\"g h") << namen({"p", "a\\\\\\b", "de fg", "h"});
    // Three backslashes and a quote: odd, so one backslash and a literal quote, and a\"b stays one
    // argument.
    QTest::newRow("oneven streepjes")
        << QByteArray("p a\\\\\\\"b c d") << namen({"p", "a\\\"b", "c", "d"});
    // Four backslashes and a quote: even, so two backslashes, and the quote opens a group ending
    // after "c", giving a\\b c.
    QTest::newRow("even streepjes")
        << QByteArray("p a\\\\\\\\\"b c\" d e") << namen({"p", "a\\\\b c", "d", "e"});
    QTest::newRow("leeg argument") << QByteArray("p \"\" x") << namen({"p", "", "x"});
    // Two backslashes before the closing quote leave one, so the folder keeps its trailing
    // backslash.
    QTest::newRow("map met slot-streep")
        << QByteArray("p \"C:\\a b\\\\\" x") << namen({"p", "C:\\a b\\", "x"});
    QTest::newRow("leeg") << QByteArray("   ") << QStringList{};
}

void TstStarter::splitsen() {
    QFETCH(QByteArray, regel);
    QTEST(lijst(splitCommandLine(regel.toStdString())), "delen");
}

void TstStarter::programmaZoeken_data() {
    QTest::addColumn<QByteArray>("naam");
    // Relative to drive C; an empty value means findProgram must return an empty string.
    QTest::addColumn<QString>("host"); // below drive C; empty: not found
    QTest::newRow("volledig, andere hoofdletters")
        << QByteArray("c:\\MIJN PROGRAMMAS\\ARGTEST") << QStringLiteral("Mijn Programmas/argtest");
    QTest::newRow("relatief tegen de huidige map")
        << QByteArray("..\\prog\\spel") << QStringLiteral("Prog/Spel.exe");
    // Werk holds both tool.exe and an executable tool, and the row expects tool.exe to be chosen.
    QTest::newRow("kale naam in de huidige map")
        << QByteArray("tool") << QStringLiteral("Werk/tool.exe");
    // Without an extension a file is only a program when it has an execute bit; the MZ header
    // alone does not make "oud" one.
    QTest::newRow("zonder extensie alleen uitvoerbaar")
        << QByteArray("C:\\Prog\\tekst") << QString();
    QTest::newRow("MZ zonder extensie en niet uitvoerbaar")
        << QByteArray("C:\\Prog\\oud") << QString();
    QTest::newRow("ontbreekt") << QByteArray("bestaatniet") << QString();
    QTest::newRow("leeg") << QByteArray() << QString();
}

void TstStarter::programmaZoeken() {
    QFETCH(QByteArray, naam);
    QFETCH(QString, host);
    // Recreated for every row, since cleanup removes the drives after each one.
    schijven->maakBestand('C', QStringLiteral("Werk/tool.exe"));
    const QString eigen = schijven->maakBestand('C', QStringLiteral("Werk/tool"));
    QFile(eigen).setPermissions(QFile::permissions(eigen) | QFile::ExeOwner);
    const std::string gevonden = findProgram(naam.toStdString());
    // Compares host paths so the expected case of the stored file is checked, not the spelling of
    // the request.
    QCOMPARE(gevonden.empty() ? QString() : hostPath(gevonden),
             host.isEmpty() ? QString() : schijven->schijf('C') + QLatin1Char('/') + host);
}

void TstStarter::programmaOpHetZoekpad() {
    const QString sh = QStandardPaths::findExecutable(QStringLiteral("sh"));
    QVERIFY(!sh.isEmpty());
    // A bare name not found on the drives is looked up on the host search path.
    QCOMPARE(hostPath(findProgram("sh")), sh);
}

void TstStarter::windowsProgramma_data() {
    QTest::addColumn<QByteArray>("naam");
    QTest::addColumn<bool>("windows");
    // A .exe, .bat or .com extension counts in any case, even when the file does not exist;
    // without one, only an MZ header does.
    QTest::newRow("exe") << QByteArray("C:\\Prog\\Spel.exe") << true;
    QTest::newRow("EXE zonder bestand") << QByteArray("C:\\x\\A.EXE") << true;
    QTest::newRow("bat") << QByteArray("x.Bat") << true;
    QTest::newRow("com") << QByteArray("x.com") << true;
    QTest::newRow("MZ") << QByteArray("C:\\Prog\\oud") << true;
    QTest::newRow("eigen programma") << QByteArray("C:\\Mijn Programmas\\argtest") << false;
    QTest::newRow("tekst") << QByteArray("C:\\Prog\\tekst") << false;
}

void TstStarter::windowsProgramma() {
    QFETCH(QByteArray, naam);
    QTEST(isWindowsProgram(naam.toStdString()), "windows");
}

// For a native program, arguments shaped as drive paths with either slash are turned into host
// paths with the stored case, even when the file does not exist; relative names, UNC paths and
// E:\x stay as written, and repeated spaces separate nothing.
void TstStarter::planVoorEigenProgramma() {
    const auto plan = planWinExec("\"C:\\Mijn Programmas\\argtest\" \"d:\\data map\\SOM 1.tlx\""
                                  " P  LEVEL x\\\"y C:/nieuw/z.txt relatief.txt"
                                  " \\\\server\\share\\a E:\\x");
    QVERIFY(plan);
    QCOMPARE(plan->program, argtest());
    const QStringList verwacht = {
        schijven->schijf('D') + QStringLiteral("/Data Map/Som 1.tlx"),
        QStringLiteral("P"),
        QStringLiteral("LEVEL"),
        QStringLiteral("x\"y"),
        schijven->schijf('C') + QStringLiteral("/nieuw/z.txt"),
        QStringLiteral("relatief.txt"),
        QStringLiteral("\\\\server\\share\\a"),
        QStringLiteral("E:\\x"),
    };
    QCOMPARE(plan->arguments, verwacht);
    // The working folder is the host form of the current folder C:\Werk.
    QCOMPARE(plan->workingFolder, schijven->schijf('C') + QStringLiteral("/Werk"));
}

void TstStarter::planViaWine() {
    // KOLVERPAD_WINE names the program that runs Windows programs; here it is the helper, so the
    // plan can be checked without wine.
    Omgeving wine("KOLVERPAD_WINE", QByteArray(KVP_ARGUMENTEN));
    const auto plan = planWinExec("\"C:\\Prog\\spel.EXE\" \"D:\\Data Map\\som 1.tlx\" P  /x");
    QVERIFY(plan);
    QCOMPARE(plan->program, QStringLiteral(KVP_ARGUMENTEN));
    // Through wine the program path and the arguments stay in Windows form, untranslated.
    QCOMPARE(plan->arguments,
             (namen({"C:\\Prog\\spel.EXE", "D:\\Data Map\\som 1.tlx", "P", "/x"})));

    schijven->maakBestand('C', QStringLiteral("Werk/oud2"), "MZ");
    QFile::setPermissions(schijven->schijf('C') + QStringLiteral("/Werk/oud2"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto mz = planWinExec("oud2 a");
    QVERIFY(mz);
    // An executable file starting with MZ is still sent to wine, with its full Windows path built
    // from the current folder.
    QCOMPARE(mz->arguments, (namen({"C:\\Werk\\oud2", "a"})));
}

void TstStarter::geenPlanZonderProgrammaOfWine() {
    QVERIFY(!planWinExec("bestaatniet.exe a b"));
    QVERIFY(!planWinExec(""));
    // A wine path that does not exist leaves a Windows program without a plan.
    Omgeving wine("KOLVERPAD_WINE", "/bestaat/niet/wine");
    QVERIFY(!planWinExec("C:\\Prog\\Spel.exe"));
}

QStringList TstStarter::wachtOpArgumenten(const QString& bestand) {
    // The program runs on its own; its answer is awaited with a generous bound only so that a
    // broken start fails the test instead of hanging it.
    if (!QTest::qWaitFor([&] { return QFile::exists(bestand); }, 60000))
        return {QStringLiteral("<geen antwoord>")};
    QFile f(bestand);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<onleesbaar>")};
    // The helper writes UTF-8 with each entry ended by a NUL; its first entry is its working
    // folder, then one entry per argument, as the expected lists show.
    QStringList delen = QString::fromUtf8(f.readAll()).split(QChar(0));
    delen.removeLast(); // after the last NUL
    return delen;
}

void TstStarter::echteStartVanEigenProgramma() {
    const QString uitvoer = schijven->prefix() + QStringLiteral("/argumenten");
    // Tells the helper where to write what it received.
    Omgeving doel("KVP_ARGUMENTEN_BESTAND", QFile::encodeName(uitvoer));
    starter().winExec("\"C:\\MIJN PROGRAMMAS\\argtest\" \"d:\\data map\\SOM 1.tlx\" \"a b\" x\\\"y"
                      " C:\\Werk\\nieuw.txt caf\xE9");
    const QStringList verwacht = {
        schijven->schijf('C') + QStringLiteral("/Werk"),
        schijven->schijf('D') + QStringLiteral("/Data Map/Som 1.tlx"),
        QStringLiteral("a b"),
        QStringLiteral("x\"y"),
        schijven->schijf('C') + QStringLiteral("/Werk/nieuw.txt"),
        QStringLiteral("caf\u00E9"),
    };
    QCOMPARE(wachtOpArgumenten(uitvoer), verwacht);
}

void TstStarter::echteStartViaWine() {
    const QString uitvoer = schijven->prefix() + QStringLiteral("/wine-argumenten");
    Omgeving doel("KVP_ARGUMENTEN_BESTAND", QFile::encodeName(uitvoer));
    Omgeving wine("KOLVERPAD_WINE", QByteArray(KVP_ARGUMENTEN));
    setCurrentFolder("C:\\Prog");
    starter().winExec("spel \"D:\\Data Map\\som 1.tlx\" P");
    const QStringList verwacht = {
        schijven->schijf('C') + QStringLiteral("/Prog"),
        QStringLiteral("C:\\Prog\\spel.exe"),
        QStringLiteral("D:\\Data Map\\som 1.tlx"),
        QStringLiteral("P"),
    };
    QCOMPARE(wachtOpArgumenten(uitvoer), verwacht);
}

void TstStarter::openenGaatNaarDeDesktop() {
    ProefOpener opener(0);
    QSignalSpy gemeld(&openMeldingen(), &OpenMeldingen::nietGeopend);
    // Overrides only winExec, so shellOpen's own routing runs and programs are only recorded,
    // never started.
    struct AlleenWinExec : Starter {
        std::vector<std::string> regels;
        bool winExec(const std::string& regel) override {
            regels.push_back(regel);
            return true;
        }
    } s;
    schijven->maakBestand('C', QStringLiteral("Werk/Les 1.PDF"));

    // URLs of any case go to the desktop opener; the test expects the scheme and host in lower
    // case and the space percent-encoded.
    QVERIFY(s.shellOpen("HTTP://Voorbeeld.nl/a b.html"));
    QVERIFY(s.shellOpen("https://voorbeeld.nl/x?y=1"));
    // A document is found case-insensitively relative to C:\Werk and opened as a file URL.
    QVERIFY(s.shellOpen("les 1.pdf"));
    // A program is routed to winExec as its quoted full Windows path, in the spelling given.
    QVERIFY(s.shellOpen("..\\prog\\SPEL.exe"));
    // A UNC name and an empty name fail at once, without reaching the opener or winExec.
    QVERIFY(!s.shellOpen("\\\\server\\share\\x.pdf"));
    QVERIFY(!s.shellOpen(""));

    // The openers run side by side: the order they write in is theirs.
    QStringList geopend = opener.geopend();
    QStringList verwacht{
        QStringLiteral("http://voorbeeld.nl/a%20b.html"),
        QStringLiteral("https://voorbeeld.nl/x?y=1"),
        QUrl::fromLocalFile(schijven->schijf('C') + QStringLiteral("/Werk/Les 1.PDF"))
            .toString(QUrl::FullyEncoded)};
    geopend.sort();
    verwacht.sort();
    QCOMPARE(geopend, verwacht);
    // Of the six calls only the program reached winExec.
    QCOMPARE(lijst(s.regels), QStringList{QStringLiteral("\"C:\\prog\\SPEL.exe\"")});
    QVERIFY(gemeld.isEmpty());
}

void TstStarter::mislukkendOpenenWordtGemeld() {
    // Without a browser or a program for the file type the desktop's opener ends with an error:
    // that is reported with the name as it was given.
    ProefOpener opener(3);
    QSignalSpy gemeld(&openMeldingen(), &OpenMeldingen::nietGeopend);
    schijven->maakBestand('C', QStringLiteral("Werk/uitleg.html"));
    Starter s;
    QVERIFY(s.shellOpen("https://nl.wikipedia.org/wiki/Parabool"));
    QVERIFY(s.shellOpen("uitleg.html"));
    // shellOpen reported success for both, and both reached the opener; the failures are only
    // reported through nietGeopend.
    QCOMPARE(opener.geopend().size(), 2);
    QStringList namen;
    // The signal carries the name as given, a relative "uitleg.html" included; sorting is needed
    // because the openers finish in no fixed order.
    for (const QList<QVariant>& melding : gemeld)
        namen << melding[0].toString();
    namen.sort();
    QCOMPARE(namen, (QStringList{QStringLiteral("https://nl.wikipedia.org/wiki/Parabool"),
                                 QStringLiteral("uitleg.html")}));
}

void TstStarter::vervangbaarObject() {
    Starter* echt = &starter();
    {
        // While it exists, starter() returns this recorder; when it is destroyed the real object
        // is back, as checked after the block.
        OpnameStarter opname;
        QCOMPARE(&starter(), static_cast<Starter*>(&opname));
        starter().winExec("\"C:\\Prog\\Spel.exe\" a");
        setCurrentFolder("D:\\");
        starter().shellOpen("http://x.nl");
        QCOMPARE(opname.regels(), (QStringList{QStringLiteral("winExec \"C:\\Prog\\Spel.exe\" a"),
                                               QStringLiteral("shellOpen http://x.nl")}));
        QCOMPARE(QByteArray::fromStdString(opname.starts[0].huidigeMap), QByteArray("C:\\Werk"));
        QCOMPARE(QByteArray::fromStdString(opname.starts[1].huidigeMap), QByteArray("D:\\"));
    }
    QCOMPARE(&starter(), echt);
    QVERIFY(installeerStarter(nullptr) == nullptr);
}

QTEST_MAIN(TstStarter)
#include "tst_starter.moc"
