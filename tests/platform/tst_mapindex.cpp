// The case-folded index of folders: its key agrees with Qt's case-insensitive comparison; its
// answers are those of reading the whole folder; a folder that settled is read once however many
// names are looked up in it, and read again when it changes; a folder that changed just before is
// read at every lookup, except within one operation (EenLezingPerMap).

#include "platform/mapindex.h"
#include "platform/paden.h"
#include "support/proefklok.h"
#include "support/tijdelijkeschijven.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kvp;
using kvp::test::ProefKlok;
using kvp::test::TijdelijkeSchijven;

namespace {

void maak(const QString& pad) {
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

/// What reading the whole folder gives: the first entry in listing order equal without regard
/// to case.
QString volledigGelezen(const QString& map, const QString& naam) {
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().compare(naam, Qt::CaseInsensitive) == 0)
            return it.fileName();
    }
    return {};
}

} // namespace

class TstMapIndex : public QObject {
    Q_OBJECT

private slots:
    void sleutelAlsVergelijking_data();
    void sleutelAlsVergelijking();
    void antwoordAlsVolledigeLezing();
    void recenteMapSteedsGelezen();
    void eenLezingBinnenEenBewerking();
};

void TstMapIndex::sleutelAlsVergelijking_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("ASCII") << "Data.TLX"
                           << "data.tlx";
    QTest::newRow("different") << "data1.tlx"
                               << "data.tlx";
    QTest::newRow("accents") << "\u00c9T\u00c9.txt"
                             << "\u00e9t\u00e9.TXT";
    QTest::newRow("accent against none") << "ete.txt"
                                         << "\u00e9t\u00e9.txt";
    QTest::newRow("final sigma") << "\u039f\u03a3"
                                 << "\u03bf\u03c2";
    QTest::newRow("sharp s is not ss") << "stra\u00dfe"
                                       << "STRASSE";
    QTest::newRow("dotted capital I") << "\u0130"
                                      << "i";
    QTest::newRow("Deseret") << "\U00010400x"
                             << "\U00010428X";
    QTest::newRow("lone surrogate") << QString(QChar(0xD801)) << QString(QChar(0xD801));
    QTest::newRow("lengths") << "a"
                             << "aa";
}

void TstMapIndex::sleutelAlsVergelijking() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QCOMPARE(hoofdletterSleutel(a) == hoofdletterSleutel(b),
             a.compare(b, Qt::CaseInsensitive) == 0);
}

void TstMapIndex::antwoordAlsVolledigeLezing() {
    QTemporaryDir tijdelijk;
    const QString map = tijdelijk.path();
    const QStringList namen = {QStringLiteral("data.tlx"),   QStringLiteral("DATA.TLX"),
                               QStringLiteral("Les1.RVF"),   QStringLiteral("\u00e9t\u00e9.txt"),
                               QStringLiteral(".verborgen"), QStringLiteral("Map")};
    for (const QString& naam : namen)
        naam == QLatin1String("Map") ? void(QDir(map).mkdir(naam)) : maak(map + u'/' + naam);
    // A minute later the folder has settled.
    ProefKlok klok(QDateTime::currentDateTime().addSecs(60));
    const QStringList vragen = {QStringLiteral("Data.tlx"),
                                QStringLiteral("LES1.rvf"),
                                QStringLiteral("\u00c9T\u00c9.TXT"),
                                QStringLiteral(".VERBORGEN"),
                                QStringLiteral("map"),
                                QStringLiteral("ontbreekt.txt")};
    const long long voor = mapIndexLezingen();
    for (const QString& vraag : vragen)
        QCOMPARE(zoekInMapZonderHoofdletters(map, vraag), volledigGelezen(map, vraag));
    // A settled folder is read once for all of them.
    QCOMPARE(mapIndexLezingen() - voor, 1);

    // A change shows at once: the folder is read again.
    maak(map + QStringLiteral("/Nieuw.txt"));
    QCOMPARE(zoekInMapZonderHoofdletters(map, QStringLiteral("NIEUW.TXT")),
             QStringLiteral("Nieuw.txt"));
    klok.verzet(60000);
    QCOMPARE(zoekInMapZonderHoofdletters(map, QStringLiteral("DATA.tlx")),
             volledigGelezen(map, QStringLiteral("DATA.tlx")));
    QFile::remove(map + QStringLiteral("/Les1.RVF"));
    QCOMPARE(zoekInMapZonderHoofdletters(map, QStringLiteral("les1.rvf")), QString());
    QCOMPARE(zoekInMapZonderHoofdletters(map + QStringLiteral("/geen"), QStringLiteral("x")),
             QString());
}

void TstMapIndex::recenteMapSteedsGelezen() {
    // Just written: each lookup reads the folder, as a change in the same tick of the file
    // system's clock would not show in its times.
    QTemporaryDir tijdelijk;
    maak(tijdelijk.path() + QStringLiteral("/a.txt"));
    const long long voor = mapIndexLezingen();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(zoekInMapZonderHoofdletters(tijdelijk.path(), QStringLiteral("A.TXT")),
                 QStringLiteral("a.txt"));
    QCOMPARE(mapIndexLezingen() - voor, 3);
}

void TstMapIndex::eenLezingBinnenEenBewerking() {
    TijdelijkeSchijven schijven;
    for (int i = 0; i < 200; ++i)
        schijven.maakBestand('C', QStringLiteral("Les/bestand%1.tlx").arg(i));
    const long long voor = mapIndexLezingen();
    {
        EenLezingPerMap bewerking;
        for (int i = 0; i < 200; ++i)
            QCOMPARE(hostPath("C:\\LES\\BESTAND" + std::to_string(i) + ".TLX"),
                     schijven.schijf('C') + QStringLiteral("/Les/bestand%1.tlx").arg(i));
    }
    // C:\ and C:\Les, once each.
    QCOMPARE(mapIndexLezingen() - voor, 2);
    // Outside the operation the folder, still recent, is read again.
    QCOMPARE(hostPath("C:\\LES\\BESTAND0.TLX"),
             schijven.schijf('C') + QStringLiteral("/Les/bestand0.tlx"));
    QCOMPARE(mapIndexLezingen() - voor, 4);
}

QTEST_MAIN(TstMapIndex)
#include "tst_mapindex.moc"
