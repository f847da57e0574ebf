// The Windows-1252 codec and the 8-bit case rules built on it.

#include "platform/ansi.h"
#include "platform/paden.h"

#include <QTest>

using namespace kvp;

class TstAnsi : public QObject {
    Q_OBJECT
private slots:
    void elkeByteOverleeftHeenEnTerug();
    void bytesNaarUnicode_data();
    void bytesNaarUnicode();
    void onbekendeTekensWordenVraagteken_data();
    void onbekendeTekensWordenVraagteken();
    void hoofdletters_data();
    void hoofdletters();
};

// Every byte decodes to exactly one UTF-16 unit and encodes back unchanged, including the five
// bytes Windows-1252 leaves undefined.
void TstAnsi::elkeByteOverleeftHeenEnTerug() {
    std::string alle;
    for (int b = 0; b < 256; ++b)
        alle.push_back(static_cast<char>(b));
    const QString tekst = fromAnsi(alle);
    QCOMPARE(tekst.size(), 256);
    QVERIFY(toAnsi(tekst) == alle);
}

void TstAnsi::bytesNaarUnicode_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("teken");
    QTest::newRow("euro") << 0x80 << 0x20AC;
    // Those undefined bytes pass through as the C1 code point of the same number, rather than
    // becoming '?'.
    QTest::newRow("onbepaald 81") << 0x81 << 0x0081;
    QTest::newRow("onbepaald 8D") << 0x8D << 0x008D;
    QTest::newRow("onbepaald 8F") << 0x8F << 0x008F;
    QTest::newRow("onbepaald 90") << 0x90 << 0x0090;
    QTest::newRow("onbepaald 9D") << 0x9D << 0x009D;
    QTest::newRow("enkel aanhalingsteken") << 0x91 << 0x2018;
    QTest::newRow("gedachtestreep") << 0x96 << 0x2013;
    QTest::newRow("Y trema") << 0x9F << 0x0178;
    QTest::newRow("harde spatie") << 0xA0 << 0x00A0;
    QTest::newRow("e accent") << 0xE9 << 0x00E9;
    QTest::newRow("nul") << 0x00 << 0x0000;
}

void TstAnsi::bytesNaarUnicode() {
    QFETCH(int, byte);
    QFETCH(int, teken);
    const std::string b(1, static_cast<char>(byte));
    const QString t = fromAnsi(b);
    QCOMPARE(t.size(), 1);
    QCOMPARE(int(t[0].unicode()), teken);
}

void TstAnsi::onbekendeTekensWordenVraagteken_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QByteArray>("bytes");
    // Encoding turns any character without a byte into '?'. That includes U+0080, because byte 80
    // belongs to the euro sign. A character outside the basic plane, a surrogate pair in UTF-16,
    // gives one '?', not two.
    QTest::newRow("A macron") << QStringLiteral("x\u0100y") << QByteArray("x?y");
    QTest::newRow("C1 80 heeft geen eigen byte") << QStringLiteral("\u0080") << QByteArray("?");
    QTest::newRow("buiten het basisvlak: een teken")
        << QString::fromUcs4(U"a\U0001F600b") << QByteArray("a?b");
    QTest::newRow("euro en trema") << QStringLiteral("\u20AC\u00EB") << QByteArray("\x80\xEB");
}

void TstAnsi::onbekendeTekensWordenVraagteken() {
    QFETCH(QString, tekst);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(toAnsi(tekst)), bytes);
}

// Case pairs come from the Windows-1252 table: accented letters, the 8A/9A, 8C/9C and 8E/9E pairs,
// and FF with 9F. The division and multiplication signs, sharp s and micro sign have no partner
// and stay as they are.
void TstAnsi::hoofdletters_data() {
    QTest::addColumn<QByteArray>("klein");
    QTest::addColumn<QByteArray>("groot");
    QTest::newRow("ascii") << QByteArray("begin1.kvp") << QByteArray("BEGIN1.KVP");
    QTest::newRow("accenten") << QByteArray("\xE9\xE0\xFE") << QByteArray("\xC9\xC0\xDE");
    QTest::newRow("s z oe met haakje") << QByteArray("\x9A\x9E\x9C") << QByteArray("\x8A\x8E\x8C");
    QTest::newRow("y trema") << QByteArray("\xFF") << QByteArray("\x9F");
    QTest::newRow("rekentekens blijven") << QByteArray("\xF7\xD7") << QByteArray("\xF7\xD7");
    QTest::newRow("ringel-s en mu blijven") << QByteArray("\xDF\xB5") << QByteArray("\xDF\xB5");
}

void TstAnsi::hoofdletters() {
    QFETCH(QByteArray, klein);
    QFETCH(QByteArray, groot);
    const std::string k = klein.toStdString();
    const std::string g = groot.toStdString();
    // Both directions are checked per row. sameText must ignore case, yet still fail when the
    // lengths differ.
    QCOMPARE(QByteArray::fromStdString(upperCase(k)), groot);
    QCOMPARE(QByteArray::fromStdString(lowerCase(g)), klein);
    QVERIFY(sameText(k, g));
    QVERIFY(!sameText(k, g + "x"));
}

QTEST_APPLESS_MAIN(TstAnsi)
#include "tst_ansi.moc"
