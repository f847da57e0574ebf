// The nesting bound of HTML: text within the bounds comes back unchanged; elements and tables
// beyond them lose their tags and keep their content; what is not markup (comments, style sheets,
// quoted attribute values) does not count; a document loaded from deep nesting keeps its text.

#include "richtext/geslotendocument.h"
#include "richtext/htmlnesting.h"
#include "richtext/tekstdocument.h"

#include <QTest>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>

using namespace kvp;

namespace {

// Puts diepte copies of open before the core and diepte copies of sluit after it: genest("<b>",
// "</b>", 2) gives "<b><b>kern</b></b>", and a depth of 0 gives the core alone.
QString genest(const QString& open, const QString& sluit, int diepte,
               const QString& kern = QStringLiteral("kern")) {
    return open.repeated(diepte) + kern + sluit.repeated(diepte);
}

int tabelDiepte(QTextFrame* frame) {
    int diepste = 0;
    // Recurses into every child frame but adds one only for children that are tables, so plain
    // frames pass the depth through and the starting frame is never counted: root, table, frame,
    // table gives 2.
    for (QTextFrame* kind : frame->childFrames())
        diepste = std::max(diepste, tabelDiepte(kind) + (qobject_cast<QTextTable*>(kind) ? 1 : 0));
    return diepste;
}

} // namespace

class TstHtmlNesting : public QObject {
    Q_OBJECT

private slots:
    void binnenDeGrenzenOngewijzigd_data();
    void binnenDeGrenzenOngewijzigd();
    void diepeNestingBegrensd_data();
    void diepeNestingBegrensd();
    void geladenDocumentHoudtZijnTekst();
};

// Each row must come back from begrensHtmlNesting character for character; the two nesting rows
// are built from the bounds themselves, so they sit exactly at the limit.
void TstHtmlNesting::binnenDeGrenzenOngewijzigd_data() {
    QTest::addColumn<QString>("html");
    const int d = grootsteHtmlDiepte;
    QTest::newRow("nested to the bound")
        << genest(QStringLiteral("<div>"), QStringLiteral("</div>"), d);
    QTest::newRow("tables to the bound")
        << genest(QStringLiteral("<table><tr><td>"), QStringLiteral("</td></tr></table>"),
                  grootsteHtmlTabelDiepte);
    // Paragraphs, list items and cells that HTML lets begin without the end of the one before.
    QTest::newRow("open paragraphs") << QStringLiteral("<p>a").repeated(1000);
    // A thousand li or td starts with no end tags between them must not count as a thousand
    // levels.
    QTest::newRow("open items") << QStringLiteral("<ul>") + QStringLiteral("<li>x").repeated(1000);
    QTest::newRow("open cells") << QStringLiteral("<table>") +
                                       QStringLiteral("<tr><td>a<td>b").repeated(1000);
    // End tags with nothing open are kept as written.
    QTest::newRow("stray end tags") << QStringLiteral("</div></b>").repeated(1000);
    // Here <div> appears inside comments, inside a style element and inside quoted attribute
    // values, next to a lone '<' in text and a '>' in a single-quoted value; none of it may be
    // counted or removed.
    QTest::newRow("markup that is not markup")
        << QStringLiteral("<!-- <div> -->").repeated(500) + QStringLiteral("<style>") +
               QStringLiteral("<div>").repeated(500) +
               QStringLiteral("</style><p title=\"<div>\" alt='>'>a < b</p>").repeated(100);
    // Void and self-closing elements open no level, so 3000 of them stay as written.
    QTest::newRow("empty elements")
        << QStringLiteral("<br><img src=\"data:,\"><hr/>").repeated(1000);
    // Text, a 3x3 table and a list inserted through a cursor give a row in the form that
    // QTextDocument::toHtml writes itself.
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Qt's eigen HTML"));
    c.insertTable(3, 3);
    c.insertList(QTextListFormat::ListDisc);
    QTest::newRow("Qt's own HTML") << doc.toHtml();
}

void TstHtmlNesting::binnenDeGrenzenOngewijzigd() {
    QFETCH(QString, html);
    QCOMPARE(begrensHtmlNesting(html), html);
}

// Each row repeats its start and end tag 5000 times around "kern", and names the tag counted
// afterwards and how many of it may remain.
void TstHtmlNesting::diepeNestingBegrensd_data() {
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("sluit");
    QTest::addColumn<QString>("label"); // the tag whose count is bounded
    QTest::addColumn<int>("grens");
    QTest::newRow("div") << "<div>"
                         << "</div>"
                         << "div" << grootsteHtmlDiepte;
    // An upper-case start tag, a quoted '>' inside an attribute and a space before the end tag's
    // '>' must still be read as span tags.
    QTest::newRow("mixed case with attributes") << "<SPAN class=\"a>b\">"
                                                << "</span >"
                                                << "span" << grootsteHtmlDiepte;
    // Each repetition opens both a ul and an li, so only half the bound's worth of ul levels
    // remains.
    QTest::newRow("lists") << "<ul><li>"
                           << "</li></ul>"
                           << "ul" << grootsteHtmlDiepte / 2;
    QTest::newRow("tables") << "<table><tr><td>"
                            << "</td></tr></table>"
                            << "table" << grootsteHtmlTabelDiepte;
    // With no end tags the input is 5000 unclosed table starts; only the start tags are counted
    // below.
    QTest::newRow("tables without end tags") << "<table><tr><td>"
                                             << ""
                                             << "table" << grootsteHtmlTabelDiepte;
}

void TstHtmlNesting::diepeNestingBegrensd() {
    QFETCH(QString, open);
    QFETCH(QString, sluit);
    QFETCH(QString, label);
    QFETCH(int, grens);
    const QString uit = begrensHtmlNesting(genest(open, sluit, 5000));
    // Counted in any case, so the SPAN starts count. End tags begin with "</" and therefore do not
    // match "<" plus the label.
    QCOMPARE(uit.count(QStringLiteral("<") + label, Qt::CaseInsensitive), grens);
    if (!sluit.isEmpty())
        QCOMPARE(uit.count(QStringLiteral("</") + label, Qt::CaseInsensitive), grens);
    // Only tags went: the text is all there.
    QCOMPARE(uit.count(QStringLiteral("kern")), 1);
}

void TstHtmlNesting::geladenDocumentHoudtZijnTekst() {
    // The comment as a guide brings it: 100,000 levels of <div>, and tables 40 deep, each with a
    // word in every level.
    GeslotenDocument doc;
    const QString divs = QStringLiteral("<html><body>") +
                         genest(QStringLiteral("<div>a "), QStringLiteral("</div>"), 100000) +
                         QStringLiteral("</body></html>");
    laadDocument(divs.toUtf8(), doc);
    // Each level gives one 'a' and "kern" holds none, so the count is exactly 100000 only if no
    // level's text was lost.
    QCOMPARE(doc.toPlainText().count(QLatin1Char('a')), 100000);
    QVERIFY(doc.toPlainText().contains(QStringLiteral("kern")));

    const QString tabellen =
        QStringLiteral("<html><body>") +
        genest(QStringLiteral("<table><tr><td>t "), QStringLiteral("</td></tr></table>"), 40) +
        QStringLiteral("</body></html>");
    // The table bound limits the frame tree built from the 40 levels, yet every level's "t" must
    // still reach the text ("kern" holds no 't').
    laadDocument(tabellen.toUtf8(), doc);
    QCOMPARE(tabelDiepte(doc.rootFrame()), grootsteHtmlTabelDiepte);
    QCOMPARE(doc.toPlainText().count(QLatin1Char('t')), 40);
    QVERIFY(doc.toPlainText().contains(QStringLiteral("kern")));
}

QTEST_MAIN(TstHtmlNesting)
#include "tst_htmlnesting.moc"
