// The RTF reader: what a table of RTF inputs must give as text and formats, and that damaged
// input (cut off anywhere, unbalanced braces, absurd numbers, deep nesting) gives readable text.

#include "richtext/rtflezer.h"
#include "richtext/rtfplaatje.h"
#include "richtext/tekstdocument.h"
#include "support/pixeltelling.h"
#include "support/tabelstructuur.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>

using namespace kvp;
using kvp::test::pixelsVanKleur;
using kvp::test::tabellenStructuur;

namespace {

// Text from UTF-8 source (raw strings cannot go through QStringLiteral here: moc misreads them).
QString u8s(const char* tekst) {
    return QString::fromUtf8(tekst);
}

// Fills an image of the given size with one colour and encodes it as PNG into memory through a
// QBuffer. The single colour lets the picture tests look for that colour after painting.
QByteArray pngVan(int breedte, int hoogte, QColor kleur) {
    QImage beeld(breedte, hoogte, QImage::Format_RGB32);
    beeld.fill(kleur);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    return png;
}

// A device-independent bitmap: a BMP file without its 14-byte file header.
QByteArray dibVan(int breedte, int hoogte, QColor kleur) {
    QImage beeld(breedte, hoogte, QImage::Format_RGB32);
    beeld.fill(kleur);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "BMP");
    // Qt writes a complete BMP file; dropping its first 14 bytes leaves the header and pixels that
    // \dibitmap and the metafile record below take.
    return bmp.mid(14);
}

// Little-endian: the low byte goes first, so 0x1234 is appended as 0x34, then 0x12.
void woord(QByteArray& b, quint16 w) {
    b.append(char(w & 0xFF));
    b.append(char(w >> 8));
}

// Two words, the low half first, so a 32-bit value is little-endian too.
void dword(QByteArray& b, quint32 d) {
    woord(b, quint16(d & 0xFFFF));
    woord(b, quint16(d >> 16));
}

// A Windows metafile that draws one bitmap with StretchDIBits, as word processors paste pictures.
QByteArray wmfMetBitmap(const QByteArray& dib) {
    // The record body is a raster-operation code, nine zero words and the DIB. It is padded to an
    // even length because its size is stored in 16-bit words.
    QByteArray record;
    dword(record, 0x00CC0020); // SRCCOPY
    for (int i = 0; i < 9; ++i)
        woord(record, 0); // usage, source and destination rectangles
    record.append(dib);
    // Without this byte an odd DIB length would lose its last byte in record.size() / 2.
    if (record.size() % 2)
        record.append('\0');

    // The header is 1+1+1+2+1+2+1 = 9 words (woord is one word, dword two), which matches the
    // header size written in its second field.
    QByteArray wmf;
    woord(wmf, 1);      // in memory
    woord(wmf, 9);      // header size in words
    woord(wmf, 0x0300); // version
    dword(wmf, 0);      // size, not looked at
    woord(wmf, 0);
    dword(wmf, 0);
    woord(wmf, 0);
    // The record size in words: 3 for its own size dword and function word, plus the body. A
    // 100-byte body gives 53.
    dword(wmf, quint32(3 + record.size() / 2));
    woord(wmf, 0x0F43); // StretchDIBits
    wmf.append(record);
    // A last record of three words with function 0 ends the metafile.
    dword(wmf, 3);
    woord(wmf, 0); // end of file
    return wmf;
}

// Two lowercase hex digits per byte, the form in which \pict groups take their data unless \bin is
// used.
QByteArray hex(const QByteArray& b) {
    return b.toHex();
}

// The text of a document with cells, blocks and line breaks as "\n", as the user reads it.
QString tekstVan(const QTextDocument& doc) {
    return doc.toPlainText();
}

// Finds the first occurrence of zoek and sets the cursor one past its start. A cursor reports the
// format of the character before it, so this is the format of zoek's first character. Text that is
// not found gives an empty format.
QTextCharFormat opmaakBij(const QTextDocument& doc, const QString& zoek) {
    const int p = int(doc.toPlainText().indexOf(zoek));
    if (p < 0)
        return {};
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    c.setPosition(p + 1);
    return c.charFormat();
}

// The format of the block holding the first occurrence. When zoek is absent, -1 is raised to 0,
// which gives the first block.
QTextBlockFormat blokBij(const QTextDocument& doc, const QString& zoek) {
    const int p = int(doc.toPlainText().indexOf(zoek));
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    c.setPosition(std::max(p, 0));
    return c.blockFormat();
}

// Only the horizontal bits are looked at. Anything other than centre, right or justify, including
// no alignment at all, reads as "links".
QString uitlijningNaam(Qt::Alignment a) {
    switch (int(a & Qt::AlignHorizontal_Mask)) {
    case Qt::AlignHCenter:
        return QStringLiteral("midden");
    case Qt::AlignRight:
        return QStringLiteral("rechts");
    case Qt::AlignJustify:
        return QStringLiteral("uitgevuld");
    default:
        return QStringLiteral("links");
    }
}

// Only direct children of the root frame are searched, so a table nested in a cell is never
// returned. It returns nullptr when there is no top-level table.
QTextTable* eersteTabel(const QTextDocument& doc) {
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        if (auto* tabel = qobject_cast<QTextTable*>(frame))
            return tabel;
    }
    return nullptr;
}

// "A|B;C|D": the cells of a table by rows.
QString tabelTekst(QTextTable* tabel) {
    QStringList rijen;
    for (int r = 0; r < tabel->rows(); ++r) {
        QStringList cellen;
        for (int k = 0; k < tabel->columns(); ++k) {
            const QTextTableCell cel = tabel->cellAt(r, k);
            QTextCursor c = cel.firstCursorPosition();
            c.setPosition(cel.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            cellen << c.selectedText();
        }
        rijen << cellen.join(QLatin1Char('|'));
    }
    return rijen.join(QLatin1Char(';'));
}

// Visits every fragment of every block in document order and keeps those with an image format.
QList<QTextImageFormat> plaatjesVan(const QTextDocument& doc) {
    QList<QTextImageFormat> plaatjes;
    for (QTextBlock blok = doc.begin(); blok.isValid(); blok = blok.next()) {
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                plaatjes << it.fragment().charFormat().toImageFormat();
        }
    }
    return plaatjes;
}

// The header shared by most rows. \deff0 makes Arial the default font, \f2 is Symbol with charset
// 2 and \f3 is Arial with charset 204. The colour table starts with an empty entry, so \cf1 is
// red, \cf2 blue and \cf3 green.
const char* const kop =
    R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman\fcharset0 Times New Roman;}{\f2\ftech\fcharset2 Symbol;}{\f3\fswiss\fcharset204 Arial;}}{\colortbl;\red255\green0\blue0;\red0\green0\blue255;\red0\green128\blue0;})";

// The header leaves its outer group open; the closing brace is added after the content.
QByteArray rtf(const QByteArray& inhoud) {
    return QByteArray(kop) + inhoud + "}";
}

} // namespace

class TstRtfLezer : public QObject {
    Q_OBJECT
private slots:
    void tekstEnOpmaak_data();
    void tekstEnOpmaak();
    void plaatjes_data();
    void plaatjes();
    void tabel();
    void celgrenzenBepalenDeKolommen_data();
    void celgrenzenBepalenDeKolommen();
    void rijenZonderIntbl();
    void langeTabel();
    void celgrensOverloop();
    void legeAlineaInSamengevoegdeCel_data();
    void legeAlineaInSamengevoegdeCel();
    void tabelVanPandoc();
    void samengevoegdeCellenVanLibreOffice();
    void genesteTabellen_data();
    void genesteTabellen();
    void beschadigdeNesting_data();
    void beschadigdeNesting();
    void nestingBegrensd();
    void hyperlinkInstructie_data();
    void hyperlinkInstructie();
    void hyperlinksInVolgorde();
    void afgekaptOpElkePlek();
    void beschadigd_data();
    void beschadigd();
    void diepGenest();
};

// Each row: RTF, the text it must show, and the formats of the character where a piece of text
// begins, as "key=value;...". Keys: vet schuin onder door (1 or 0), font (family), punten, kleur,
// achtergrond (#rrggbb, kleur empty for none), link (target, empty for none), hoogLaag (1 raised,
// -1 lowered), uitlijning (links midden rechts uitgevuld), links (left indent in pixels), blokken
// (number of paragraphs).
void TstRtfLezer::tekstEnOpmaak_data() {
    QTest::addColumn<QByteArray>("invoer");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("zoek");
    QTest::addColumn<QString>("verwacht");

    // No control words: the font comes from \deff0, and 12 points is the size read when no \fs is
    // given.
    QTest::newRow("platte tekst") << rtf("Hallo wereld") << QStringLiteral("Hallo wereld")
                                  << QStringLiteral("Hallo") << u8s("font=Arial;punten=12;vet=0");
    // \fs counts half points: \fs32 gives 16 points and \fs20 gives 10.
    QTest::newRow("font en grootte")
        << rtf(R"(\f0\fs20 Een \f1\fs32 Twee)") << QStringLiteral("Een Twee")
        << QStringLiteral("Twee") << u8s("font=Times New Roman;punten=16");
    // The font table entries are not grouped; each one ends at its semicolon, so \f1 resolves to
    // "Times".
    QTest::newRow("font zonder groepen")
        << QByteArray(R"({\rtf1{\fonttbl\f0\fswiss Arial;\f1\froman Times;}\f1 x})")
        << QStringLiteral("x") << QStringLiteral("x") << u8s("font=Times");
    // After \b0 come two spaces. The first ends the control word and is dropped, the second is
    // text, which gives "a vet b".
    QTest::newRow("vet") << rtf(R"(a \b vet\b0  b)") << QStringLiteral("a vet b")
                         << QStringLiteral("vet") << u8s("vet=1;schuin=0");
    // Looks up " b", so the format checked is that of the space after \b0.
    QTest::newRow("vet uit") << rtf(R"(a \b vet\b0  b)") << QStringLiteral("a vet b")
                             << QStringLiteral(" b") << u8s("vet=0");
    QTest::newRow("schuin in groep") << rtf(R"(a {\i schuin} b)") << QStringLiteral("a schuin b")
                                     << QStringLiteral("schuin") << u8s("schuin=1;vet=0");
    // Closing the group restores the character format from before it, so italic ends without \i0.
    QTest::newRow("groep hersteld") << rtf(R"(a {\i schuin} b)") << QStringLiteral("a schuin b")
                                    << QStringLiteral(" b") << u8s("schuin=0");
    QTest::newRow("onderstreept") << rtf(R"(\ul x\ulnone  y)") << QStringLiteral("x y")
                                  << QStringLiteral("x") << u8s("onder=1");
    QTest::newRow("onderstreept uit") << rtf(R"(\ul x\ulnone  y)") << QStringLiteral("x y")
                                      << QStringLiteral(" y") << u8s("onder=0");
    QTest::newRow("dubbel onderstreept") << rtf(R"(\uldb x\ul0  y)") << QStringLiteral("x y")
                                         << QStringLiteral("x") << u8s("onder=1");
    QTest::newRow("doorgehaald") << rtf(R"(\strike weg\strike0  niet)")
                                 << QStringLiteral("weg niet") << QStringLiteral("weg")
                                 << u8s("door=1");
    // \plain resets every character property, including the font, back to font 0 (Arial).
    QTest::newRow("plain") << rtf(R"(\b\i\ul a\plain b)") << QStringLiteral("ab")
                           << QStringLiteral("b") << u8s("vet=0;schuin=0;onder=0;font=Arial");
    QTest::newRow("kleuren") << rtf(R"(\cf1\cb2 rood)") << QStringLiteral("rood")
                             << QStringLiteral("rood") << u8s("kleur=#ff0000;achtergrond=#0000ff");
    QTest::newRow("markering") << rtf(R"(\highlight3 groen)") << QStringLiteral("groen")
                               << QStringLiteral("groen") << u8s("achtergrond=#008000");
    // \cf0 is the automatic colour: no foreground property is set at all, which the kleur check
    // reads as an empty value.
    QTest::newRow("kleur auto") << rtf(R"(\cf1 a\cf0 b)") << QStringLiteral("ab")
                                << QStringLiteral("b") << u8s("kleur=");
    QTest::newRow("superschrift") << rtf(R"(x{\super 2}+y{\sub i})") << QStringLiteral("x2+yi")
                                  << QStringLiteral("2") << u8s("hoogLaag=1");
    QTest::newRow("subschrift") << rtf(R"(x{\super 2}+y{\sub i})") << QStringLiteral("x2+yi")
                                << QStringLiteral("i") << u8s("hoogLaag=-1");
    QTest::newRow("alinea's") << rtf(R"(een\par twee\par drie)")
                              << QStringLiteral("een\ntwee\ndrie") << QStringLiteral("drie")
                              << u8s("blokken=3");
    // A final \par adds no empty block after the last paragraph.
    QTest::newRow("laatste alineateken")
        << rtf(R"(een\par)") << QStringLiteral("een") << QStringLiteral("een") << u8s("blokken=1");
    // Two \par in a row leave one empty paragraph between the texts, so three blocks.
    QTest::newRow("lege alinea") << rtf(R"(een\par\par twee)") << QStringLiteral("een\n\ntwee")
                                 << QStringLiteral("twee") << u8s("blokken=3");
    // \line breaks the line inside one paragraph: plain text shows '\n', but the block count stays
    // 1.
    QTest::newRow("regeleinde") << rtf(R"(een\line twee)") << QStringLiteral("een\ntwee")
                                << QStringLiteral("twee") << u8s("blokken=1");
    QTest::newRow("tab") << rtf(R"(a\tab b)") << QStringLiteral("a\tb") << QStringLiteral("a")
                         << u8s("");
    // These four rows share one input and check a different paragraph each. \pard resets the
    // paragraph format, so one alignment never carries into the next paragraph.
    QTest::newRow("midden")
        << rtf(R"(\pard\qc midden\par\pard\qr rechts\par\pard\qj vol\par\pard links)")
        << QStringLiteral("midden\nrechts\nvol\nlinks") << QStringLiteral("midden")
        << u8s("uitlijning=midden");
    QTest::newRow("rechts")
        << rtf(R"(\pard\qc midden\par\pard\qr rechts\par\pard\qj vol\par\pard links)")
        << QStringLiteral("midden\nrechts\nvol\nlinks") << QStringLiteral("rechts")
        << u8s("uitlijning=rechts");
    QTest::newRow("uitgevuld")
        << rtf(R"(\pard\qc midden\par\pard\qr rechts\par\pard\qj vol\par\pard links)")
        << QStringLiteral("midden\nrechts\nvol\nlinks") << QStringLiteral("vol")
        << u8s("uitlijning=uitgevuld");
    QTest::newRow("links")
        << rtf(R"(\pard\qc midden\par\pard\qr rechts\par\pard\qj vol\par\pard links)")
        << QStringLiteral("midden\nrechts\nvol\nlinks") << QStringLiteral("links")
        << u8s("uitlijning=links");
    // A paragraph that ends with its group instead of a \par still keeps its alignment.
    QTest::newRow("laatste alinea zonder teken")
        << rtf(R"({\pard\qc midden})") << QStringLiteral("midden") << QStringLiteral("midden")
        << u8s("uitlijning=midden");
    // \li is in twips: 720 twips at 15 twips per pixel (96 dpi) is 48 pixels.
    QTest::newRow("inspringen") << rtf(R"(\li720 ingesprongen)") << QStringLiteral("ingesprongen")
                                << QStringLiteral("ingesprongen") << u8s("links=48");
    // The HYPERLINK instruction supplies the anchor. Only the \fldrslt text is shown, and it keeps
    // its own underline and \cf3 colour as well.
    QTest::newRow("hyperlink")
        << rtf(R"(Zie {\field{\*\fldinst{HYPERLINK "http://www.voorbeeld.nl/"}}{\fldrslt{\ul\cf3 de site}}} hier)")
        << QStringLiteral("Zie de site hier") << QStringLiteral("de site")
        << u8s("link=http://www.voorbeeld.nl/;onder=1;kleur=#008000");
    // Once the field group closes, both the link and the underline end.
    QTest::newRow("na hyperlink")
        << rtf(R"(Zie {\field{\*\fldinst{HYPERLINK "http://www.voorbeeld.nl/"}}{\fldrslt{\ul\cf3 de site}}} hier)")
        << QStringLiteral("Zie de site hier") << QStringLiteral(" hier") << u8s("link=;onder=0");
    // A field that is not a hyperlink keeps its result text but gets no anchor.
    QTest::newRow("ander veld") << rtf(R"({\field{\*\fldinst{ PAGE }}{\fldrslt 3}})")
                                << QStringLiteral("3") << QStringLiteral("3") << u8s("link=");
    QTest::newRow("unicode") << rtf(R"(\uc1 caf\u233?, \u8364? en \u-10179?\u-8704?)")
                             << QStringLiteral("café, € en \U0001F600") << QStringLiteral("caf")
                             << u8s("");
    QTest::newRow("uc2") << rtf(R"(\uc2\u233 xxy)") << QStringLiteral("éy") << QStringLiteral("y")
                         << u8s("");
    QTest::newRow("uc0") << rtf(R"(\uc0\u233 y)") << QStringLiteral("éy") << QStringLiteral("y")
                         << u8s("");
    // \'hh bytes are decoded in code page 1252, taken from \ansicpg1252 in the header: e9 is é, 80
    // is € and ef is ï.
    QTest::newRow("hex-escape 1252")
        << rtf(R"(caf\'e9 \'80 na\'efef)") << QStringLiteral("café € naïef")
        << QStringLiteral("caf") << u8s("");
    // With \ansicpg1251 the same kind of byte escapes decode as Cyrillic.
    QTest::newRow("ansicpg1251") << QByteArray(
                                        R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\'e2\'e5\'f2})")
                                 << QStringLiteral("Привет") << QStringLiteral("П") << u8s("");
    // The charset of font 3 makes its bytes Cyrillic. Switching back to \f0 (charset 0) turns the
    // same byte e0 into à.
    QTest::newRow("fcharset204") << rtf(R"(\f3\'e0\'e1\f0\'e0)") << QStringLiteral("абà")
                                 << QStringLiteral("а") << u8s("font=Arial");
    QTest::newRow("Symbol") << rtf(R"({\f2 a} + {\f2\'b3} {\f2\u-3867?})")
                            << QStringLiteral("α + ≥ ∑") << QStringLiteral("α") << u8s("");
    // The \pntext group holds the bullet as already laid out (Symbol b7 as •, then a tab) and is
    // kept as text; the \*\pn group is skipped.
    QTest::newRow("opsommingsteken")
        << rtf(R"({\pntext\f2\'b7\tab}{\*\pn\pnlvlblt{\pntxtb\'b7}}punt)")
        << QStringLiteral("•\tpunt") << QStringLiteral("punt") << u8s("");
    QTest::newRow("speciale tekens")
        << rtf(R"(\lquote a\rquote  \ldblquote b\rdblquote  c\emdash d\endash e\bullet f\~g\{h\}\\)")
        << QStringLiteral("‘a’ “b” c—d–e•f g{h}\\") << QStringLiteral("a") << u8s("");
    // Hidden text (\v) is dropped entirely.
    QTest::newRow("verborgen tekst")
        << rtf(R"(a{\v geheim}b)") << QStringLiteral("ab") << QStringLiteral("b") << u8s("");
    // Font table, style sheet, info, generator, header, footer, an unknown \* group, a bookmark
    // and a footnote all give no text; only "tekst" remains.
    QTest::newRow("overgeslagen bestemmingen")
        << QByteArray(
               R"({\rtf1{\fonttbl{\f0 Arial;}}{\stylesheet{\s0 Normal;}{\s1 heading 1;}}{\info{\title Titel}{\author Iemand}})"
               R"({\*\generator Msftedit;}{\header Kop}{\footer Voet}{\*\onbekend x}{\*\bkmkstart b}tekst{\footnote noot}})")
        << QStringLiteral("tekst") << QStringLiteral("tekst") << u8s("");
    QTest::newRow("upr en ud") << rtf(R"({\upr{ansi}{\*\ud{unicode}}})")
                               << QStringLiteral("unicode") << QStringLiteral("unicode") << u8s("");
    // After \bin4 and its delimiting space, the four bytes "{}\}" are data, so their braces do not
    // change the grouping; the next '}' closes the group, and 'b' is text again.
    QTest::newRow("binaire gegevens overgeslagen")
        << rtf("a{\\*\\iets\\bin4 {}\\}}b") << QStringLiteral("ab") << QStringLiteral("b")
        << u8s("");
    // The length 14 keeps the NUL byte in the array. CR, LF and NUL in RTF text give no
    // characters.
    QTest::newRow("regels en nul-bytes")
        << rtf(QByteArray("een\r\ntwee\0drie", 14)) << QStringLiteral("eentweedrie")
        << QStringLiteral("een") << u8s("");
}

// Reads the RTF and compares the whole text. It then checks each key=value pair against the first
// character of zoek and its block. An unknown key fails, so a misspelt key in the data cannot pass
// unchecked.
void TstRtfLezer::tekstEnOpmaak() {
    QFETCH(QByteArray, invoer);
    QFETCH(QString, tekst);
    QFETCH(QString, zoek);
    QFETCH(QString, verwacht);

    QTextDocument doc;
    leesRtf(invoer, doc);
    QCOMPARE(tekstVan(doc), tekst);

    // Needed because opmaakBij returns an empty format for missing text, against which checks such
    // as vet=0 would pass unnoticed.
    QVERIFY2(doc.toPlainText().contains(zoek), qPrintable(zoek));
    const QTextCharFormat f = opmaakBij(doc, zoek);
    const QTextBlockFormat blok = blokBij(doc, zoek);
    for (const QString& paar : verwacht.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString sleutel = paar.section(QLatin1Char('='), 0, 0);
        const QString w = paar.section(QLatin1Char('='), 1);
        if (sleutel == QLatin1String("vet"))
            QCOMPARE(f.fontWeight() >= QFont::Bold, w == QLatin1String("1"));
        else if (sleutel == QLatin1String("schuin"))
            QCOMPARE(f.fontItalic(), w == QLatin1String("1"));
        else if (sleutel == QLatin1String("onder"))
            QCOMPARE(f.fontUnderline(), w == QLatin1String("1"));
        else if (sleutel == QLatin1String("door"))
            QCOMPARE(f.fontStrikeOut(), w == QLatin1String("1"));
        else if (sleutel == QLatin1String("font"))
            QCOMPARE(f.fontFamilies().toStringList().value(0), w);
        else if (sleutel == QLatin1String("punten"))
            QCOMPARE(f.fontPointSize(), w.toDouble());
        else if (sleutel == QLatin1String("kleur"))
            QCOMPARE(f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name()
                                                                 : QString(),
                     w);
        else if (sleutel == QLatin1String("achtergrond"))
            QCOMPARE(f.background().color().name(), w);
        else if (sleutel == QLatin1String("link"))
            QCOMPARE(f.isAnchor() ? f.anchorHref() : QString(), w);
        else if (sleutel == QLatin1String("hoogLaag"))
            QCOMPARE(f.verticalAlignment() == QTextCharFormat::AlignSuperScript ? 1
                     : f.verticalAlignment() == QTextCharFormat::AlignSubScript ? -1
                                                                                : 0,
                     w.toInt());
        else if (sleutel == QLatin1String("uitlijning"))
            QCOMPARE(uitlijningNaam(blok.alignment()), w);
        else if (sleutel == QLatin1String("links"))
            QCOMPARE(blok.leftMargin(), w.toDouble());
        else if (sleutel == QLatin1String("blokken"))
            QCOMPARE(doc.blockCount(), w.toInt());
        else
            QFAIL(qPrintable(QStringLiteral("onbekende sleutel ") + sleutel));
    }
}

// Each row has one picture between "x" and "y", the size it must be shown at in pixels, and the
// MIME type its data: URI must name.
void TstRtfLezer::plaatjes_data() {
    QTest::addColumn<QByteArray>("invoer");
    QTest::addColumn<QSize>("grootte");
    QTest::addColumn<QString>("mime");

    const QByteArray png = pngVan(4, 3, Qt::red);
    // The goal size wins over the pixel size: 600 twips / 15 = 40 and 450 / 15 = 30 pixels,
    // against the picture's own 4x3.
    QTest::newRow("png met doelgrootte")
        << rtf("x{\\pict\\pngblip\\picw4\\pich3\\picwgoal600\\pichgoal450 " + hex(png) + "}y")
        << QSize(40, 30) << QStringLiteral("image/png");
    // Width 4 at 200% is 8. Height 3 at 50% is 1.5, and the expected 2 means it is stored rounded.
    QTest::newRow("png met schaal")
        << rtf("x{\\pict\\pngblip\\picscalex200\\picscaley50 " + hex(png) + "}y") << QSize(8, 2)
        << QStringLiteral("image/png");
    // \bin followed by the PNG's byte count carries the raw bytes instead of hex.
    QTest::newRow("png binair") << rtf("x{\\pict\\pngblip\\bin" + QByteArray::number(png.size()) +
                                       " " + png + "}y")
                                << QSize(4, 3) << QStringLiteral("image/png");
    // The \shppict picture is used and the \nonshppict alternative is skipped, so exactly one
    // picture results.
    QTest::newRow("png in shppict, metafile overgeslagen")
        << rtf("x{\\*\\shppict{\\pict\\pngblip " + hex(png) +
               "}}{\\nonshppict{\\pict\\wmetafile8 0100}}y")
        << QSize(4, 3) << QStringLiteral("image/png");
    QTest::newRow("jpeg") << [] {
        QImage beeld(5, 5, QImage::Format_RGB32);
        beeld.fill(Qt::red);
        QByteArray jpg;
        QBuffer buffer(&jpg);
        buffer.open(QIODevice::WriteOnly);
        beeld.save(&buffer, "JPEG");
        return rtf("x{\\pict\\jpegblip " + hex(jpg) + "}y");
    }() << QSize(5, 5) << QStringLiteral("image/jpeg");
    // A DIB is converted and stored as PNG at its own 6x2 pixels.
    QTest::newRow("dib wordt png")
        << rtf("x{\\pict\\dibitmap0\\picw6\\pich2 " + hex(dibVan(6, 2, Qt::red)) + "}y")
        << QSize(6, 2) << QStringLiteral("image/png");
    // The bitmap inside the StretchDIBits record is taken out and stored as PNG. The goal size,
    // 105 / 15 = 7 by 45 / 15 = 3, equals its own 7x3.
    QTest::newRow("bitmap in metafile") << rtf("x{\\pict\\wmetafile8\\picwgoal105\\pichgoal45 " +
                                               hex(wmfMetBitmap(dibVan(7, 3, Qt::red))) + "}y")
                                        << QSize(7, 3) << QStringLiteral("image/png");
}

void TstRtfLezer::plaatjes() {
    QFETCH(QByteArray, invoer);
    QFETCH(QSize, grootte);
    QFETCH(QString, mime);

    QTextDocument doc;
    leesRtf(invoer, doc);
    // The picture sits in the text as one object replacement character.
    QCOMPARE(doc.toPlainText(),
             QStringLiteral("x") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral("y"));
    const QList<QTextImageFormat> plaatjes = plaatjesVan(doc);
    QCOMPARE(plaatjes.size(), 1);
    // The picture is kept in the document as a base64 data: URI of the expected type, not as a
    // file name.
    QVERIFY(plaatjes.first().name().startsWith(QStringLiteral("data:") + mime +
                                               QStringLiteral(";base64,")));
    // The displayed width and height are compared as whole pixels.
    QCOMPARE(QSize(int(plaatjes.first().width()), int(plaatjes.first().height())), grootte);
    // The painted document must show red pixels, so the stored data really decodes to the picture.
    QVERIFY(pixelsVanKleur(doc, Qt::red, 39) > 0);
}

void TstRtfLezer::tabel() {
    QTextDocument doc;
    // The second row defines a third cell that the first lacks. Its \par inside cell B gives a
    // paragraph break inside the cell, and the missing cell of row one stays empty.
    leesRtf(
        rtf(R"(Voor\par\trowd\cellx1500\cellx3000\pard\intbl A\cell\pard\intbl B1\par B2\cell\row)"
            R"(\trowd\cellx1500\cellx3000\cellx4500\pard\intbl C\cell D\cell E\cell\row\pard Na)"),
        doc);
    QTextTable* tabel = eersteTabel(doc);
    QVERIFY(tabel != nullptr);
    QCOMPARE(tabel->rows(), 2);
    QCOMPARE(tabel->columns(), 3); // the second row has a third cell
    QCOMPARE(tabelTekst(tabel), QStringLiteral("A|B1\u2029B2|;C|D|E"));
    // Column widths come from the \cellx borders in twips; at 15 twips per pixel, 1500 gives 100.
    const QList<QTextLength> breedtes = tabel->format().columnWidthConstraints();
    QVERIFY(breedtes.size() >= 2);
    QCOMPARE(breedtes.at(0).rawValue(), 100.0); // 1500 twips at 96 dpi
    QCOMPARE(breedtes.at(1).rawValue(), 100.0);
    QCOMPARE(doc.firstBlock().text(), QStringLiteral("Voor"));
    QCOMPARE(doc.lastBlock().text(), QStringLiteral("Na")); // in the block Qt keeps after a table
}

// hyperlinkDoel takes the target out of a field instruction. The keyword is matched in any case
// and quotes are optional; \l adds a fragment after '#', \o and its tip are skipped, and any other
// field or an empty instruction gives an empty target.
void TstRtfLezer::hyperlinkInstructie_data() {
    QTest::addColumn<QString>("instructie");
    QTest::addColumn<QString>("doel");
    QTest::newRow("url") << u8s(R"( HYPERLINK "http://a.nl/x" )")
                         << QStringLiteral("http://a.nl/x");
    QTest::newRow("zonder aanhalingstekens")
        << QStringLiteral("hyperlink http://a.nl") << QStringLiteral("http://a.nl");
    // In the raw string the instruction holds doubled backslashes; the target has single ones.
    QTest::newRow("bestand") << u8s(R"(HYPERLINK "C:\\les\\a.htm")") << u8s(R"(C:\les\a.htm)");
    QTest::newRow("met deel") << u8s(R"(HYPERLINK "a.htm" \l "stap2")")
                              << QStringLiteral("a.htm#stap2");
    QTest::newRow("alleen deel") << u8s(R"(HYPERLINK \l "stap2")") << QStringLiteral("#stap2");
    QTest::newRow("met tip") << u8s(R"(HYPERLINK \o "uitleg" "http://a.nl")")
                             << QStringLiteral("http://a.nl");
    QTest::newRow("ander veld") << QStringLiteral("PAGE \\* MERGEFORMAT") << QString();
    QTest::newRow("leeg") << QString() << QString();
}

void TstRtfLezer::hyperlinkInstructie() {
    QFETCH(QString, instructie);
    QFETCH(QString, doel);
    QCOMPARE(hyperlinkDoel(instructie), doel);
}

void TstRtfLezer::hyperlinksInVolgorde() {
    QTextDocument doc;
    // leesRtf returns the link targets in document order, and the PAGE field adds none. The \b
    // group inside the second instruction does not hide the keyword. Four backslashes in the RTF
    // become two after RTF escaping and one after the instruction's quoting.
    const QStringList links = leesRtf(
        rtf(R"({\field{\*\fldinst HYPERLINK "http://een.nl"}{\fldrslt een}} en )"
            R"({\field{\*\fldinst{\b HYPERLINK "C:\\\\les\\\\twee.doc"}}{\fldrslt twee}} {\field{\*\fldinst PAGE}{\fldrslt 3}})"),
        doc);
    QCOMPARE(links, (QStringList{QStringLiteral("http://een.nl"), u8s(R"(C:\les\twee.doc)")}));
    QCOMPARE(doc.toPlainText(), QStringLiteral("een en twee 3"));
}

// A document cut off at every byte reads without a crash, and never shows RTF syntax or the
// content of the font table: every word it shows is (the start of) a word of the whole document.
// (A single character may differ: "\u8364" cut to "\u83" is an "S".)
void TstRtfLezer::afgekaptOpElkePlek() {
    const QByteArray volledig =
        rtf("{\\*\\generator Kolverpad;}\\pard\\qc{\\b Wiskunde} voor {\\i breuken}\\par\\pard "
            "Caf\\'e9 \\u8364? {\\field{\\*\\fldinst HYPERLINK \"http://voorbeeld.nl\"}{\\fldrslt "
            "site}}\\par"
            "\\trowd\\cellx1000\\cellx2000\\pard\\intbl teller\\cell noemer\\cell\\row\\pard "
            "{\\pict\\pngblip " +
            hex(pngVan(2, 2, Qt::blue)) + "}einde\\par");
    QTextDocument heel;
    leesRtf(volledig, heel);
    // Words are runs of letters and digits; everything else, including € and the picture's object
    // character, separates them.
    const QRegularExpression scheiding(QStringLiteral("[^\\p{L}\\p{N}]+"));
    const QStringList woorden = heel.toPlainText().split(scheiding, Qt::SkipEmptyParts);
    QCOMPARE(woorden, (QStringList{QStringLiteral("Wiskunde"), QStringLiteral("voor"),
                                   QStringLiteral("breuken"), QStringLiteral("Café"),
                                   QStringLiteral("site"), QStringLiteral("teller"),
                                   QStringLiteral("noemer"), QStringLiteral("einde")}));

    // n runs up to and including the full size, so the whole document is also read. laadDocument
    // has to recognise the format itself.
    for (qsizetype n = 0; n <= volledig.size(); ++n) {
        QTextDocument doc;
        const LaadResultaat r = laadDocument(volledig.left(n), doc);
        // Fewer than five bytes cannot hold "{\rtf", so these give the empty or unknown format
        // instead of RTF.
        if (n < 5) { // too short to be known as RTF
            QVERIFY(r.formaat == DocumentFormaat::leeg || r.formaat == DocumentFormaat::onbekend);
            continue;
        }
        QCOMPARE(r.formaat, DocumentFormaat::rtf);
        const QString tekst = doc.toPlainText();
        for (const QString& w : tekst.split(scheiding, Qt::SkipEmptyParts)) {
            if (w.size() == 1)
                continue;
            // A cut can end inside a word, so each word shown only has to begin one of the full
            // words: "Wisk" from a cut inside "Wiskunde" passes.
            const bool bekend =
                std::any_of(woorden.begin(), woorden.end(),
                            [&](const QString& heel) { return heel.startsWith(w); });
            QVERIFY2(
                bekend,
                qPrintable(QStringLiteral("na %1 bytes: \"%2\" in \"%3\"").arg(n).arg(w, tekst)));
        }
    }
}

namespace {

// "A@0+2|B@2": each row's cells with their first column and, when more than one, their width
// in columns.
QString celPlaatsen(QTextTable* tabel) {
    // Each cell is reported once, at the grid position where it begins, with "+n" only when it
    // covers more than one column.
    QStringList rijen;
    for (int r = 0; r < tabel->rows(); ++r) {
        QStringList cellen;
        for (int k = 0; k < tabel->columns(); ++k) {
            const QTextTableCell cel = tabel->cellAt(r, k);
            // cellAt on a position covered by a wider cell returns that cell, whose row or column
            // differs, so it is skipped.
            if (cel.row() != r || cel.column() != k)
                continue;
            QTextCursor c = cel.firstCursorPosition();
            c.setPosition(cel.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            QString plek = c.selectedText() + QLatin1Char('@') + QString::number(k);
            if (cel.columnSpan() > 1)
                plek += QLatin1Char('+') + QString::number(cel.columnSpan());
            cellen << plek;
        }
        rijen << cellen.join(QLatin1Char('|'));
    }
    return rijen.join(QLatin1Char(';'));
}

} // namespace

// The expected columns follow all rows' borders taken together. A cell covers every column between
// its left and right border: with borders 1000, 2000 and 3000, a cell ending at 2000 that starts
// at 0 is "@0+2".
void TstRtfLezer::celgrenzenBepalenDeKolommen_data() {
    QTest::addColumn<QByteArray>("rijen");
    QTest::addColumn<QString>("plaatsen");
    // Merged cells as a word processor writes them: one cell with the right border of the last
    // column it covers.
    QTest::newRow("samengevoegd links")
        << QByteArray(R"(\trowd\cellx1000\cellx2000\cellx3000\pard\intbl A\cell B\cell C\cell\row)"
                      R"(\trowd\cellx2000\cellx3000\pard\intbl D\cell E\cell\row)")
        << QStringLiteral("A@0|B@1|C@2;D@0+2|E@2");
    QTest::newRow("samengevoegd rechts")
        << QByteArray(R"(\trowd\cellx1000\cellx2000\cellx3000\pard\intbl A\cell B\cell C\cell\row)"
                      R"(\trowd\cellx1000\cellx3000\pard\intbl D\cell E\cell\row)")
        << QStringLiteral("A@0|B@1|C@2;D@0|E@1+2");
    // The title row comes first with a single border at 3000. It still spans three columns,
    // because the borders of later rows count as well.
    QTest::newRow("eerst de brede rij")
        << QByteArray(R"(\trowd\cellx3000\pard\intbl Titel\cell\row)"
                      R"(\trowd\cellx1000\cellx2000\cellx3000\pard\intbl A\cell B\cell C\cell\row)")
        << QStringLiteral("Titel@0+3;A@0|B@1|C@2");
    // Borders 1000 and 3000, then 2000 and 3000, give the columns 0-1000, 1000-2000 and 2000-3000.
    // So B covers columns 1 and 2, and C covers 0 and 1.
    QTest::newRow("verschoven grens")
        << QByteArray(R"(\trowd\cellx1000\cellx3000\pard\intbl A\cell B\cell\row)"
                      R"(\trowd\cellx2000\cellx3000\pard\intbl C\cell D\cell\row)")
        << QStringLiteral("A@0|B@1+2;C@0+2|D@2");
}

void TstRtfLezer::celgrenzenBepalenDeKolommen() {
    QFETCH(QByteArray, rijen);
    QFETCH(QString, plaatsen);
    QTextDocument doc;
    // "\pard Na" after the rows ends the table.
    leesRtf(rtf(rijen + R"(\pard Na\par)"), doc);
    QTextTable* tabel = eersteTabel(doc);
    QVERIFY(tabel != nullptr);
    QCOMPARE(celPlaatsen(tabel), plaatsen);
    QCOMPARE(tabel->columns(), 3);
}

void TstRtfLezer::rijenZonderIntbl() {
    // Some writers leave \intbl out: the row definition still holds the paragraphs in the row.
    QByteArray rijen;
    for (int i = 0; i < 100; ++i)
        rijen += R"(\trowd\cellx1000\cellx2000 a)" + QByteArray::number(i) + R"(\cell b\cell\row)";
    QTextDocument doc;
    leesRtf(rtf(rijen + R"(\pard Na\par)"), doc);
    // One child frame: rows without \intbl must not split into separate tables.
    QCOMPARE(doc.rootFrame()->childFrames().size(), 1);
    QTextTable* tabel = eersteTabel(doc);
    QVERIFY(tabel != nullptr);
    QCOMPARE(tabel->rows(), 100);
    QCOMPARE(tabel->columns(), 2);
    // Section 99 is the last of the 100 rows.
    QCOMPARE(celPlaatsen(tabel).section(QLatin1Char(';'), 99, 99), QStringLiteral("a99@0|b@1"));
}

void TstRtfLezer::langeTabel() {
    // Rows are added in steps; the table ends with exactly the rows of the document.
    QByteArray rijen;
    // Ten thousand two-cell rows; the last cell's text and the "Na" paragraph after them show that
    // no row was lost or added.
    for (int i = 0; i < 10000; ++i)
        rijen += R"(\trowd\cellx1500\cellx3000\pard\intbl )" + QByteArray::number(i) +
                 R"(\cell x\cell\row)";
    QTextDocument doc;
    leesRtf(rtf(rijen + R"(\pard Na\par)"), doc);
    QTextTable* tabel = eersteTabel(doc);
    QVERIFY(tabel != nullptr);
    QCOMPARE(tabel->rows(), 10000);
    const QTextTableCell laatste = tabel->cellAt(9999, 0);
    QCOMPARE(laatste.firstCursorPosition().block().text(), QStringLiteral("9999"));
    QCOMPARE(doc.lastBlock().text(), QStringLiteral("Na"));
}

namespace {

// Reads a sample file from the source tree's tests/richtext/rtf directory. A missing or unreadable
// file gives an empty array, which each caller rejects with QVERIFY.
QByteArray rtfBestand(const char* naam) {
    QFile f(QStringLiteral(KVP_SOURCE_DIR "/tests/richtext/rtf/") + QLatin1String(naam));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void TstRtfLezer::tabelVanPandoc() {
    // A table as pandoc writes it: every row in a group of its own, each cell's paragraph too.
    const QByteArray bestand = rtfBestand("pandoc-tabel.rtf");
    QVERIFY(!bestand.isEmpty());
    QTextDocument doc;
    leesRtf(bestand, doc);
    QTextTable* tabel = eersteTabel(doc);
    QVERIFY(tabel != nullptr);
    QCOMPARE(tabelTekst(tabel), QStringLiteral("Opgave|Onderwerp|Punten;1|Gemiddelde en mediaan|3;"
                                               "2|Kansboom \u2014 \u00e9\u00e9n worp|4"));

    // The same table with its last row 10,000 times: one table with every row.
    const qsizetype begin = bestand.lastIndexOf("{\n\\trowd");
    const qsizetype eind = bestand.indexOf("\\row}", begin) + 5;
    QVERIFY(begin > 0 && eind > begin);
    const QByteArray rij = bestand.mid(begin, eind - begin);
    // The first two rows are kept and the last is repeated 10,000 times, so the table must have 2
    // + 10000 = 10002 rows.
    const QByteArray lang = bestand.left(begin) + rij.repeated(10000) + bestand.mid(eind);
    QTextDocument groot;
    leesRtf(lang, groot);
    QTextTable* lange = eersteTabel(groot);
    QVERIFY(lange != nullptr);
    QCOMPARE(groot.rootFrame()->childFrames().size(), 1);
    QCOMPARE(lange->rows(), 10002);
    // Row 10001 is the last copy; column 1 holds its second cell.
    QCOMPARE(lange->cellAt(10001, 1).firstCursorPosition().block().text(),
             QStringLiteral("Kansboom \u2014 \u00e9\u00e9n worp"));
}

void TstRtfLezer::samengevoegdeCellenVanLibreOffice() {
    // LibreOffice writes a merged cell as one cell with a wider border; the last row holds a
    // nested table (\itap2, \nestcell, \nesttableprops) in its first cell, after a paragraph.
    const QByteArray bestand = rtfBestand("libreoffice-samengevoegd.rtf");
    QVERIFY(!bestand.isEmpty());
    QTextDocument doc;
    leesRtf(bestand, doc);
    QTextTable* tabel = eersteTabel(doc);
    QVERIFY(tabel != nullptr);
    QCOMPARE(tabel->columns(), 3);
    QCOMPARE(tabel->rows(), 4);
    // Rows are split at ';' from celPlaatsen, which reports each cell at its first column.
    const QStringList rijen = celPlaatsen(tabel).split(QLatin1Char(';'));
    QCOMPARE(rijen.value(0), QStringLiteral("Maandag@0|Dinsdag@1|Woensdag@2"));
    QCOMPARE(rijen.value(1), QStringLiteral("Toets hoofdstuk 3@0+2|Vrij@2"));
    QCOMPARE(rijen.value(2), QStringLiteral("Les@0|Project: \u00e9\u00e9n week@1+2"));
    // Section 3 onward is the fourth row, whose first cell holds a paragraph and then the nested
    // table.
    QCOMPARE(tabellenStructuur(doc).section(QLatin1Char(';'), 3),
             QStringLiteral("Binnen:/[x|y;z|w]|B|C"));
    QCOMPARE(doc.rootFrame()->childFrames().size(), 1);
    QCOMPARE(doc.lastBlock().text(), QStringLiteral("Na"));
}

void TstRtfLezer::genesteTabellen_data() {
    QTest::addColumn<QByteArray>("inhoud");
    // In the expected strings, '|' separates cells, ';' rows and '/' the paragraphs of a cell;
    // brackets enclose a nested table, and "+2" marks a cell over two columns.
    QTest::addColumn<QString>("structuur");
    // As LibreOffice and Word write them: the paragraphs of a nested table carry \itapN, its
    // cells end with \nestcell and its row's borders follow the cells in \nesttableprops; the
    // group \nonesttables is the same content again for readers without nested tables.
    QTest::newRow("in de tweede cel")
        << QByteArray(R"(\trowd\cellx2000\cellx6000\pard\intbl Links\cell\pard\intbl Boven\par)"
                      R"(\pard\intbl\itap2 a\nestcell\pard\intbl\itap2 b\nestcell)"
                      R"({\*\nesttableprops\trowd\cellx1000\cellx2000\nestrow}{\nonesttables\par})"
                      R"(\pard\intbl\itap2 c\nestcell\pard\intbl\itap2 d\nestcell)"
                      R"({\*\nesttableprops\trowd\cellx1000\cellx2000\nestrow}{\nonesttables\par})"
                      R"(\pard\intbl Onder\cell\row)"
                      R"(\trowd\cellx2000\cellx6000\pard\intbl E\cell F\cell\row)")
        << QStringLiteral("Links|Boven/[a|b;c|d]/Onder;E|F");
    // The inner borders are 1000, 2000 and 3000 together. In the second row, d ends at 2000 and so
    // covers two columns; in the third, g runs from 1000 to 3000.
    QTest::newRow("samengevoegde cellen binnen")
        << QByteArray(
               R"(\trowd\cellx8000\pard\intbl X\par)"
               R"(\pard\intbl\itap2 a\nestcell b\nestcell c\nestcell{\*\nesttableprops\trowd)"
               R"(\cellx1000\cellx2000\cellx3000\nestrow}{\nonesttables\par})"
               R"(\pard\intbl\itap2 d\nestcell e\nestcell{\*\nesttableprops\trowd)"
               R"(\cellx2000\cellx3000\nestrow}{\nonesttables\par})"
               R"(\pard\intbl\itap2 f\nestcell g\nestcell{\*\nesttableprops\trowd)"
               R"(\cellx1000\cellx3000\nestrow}{\nonesttables\par})"
               R"(\pard\intbl\cell\row)")
        << QStringLiteral("X/[a|b|c;d+2|e;f|g+2]");
    // The first inner row has only two borders; its "a" spans two columns once the next row adds a
    // border at 1000.
    QTest::newRow("eerst de smalle binnenrij")
        << QByteArray(R"(\trowd\cellx8000\pard\intbl\itap2 a\nestcell b\nestcell)"
                      R"({\*\nesttableprops\trowd\cellx2000\cellx3000\nestrow})"
                      R"(\pard\intbl\itap2 c\nestcell d\nestcell e\nestcell)"
                      R"({\*\nesttableprops\trowd\cellx1000\cellx2000\cellx3000\nestrow})"
                      R"(\pard\intbl\cell\row)")
        << QStringLiteral("[a+2|b;c|d|e]");
    // A table at level 3 inside the first cell of a level-2 table, inside the single outer cell.
    // The empty \nestcell closes the cell that holds p and the level-3 table.
    QTest::newRow("drie niveaus")
        << QByteArray(R"(\trowd\cellx8000\pard\intbl A\par)"
                      R"(\pard\intbl\itap2 p\par)"
                      R"(\pard\intbl\itap3 q\nestcell\pard\intbl\itap3 r\nestcell)"
                      R"({\*\nesttableprops\trowd\cellx500\cellx1000\nestrow}{\nonesttables\par})"
                      R"(\pard\intbl\itap2\nestcell\pard\intbl\itap2 s\nestcell)"
                      R"({\*\nesttableprops\trowd\cellx2000\cellx4000\nestrow}{\nonesttables\par})"
                      R"(\pard\intbl\cell\row)")
        << QStringLiteral("A/[p/[q|r]|s]");
    // Two nested tables in one cell with a paragraph between them must stay two tables, not merge
    // into one.
    QTest::newRow("twee binnentabellen in een cel")
        << QByteArray(R"(\trowd\cellx8000\pard\intbl\itap2 a\nestcell)"
                      R"({\*\nesttableprops\trowd\cellx1000\nestrow})"
                      R"(\pard\intbl Tussen\par\pard\intbl\itap2 b\nestcell)"
                      R"({\*\nesttableprops\trowd\cellx1000\nestrow})"
                      R"(\pard\intbl\cell\row)")
        << QStringLiteral("[a]/Tussen/[b]");
}

void TstRtfLezer::genesteTabellen() {
    QFETCH(QByteArray, inhoud);
    QFETCH(QString, structuur);
    QTextDocument doc;
    // "Voor" and "Na" around the content check that the tables take none of the paragraphs around
    // them.
    leesRtf(rtf(R"(Voor\par)" + inhoud + R"(\pard Na\par)"), doc);
    QCOMPARE(tabellenStructuur(doc), structuur);
    QCOMPARE(doc.firstBlock().text(), QStringLiteral("Voor"));
    QCOMPARE(doc.lastBlock().text(), QStringLiteral("Na"));
}

// Nesting words out of place. Only the words and their order are compared, not any structure.
void TstRtfLezer::beschadigdeNesting_data() {
    QTest::addColumn<QByteArray>("inhoud");
    QTest::addColumn<QString>("woorden");
    QTest::newRow("nestrow zonder binnentabel")
        << QByteArray(R"(\trowd\cellx2000\pard\intbl een\nestrow twee\cell\row\pard drie\par)")
        << QStringLiteral("een twee drie");
    QTest::newRow("itap 5 met een niveau inhoud")
        << QByteArray(R"(\pard\intbl\itap5 een\nestcell{\*\nesttableprops\trowd\cellx1000)"
                      R"(\nestrow}\pard twee\par)")
        << QStringLiteral("een twee");
    QTest::newRow("nestcell en nestrow buiten tabellen")
        << QByteArray(R"(een\nestcell twee\nestrow drie\par)") << QStringLiteral("een twee drie");
    QTest::newRow("afgebroken binnentabel")
        << QByteArray(R"(\trowd\cellx2000\pard\intbl\itap2 een\nestcell twee)")
        << QStringLiteral("een twee");
    QTest::newRow("cell en row binnen een binnentabel")
        << QByteArray(R"(\trowd\cellx2000\pard\intbl\itap2 een\cell twee\nestcell\row drie)")
        << QStringLiteral("een twee drie");
    // \itap values at the 32-bit maximum, negative, and too large for 32 bits; the text must still
    // be read in order.
    QTest::newRow("onzinnige itap")
        << QByteArray(R"(\pard\intbl\itap2147483647 een\nestcell\pard\intbl\itap-3 twee\cell)"
                      R"(\row\pard\itap99999999999 drie\nestrow\pard vier)")
        << QStringLiteral("een twee drie vier");
    QTest::newRow("eigenschappen voor de cellen")
        << QByteArray(R"(\pard\intbl\itap2{\*\nesttableprops\trowd\cellx10\nestrow}een\nestcell)"
                      R"(\row\pard twee)")
        << QStringLiteral("een twee");
    // The level rises to 3 and drops back to 1 fifty times inside one outer cell.
    QTest::newRow("dalende en stijgende niveaus")
        << QByteArray(R"(\trowd\cellx2000)" +
                      QByteArray(R"(\pard\intbl\itap3 een\pard\intbl twee )").repeated(50) +
                      R"(\cell\row)")
        << QStringLiteral("een twee ").repeated(50).trimmed();
    QTest::newRow("tekst in de rijeigenschappen")
        << QByteArray(R"(\pard\intbl\itap2 een\nestcell{\*\nesttableprops verborgen\cellx)"
                      R"(\nestrow}\pard twee)")
        << QStringLiteral("een twee");
}

namespace {

// Counts the tables on the deepest path and includes the frame itself when it is a table. The root
// frame is not a table, so it adds nothing.
int nestDiepte(QTextFrame* frame) {
    int diepste = 0;
    for (QTextFrame* kind : frame->childFrames())
        diepste = std::max(diepste, nestDiepte(kind));
    return diepste + (qobject_cast<QTextTable*>(frame) ? 1 : 0);
}

} // namespace

void TstRtfLezer::nestingBegrensd() {
    // Qt lays out every further level of nested tables about twice as slowly: a paragraph that
    // claims 40 levels gets the deepest level the reader builds, with its text.
    QTextDocument doc;
    leesRtf(rtf(R"(\pard\intbl\itap40 diep\nestcell\pard\intbl\itap8 acht\nestcell\pard na\par)"),
            doc);
    // The \itap40 paragraph must give no deeper nesting than the \itap8 one: 8 levels in all.
    QCOMPARE(nestDiepte(doc.rootFrame()), 8);
    QCOMPARE(doc.toPlainText().split(QRegularExpression(QStringLiteral("[^\\p{L}]+")),
                                     Qt::SkipEmptyParts),
             (QStringList{QStringLiteral("diep"), QStringLiteral("acht"), QStringLiteral("na")}));
}

void TstRtfLezer::beschadigdeNesting() {
    // No crash, and every word of the text in its order.
    QFETCH(QByteArray, inhoud);
    QFETCH(QString, woorden);
    QTextDocument doc;
    leesRtf(rtf(inhoud), doc);
    // Splits on anything that is not a letter, so only the words and their order are compared.
    const QStringList gelezen = doc.toPlainText().split(
        QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts);
    QCOMPARE(gelezen.join(QLatin1Char(' ')), woorden);
}

void TstRtfLezer::celgrensOverloop() {
    // A huge border followed by a negative one: the widths are computed without overflow (the
    // sanitizer build stops on signed overflow) and the text is read.
    const QByteArray bestand = rtfBestand("celgrens-overloop.rtf");
    QVERIFY(!bestand.isEmpty());
    QTextDocument doc;
    leesRtf(bestand, doc);
    QVERIFY(doc.toPlainText().contains(QStringLiteral("Na")));
    QTextTable* tabel = eersteTabel(doc);
    QVERIFY(tabel != nullptr);
    // Every column width must stay positive, even after a huge border followed by a negative one.
    for (const QTextLength& breedte : tabel->format().columnWidthConstraints())
        QVERIFY(breedte.rawValue() > 0);
}

void TstRtfLezer::legeAlineaInSamengevoegdeCel_data() {
    QTest::addColumn<QByteArray>("invoer");
    // In the hand-made row, the borders 1000, 2880 and 5760 give three columns. Row one's single
    // cell holds "l" and the other two positions are empty. Row two's first cell, 0-2880, spans
    // two columns and holds only an empty paragraph; M is in the third.
    QTest::addColumn<QString>("structuur");
    // An empty paragraph at the start of a cell that was merged over two columns: giving that
    // paragraph its format must keep the merge (Qt keeps the span in the same place), or the
    // table breaks and reading or laying it out crashes.
    QTest::newRow("met de hand")
        << rtf(R"(\trowd\cellx1000\pard\intbl l\cell\row)"
               R"(\trowd\cellx2880\cellx5760\pard\intbl\par\cell M\cell\row\pard Na\par)")
        << QStringLiteral("l||;+2|M");
    // The fuzz-found file gets an empty structure, so only the layout and span checks apply to it.
    QTest::newRow("gevonden door fuzz_rtf")
        << rtfBestand("fuzz-samengevoegde-cel-lege-alinea.rtf") << QString();
}

void TstRtfLezer::legeAlineaInSamengevoegdeCel() {
    QFETCH(QByteArray, invoer);
    QFETCH(QString, structuur);
    // Also fails when the fuzz sample file could not be read.
    QVERIFY(!invoer.isEmpty());
    QTextDocument doc;
    leesRtf(invoer, doc);
    // Setting a width forces layout, the step that must not crash on the merged cell.
    doc.setTextWidth(400);
    QVERIFY(doc.size().height() > 0); // laid out
    QTextTable* tabel = eersteTabel(doc);
    QVERIFY(tabel != nullptr);
    if (!structuur.isEmpty())
        QCOMPARE(tabellenStructuur(doc), structuur);
    // Every cell that begins somewhere covers exactly the grid positions that report it.
    for (int r = 0; r < tabel->rows(); ++r) {
        for (int k = 0; k < tabel->columns(); ++k) {
            const QTextTableCell cel = tabel->cellAt(r, k);
            QVERIFY(cel.isValid());
            // Each grid position must report a valid cell whose column range contains that
            // position.
            QVERIFY(k >= cel.column() && k < cel.column() + cel.columnSpan());
        }
    }
}

void TstRtfLezer::beschadigd_data() {
    QTest::addColumn<QByteArray>("invoer");
    QTest::addColumn<QString>("tekst");

    // Text after the closing brace of the document is still read.
    QTest::newRow("accolade te veel") << QByteArray("{\\rtf1 a}} b}}") << QStringLiteral("ab");
    QTest::newRow("witruimte na het einde")
        << QByteArray("{\\rtf1 a}  \t\r\n") << QStringLiteral("a");
    // Groups left open at the end of the input still give their text.
    QTest::newRow("accolades te weinig") << QByteArray("{\\rtf1 {{{\\b a") << QStringLiteral("a");
    QTest::newRow("alleen sluitaccolades") << QByteArray("{\\rtf1 }}}}}}x") << QStringLiteral("x");
    // A size of twenty digits, beyond any integer type.
    QTest::newRow("enorme lettergrootte")
        << QByteArray("{\\rtf1\\fs99999999999999999999 x}") << QStringLiteral("x");
    QTest::newRow("enorme unicode")
        << QByteArray("{\\rtf1 a\\u99999999999?b}") << QStringLiteral("ab");
    QTest::newRow("negatieve uc") << QByteArray("{\\rtf1\\uc-5\\u233 b}") << QStringLiteral("éb");
    // A \bin length past the end takes the rest of the input as data, leaving only "a".
    QTest::newRow("bin voorbij het einde")
        << QByteArray("{\\rtf1 a\\bin99999999999 xyz") << QStringLiteral("a");
    // A negative \bin takes no data, so "b" is read as text.
    QTest::newRow("negatieve bin") << QByteArray("{\\rtf1 a\\bin-5 b}") << QStringLiteral("ab");
    QTest::newRow("onzinnige celgrenzen")
        << QByteArray("{\\rtf1\\trowd\\cellx-99999\\cellx2147483647\\intbl x\\cell\\row}")
        << QStringLiteral("x");
    // \cell and \row with no row definition give only a break between "a" and "b".
    QTest::newRow("cel zonder tabel")
        << QByteArray("{\\rtf1 a\\cell\\row b}") << QStringLiteral("a\nb");
    // Two hundred cells in one row; this row is checked separately in beschadigd, not by its text.
    QTest::newRow("te veel cellen")
        << ("{\\rtf1\\intbl " + QByteArray("x\\cell ").repeated(200) + "\\row}") << QString();
    QTest::newRow("negatieve marges")
        << QByteArray("{\\rtf1\\li-99999999\\fi-99999999\\sb-5 x}") << QStringLiteral("x");
    // \' followed by non-hex characters keeps them as text; the final \'4 has only one digit and
    // gives nothing.
    QTest::newRow("ongeldige hex") << QByteArray("{\\rtf1 a\\'zzb\\'4}") << QStringLiteral("azzb");
    // A negative or unknown code page leaves \'e9 as é both times.
    QTest::newRow("ongeldige codepagina")
        << QByteArray("{\\rtf1\\ansicpg-7\\'e9\\ansicpg99999 \\'e9}") << QStringLiteral("éé");
    QTest::newRow("ontbrekende font en kleur")
        << QByteArray("{\\rtf1\\f99\\cf42\\cb-3 x}") << QStringLiteral("x");
    QTest::newRow("stuurtekens") << QByteArray(
                                        "{\\rtf1 a\\u65533?\\u-1?\\u-559?\\u-560?\\'01\\u8233?b}")
                                 << QStringLiteral("a\uFFFD\u2028b");
    // Hex data that does not decode as a picture leaves no object character behind.
    QTest::newRow("plaatje met onzin")
        << QByteArray("{\\rtf1 a{\\pict\\pngblip 89504e470d0a1a0a0000}b}") << QStringLiteral("ab");
    // A DIB too short to hold pixels also leaves no object character.
    QTest::newRow("lege dib") << QByteArray("{\\rtf1 a{\\pict\\dibitmap0 28000000}b}")
                              << QStringLiteral("ab");
    // A control word of 5000 letters is passed over and the text after it is read.
    QTest::newRow("lang stuurwoord")
        << ("{\\rtf1 \\" + QByteArray(5000, 'b') + "1 x}") << QStringLiteral("x");
    // A lone backslash at the very end gives nothing.
    QTest::newRow("afgekapt stuurwoord") << QByteArray("{\\rtf1 a\\") << QStringLiteral("a");
}

void TstRtfLezer::beschadigd() {
    QFETCH(QByteArray, invoer);
    QFETCH(QString, tekst);
    QTextDocument doc;
    leesRtf(invoer, doc);
    // 200 cells are capped at 64 columns. The last column's text starts with "xxx", so the surplus
    // cells' text ends up there.
    if (QByteArray(QTest::currentDataTag()) == "te veel cellen") {
        QTextTable* tabel = eersteTabel(doc);
        QVERIFY(tabel != nullptr);
        QCOMPARE(tabel->columns(), 64);
        QVERIFY(tabel->cellAt(0, 63).firstCursorPosition().block().text().startsWith(
            QStringLiteral("xxx")));
        return;
    }
    // Paragraphs and cells as single line breaks; other characters exactly as stored.
    QString gelezen = doc.toRawText();
    // Raw text keeps Qt's paragraph separators and its 0xFDD0/0xFDD1 frame marks. All three become
    // '\n', runs of breaks collapse, and the ends are trimmed, so each paragraph or cell boundary
    // reads as one '\n'. U+2028 is left as it is.
    gelezen.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    gelezen.replace(QChar(0xFDD0), QLatin1Char('\n'));
    gelezen.replace(QChar(0xFDD1), QLatin1Char('\n'));
    gelezen.replace(QRegularExpression(QStringLiteral("\n+")), QStringLiteral("\n"));
    while (gelezen.startsWith(QLatin1Char('\n')))
        gelezen.remove(0, 1);
    while (gelezen.endsWith(QLatin1Char('\n')))
        gelezen.chop(1);
    QCOMPARE(gelezen, tekst);
}

void TstRtfLezer::diepGenest() {
    const int diepte = 100000;
    // One hundred thousand nested groups; only the text before and after them is checked.
    const QByteArray invoer =
        "{\\rtf1 voor" + QByteArray(diepte, '{') + "diep" + QByteArray(diepte, '}') + " na}";
    QTextDocument doc;
    leesRtf(invoer, doc);
    QVERIFY(doc.toPlainText().startsWith(QStringLiteral("voor")));
    QVERIFY(doc.toPlainText().endsWith(QStringLiteral(" na")));
}

QTEST_MAIN(TstRtfLezer)
#include "tst_rtflezer.moc"
