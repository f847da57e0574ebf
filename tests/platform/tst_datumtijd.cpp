// Date-times as day counts from 30 December 1899, local time.

#include "platform/datumtijd.h"

#include <QTest>

using namespace kvp;

class TstDatumtijd : public QObject {
    Q_OBJECT
private slots:
    void dagtelling_data();
    void dagtelling();
    void ongeldigeWaarden();
    void nuLigtTussenTweeMetingen();
    void geinstalleerdeKlok();
};

void TstDatumtijd::dagtelling_data() {
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<double>("dagen");
    // Builds a date-time without a time spec, which is local time.
    auto lokaal = [](int j, int m, int d, int u, int min, int s = 0, int ms = 0) {
        return QDateTime(QDate(j, m, d), QTime(u, min, s, ms));
    };
    QTest::newRow("nulpunt") << lokaal(1899, 12, 30, 0, 0) << 0.0;
    QTest::newRow("middag van dag nul") << lokaal(1899, 12, 30, 12, 0) << 0.5;
    // 31 December 1899 is day 1, so 1 January 1900 is day 2.
    QTest::newRow("1 januari 1900") << lokaal(1900, 1, 1, 0, 0) << 2.0;
    QTest::newRow("drempeldatum") << lokaal(2003, 10, 6, 0, 0) << 37900.0;
    // 18 of 24 hours gives a fraction of 0.75.
    QTest::newRow("zes uur avonds") << lokaal(2003, 10, 6, 18, 0) << 37900.75;
    // Before day zero the time of day is subtracted: 29 December is day -1, and 06:00 adds -0.25,
    // giving -1.25 rather than -0.75.
    QTest::newRow("voor het nulpunt") << lokaal(1899, 12, 29, 6, 0) << -1.25;
    // 29 February 2024 is day 45351; 23:59:59.999 is 86399999 of the 86400000 milliseconds in a
    // day.
    QTest::newRow("milliseconde") << lokaal(2024, 2, 29, 23, 59, 59, 999)
                                  << 45351.0 + 86399999.0 / 86400000.0;
}

void TstDatumtijd::dagtelling() {
    QFETCH(QDateTime, moment);
    QFETCH(double, dagen);
    // The conversion is checked in both directions, so each row must survive a round trip exactly.
    QCOMPARE(naarDatumTijd(moment), dagen);
    QCOMPARE(vanDatumTijd(dagen), moment);
    // the same moment given in UTC counts in local time all the same
    QCOMPARE(naarDatumTijd(moment.toUTC()), dagen);
}

// NaN, infinity and a count far past any date all give an invalid QDateTime instead of a wrapped
// value.
void TstDatumtijd::ongeldigeWaarden() {
    QVERIFY(!vanDatumTijd(std::numeric_limits<double>::quiet_NaN()).isValid());
    QVERIFY(!vanDatumTijd(std::numeric_limits<double>::infinity()).isValid());
    QVERIFY(!vanDatumTijd(1e300).isValid());
    // a fraction that rounds up to the next midnight gives that midnight
    QCOMPARE(vanDatumTijd(2.9999999999), QDateTime(QDate(1900, 1, 2), QTime(0, 0)));
    // The same rounding holds below zero: -0.9999999999 rounds to -1, midnight of 29 December.
    QCOMPARE(vanDatumTijd(-0.9999999999), QDateTime(QDate(1899, 12, 29), QTime(0, 0)));
}

void TstDatumtijd::nuLigtTussenTweeMetingen() {
    const double voor = naarDatumTijd(QDateTime::currentDateTime());
    const double moment = nu();
    const double na = naarDatumTijd(QDateTime::currentDateTime());
    // The bounds are inclusive, since all three readings can fall in the same millisecond.
    QVERIFY(voor <= moment && moment <= na);
}

void TstDatumtijd::geinstalleerdeKlok() {
    const QDateTime vast(QDate(2003, 10, 6), QTime(18, 0));
    // installeerKlok hands back the clock it replaces; an empty Klok stands for the system clock.
    const Klok systeem = installeerKlok([vast] { return vast; });
    QVERIFY(!systeem); // none was installed: the system clock
    QCOMPARE(nu(), 37900.75);
    QCOMPARE(nu(), 37900.75); // it stands still
    // Installing an empty Klok brings back the system clock, so nu() moves on past the fixed 2003
    // moment.
    installeerKlok({});
    const double voor = naarDatumTijd(QDateTime::currentDateTime());
    const double moment = nu();
    QVERIFY(voor <= moment && moment > 37900.75);
}

QTEST_APPLESS_MAIN(TstDatumtijd)
#include "tst_datumtijd.moc"
