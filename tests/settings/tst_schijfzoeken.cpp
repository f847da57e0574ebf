// The search of the fixed drives over a temporary drive map: drive order, depth first in listing
// order, folders found too, hidden folders and links to folders left alone, the date threshold.

#include "platform/paden.h"
#include "settings/instellingen.h"
#include "settings/schijfzoeken.h"
#include "support/scriptdialogen.h"
#include "support/tijdelijkeschijven.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

using namespace kvp;
using namespace kvp::test;

namespace {

/// Sets the last-write time of a file or a folder.
void zetTijd(const QString& pad, const QDateTime& moment) {
    // utimensat takes the access time and then the modification time; both are set to the same
    // whole second, so the threshold rows compare against an exact moment.
    struct timespec tijden[2];
    tijden[0].tv_sec = tijden[1].tv_sec = moment.toSecsSinceEpoch();
    tijden[0].tv_nsec = tijden[1].tv_nsec = 0;
    // With AT_FDCWD and flags 0, a relative path is taken from the current folder and a link at
    // the path is followed.
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(pad).constData(), tijden, 0), 0);
}

/// The sub-folders of a folder in the order the file system lists them.
QStringList mappen(const std::string& map) {
    QStringList uit;
    // Only entries marked as folders are kept, in the order listFolder returns them; the
    // depth-first test takes this as the order in which the search walks.
    for (const FolderEntry& e : listFolder(map, false))
        if (e.isFolder)
            uit << QString::fromStdString(e.name);
    return uit;
}

} // namespace

// Each test function gets a fresh TijdelijkeSchijven from init, which is dropped in cleanup, so
// files made by one test never reach the next.
class TstSchijfzoeken : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs init before every test function and cleanup after it, including each data row.
    void init() { schijven = std::make_unique<TijdelijkeSchijven>(); }
    void cleanup() { schijven.reset(); }

    void vasteSchijvenVanCTotZ();
    void wortelEnSubmap();
    void schijfvolgorde();
    void diepteEerstInLijstvolgorde();
    void mapMetDeNaam();
    void verborgenMapNietDoorzocht();
    void koppelingNaarMapNietGevolgd();
    void koppelingMetDeNaamTelt();
    void drempel_data();
    void drempel();
    void naarTeOudeVerderZoeken();
    void nietsGevonden();
    void zoekInMapAlleenDaaronder();
    void gestoptZoekenVindtNiets();

private:
    std::unique_ptr<TijdelijkeSchijven> schijven;
};

void TstSchijfzoeken::vasteSchijvenVanCTotZ() {
    // The default map of TijdelijkeSchijven gives exactly the fixed drives C and D.
    QCOMPARE(vasteSchijven(), std::string("CD"));
    QTemporaryDir a, z;
    // A and B are left out although their folders exist, and E is left out because its folder does
    // not exist. The letters come back sorted, so D comes before Z although D is given last.
    setDriveMap({{'A', a.path()},
                 {'B', a.path()},
                 {'Z', z.path()},
                 {'E', QStringLiteral("/bestaat/niet")},
                 {'D', a.path()}});
    QCOMPARE(vasteSchijven(), std::string("DZ"));
    setDriveMap({{'A', a.path()}});
    // A map with only A leaves no fixed drive at all.
    QCOMPARE(vasteSchijven(), std::string());
    QCOMPARE(zoekProgramma("TELLOX.EXE", drempelDatum), std::string()); // no fixed drive
}

void TstSchijfzoeken::wortelEnSubmap() {
    schijven->maakBestand('D', QStringLiteral("TELLOX.EXE"));
    // The copy on D is found while C holds nothing, and the result is built with backslashes from
    // the drive letter.
    QCOMPARE(zoekProgramma("TELLOX.EXE", drempelDatum), std::string("D:\\TELLOX.EXE"));
    // C now holds a copy too; since C is searched before D, its deep copy wins over D's copy at
    // the root.
    schijven->maakBestand('C', QStringLiteral("Programma's/Wiskunde/Tellox.Exe"));
    // Compared without regard to case; the result as the file system spells it.
    QCOMPARE(zoekProgramma("tellox.exe", drempelDatum),
             std::string("C:\\Programma's\\Wiskunde\\Tellox.Exe"));
}

// Drive order beats depth: a copy four folders down on C is returned before a copy at the root of
// D.
void TstSchijfzoeken::schijfvolgorde() {
    schijven->maakBestand('D', QStringLiteral("PXPLUS.EXE"));
    schijven->maakBestand('C', QStringLiteral("a/b/c/d/PXPLUS.EXE"));
    QCOMPARE(zoekProgramma("PXPLUS.EXE", drempelDatum), std::string("C:\\a\\b\\c\\d\\PXPLUS.EXE"));
}

void TstSchijfzoeken::diepteEerstInLijstvolgorde() {
    // In the folder listed first the program sits deep, in the other one just below the root:
    // depth first finds the deep one.
    schijven->maakMap('C', QStringLiteral("Een"));
    schijven->maakMap('C', QStringLiteral("Twee"));
    // The real listing order decides which folder is "first", so the test reads it back instead of
    // assuming Een before Twee.
    const QStringList volgorde = mappen("C:\\");
    QCOMPARE(volgorde.size(), 2);
    const QString eerste = volgorde[0], tweede = volgorde[1];
    // The copy below the first folder sits three levels down, and the copy below the second sits
    // one level down.
    schijven->maakBestand('C', eerste + QStringLiteral("/x/y/LESSEN"));
    schijven->maakBestand('C', tweede + QStringLiteral("/LESSEN"));
    QCOMPARE(QString::fromStdString(zoekProgramma("LESSEN", drempelDatum)),
             QStringLiteral("C:\\") + eerste + QStringLiteral("\\x\\y\\LESSEN"));
}

// A folder whose name matches counts as found, compared without regard to case, and C's folder
// wins over the file on D.
void TstSchijfzoeken::mapMetDeNaam() {
    schijven->maakMap('C', QStringLiteral("Kaarten/Streekkijker"));
    schijven->maakBestand('D', QStringLiteral("Streekkijker"));
    QCOMPARE(zoekProgramma("STREEKKIJKER", drempelDatum), std::string("C:\\Kaarten\\Streekkijker"));
}

// Names starting with a dot are skipped at the root and also deeper down, as with zicht/.ook.
void TstSchijfzoeken::verborgenMapNietDoorzocht() {
    schijven->maakBestand('C', QStringLiteral(".verborgen/TELLOX.EXE"));
    schijven->maakBestand('C', QStringLiteral("zicht/.ook/TELLOX.EXE"));
    // Both copies sit below a dot folder, so nothing is found.
    QCOMPARE(zoekProgramma("TELLOX.EXE", drempelDatum), std::string());
    // The visible folder zicht on D shows that the search does go into ordinary folders.
    schijven->maakBestand('D', QStringLiteral("zicht/TELLOX.EXE"));
    QCOMPARE(zoekProgramma("TELLOX.EXE", drempelDatum), std::string("D:\\zicht\\TELLOX.EXE"));
}

// A link to a folder is not followed, whether it points outside the drive or back at the drive's
// own root.
void TstSchijfzoeken::koppelingNaarMapNietGevolgd() {
    QTemporaryDir buiten;
    QVERIFY(QDir().mkpath(buiten.path() + QStringLiteral("/diep")));
    // Opening the file for writing creates it empty; the content does not matter for the search.
    QFile(buiten.path() + QStringLiteral("/diep/TELLOX.EXE")).open(QIODevice::WriteOnly);
    QVERIFY(QFile::link(buiten.path() + QStringLiteral("/diep"),
                        schijven->schijf('C') + QStringLiteral("/snelkoppeling")));
    // A link to a folder on the same drive would otherwise loop for ever.
    QVERIFY(QFile::link(schijven->schijf('C'), schijven->schijf('C') + QStringLiteral("/rondje")));
    // Nothing behind either link is found, and the search ends despite the loop back to the root.
    QCOMPARE(zoekProgramma("TELLOX.EXE", drempelDatum), std::string());
}

// A link to a file with a matching name counts, and the result is the link's path, not the
// target's name tellox-3.exe.
void TstSchijfzoeken::koppelingMetDeNaamTelt() {
    const QString doel = schijven->maakBestand('D', QStringLiteral("echt/tellox-3.exe"));
    QVERIFY(QFile::link(doel, schijven->schijf('C') + QStringLiteral("/TELLOX.EXE")));
    QCOMPARE(zoekProgramma("TELLOX.EXE", drempelDatum), std::string("C:\\TELLOX.EXE"));
}

void TstSchijfzoeken::drempel_data() {
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<bool>("gevonden");
    // The rows expect a copy to count only when its time is strictly after this moment: equal is
    // too old, and one second later is found.
    const QDateTime drempel(QDate(2003, 10, 6), QTime(0, 0));
    QTest::newRow("een dag ervoor") << drempel.addDays(-1) << false;
    QTest::newRow("precies de drempel") << drempel << false;
    QTest::newRow("een seconde later") << drempel.addSecs(1) << true;
    QTest::newRow("nu") << QDateTime::currentDateTime() << true;
}

void TstSchijfzoeken::drempel() {
    QFETCH(QDateTime, moment);
    QFETCH(bool, gevonden);
    // The time is set after the file is made, because making it gives it the current time.
    zetTijd(schijven->maakBestand('C', QStringLiteral("Basis/PXPLUS.EXE")), moment);
    QCOMPARE(zoekProgramma("PXPLUS.EXE", drempelDatum),
             gevonden ? std::string("C:\\Basis\\PXPLUS.EXE") : std::string());
}

void TstSchijfzoeken::naarTeOudeVerderZoeken() {
    // An old copy does not end the search: the sub-folders and the next drive are still searched.
    const QDateTime oud(QDate(2001, 1, 1), QTime(8, 0));
    // An old copy at the root of C does not end the search.
    zetTijd(schijven->maakBestand('C', QStringLiteral("TELLOX.EXE")), oud);
    // The inner file is made first: creating it changes its folder's time, so the folder is made
    // old only afterwards.
    schijven->maakBestand('C', QStringLiteral("Oud/TELLOX.EXE/TELLOX.EXE"));
    // The old folder named TELLOX.EXE is a match by name but too old, so the search goes into it
    // and finds the newer file inside.
    zetTijd(schijven->maakMap('C', QStringLiteral("Oud/TELLOX.EXE")), oud);
    QCOMPARE(zoekProgramma("TELLOX.EXE", drempelDatum),
             std::string("C:\\Oud\\TELLOX.EXE\\TELLOX.EXE"));
}

// Only whole names match: a suffix .bak or a leading X is not found.
void TstSchijfzoeken::nietsGevonden() {
    schijven->maakBestand('C', QStringLiteral("a/TELLOX.EXE.bak"));
    schijven->maakBestand('C', QStringLiteral("a/XTELLOX.EXE"));
    QCOMPARE(zoekProgramma("TELLOX.EXE", drempelDatum), std::string());
    // An empty name finds nothing, even with files on the drive.
    QCOMPARE(zoekProgramma("", drempelDatum), std::string());
    // A name with control characters finds nothing.
    QCOMPARE(zoekProgramma(std::string("TEL\x01LOX\r\n.EXE"), drempelDatum), std::string());
    // A name that contains a folder part is not matched against the path below the root.
    QCOMPARE(zoekProgramma("a\\TELLOX.EXE.bak", drempelDatum), std::string());
}

// zoekInMap searches only below the given folder, so daar/LESSEN on the same drive is never looked
// at.
void TstSchijfzoeken::zoekInMapAlleenDaaronder() {
    schijven->maakBestand('C', QStringLiteral("hier/sub/LESSEN"));
    schijven->maakBestand('C', QStringLiteral("daar/LESSEN"));
    QCOMPARE(zoekInMap("C:\\hier\\", "LESSEN", drempelDatum), std::string("C:\\hier\\sub\\LESSEN"));
    // The trailing backslash is optional.
    QCOMPARE(zoekInMap("C:\\hier", "LESSEN", drempelDatum), std::string("C:\\hier\\sub\\LESSEN"));
    // A folder that does not exist gives an empty result.
    QCOMPARE(zoekInMap("C:\\nergens\\", "LESSEN", drempelDatum), std::string());
}

void TstSchijfzoeken::gestoptZoekenVindtNiets() {
    schijven->maakBestand('D', QStringLiteral("Basis/TELLOX.EXE"));
    // With the flag already true before the call, both functions give nothing, although D holds a
    // copy.
    std::atomic<bool> stoppen{true};
    QCOMPARE(zoekProgramma("TELLOX.EXE", drempelDatum, &stoppen), std::string());
    QCOMPARE(zoekInMap("D:\\", "TELLOX.EXE", drempelDatum, &stoppen), std::string());
    // Once the flag is cleared, the same call finds the copy, so only the flag stopped it.
    stoppen = false;
    QCOMPARE(zoekProgramma("TELLOX.EXE", drempelDatum, &stoppen),
             std::string("D:\\Basis\\TELLOX.EXE"));

    // Behind the dialog object's progress: the text names the program; a cancel is not found.
    ScriptDialogen dialogen;
    // langWerkAfbreken makes the progress report a cancel, which comes back as not found.
    dialogen.langWerkAfbreken = true;
    QCOMPARE(zoekProgrammaMetVoortgang("TELLOX.EXE", drempelDatum), std::string());
    // One search records exactly one long-work notice, and its text contains the program name.
    QCOMPARE(dialogen.langWerken.size(), 1);
    QVERIFY(dialogen.langWerken[0].contains(QStringLiteral("TELLOX.EXE")));
    dialogen.langWerkAfbreken = false;
    QCOMPARE(zoekProgrammaMetVoortgang("TELLOX.EXE", drempelDatum),
             std::string("D:\\Basis\\TELLOX.EXE"));
    // After the search, wachtDiepte is back at 0 and no question was put in vragen.
    QCOMPARE(dialogen.wachtDiepte, 0);
    QVERIFY(dialogen.vragen.isEmpty());
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, so no window system is needed.
QTEST_GUILESS_MAIN(TstSchijfzoeken)
#include "tst_schijfzoeken.moc"
