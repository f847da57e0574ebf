// The desktop shortcut and the file associations, on a fresh user account (temporary HOME and XDG
// folders, no display, no session bus): what "Snelkoppeling maken" and "Associaties Windows"
// leave on the desktop, checked with the desktop's own tools (desktop-file-validate, xdg-mime);
// what they write into a Wine prefix's registry, through a stand-in wine that records its calls;
// and the statistics program's key being shown and removed.

#include "core/tstartplanning.h"
#include "platform/ansi.h"
#include "platform/bureaublad.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/register.h"
#include "settings/instellingen.h"
#include "support/proefwine.h"
#include "support/scriptdialogen.h"
#include "support/tijdelijkbureaublad.h"
#include "tools/bestandsassociaties.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <memory>

using namespace kvp;
using kvp::test::ProefWine;
using kvp::test::ScriptDialogen;
using kvp::test::TijdelijkBureaublad;

namespace {

/// Records the registrations instead of writing them.
class OpnameRegister : public Register {
public:
    bool isWindowsRegister() const override { return false; }
    void registreer(const std::vector<Bestandstype>& typen) override {
        geregistreerd.insert(geregistreerd.end(), typen.begin(), typen.end());
    }
    std::optional<std::vector<Registerwaarde>> leesSleutel(const std::string&) override {
        return std::nullopt;
    }
    void verwijderSleutel(const std::string&) override {}
    std::vector<Bestandstype> geregistreerd;
};

// Returns an empty array when the file cannot be opened, so a missing file makes the later
// contains() checks fail instead of stopping the test.
QByteArray lees(const QString& naam) {
    QFile f(naam);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// The keys and default values of a REGEDIT4 file, in order, as "key = value".
QStringList regSleutels(const QByteArray& bestand) {
    QStringList uit;
    QString sleutel;
    // Lines are split on '\n' only, and trimmed() then drops the '\r' of the CRLF endings in a
    // REGEDIT4 file, so the bracket and quote tests below see the bare text.
    for (QByteArray regel : bestand.split('\n')) {
        regel = regel.trimmed();
        // A bracketed line starts a new current key. Its name is converted from the ANSI encoding,
        // and it stays in force for the default values that follow it.
        if (regel.startsWith('[') && regel.endsWith(']')) {
            sleutel = fromAnsi(regel.mid(1, regel.size() - 2).toStdString());
        } else if (regel.startsWith("@=\"") && regel.endsWith('"')) {
            QString waarde;
            // mid(3, size - 4) drops the leading @=" (three bytes) and the closing quote. For
            // @="KVPfile" (11 bytes) it keeps the 7 bytes KVPfile.
            const QByteArray binnen = regel.mid(3, regel.size() - 4);
            for (qsizetype i = 0; i < binnen.size(); ++i) {
                if (binnen[i] == '\\' && i + 1 < binnen.size())
                    ++i;
                // Values are read byte by byte as Latin-1, while key names go through fromAnsi.
                waarde += QChar::fromLatin1(binnen[i]);
            }
            // Only default values (@=) become entries. Named values and keys without a default add
            // nothing.
            uit << sleutel + QStringLiteral(" = ") + waarde;
        }
    }
    return uit;
}

/// The keys and values that the base software's registrations must give, from the table of
/// programs, extensions and type names.
QStringList verwachteSleutels(const QString& zelf) {
    // One row per program: its Windows path, the extensions registered to it and the one type name
    // they all share.
    struct Rij {
        QString programma;
        std::vector<const char*> extensies;
        QString typenaam;
    };
    const QList<Rij> tabel = {
        {QStringLiteral("C:\\Tellox\\TELLOX.EXE"),
         {".tlx", ".tre", ".tlf", ".dst", ".sim", ".tree", ".mrk"},
         QStringLiteral("TELLOX")},
        {QStringLiteral("C:\\Plotrix\\PXPLUS.EXE"),
         {".grf", ".dvg", ".src", ".sde", ".2de", ".lp", ".xy", ".cmp", ".disc"},
         QStringLiteral("PXPLUS.EXE")},
        {QStringLiteral("C:\\Program Files\\RVF\\rvfeditor.exe"),
         {".rvf"},
         QStringLiteral("rvfeditor.exe")},
        {QStringLiteral("C:\\Kaart\\Streekkijker.exe"), {".map"}, QStringLiteral("STREEKKIJKER")},
        {QStringLiteral("C:\\Brein\\BREINVELD.exe"), {".brm"}, QStringLiteral("Breinveld")},
        {QStringLiteral("C:\\Les\\Lesbouwer.exe"), {".les"}, QStringLiteral("Lesbouwer")},
        {zelf, {".kvp"}, QStringLiteral("KVPfile")},
    };
    const QString hkcr = QStringLiteral("HKEY_CLASSES_ROOT\\");
    QStringList uit;
    // Every extension yields four entries in a fixed order: the extension pointing to the type
    // name, the type's empty default, the open command with the file as a quoted %1, and the icon
    // at index 0. The rows hold 7 + 9 + 1 + 1 + 1 + 1 + 1 = 21 extensions, hence the 21 * 4 the
    // test expects.
    for (const Rij& r : tabel) {
        for (const char* e : r.extensies) {
            const QString ext = QLatin1String(e);
            uit << hkcr + ext + QStringLiteral(" = ") + r.typenaam;
            // The type's own default is expected empty here. After the shortcut, the test expects
            // Kolverpad as the default for KVPfile.
            uit << hkcr + r.typenaam + QStringLiteral(" = ");
            uit << hkcr + r.typenaam + QStringLiteral("\\Shell\\Open\\command = ") + r.programma +
                       QStringLiteral(" \"%1\"");
            uit << hkcr + r.typenaam + QStringLiteral("\\Defaulticon = ") + r.programma +
                       QStringLiteral(",0");
        }
    }
    return uit;
}

// The key that verwijderTelloxSleutel queries and deletes, in the form the recorded reg calls
// carry it.
const QString telloxKey = QStringLiteral("HKEY_LOCAL_MACHINE\\TELLOX");

} // namespace

// Each test gets a new temporary desktop in init, and cleanup tears it down. Files, registers,
// settings and the drive map therefore never carry over from one test to the next.
class TstBestandsassociaties : public QObject {
    Q_OBJECT

    std::unique_ptr<TijdelijkBureaublad> bureaublad_;
    // Scripted dialogs: berichten() and vragen give what was shown, and antwoord() sets the button
    // a question gets.
    std::unique_ptr<ScriptDialogen> dialogen_;
    QString zelf_; ///< the running program, Windows form

    // A host path is HOME plus a path that starts with '/'. For example, host("/Desktop") is
    // $HOME/Desktop.
    QString host(const QString& relatief) const { return bureaublad_->home() + relatief; }

    /// A guide file at a host path below HOME; the guide names it.
    std::unique_ptr<tstartplanning> gidsOp(const QString& relatief) {
        // Makes the parent folders and a small file first, so the path exists. The guide's full
        // path is that file's Windows form, and its folder is the directory of that path. Some
        // tests call this only to create a file.
        QDir().mkpath(QFileInfo(host(relatief)).path());
        QFile f(host(relatief));
        if (f.open(QIODevice::WriteOnly))
            f.write("gids");
        auto g = std::make_unique<tstartplanning>();
        g->volledigPad = windowsPath(host(relatief));
        g->gidsMap = extractFileDir(g->volledigPad);
        return g;
    }

    // An empty list fails at once, so a step that produced no entries cannot pass. Each entry must
    // exit with 0 and print nothing on standard output, so any warning counts as a failure.
    void valideerAlles(const QStringList& entries) {
        QVERIFY(!entries.isEmpty());
        for (const QString& entry : entries) {
            const auto u =
                TijdelijkBureaublad::draai(QStringLiteral("desktop-file-validate"), {entry});
            QVERIFY2(u.code == 0 && u.uit.isEmpty(),
                     qPrintable(entry + QLatin1Char('\n') + u.uit + u.fout));
        }
    }

    // The .desktop files in the temporary data folder's applications directory, where the type
    // registrations are checked.
    QStringList toepassingen() const {
        QStringList uit;
        const QDir map(bureaublad_->dataMap() + QStringLiteral("/applications"));
        for (const QString& n : map.entryList({QStringLiteral("*.desktop")}, QDir::Files))
            uit << map.filePath(n);
        return uit;
    }

    // Asks xdg-mime which type the file has, then which desktop entry is that type's default. Both
    // answers must equal the expected text exactly.
    void controleerType(const QString& bestand, const QString& mime, const QString& entry) {
        const auto type = TijdelijkBureaublad::draai(
            QStringLiteral("xdg-mime"),
            {QStringLiteral("query"), QStringLiteral("filetype"), bestand});
        QCOMPARE(type.uit, mime);
        const auto standaard = TijdelijkBureaublad::draai(
            QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mime});
        QCOMPARE(standaard.uit, entry);
    }

    // The six base-program paths, matching the first six rows of verwachteSleutels. The seventh
    // row is the running program, zelf_.
    void zetBasissoftware() {
        telloxPad = "C:\\Tellox\\TELLOX.EXE";
        plotrixPad = "C:\\Plotrix\\PXPLUS.EXE";
        rvfEditorPad = "C:\\Program Files\\RVF\\rvfeditor.exe";
        kaartPad = "C:\\Kaart\\Streekkijker.exe";
        mindmapPad = "C:\\Brein\\BREINVELD.exe";
        lesbouwerPad = "C:\\Les\\Lesbouwer.exe";
    }

private slots:
    void init() {
        bureaublad_ = std::make_unique<TijdelijkBureaublad>();
        QVERIFY(bureaublad_->isGeldig());
        // Drive C is a folder under the temporary HOME and Z is the root, so Windows paths can be
        // mapped to host paths and back.
        QDir().mkpath(host(QStringLiteral("/drive_c")));
        setDriveMap({{'C', host(QStringLiteral("/drive_c"))}, {'Z', QStringLiteral("/")}});
        // The running program is $HOME/bin/kolverpad, kept in Windows form in zelf_ to compare
        // with registry values.
        zelf_ = fromAnsi(windowsPath(host(QStringLiteral("/bin/kolverpad"))));
        zetProgrammaBestand(toAnsi(zelf_));
        dialogen_ = std::make_unique<ScriptDialogen>();
    }

    // Undoes init in reverse order: dialogs first, then no registers, settings restored and the
    // drive map cleared, and the temporary desktop removed last.
    void cleanup() {
        dialogen_.reset();
        installeerRegisters({});
        herstelInstellingenVoorTest();
        setDriveMap({});
        bureaublad_.reset();
    }

    // A shortcut for a guide with an upper-case .KVP extension must also register the guide type.
    // The user is told both things in one Informatie message.
    void snelkoppelingRegistreertGidstype() {
        snelkoppelingMaken(*gidsOp(QStringLiteral("/lessen/Rekenen.KVP")));
        QCOMPARE(dialogen_->berichten(),
                 QStringList{QStringLiteral("De snelkoppeling is op het bureaublad geplaatst\n"
                                            "Het bestandstype KVP is geregistreerd op Uw PC")});
        QCOMPARE(dialogen_->vragen.front().titel, QStringLiteral("Informatie"));

        // The shortcut takes the guide's base name and lands in $HOME/Desktop, since no
        // user-dirs.dirs exists here.
        const QString snelkoppeling = host(QStringLiteral("/Desktop/Rekenen.desktop"));
        QVERIFY(QFileInfo(snelkoppeling).isExecutable());
        const QString inhoud = QString::fromUtf8(lees(snelkoppeling));
        // Exec runs the program with the guide's host path. The newlines on both sides make sure
        // this is the whole line.
        QVERIFY2(inhoud.contains(QStringLiteral("\nExec=") +
                                 host(QStringLiteral("/bin/kolverpad ")) +
                                 host(QStringLiteral("/lessen/Rekenen.KVP")) + QLatin1Char('\n')),
                 qPrintable(inhoud));
        QVERIFY(inhoud.contains(QStringLiteral("\nIcon=kolverpad\n")));
        // The icon named there is in the theme: the installed one, else a copy for this user.
        QVERIFY(!QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                        QStringLiteral("icons/hicolor/scalable/apps/kolverpad.svg"))
                     .isEmpty());
        QVERIFY(
            QFile::exists(bureaublad_->dataMap() + QStringLiteral("/mime/packages/kolverpad.xml")));
        // The lower-case glob is registered, yet controleerType below still expects the upper-case
        // Rekenen.KVP to resolve to this type.
        QVERIFY(lees(bureaublad_->dataMap() + QStringLiteral("/mime/globs2"))
                    .contains("application/x-kolverpad:*.kvp"));

        valideerAlles(toepassingen() << snelkoppeling);
        controleerType(host(QStringLiteral("/lessen/Rekenen.KVP")),
                       QStringLiteral("application/x-kolverpad"),
                       QStringLiteral("kolverpad.desktop"));
        // The type's own entry opens any file through %f, while the shortcut names one guide.
        const QString entry = QString::fromUtf8(
            lees(bureaublad_->dataMap() + QStringLiteral("/applications/kolverpad.desktop")));
        QVERIFY(entry.contains(QStringLiteral("\nExec=") +
                               host(QStringLiteral("/bin/kolverpad %f\n"))));
    }

    // With no user-dirs.dirs the desktop is $HOME/Desktop. With one that sets XDG_DESKTOP_DIR, the
    // shortcut must go to that folder.
    void snelkoppelingVolgtGidsbestand_data() {
        QTest::addColumn<QString>("gebruikersmappen");
        QTest::addColumn<QString>("bureaublad");
        QTest::newRow("zonder user-dirs") << QString() << QStringLiteral("/Desktop");
        QTest::newRow("user-dirs") << QStringLiteral("XDG_DESKTOP_DIR=\"$HOME/Bureaublad\"\n")
                                   << QStringLiteral("/Bureaublad");
    }
    void snelkoppelingVolgtGidsbestand() {
        QFETCH(QString, gebruikersmappen);
        QFETCH(QString, bureaublad);
        if (!gebruikersmappen.isEmpty()) {
            QDir().mkpath(bureaublad_->configMap());
            QFile f(bureaublad_->configMap() + QStringLiteral("/user-dirs.dirs"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(gebruikersmappen.toUtf8());
        }
        // Two guides of the same file name share one shortcut; the later one replaces it.
        snelkoppelingMaken(*gidsOp(QStringLiteral("/lessen/a/Breuken.kvp")));
        snelkoppelingMaken(*gidsOp(QStringLiteral("/lessen/b/Breuken.kvp")));
        snelkoppelingMaken(*gidsOp(QStringLiteral("/lessen/b/Meetkunde 2.kvp")));
        const QDir map(host(bureaublad));
        // Only two files are expected: the second Breuken shortcut overwrote the first instead of
        // getting a new name.
        QCOMPARE(map.entryList(QDir::Files), (QStringList{QStringLiteral("Breuken.desktop"),
                                                          QStringLiteral("Meetkunde 2.desktop")}));
        const QString breuken =
            QString::fromUtf8(lees(map.filePath(QStringLiteral("Breuken.desktop"))));
        QVERIFY2(breuken.contains(host(QStringLiteral("/lessen/b/Breuken.kvp"))),
                 qPrintable(breuken));
        // No trace of the first guide's folder is left in the replaced shortcut.
        QVERIFY(!breuken.contains(host(QStringLiteral("/lessen/a/"))));
        QVERIFY(breuken.contains(QStringLiteral("\nName=Breuken\n")));
        valideerAlles(toepassingen() << map.filePath(QStringLiteral("Breuken.desktop"))
                                     << map.filePath(QStringLiteral("Meetkunde 2.desktop")));
    }

    // Two ways to fail: a guide that was never saved and has no path, or a Desktop that is a plain
    // file, so no folder can be made there.
    void snelkoppelingMislukt_data() {
        QTest::addColumn<bool>("bewaard");
        QTest::addColumn<bool>("bureaubladIsBestand");
        QTest::newRow("gids niet bewaard") << false << false;
        QTest::newRow("bureaublad geen map") << true << true;
    }
    void snelkoppelingMislukt() {
        QFETCH(bool, bewaard);
        QFETCH(bool, bureaubladIsBestand);
        if (bureaubladIsBestand) {
            // An empty file takes the place of the Desktop folder.
            QFile f(host(QStringLiteral("/Desktop")));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // A default-built tstartplanning has no path, which is the unsaved case.
        const auto gids = bewaard ? gidsOp(QStringLiteral("/lessen/Rekenen.kvp"))
                                  : std::make_unique<tstartplanning>();
        snelkoppelingMaken(*gids);
        QCOMPARE(dialogen_->berichten(),
                 QStringList{QStringLiteral("could not save the shortcut")});
        // The failure is shown as a simple message, not as the Informatie kind.
        QCOMPARE(dialogen_->vragen.front().wat, QStringLiteral("eenvoudig"));
        // The guide type is registered before the shortcut is made, as on Windows.
        QVERIFY(QFile::exists(bureaublad_->dataMap() +
                              QStringLiteral("/applications/kolverpad.desktop")));
    }

    // The registered program is the running one when its path contains kolverpad in any case.
    // Otherwise Kolverpad.exe in the running program's folder is expected, for example
    // Z:\opt\lessen\gids becomes Z:\opt\lessen\Kolverpad.exe.
    void programmaVoorGidstype_data() {
        QTest::addColumn<QString>("programma");
        QTest::addColumn<QString>("geregistreerd");
        QTest::newRow("naam met kolverpad")
            << QStringLiteral("Z:\\opt\\kolverpad") << QStringLiteral("Z:\\opt\\kolverpad");
        QTest::newRow("map met KolverPad") << QStringLiteral("Z:\\opt\\KolverPad2\\start")
                                           << QStringLiteral("Z:\\opt\\KolverPad2\\start");
        QTest::newRow("andere naam") << QStringLiteral("Z:\\opt\\lessen\\gids")
                                     << QStringLiteral("Z:\\opt\\lessen\\Kolverpad.exe");
    }
    void programmaVoorGidstype() {
        QFETCH(QString, programma);
        QFETCH(QString, geregistreerd);
        OpnameRegister opname;
        // The recorder is installed as the only register, so the registration can be read back
        // directly.
        installeerRegisters({&opname});
        zetProgrammaBestand(toAnsi(programma));
        snelkoppelingMaken(*gidsOp(QStringLiteral("/lessen/Rekenen.kvp")));
        // The shortcut registers exactly one type, the guide type, with its description.
        QCOMPARE(opname.geregistreerd.size(), size_t(1));
        const Bestandstype& t = opname.geregistreerd.front();
        QCOMPARE(fromAnsi(t.programma), geregistreerd);
        QCOMPARE(QString::fromStdString(t.extensie + "|" + t.typenaam + "|" + t.omschrijving),
                 QStringLiteral(".kvp|KVPfile|Kolverpad"));
    }

    void associatiesInWineRegister() {
        // ProefWine records each call it gets and the file handed to regedit.
        ProefWine wine;
        zetBasissoftware();
        // One import of a whole REGEDIT4 file is expected, silent because of /S.
        createassociaties();
        QCOMPARE(wine.oproepen().size(), 1);
        const QString oproep = wine.oproepen().front();
        // A recorded call is WINEPREFIX=<prefix>, a space, then the arguments joined with '|'.
        QVERIFY2(oproep.startsWith(QStringLiteral("WINEPREFIX=") + wine.prefix() +
                                   QStringLiteral(" regedit|/S|")),
                 qPrintable(oproep));
        const QByteArray bestand = wine.geimporteerd();
        QVERIFY(bestand.startsWith("REGEDIT4\r\n"));
        const QStringList sleutels = regSleutels(bestand);
        // 21 extensions with four entries each.
        QCOMPARE(sleutels.size(), 21 * 4);
        QCOMPARE(sleutels, verwachteSleutels(zelf_));
        // There is a Windows registry, so nothing is said.
        QVERIFY(dialogen_->berichten().isEmpty());

        // The shortcut registers the guide type there too, now with its description.
        snelkoppelingMaken(*gidsOp(QStringLiteral("/lessen/Rekenen.kvp")));
        // The first 21 * 4 entries are skipped, which leaves the four entries of the shortcut's
        // registration.
        const QStringList gids = regSleutels(wine.geimporteerd()).mid(21 * 4);
        // The type name's default now holds the description Kolverpad instead of an empty value.
        QCOMPARE(gids, (QStringList{
                           QStringLiteral("HKEY_CLASSES_ROOT\\.kvp = KVPfile"),
                           QStringLiteral("HKEY_CLASSES_ROOT\\KVPfile = Kolverpad"),
                           QStringLiteral("HKEY_CLASSES_ROOT\\KVPfile\\Shell\\Open\\command = ") +
                               zelf_ + QStringLiteral(" \"%1\""),
                           QStringLiteral("HKEY_CLASSES_ROOT\\KVPfile\\Defaulticon = ") + zelf_ +
                               QStringLiteral(",0")}));
    }

    // Each program type runs kvp openmet with the program's host path, while the guide type runs
    // the program itself. The test replaces $HOME with the temporary home. The mime and entry
    // names follow the type name in lower case with the dot as a dash, for example PXPLUS.EXE
    // gives x-pxplus-exe.
    void associatiesOpBureaublad_data() {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<QString>("mime");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("exec");
        const QString kvp = QStringLiteral("/opt/kvp/kvp openmet ");
        QTest::newRow("gids") << QStringLiteral("Rekenen.KVP")
                              << QStringLiteral("application/x-kolverpad")
                              << QStringLiteral("kolverpad.desktop")
                              << QStringLiteral("$HOME/bin/kolverpad %f");
        // An upper-case extension in the file name must still match the type.
        QTest::newRow("grafiek") << QStringLiteral("lijn.GRF")
                                 << QStringLiteral("application/x-pxplus-exe")
                                 << QStringLiteral("kolverpad-pxplus-exe.desktop")
                                 << kvp + QStringLiteral("$HOME/drive_c/Plotrix/PXPLUS.EXE %f");
        // .tree is one of TELLOX's seven extensions.
        QTest::newRow("statistiek")
            << QStringLiteral("enquete.tree") << QStringLiteral("application/x-tellox")
            << QStringLiteral("kolverpad-tellox.desktop")
            << kvp + QStringLiteral("$HOME/drive_c/Tellox/TELLOX.EXE %f");
        // A program path with a space is quoted as a whole in Exec.
        QTest::newRow("tekst, spatie in de naam")
            << QStringLiteral("uitleg.rvf") << QStringLiteral("application/x-rvfeditor-exe")
            << QStringLiteral("kolverpad-rvfeditor-exe.desktop")
            << kvp + QStringLiteral("\"$HOME/drive_c/Program Files/RVF/rvfeditor.exe\" %f");
        QTest::newRow("kaart") << QStringLiteral("streek.map")
                               << QStringLiteral("application/x-streekkijker")
                               << QStringLiteral("kolverpad-streekkijker.desktop")
                               << kvp + QStringLiteral("$HOME/drive_c/Kaart/Streekkijker.exe %f");
    }
    void associatiesOpBureaublad() {
        QFETCH(QString, bestand);
        QFETCH(QString, mime);
        QFETCH(QString, entry);
        QFETCH(QString, exec);
        zetBasissoftware();
        // The kvp path given here is the one the Exec lines start with.
        BureaubladRegister register_(QStringLiteral("/opt/kvp/kvp"));
        installeerRegisters({&register_});
        createassociaties();
        // Without Wine, the user is told that only the desktop knows the types now.
        QCOMPARE(dialogen_->berichten().size(), 1);
        QVERIFY(dialogen_->berichten().front().startsWith(
            QStringLiteral("Er is geen Windows-register op deze computer")));

        // Seven entries are expected, one per program in the table, the guide type included.
        QCOMPARE(toepassingen().size(), 7);
        valideerAlles(toepassingen());
        // Only creates the file, so xdg-mime has something to inspect.
        gidsOp(QLatin1Char('/') + bestand);
        controleerType(host(QLatin1Char('/') + bestand), mime, entry);
        const QString inhoud = QString::fromUtf8(
            lees(bureaublad_->dataMap() + QStringLiteral("/applications/") + entry));
        exec.replace(QStringLiteral("$HOME"), bureaublad_->home());
        QVERIFY2(inhoud.contains(QStringLiteral("\nExec=") + exec + QLatin1Char('\n')),
                 qPrintable(inhoud));
        QVERIFY(inhoud.contains(QStringLiteral("\nMimeType=") + mime + QStringLiteral(";\n")));
    }

    void bestandOpenenMetKvp() {
        // What a registered file type's desktop entry runs for a Windows program: kvp starts it
        // through Wine with the file, both as Windows names.
        ProefWine wine;
        const QString programma = host(QStringLiteral("/basis/PXPLUS.EXE"));
        gidsOp(QStringLiteral("/basis/PXPLUS.EXE"));
        gidsOp(QStringLiteral("/lessen/lijn.grf"));
        QProcess kvp;
        // Runs the built kvp binary with openmet, the way a registered desktop entry would.
        kvp.start(QStringLiteral(KVP_BINARY_DIR "/src/app/kvp"),
                  {QStringLiteral("openmet"), programma, host(QStringLiteral("/lessen/lijn.grf"))});
        // Waits without a timeout for kvp to exit.
        QVERIFY(kvp.waitForFinished(-1));
        QCOMPARE(kvp.exitCode(), 0);
        // Maps a host path to its Z: form: /h/a.grf becomes Z:\h\a.grf.
        const auto windows = [](QString pad) {
            return QStringLiteral("Z:") + pad.replace(QLatin1Char('/'), QLatin1Char('\\'));
        };
        // The Wine call is awaited for up to two minutes, because it need not be recorded by the
        // time kvp has exited.
        QTRY_VERIFY_WITH_TIMEOUT(!wine.oproepen().isEmpty(), 120000);
        QCOMPARE(wine.oproepen(),
                 QStringList{QStringLiteral("WINEPREFIX=") + wine.prefix() + QLatin1Char(' ') +
                             windows(programma) + QLatin1Char('|') +
                             windows(host(QStringLiteral("/lessen/lijn.grf")))});
    }

    // query and code are what the recorded reg query prints and its exit status, and antwoord is
    // the button the question gets. berichten lists the expected messages, fout says whether a
    // Fout is thrown, and verwijderd whether reg delete follows.
    void telloxSleutel_data() {
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<QStringList>("berichten");
        QTest::addColumn<bool>("fout");
        QTest::addColumn<bool>("verwijderd");
        // Two values in the key, then a blank line and a subkey header, which end the key's block.
        const QByteArray twee = "\r\nHKEY_LOCAL_MACHINE\\TELLOX\r\n"
                                "    Pad    REG_SZ    C:\\Tellox\\Data\r\n"
                                "    (Default)    REG_SZ    Statistiek\r\n\r\n"
                                "HKEY_LOCAL_MACHINE\\TELLOX\\Instellingen\r\n";
        // Each value is shown in its own message, the (Default) value with an empty name, and then
        // the question whether to delete.
        const QStringList getoond = {
            QStringLiteral("TELLOX\nhas an Entry Called Pad\nWith a Value of C:\\Tellox\\Data"),
            QStringLiteral("TELLOX\nhas an Entry Called \nWith a Value of Statistiek"),
            QStringLiteral("Ok to delete the key and lose all these values?")};
        QTest::newRow("ja") << twee << 0 << int(Dialogen::knopJa) << getoond << false << true;
        QTest::newRow("nee") << twee << 0 << int(Dialogen::knopNee) << getoond << false << false;
        // A failing query with exit status 1 shows only an error and deletes nothing.
        QTest::newRow("geen sleutel")
            << QByteArray("ERROR: Unable to find the specified registry key\r\n") << 1
            << int(Dialogen::knopJa) << QStringList{QStringLiteral("Error opening key    TELLOX")}
            << false << false;
        // After a REG_DWORD value, only the value before it has been shown, then a Fout is thrown
        // before any question.
        QTest::newRow("geen tekst")
            << QByteArray("\r\nHKEY_LOCAL_MACHINE\\TELLOX\r\n    Pad    REG_SZ    C:\\T\r\n"
                          "    Versie    REG_DWORD    0x4\r\n")
            << 0 << int(Dialogen::knopJa)
            << QStringList{QStringLiteral("TELLOX\nhas an Entry Called Pad\nWith a Value of C:\\T")}
            << true << false;
    }
    void telloxSleutel() {
        QFETCH(QByteArray, query);
        QFETCH(int, code);
        QFETCH(int, antwoord);
        QFETCH(QStringList, berichten);
        QFETCH(bool, fout);
        QFETCH(bool, verwijderd);
        ProefWine wine;
        wine.zetQuery(query, code);
        dialogen_->antwoord(antwoord);
        bool gegooid = false;
        try {
            verwijderTelloxSleutel();
        } catch (const Fout&) {
            gegooid = true;
        }
        QCOMPARE(gegooid, fout);
        QCOMPARE(dialogen_->berichten(), berichten);
        const QString prefix = QStringLiteral("WINEPREFIX=") + wine.prefix() + QLatin1Char(' ');
        // Every case queries the key. Only a Ja answer after all values were shown adds a forced
        // delete with /f.
        QStringList oproepen = {prefix + QStringLiteral("reg|query|") + telloxKey};
        if (verwijderd)
            oproepen << prefix + QStringLiteral("reg|delete|") + telloxKey + QStringLiteral("|/f");
        QCOMPARE(wine.oproepen(), oproepen);
    }

    void zonderWindowsRegister() {
        // A wine program without a prefix is no registry either: nothing is started.
        ProefWine wine;
        // Without system.reg the prefix counts as no registry.
        QVERIFY(QFile::remove(wine.prefix() + QStringLiteral("/system.reg")));
        verwijderTelloxSleutel();
        QCOMPARE(dialogen_->berichten().size(), 1);
        QVERIFY(dialogen_->berichten().front().startsWith(
            QStringLiteral("Er is geen Windows-register op deze computer")));
        // The message names the key that could not be removed.
        QVERIFY(dialogen_->berichten().front().contains(QStringLiteral("TELLOX")));
        QVERIFY(wine.oproepen().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstBestandsassociaties)
#include "tst_bestandsassociaties.moc"
