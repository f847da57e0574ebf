// The overview written into a rich-text document, and that document written to a file.

#include "platform/fout.h"
#include "richtext/geslotendocument.h"
#include "richtext/tekstdocument.h"
#include "support/kleineschijf.h"
#include "support/verbodenbronnen.h"
#include "tools/overzichtdocument.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace kvp;

// Tests OverzichtDocument, which appends paragraphs in fixed styles and whole HTML fragments to a
// text document, and schrijfOverzichtBestand, which writes such a document to a file in a format
// chosen by the file's extension. bestandsvormen_data supplies the rows for three tests, so each
// check runs for plain text, HTML in either case, PDF and ODF. The hostile-comment and full-disk
// tests write a GeslotenDocument. They use helpers that record any read of forbidden sources or
// provide a tiny mounted disk. A failed write must throw SchrijfFout and leave any earlier file
// untouched.
class TestOverzichtDocument : public QObject {
    Q_OBJECT

private slots:
    void stijlenPerSoortAlinea();
    void bestandsvormen_data();
    void bestandsvormen();
    void onbekendeExtensie();
    void vijandigCommentaar_data();
    void vijandigCommentaar();
    void volleSchijf_data();
    void volleSchijf();
};

// Each voegAlineaToe adds one block and the HTML adds two. That gives block 0 the name, blocks 1
// and 2 the comment, block 3 the heading and block 4 the normal text.
void TestOverzichtDocument::stijlenPerSoortAlinea() {
    QTextDocument doc;
    OverzichtDocument doel(doc);
    // The bytes E9 come out as é in the plain text below, so voegAlineaToe reads its argument as
    // single-byte text, not UTF-8.
    doel.voegAlineaToe("Item \xE9\xE9n", OverzichtStijl::naam);
    doel.voegDocumentToe("<html><body><p><span style=\"color:#008000\">groen</span> commentaar</p>"
                         "<p>tweede</p></body></html>");
    doel.voegAlineaToe("RVF file C:\\a.rvf", OverzichtStijl::kop);
    doel.voegAlineaToe("beschrijving", OverzichtStijl::normaal);

    QCOMPARE(doc.toPlainText(),
             QStringLiteral(
                 "Item \u00e9\u00e9n\ngroen commentaar\ntweede\nRVF file C:\\a.rvf\nbeschrijving"));
    auto kleurVan = [&doc](int blok) {
        // Reads the foreground colour of the first fragment in the block, which is the colour of
        // that paragraph's first characters.
        return doc.findBlockByNumber(blok).begin().fragment().charFormat().foreground().color();
    };
    QCOMPARE(kleurVan(0), QColor(0, 0, 255));   // names: blue
    QCOMPARE(kleurVan(1), QColor(0, 128, 0));   // the comment keeps its own colours
    QCOMPARE(kleurVan(3), QColor(255, 0, 255)); // headings of files: fuchsia
    QCOMPARE(kleurVan(4), QColor(0, 0, 0));     // "Normal"
    // The normal style also fixes the font family, here Arial alone.
    QCOMPARE(doc.findBlockByNumber(4).begin().fragment().charFormat().fontFamilies().toStringList(),
             QStringList{QStringLiteral("Arial")});
}

// For .txt, begin is the whole file expected; for PDF and ODF it is the start of the file; for
// HTML it is empty and the file is read back instead.
void TestOverzichtDocument::bestandsvormen_data() {
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QByteArray>("begin");
    QTest::newRow("text") << "o.txt" << QByteArray("Naam\nregel twee\n");
    QTest::newRow("html") << "o.html" << QByteArray();
    // An upper-case extension picks the same HTML writer as a lower-case one.
    QTest::newRow("htm upper case") << "O.HTM" << QByteArray();
    QTest::newRow("pdf") << "o.pdf" << QByteArray("%PDF");
    // An ODF file is a zip archive, so it starts with the zip signature PK.
    QTest::newRow("odf") << "o.odt" << QByteArray("PK");
}

void TestOverzichtDocument::bestandsvormen() {
    QFETCH(QString, naam);
    QFETCH(QByteArray, begin);
    QTemporaryDir map;
    QTextDocument doc;
    OverzichtDocument doel(doc);
    doel.voegAlineaToe("Naam", OverzichtStijl::naam);
    doel.voegAlineaToe("regel twee", OverzichtStijl::normaal);
    const QString pad = map.filePath(naam);
    schrijfOverzichtBestand(doc, pad);
    QFile f(pad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray inhoud = f.readAll();
    // endsWith is case-sensitive here, and only the row o.txt compares the whole content.
    if (naam.endsWith(QLatin1String(".txt")))
        QCOMPARE(inhoud, begin);
    else if (!begin.isEmpty())
        QVERIFY(inhoud.startsWith(begin));
    else {
        // HTML: the program's own format, which reads back to the same text.
        QTextDocument terug;
        // laadDocument recognises the written HTML as the program's own format, and the text
        // survives the round trip.
        QCOMPARE(laadDocument(inhoud, terug).formaat, DocumentFormaat::eigen);
        QCOMPARE(terug.toPlainText(), doc.toPlainText());
    }
}

void TestOverzichtDocument::onbekendeExtensie() {
    QTemporaryDir map;
    QTextDocument doc;
    // The extension .doc is refused with SchrijfFout, and the next line checks that no file was
    // created first.
    QVERIFY_THROWS_EXCEPTION(SchrijfFout,
                             schrijfOverzichtBestand(doc, map.filePath(QStringLiteral("o.doc"))));
    QVERIFY(!QFile::exists(map.filePath(QStringLiteral("o.doc"))));
    // A missing parent folder is also reported as SchrijfFout.
    QVERIFY_THROWS_EXCEPTION(
        SchrijfFout, schrijfOverzichtBestand(doc, map.filePath(QStringLiteral("geen/map/o.txt"))));
}

void TestOverzichtDocument::vijandigCommentaar_data() {
    // Reuses the rows of bestandsvormen, so the hostile comment is written in every format.
    bestandsvormen_data();
}

// A comment naming a private file, a FIFO and endless devices as pictures: the overview is
// written in every form, and nothing named is read (nor copied into it).
void TestOverzichtDocument::vijandigCommentaar() {
    // Only the file name is used; the begin column of the shared rows is ignored.
    QFETCH(QString, naam);
    kvp::test::begrensAdresruimte();
    kvp::test::VerbodenBronnen bronnen;
    QTemporaryDir map;
    GeslotenDocument doc;
    OverzichtDocument doel(doc);
    doel.voegAlineaToe("Naam", OverzichtStijl::naam);
    // The hostile HTML names forbidden sources and endless devices as pictures; VerbodenBronnen
    // records whether any of them is touched.
    doel.voegDocumentToe(bronnen.vijandigeHtml(kvp::test::eindelozeApparaten()));
    const QString pad = map.filePath(naam);
    schrijfOverzichtBestand(doc, pad);
    // The write must not have touched any named source, whatever the format.
    QVERIFY(!bronnen.aangeraakt());
    QFile f(pad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray inhoud = f.readAll();
    QVERIFY(!inhoud.isEmpty());
    // The private file's content does not appear in base64 form in the output, so it was not
    // embedded as picture data.
    QVERIFY(!inhoud.contains(bronnen.geheimBase64()));
    // The text around the refused pictures is kept.
    QVERIFY(doc.toPlainText().contains(QLatin1String("voor")));
}

// A full disk is named as such, and the file written before stays.
void TestOverzichtDocument::volleSchijf_data() {
    bestandsvormen_data();
}

void TestOverzichtDocument::volleSchijf() {
    QFETCH(QString, naam);
    // A 64 KiB disk is mounted for the test; where it cannot be, the test is skipped with the
    // reason.
    kvp::test::KleineSchijf schijf(64 * 1024);
    if (!schijf.gemount())
        QSKIP(qPrintable(schijf.waaromNiet()));
    // The earlier overview must survive the failed write.
    const QString pad = schijf.maakBestand(naam, "vorig overzicht");
    // Fills the disk until no free space is left.
    schijf.vulTot(0);
    GeslotenDocument doc;
    OverzichtDocument doel(doc);
    // 200 lines of about 65 characters each, some 13000 characters, cannot fit in the space left
    // in any format.
    for (int i = 0; i < 200; ++i)
        doel.voegAlineaToe("Een regel van het overzicht, lang genoeg om de schijf te vullen.",
                           OverzichtStijl::normaal);
    try {
        schrijfOverzichtBestand(doc, pad);
        // Reaching this line means no SchrijfFout was thrown, which fails the test.
        QFAIL("geen SchrijfFout");
    } catch (const SchrijfFout& fout) {
        // The message must name the full disk, not just report a generic write error.
        QVERIFY2(fout.melding().contains(QStringLiteral("de schijf is vol")),
                 qPrintable(fout.melding()));
    }
    QFile f(pad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The old file still holds its bytes, so the writer does not truncate it before the new
    // content is complete.
    QCOMPARE(f.readAll(), QByteArray("vorig overzicht"));
}

QTEST_MAIN(TestOverzichtDocument)
#include "tst_overzichtdocument.moc"
