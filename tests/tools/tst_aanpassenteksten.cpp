// Restyling with the real rich-text work place: what changes in comments, ontop files and nested
// guides, and what stays.

#include "core/aanpassenteksten.h"
#include "core/gidsbestand.h"
#include "platform/paden.h"
#include "richtext/tekstdocument.h"
#include "support/kleineschijf.h"
#include "support/tijdelijkeschijven.h"
#include "tools/documentwerkplaats.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

using namespace kvp;
using namespace kvp::test;

namespace {

// Discards every message, so the walk reports nothing during the tests.
const Melder stil = [](const QString&) {};

/// A document in the program's own format with text in two fonts and two colours.
QByteArray tweeLettertypen() {
    // Two fragments in the first paragraph and one in the second, each with its own family, colour
    // or weight.
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat times;
    times.setFontFamilies({QStringLiteral("Times")});
    times.setForeground(QColor(255, 0, 0));
    c.insertText(QStringLiteral("rood in Times "), times);
    QTextCharFormat courier;
    courier.setFontFamilies({QStringLiteral("Courier")});
    courier.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("vet in Courier"), courier);
    c.insertBlock();
    c.insertText(QStringLiteral("tweede alinea"), times);
    return bewaarDocument(doc);
}

/// Per text fragment: "<text>|<families>|<colour>|<weight>".
QStringList fragmenten(const QTextDocument& doc) {
    // Each fragment is a run with one character format, so formatting changes show up as changes
    // in this list.
    QStringList uit;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            uit << it.fragment().text() + QLatin1Char('|') +
                       f.fontFamilies().toStringList().join(QLatin1Char(',')) + QLatin1Char('|') +
                       f.foreground().color().name() + QLatin1Char('|') +
                       QString::number(f.fontWeight());
        }
    return uit;
}

QColor achtergrond(const QTextDocument& doc) {
    // The page background is read from the root frame's format.
    return doc.rootFrame()->frameFormat().background().color();
}

/// A guide without items; with a path, it lives in that file's folder.
std::unique_ptr<tstartplanning> legeGids(const std::string& pad = {}) {
    auto g = std::make_unique<tstartplanning>();
    // Removes the default children so that the walk sees only the items each test adds.
    g->wortel->kinderen.clear();
    g->volledigPad = g->bestandsnaam = pad;
    // Relative ontop and guide names are resolved against this folder.
    g->gidsMap = extractFilePath(pad);
    return g;
}

// The item is allocated by the guide and appended to its root.
tstarter* kind(tstartplanning& g, const std::string& naam, int soort) {
    tstarter* it = g.nieuwItem();
    it->naam = naam;
    it->programmakeuze = soort;
    g.wortel->kinderen.push_back(it);
    return it;
}

} // namespace

class TestAanpassenteksten : public QObject {
    Q_OBJECT

private slots:
    void init() { huidigeGids = nullptr; }
    void zonderLettertypeAlleenAchtergrond();
    void krimpendCommentaarHoudtNietsVanHetOude();
    void ontopBestandEnGenesteGidsKrijgenHetLettertype();
    void vreemdDocumentBlijftOngemoeid();
    void volleSchijfStoptMetDeFout();
};

void TestAanpassenteksten::zonderLettertypeAlleenAchtergrond() {
    auto g = legeGids();
    tstarter* it = kind(*g, "A", soortGeen);
    it->commentaar = tRVF{tweeLettertypen()};
    QTextDocument voor;
    laadDocument(it->commentaar->bytes, voor);

    DocumentWerkplaats werkplaats;
    AanpasOpties opties;             // "None": the empty font name
    opties.achtergrond = 0x00FF8000; // 0x00BBGGRR: blue 255, green 128
    WandelVerslag verslag;
    aanpassenteksten(*g, opties, werkplaats, stil, verslag);

    QTextDocument na;
    laadDocument(it->commentaar->bytes, na);
    // Without a font name, text, families, colours and weights all stay as they were, and only the
    // background changes.
    QCOMPARE(fragmenten(na), fragmenten(voor));
    QCOMPARE(na.toPlainText(), voor.toPlainText());
    // 0x00FF8000 in 0x00BBGGRR order is blue FF, green 80, red 00, which is QColor(0, 128, 255).
    QCOMPARE(achtergrond(na), QColor(0, 128, 255));
    // Shows the background really changed, so the previous check is not true by accident.
    QVERIFY(achtergrond(voor) != QColor(0, 128, 255));

    // With a font name every text gets it; colours and weights stay.
    opties.lettertype = "DejaVu Serif";
    // Runs on the comment already changed by the first run.
    aanpassenteksten(*g, opties, werkplaats, stil, verslag);
    QTextDocument metFont;
    laadDocument(it->commentaar->bytes, metFont);
    const QStringList f = fragmenten(metFont);
    // The first paragraph has two runs and the second has one.
    QCOMPARE(f.size(), 3);
    QVERIFY2(f[0].startsWith(QStringLiteral("rood in Times |DejaVu Serif|#ff0000")),
             qPrintable(f[0]));
    QVERIFY2(f[1].startsWith(QStringLiteral("vet in Courier|DejaVu Serif|")), qPrintable(f[1]));
    QVERIFY(f[1].endsWith(QLatin1Char('|') + QString::number(QFont::Bold)));
}

void TestAanpassenteksten::krimpendCommentaarHoudtNietsVanHetOude() {
    auto g = legeGids();
    tstarter* it = kind(*g, "A", soortGeen);
    // A long comment whose tail is an HTML remark the rich text drops when it is loaded.
    QByteArray oud = tweeLettertypen();
    // The remark is placed just before the closing body tag, so the loaded document has no visible
    // text for it.
    oud.insert(oud.lastIndexOf("</body>"), "<!--" + QByteArray(20000, 'x') + "STAART-->");
    it->commentaar = tRVF{oud};
    DocumentWerkplaats werkplaats;
    AanpasOpties opties;
    WandelVerslag verslag;
    aanpassenteksten(*g, opties, werkplaats, stil, verslag);
    const QByteArray nieuw = it->commentaar->bytes;
    // Less than half the size shows the comment was written fresh from the loaded document and not
    // from the old bytes.
    QVERIFY(nieuw.size() < oud.size() / 2);
    QVERIFY(!nieuw.contains("STAART"));
    // What is stored is the whole comment as it shows, not the old bytes cut short.
    QTextDocument voor, na;
    laadDocument(oud, voor);
    laadDocument(nieuw, na);
    QVERIFY(!voor.toPlainText().isEmpty());
    QCOMPARE(na.toPlainText(), voor.toPlainText());
    QCOMPARE(fragmenten(na), fragmenten(voor));
}

void TestAanpassenteksten::ontopBestandEnGenesteGidsKrijgenHetLettertype() {
    TijdelijkeSchijven schijven;
    // With the guide at C:\les\g.kvp, the name o.rvf resolves to C:\les\o.rvf in the temporary
    // drive.
    schijven.maakBestand('C', QStringLiteral("les/o.rvf"), tweeLettertypen());
    schijven.maakBestand('C', QStringLiteral("les/sub/n.rvf"), tweeLettertypen());
    auto genest = legeGids("C:\\les\\sub\\n.kvp");
    tstarter* n = kind(*genest, "N", soortPlotrix);
    n->plotrixOntop2 = "n.rvf";
    n->commentaar = tRVF{"{\\rtf1\\ansi {\\fonttbl{\\f0 Times;}}\\f0 rtf tekst\\par}"};
    n->commentaarIsRtf = true;
    // The nested guide must be on disk, because the walk reaches it only through the item's
    // gidsBestand.
    schrijfgids(*genest);
    auto g = legeGids("C:\\les\\g.kvp");
    kind(*g, "T", soortTellox)->telloxOntop = "o.rvf";
    kind(*g, "Naar", soortKolverpad)->gidsBestand = "sub\\n.kvp";

    DocumentWerkplaats werkplaats;
    AanpasOpties opties;
    opties.gelinkteKolverpaden = true;
    opties.lettertype = "DejaVu Serif";
    // 0x00C0FFC0 in 0x00BBGGRR order gives red C0, green FF, blue C0.
    opties.achtergrond = 0x00C0FFC0;
    WandelVerslag verslag;
    aanpassenteksten(*g, opties, werkplaats, stil, verslag);
    QVERIFY(verslag.overgeslagen.empty());

    for (const char* naam : {"C:\\les\\o.rvf", "C:\\les\\sub\\n.rvf"}) {
        QTextDocument doc;
        laadBestand(naam, doc);
        for (const QString& f : fragmenten(doc))
            QVERIFY2(f.section(QLatin1Char('|'), 1, 1) == QStringLiteral("DejaVu Serif"),
                     qPrintable(f));
        QCOMPARE(achtergrond(doc), QColor(0xC0, 0xFF, 0xC0));
    }
    const GeopendeGids terug = openGids("C:\\les\\sub\\n.kvp", stil);
    const tstarter* nTerug = terug.gids->wortel->kinderen[0];
    // After restyling, the nested guide's RTF comment is stored in the program's own format with
    // the RTF flag cleared.
    QVERIFY(!nTerug->commentaarIsRtf);
    QCOMPARE(herkenFormaat(nTerug->commentaar->bytes), DocumentFormaat::eigen);
    QTextDocument commentaar;
    laadDocument(nTerug->commentaar->bytes, commentaar);
    QCOMPARE(commentaar.toPlainText(), QStringLiteral("rtf tekst"));
    for (const QString& f : fragmenten(commentaar))
        QVERIFY2(f.section(QLatin1Char('|'), 1, 1) == QStringLiteral("DejaVu Serif"),
                 qPrintable(f));
}

void TestAanpassenteksten::vreemdDocumentBlijftOngemoeid() {
    TijdelijkeSchijven schijven;
    // The explicit length keeps the zero byte; these bytes are in no format the work place takes.
    const QByteArray binair("\x01\x02RVF binair\x00\x05", 14);
    const QString host = schijven.maakBestand('C', QStringLiteral("les/oud.rvf"), binair);
    auto g = legeGids("C:\\les\\g.kvp");
    tstarter* t = kind(*g, "T", soortTellox);
    t->telloxOntop = "oud.rvf";
    t->commentaar = tRVF{binair};
    DocumentWerkplaats werkplaats;
    AanpasOpties opties;
    opties.lettertype = "Arial";
    WandelVerslag verslag;
    aanpassenteksten(*g, opties, werkplaats, stil, verslag);
    QCOMPARE(t->commentaar->bytes, binair);
    QFile f(host);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), binair);
    // The unreadable ontop file is reported by its drive path, while the comment bytes stay as
    // they were.
    QCOMPARE(verslag.overgeslagen, std::vector<std::string>{"C:\\les\\oud.rvf"});
}

void TestAanpassenteksten::volleSchijfStoptMetDeFout() {
    // A guide on a full USB stick: the first ontop file that cannot be written stops the walk with
    // an error naming it, and no file on the stick is damaged.
    KleineSchijf stick(256 * 1024);
    // Without a mountable small disk, the test is skipped rather than failed.
    if (!stick.gemount())
        QSKIP(qPrintable(stick.waaromNiet()));
    TijdelijkeSchijven schijven;
    // The link makes the guide path C:\stick point into the small disk.
    QVERIFY(QFile::link(stick.pad(), schijven.schijf('C') + QStringLiteral("/stick")));
    const QByteArray inhoud = tweeLettertypen();
    const QString een = stick.maakBestand(QStringLiteral("een.rvf"), inhoud);
    const QString twee = stick.maakBestand(QStringLiteral("twee.rvf"), inhoud);
    auto g = legeGids("C:\\stick\\g.kvp");
    kind(*g, "T", soortTellox)->telloxOntop = "een.rvf";
    kind(*g, "U", soortTellox)->telloxOntop = "twee.rvf";
    // Leaves no free bytes, so the first ontop write fails.
    stick.vulTot(0);

    DocumentWerkplaats werkplaats;
    AanpasOpties opties;
    opties.tekstvenster = false;
    opties.lettertype = "DejaVu Serif";
    WandelVerslag verslag;
    try {
        aanpassenteksten(*g, opties, werkplaats, stil, verslag);
        // Reaching this line means the walk finished without the expected error.
        QFAIL("no SchrijfFout on a full disk");
    } catch (const SchrijfFout& f) {
        QVERIFY2(f.melding().contains(QStringLiteral("C:\\stick\\een.rvf")),
                 qPrintable(f.melding()));
        QVERIFY2(f.melding().contains(QStringLiteral("de schijf is vol")), qPrintable(f.melding()));
    }
    // Both files still hold their original bytes after the failure.
    QCOMPARE(inhoudVan(een), inhoud);
    QCOMPARE(inhoudVan(twee), inhoud);
}

QTEST_MAIN(TestAanpassenteksten)
#include "tst_aanpassenteksten.moc"
