// Publishing a guide as a web site and as a SCORM package: texts from the guide reach the page as
// text only, copied files get plain names inside the site, a folder that is not an earlier export
// is left alone, nested guides get one page each, and the package lists exactly what it holds.
// When Debian's chromium and tidy are installed, the demo guide's site is opened in the browser
// and checked by tidy.

#include "core/gidsbestand.h"
#include "platform/ansi.h"
#include "platform/datumtijd.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "support/kvpprogramma.h"
#include "support/proefzip.h"
#include "tools/webbestanden.h"
#include "tools/webexport.h"
#include "tools/webhtml.h"
#include "tools/webpakket.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

using namespace kvp;
using namespace kvp::test;

namespace {

const Melder stil = [](const QString&) {};

// The item is created through the guide's nieuwItem and appended under the given parent. It is
// returned so that callers can set its file field in the same expression.
tstarter* voegToe(tstartplanning& g, tstarter& ouder, const std::string& naam, std::int32_t soort) {
    tstarter* item = g.nieuwItem();
    item->naam = naam;
    item->programmakeuze = soort;
    ouder.kinderen.push_back(item);
    return item;
}

// Sets both the comment's bytes and the flag that marks the item as having a comment; the bytes
// may be HTML or RTF.
void metCommentaar(tstarter& item, const QByteArray& bytes) {
    item.commentaar = tRVF{bytes};
    item.heeftCommentaar = true;
}

QByteArray html(const char* body) {
    return QByteArray("<html><body>") + body + "</body></html>";
}

// An unreadable file gives an empty string, so the contains checks fail plainly instead of the
// test aborting; the bytes are decoded as UTF-8.
QString leesTekst(const QString& pad) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

/// The guide's texts end up in pages; these are markup no page may hold, whatever the guide says.
void geenActieveInhoud(const QString& pagina) {
    // Catches script, iframe, object and embed tags, javascript:, any on...= attribute inside a
    // tag, and file: anywhere, in any letter case. file: also counts in plain text, so no page may
    // show it even as text.
    static const QRegularExpression verboden(
        QStringLiteral("<script|<iframe|<object|<embed|javascript:|<[^>]*\\son[a-z]+\\s*=|file:"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = verboden.match(pagina);
    // On failure the matched text is printed.
    QVERIFY2(!m.hasMatch(), qPrintable(QStringLiteral("found: ") + m.captured()));
}

/// Runs a program to its end; the exit code and what it wrote.
struct Gedraaid {
    // Stays -1 when the program crashed, so a crash is never mistaken for a real exit code.
    int code = -1;
    QByteArray uit, fout;
};
// Waits with no time limit, and the output is read only after the program has ended; a crash
// yields code -1.
Gedraaid draai(const QString& programma, const QStringList& argumenten) {
    QProcess p;
    p.start(programma, argumenten);
    p.waitForFinished(-1);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

} // namespace

class TstWebexport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setDriveMap({{'Z', QStringLiteral("/")}}); }
    void cleanupTestCase() { setDriveMap({}); }
    // Each test gets an empty folder of its own, and the previous one is removed.
    void init() { tmp = std::make_unique<QTemporaryDir>(); }

    void htmlTekst_data();
    void htmlTekst();
    void weblinks_data();
    void weblinks();
    void bestandsnamen_data();
    void bestandsnamen();

    void vijandigeTeksten_data();
    void vijandigeTeksten();
    void vijandigeBestandsnamen();
    void soorten_data();
    void soorten();
    void ontbrekendBestand();
    void genesteGidsenEenmaal();
    void verlopenGeweigerd();

    void vreemdeMapBlijftOngemoeid_data();
    void vreemdeMapBlijftOngemoeid();
    void eerdereExportVervangen();
    void afbrekenLaatNietsAchter();
    void kvpWeigertVreemdeMap();

    void pakketManifest();

    void allesUitDeMap();
    void demoInBrowser();
    void tidyZonderFouten();

private:
    QString pad(const QString& naam) const { return tmp->filePath(naam); }
    /// A guide in les/ whose items tests add; its folder is current for name resolution.
    std::unique_ptr<tstartplanning>
    nieuweGids(const QString& naam = QStringLiteral("les/gids.kvp"));
    /// A guide with items of hostile names, comments and file names, saved in les/.
    std::unique_ptr<tstartplanning> vijandigeGids();
    std::unique_ptr<QTemporaryDir> tmp;
};

// Creates the guide's folder and empties the root's children, so a guide holds only the items a
// test adds. The full path and the file name are both in Windows form.
std::unique_ptr<tstartplanning> TstWebexport::nieuweGids(const QString& naam) {
    QDir().mkpath(QFileInfo(pad(naam)).absolutePath());
    auto g = std::make_unique<tstartplanning>();
    g->wortel->kinderen.clear();
    g->volledigPad = windowsPath(pad(naam));
    g->bestandsnaam = g->volledigPad;
    // gidsMap ends in a backslash and is the folder against which the items' relative file names
    // are resolved.
    g->gidsMap = includeTrailingBackslash(extractFileDir(g->volledigPad));
    return g;
}

// ---- the small rules ----------------------------------------------------------------------

void TstWebexport::htmlTekst_data() {
    // The rows show the escaping rules. <, >, " and ' are escaped, and & is escaped even inside an
    // existing entity, so &amp; becomes &amp;amp;. Hebrew and U+202E pass through unchanged. The
    // control characters U+0001, U+001B, U+0085 and U+FFFE are dropped, so a..d gives abcd.
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("html");
    QTest::newRow("markup") << QStringLiteral("<script>alert(1)</script>")
                            << QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;");
    QTest::newRow("quotes") << QStringLiteral("a \"b\" 'c'")
                            << QStringLiteral("a &quot;b&quot; &#39;c&#39;");
    QTest::newRow("ampersand") << QStringLiteral("&amp; & &#60;")
                               << QStringLiteral("&amp;amp; &amp; &amp;#60;");
    QTest::newRow("rtl") << QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u202e<b>")
                         << QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u202e&lt;b&gt;");
    // The literal is split after \x1b so that the following b is not read as a further hex digit
    // of the escape.
    QTest::newRow("control characters") << QStringLiteral("a\x01\x1b"
                                                          "b\u0085c\ufffed")
                                        << QStringLiteral("abcd");
    // The carriage return and the line feed each come out as a line feed, and the tab stays.
    QTest::newRow("line breaks") << QStringLiteral("a\r\nb\tc") << QStringLiteral("a\n\nb\tc");
}

void TstWebexport::htmlTekst() {
    QFETCH(QString, tekst);
    QFETCH(QString, html);
    QCOMPARE(kvp::htmlTekst(tekst), html);
}

void TstWebexport::weblinks_data() {
    QTest::addColumn<QString>("adres");
    QTest::addColumn<QString>("link");
    QTest::newRow("https") << QStringLiteral("https://example.nl/a b\"<x>")
                           << QStringLiteral("https://example.nl/a%20b%22%3Cx%3E");
    QTest::newRow("www") << QStringLiteral("www.example.nl/les")
                         << QStringLiteral("http://www.example.nl/les");
    QTest::newRow("mailto") << QStringLiteral("mailto:juf@school.nl")
                            << QStringLiteral("mailto:juf@school.nl");
    QTest::newRow("non-ascii") << QStringLiteral("https://example.nl/\u00e9")
                               << QStringLiteral("https://example.nl/%C3%A9");
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << QString();
    QTest::newRow("javascript mixed case") << QStringLiteral(" JaVaScRiPt:alert(1)") << QString();
    QTest::newRow("data") << QStringLiteral("data:text/html,<script>x</script>") << QString();
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << QString();
    QTest::newRow("local name") << QStringLiteral("..\\x.html") << QString();
    QTest::newRow("no host") << QStringLiteral("http:///x") << QString();
}

void TstWebexport::weblinks() {
    QFETCH(QString, adres);
    QFETCH(QString, link);
    QCOMPARE(veiligeWeblink(adres), link);
}

// Only the last part after either slash is kept, so ../../etc/passwd becomes passwd. Accents are
// stripped and the extension is lower-cased. A name with no usable letters becomes bestand, and a
// leading dot is dropped. A long name keeps 60 characters of its base and 10 of its extension, so
// a×100.verylongextension becomes a×60.verylongex.
void TstWebexport::bestandsnamen_data() {
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("veilig");
    QTest::newRow("plain") << QStringLiteral("uitleg.html") << QStringLiteral("uitleg.html");
    QTest::newRow("parent") << QStringLiteral("..\\x") << QStringLiteral("x");
    QTest::newRow("slashes") << QStringLiteral("../../etc/passwd") << QStringLiteral("passwd");
    // The leading < is dropped and each run of the characters >"& becomes a single hyphen, so
    // <b>"a&b".PDF gives b-a-b.pdf.
    QTest::newRow("markup") << QStringLiteral("<b>\"a&b\".PDF") << QStringLiteral("b-a-b.pdf");
    QTest::newRow("accents") << QStringLiteral("Exponenti\u00eble groei.Docx")
                             << QStringLiteral("Exponentiele-groei.docx");
    QTest::newRow("only other script")
        << QStringLiteral("\u05e9\u05dc\u05d5\u05dd.txt") << QStringLiteral("bestand.txt");
    QTest::newRow("hidden") << QStringLiteral(".htaccess") << QStringLiteral("htaccess");
    QTest::newRow("long") << QString(100, QLatin1Char('a')) + QStringLiteral(".verylongextension")
                          << QString(60, QLatin1Char('a')) + QStringLiteral(".verylongex");
}

void TstWebexport::bestandsnamen() {
    QFETCH(QString, naam);
    QFETCH(QString, veilig);
    QCOMPARE(veiligeBestandsnaam(naam), veilig);
}

// ---- what the page shows -----------------------------------------------------------------

void TstWebexport::vijandigeTeksten_data() {
    // naam becomes the guide's title, its header line and the single item's name; commentaar is
    // that item's comment as HTML or RTF.
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QByteArray>("commentaar");
    QTest::addColumn<QString>("zichtbaar"); ///< a text the comment shows, as text
    QTest::newRow("script in name and text") << QStringLiteral("<script>alert(1)</script>")
                                             << html("<p>&lt;script&gt;alert(2)&lt;/script&gt;</p>")
                                             << QStringLiteral("<script>alert(2)</script>");
    QTest::newRow("script element in comment")
        << QStringLiteral("Les") << html("<script>alert(3)</script><p>na het script</p>")
        << QStringLiteral("na het script");
    QTest::newRow("event attribute")
        << QStringLiteral("<img src=x onerror=alert(4)>")
        << html("<p>&lt;img src=x onerror=alert(5)&gt;</p><img src=\"x\" onerror=\"alert(6)\">")
        << QStringLiteral("<img src=x onerror=alert(5)>");
    QTest::newRow("quotes and ampersands")
        << QStringLiteral("\"Tom & Jerry\" 'zeggen' &amp;")
        << html("<p>&quot;a&quot; &amp; 'b' &amp;amp;</p>") << QStringLiteral("\"a\" & 'b' &amp;");
    QTest::newRow("javascript link")
        << QStringLiteral("Link") << html("<p><a href=\"javascript:alert(7)\">klik hier</a></p>")
        << QStringLiteral("klik hier");
    QTest::newRow("local picture")
        << QStringLiteral("Plaatje") << html("<p>voor<img src=\"file:///etc/hostname\">na</p>")
        << QStringLiteral("voorna");
    QTest::newRow("right to left") << QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u202egnp.exe")
                                   << html("<p dir=\"rtl\">\u05e9\u05dc\u05d5\u05dd &lt;b&gt;</p>")
                                   << QStringLiteral("\u05e9\u05dc\u05d5\u05dd <b>");
    // An RTF comment is converted too, and the <b> written in its text reaches the page as text,
    // not as markup.
    QTest::newRow("rtf") << QStringLiteral("Oud")
                         << QByteArray("{\\rtf1\\ansi {\\b <b>vet</b>} & \"x\"\\par}")
                         << QStringLiteral("<b>vet</b>");
}

void TstWebexport::vijandigeTeksten() {
    QFETCH(QString, naam);
    QFETCH(QByteArray, commentaar);
    QFETCH(QString, zichtbaar);
    auto g = nieuweGids();
    // The name passes through the ANSI form of the guide file, so characters outside that form may
    // change. The expected page text at naamHtml is therefore built from fromAnsi(toAnsi(naam)),
    // not from naam.
    g->titel = toAnsi(naam);
    g->kopRegel1 = toAnsi(naam);
    metCommentaar(*voegToe(*g, *g->wortel, toAnsi(naam), soortGeen), commentaar);
    const QString map = pad(QStringLiteral("site"));
    publiceerWebmap(*g, map, stil);

    const QString pagina = leesTekst(map + QStringLiteral("/index.html"));
    geenActieveInhoud(pagina);
    // Where the name came in as characters, the page has it escaped, and never raw.
    const QString naamHtml = kvp::htmlTekst(fromAnsi(toAnsi(naam)));
    // In the list the name sits inside bdi, which isolates right-to-left text such as the U+202E
    // row.
    QVERIFY(pagina.contains(QStringLiteral("<bdi>") + naamHtml + QStringLiteral("</bdi>")));
    QVERIFY(pagina.contains(QStringLiteral("<title>") + naamHtml + QStringLiteral("</title>")));
    // The raw name is checked only when it holds <; names without it, such as Les, may appear raw
    // and harmlessly.
    if (naam.contains(QLatin1Char('<')))
        QVERIFY(!pagina.contains(naam));
    // The comment's visible text must appear as escaped text, whether it came in as an entity,
    // after a removed script or from RTF.
    QVERIFY2(pagina.contains(kvp::htmlTekst(zichtbaar)), qPrintable(pagina));
    // Nothing but the pages, the style sheet and the header's pictures: no file was fetched.
    const QStringList bestanden = QDir(map + QStringLiteral("/bestanden")).entryList(QDir::Files);
    QVERIFY2(bestanden.isEmpty(), qPrintable(bestanden.join(QLatin1Char(' '))));
}

void TstWebexport::vijandigeBestandsnamen() {
    // Files with names a web page must not take over: outside the guide's folder, with markup,
    // quotes, ampersands and right-to-left text, and two that would meet in one plain name.
    auto g = nieuweGids();
    // namen are paths under the temporary folder. opgeslagen are the same files as the guide names
    // them relative to les/, so ..\x reaches a file outside the guide's folder.
    const QStringList namen = {QStringLiteral("x"), QStringLiteral("les/<b>\"a&b\".txt"),
                               QStringLiteral("les/\u00c9\u00e9n & twee.txt"),
                               QStringLiteral("les/A.txt"), QStringLiteral("les/sub/a.TXT")};
    const QStringList opgeslagen = {QStringLiteral("..\\x"), QStringLiteral("<b>\"a&b\".txt"),
                                    QStringLiteral("\u00c9\u00e9n & twee.txt"),
                                    QStringLiteral("A.txt"), QStringLiteral("sub\\a.TXT")};
    for (qsizetype i = 0; i < namen.size(); ++i) {
        // Each file holds its own index as text, so every copy can be traced back to its source.
        schrijfBestand(pad(namen[i]), QByteArray::number(i));
        tstarter* it = voegToe(*g, *g->wortel, "Document " + std::to_string(i), soortAssociatie);
        it->associatieBestand = toAnsi(opgeslagen[i]);
    }
    const QString map = pad(QStringLiteral("uit/site"));
    // uit exists but site does not, so the export has to create the site folder itself.
    QDir().mkpath(pad(QStringLiteral("uit")));
    const WebVerslag verslag = publiceerWebmap(*g, map, stil);
    // Nothing is missing, so even the file outside the guide's folder was found and copied; on
    // failure the first missing entry is shown.
    QVERIFY2(verslag.ontbrekend.empty(),
             verslag.ontbrekend.empty() ? "" : verslag.ontbrekend[0].c_str());

    QDir bestanden(map + QStringLiteral("/bestanden"));
    // Hidden files are listed too, so a copy kept under a dot name would show up here.
    QStringList kopieen = bestanden.entryList(QDir::Files | QDir::Hidden);
    kopieen.sort();
    // <b>"a&b".txt becomes b-a-b.txt and Één & twee.txt becomes Een-twee.txt. sub\a.TXT gives
    // a.txt, which meets A.txt when case is ignored, so it gets the suffix -2. The sort is
    // case-sensitive, which puts capitals first.
    QCOMPARE(kopieen, (QStringList{QStringLiteral("A.txt"), QStringLiteral("Een-twee.txt"),
                                   QStringLiteral("a-2.txt"), QStringLiteral("b-a-b.txt"),
                                   QStringLiteral("x")}));
    // Each copy holds the bytes of its own file, and the page links to it.
    const QString pagina = leesTekst(map + QStringLiteral("/index.html"));
    geenActieveInhoud(pagina);
    const QMap<QString, QByteArray> verwacht = {{QStringLiteral("x"), "0"},
                                                {QStringLiteral("b-a-b.txt"), "1"},
                                                {QStringLiteral("Een-twee.txt"), "2"},
                                                {QStringLiteral("A.txt"), "3"},
                                                {QStringLiteral("a-2.txt"), "4"}};
    for (auto it = verwacht.begin(); it != verwacht.end(); ++it) {
        QFile f(bestanden.filePath(it.key()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), it.value());
        QVERIFY(pagina.contains(QStringLiteral("href=\"bestanden/") + it.key() + QLatin1Char('"')));
    }
    // Nothing was written beside the site.
    QCOMPARE(QDir(pad(QStringLiteral("uit")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("site")});
}

// The program kinds each get a line naming the program plus a download link to the copied file. A
// document gets an Open link, a picture an img and a sound an audio element. Web addresses become
// links and are not copied. The extra program is named by its file name inside bdi.
void TstWebexport::soorten_data() {
    QTest::addColumn<int>("soort");
    QTest::addColumn<QString>("bestand"); ///< written into the guide's folder and named
    QTest::addColumn<QStringList>("verwacht");
    const auto regel = [](const char* programma) {
        return QStringLiteral("In de klas start Kolverpad dit onderdeel met het programma %1.")
            .arg(QLatin1String(programma));
    };
    // The download attribute makes the browser save the file instead of opening it.
    const QString download = QStringLiteral("<a href=\"bestanden/%1\" download>");
    QTest::newRow("Tellox") << int(soortTellox) << QStringLiteral("a.tlx")
                            << QStringList{regel("Tellox"), download.arg(QStringLiteral("a.tlx"))};
    QTest::newRow("Plotrix") << int(soortPlotrix) << QStringLiteral("b.grf")
                             << QStringList{regel("Plotrix"),
                                            download.arg(QStringLiteral("b.grf"))};
    QTest::newRow("Breinveld") << int(soortBreinveld) << QStringLiteral("c.mm")
                               << QStringList{regel("Breinveld"),
                                              download.arg(QStringLiteral("c.mm"))};
    QTest::newRow("Lessen") << int(soortLessen) << QStringLiteral("d.les")
                            << QStringList{regel("Lessen"), download.arg(QStringLiteral("d.les"))};
    QTest::newRow("Streekkijker") << int(soortKaart) << QStringLiteral("e.kaart")
                                  << QStringList{regel("Streekkijker"),
                                                 download.arg(QStringLiteral("e.kaart"))};
    QTest::newRow("document") << int(soortAssociatie) << QStringLiteral("f.pdf")
                              << QStringList{QStringLiteral("<a href=\"bestanden/f.pdf\">Open")};
    QTest::newRow("picture") << int(soortBeeldGeluid) << QStringLiteral("g.png")
                             << QStringList{QStringLiteral("<img src=\"bestanden/g.png\"")};
    QTest::newRow("sound") << int(soortBeeldGeluid) << QStringLiteral("h.mp3")
                           << QStringList{
                                  QStringLiteral("<audio controls src=\"bestanden/h.mp3\"")};
    QTest::newRow("web address") << int(soortAssociatie) << QStringLiteral("https://example.nl/x y")
                                 << QStringList{QStringLiteral(
                                        "<a href=\"https://example.nl/x%20y\">Open")};
    QTest::newRow("www address") << int(soortBeeldGeluid) << QStringLiteral("WWW.example.nl")
                                 << QStringList{
                                        QStringLiteral("<a href=\"http://www.example.nl\">")};
    QTest::newRow("extra program")
        << int(soortExtraProgramma) << QStringLiteral("i.txt")
        << QStringList{QStringLiteral("met het programma <bdi>kladblok.exe"),
                       download.arg(QStringLiteral("i.txt"))};
}

void TstWebexport::soorten() {
    QFETCH(int, soort);
    QFETCH(QString, bestand);
    QFETCH(QStringList, verwacht);
    auto g = nieuweGids();
    tstarter* it = voegToe(*g, *g->wortel, "Onderdeel", soort);
    const std::string naam = toAnsi(bestand);
    // Only real file names are written; the web addresses must not exist as files.
    if (!bestand.startsWith(QLatin1String("http")) && !bestand.startsWith(QLatin1String("WWW.")))
        schrijfBestand(pad(QStringLiteral("les/") + bestand), "inhoud");
    // The same name goes into every file field, so whichever field the item's kind reads finds it.
    for (ItemTekst* veld :
         {&it->telloxBestand, &it->plotrixBestand, &it->mindmapBestand, &it->lessenBestand,
          &it->kaartBestand, &it->associatieBestand, &it->beeldGeluidBestand, &it->extraBestand})
        *veld = naam;
    // A full Windows path is given, yet the page shows only kladblok.exe.
    it->extraProgramma = "C:\\Windows\\kladblok.exe";
    // "Einde" is no part of a web page, nor is what lies below it.
    tstarter* einde = voegToe(*g, *g->wortel, "Stoppen", soortEinde);
    voegToe(*g, *einde, "Onder het einde", soortGeen);
    const QString map = pad(QStringLiteral("site"));
    publiceerWebmap(*g, map, stil);
    const QString pagina = leesTekst(map + QStringLiteral("/index.html"));
    for (const QString& v : verwacht)
        QVERIFY2(pagina.contains(v), qPrintable(v + QStringLiteral("\n") + pagina));
    QVERIFY(!pagina.contains(QLatin1String("Stoppen")));
    QVERIFY(!pagina.contains(QLatin1String("Onder het einde")));
    // Exactly one item element remains: the tested one.
    QCOMPARE(pagina.count(QLatin1String("<li ")), 1);
}

// A lessons item points at a file that does not exist.
void TstWebexport::ontbrekendBestand() {
    auto g = nieuweGids();
    tstarter* it = voegToe(*g, *g->wortel, "Les", soortLessen);
    it->lessenBestand = "data\\weg.les";
    const WebVerslag verslag = publiceerWebmap(*g, pad(QStringLiteral("site")), stil);
    QCOMPARE(verslag.ontbrekend.size(), std::size_t(1));
    // The report line has the same layout as kvp check's missing line: guide name, item name,
    // missing path.
    const std::string verwacht =
        g->bestandsnaam + "  Les     " + windowsPath(pad(QStringLiteral("les/data/weg.les")));
    QCOMPARE(QString::fromStdString(verslag.ontbrekend[0]), QString::fromStdString(verwacht));
    // The page still lists the item, with a notice in place of the file.
    QVERIFY(leesTekst(pad(QStringLiteral("site/index.html")))
                .contains(QLatin1String("Het bestand van dit onderdeel ontbreekt.")));
}

void TstWebexport::genesteGidsenEenmaal() {
    // a links twice to b (under two spellings), b links back to a and to itself, and to c, which
    // cannot be read.
    auto a = nieuweGids(QStringLiteral("les/a.kvp"));
    auto b = nieuweGids(QStringLiteral("les/sub/b.kvp"));
    voegToe(*a, *a->wortel, "Naar b", soortKolverpad)->gidsBestand = "sub\\b.kvp";
    // This spelling differs in case and takes a detour through .., yet it names the same b.kvp, so
    // b still gets only one page.
    voegToe(*a, *a->wortel, "Nog eens b", soortKolverpad)->gidsBestand = "SUB\\..\\sub\\B.KVP";
    voegToe(*b, *b->wortel, "Terug naar a", soortKolverpad)->gidsBestand = "..\\a.kvp";
    voegToe(*b, *b->wortel, "Naar mezelf", soortKolverpad)->gidsBestand = "b.kvp";
    voegToe(*b, *b->wortel, "Kapot", soortKolverpad)->gidsBestand = "c.kvp";
    // c.kvp exists but is not a guide, so it is reported once as missing.
    schrijfBestand(pad(QStringLiteral("les/sub/c.kvp")), "geen gids");
    schrijfgids(*a);
    schrijfgids(*b);

    const QString map = pad(QStringLiteral("site"));
    const WebVerslag verslag = publiceerWebmap(*a, map, stil);
    // The count of two pages comes from a as index.html and b as gids-b.html; the cycle back to a
    // and b's link to itself add no pages.
    QCOMPARE(verslag.paginas, 2);
    QStringList paginas = QDir(map).entryList({QStringLiteral("*.html")}, QDir::Files);
    paginas.sort();
    QCOMPARE(paginas, (QStringList{QStringLiteral("gids-b.html"), QStringLiteral("index.html")}));
    const QString index = leesTekst(map + QStringLiteral("/index.html"));
    // Both of a's items link to the single page for b.
    QCOMPARE(index.count(QLatin1String("href=\"gids-b.html\"")), 2);
    const QString pb = leesTekst(map + QStringLiteral("/gids-b.html"));
    // b's link back to a goes to index.html, and its link to itself goes to its own page.
    QCOMPARE(pb.count(QLatin1String("<a href=\"index.html\">Open")), 1);
    QCOMPARE(pb.count(QLatin1String("<a href=\"gids-b.html\">Open")), 1);
    QVERIFY(pb.contains(QLatin1String("Het bestand van dit onderdeel ontbreekt.")));
    QCOMPARE(verslag.ontbrekend.size(), std::size_t(1));
    // Only c is reported; the cycle and the duplicate spelling produce no errors.
    QVERIFY(QString::fromStdString(verslag.ontbrekend[0]).endsWith(QLatin1String("c.kvp")));
}

void TstWebexport::verlopenGeweigerd() {
    auto g = nieuweGids();
    voegToe(*g, *g->wortel, "Les", soortGeen);
    // The guide's validity ended just before now.
    g->geldigTot = nu() - 1;
    const QString map = pad(QStringLiteral("site"));
    try {
        publiceerWebmap(*g, map, stil);
        QFAIL("an expired guide was published");
    } catch (const Fout& f) {
        // The message is exactly the shared expiry message.
        QCOMPARE(f.melding(), meldingVerlopen());
    }
    QVERIFY(!QFileInfo::exists(map));
    // Refusing created nothing, so the temporary folder still holds only les.
    QCOMPARE(QDir(tmp->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("les")});

    // The command-line tool reads the file, which the reader already refuses.
    schrijfgids(*g);
    const Uitslag u = voerKvpUit({QStringLiteral("web"), pad(QStringLiteral("les/gids.kvp")), map});
    QCOMPARE(u.code, 1);
    // Standard error holds exactly one line, prefixed with error:.
    QCOMPARE(u.fout, "error: " + meldingVerlopen().toUtf8() + '\n');
    QVERIFY(!QFileInfo::exists(map));
}

// ---- the folder ------------------------------------------------------------------------------

void TstWebexport::vreemdeMapBlijftOngemoeid_data() {
    // Each case is a target that an earlier export did not make: one with files, one with only a
    // hidden file, one with only an empty subfolder, and a plain file where the folder should be.
    QTest::addColumn<QString>("inhoud"); ///< what the folder holds: "file", "hidden", "folder"
    QTest::newRow("a file") << QStringLiteral("file");
    QTest::newRow("only a hidden file") << QStringLiteral("hidden");
    QTest::newRow("only an empty folder") << QStringLiteral("folder");
    QTest::newRow("a file where the folder should be") << QStringLiteral("plain file");
}

void TstWebexport::vreemdeMapBlijftOngemoeid() {
    QFETCH(QString, inhoud);
    auto g = nieuweGids();
    voegToe(*g, *g->wortel, "Les", soortGeen);
    const QString map = pad(QStringLiteral("uit/mijn map"));
    if (inhoud == QLatin1String("file")) {
        schrijfBestand(map + QStringLiteral("/index.html"), "mijn eigen pagina");
        schrijfBestand(map + QStringLiteral("/bestanden/foto.jpg"), "foto");
    } else if (inhoud == QLatin1String("hidden")) {
        schrijfBestand(map + QStringLiteral("/.verborgen"), "x");
    } else if (inhoud == QLatin1String("folder")) {
        QDir().mkpath(map + QStringLiteral("/leeg"));
    } else {
        schrijfBestand(map, "een bestand");
    }
    const QMap<QString, QByteArray> voor = mapInhoud(pad(QStringLiteral("uit")));
    // Every case is refused with BestandFout before anything in uit changes.
    QVERIFY_THROWS_EXCEPTION(BestandFout, publiceerWebmap(*g, map, stil));
    QCOMPARE(mapInhoud(pad(QStringLiteral("uit"))), voor);
}

void TstWebexport::eerdereExportVervangen() {
    auto g = nieuweGids();
    voegToe(*g, *g->wortel, "Eerste", soortGeen);
    const QString map = pad(QStringLiteral("uit/site"));
    QDir().mkpath(pad(QStringLiteral("uit")));
    publiceerWebmap(*g, map, stil);
    // The first export leaves a marker file in the site folder, and that marker lets a later
    // export replace the folder.
    QVERIFY(QFileInfo(map + QLatin1Char('/') + webMarkeringNaam()).isFile());
    g->wortel->kinderen.front()->naam = "Tweede";
    // The target now exists and is not empty, yet publishing is allowed because of the marker.
    publiceerWebmap(*g, map, stil);
    const QString pagina = leesTekst(map + QStringLiteral("/index.html"));
    QVERIFY(pagina.contains(QLatin1String("Tweede")));
    // The old page is replaced as a whole, so nothing of the first export remains.
    QVERIFY(!pagina.contains(QLatin1String("Eerste")));
    // Neither the temporary nor the old folder is left beside it.
    QCOMPARE(QDir(pad(QStringLiteral("uit")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("site")});
}

void TstWebexport::afbrekenLaatNietsAchter() {
    auto g = nieuweGids();
    for (int i = 0; i < 20; ++i)
        voegToe(*g, *g->wortel, "Item " + std::to_string(i), soortGeen);
    const QString map = pad(QStringLiteral("uit/site"));
    QDir().mkpath(pad(QStringLiteral("uit")));
    publiceerWebmap(*g, map, stil);
    const QMap<QString, QByteArray> voor = mapInhoud(pad(QStringLiteral("uit")));
    g->wortel->kinderen.front()->naam = "Veranderd";
    qint64 gevraagd = 0;
    // The callback returns true to continue. The test expects ten calls: counting gedaan from 1 of
    // 20, calls 1 to 9 return true and the tenth, at gedaan 10, returns false.
    const Voortgang stopNaTien = [&gevraagd](qint64 gedaan, qint64 totaal) {
        ++gevraagd;
        return gedaan < 10 && totaal == 20;
    };
    // Stopping throws AfgebrokenFout; it does not return a partial result.
    QVERIFY_THROWS_EXCEPTION(AfgebrokenFout, publiceerWebmap(*g, map, stil, stopNaTien));
    QCOMPARE(gevraagd, 10);
    // The earlier export stays byte for byte, and no temporary folder is left in uit.
    QCOMPARE(mapInhoud(pad(QStringLiteral("uit"))), voor);
}

void TstWebexport::kvpWeigertVreemdeMap() {
    auto g = nieuweGids();
    voegToe(*g, *g->wortel, "Les", soortGeen);
    schrijfgids(*g);
    const QString map = pad(QStringLiteral("uit"));
    // uit holds a file of its own and no marker, so kvp web must refuse it.
    schrijfBestand(map + QStringLiteral("/rapport.docx"), "cijfers");
    const QMap<QString, QByteArray> voor = mapInhoud(map);
    const Uitslag u = voerKvpUit({QStringLiteral("web"), pad(QStringLiteral("les/gids.kvp")), map});
    QCOMPARE(u.code, 1);
    QVERIFY2(u.fout.startsWith("error: De map ") &&
                 u.fout.contains("is niet leeg en is niet eerder door Kolverpad"),
             u.fout.constData());
    QCOMPARE(mapInhoud(map), voor);
    // Only les and uit are in the temporary folder, so nothing was written beside the target
    // either.
    QCOMPARE(QDir(tmp->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("les"), QStringLiteral("uit")}));
}

// ---- the package -------------------------------------------------------------------------

void TstWebexport::pakketManifest() {
    auto g = nieuweGids();
    // The title and the chapter name hold & and <, which the manifest must escape; readElementText
    // gives them back raw.
    g->titel = "Titel & <meer>";
    tstarter* h1 = voegToe(*g, *g->wortel, "Hoofdstuk <1>", soortGeen);
    voegToe(*g, *h1, "Uitleg", soortAssociatie)->associatieBestand = "u.pdf";
    voegToe(*g, *h1, "Plaatje", soortBeeldGeluid)->beeldGeluidBestand = "p.bmp";
    // Items after Einde on the same level are still listed; only Einde itself and whatever lies
    // under it are left out.
    voegToe(*g, *g->wortel, "Einde", soortEinde);
    voegToe(*g, *g->wortel, "Slot", soortGeen);
    schrijfBestand(pad(QStringLiteral("les/u.pdf")), "%PDF");
    // A 4×3 picture saved as BMP, which the package must hold as PNG.
    QImage beeld(4, 3, QImage::Format_RGB32);
    beeld.fill(Qt::red);
    QVERIFY(beeld.save(pad(QStringLiteral("les/p.bmp")), "BMP"));
    schrijfgids(*g);
    // A target ending in .zip makes kvp web write a package instead of a folder.
    const QString zip = pad(QStringLiteral("uit/les.zip"));
    QDir().mkpath(pad(QStringLiteral("uit")));
    const Uitslag u = voerKvpUit({QStringLiteral("web"), pad(QStringLiteral("les/gids.kvp")), zip});
    QCOMPARE(u.fout, QByteArray());
    QCOMPARE(u.code, 0);

    const QMap<QByteArray, QByteArray> inhoud = leesZip(zip);
    QVERIFY(inhoud.contains("imsmanifest.xml"));
    QVERIFY(inhoud.contains("index.html"));
    QVERIFY(inhoud.contains("bestanden/p.png")); // a BMP is published as PNG
    // The marker of folder exports is not part of the package.
    QVERIFY(!inhoud.contains(webMarkeringNaam().toUtf8()));

    QXmlStreamReader xml(inhoud.value("imsmanifest.xml"));
    QSet<QString> gelijst;
    QStringList titels;
    QList<int> diepten;
    int diepte = 0, bronnen = 0, organisaties = 0;
    QString launch, scormtype, schemaversie;
    // Walks the manifest once. It counts organizations and resources, records each title inside an
    // item with its nesting depth, and collects every listed file.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView naam = xml.name();
            if (naam == QLatin1String("organization"))
                ++organisaties;
            else if (naam == QLatin1String("item"))
                ++diepte;
            else if (naam == QLatin1String("title") && diepte > 0) {
                diepten.append(diepte);
                titels.append(xml.readElementText());
            } else if (naam == QLatin1String("schemaversion"))
                schemaversie = xml.readElementText();
            else if (naam == QLatin1String("resource")) {
                ++bronnen;
                launch = xml.attributes().value(QLatin1String("href")).toString();
                // scormtype is read in the adlcp namespace, not as a plain attribute.
                scormtype = xml.attributes()
                                .value(QStringLiteral("http://www.adlnet.org/xsd/adlcp_rootv1p2"),
                                       QLatin1String("scormtype"))
                                .toString();
            } else if (naam == QLatin1String("file"))
                gelijst.insert(xml.attributes().value(QLatin1String("href")).toString());
        } else if (xml.isEndElement() && xml.name() == QLatin1String("item")) {
            --diepte;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(schemaversie, QStringLiteral("1.2"));
    QCOMPARE(organisaties, 1);
    QCOMPARE(bronnen, 1);
    QCOMPARE(launch, QStringLiteral("index.html"));
    QCOMPARE(scormtype, QStringLiteral("asset"));
    QCOMPARE(titels, (QStringList{QStringLiteral("Hoofdstuk <1>"), QStringLiteral("Uitleg"),
                                  QStringLiteral("Plaatje"), QStringLiteral("Slot")}));
    // 1, 2, 2, 1 means the chapter, its two children one level down, then Slot back at the top.
    QCOMPARE(diepten, (QList<int>{1, 2, 2, 1}));
    QSet<QString> inZip;
    for (const QByteArray& n : inhoud.keys())
        if (n != "imsmanifest.xml")
            inZip.insert(QString::fromUtf8(n));
    // The manifest lists every file in the package except itself, and nothing else.
    QCOMPARE(gelijst, inZip);

    // The same site, written as a folder, holds the same files.
    QSet<QString> inMap;
    const QString map = pad(QStringLiteral("uit/site"));
    // The same guide is also published as a folder, to compare the two outputs.
    publiceerWebmap(*g, map, stil);
    for (QDirIterator it(map, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        inMap.insert(QDir(map).relativeFilePath(it.next()));
    // The folder holds the marker, which the package leaves out, so the marker is removed before
    // comparing.
    inMap.remove(webMarkeringNaam());
    QCOMPARE(inMap, inZip);
}

// ---- in a real browser, and tidy ----------------------------------------------------------

void TstWebexport::allesUitDeMap() {
    // What a page loads (style sheet, pictures, media, background) is a file of the site; what
    // leaves the site is only a link the student follows.
    const QString demo = QStringLiteral(KVP_BINARY_DIR "/demo/demo.kvp");
    QVERIFY2(QFileInfo::exists(demo), "the demo guide of the build is missing");
    const QString map = pad(QStringLiteral("demo"));
    // kvp web builds the demo guide's site from the build tree.
    QCOMPARE(voerKvpUit({QStringLiteral("web"), demo, map}).code, 0);
    // Captures the src of img, audio, video and source, the href of link, and url(...) in style
    // attributes, whose quotes are written as &quot;. Only one of the three groups matches each
    // time, so joining them yields that one value.
    static const QRegularExpression geladen(
        QStringLiteral("<(?:img|audio|video|source)\\b[^>]*\\ssrc=\"([^\"]*)\"|"
                       "<link\\b[^>]*\\shref=\"([^\"]*)\"|url\\(&quot;(.*?)&quot;\\)"));
    static const QRegularExpression gevolgd(QStringLiteral("<a\\b[^>]*\\shref=\"([^\"]*)\""));
    const QStringList paginas = QDir(map).entryList({QStringLiteral("*.html")}, QDir::Files);
    // The demo gives three pages: index.html and one for each of its two nested guides.
    QCOMPARE(paginas.size(), 3);
    int bronnen = 0, links = 0;
    for (const QString& p : paginas) {
        const QString tekst = leesTekst(map + QLatin1Char('/') + p);
        for (auto it = geladen.globalMatch(tekst); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString bron = m.captured(1) + m.captured(2) + m.captured(3);
            // A loaded source must be relative and not start with /, so it stays inside the site.
            QVERIFY2(QUrl(bron).isRelative() && !bron.startsWith(QLatin1Char('/')),
                     qPrintable(bron));
            // The source is percent-decoded before the file is looked up, because a copied name
            // may contain encoded characters.
            QVERIFY2(QFileInfo(map + QLatin1Char('/') + QUrl::fromPercentEncoding(bron.toUtf8()))
                         .isFile(),
                     qPrintable(p + QStringLiteral(": ") + bron));
            ++bronnen;
        }
        for (auto it = gevolgd.globalMatch(tekst); it.hasNext();) {
            // &amp; in the attribute is turned back into & before the URL is parsed.
            const QString doel =
                it.next().captured(1).replace(QLatin1String("&amp;"), QLatin1String("&"));
            const QUrl url(doel);
            // A relative link must name a file of the site; any other link must be http, https or
            // mailto.
            if (url.isRelative())
                QVERIFY2(QFileInfo(map + QLatin1Char('/') + url.path()).isFile(),
                         qPrintable(p + QStringLiteral(": ") + doel));
            else
                QVERIFY2(url.scheme() == QLatin1String("https") ||
                             url.scheme() == QLatin1String("http") ||
                             url.scheme() == QLatin1String("mailto"),
                         qPrintable(doel));
            ++links;
        }
    }
    // The demo's header pictures, backgrounds and its picture item; its documents and nested
    // guides as links.
    QVERIFY(bronnen >= 8);
    QVERIFY(links >= 6);
}

void TstWebexport::demoInBrowser() {
    // Skips the test when no chromium is on the PATH.
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty())
        QSKIP("chromium is not installed (Debian package chromium; scripts/setup.sh installs it)");
    const QString demo = QStringLiteral(KVP_BINARY_DIR "/demo/demo.kvp");
    QVERIFY2(QFileInfo::exists(demo), "the demo guide of the build is missing");
    const QString map = pad(QStringLiteral("demo"));
    const Uitslag u = voerKvpUit({QStringLiteral("web"), demo, map});
    QCOMPARE(u.code, 0);

    // Headless chromium prints the document after the browser has parsed it, so the checks see the
    // elements the browser built, not the source text. A profile folder inside the temporary
    // folder keeps runs apart, and a failure prints its standard error.
    const auto dom = [&](const QString& bestand) {
        const Gedraaid r = draai(
            chromium, {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                       QStringLiteral("--disable-gpu"),
                       QStringLiteral("--user-data-dir=") + pad(QStringLiteral("profiel")),
                       QStringLiteral("--dump-dom"), QUrl::fromLocalFile(bestand).toString()});
        if (r.code != 0)
            qWarning("%s", r.fout.constData());
        return QString::fromUtf8(r.uit);
    };
    const QString index = dom(map + QStringLiteral("/index.html"));
    // Names, texts, the program line and the link to the first nested page as the browser shows
    // them; the end item Stoppen must be absent.
    for (const char* tekst :
         {"<summary><bdi>Welkom</bdi></summary>", "<bdi>Hoofdstuk 1  Statistiek</bdi>",
          "<bdi>Lengtes van de klas</bdi>", "<bdi>Verdieping</bdi>", "Welkom bij periode 3",
          "met het programma Tellox.", "href=\"gids-genest1.html\""})
        QVERIFY2(index.contains(QLatin1String(tekst)), tekst);
    QVERIFY(!index.contains(QLatin1String("Stoppen")));
    // The nested page in turn links to the next nested guide.
    const QString genest = dom(map + QStringLiteral("/gids-genest1.html"));
    QVERIFY(genest.contains(QLatin1String("<bdi>Nog verder: logaritmen</bdi>")));
    QVERIFY(genest.contains(QLatin1String("href=\"gids-genest2.html\"")));

    // The hostile texts are text in the browser's document too: no element came from them.
    auto g = vijandigeGids();
    publiceerWebmap(*g, pad(QStringLiteral("vijandig")), stil);
    const QString vijandig = dom(pad(QStringLiteral("vijandig/index.html")));
    // Angle brackets serialised as entities mean the browser built a text node here, not an
    // element.
    QVERIFY(vijandig.contains(QLatin1String("<bdi>&lt;script&gt;alert(1)&lt;/script&gt;</bdi>")));
    QVERIFY(vijandig.contains(QLatin1String("&lt;img src=x onerror=alert(2)&gt;")));
    // The DOM the browser built holds no script, event attribute or javascript link either.
    geenActieveInhoud(vijandig);
}

// The guide lives in vijand/, apart from les/. Its title, item names and comment carry markup, an
// event attribute, a script and a javascript link. The item named ..\x points at a file one folder
// up, which is written here so that it exists.
std::unique_ptr<tstartplanning> TstWebexport::vijandigeGids() {
    auto g = nieuweGids(QStringLiteral("vijand/gids.kvp"));
    g->titel = "<script>alert(1)</script>";
    tstarter* a = voegToe(*g, *g->wortel, "<script>alert(1)</script>", soortGeen);
    metCommentaar(*a, html("<p>&lt;img src=x onerror=alert(2)&gt; &amp; \"q\"</p>"
                           "<script>alert(3)</script><a href=\"javascript:x\">j</a>"));
    voegToe(*g, *a, "\u00ab\"&'\u00bb", soortGeen);
    tstarter* b = voegToe(*g, *g->wortel, "..\\x", soortAssociatie);
    b->associatieBestand = "..\\x";
    schrijfBestand(pad(QStringLiteral("x")), "x");
    return g;
}

void TstWebexport::tidyZonderFouten() {
    // Skips the test when tidy is not on the PATH.
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    if (tidy.isEmpty())
        QSKIP("tidy is not installed (Debian package tidy; scripts/setup.sh installs it)");
    const QString demo = QStringLiteral(KVP_BINARY_DIR "/demo/demo.kvp");
    QVERIFY2(QFileInfo::exists(demo), "the demo guide of the build is missing");
    const QString map = pad(QStringLiteral("demo"));
    QCOMPARE(voerKvpUit({QStringLiteral("web"), demo, map}).code, 0);
    auto g = vijandigeGids();
    publiceerWebmap(*g, pad(QStringLiteral("vijandig")), stil);
    int paginas = 0;
    // Checks every page of the demo site and of the hostile site.
    for (const QString& m : {map, pad(QStringLiteral("vijandig"))}) {
        for (const QString& p : QDir(m).entryList({QStringLiteral("*.html")}, QDir::Files)) {
            ++paginas;
            // Exit code 2 means errors; warnings alone give 1.
            const Gedraaid r = draai(
                tidy, {QStringLiteral("-errors"), QStringLiteral("-q"), m + QLatin1Char('/') + p});
            QVERIFY2(r.code == 0 || r.code == 1,
                     qPrintable(p + QLatin1Char(' ') + QString::fromUtf8(r.fout)));
            // Besides the exit code, tidy must have written nothing to standard error.
            QVERIFY2(r.fout.isEmpty(),
                     qPrintable(p + QLatin1Char(' ') + QString::fromUtf8(r.fout)));
        }
    }
    // The demo's three pages plus the single hostile page.
    QCOMPARE(paginas, 4); // index.html and two nested guides of the demo, one hostile page
}

QTEST_MAIN(TstWebexport)
#include "tst_webexport.moc"
