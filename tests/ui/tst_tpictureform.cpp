// The picture editor: where a picture stands in the preview, the size labels, and reading a
// picture file by its content ("Openen", "Schoon", an unreadable file).

#include "support/modaaldialoog.h"
#include "support/scriptdialogen.h"

#include "core/stroom.h"
#include "ui/look/tpictureform.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kvp;
using namespace kvp::test;

namespace {

/// A picture of the given size in the given file format: left half red, right half blue.
QByteArray plaatjeBytes(QSize maat, const char* formaat) {
    // Pixels with x < width / 2 are red, so for an odd width the middle column stays blue. The
    // tests check (5, 5) red and (35, 25) blue on a 40 by 30 picture.
    QImage beeld(maat, QImage::Format_RGB32);
    beeld.fill(Qt::blue);
    for (int y = 0; y < maat.height(); ++y)
        for (int x = 0; x < maat.width() / 2; ++x)
            beeld.setPixel(x, y, qRgb(255, 0, 0));
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, formaat);
    return uit;
}

// Returns the text of the named QLabel. There is no null check, so a missing label crashes the
// test.
QString tekst(const Tpictureform& f, const char* label) {
    return f.findChild<QLabel*>(QLatin1String(label))->text();
}

} // namespace

// map_ holds the picture files returned by scripted file dialogs. Each test builds its own
// Tpictureform.
class TstTpictureform : public QObject {
    Q_OBJECT
    QTemporaryDir map_;

    // Writes the bytes under naam and returns the path for a scripted file dialog. The run stops
    // if the write fails or is short. Rows in onleesbaarLaatWerkkopie_data call it while the data
    // is built.
    QString schrijf(const QString& naam, const QByteArray& bytes) {
        const QString pad = map_.filePath(naam);
        QFile f(pad);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(pad));
        return pad;
    }

private slots:
    void plaatsing_data() {
        QTest::addColumn<QSize>("beeld");
        QTest::addColumn<QRect>("verwacht");
        // The preview is 289 by 305. Centring drops the half: (289 - 100) / 2 = 94.5 gives 94 and
        // (305 - 50) / 2 = 127.5 gives 127. Smaller pictures keep their own size.
        QTest::newRow("small, unscaled and centred") << QSize(100, 50) << QRect(94, 127, 100, 50);
        // 600/289 > 300/305: full width; 144.5 rounds to the even 144.
        QTest::newRow("wide") << QSize(600, 300) << QRect(0, 80, 289, 144);
        // 152.5 rounds to the even 152.
        QTest::newRow("tall") << QSize(300, 600) << QRect(68, 0, 152, 305);
        // As wide as the preview: not strictly smaller, so the scaled path.
        QTest::newRow("exactly the preview's width") << QSize(289, 100) << QRect(0, 102, 289, 100);
        // 578 / 289 = 610 / 305 = 2. Scaling to the height 305 gives the width 289, with no
        // offset.
        QTest::newRow("equal ratios take the height") << QSize(578, 610) << QRect(0, 0, 289, 305);
    }

    void plaatsing() {
        QFETCH(QSize, beeld);
        QFETCH(QRect, verwacht);
        Tpictureform f;
        // The picture and the target size are set first, and presenteer then lays out the preview
        // and the labels from both.
        f.zetBeeld(Beeld{tbitmap{plaatjeBytes(beeld, "BMP")}, std::nullopt});
        f.zetDoelmaat({188, 111});
        f.presenteer();
        QVERIFY(!f.paintBox1()->isHidden());
        QCOMPARE(f.paintBox1()->geometry(), verwacht);
        // Label5 and Label6 show the picture's own size, not its scaled size. Label7 and Label8
        // show the target size.
        QCOMPARE(tekst(f, "Label5"), QString::number(beeld.width()));
        QCOMPARE(tekst(f, "Label6"), QString::number(beeld.height()));
        QCOMPARE(tekst(f, "Label7"), QStringLiteral("188"));
        QCOMPARE(tekst(f, "Label8"), QStringLiteral("111"));
    }

    void leegToontPuntjesEnDoelmaat() {
        Tpictureform f;
        f.zetBeeld(Beeld{tbitmap{plaatjeBytes({50, 50}, "BMP")}, std::nullopt});
        f.zetDoelmaat({1280, 640});
        f.presenteer();
        // "Schoon" empties the picture, hides the preview and shows "..." for the picture size.
        // The target size labels keep their values.
        f.findChild<QPushButton*>(QStringLiteral("BitBtn5"))->click(); // "Schoon"
        QVERIFY(f.beeld().leeg());
        QVERIFY(f.paintBox1()->isHidden());
        QCOMPARE(tekst(f, "Label5"), QStringLiteral("..."));
        QCOMPARE(tekst(f, "Label6"), QStringLiteral("..."));
        QCOMPARE(tekst(f, "Label7"), QStringLiteral("1280"));
        QCOMPARE(tekst(f, "Label8"), QStringLiteral("640"));
    }

    // "Openen" keeps a BMP or JPEG file as its own bytes and turns any other picture into a BMP,
    // whatever the file's name says.
    void openenHerkentInhoud_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QByteArray>("bytes");
        // alsBytes means the stored field equals the file's bytes exactly. jpeg tells which of the
        // two fields must be filled.
        QTest::addColumn<bool>("alsBytes");
        QTest::addColumn<bool>("jpeg");
        QTest::newRow("BMP") << QStringLiteral("a.bmp") << plaatjeBytes({40, 30}, "BMP") << true
                             << false;
        QTest::newRow("JPEG with upper-case name")
            << QStringLiteral("B.JPG") << plaatjeBytes({40, 30}, "JPG") << true << true;
        // The content decides, not the name: JPEG bytes in a .bmp file are stored as a JPEG.
        QTest::newRow("JPEG named .bmp")
            << QStringLiteral("c.bmp") << plaatjeBytes({40, 30}, "JPG") << true << true;
        QTest::newRow("PNG") << QStringLiteral("d.png") << plaatjeBytes({40, 30}, "PNG") << false
                             << false;
        // PNG bytes in a .jpg file are converted to a BMP.
        QTest::newRow("PNG named .jpg")
            << QStringLiteral("e.jpg") << plaatjeBytes({40, 30}, "PNG") << false << false;
    }

    void openenHerkentInhoud() {
        QFETCH(QString, naam);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, alsBytes);
        QFETCH(bool, jpeg);
        ScriptDialogen d;
        d.antwoord(schrijf(naam, bytes));
        Tpictureform f;
        f.findChild<QPushButton*>(QStringLiteral("BitBtn4"))->click(); // "Openen"
        // A readable picture produces no message.
        QVERIFY(d.berichten().isEmpty());
        const Beeld& b = f.beeld();
        // Exactly one of the two forms is filled after a successful open.
        QCOMPARE(bool(b.jpg), jpeg);
        QCOMPARE(bool(b.bmp), !jpeg);
        const QByteArray opgeslagen = jpeg ? b.jpg->bytes : b.bmp->bytes;
        if (alsBytes) {
            QCOMPARE(opgeslagen, bytes);
        } else {
            // A BMP the guide file can carry: "BM", its headers measuring exactly these bytes.
            QVERIFY(opgeslagen.startsWith("BM"));
            // bmpLengte reads the length from the BMP headers. It must equal the whole byte array,
            // so no trailing bytes remain.
            QCOMPARE(bmpLengte(opgeslagen).value_or(-1), qint64(opgeslagen.size()));
            const QImage terug = QImage::fromData(opgeslagen, "BMP");
            QCOMPARE(terug.size(), QSize(40, 30));
            QCOMPARE(terug.pixelColor(5, 5), QColor(255, 0, 0));
            QCOMPARE(terug.pixelColor(35, 25), QColor(0, 0, 255));
        }
        QCOMPARE(tekst(f, "Label5"), QStringLiteral("40"));
        // 40 by 30 is smaller than the preview, so it is centred unscaled: (289 - 40) / 2 = 124.5
        // gives 124, and (305 - 30) / 2 = 137.5 gives 137.
        QCOMPARE(f.paintBox1()->geometry(), QRect(124, 137, 40, 30));
    }

    // A file that is no readable picture is reported and leaves the working picture as it was;
    // so does a cancelled file dialog.
    void onleesbaarLaatWerkkopie_data() {
        QTest::addColumn<QVariant>("antwoord");
        QTest::addColumn<bool>("melding");
        // Truncated to 20 and 60 bytes: files that exist but do not decode.
        QByteArray kapotteJpeg = plaatjeBytes({40, 30}, "JPG").left(20);
        QByteArray kapotteBmp = plaatjeBytes({40, 30}, "BMP").left(60);
        QTest::newRow("damaged JPEG")
            << QVariant(schrijf(QStringLiteral("k.jpg"), kapotteJpeg)) << true;
        QTest::newRow("cut-short BMP")
            << QVariant(schrijf(QStringLiteral("k.bmp"), kapotteBmp)) << true;
        QTest::newRow("text file")
            << QVariant(schrijf(QStringLiteral("t.bmp"), "geen plaatje")) << true;
        // A path inside the temporary folder that was never written.
        QTest::newRow("missing file") << QVariant(map_.filePath(QStringLiteral("weg.bmp"))) << true;
        // An empty answer is a cancelled file dialog. It must bring no message.
        QTest::newRow("dialog cancelled") << QVariant() << false;
    }

    void onleesbaarLaatWerkkopie() {
        QFETCH(QVariant, antwoord);
        QFETCH(bool, melding);
        ScriptDialogen d;
        d.antwoord(antwoord);
        Tpictureform f;
        const QByteArray oud = plaatjeBytes({100, 50}, "BMP");
        f.zetBeeld(Beeld{tbitmap{oud}, std::nullopt});
        f.presenteer();
        // Calls the "Openen" handler directly instead of clicking BitBtn4.
        f.BitBtn4Click();
        QCOMPARE(d.berichten().size(), melding ? 1 : 0);
        QVERIFY(f.beeld().bmp && !f.beeld().jpg);
        QCOMPARE(f.beeld().bmp->bytes, oud);
        // The preview keeps the old 100 by 50 placement, so no layout ran for the failed file.
        QCOMPARE(f.paintBox1()->geometry(), QRect(94, 127, 100, 50));
        // The file dialog's Windows-style filter lists the BMP files first, before its first '|'.
        QCOMPARE(d.vragen.first().bestand.filter.section(QLatin1Char('|'), 0, 0),
                 QStringLiteral("BMP bestanden"));
    }

    // The dialog as the commands use it: OK returns the working picture, Cancel nothing.
    void bewerkBeeldOkEnCancel() {
        // A picture that has only a JPEG, handed to the dialog as the start value.
        const Beeld oud{std::nullopt, tjpegplaatje{plaatjeBytes({30, 20}, "JPG")}};
        {
            BijModaal<Tpictureform> bij([](Tpictureform& f) {
                // The target size passed to bewerkBeeld reaches Label7 before the dialog is
                // driven.
                QCOMPARE(tekst(f, "Label7"), QStringLiteral("188"));
                f.findChild<QPushButton*>(QStringLiteral("BitBtn5"))->click();
                // "Schoon" then BitBtn3 returns a picture. An emptied picture is a result, not
                // nothing.
                f.findChild<QPushButton*>(QStringLiteral("BitBtn3"))->click();
            });
            const std::optional<Beeld> uit = bewerkBeeld(nullptr, oud, {188, 111});
            QVERIFY(bij.gezien);
            QVERIFY(uit && uit->leeg());
        }
        {
            BijModaal<Tpictureform> bij([](Tpictureform& f) {
                f.findChild<QPushButton*>(QStringLiteral("BitBtn5"))->click();
                // BitBtn2 returns nullopt, although "Schoon" had already emptied the working
                // picture.
                f.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
            });
            QVERIFY(!bewerkBeeld(nullptr, oud, {188, 111}));
            QVERIFY(bij.gezien);
        }
    }
};

QTEST_MAIN(TstTpictureform)
#include "tst_tpictureform.moc"
