// Rich-text documents as bytes and files: the own format keeps formatting, pictures and links;
// loading picks the format by the first bytes; bytes of an unknown format show their readable
// text and say so; hyperlinks of texts in another format are reported.

#include "platform/fout.h"
#include "platform/paden.h"
#include "richtext/eigenformaat.h"
#include "richtext/leesbaretekst.h"
#include "richtext/stijlblad.h"
#include "richtext/tekstdocument.h"
#include "support/kleineschijf.h"
#include "support/pixeltelling.h"
#include "support/tabelstructuur.h"
#include "support/tijdelijkeschijven.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <functional>

using namespace kvp;
using kvp::test::pixelsVanKleur;

Q_DECLARE_METATYPE(kvp::DocumentFormaat)

namespace {

// Decodes a UTF-8 literal, so that accented words such as "één" compare as text and are not read
// as Latin-1 bytes.
QString u8s(const char* tekst) {
    return QString::fromUtf8(tekst);
}

// The image is filled with a single colour. The pixel counts in the picture tests depend on that:
// a 30 by 20 red fill gives exactly 600 red pixels.
QImage gevuld(int breedte, int hoogte, QColor kleur) {
    QImage beeld(breedte, hoogte, QImage::Format_RGB32);
    beeld.fill(kleur);
    return beeld;
}

// A cursor's charFormat is the format of the character just before it, so the cursor is placed one
// past the start of the match to read the format of the first letter of zoek. If zoek is missing,
// indexOf gives -1 and the cursor lands at position 0.
QTextCharFormat opmaakBij(const QTextDocument& doc, const QString& zoek) {
    const int p = int(doc.toPlainText().indexOf(zoek));
    // QTextCursor wants a non-const document. The helper only reads the format and changes
    // nothing.
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    c.setPosition(p + 1);
    return c.charFormat();
}

// The document's block sequence also includes the blocks inside table cells, so pictures in tables
// are found too, in text order.
QList<QTextImageFormat> plaatjesVan(const QTextDocument& doc) {
    QList<QTextImageFormat> plaatjes;
    for (QTextBlock blok = doc.begin(); blok.isValid(); blok = blok.next()) {
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            // Each picture is a fragment of its own whose char format is an image format, so the
            // list holds one entry per picture.
            if (it.fragment().charFormat().isImageFormat())
                plaatjes << it.fragment().charFormat().toImageFormat();
        }
    }
    return plaatjes;
}

// A document with every kind of formatting the comment editor offers.
void vulOpgemaakt(QTextDocument& doc) {
    QTextCursor c(&doc);
    QTextCharFormat vet;
    vet.setFontWeight(QFont::Bold);
    vet.setFontFamilies({QStringLiteral("Times New Roman")});
    vet.setFontPointSize(14);
    // Each insertText gets its own complete format; nothing carries over from the run before. That
    // is why "door" must come back struck out but not underlined.
    c.insertText(QStringLiteral("Vet"), vet);
    QTextCharFormat schuin;
    schuin.setFontItalic(true);
    schuin.setForeground(QColor(128, 0, 0));
    c.insertText(QStringLiteral(" schuin"), schuin);
    QTextCharFormat onder;
    onder.setFontUnderline(true);
    onder.setBackground(QColor(255, 255, 0));
    c.insertText(QStringLiteral(" onder"), onder);
    QTextCharFormat door;
    door.setFontStrikeOut(true);
    c.insertText(QStringLiteral(" door"), door);
    QTextBlockFormat midden;
    midden.setAlignment(Qt::AlignHCenter);
    midden.setLeftMargin(30);
    // The new block carries the centred alignment and the left margin of 30. The link text goes
    // into this block, which the round-trip test checks.
    c.insertBlock(midden);
    QTextCharFormat link;
    link.setAnchor(true);
    // The query holds an "&", which must come back exactly as written after saving and loading.
    link.setAnchorHref(QStringLiteral("http://www.voorbeeld.nl/les?x=1&y=2"));
    link.setFontUnderline(true);
    link.setForeground(QColor(0, 128, 0));
    c.insertText(QStringLiteral("de link"), link);
    c.insertBlock(QTextBlockFormat());
    QTextTable* tabel = c.insertTable(2, 2);
    tabel->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("cel"));
    // insertTable leaves the cursor in the first cell. Moving to End puts the list after the table
    // instead of inside it.
    c.movePosition(QTextCursor::End);
    // The last block becomes a list item, so after loading, lastBlock().textList() must be
    // non-null.
    c.insertList(QTextListFormat::ListDisc);
    c.insertText(u8s("één"));
}

// Every hidden side of every cell of the document's tables (nested ones too), in text order:
// "tabel 0 cel 0,1 links".
QStringList verborgenCelzijden(const QTextDocument& doc) {
    // Pairs each cell side's width property with its style property, and gives the side a name for
    // the report.
    struct Zijde {
        const char* naam;
        QTextFormat::Property breedte, stijl;
    };
    const Zijde zijden[] = {
        {"links", QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle},
        {"boven", QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle},
        {"rechts", QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle},
        {"onder", QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle}};
    QList<QTextTable*> tabellen;
    // childFrames returns only direct children, so the lambda calls itself to reach tables nested
    // inside cells. It is a std::function so that it can refer to itself.
    std::function<void(QTextFrame*)> verzamel = [&](QTextFrame* f) {
        for (QTextFrame* kind : f->childFrames()) {
            if (auto* t = qobject_cast<QTextTable*>(kind))
                tabellen << t;
            verzamel(kind);
        }
    };
    verzamel(doc.rootFrame());
    // Collection goes depth-first per parent frame. Sorting by firstPosition puts the tables in
    // text order, so table number t means the same table in the source and in the loaded copy.
    std::sort(tabellen.begin(), tabellen.end(),
              [](QTextTable* a, QTextTable* b) { return a->firstPosition() < b->firstPosition(); });
    QStringList uit;
    for (qsizetype t = 0; t < tabellen.size(); ++t)
        for (int r = 0; r < tabellen[t]->rows(); ++r)
            for (int k = 0; k < tabellen[t]->columns(); ++k) {
                const QTextTableCell cel = tabellen[t]->cellAt(r, k);
                // cellAt on a position covered by a merged cell returns that merged cell, whose
                // row and column are its top-left position. Skipping the other positions reports
                // it once.
                if (cel.row() != r || cel.column() != k)
                    continue; // a merged cell counts once
                const QTextTableCellFormat f = cel.format().toTableCellFormat();
                // A side counts as hidden only if the width property is present, equals 0 and the
                // style is None. A cell without border properties reports nothing.
                for (const Zijde& z : zijden)
                    if (f.hasProperty(z.breedte) && f.doubleProperty(z.breedte) == 0 &&
                        f.intProperty(z.stijl) == QTextFrameFormat::BorderStyle_None)
                        uit << QStringLiteral("tabel %1 cel %2,%3 %4")
                                   .arg(t)
                                   .arg(r)
                                   .arg(k)
                                   .arg(QLatin1String(z.naam));
            }
    return uit;
}

// Sets exactly the width-0, style-None pair that verborgenCelzijden looks for. QTextTableCell is a
// handle into the document, so setFormat changes the document even though the cell is passed by
// value.
void verbergZijde(QTextTableCell cel, QTextFormat::Property breedte, QTextFormat::Property stijl) {
    QTextTableCellFormat f = cel.format().toTableCellFormat();
    f.setProperty(breedte, 0.0);
    f.setProperty(stijl, int(QTextFrameFormat::BorderStyle_None));
    cel.setFormat(f);
}

} // namespace

class TstTekstdocument : public QObject {
    Q_OBJECT
private slots:
    void herkenFormaat_data();
    void herkenFormaat();
    void opmaakRondgang();
    void plaatjeRondgang();
    void verborgenCelrandenRondgang();
    void plaatjeUitRtfRondgang();
    void genesteTabelUitRtfRondgang();
    void achtergrondEnLettertype();
    void onbekendFormaat();
    void leesbareTekstUitBytes();
    void laadenZonderGeschiedenis();
    void hyperlinksGemeld_data();
    void hyperlinksGemeld();
    void bestandenHostEnWindows();
    void bestandsfouten();
    void volleSchijfLaatOudBestand();
};

void TstTekstdocument::herkenFormaat_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<DocumentFormaat>("formaat");
    // Empty input and input that holds only whitespace are both expected to be leeg.
    QTest::newRow("niets") << QByteArray() << DocumentFormaat::leeg;
    QTest::newRow("witruimte") << QByteArray(" \r\n\t") << DocumentFormaat::leeg;
    QTest::newRow("eigen") << (eigenFormaatKop() + "<!DOCTYPE HTML><html></html>")
                           << DocumentFormaat::eigen;
    QTest::newRow("rtf") << QByteArray("{\\rtf1\\ansi x}") << DocumentFormaat::rtf;
    // The RTF mark is expected to be found after a UTF-8 byte-order mark and a space, and also in
    // capitals.
    QTest::newRow("rtf hoofdletters na bom")
        << QByteArray("\xEF\xBB\xBF {\\RTF1 x}") << DocumentFormaat::rtf;
    QTest::newRow("doctype") << QByteArray("\r\n<!doctype html><p>x") << DocumentFormaat::html;
    QTest::newRow("html") << QByteArray("<HTML><body>x</body></HTML>") << DocumentFormaat::html;
    // A cut-off start of the RTF mark must not count as RTF.
    QTest::newRow("bijna rtf") << QByteArray("{\\rt") << DocumentFormaat::onbekend;
    QTest::newRow("ander tekstformaat")
        << QByteArray("-8 1 4\r\n0 0 Normal text") << DocumentFormaat::onbekend;
    QTest::newRow("binair") << QByteArray("\x00\x01\x02\x03", 4) << DocumentFormaat::onbekend;
}

void TstTekstdocument::herkenFormaat() {
    QFETCH(QByteArray, bytes);
    QFETCH(DocumentFormaat, formaat);
    QCOMPARE(kvp::herkenFormaat(bytes), formaat);
}

void TstTekstdocument::opmaakRondgang() {
    QTextDocument bron;
    vulOpgemaakt(bron);
    const QByteArray bytes = bewaarDocument(bron);
    // Saved bytes always begin with the own format's header. That header is what herkenFormaat
    // uses to recognise them as eigen.
    QVERIFY(bytes.startsWith(eigenFormaatKop()));
    // The accented list text must appear in the bytes as UTF-8.
    QVERIFY(bytes.contains(u8s("één").toUtf8()));

    QTextDocument doc;
    const LaadResultaat r = laadDocument(bytes, doc);
    QCOMPARE(r.formaat, DocumentFormaat::eigen);
    // The document contains a link, but text in the own format reports no hyperlinks; only other
    // formats do.
    QVERIFY(r.hyperlinks.isEmpty());
    QCOMPARE(doc.toPlainText(), bron.toPlainText());

    const QTextCharFormat vet = opmaakBij(doc, QStringLiteral("Vet"));
    QCOMPARE(vet.fontWeight(), int(QFont::Bold));
    QCOMPARE(vet.fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
    QCOMPARE(vet.fontPointSize(), 14.0);
    const QTextCharFormat schuin = opmaakBij(doc, QStringLiteral("schuin"));
    QVERIFY(schuin.fontItalic());
    QCOMPARE(schuin.foreground().color(), QColor(128, 0, 0));
    const QTextCharFormat onder = opmaakBij(doc, QStringLiteral("onder"));
    QVERIFY(onder.fontUnderline());
    QCOMPARE(onder.background().color(), QColor(255, 255, 0));
    QVERIFY(opmaakBij(doc, QStringLiteral("door")).fontStrikeOut());
    QVERIFY(!opmaakBij(doc, QStringLiteral("door")).fontUnderline());

    const QTextCharFormat link = opmaakBij(doc, QStringLiteral("de link"));
    QVERIFY(link.isAnchor());
    QCOMPARE(link.anchorHref(), QStringLiteral("http://www.voorbeeld.nl/les?x=1&y=2"));
    QCOMPARE(link.foreground().color(), QColor(0, 128, 0));
    const QTextBlock linkBlok =
        doc.findBlock(int(doc.toPlainText().indexOf(QStringLiteral("de link"))));
    // The alignment may also hold vertical flags, so only the horizontal bits are compared.
    QCOMPARE(linkBlok.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(linkBlok.blockFormat().leftMargin(), 30.0);

    // The table is the only top-level frame, so it must be the first child of the root frame.
    QTextTable* tabel = qobject_cast<QTextTable*>(doc.rootFrame()->childFrames().value(0));
    QVERIFY(tabel != nullptr);
    QCOMPARE(tabel->rows(), 2);
    QCOMPARE(tabel->cellAt(1, 1).firstCursorPosition().block().text(), QStringLiteral("cel"));
    QVERIFY(doc.lastBlock().textList() != nullptr);
}

// A cell side the author hid stays hidden after writing and reading, in nested tables and
// beside merged cells too; the sides not hidden stay drawn.
void TstTekstdocument::verborgenCelrandenRondgang() {
    QTextDocument bron;
    QTextCursor c(&bron);
    c.insertText(QStringLiteral("voor"));
    QTextTableFormat opmaak;
    opmaak.setBorder(1);
    opmaak.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    // Collapsed borders with no cell spacing mean that adjacent cells share a side. That is the
    // case in which one hidden side sits next to a drawn one.
    opmaak.setBorderCollapse(true);
    opmaak.setCellSpacing(0);
    QTextTable* eerste = c.insertTable(2, 3, opmaak);
    // Cells (0,0) and (0,1) become one cell, whose right side borders cell (0,2).
    eerste->mergeCells(0, 0, 1, 2);
    verbergZijde(eerste->cellAt(0, 2), QTextFormat::TableCellLeftBorder,
                 QTextFormat::TableCellLeftBorderStyle);
    verbergZijde(eerste->cellAt(0, 0), QTextFormat::TableCellRightBorder,
                 QTextFormat::TableCellRightBorderStyle);
    // The nested table goes into cell (1,1) of the first table, so verborgenCelzijden must descend
    // into it.
    QTextCursor binnen = eerste->cellAt(1, 1).firstCursorPosition();
    QTextTable* genest = binnen.insertTable(1, 2, opmaak);
    verbergZijde(genest->cellAt(0, 1), QTextFormat::TableCellBottomBorder,
                 QTextFormat::TableCellBottomBorderStyle);
    verbergZijde(eerste->cellAt(1, 2), QTextFormat::TableCellTopBorder,
                 QTextFormat::TableCellTopBorderStyle);
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral("tussen"));
    QTextTable* tweede = c.insertTable(1, 1, opmaak);
    // All four sides of the single cell of the second table are hidden.
    for (auto [b, s] :
         {std::pair{QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle},
          std::pair{QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle},
          std::pair{QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle},
          std::pair{QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle}})
        verbergZijde(tweede->cellAt(0, 0), b, s);
    const QStringList verwacht = verborgenCelzijden(bron);
    // 3 sides in the first table (right of merged 0,0; left of 0,2; top of 1,2), 1 in the nested
    // table (bottom of 0,1) and 4 in the second table make 8.
    QCOMPARE(verwacht.size(), 8);

    QTextDocument doc;
    laadDocument(bewaarDocument(bron), doc);
    QCOMPARE(verborgenCelzijden(doc), verwacht);
    // Loading must leave the document unmodified.
    QVERIFY(!doc.isModified());
}

// A picture that exists only as a resource of the document is written into the bytes, and shows
// after reading them into another document.
void TstTekstdocument::plaatjeRondgang() {
    QTextDocument bron;
    // The picture exists only as a document resource under this name, not as a file, so saving
    // must take its pixels from the resource.
    bron.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("plaatje1")),
                     gevuld(30, 20, Qt::red));
    QTextCursor c(&bron);
    c.insertText(QStringLiteral("voor "));
    QTextImageFormat plaatje;
    plaatje.setName(QStringLiteral("plaatje1"));
    plaatje.setWidth(30);
    plaatje.setHeight(20);
    c.insertImage(plaatje);
    c.insertText(QStringLiteral(" na"));
    // A second picture inside a table: both must be found at their places in the copy that is
    // written.
    bron.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("plaatje2")),
                     gevuld(10, 10, Qt::blue));
    QTextTable* tabel = c.insertTable(1, 2);
    QTextImageFormat tweede;
    tweede.setName(QStringLiteral("plaatje2"));
    tabel->cellAt(0, 1).firstCursorPosition().insertImage(tweede);

    const QByteArray bytes = bewaarDocument(bron);
    // Pictures are written as PNG data URIs.
    QVERIFY(bytes.contains("src=\"data:image/png;base64,"));
    // The resource names must not appear in the bytes; only the embedded data does.
    QVERIFY(!bytes.contains("plaatje1"));
    QVERIFY(!bytes.contains("plaatje2"));
    // Saving works on a copy: the source still refers to the picture by its resource name.
    QCOMPARE(plaatjesVan(bron).value(0).name(),
             QStringLiteral("plaatje1")); // the original is left alone

    QTextDocument doc;
    laadDocument(bytes, doc);
    const QList<QTextImageFormat> plaatjes = plaatjesVan(doc);
    QCOMPARE(plaatjes.size(), 2);
    QCOMPARE(plaatjes.first().width(), 30.0);
    // 30 × 20 = 600 red pixels and 10 × 10 = 100 blue ones show that both pictures are drawn at
    // their size after loading.
    QCOMPARE(pixelsVanKleur(doc, Qt::red), 30 * 20);
    QCOMPARE(pixelsVanKleur(doc, Qt::blue), 10 * 10);
    QCOMPARE(doc.toPlainText(), bron.toPlainText());
    // Saved again, the picture keeps its bytes.
    const QByteArray uri =
        bytes.mid(bytes.indexOf("data:"),
                  bytes.indexOf('"', bytes.indexOf("data:")) - bytes.indexOf("data:"));
    // "data:image/png;base64," is 22 characters long, so more than 30 means the URI carries
    // picture data after the prefix.
    QVERIFY(uri.size() > 30);
    // Saving the loaded document again must write the same data URI.
    QVERIFY(bewaarDocument(doc).contains(uri));
}

void TstTekstdocument::plaatjeUitRtfRondgang() {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is built in memory and then hex-encoded into an RTF \pict\pngblip group.
    gevuld(5, 4, Qt::blue).save(&buffer, "PNG");
    QTextDocument rtf;
    laadDocument("{\\rtf1 a{\\pict\\pngblip " + png.toHex() + "}b}", rtf);

    QTextDocument doc;
    // The RTF picture is saved in the own format and loaded from it again. It must then draw as 5
    // × 4 = 20 blue pixels.
    laadDocument(bewaarDocument(rtf), doc);
    QCOMPARE(plaatjesVan(doc).size(), 1);
    QCOMPARE(pixelsVanKleur(doc, Qt::blue), 5 * 4);
}

void TstTekstdocument::genesteTabelUitRtfRondgang() {
    // A table inside a cell, read from LibreOffice's RTF, stays inside its cell when the document
    // is saved in the own format and loaded again.
    QFile bestand(
        QStringLiteral(KVP_SOURCE_DIR "/tests/richtext/rtf/libreoffice-samengevoegd.rtf"));
    QVERIFY(bestand.open(QIODevice::ReadOnly));
    QTextDocument rtf;
    QCOMPARE(laadDocument(bestand.readAll(), rtf).formaat, DocumentFormaat::rtf);
    const QString structuur = kvp::test::tabellenStructuur(rtf);
    // The structure string is checked once here and then compared whole after the round trip.
    // QVERIFY2 prints it on failure.
    QVERIFY2(structuur.endsWith(QStringLiteral(";Binnen:/[x|y;z|w]|B|C")), qPrintable(structuur));

    QTextDocument doc;
    QCOMPARE(laadDocument(bewaarDocument(rtf), doc).formaat, DocumentFormaat::eigen);
    QCOMPARE(kvp::test::tabellenStructuur(doc), structuur);
}

void TstTekstdocument::achtergrondEnLettertype() {
    const QColor boomKleur(0x12, 0x34, 0x56);
    QTextDocument bron;
    // The stylesheet is applied before any text is inserted, so the document's background comes
    // from boomKleur.
    pasStijlbladToe(bron, commentaarStijlblad(boomKleur));
    QTextCursor(&bron).insertText(QStringLiteral("tekst"));
    const QByteArray bytes = bewaarDocument(bron);

    // The document brings its background along.
    QTextDocument doc;
    // The target starts with a white background. Loading must replace it with the one stored in
    // the bytes.
    pasStijlbladToe(doc, commentaarStijlblad(Qt::white));
    laadDocument(bytes, doc);
    QCOMPARE(doc.rootFrame()->frameFormat().background().color(), boomKleur);
    QCOMPARE(opmaakBij(doc, QStringLiteral("tekst")).fontFamilies().toStringList().value(0),
             QStringLiteral("Arial"));

    // A document without a background keeps the one of the editor.
    for (const QByteArray& zonder :
         {QByteArray("{\\rtf1 x}"), QByteArray("<html><body>x</body></html>"),
          QByteArray("\x01\x02 leesbaar \x03", 13)}) {
        QTextDocument leeg;
        pasStijlbladToe(leeg, commentaarStijlblad(boomKleur));
        laadDocument(zonder, leeg);
        QCOMPARE(leeg.rootFrame()->frameFormat().background().color(), boomKleur);
        QCOMPARE(leeg.defaultFont().family(), QStringLiteral("Arial"));
    }
}

void TstTekstdocument::onbekendFormaat() {
    // The byte arrays take explicit lengths because the data contains NUL bytes.
    QByteArray bytes("\x00\x07RVF\x01\x00\x00", 8);
    bytes += "Hallo wereld";
    bytes += QByteArray("\x00\xFF\x02", 3);
    // 14 bytes of UTF-16LE, expected to come out as the 7 letters "Breuken".
    bytes += QByteArray("B\0r\0e\0u\0k\0e\0n\0", 14);
    // The literal is split in two so that the hex escape does not swallow the "ab" that follows
    // it. That short run is expected to be dropped as noise.
    bytes += QByteArray("\x00\x00"
                        "ab\x01",
                        5);

    QTextDocument doc;
    const LaadResultaat r = laadDocument(bytes, doc);
    QCOMPARE(r.formaat, DocumentFormaat::onbekend);
    // The result must say that only readable text was recovered.
    QVERIFY(r.alleenLeesbareTekst());
    QCOMPARE(doc.toPlainText(),
             onbekendFormaatMelding() + QStringLiteral("\nHallo wereld\nBreuken"));
    // The notice about the unknown format must be italic, seen either in the first block's format
    // or at its word "Deze".
    QVERIFY(doc.firstBlock().charFormat().fontItalic() ||
            opmaakBij(doc, QStringLiteral("Deze")).fontItalic());
    // The recovered text itself must not be italic.
    QVERIFY(!opmaakBij(doc, QStringLiteral("Hallo")).fontItalic());
    // Loading must leave the document unmodified.
    QVERIFY(!doc.isModified());
}

void TstTekstdocument::leesbareTekstUitBytes() {
    // Line breaks split a run; short runs and runs without a letter or digit are noise.
    const QByteArray bytes =
        QByteArray("eerste regel\r\ntweede\x01xy\x02....\x03") + "caf\xe9 \x80";
    // "xy" is dropped because it is too short, and "...." because it has no letter or digit. The
    // bytes 0xE9 and 0x80 decode as Windows-1252 to "é" and "€".
    QCOMPARE(leesbareTekst(bytes), (QStringList{QStringLiteral("eerste regel"),
                                                QStringLiteral("tweede"), u8s("café €")}));
}

void TstTekstdocument::laadenZonderGeschiedenis() {
    QTextDocument doc;
    QTextCursor(&doc).insertText(QStringLiteral("oud"));
    // Before loading, there is an edit that can be undone.
    QVERIFY(doc.isUndoAvailable());
    laadDocument("{\\rtf1 nieuw}", doc);
    QCOMPARE(doc.toPlainText(), QStringLiteral("nieuw"));
    // After loading, the old history is gone and the load itself cannot be undone.
    QVERIFY(!doc.isUndoAvailable());
    QVERIFY(!doc.isModified());
    // Undo remains enabled, so an edit made after loading can be undone again.
    QVERIFY(doc.isUndoRedoEnabled());
    QTextCursor(&doc).insertText(QStringLiteral("x"));
    QVERIFY(doc.isUndoAvailable());
}

void TstTekstdocument::hyperlinksGemeld_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("gemeld");

    // RTF HYPERLINK fields are expected to be reported in text order, relative targets included.
    QTest::newRow("rtf")
        << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://een.nl\"}{\\fldrslt een}} "
                      "{\\field{\\*\\fldinst HYPERLINK \"twee.doc\"}{\\fldrslt twee}}}")
        << QStringList{QStringLiteral("http://een.nl"), QStringLiteral("twee.doc")};
    // An HTML anchor with nested bold text must be reported once, not once per fragment.
    QTest::newRow("andere html") << QByteArray("<html><body><a href=\"http://a.nl\">a<b>b</b></a> "
                                               "<a href=\"c.htm\">c</a></body></html>")
                                 << QStringList{QStringLiteral("http://a.nl"),
                                                QStringLiteral("c.htm")};
    QTextDocument eigen;
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("http://a.nl"));
    QTextCursor(&eigen).insertText(QStringLiteral("a"), link);
    // A link saved in the own format must produce no report.
    QTest::newRow("eigen formaat") << bewaarDocument(eigen) << QStringList();
}

void TstTekstdocument::hyperlinksGemeld() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, gemeld);
    QStringList ontvangen;
    QTextDocument doc;
    // The callback in LaadOpties gets each target, and the same list must also come back in the
    // result.
    const LaadResultaat r =
        laadDocument(bytes, doc, LaadOpties{[&](const QString& doel) { ontvangen << doel; }});
    QCOMPARE(ontvangen, gemeld);
    QCOMPARE(r.hyperlinks, gemeld);
}

void TstTekstdocument::bestandenHostEnWindows() {
    // TijdelijkeSchijven maps drive letters such as C to temporary host folders for the duration
    // of the test.
    test::TijdelijkeSchijven schijven;
    schijven.maakMap('C', QStringLiteral("Teksten"));
    QTextDocument bron;
    QTextCursor(&bron).insertText(u8s("ontop één"));

    // The document is saved through a Windows path, and the file must appear under the host folder
    // mapped to C.
    bewaarBestand(bron, "C:\\Teksten\\ontop.rvf");
    const QString host = schijven.schijf('C') + QStringLiteral("/Teksten/ontop.rvf");
    QVERIFY(QFile::exists(host));

    QTextDocument doc;
    // The name is looked up without regard to case: a path in different case finds the same file.
    QCOMPARE(laadBestand("c:\\teksten\\ONTOP.RVF", doc).formaat, DocumentFormaat::eigen);
    QCOMPARE(doc.toPlainText(), u8s("ontop één"));

    QTextDocument perHost;
    // The same file can also be read through its host path.
    laadHostBestand(host, perHost);
    QCOMPARE(perHost.toPlainText(), u8s("ontop één"));

    // Saving again replaces the file.
    QTextCursor(&bron).insertText(QStringLiteral("nieuw "));
    bewaarHostBestand(bron, host);
    laadBestand("C:\\Teksten\\ontop.rvf", doc);
    QCOMPARE(doc.toPlainText(), u8s("nieuw ontop één"));
}

void TstTekstdocument::bestandsfouten() {
    test::TijdelijkeSchijven schijven;
    QTextDocument doc;
    QTextCursor(&doc).insertText(QStringLiteral("blijft"));

    try {
        // A missing folder throws LeesFout whose message contains the Windows path as it was
        // given.
        laadBestand("C:\\bestaat\\niet.rvf", doc);
        QFAIL("geen fout");
    } catch (const LeesFout& fout) {
        QVERIFY(fout.melding().contains(QStringLiteral("C:\\bestaat\\niet.rvf")));
    }
    // A failed load leaves the document's text as it was.
    QCOMPARE(doc.toPlainText(), QStringLiteral("blijft"));
    // Paths on a drive letter with no mapping, and host paths that name a folder, throw LeesFout
    // as well.
    QVERIFY_THROWS_EXCEPTION(LeesFout, laadBestand("Q:\\geen\\schijf.rvf", doc));
    QVERIFY_THROWS_EXCEPTION(LeesFout, laadHostBestand(schijven.schijf('C'), doc)); // a folder
    // Saving into a missing folder or onto an unmapped drive throws SchrijfFout.
    QVERIFY_THROWS_EXCEPTION(SchrijfFout, bewaarBestand(doc, "C:\\geen map\\x.rvf"));
    QVERIFY_THROWS_EXCEPTION(SchrijfFout, bewaarBestand(doc, "Q:\\x.rvf"));
}

void TstTekstdocument::volleSchijfLaatOudBestand() {
    // A small 64 KiB disk. If it cannot be mounted, the test is skipped with the reason.
    test::KleineSchijf stick(64 * 1024);
    if (!stick.gemount())
        QSKIP(qPrintable(stick.waaromNiet()));
    test::TijdelijkeSchijven schijven;
    // A link in the mapped C folder makes "C:\stick" reach the small disk.
    QVERIFY(QFile::link(stick.pad(), schijven.schijf('C') + QStringLiteral("/stick")));
    const QString host = stick.maakBestand(QStringLiteral("les.rvf"), "oude tekst");
    // The old file is written first and the disk is then filled, so the save below runs out of
    // space.
    stick.vulTot(0);
    QTextDocument doc;
    QTextCursor(&doc).insertText(QStringLiteral("nieuwe tekst"));
    try {
        bewaarBestand(doc, "C:\\stick\\les.rvf");
        QFAIL("geen SchrijfFout");
    } catch (const SchrijfFout& fout) {
        QVERIFY2(fout.melding().contains(QStringLiteral("C:\\stick\\les.rvf")),
                 qPrintable(fout.melding()));
        // The message must name both the Windows path and the full disk.
        QVERIFY2(fout.melding().contains(QStringLiteral("de schijf is vol")),
                 qPrintable(fout.melding()));
    }
    // The failed save must leave the old file's bytes untouched.
    QCOMPARE(test::inhoudVan(host), QByteArray("oude tekst"));
}

QTEST_MAIN(TstTekstdocument)
#include "tst_tekstdocument.moc"
