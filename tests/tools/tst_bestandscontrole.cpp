// The file check: the report line of every kind of item (field order, spaces, the name as stored
// or resolved, the special tests), the base-software lines for the kinds used, and linked guides
// checked once each even when they link in a circle.

#include "core/gidsbestand.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "settings/instellingen.h"
#include "support/proefserver.h"
#include "support/proefzip.h"
#include "tools/bestandscontrole.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <map>

using namespace kvp;
using namespace kvp::test;
using namespace Qt::StringLiterals;

namespace {

/// The item fields the table sets, by name.
const std::map<QString, ItemTekst tstarter::*>& velden() {
    // Maps the field names used in the data table to member pointers, so a row can set any text
    // field of an item by name. at() throws std::out_of_range for a name that is not listed.
    static const std::map<QString, ItemTekst tstarter::*> v{
        {QStringLiteral("telloxBestand"), &tstarter::telloxBestand},
        {QStringLiteral("telloxIni"), &tstarter::telloxIni},
        {QStringLiteral("telloxOntop"), &tstarter::telloxOntop},
        {QStringLiteral("telloxOntop2"), &tstarter::telloxOntop2},
        {QStringLiteral("telloxLes"), &tstarter::telloxLes},
        {QStringLiteral("plotrixBestand"), &tstarter::plotrixBestand},
        {QStringLiteral("plotrixOntop"), &tstarter::plotrixOntop},
        {QStringLiteral("plotrixOntop2"), &tstarter::plotrixOntop2},
        {QStringLiteral("plotrixIni"), &tstarter::plotrixIni},
        {QStringLiteral("plotrixLes"), &tstarter::plotrixLes},
        {QStringLiteral("associatieBestand"), &tstarter::associatieBestand},
        {QStringLiteral("beeldGeluidBestand"), &tstarter::beeldGeluidBestand},
        {QStringLiteral("extraProgramma"), &tstarter::extraProgramma},
        {QStringLiteral("extraBestand"), &tstarter::extraBestand},
        {QStringLiteral("gidsBestand"), &tstarter::gidsBestand},
        {QStringLiteral("mindmapBestand"), &tstarter::mindmapBestand},
        {QStringLiteral("mindmapOntop"), &tstarter::mindmapOntop},
        {QStringLiteral("lessenBestand"), &tstarter::lessenBestand},
        {QStringLiteral("lessenOntop"), &tstarter::lessenOntop},
        {QStringLiteral("kaartBestand"), &tstarter::kaartBestand},
        {QStringLiteral("kaartOntop"), &tstarter::kaartOntop},
    };
    return v;
}

QStringList alsTekst(const std::vector<std::string>& regels) {
    QStringList uit;
    for (const std::string& r : regels)
        uit << QString::fromStdString(r);
    return uit;
}

} // namespace

class TstBestandscontrole : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup() { huidigeGids = nullptr; }

    void regelsPerSoort_data();
    void regelsPerSoort();
    void programmaRegels_data();
    void programmaRegels();
    void programmaVlaggenPerControle();
    void kringVanGidsen();
    void onleesbareGekoppeldeGids();
    void afgebroken();

private:
    tstarter* item(std::int32_t soort, const char* naam = "Stap");
    void allesProgrammasAanwezig();
    /// "{G}" becomes the guide's folder (Windows form, no trailing "\"), "{W}" the server.
    QString vul(QString tekst) const;

    QTemporaryDir tmp;
    std::string map; ///< Windows form of the guide's folder
    std::unique_ptr<tstartplanning> gids;
    std::unique_ptr<ProefServer> server;
};

void TstBestandscontrole::initTestCase() {
    // Z maps to /, so every temporary path has a Z: form.
    setDriveMap({{'Z', QStringLiteral("/")}});
    // The guide's folder, tmp/les, in Windows form with no trailing backslash.
    map = windowsPath(tmp.filePath(QStringLiteral("les")));
    server = std::make_unique<ProefServer>();
    // The server answers only /er.tlx, so any other web address under it is missing.
    server->antwoord("/er.tlx", 200, "data");
    schrijfBestand(tmp.filePath(QStringLiteral("les/er.tlx")), "er");
    // The program file all four program paths point to in init.
    schrijfBestand(tmp.filePath(QStringLiteral("prog/tellox.exe")), "MZ");
}

void TstBestandscontrole::cleanupTestCase() {
    server.reset();
    setDriveMap({});
}

// Each test starts with an empty root and a guide called gids.kvp in map, set as the current
// guide, with all four program paths pointing at an existing file.
void TstBestandscontrole::init() {
    gids = std::make_unique<tstartplanning>();
    // The new guide's root is emptied, so only the items a test adds are checked.
    gids->wortel->kinderen.clear();
    gids->bestandsnaam = "gids.kvp";
    gids->volledigPad = map + "\\gids.kvp";
    // gidsMap keeps the trailing backslash, while {G} in vul does not.
    gids->gidsMap = map + "\\";
    huidigeGids = gids.get();
    allesProgrammasAanwezig();
}

void TstBestandscontrole::allesProgrammasAanwezig() {
    const std::string prog = windowsPath(tmp.filePath(QStringLiteral("prog/tellox.exe")));
    for (std::string* p : {&telloxPad, &plotrixPad, &mindmapPad, &kaartPad})
        *p = prog;
}

tstarter* TstBestandscontrole::item(std::int32_t soort, const char* naam) {
    // Adds a new item of the given kind directly under the root, in the order of the calls.
    tstarter* it = gids->nieuwItem();
    it->naam = naam;
    it->programmakeuze = soort;
    gids->wortel->kinderen.push_back(it);
    return it;
}

QString TstBestandscontrole::vul(QString tekst) const {
    // Both markers are replaced everywhere, in values and in expected lines alike.
    tekst.replace(QStringLiteral("{G}"), QString::fromStdString(map));
    tekst.replace(QStringLiteral("{W}"), QString::fromStdString(server->adres("")));
    return tekst;
}

// A report line is the guide name, two spaces and the item name, then a run of spaces that depends
// on the field, then the path. It is six spaces for most fields, five for the main file of kinds
// 4, 5, 7, 8 and 9 and for both files of kind 9, and four for kind 5's program.
void TstBestandscontrole::regelsPerSoort_data() {
    QTest::addColumn<int>("soort");
    QTest::addColumn<QStringList>("waarden"); // u"veld=waarde"_s
    QTest::addColumn<QStringList>("regels");
    const QString s6 = QStringLiteral("      "), s5 = QStringLiteral("     "),
                  s4 = QStringLiteral("    ");
    // Fields are reported in a fixed order whatever order they were set in. For kind 1 that is
    // file, ini, ontop, ontop2, les, each resolved against the guide folder.
    QTest::newRow("1 alle velden")
        << 1
        << QStringList{u"telloxLes=les.txt"_s, u"telloxOntop2=o2.rtf"_s, u"telloxOntop=o1.rtf"_s,
                       u"telloxIni=a.ini"_s, u"telloxBestand=data\\a.tlx"_s}
        << QStringList{u"gids.kvp  Stap"_s + s6 + u"{G}\\data\\a.tlx"_s,
                       u"gids.kvp  Stap"_s + s6 + u"{G}\\a.ini"_s,
                       u"gids.kvp  Stap"_s + s6 + u"{G}\\o1.rtf"_s,
                       u"gids.kvp  Stap"_s + s6 + u"{G}\\o2.rtf"_s,
                       u"gids.kvp  Stap"_s + s6 + u"{G}\\les.txt"_s};
    // ER.TLX matches the existing er.tlx despite the case, so nothing is reported.
    QTest::newRow("1 aanwezig en leeg")
        << 1 << QStringList{u"telloxBestand=ER.TLX"_s} << QStringList{};
    // The address the server answers is present. weg.ini gets no answer, so it is reported, with
    // the web address as stored.
    QTest::newRow("1 webadres") << 1
                                << QStringList{u"telloxBestand={W}/er.tlx"_s,
                                               u"telloxIni={W}/weg.ini"_s}
                                << QStringList{u"gids.kvp  Stap"_s + s6 + u"{W}/weg.ini"_s};
    // Kind 2 reports its main file as stored and the rest resolved, in the order file, ontop,
    // ontop2, ini, les.
    QTest::newRow("2 bestand zoals bewaard")
        << 2
        << QStringList{u"plotrixBestand=data\\a.grf"_s, u"plotrixIni=p.ini"_s,
                       u"plotrixLes=l.txt"_s, u"plotrixOntop=o.rtf"_s, u"plotrixOntop2=o2.rtf"_s}
        << QStringList{u"gids.kvp  Stap"_s + s6 + u"data\\a.grf"_s,
                       u"gids.kvp  Stap"_s + s6 + u"{G}\\o.rtf"_s,
                       u"gids.kvp  Stap"_s + s6 + u"{G}\\o2.rtf"_s,
                       u"gids.kvp  Stap"_s + s6 + u"{G}\\p.ini"_s,
                       u"gids.kvp  Stap"_s + s6 + u"{G}\\l.txt"_s};
    QTest::newRow("3 ontbreekt") << 3 << QStringList{u"associatieBestand=brief.doc"_s}
                                 << QStringList{u"gids.kvp  Stap"_s + s6 + u"brief.doc"_s};
    QTest::newRow("3 andere hoofdletters")
        << 3 << QStringList{u"associatieBestand=Er.Tlx"_s} << QStringList{};
    // For kind 3, web addresses in any case, with or without www, are never checked, even ones no
    // server answers.
    QTest::newRow("3 webadres kleine letters")
        << 3 << QStringList{u"associatieBestand=http://nergens.invalid/x.htm"_s} << QStringList{};
    QTest::newRow("3 https zonder www")
        << 3 << QStringList{u"associatieBestand=HTTPS://nl.wikipedia.org/wiki/Parabool"_s}
        << QStringList{};
    QTest::newRow("3 www") << 3 << QStringList{u"associatieBestand=www.nergens.invalid"_s}
                           << QStringList{};
    // Kind 4 with no file at all gets only the Ontbrekende bestanden line, without the guide name.
    QTest::newRow("4 leeg") << 4 << QStringList{} << QStringList{u"Stap Ontbrekende bestanden"_s};
    QTest::newRow("4 ontbreekt") << 4 << QStringList{u"beeldGeluidBestand=film.avi"_s}
                                 << QStringList{u"gids.kvp  Stap"_s + s5 + u"film.avi"_s};
    QTest::newRow("4 www") << 4 << QStringList{u"beeldGeluidBestand=WWW.nergens.invalid/f.avi"_s}
                           << QStringList{};
    QTest::newRow("4 http hoofdletters")
        << 4 << QStringList{u"beeldGeluidBestand=HTTP://nergens.invalid/f.avi"_s} << QStringList{};
    QTest::newRow("4 https zonder www")
        << 4 << QStringList{u"beeldGeluidBestand=https://nl.wikipedia.org/wiki/Parabool"_s}
        << QStringList{};
    // A scheme counts only at the start of the name, so this one is checked as a file.
    QTest::newRow("4 http midden in de naam blijft een bestand")
        << 4 << QStringList{u"beeldGeluidBestand=films\\HTTPS://x.avi"_s}
        << QStringList{u"gids.kvp  Stap"_s + s5 + u"films\\HTTPS://x.avi"_s};
    // Kind 5 with no program gives the Ontbrekende bestanden line after the guide name, and still
    // reports the missing file.
    QTest::newRow("5 geen programma") << 5 << QStringList{u"extraBestand=werk.txt"_s}
                                      << QStringList{u"gids.kvp  Stap Ontbrekende bestanden"_s,
                                                     u"gids.kvp  Stap"_s + s5 + u"werk.txt"_s};
    QTest::newRow("5 beide ontbreken")
        << 5 << QStringList{u"extraProgramma=tools\\rek.exe"_s, u"extraBestand=werk.txt"_s}
        << QStringList{u"gids.kvp  Stap"_s + s4 + u"tools\\rek.exe"_s,
                       u"gids.kvp  Stap"_s + s5 + u"werk.txt"_s};
    // The program exists and no file is set, so nothing is reported.
    QTest::newRow("5 leeg bestand")
        << 5 << QStringList{u"extraProgramma=er.tlx"_s} << QStringList{};
    QTest::newRow("6 ontbreekt") << 6 << QStringList{u"gidsBestand=deel2.kvp"_s}
                                 << QStringList{u"gids.kvp  Stap"_s + s6 + u"{G}\\deel2.kvp"_s};
    QTest::newRow("7") << 7 << QStringList{u"mindmapOntop=o.rtf"_s, u"mindmapBestand=m.mm"_s}
                       << QStringList{u"gids.kvp  Stap"_s + s5 + u"{G}\\m.mm"_s,
                                      u"gids.kvp  Stap"_s + s6 + u"{G}\\o.rtf"_s};
    QTest::newRow("8") << 8 << QStringList{u"lessenOntop=o.rtf"_s, u"lessenBestand=l.les"_s}
                       << QStringList{u"gids.kvp  Stap"_s + s5 + u"{G}\\l.les"_s,
                                      u"gids.kvp  Stap"_s + s6 + u"{G}\\o.rtf"_s};
    QTest::newRow("9") << 9 << QStringList{u"kaartOntop=o.rtf"_s, u"kaartBestand=k.map"_s}
                       << QStringList{u"gids.kvp  Stap"_s + s5 + u"{G}\\k.map"_s,
                                      u"gids.kvp  Stap"_s + s5 + u"{G}\\o.rtf"_s};
    // Kinds 0 and 100 have no files to check, whatever fields are set.
    QTest::newRow("0 heeft geen bestanden")
        << 0 << QStringList{u"telloxBestand=weg.tlx"_s} << QStringList{};
    QTest::newRow("100 heeft geen bestanden")
        << 100 << QStringList{u"kaartBestand=weg.map"_s} << QStringList{};
}

void TstBestandscontrole::regelsPerSoort() {
    QFETCH(int, soort);
    QFETCH(QStringList, waarden);
    QFETCH(QStringList, regels);
    tstarter* it = item(soort);
    for (const QString& w : waarden) {
        // Each value is split at the first '=', so a value may contain more '=' signs.
        const qsizetype is = w.indexOf(QLatin1Char('='));
        it->*velden().at(w.left(is)) = vul(w.mid(is + 1)).toStdString();
    }
    QStringList verwacht;
    for (const QString& r : regels)
        verwacht << vul(r);
    // No progress callback is given here, and the report must equal the filled-in expected lines
    // in order.
    QCOMPARE(alsTekst(controleerBestanden(*gids, {})), verwacht);
    // After the check, the current folder is the guide's folder.
    QCOMPARE(QString::fromStdString(currentFolder()), QString::fromStdString(map));
}

void TstBestandscontrole::programmaRegels_data() {
    QTest::addColumn<QList<int>>("soorten");
    // An empty pad clears all four program paths, and "weg" points them at weg.exe, which does not
    // exist in the guide folder.
    QTest::addColumn<QString>("pad"); // for all four programs: "" none, "weg" a missing file
    QTest::addColumn<QStringList>("regels");
    QTest::newRow("geen soorten, geen paden") << QList<int>{3, 4, 8} << QString() << QStringList{};
    QTest::newRow("tellox zonder pad")
        << QList<int>{1} << QString() << QStringList{u"Pad  naar tellox is onbekend"_s};
    // Program lines come in the fixed order tellox, Plotrix, Mindmap, streekkijker whatever the
    // order of the items, and each appears once even though kind 1 appears twice.
    QTest::newRow("alle vier zonder pad, vaste volgorde")
        << QList<int>{9, 7, 2, 1, 1} << QString()
        << QStringList{u"Pad  naar tellox is onbekend"_s, u"Pad naar Plotrix ontbreekt"_s,
                       u"Pad naar Mindmap ontbreekt"_s, u"Pad naar streekkijker ontbreekt"_s};
    // A path to a missing file reports the program by its name. Only the kinds used (2 and 9 here)
    // are reported.
    QTest::newRow("programma's ontbreken")
        << QList<int>{2, 9} << QStringLiteral("weg")
        << QStringList{u"Programma Plot Naam onbekend"_s, u"Programma Kaart Naam onbekend"_s};
}

void TstBestandscontrole::programmaRegels() {
    QFETCH(QList<int>, soorten);
    QFETCH(QString, pad);
    QFETCH(QStringList, regels);
    for (int s : soorten)
        item(s);
    telloxNaam = "Tellox Naam";
    plotrixNaam = "Plot Naam";
    mindmapNaam = "Mind Naam";
    kaartNaam = "Kaart Naam";
    const std::string p = pad.isEmpty() ? std::string() : map + "\\weg.exe";
    for (std::string* naam : {&telloxPad, &plotrixPad, &mindmapPad, &kaartPad})
        *naam = p;
    QStringList gevonden;
    // Item lines and Ontbrekende bestanden lines are dropped, which leaves only the program lines.
    for (const QString& r : alsTekst(controleerBestanden(*gids, {})))
        if (!r.startsWith(QLatin1String("gids.kvp")) && !r.endsWith(QLatin1String("bestanden")))
            gevonden << r;
    QCOMPARE(gevonden, regels);
}

// The flags from one check must not carry into the next. After init, a kind 8 item with no kaart
// path gives no line, although the first check reported it.
void TstBestandscontrole::programmaVlaggenPerControle() {
    kaartPad.clear();
    item(9);
    QCOMPARE(alsTekst(controleerBestanden(*gids, {})),
             QStringList{u"Pad naar streekkijker ontbreekt"_s});
    // init builds a new guide and resets the program paths before the second check.
    init();
    kaartPad.clear();
    item(8);
    QCOMPARE(alsTekst(controleerBestanden(*gids, {})), QStringList{});
}

void TstBestandscontrole::kringVanGidsen() {
    // A links to itself and to B (another folder); B links back to A and to C (in A's folder);
    // C links to B. Each guide names one missing file, which must be reported exactly once.
    const QString a = tmp.filePath(QStringLiteral("kring/a.kvp"));
    const QString b = tmp.filePath(QStringLiteral("kring/ander/b.kvp"));
    const QString c = tmp.filePath(QStringLiteral("kring/c.kvp"));
    QDir().mkpath(tmp.filePath(QStringLiteral("kring/ander")));
    auto schrijf = [](const QString& pad, const char* ontbreekt,
                      std::initializer_list<const char*> koppelingen) {
        tstartplanning g;
        g.volledigPad = windowsPath(pad);
        g.wortel->kinderen.clear();
        tstarter* m = g.nieuwItem();
        m->naam = "Mist";
        m->programmakeuze = soortLessen;
        m->lessenBestand = ontbreekt;
        g.wortel->kinderen.push_back(m);
        for (const char* k : koppelingen) {
            tstarter* it = g.nieuwItem();
            it->naam = "Naar";
            it->programmakeuze = soortKolverpad;
            it->gidsBestand = k;
            g.wortel->kinderen.push_back(it);
        }
        schrijfgids(g);
    };
    schrijf(a, "a.les", {"a.kvp", "ander\\b.kvp"});
    // ..\A.KVP differs from a.kvp only in case, yet it is the same guide, so A is not checked
    // again.
    schrijf(b, "b.les", {"..\\A.KVP", "..\\c.kvp"});
    schrijf(c, "c.les", {"ander\\b.kvp", "c.kvp"});

    // The circle is opened from A, which then becomes the current guide for the check.
    GeopendeGids open = openGids(windowsPath(a), {});
    huidigeGids = open.gids.get();
    const QString k = QString::fromStdString(windowsPath(tmp.filePath(QStringLiteral("kring"))));
    // A linked guide's lines carry its name as the linking item stores it.
    const QStringList verwacht{k + u"\\a.kvp  Mist     "_s + k + u"\\a.les"_s,
                               u"ander\\b.kvp  Mist     "_s + k + u"\\ander\\b.les"_s,
                               u"..\\c.kvp  Mist     "_s + k + u"\\c.les"_s};
    // Three lines, one per guide. A's own line uses its full path, and each linked guide's line
    // uses the name as stored in the first item that linked to it.
    QCOMPARE(alsTekst(controleerBestanden(*open.gids, {})), verwacht);
    // The current folder ends at A's folder, not at the folder of the last guide checked.
    QCOMPARE(QString::fromStdString(currentFolder()),
             QString::fromStdString(windowsPath(tmp.filePath(QStringLiteral("kring")))));
}

// An unreadable linked guide is reported once through the callback and skipped, and the check goes
// on to the next item.
void TstBestandscontrole::onleesbareGekoppeldeGids() {
    schrijfBestand(tmp.filePath(QStringLiteral("les/kapot.kvp")), "geen gids");
    item(6, "Kapot")->gidsBestand = "kapot.kvp";
    item(8, "Na")->lessenBestand = "weg.les";
    QStringList meldingen;
    const QStringList regels =
        alsTekst(controleerBestanden(*gids, [&](const QString& m) { meldingen << m; }));
    QCOMPARE(meldingen.size(), 1);
    QCOMPARE(regels, QStringList{vul(QStringLiteral("gids.kvp  Na     {G}\\weg.les"))});
}

void TstBestandscontrole::afgebroken() {
    for (int i = 0; i < 5; ++i)
        item(8)->lessenBestand = "weg.les";
    qint64 laatste = 0, totaal = 0;
    // The callback gets the count done and the total. It returns false once the count reaches 3,
    // which aborts the check with AfgebrokenFout.
    QVERIFY_THROWS_EXCEPTION(AfgebrokenFout,
                             controleerBestanden(*gids, {}, [&](qint64 g, qint64 t) {
                                 laatste = g;
                                 totaal = t;
                                 return g < 3;
                             }));
    // The last call seen is the one that returned false.
    QCOMPARE(laatste, 3);
    QCOMPARE(totaal, 6); // the root and five items
}

QTEST_GUILESS_MAIN(TstBestandscontrole)
#include "tst_bestandscontrole.moc"
