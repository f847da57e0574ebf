// Hostile guide files: item counts that promise more than the file holds must not make the
// reader allocate out of proportion before it notices. The peak memory of this process is
// measured around each read.

#include "core/gidsbestand.h"
#include "platform/fout.h"
#include "support/vijandigegidsen.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kvp;
using namespace kvp::test;

class TestVijandigeGidsen : public QObject {
    Q_OBJECT

private slots:
    void geheugenInVerhoudingTotHetBestand_data();
    void geheugenInVerhoudingTotHetBestand();
};

void TestVijandigeGidsen::geheugenInVerhoudingTotHetBestand_data() {
    QTest::addColumn<QByteArray>("bestand");
    const qint64 mb = 1024 * 1024;
    QTest::newRow("geneste koppen, 8 MB") << genesteKoppen(8 * mb);
    QTest::newRow("geneste koppen van versie 1, 8 MB") << genesteKoppen(8 * mb, 1);
    QTest::newRow("brede boom, 8 MB") << bredeBoom(8 * mb);
    QTest::newRow("brede boom van versie 1, 8 MB") << bredeBoom(8 * mb, 1);
    QTest::newRow("reservebom, 4 MB") << reserveBom(4 * mb);
    QTest::newRow("reservebom, 32 MB") << reserveBom(32 * mb);
}

void TestVijandigeGidsen::geheugenInVerhoudingTotHetBestand() {
    QFETCH(QByteArray, bestand);
    if (piekGeheugen() < 0)
        QSKIP("het geheugengebruik van het proces is hier niet te lezen");
    // The file is read from disk, as Open does: its bytes are not held in memory by the test.
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("vijandig.kvp"));
    {
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bestand), bestand.size());
    }
    const qint64 grootte = bestand.size();
    bestand = QByteArray();

    herstelPiek();
    const qint64 voor = huidigGeheugen();
    try {
        openGids(("Z:" + pad.toStdString()), {});
        QFAIL("een afgekapt bestand werd gelezen");
    } catch (const LeesFout&) {
    }
    const qint64 erbij = piekGeheugen() - voor;
    qInfo("%s: bestand %.1f MB, piek %.1f MB erbij (%.1f x het bestand)", QTest::currentDataTag(),
          grootte / 1048576.0, erbij / 1048576.0, double(erbij) / double(grootte));
    // Every item the reader makes needs a whole item record in the file; what one item takes in
    // memory is a bounded multiple of that.
    QVERIFY2(erbij < 20 * grootte, qPrintable(QStringLiteral("%1 bytes erbij").arg(erbij)));
}

QTEST_GUILESS_MAIN(TestVijandigeGidsen)
#include "tst_vijandigegidsen.moc"
