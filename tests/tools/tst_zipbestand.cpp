// The zip package of a guide: the tick rule, the order of the rows, the package's name, entry
// names (also for a ticked file from outside the guide's folder), and packing into a new and an
// existing package, and a chain of linked guides with their files in one package.

#include "core/boomwandelingen.h"
#include "core/gidsbestand.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/zippakket.h"
#include "support/proefzip.h"
#include "tools/zipbestand.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace kvp;
using namespace kvp::test;

class TstZipbestand : public QObject {
    Q_OBJECT
private slots:
    // Maps drive letter Z to the file system root for the whole run, so that windowsPath can write
    // the temporary folders as drive paths; cleanupTestCase empties the map again.
    void initTestCase() { setDriveMap({{'Z', QStringLiteral("/")}}); }
    void cleanupTestCase() { setDriveMap({}); }
    void init();
    // huidigeGids points into gids, and init replaces gids for each test, so the pointer is
    // cleared after every test instead of being left on a destroyed guide.
    void cleanup() { huidigeGids = nullptr; }

    void aangevinkt_data();
    void aangevinkt();
    void pakketNaamKleineLetters();
    void gesorteerdOpNaam();
    void zipNamen_data();
    void zipNamen();
    void verzamelenEnInpakken();
    void bestaandPakketBijgewerkt();
    void bestandVanBuitenBlijftBinnen();
    void dezelfdeNaamGeweigerd();
    void genesteGidsenMetHunBestanden();

private:
    // Gives the path of a file below the les folder in the temporary directory. An empty name
    // gives the folder itself, which is how init creates it.
    QString les(const QString& naam) const { return tmp->filePath(QStringLiteral("les/") + naam); }
    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<tstartplanning> gids;
};

// The order matters here. The les folder must exist before schrijfgids writes the guide. The
// root's children are cleared so the guide starts with no items, and volledigPad is given in drive
// form before writing.
void TstZipbestand::init() {
    tmp = std::make_unique<QTemporaryDir>();
    QDir().mkpath(les(QString()));
    gids = std::make_unique<tstartplanning>();
    gids->wortel->kinderen.clear();
    gids->volledigPad = windowsPath(les(QStringLiteral("Hoofdstuk1.KVP")));
    schrijfgids(*gids);
    huidigeGids = gids.get();
}

// The pad column is the folder part of the file's path, with its trailing backslash. Only paths
// that stay below the guide's folder are ticked. A step up with "..", even one that comes back
// down, is not. Neither is another drive, a network share or a web address with "//".
void TstZipbestand::aangevinkt_data() {
    QTest::addColumn<QByteArray>("pad");
    QTest::addColumn<bool>("aan");
    QTest::newRow("naast de gids") << QByteArray("") << true;
    QTest::newRow("submap") << QByteArray("data\\") << true;
    QTest::newRow("diep") << QByteArray("data\\plaatjes\\") << true;
    QTest::newRow("omhoog") << QByteArray("..\\") << false;
    QTest::newRow("omhoog en weer omlaag") << QByteArray("..\\les2\\") << false;
    QTest::newRow("ander station") << QByteArray("D:\\plaatjes\\") << false;
    QTest::newRow("netwerk") << QByteArray("\\\\server\\share\\") << false;
    QTest::newRow("dubbele slash") << QByteArray("http://x//") << false;
}

// Only the folder part varies between rows; the file name a.tlx is fixed.
void TstZipbestand::aangevinkt() {
    QFETCH(QByteArray, pad);
    QFETCH(bool, aan);
    tbestand b;
    b.bestand = "a.tlx";
    b.pad = pad.toStdString();
    QCOMPARE(standaardAangevinkt(b), aan);
}

// The package sits next to the guide with .zip in place of the extension, and the whole path is
// lower-cased. For example, "C:\Lessen\Week 3\Hoofdstuk1.KVP" becomes "c:\lessen\week
// 3\hoofdstuk1.zip".
void TstZipbestand::pakketNaamKleineLetters() {
    tstartplanning g;
    g.volledigPad = "C:\\Lessen\\Week 3\\Hoofdstuk1.KVP";
    QCOMPARE(pakketNaam(g), std::string("c:\\lessen\\week 3\\hoofdstuk1.zip"));
}

// zipVolgorde returns indices into v rather than a sorted copy. The expected order ignores case,
// so Gids.kvp lands between beta and zeta. Beta.txt and beta.txt come out in the order they were
// given.
void TstZipbestand::gesorteerdOpNaam() {
    std::vector<tverzameld> v;
    for (const char* naam : {"zeta.txt", "Beta.txt", "alfa.txt", "beta.txt", "Gids.kvp"})
        v.push_back({naam, tbestand{naam, "", 0, 0}});
    std::vector<std::string> namen;
    for (std::size_t i : zipVolgorde(v))
        namen.push_back(v[i].tekst);
    QCOMPARE(namen, (std::vector<std::string>{"alfa.txt", "Beta.txt", "beta.txt", "Gids.kvp",
                                              "zeta.txt"}));
}

// A folder part below the guide becomes a zip path with forward slashes. A folder outside the
// guide's folder is dropped entirely, leaving only the bare file name.
void TstZipbestand::zipNamen_data() {
    QTest::addColumn<QByteArray>("pad");
    QTest::addColumn<QByteArray>("naam");
    QTest::newRow("naast de gids") << QByteArray("") << QByteArray("a.tlx");
    QTest::newRow("submappen") << QByteArray("data\\sub\\") << QByteArray("data/sub/a.tlx");
    QTest::newRow("omhoog") << QByteArray("..\\..\\x\\") << QByteArray("a.tlx");
    QTest::newRow("ander station") << QByteArray("D:\\x\\") << QByteArray("a.tlx");
    QTest::newRow("netwerk") << QByteArray("\\\\srv\\s\\") << QByteArray("a.tlx");
}

// The tekst field "x" plays no part in the entry name. Every resulting name must also pass
// isVeiligeZipNaam.
void TstZipbestand::zipNamen() {
    QFETCH(QByteArray, pad);
    QFETCH(QByteArray, naam);
    const tverzameld v{"x", tbestand{"a.tlx", pad.toStdString(), 0, 0}};
    const std::string z = zipNaam(v);
    QCOMPARE(QByteArray::fromStdString(z), naam);
    QVERIFY(isVeiligeZipNaam(z));
}

// Two files lie inside the guide's folder. A third lies in the sibling folder elders and is named
// by an absolute drive path. Files are collected while the guide's folder is current.
void TstZipbestand::verzamelenEnInpakken() {
    schrijfBestand(les(QStringLiteral("data/a.tlx")), "tellox");
    schrijfBestand(les(QStringLiteral("b.rtf")), "ontop");
    schrijfBestand(tmp->filePath(QStringLiteral("elders/foto.jpg")), "jpg");
    tstarter* t = gids->nieuwItem();
    t->programmakeuze = soortTellox;
    t->telloxBestand = "data\\a.tlx";
    t->telloxOntop = "b.rtf";
    tstarter* p = gids->nieuwItem();
    p->programmakeuze = soortBeeldGeluid;
    p->beeldGeluidBestand = windowsPath(tmp->filePath(QStringLiteral("elders/foto.jpg")));
    gids->wortel->kinderen = {t, p};
    setCurrentFolder(gids->gidsMap);
    const std::vector<tverzameld> v = verzamelbestanden(*gids);

    std::vector<const tverzameld*> aan;
    QStringList rijen;
    for (std::size_t i : zipVolgorde(v)) {
        const tverzameld& b = v[i];
        rijen << QString::fromStdString(b.bestand.bestand + "|" + b.bestand.pad + "|" +
                                        (standaardAangevinkt(b.bestand) ? "aan" : "uit"));
        if (standaardAangevinkt(b.bestand))
            aan.push_back(&b);
    }
    // The outside file comes back with a relative "..\elders\" folder and is unticked. The guide
    // itself is also collected, under its own name.
    QCOMPARE(rijen, (QStringList{QStringLiteral("a.tlx|data\\|aan"), QStringLiteral("b.rtf||aan"),
                                 QStringLiteral("foto.jpg|..\\elders\\|uit"),
                                 QStringLiteral("Hoofdstuk1.KVP||aan")}));
    // Only the three ticked files are packed. leesZip gives a QMap, so its keys are in byte order:
    // the upper-case "Hoofdstuk1.KVP" sorts before "b.rtf".
    QCOMPARE(maakZipbestand(pakketNaam(*gids), aan), 3);
    const auto inhoud = leesZip(les(QStringLiteral("hoofdstuk1.zip")));
    QCOMPARE(inhoud.keys(), (QList<QByteArray>{"Hoofdstuk1.KVP", "b.rtf", "data/a.tlx"}));
    QCOMPARE(inhoud.value("data/a.tlx"), QByteArray("tellox"));
}

// An existing package holds an old data/a.tlx and an entry, weg.txt, that is not collected. The
// old entry is replaced, weg.txt is kept and c.txt is added.
void TstZipbestand::bestaandPakketBijgewerkt() {
    schrijfBestand(les(QStringLiteral("hoofdstuk1.zip")),
                   maakZip({{"data/a.tlx", "oud"}, {"weg.txt", "blijft"}}));
    schrijfBestand(les(QStringLiteral("data/a.tlx")), "nieuw");
    schrijfBestand(les(QStringLiteral("c.txt")), "erbij");
    const tverzameld a{"data\\a.tlx", tbestand{"a.tlx", "data\\", 0, 0}};
    const tverzameld c{"c.txt", tbestand{"c.txt", "", 0, 0}};
    // a is passed twice but the count is 2, so the repeated file is packed and counted only once.
    QCOMPARE(maakZipbestand(pakketNaam(*gids), {&a, &c, &a}), 2);
    const QMap<QByteArray, QByteArray> verwacht{
        {"data/a.tlx", "nieuw"}, {"weg.txt", "blijft"}, {"c.txt", "erbij"}};
    QCOMPARE(leesZip(les(QStringLiteral("hoofdstuk1.zip"))), verwacht);
}

// A ticked file from outside the guide's folder is stored under its bare name. Unpacking into
// student/les therefore puts it inside that folder. mapInhoud lists the folder itself with a
// trailing slash and empty contents.
void TstZipbestand::bestandVanBuitenBlijftBinnen() {
    schrijfBestand(tmp->filePath(QStringLiteral("elders/foto.jpg")), "jpg");
    const tverzameld f{"..\\elders\\foto.jpg", tbestand{"foto.jpg", "..\\elders\\", 0, 0}};
    QCOMPARE(maakZipbestand(pakketNaam(*gids), {&f}), 1);
    QCOMPARE(leesZip(les(QStringLiteral("hoofdstuk1.zip"))).keys(), QList<QByteArray>{"foto.jpg"});
    QDir().mkpath(tmp->filePath(QStringLiteral("student/les")));
    pakUit(pakketNaam(*gids), windowsPath(tmp->filePath(QStringLiteral("student/les"))));
    QCOMPARE(mapInhoud(tmp->filePath(QStringLiteral("student"))),
             (QMap<QString, QByteArray>{{QStringLiteral("les/"), {}},
                                        {QStringLiteral("les/foto.jpg"), "jpg"}}));
}

// foto.jpg from inside and FOTO.JPG from elders give entry names that differ only in case.
// maakZipbestand throws BestandFout. The snapshots of the whole temporary folder before and after
// show that no package file was left behind.
void TstZipbestand::dezelfdeNaamGeweigerd() {
    schrijfBestand(les(QStringLiteral("foto.jpg")), "binnen");
    schrijfBestand(tmp->filePath(QStringLiteral("elders/FOTO.JPG")), "buiten");
    const tverzameld binnen{"foto.jpg", tbestand{"foto.jpg", "", 0, 0}};
    const tverzameld buiten{"..\\elders\\FOTO.JPG", tbestand{"FOTO.JPG", "..\\elders\\", 0, 0}};
    const auto voor = mapInhoud(tmp->path());
    QVERIFY_THROWS_EXCEPTION(BestandFout, maakZipbestand(pakketNaam(*gids), {&binnen, &buiten}));
    QCOMPARE(mapInhoud(tmp->path()), voor);
}

namespace {

/// An item of the kind with the one file field the test needs.
tstarter* item(tstartplanning& g, std::int32_t soort, const std::string& naam) {
    // A Kolverpad item takes the name in gidsBestand and an Associatie item in associatieBestand;
    // every other kind uses beeldGeluidBestand.
    tstarter* it = g.nieuwItem();
    it->programmakeuze = soort;
    (soort == soortKolverpad    ? it->gidsBestand
     : soort == soortAssociatie ? it->associatieBestand
                                : it->beeldGeluidBestand) = naam;
    return it;
}

void schrijfGekoppeld(const QString& pad,
                      const std::vector<std::pair<std::int32_t, std::string>>& items) {
    // Writes a guide at pad whose root holds one item per pair, in the given order.
    tstartplanning g;
    g.wortel->kinderen.clear();
    g.volledigPad = windowsPath(pad);
    for (const auto& [soort, naam] : items)
        g.wortel->kinderen.push_back(item(g, soort, naam));
    schrijfgids(g);
}

} // namespace

void TstZipbestand::genesteGidsenMetHunBestanden() {
    // Hoofdstuk1 -> verdieping\genest1 -> genest2, genest2 -> genest1 and genest1 -> Hoofdstuk1
    // close cycles; both linked guides name plaatje.png.
    schrijfBestand(les(QStringLiteral("a.txt")), "a");
    // Each linked guide's paths are relative to its own folder. genest2's "extra\blad.txt"
    // therefore means verdieping/extra/blad.txt. "plaatje.png" and "PLAATJE.PNG" both mean
    // verdieping/plaatje.png.
    schrijfBestand(les(QStringLiteral("verdieping/plaatje.png")), "png");
    schrijfBestand(les(QStringLiteral("verdieping/extra/blad.txt")), "blad");
    schrijfGekoppeld(les(QStringLiteral("verdieping/genest1.kvp")),
                     {{soortKolverpad, "genest2.kvp"},
                      {soortBeeldGeluid, "plaatje.png"},
                      {soortKolverpad, windowsPath(les(QStringLiteral("Hoofdstuk1.KVP")))}});
    schrijfGekoppeld(les(QStringLiteral("verdieping/genest2.kvp")),
                     {{soortAssociatie, "extra\\blad.txt"},
                      {soortBeeldGeluid, "PLAATJE.PNG"},
                      {soortKolverpad, "genest1.kvp"}});
    gids->wortel->kinderen = {item(*gids, soortKolverpad, "verdieping\\genest1.kvp"),
                              item(*gids, soortAssociatie, "a.txt")};
    schrijfgids(*gids);
    // verzamelPakket follows the links from the guide's folder. It must report no messages and
    // leave the current folder as it found it.
    setCurrentFolder(gids->gidsMap);
    const std::string map = currentFolder();
    QStringList meldingen;
    const std::vector<tverzameld> v =
        verzamelPakket(*gids, [&](const QString& m) { meldingen << m; });
    QCOMPARE(meldingen, QStringList());
    QCOMPARE(currentFolder(), map);

    std::vector<const tverzameld*> aan;
    for (const tverzameld& b : v)
        if (standaardAangevinkt(b.bestand))
            aan.push_back(&b);
    // Every collected file lies below the guide's folder, so all of them are ticked.
    QCOMPARE(aan.size(), v.size());
    // The result is six entries: the main guide, a.txt, both linked guides, blad.txt, and
    // plaatje.png once. The cycle back to Hoofdstuk1.KVP does not add it a second time.
    QCOMPARE(maakZipbestand(pakketNaam(*gids), aan), 6);
    QCOMPARE(leesZip(les(QStringLiteral("hoofdstuk1.zip"))).keys(),
             (QList<QByteArray>{"Hoofdstuk1.KVP", "a.txt", "verdieping/extra/blad.txt",
                                "verdieping/genest1.kvp", "verdieping/genest2.kvp",
                                "verdieping/plaatje.png"}));
}

QTEST_GUILESS_MAIN(TstZipbestand)
#include "tst_zipbestand.moc"
