// The QN-format export of an item: which lines each kind gives under which conditions, and the
// file as bytes (CR LF after every line, 8-bit texts, an existing file replaced).

#include "core/qnregels.h"
#include "core/tstartplanning.h"
#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "support/kleineschijf.h"
#include "support/tijdelijkeschijven.h"

#include <QFile>
#include <QTest>

using namespace kvp;
using namespace kvp::test;

namespace {

/// Clears the named file fields of the item ("telloxOntop", "plotrixIni", ...).
void maakLeeg(tstarter& item, const QStringList& velden) {
    // Pairs each field name with a pointer to that ItemTekst member of tstarter, and the loop
    // clears a field through item.*veld. Names that are not in this table are ignored without a
    // warning. A misspelt name in a test row therefore leaves its field filled.
    const std::pair<const char*, ItemTekst tstarter::*> alle[] = {
        {"telloxBestand", &tstarter::telloxBestand}, {"telloxOntop", &tstarter::telloxOntop},
        {"telloxOntop2", &tstarter::telloxOntop2},   {"telloxLes", &tstarter::telloxLes},
        {"telloxIni", &tstarter::telloxIni},         {"plotrixBestand", &tstarter::plotrixBestand},
        {"plotrixOntop", &tstarter::plotrixOntop},   {"plotrixOntop2", &tstarter::plotrixOntop2},
        {"plotrixLes", &tstarter::plotrixLes},       {"plotrixIni", &tstarter::plotrixIni}};
    for (const auto& [naam, veld] : alle)
        if (velden.contains(QLatin1String(naam)))
            item.*veld = std::string();
}

/// Every file of both programs set, each to a text naming its field.
void vulBestanden(tstarter& item) {
    // Each of the ten file fields gets its own text, so the expected lines of a row show which
    // fields were written and in which order.
    item.telloxBestand = "data\\som.tlx";
    item.telloxOntop = "uitleg.rvf";
    item.telloxOntop2 = "uitleg2.rvf";
    item.telloxLes = "les1.les";
    item.telloxIni = "C:\\tellox\\tellox.ini";
    item.plotrixBestand = "grafiek.grf";
    item.plotrixOntop = "px.rvf";
    item.plotrixOntop2 = "px2.rvf";
    item.plotrixLes = "px.les";
    item.plotrixIni = "px.ini";
}

QStringList lijst(std::initializer_list<const char*> teksten) {
    QStringList uit;
    for (const char* t : teksten)
        uit << QString::fromLatin1(t);
    return uit;
}

// Each produced line is decoded with fromAnsi, so the rows compare decoded text. The raw bytes are
// checked in bestandAlsBytes.
QStringList alsTekst(const std::vector<std::string>& regels) {
    QStringList uit;
    for (const std::string& r : regels)
        uit << fromAnsi(r);
    return uit;
}

} // namespace

class TstQnregels : public QObject {
    Q_OBJECT

private slots:
    // soort is put into programmakeuze. The rows show the order of the lines. First comes the
    // module line of the chosen program, then its non-empty files in the order Bestand, Ontop,
    // Ontop2, Les, Ini, and last the L, W, T and H position lines.
    void regels_data() {
        QTest::addColumn<int>("soort");
        QTest::addColumn<int>("startTellox");
        QTest::addColumn<int>("startPlotrix");
        QTest::addColumn<QStringList>("leeg");
        // The four numbers go into ontopLinks, ontopBreedte, ontopBoven and ontopHoogte, and come
        // out as the L, W, T and H lines.
        QTest::addColumn<QList<int>>("positie"); // links, breedte, boven, hoogte
        QTest::addColumn<QStringList>("verwacht");

        // Emptying the other four tellox files leaves only telloxBestand between the module line
        // and the positions.
        const QStringList telloxBehalveData{
            QStringLiteral("telloxOntop"), QStringLiteral("telloxOntop2"),
            QStringLiteral("telloxLes"), QStringLiteral("telloxIni")};
        QTest::newRow("tellox module 0, alleen data") // the worked example
            << 1 << 0 << 7 << telloxBehalveData << QList<int>{23, 40, 15, 35}
            << lijst({"0", "data\\som.tlx", "L23", "W40", "T15", "H35"});
        // A height of 0 drops the H line. Left, width and top keep their lines at 0, as the next
        // rows show.
        QTest::newRow("tellox hoogte 0 valt weg")
            << 1 << 0 << 7 << telloxBehalveData << QList<int>{23, 40, 15, 0}
            << lijst({"0", "data\\som.tlx", "L23", "W40", "T15"});
        QTest::newRow("tellox alle bestanden in volgorde")
            << 1 << 12 << 7 << QStringList{} << QList<int>{1, 2, 3, 4}
            << lijst({"12", "data\\som.tlx", "uitleg.rvf", "uitleg2.rvf", "les1.les",
                      "C:\\tellox\\tellox.ini", "L1", "W2", "T3", "H4"});
        // startTellox -1 gives no module line. The emptied Ontop2 and Les are skipped, and
        // positions of -1 give no lines.
        QTest::newRow("tellox geen module, -1 posities weg")
            << 1 << -1 << 7
            << QStringList{QStringLiteral("telloxOntop2"), QStringLiteral("telloxLes")}
            << QList<int>{-1, -1, -1, -1}
            << lijst({"data\\som.tlx", "uitleg.rvf", "C:\\tellox\\tellox.ini"});
        // Left 0 and width -2 keep their lines. For left, width and top, only -1 is dropped.
        QTest::newRow("positie 0 en -2 blijven, alleen -1 valt weg")
            << 1 << -1 << 7 << QStringList{} << QList<int>{0, -2, -1, -1}
            << lijst({"data\\som.tlx", "uitleg.rvf", "uitleg2.rvf", "les1.les",
                      "C:\\tellox\\tellox.ini", "L0", "W-2"});
        // startTellox is 5 but produces nothing here: only the module number of the chosen program
        // counts. For plotrix, -1 gives no first line.
        QTest::newRow("plotrix module -1 geen eerste regel")
            << 2 << 5 << -1 << QStringList{QStringLiteral("plotrixOntop2")}
            << QList<int>{23, 40, 15, 35}
            << lijst({"grafiek.grf", "px.rvf", "px.les", "px.ini", "L23", "W40", "T15", "H35"});
        // Unlike tellox, a plotrix module of 0 also gives no first line. A height of 1 keeps its H
        // line.
        QTest::newRow("plotrix module 0 geen eerste regel")
            << 2 << 5 << 0 << QStringList{} << QList<int>{-1, -1, -1, 1}
            << lijst({"grafiek.grf", "px.rvf", "px2.rvf", "px.les", "px.ini", "H1"});
        QTest::newRow("plotrix module 2001")
            << 2 << 5 << 2001 << QStringList{QStringLiteral("plotrixBestand")}
            << QList<int>{5, 6, 7, 8}
            << lijst({"2001", "px.rvf", "px2.rvf", "px.les", "px.ini", "L5", "W6", "T7", "H8"});
        // A kind other than 1 or 2 writes no module line and no files, even though all ten file
        // fields are filled.
        QTest::newRow("ander soort: alleen posities")
            << 9 << 0 << 3 << QStringList{} << QList<int>{23, 40, 15, 35}
            << lijst({"L23", "W40", "T15", "H35"});
        // The height -5 is dropped as well. In these rows an H line appears only for a positive
        // height.
        QTest::newRow("einde: alleen posities")
            << 100 << 0 << 3 << QStringList{} << QList<int>{-1, 40, -1, -5} << lijst({"W40"});
    }

    void regels() {
        QFETCH(int, soort);
        QFETCH(int, startTellox);
        QFETCH(int, startPlotrix);
        QFETCH(QStringList, leeg);
        QFETCH(QList<int>, positie);
        QFETCH(QStringList, verwacht);
        tstartplanning gids;
        // The item is reached through gids, so gids must outlive the reference.
        tstarter& item = *gids.nieuwItem();
        item.programmakeuze = soort;
        item.startTellox = startTellox;
        item.startPlotrix = startPlotrix;
        vulBestanden(item);
        maakLeeg(item, leeg);
        item.ontopLinks = positie[0];
        item.ontopBreedte = positie[1];
        item.ontopBoven = positie[2];
        item.ontopHoogte = positie[3];
        QCOMPARE(alsTekst(qnregels(item)), verwacht);
    }

    // None of the four positions is set here, yet the expected bytes contain L23, W40, T15 and
    // H35. Those are the positions of a new item. The expected value is the whole file, so every
    // line ends in CR LF and nothing follows the last one.
    void bestandAlsBytes() {
        TijdelijkeSchijven schijven;
        tstartplanning gids;
        tstarter& item = *gids.nieuwItem();
        item.programmakeuze = soortTellox;
        item.startTellox = 3;
        item.telloxBestand = "C:\\caf\xE9\\som.tlx"; // é as one Windows-1252 byte
        // The old contents are longer than the new output. If the file were not replaced whole,
        // their leftover bytes would show at the end.
        const QString host = schijven.maakBestand('C', QStringLiteral("uit.qntlx"),
                                                  QByteArray("oude inhoud die langer is\r\n"));
        // The Windows name is resolved through the temporary drives, and host is the real path
        // where the file is read back.
        schrijfQnBestand(item, "C:\\uit.qntlx");
        QFile f(host);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(),
                 QByteArray("3\r\nC:\\caf\xE9\\som.tlx\r\nL23\r\nW40\r\nT15\r\nH35\r\n"));
    }

    // A new item with these positions gives no lines at all. The test checks that an empty file is
    // still created, not that creation is skipped.
    void zonderRegelsLeegBestand() {
        TijdelijkeSchijven schijven;
        tstartplanning gids;
        tstarter& item = *gids.nieuwItem();
        item.ontopLinks = item.ontopBreedte = item.ontopBoven = -1;
        item.ontopHoogte = 0;
        schrijfQnBestand(item, "C:\\leeg.qngrf");
        // The real path is built from schijf('C'), because this test made no file there with
        // maakBestand.
        QFile f(schijven.schijf('C') + QStringLiteral("/leeg.qngrf"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.size(), qint64(0));
    }

    // Both a read-only target and a drive that was never set up here must throw SchrijfFout.
    // Afterwards the old file must still hold exactly "oud".
    void schrijfFoutLaatOudBestand() {
        TijdelijkeSchijven schijven;
        tstartplanning gids;
        tstarter& item = *gids.nieuwItem();
        const QString host = schijven.maakBestand('C', QStringLiteral("vast.qntlx"), "oud");
        QVERIFY(setReadOnly("C:\\vast.qntlx", true));
        QVERIFY_THROWS_EXCEPTION(SchrijfFout, schrijfQnBestand(item, "C:\\vast.qntlx"));
        QVERIFY_THROWS_EXCEPTION(SchrijfFout, schrijfQnBestand(item, "Q:\\geen\\station.qntlx"));
        QVERIFY(setReadOnly("C:\\vast.qntlx", false));
        QFile f(host);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("oud"));
    }

    // Uses a real 64 KiB drive, and QSKIP reports why one could not be mounted. C:\stick is a link
    // to it, so the Windows name reaches that small drive.
    void volleSchijfLaatOudBestand() {
        KleineSchijf stick(64 * 1024);
        if (!stick.gemount())
            QSKIP(qPrintable(stick.waaromNiet()));
        TijdelijkeSchijven schijven;
        QVERIFY(QFile::link(stick.pad(), schijven.schijf('C') + QStringLiteral("/stick")));
        tstartplanning gids;
        tstarter& item = *gids.nieuwItem();
        item.telloxBestand = "C:\\lessen\\som.tlx";
        const QString host = stick.maakBestand(QStringLiteral("les.qntlx"), "oud");
        // The drive is filled before the write, so the write runs out of space.
        stick.vulTot(0);
        // A plain try/catch is used instead of QVERIFY_THROWS_EXCEPTION so that the message can be
        // checked. It must name the Windows path and state that the disk is full.
        try {
            schrijfQnBestand(item, "C:\\stick\\les.qntlx");
            QFAIL("geen SchrijfFout");
        } catch (const SchrijfFout& f) {
            QVERIFY2(f.melding().contains(QStringLiteral("C:\\stick\\les.qntlx")),
                     qPrintable(f.melding()));
            QVERIFY2(f.melding().contains(QStringLiteral("de schijf is vol")),
                     qPrintable(f.melding()));
        }
        // After the failed write the old file is unchanged.
        QCOMPARE(inhoudVan(host), QByteArray("oud"));
    }
};

QTEST_GUILESS_MAIN(TstQnregels)
#include "tst_qnregels.moc"
