// The style sheets of the two editors and when a comment editor's document counts as empty.

#include "richtext/leegdocument.h"
#include "richtext/stijlblad.h"
#include "richtext/tekstdocument.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>

#include <functional>

using namespace kvp;

using Bouwer = std::function<void(QTextDocument&)>;
// Registers the std::function alias with Qt's meta-type system so that it can be a QTest data
// column and be read back with QFETCH in leeg.
Q_DECLARE_METATYPE(Bouwer)

class TstStijlblad : public QObject {
    Q_OBJECT
private slots:
    void commentaarTekstStijlen_data();
    void commentaarTekstStijlen();
    void alineaStijlen();
    void tekstverwerker();
    void toepassen();
    void leeg_data();
    void leeg();
};

// Each row gives a style name and the bold, italic, underline, colour and anchor values expected
// for it, and QtTest runs commentaarTekstStijlen once per row.
void TstStijlblad::commentaarTekstStijlen_data() {
    QTest::addColumn<QString>("naam");
    QTest::addColumn<bool>("vet");
    QTest::addColumn<bool>("schuin");
    QTest::addColumn<bool>("onder");
    QTest::addColumn<QColor>("kleur");
    QTest::addColumn<bool>("link");
    QTest::newRow("Normal text") << QStringLiteral("Normal text") << false << false << false
                                 << QColor(0, 0, 0) << false;
    QTest::newRow("Heading") << QStringLiteral("Heading") << true << false << false
                             << QColor(0, 0, 255) << false;
    QTest::newRow("Subheading") << QStringLiteral("Subheading") << true << false << false
                                << QColor(0, 0, 128) << false;
    QTest::newRow("Keywords") << QStringLiteral("Keywords") << false << true << false
                              << QColor(128, 0, 0) << false;
    QTest::newRow("Jump 1") << QStringLiteral("Jump 1") << false << false << true
                            << QColor(0, 128, 0) << true;
    // This row passes the name in lower case but expects the Jump style's underline, green colour
    // and anchor, so it passes only if lookup by name ignores case.
    QTest::newRow("Jump 2") << QStringLiteral("jump 2") << false << false << true
                            << QColor(0, 128, 0) << true;
}

void TstStijlblad::commentaarTekstStijlen() {
    QFETCH(QString, naam);
    QFETCH(bool, vet);
    QFETCH(bool, schuin);
    QFETCH(bool, onder);
    QFETCH(QColor, kleur);
    QFETCH(bool, link);

    // Every comment style shares Arial at 10 points and has no strike-out. Only weight, slant,
    // underline, colour and anchor vary, and the row columns cover those.
    const QTextCharFormat f = tekenOpmaak(commentaarStijlblad(Qt::white), naam);
    QCOMPARE(f.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    QCOMPARE(f.fontPointSize(), 10.0);
    // Weight is compared against exactly QFont::Bold, so a heavier weight such as Black would fail
    // the bold rows.
    QCOMPARE(f.fontWeight() == QFont::Bold, vet);
    QCOMPARE(f.fontItalic(), schuin);
    QCOMPARE(f.fontUnderline(), onder);
    QVERIFY(!f.fontStrikeOut());
    QCOMPARE(f.foreground().color(), kleur);
    QCOMPARE(f.isAnchor(), link);
}

// Checks the order of the six text styles, the two paragraph styles and their alignments, and that
// the colour argument becomes the sheet's background. It also checks that unknown names give empty
// formats rather than a fallback.
void TstStijlblad::alineaStijlen() {
    const Stijlblad blad = commentaarStijlblad(QColor(1, 2, 3));
    QStringList namen;
    for (const TekstStijl& s : blad.tekstStijlen)
        namen << s.naam;
    QCOMPARE(namen, (QStringList{QStringLiteral("Normal text"), QStringLiteral("Heading"),
                                 QStringLiteral("Subheading"), QStringLiteral("Keywords"),
                                 QStringLiteral("Jump 1"), QStringLiteral("Jump 2")}));
    QCOMPARE(blad.alineaStijlen.size(), 2);
    QCOMPARE(alineaOpmaak(blad, QStringLiteral("Paragraph Style")).alignment(), Qt::AlignLeft);
    QCOMPARE(alineaOpmaak(blad, QStringLiteral("Centered")).alignment(), Qt::AlignHCenter);
    QCOMPARE(blad.achtergrond, QColor(1, 2, 3));
    // "Left" is a paragraph style only in the word-processor sheet, so asking the comment sheet
    // for it must give an empty format.
    QVERIFY(alineaOpmaak(blad, QStringLiteral("Left")).isEmpty());
    QVERIFY(tekenOpmaak(blad, QStringLiteral("Bestaat niet")).isEmpty());
}

// The word-processor sheet holds two text styles with the same name but different colours, so
// lookup by name and lookup by style entry give different results.
void TstStijlblad::tekstverwerker() {
    const Stijlblad blad = tekstverwerkerStijlblad();
    QCOMPARE(blad.tekstStijlen.size(), 3);
    QCOMPARE(blad.tekstStijlen[0].naam, QStringLiteral("Normal"));
    QCOMPARE(blad.tekstStijlen[0].lettertype, QStringLiteral("Arial"));
    QCOMPARE(blad.tekstStijlen[1].naam, QStringLiteral("Font Style"));
    QCOMPARE(blad.tekstStijlen[1].kleur, QColor(255, 0, 255));
    QCOMPARE(blad.tekstStijlen[2].naam, QStringLiteral("Font Style"));
    QCOMPARE(blad.tekstStijlen[2].kleur, QColor(0, 0, 255));
    // By name the first of the two same-named styles is found.
    QCOMPARE(tekenOpmaak(blad, QStringLiteral("Font Style")).foreground().color(),
             QColor(255, 0, 255));
    // The overload taking a TekstStijl builds the format from that entry directly, so it reaches
    // the second same-named style that a lookup by name cannot.
    QCOMPARE(tekenOpmaak(blad.tekstStijlen[2]).foreground().color(), QColor(0, 0, 255));
    QCOMPARE(blad.alineaStijlen.size(), 2);
    QCOMPARE(blad.alineaStijlen[0].naam, QStringLiteral("Left"));
    QCOMPARE(blad.alineaStijlen[1].naam, QStringLiteral("Paragraph Style"));
    QCOMPARE(blad.hoverKleur, QColor(255, 0, 0));
    QCOMPARE(blad.achtergrond, QColor(255, 255, 255));
}

// Applying a sheet sets the document's default font from the sheet's normal text style and paints
// the root frame with the sheet's background, here 10,20,30.
void TstStijlblad::toepassen() {
    QTextDocument doc;
    pasStijlbladToe(doc, commentaarStijlblad(QColor(10, 20, 30)));
    QCOMPARE(doc.defaultFont().family(), QStringLiteral("Arial"));
    QCOMPARE(doc.defaultFont().pointSizeF(), 10.0);
    QVERIFY(!doc.defaultFont().bold());
    QCOMPARE(doc.rootFrame()->frameFormat().background().color(), QColor(10, 20, 30));
}

// Each row builds content into a document that already has the comment sheet applied, and says
// whether telktAlsLeeg should call the result empty.
void TstStijlblad::leeg_data() {
    QTest::addColumn<Bouwer>("bouw");
    QTest::addColumn<bool>("leeg");

    const Stijlblad blad = commentaarStijlblad(Qt::white);
    const QTextCharFormat normaal = tekenOpmaak(blad, QStringLiteral("Normal text"));
    // Wraps a character format in a builder that gives the document's single empty block that
    // format without adding any text.
    auto alinea = [](const QTextCharFormat& f) {
        return Bouwer([f](QTextDocument& d) { QTextCursor(&d).setBlockCharFormat(f); });
    };
    QTextCharFormat vet = normaal;
    vet.setFontWeight(QFont::Bold);
    QTextCharFormat times = normaal;
    times.setFontFamilies({QStringLiteral("Times New Roman")});
    QTextCharFormat groot = normaal;
    groot.setFontPointSize(12);
    QTextCharFormat rood = normaal;
    rood.setForeground(QColor(255, 0, 0));

    QTest::newRow("nieuw document") << Bouwer([](QTextDocument&) {}) << true;
    QTest::newRow("lege alinea in Normal text") << alinea(normaal) << true;
    // Alignment alone must not make the document count as non-empty. Only the block format changes
    // here, and the character format stays Normal text.
    QTest::newRow("gecentreerde lege alinea") << Bouwer([normaal](QTextDocument& d) {
        QTextCursor c(&d);
        c.setBlockCharFormat(normaal);
        QTextBlockFormat midden;
        midden.setAlignment(Qt::AlignHCenter);
        c.setBlockFormat(midden);
    }) << true;
    // Text that is typed and then fully deleted leaves the document empty again.
    QTest::newRow("tekst weer gewist") << Bouwer([](QTextDocument& d) {
        QTextCursor c(&d);
        c.insertText(QStringLiteral("weg"));
        c.select(QTextCursor::Document);
        c.removeSelectedText();
    }) << true;
    // An empty document saved with bewaarDocument and loaded back with laadDocument must still
    // count as empty after the round trip.
    QTest::newRow("leeg bewaard en geladen") << Bouwer([blad](QTextDocument& d) {
        QTextDocument bron;
        pasStijlbladToe(bron, blad);
        laadDocument(bewaarDocument(bron), d);
    }) << true;
    QTest::newRow("rtf zonder tekst")
        << Bouwer([](QTextDocument& d) { laadDocument("\xEF\xBB\xBF {\\rtf1\\ansi }  \r\n", d); })
        << true;
    // From here on, each row adds one thing that counts as content: a character, a second block, a
    // character format that differs from Normal text in weight, style, family, size or colour, an
    // image, a table, a list or a horizontal rule.
    QTest::newRow("spatie") << Bouwer([](QTextDocument& d) {
        QTextCursor(&d).insertText(QStringLiteral(" "));
    }) << false;
    // insertBlock adds a second block that is also empty, and two empty paragraphs already count
    // as content.
    QTest::newRow("twee lege alinea's")
        << Bouwer([](QTextDocument& d) { QTextCursor(&d).insertBlock(); }) << false;
    QTest::newRow("lege alinea vet") << alinea(vet) << false;
    QTest::newRow("lege alinea in Heading")
        << alinea(tekenOpmaak(blad, QStringLiteral("Heading"))) << false;
    QTest::newRow("lege alinea in Jump 1")
        << alinea(tekenOpmaak(blad, QStringLiteral("Jump 1"))) << false;
    QTest::newRow("lege alinea ander lettertype") << alinea(times) << false;
    QTest::newRow("lege alinea andere grootte") << alinea(groot) << false;
    QTest::newRow("lege alinea rood") << alinea(rood) << false;
    QTest::newRow("plaatje") << Bouwer([](QTextDocument& d) {
        QTextImageFormat f;
        f.setName(QStringLiteral("data:image/png;base64,"));
        QTextCursor(&d).insertImage(f);
    }) << false;
    QTest::newRow("tabel") << Bouwer([](QTextDocument& d) { QTextCursor(&d).insertTable(1, 1); })
                           << false;
    QTest::newRow("lijst") << Bouwer([](QTextDocument& d) {
        QTextCursor(&d).createList(QTextListFormat::ListDisc);
    }) << false;
    QTest::newRow("horizontale lijn") << Bouwer([](QTextDocument& d) {
        QTextBlockFormat lijn;
        // The rule is only a block property with no text, yet the document must no longer count as
        // empty.
        lijn.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                         QTextLength(QTextLength::PercentageLength, 100));
        QTextCursor(&d).setBlockFormat(lijn);
    }) << false;
}

// The same sheet is applied to the document and passed to telktAlsLeeg, so the rows treat a block
// in that sheet's Normal text format as unformatted. The builder runs after the sheet is applied,
// so the formats it sets replace the sheet's defaults.
void TstStijlblad::leeg() {
    QFETCH(Bouwer, bouw);
    QFETCH(bool, leeg);
    QTextDocument doc;
    const Stijlblad blad = commentaarStijlblad(Qt::white);
    pasStijlbladToe(doc, blad);
    bouw(doc);
    QCOMPARE(telktAlsLeeg(doc, blad), leeg);
}

QTEST_MAIN(TstStijlblad)
#include "tst_stijlblad.moc"
