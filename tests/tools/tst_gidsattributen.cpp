// The guide's attributes: read-only marking of its files and the expiry date.

#include "core/boomwandelingen.h"
#include "core/gidsbestand.h"
#include "platform/datumtijd.h"
#include "platform/paden.h"
#include "support/proefklok.h"
#include "support/tijdelijkeschijven.h"
#include "tools/einddatum.h"

#include <QTest>
#include <sys/stat.h>

using namespace kvp;
using namespace kvp::test;

namespace {

// Returns the permission bits of a host file, including set-id and sticky bits (mask 07777). It
// returns 0 when stat fails, so a missing file fails every comparison with a real mode.
mode_t modus(const QString& host) {
    struct stat st {};
    if (::stat(QFile::encodeName(host).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

} // namespace

class TestGidsattributen : public QObject {
    Q_OBJECT

private slots:
    void alleenLezenEnTerugHoudtAndereBits_data();
    void alleenLezenEnTerugHoudtAndereBits();
    void einddatumHoudtTijdVanDeDag_data();
    void einddatumHoudtTijdVanDeDag();
    void verlopenGidsOpentLeeg();
};

void TestGidsattributen::alleenLezenEnTerugHoudtAndereBits_data() {
    QTest::addColumn<uint>("begin");
    QTest::addColumn<uint>("alleenLezen");
    // Only write bits are removed: 02751 loses the owner's 0200 and keeps set-group-id and
    // execute, giving 02551.
    QTest::newRow("program with set-group-id") << 02751u << 02551u;
    QTest::newRow("group may write") << 0664u << 0444u;
    QTest::newRow("private") << 0600u << 0400u;
}

void TestGidsattributen::alleenLezenEnTerugHoudtAndereBits() {
    QFETCH(uint, begin);
    QFETCH(uint, alleenLezen);
    TijdelijkeSchijven schijven;
    const QString host = schijven.maakBestand('C', QStringLiteral("les/data.tlx"), "x");
    // The file named as the item's association is set to 0644 and must keep that mode, whatever is
    // marked read-only.
    const QString web = schijven.maakBestand('C', QStringLiteral("les/www.site.htm"), "x");
    QVERIFY(::chmod(QFile::encodeName(host).constData(), mode_t(begin)) == 0);
    QVERIFY(::chmod(QFile::encodeName(web).constData(), 0644) == 0);
    tstartplanning g;
    g.gidsMap = "C:\\les\\";
    g.wortel->kinderen[0]->telloxBestand = "data.tlx";
    g.wortel->kinderen[0]->associatieBestand = "www.site.htm";
    // A web address and a file that does not exist are also listed; marking must skip them without
    // failing.
    g.wortel->kinderen[0]->beeldGeluidBestand = "http://example.org/a.wav";
    g.wortel->kinderen[0]->kaartBestand = "ontbreekt.map";

    zetalleenlezen(g, true);
    QCOMPARE(uint(modus(host)), alleenLezen);
    QCOMPARE(uint(modus(web)), 0644u);
    zetalleenlezen(g, false);
    // Writable again: the owner may write; every other bit is as it was.
    QCOMPARE(uint(modus(host)), alleenLezen | 0200u);
    // Worked through for 0664: read-only gives 0444 and writable gives 0644, so group write stays
    // off, as 0664 & ~0222 = 0444 = 0644 & ~0222.
    QCOMPARE(uint(modus(host)) & ~0222u, begin & ~0222u);
}

void TestGidsattributen::einddatumHoudtTijdVanDeDag_data() {
    QTest::addColumn<double>("voor");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<double>("na");
    // Day numbers count from 1899-12-30 as day 0, with the time of day as the fraction. The
    // default ends on a whole day, 47485 for 2030-01-02.
    QTest::newRow("default, midnight") << geldigTotStandaard << QDate(2030, 1, 2) << 47485.0;
    QTest::newRow("time of day kept") << 45000.75 << QDate(1900, 1, 1) << 2.75;
    // Before day 0 the time of day keeps the day's sign: day -1 with a quarter day gives -1.25,
    // not -0.75.
    QTest::newRow("before day 0") << 10.25 << QDate(1899, 12, 29) << -1.25;
}

void TestGidsattributen::einddatumHoudtTijdVanDeDag() {
    QFETCH(double, voor);
    QFETCH(QDate, datum);
    QFETCH(double, na);
    tstartplanning g;
    g.geldigTot = voor;
    zetEinddatum(g, datum);
    QCOMPARE(g.geldigTot, na);
    // Reading back gives the date alone, without the kept time of day.
    QCOMPARE(einddatum(g), datum);
}

void TestGidsattributen::verlopenGidsOpentLeeg() {
    // The clock is fixed one minute before the end of the 14th, a day after the expiry date
    // written below.
    ProefKlok klok(QDateTime(QDate(2026, 12, 14), QTime(23, 59)));
    TijdelijkeSchijven schijven;
    schijven.maakMap('C', QStringLiteral("les"));
    tstartplanning g;
    g.volledigPad = g.bestandsnaam = "C:\\les\\oud.kvp";
    g.kopRegel1 = "Mijn gids";
    g.wortel->kinderen[0]->naam = "Les 1";
    zetEinddatum(g, QDate(2026, 12, 13));
    schrijfgids(g);

    QStringList meldingen;
    // An expired guide is reported once through the message callback. It opens as a default guide,
    // not as the stored one: titles, first item and expiry all equal a fresh guide.
    const GeopendeGids open =
        openGids("C:\\les\\oud.kvp", [&](const QString& m) { meldingen << m; });
    QCOMPARE(open.uitkomst, LeesUitkomst::verlopen);
    QCOMPARE(meldingen, QStringList{QStringLiteral("This student guide is out of date")});
    const tstartplanning leeg;
    QCOMPARE(open.gids->kopRegel1, leeg.kopRegel1);
    QCOMPARE(open.gids->wortel->kinderen[0]->naam, leeg.wortel->kinderen[0]->naam);
    QCOMPARE(open.gids->geldigTot, geldigTotStandaard);

    // An expiry moment still ahead opens the guide itself.
    zetEinddatum(g, QDate(2026, 12, 15));
    schrijfgids(g);
    QCOMPARE(openGids("C:\\les\\oud.kvp", [](const QString&) {}).uitkomst, LeesUitkomst::gelezen);
}

QTEST_GUILESS_MAIN(TestGidsattributen)
#include "tst_gidsattributen.moc"
