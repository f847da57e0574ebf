// The field encodings of the guide file: exact bytes, counts checked against what is left, and
// the self-delimiting BMP reader.

#include "core/gidsbestand.h"
#include "core/stroom.h"
#include "platform/fout.h"
#include "support/voorbeeldgids.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTest>
#include <cstring>

using namespace kvp;
using namespace kvp::test;

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the spaces that group the bytes
// are ignored.
QByteArray hex(const char* tekst) {
    return QByteArray::fromHex(tekst);
}

// Copies v in host byte order and does no bounds check, so op + 4 must lie within b.
void zet32(QByteArray& b, int op, std::uint32_t v) {
    std::memcpy(b.data() + op, &v, 4);
}

/// A BMP image with an arbitrary header size, put together by hand.
QByteArray bmpMetKop(int kopGrootte, int breedte, int hoogte, int bits, int compressie, int maskers,
                     int kleuren, int pixelBytes, int beeldGrootte = 0) {
    // The pixel offset is the 14-byte file header, plus the info header, the mask bytes and four
    // bytes per palette entry. For example, 40-byte header bitfields give 14 + 40 + 12 = 66.
    const int begin = 14 + kopGrootte + maskers + kleuren * 4;
    // The filler 0x11 stands for the masks, palette and pixels. The header fields are overwritten
    // below.
    QByteArray b(begin + pixelBytes, '\x11');
    b[0] = 'B';
    b[1] = 'M';
    // The standard BMP layout: total size at 2, pixel offset at 10, header size at 14, width at
    // 18, height at 22, planes at 26, bits at 28, compression at 30, image size at 34. Resolution
    // and colour counts are zeroed.
    zet32(b, 2, b.size());
    zet32(b, 6, 0);
    zet32(b, 10, begin);
    zet32(b, 14, kopGrootte);
    zet32(b, 18, breedte);
    zet32(b, 22, std::uint32_t(hoogte));
    b[26] = 1;
    b[27] = 0;
    b[28] = char(bits);
    b[29] = 0;
    zet32(b, 30, compressie);
    zet32(b, 34, beeldGrootte);
    zet32(b, 38, 0);
    zet32(b, 42, 0);
    zet32(b, 46, 0);
    zet32(b, 50, 0);
    // The extra fields of the larger V4 and V5 headers are zeroed, so the filler does not turn
    // them into masks or colour-space data.
    if (kopGrootte > 40)
        for (int i = 54; i < 14 + kopGrootte; ++i)
            b[i] = 0;
    return b;
}

// A bitmap with the 12-byte core header, 16-bit dimensions and 3-byte palette entries. Each row is
// padded to four bytes. For example, 9 pixels at 24 bits give (216 + 31) / 32 * 4 = 28 bytes. At 8
// bits the pixels start at 14 + 12 + 768 = 794.
QByteArray kernBmp(int breedte, int hoogte, int bits) {
    const int kleuren = bits <= 8 ? 1 << bits : 0;
    const int rij = (breedte * bits + 31) / 32 * 4;
    const int begin = 14 + 12 + kleuren * 3;
    QByteArray b(begin + rij * hoogte, '\x22');
    b[0] = 'B';
    b[1] = 'M';
    zet32(b, 2, b.size());
    zet32(b, 6, 0);
    zet32(b, 10, begin);
    zet32(b, 14, 12);
    // Only the low byte of each dimension is written, so width and height must be below 256.
    b[18] = char(breedte);
    b[19] = 0;
    b[20] = char(hoogte);
    b[21] = 0;
    b[22] = 1;
    b[23] = 0;
    b[24] = char(bits);
    b[25] = 0;
    return b;
}

} // namespace

class TestStroom : public QObject {
    Q_OBJECT

private slots:
    void bytesVanVelden_data();
    void bytesVanVelden();
    void negatieveTekstLengteLeestLeeg();
    void vasteVeldenLezen();
    void lettertypeStijlEnPitch();
    void tekortGeeftLeesFoutMetVeldnaam_data();
    void tekortGeeftLeesFoutMetVeldnaam();
    void leesVanApparaatInStukken();
    void schrijvenNaarApparaatGeeftDezelfdeBytes();
    void jpegZonderLengteInVersie5En6();
    void bitmapNeemtPreciesEenAfbeelding_data();
    void bitmapNeemtPreciesEenAfbeelding();
    void bitmapFouten_data();
    void bitmapFouten();
    void gidsMetOnleesbareBitmap();
    void bitmapSchrijvenLaatAanhangselWeg();
    void gecomprimeerdeBitmapWordtOngecomprimeerdGeschreven_data();
    void gecomprimeerdeBitmapWordtOngecomprimeerdGeschreven();
};

// Every row writes fields with SchrijfStroom and gives the exact bytes expected. A text is a
// 4-byte little-endian length followed by its bytes, with no terminator. So "abc" is 03000000
// 616263.
void TestStroom::bytesVanVelden_data() {
    QTest::addColumn<QByteArray>("geschreven");
    QTest::addColumn<QByteArray>("verwacht");

    auto tekst = [](const std::string& t) {
        SchrijfStroom s;
        schrijftekst(s, t);
        return s.neemBytes();
    };
    QTest::newRow("lege tekst") << tekst("") << hex("00000000");
    QTest::newRow("abc") << tekst("abc") << hex("03000000 616263");
    // The byte E9 is written unchanged. Texts are not re-encoded.
    QTest::newRow("windows-1252 byte blijft byte") << tekst("caf\xE9") << hex("04000000 636166E9");
    {
        SchrijfStroom s;
        // An empty text block is only its zero length.
        tRVF{}.schrijfnaar(s);
        QTest::newRow("leeg tekstblok") << s.neemBytes() << hex("00000000");
    }
    {
        SchrijfStroom s;
        // The expected bytes give the font layout. First come the name length and the name, then
        // the style (vet is 1), the height (-16 for these 12 points), the pitch and the colour,
        // each as four bytes.
        schrijffont(s, tlettertype::punten("Arial", 12, tlettertype::vet));
        QTest::newRow("Arial 12 vet")
            << s.neemBytes() << hex("05000000 417269616C 01000000 F0FFFFFF 00000000 08000080");
    }
    {
        SchrijfStroom s;
        // The date is an 8-byte double, a number is 4 bytes, a flag is 1 byte and a colour is 4
        // bytes, each in little-endian order.
        s.schrijfdatumtijd(50000.0);
        s.schrijfgetal(-2);
        s.schrijfvlag(true);
        s.schrijfvlag(false);
        s.schrijfkleur(0x80000008);
        QTest::newRow("datum, getal, vlaggen, kleur")
            << s.neemBytes() << hex("00000000006AE840 FEFFFFFF 01 00 08000080");
    }
}

void TestStroom::bytesVanVelden() {
    QFETCH(QByteArray, geschreven);
    QFETCH(QByteArray, verwacht);
    // Comparing the spaced hex forms makes a failure print bytes that can be read.
    QCOMPARE(geschreven.toHex(' '), verwacht.toHex(' '));
}

// A negative length reads as an empty text and uses only its four length bytes, as position 4
// shows. The next field then starts at byte 5. A text block with length -16 behaves the same way.
void TestStroom::negatieveTekstLengteLeestLeeg() {
    const QByteArray data = hex("FFFFFFFF 78 02000000 6869");
    LeesStroom s(data);
    QCOMPARE(leestekst(s, "a"), std::string());
    QCOMPARE(s.positie(), 4);
    s.slaOver(1, "x", "x");
    QCOMPARE(leestekst(s, "b"), std::string("hi"));
    QVERIFY(s.opEinde());

    const QByteArray blob = hex("F0FFFFFF");
    LeesStroom b(blob);
    QVERIFY(tRVF::uitStroom(b, "blok").leeg());
    QCOMPARE(b.positie(), 4);
}

void TestStroom::vasteVeldenLezen() {
    const QByteArray data = hex("00000000006AE840 FEFFFFFF 00 01 7F 08000080");
    LeesStroom s(data);
    QCOMPARE(s.leesdatumtijd("d"), 50000.0);
    QCOMPARE(s.leesgetal("g"), -2);
    QCOMPARE(s.leesvlag("v0"), false);
    QCOMPARE(s.leesvlag("v1"), true);
    QCOMPARE(s.leesvlag("v7f"), true); // any value other than 0 is true
    QCOMPARE(s.leeskleur("k"), tkleur(0x80000008));
    QVERIFY(s.opEinde());
}

// The pitch 0x85 is written as 0x85 & 0x7F = 5. Its field starts after the length (4), "Arial"
// (5), the style and the height (8), which is byte 17.
void TestStroom::lettertypeStijlEnPitch() {
    tlettertype f{"Arial", 15, -16, 0x85, 0x123456};
    SchrijfStroom w;
    schrijffont(w, f);
    const QByteArray bytes = w.neemBytes();
    // The pitch is masked with 0x7F on writing.
    QCOMPARE(bytes.mid(4 + 5 + 8, 4).toHex(), QByteArray("05000000"));
    LeesStroom s(bytes);
    const tlettertype terug = leesfont(s, "f");
    QCOMPARE(terug.stijl, 15);
    QCOMPARE(terug.naam, std::string("Arial"));
    QCOMPARE(terug.hoogte, -16);
    QCOMPARE(terug.pitch, 5);
    QCOMPARE(terug.kleur, tkleur(0x123456));

    // Reading keeps only the four style bits and the low byte of the pitch.
    const QByteArray ruw = hex("01000000 41 FFFFFFFF F0FFFFFF 34120000 00000000");
    // A style of FFFFFFFF reads back as 15, and a pitch of 0x1234 reads back as 0x34.
    LeesStroom r(ruw);
    const tlettertype g = leesfont(r, "f");
    QCOMPARE(g.stijl, 15);
    QCOMPARE(g.pitch, 0x34);
}

// In each row there are too few bytes for the requested field. The details begin with the kind and
// name of the field and contain the byte where reading stopped.
void TestStroom::tekortGeeftLeesFoutMetVeldnaam_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("soort");
    QTest::addColumn<QString>("verwacht");
    QTest::newRow("getal van drie bytes") << hex("010203") << "getal"
                                          << "het getal van veld 'veld'";
    QTest::newRow("tekst langer dan de rest") << hex("05000000 6162") << "tekst"
                                              << "de tekst van veld 'veld'";
    QTest::newRow("lengte van de tekst afgekapt") << hex("0500") << "tekst"
                                                  << "de lengte van de tekst van veld 'veld'";
    // A length of 0x7FFFFFFF with two bytes left fails as a text that is too long, because the
    // length is checked against the bytes that remain.
    QTest::newRow("tekst van 2 GB") << hex("FFFFFF7F 6162") << "tekst"
                                    << "de tekst van veld 'veld'";
    QTest::newRow("tekstblok van 2 GB") << hex("FFFFFF7F 00") << "blok"
                                        << "het tekstblok van veld 'veld'";
    // The name "A", style, height and pitch are complete, but only two of the four colour bytes
    // remain.
    QTest::newRow("lettertype zonder kleur")
        << hex("01000000 41 00000000 F0FFFFFF 00000000 0800") << "font"
        << "de kleur van veld 'veld'";
    QTest::newRow("datum van vier bytes") << hex("00000000") << "datum"
                                          << "de datum van veld 'veld'";
    QTest::newRow("lege stroom") << QByteArray() << "vlag"
                                 << "de vlag van veld 'veld'";
}

// Reads one field of the kind named by soort. Reaching QFAIL means that no LeesFout was thrown.
void TestStroom::tekortGeeftLeesFoutMetVeldnaam() {
    QFETCH(QByteArray, data);
    QFETCH(QString, soort);
    QFETCH(QString, verwacht);
    LeesStroom s(data);
    try {
        if (soort == QLatin1String("getal"))
            s.leesgetal("veld");
        else if (soort == QLatin1String("tekst"))
            leestekst(s, "veld");
        else if (soort == QLatin1String("blok"))
            tRVF::uitStroom(s, "veld");
        else if (soort == QLatin1String("font"))
            leesfont(s, "veld");
        else if (soort == QLatin1String("datum"))
            s.leesdatumtijd("veld");
        else
            s.leesvlag("veld");
        QFAIL("geen LeesFout");
    } catch (const LeesFout& f) {
        // The user reads that the file is damaged; the field and the byte are the detail.
        QCOMPARE(f.melding(), meldingBeschadigd());
        QVERIFY2(f.details().startsWith(verwacht), qPrintable(f.details()));
        QVERIFY2(f.details().contains(QStringLiteral("bij byte")), qPrintable(f.details()));
    }
}

// Writes 3000 number and text pairs. It adds 200 KiB blocks at i = 7, 1007 and 2007, and a 400x300
// 24-bit bitmap at 2000. It then reads everything back through a QBuffer. The pattern i*31 makes a
// misplaced chunk of a block show up.
void TestStroom::leesVanApparaatInStukken() {
    // Small fields around pieces larger than the device window, read from a device.
    SchrijfStroom w;
    QByteArray groot(200 * 1024, '\0');
    for (int i = 0; i < groot.size(); ++i)
        groot[i] = char(i * 31);
    for (int i = 0; i < 3000; ++i) {
        w.schrijfgetal(i);
        schrijftekst(w, "tekst " + std::to_string(i));
        if (i % 1000 == 7)
            tRVF{groot}.schrijfnaar(w);
        if (i == 2000)
            w.schrijf(maakBmp(400, 300, 24));
    }
    const QByteArray alles = w.neemBytes();
    QBuffer apparaat;
    apparaat.setData(alles);
    QVERIFY(apparaat.open(QIODevice::ReadOnly));
    // The second argument is the byte count the stream expects from the device.
    LeesStroom s(apparaat, alles.size());
    for (int i = 0; i < 3000; ++i) {
        QCOMPARE(s.leesgetal("i"), i);
        QCOMPARE(leestekst(s, "t"), "tekst " + std::to_string(i));
        if (i % 1000 == 7)
            QCOMPARE(tRVF::uitStroom(s, "b").bytes, groot);
        if (i == 2000)
            QCOMPARE(tbitmap::uitStroom(s, "bmp").bytes, maakBmp(400, 300, 24));
    }
    QVERIFY(s.opEinde());
    QCOMPARE(s.positie(), alles.size());

    // A device that holds fewer bytes than announced gives a read error, not garbage.
    QBuffer kort;
    kort.setData(alles.left(100));
    QVERIFY(kort.open(QIODevice::ReadOnly));
    // The full size is announced but only 100 bytes are there. Within 30 text reads this must
    // become a LeesFout.
    LeesStroom k(kort, alles.size());
    QVERIFY_THROWS_EXCEPTION(LeesFout, for (int i = 0; i < 30; ++i) leestekst(k, "t"));
}

void TestStroom::schrijvenNaarApparaatGeeftDezelfdeBytes() {
    QByteArray groot(100 * 1024, 'x');
    auto schrijfAlles = [&](SchrijfStroom& s) {
        for (int i = 0; i < 5000; ++i) {
            // Each pass writes two 4-byte numbers. After pass 2500 the block adds its 4-byte
            // length plus 102400 bytes. So pass 2501 starts at 2501 * 8 + 102404.
            QCOMPARE(s.positie(), qint64(i) * 8 + (i > 2500 ? groot.size() + 4 : 0));
            s.schrijfgetal(i);
            if (i == 2500)
                tRVF{groot}.schrijfnaar(s);
            s.schrijfgetal(-i);
        }
    };
    SchrijfStroom geheugen;
    schrijfAlles(geheugen);
    QBuffer apparaat;
    QVERIFY(apparaat.open(QIODevice::WriteOnly));
    SchrijfStroom s(apparaat);
    schrijfAlles(s);
    // klaar is called before the device contents are compared.
    s.klaar();
    QCOMPARE(apparaat.data(), geheugen.bytes());
    // neemBytes hands over the bytes and resets the memory stream, as the position of 0 on the
    // next line shows.
    QCOMPARE(geheugen.neemBytes(), apparaat.data());
    QCOMPARE(geheugen.positie(), 0);
}

// For versions 5 and 6 a JPEG has no length prefix, and the reader takes exactly the JPEG's own
// bytes. From version 7, store writes a form after which the number 77 is still read correctly.
void TestStroom::jpegZonderLengteInVersie5En6() {
    const QByteArray jpeg = maakJpeg(50, 9);
    for (int versie : {5, 6}) {
        LeesStroom s(jpeg);
        s.versie = versie;
        QCOMPARE(tjpegplaatje::uitStroom(s, "j").bytes, jpeg);
        QVERIFY(s.opEinde());
    }
    SchrijfStroom w;
    tjpegplaatje{jpeg}.store(w);
    w.schrijfgetal(77);
    const QByteArray geschreven = w.bytes();
    LeesStroom s(geschreven);
    s.versie = 7;
    QCOMPARE(tjpegplaatje::uitStroom(s, "j").bytes, jpeg);
    QCOMPARE(s.leesgetal("na"), 77);
}

// One row for each bitmap variant, including negative heights for top-down images. The reader must
// find each image's exact length.
void TestStroom::bitmapNeemtPreciesEenAfbeelding_data() {
    QTest::addColumn<QByteArray>("bmp");
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        QTest::addRow("%d bits", bits) << maakBmp(13, 5, bits);
        QTest::addRow("%d bits van boven naar beneden", bits) << maakBmp(7, -6, bits);
    }
    QTest::newRow("kernkop 1 bit") << kernBmp(9, 4, 1);
    QTest::newRow("kernkop 8 bits") << kernBmp(9, 4, 8);
    QTest::newRow("kernkop 24 bits") << kernBmp(9, 4, 24);
    // Compression 3 with 12 mask bytes after a 40-byte header. Ten 16-bit pixels make 20 bytes per
    // row, for 3 rows.
    QTest::newRow("bitvelden achter een kop van 40") << bmpMetKop(40, 10, 3, 16, 3, 12, 0, 20 * 3);
    QTest::newRow("alfa-bitvelden achter een kop van 40")
        << bmpMetKop(40, 10, 3, 32, 6, 16, 0, 40 * 3);
    QTest::newRow("V4-kop met maskers") << bmpMetKop(108, 6, 2, 32, 3, 0, 0, 24 * 2);
    QTest::newRow("V5-kop") << bmpMetKop(124, 6, 2, 24, 0, 0, 0, 20 * 2);
    QTest::newRow("V4-kop met kleurentabel") << bmpMetKop(108, 6, 2, 8, 0, 0, 256, 8 * 2);
    // For RLE8 the stored image size of 37 gives the length of the pixel data.
    QTest::newRow("RLE8 met opgegeven grootte") << bmpMetKop(40, 100, 100, 8, 1, 0, 256, 37, 37);
    {
        // clrUsed smaller than the full table.
        QByteArray b = bmpMetKop(40, 4, 4, 8, 0, 0, 3, 16);
        // Offset 46 is the used-colour count. Three entries put the pixels at 14 + 40 + 12 = 66.
        zet32(b, 46, 3);
        QTest::newRow("kleinere kleurentabel") << b;
    }
    {
        // A pixel offset of 0 is not plausible: the headers give the offset instead.
        QByteArray b = maakBmp(5, 5, 24);
        zet32(b, 10, 0);
        QTest::newRow("pixelbegin 0") << b;
    }
    {
        // A pixel offset beyond the stored file size and the headers' offset is not plausible,
        // however many bytes follow in the stream.
        QByteArray b = maakBmp(5, 3, 24);
        zet32(b, 10, 310);
        QTest::newRow("pixelbegin voorbij het bestand") << b;
    }
    {
        // A gap between the colour table and the pixels: the stored offset is used.
        QByteArray b = maakBmp(4, 4, 24);
        // Six zero bytes go after the 40-byte header, and the offset of 60 says that the pixels
        // start after them.
        b.insert(54, QByteArray(6, '\0'));
        zet32(b, 10, 60);
        QTest::newRow("ruimte voor de pixels") << b;
    }
}

// bmpLengte must give the whole size from the data alone. Stored before a 1000-byte text, the
// bitmap must take exactly its own bytes, so the text still reads whole.
void TestStroom::bitmapNeemtPreciesEenAfbeelding() {
    QFETCH(QByteArray, bmp);
    QCOMPARE(bmpLengte(bmp), std::optional<qint64>(bmp.size()));
    // What follows the image in the stream stays for the next field.
    const std::string daarna(1000, 'x');
    SchrijfStroom w;
    w.schrijf(bmp);
    schrijftekst(w, daarna);
    const QByteArray geschreven = w.bytes();
    LeesStroom s(geschreven);
    QCOMPARE(tbitmap::uitStroom(s, "bmp").bytes, bmp);
    QCOMPARE(leestekst(s, "na"), daarna);
    QVERIFY(s.opEinde());
}

void TestStroom::bitmapFouten_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("waarom");
    QTest::newRow("geen BM") << QByteArray("XM") + maakBmp(3, 3, 24).mid(2)
                             << "begint niet met \"BM\"";
    QTest::newRow("leeg") << QByteArray() << "begint niet met \"BM\"";
    // Thirty bytes end inside the info header.
    QTest::newRow("afgekapte kop") << maakBmp(3, 3, 24).left(30) << "de kop ontbreekt";
    // A 30x30 24-bit image needs far more than 200 bytes.
    QTest::newRow("afgekapte pixels") << maakBmp(30, 30, 24).left(200) << "kon niet worden gelezen";
    // Compression 1 with an image size of 0 leaves the length of the pixel data unknown.
    QTest::newRow("RLE zonder grootte")
        << bmpMetKop(40, 10, 10, 8, 1, 0, 256, 10) << "zonder opgegeven grootte";
    // 41 is not one of the known header sizes.
    QTest::newRow("onbekende kop") << bmpMetKop(41, 3, 3, 24, 0, 0, 0, 36) << "onbekende kop";
    QTest::newRow("2 bits per beeldpunt")
        << bmpMetKop(40, 3, 3, 2, 0, 0, 4, 12) << "bits per beeldpunt";
    QTest::newRow("negatieve breedte") << bmpMetKop(40, -3, 3, 24, 0, 0, 0, 36) << "breedte";
    // Pixels compressed as JPEG inside a BMP: the platform's BMP codec cannot decode them, so
    // the writer could never store them uncompressed.
    QTest::newRow("JPEG-compressie")
        << bmpMetKop(40, 5, 3, 24, 4, 0, 0, 48, 48) << "gecomprimeerd en kan niet worden gelezen";
    {
        QByteArray b = maakBmp(3, 3, 24);
        // The maximum width and a huge height describe far more pixels than the data holds.
        zet32(b, 18, 0x7FFFFFFF);
        zet32(b, 22, 0x80000000);
        QTest::newRow("reusachtige afmetingen") << b << "groter dan het bestand";
    }
}

// Every bitmap error shows the general damaged-file message. The details name the bitmap field and
// contain the reason from the row.
void TestStroom::bitmapFouten() {
    QFETCH(QByteArray, data);
    QFETCH(QString, waarom);
    LeesStroom s(data);
    try {
        tbitmap::uitStroom(s, "beeldLinksBmp");
        QFAIL("geen LeesFout");
    } catch (const LeesFout& f) {
        QCOMPARE(f.melding(), meldingBeschadigd());
        QVERIFY2(f.details().startsWith(QStringLiteral("de bitmap van veld 'beeldLinksBmp'")),
                 qPrintable(f.details()));
        QVERIFY2(f.details().contains(waarom), qPrintable(f.details()));
    }
}

void TestStroom::gidsMetOnleesbareBitmap() {
    // Found by fuzz_leesgids: a guide whose header picture is a JPEG-compressed BMP read, and
    // saving it failed. A guide that reads must be written again.
    QFile f(QStringLiteral(KVP_SOURCE_DIR "/fuzz/corpus/fuzz_leesgids/bitmap-jpeg-compressie.kvp"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Either outcome passes. The file may fail to read with the JPEG-compression detail, or, if it
    // reads, writing it must give bytes. Other outcomes of the read are not checked.
    try {
        const GeopendeGids gelezen = openGidsUitGeheugen(bytes, {});
        if (gelezen.uitkomst == LeesUitkomst::gelezen)
            QVERIFY(!gidsAlsBytes(*gelezen.gids).isEmpty());
    } catch (const LeesFout& fout) {
        QVERIFY2(
            fout.details().contains(QStringLiteral("gecomprimeerd en kan niet worden gelezen")),
            qPrintable(fout.details()));
    }
}

// Writing keeps only the bitmap's own length and drops what follows, and bitmapUitBestand trims in
// the same way. A bitmap cut short fails on reading, while bytes that are not a bitmap, or a
// cut-off bitmap, fail on writing.
void TestStroom::bitmapSchrijvenLaatAanhangselWeg() {
    const QByteArray bmp = maakBmp(6, 6, 8);
    SchrijfStroom w;
    tbitmap{bmp + "aanhangsel"}.schrijfnaar(w);
    QCOMPARE(w.bytes(), bmp);
    QCOMPARE(bitmapUitBestand(bmp + "xyz").bytes, bmp);
    QVERIFY_THROWS_EXCEPTION(LeesFout, bitmapUitBestand(bmp.left(60)));
    SchrijfStroom v;
    QVERIFY_THROWS_EXCEPTION(SchrijfFout, tbitmap{QByteArray("geen bitmap")}.schrijfnaar(v));
    QVERIFY_THROWS_EXCEPTION(SchrijfFout, tbitmap{bmp.left(100)}.schrijfnaar(v));
}

// In the RLE8 row the first row of pixels is four pixels of colour 1. The RLE4 row starts with
// four pixels alternating colours 1 and 2.
void TestStroom::gecomprimeerdeBitmapWordtOngecomprimeerdGeschreven_data() {
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("compressie");
    QTest::addColumn<QByteArray>("pixels");
    // 4 x 2 pixels. RLE8: runs of (count, index); "0 0" ends a row, "0 1" the picture.
    QTest::newRow("RLE8") << 8 << 1
                          << QByteArray::fromHex("0401"
                                                 "0000"
                                                 "0202"
                                                 "0203"
                                                 "0000"
                                                 "0001");
    // RLE4: runs of (count, two indexes that alternate).
    QTest::newRow("RLE4") << 4 << 2
                          << QByteArray::fromHex("0412"
                                                 "0000"
                                                 "0433"
                                                 "0000"
                                                 "0001");
}

// Builds a compressed bitmap with a full palette and decodes it with QImage for reference. After
// writing, the compression field must be 0, the header must give the length, the pixels must
// match, and reading back must return the written bytes unchanged.
void TestStroom::gecomprimeerdeBitmapWordtOngecomprimeerdGeschreven() {
    QFETCH(int, bits);
    QFETCH(int, compressie);
    QFETCH(QByteArray, pixels);
    const int kleuren = 1 << bits;
    QByteArray bmp =
        bmpMetKop(40, 4, 2, bits, compressie, 0, kleuren, int(pixels.size()), int(pixels.size()));
    // Each colour component is masked to a byte, so the entries stay valid for a 256-colour
    // palette.
    for (int i = 0; i < kleuren; ++i) // colour i: blue i*10, green i*20, red i*30
        zet32(bmp, 54 + 4 * i,
              std::uint32_t(((i * 30) & 0xFF) << 16 | ((i * 20) & 0xFF) << 8 | ((i * 10) & 0xFF)));
    // The RLE data replaces the filler at the pixel start. The lengths are equal, so the file size
    // does not change.
    bmp.replace(54 + 4 * kleuren, pixels.size(), pixels);
    const QImage voor = QImage::fromData(bmp, "BMP");
    QVERIFY(!voor.isNull());

    SchrijfStroom w;
    tbitmap{bmp}.schrijfnaar(w);
    const QByteArray geschreven = w.bytes();
    QCOMPARE(geschreven.left(2), QByteArray("BM"));
    std::uint32_t opgeslagenCompressie;
    std::memcpy(&opgeslagenCompressie, geschreven.constData() + 30, 4);
    QCOMPARE(opgeslagenCompressie, 0u);
    // The header alone now gives the length, and the pixels are the same.
    QCOMPARE(bmpLengte(geschreven), std::optional<qint64>(geschreven.size()));
    const QImage na = QImage::fromData(geschreven, "BMP");
    QCOMPARE(na.size(), voor.size());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            QCOMPARE(na.pixel(x, y), voor.pixel(x, y));
    LeesStroom s(geschreven);
    QCOMPARE(tbitmap::uitStroom(s, "bmp").bytes, geschreven);
}

QTEST_GUILESS_MAIN(TestStroom)
#include "tst_stroom.moc"
