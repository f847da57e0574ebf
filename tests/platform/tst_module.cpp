// Loading modules: the program's own modules give their tables; a module that is not there, or a
// library that is not a module, gives no table and says why instead of failing later.

#include "platform/module.h"

#include <QTest>

using namespace kvp;

class TstModule : public QObject {
    Q_OBJECT
private slots:
    void laden_data();
    void laden();
};

void TstModule::laden_data() {
    QTest::addColumn<QString>("naam");
    QTest::addColumn<bool>("geladen");
    QTest::addColumn<QString>("inDeFout");
    QTest::newRow("internet en zip") << "kvp_internetzip" << true << QString();
    QTest::newRow("afdrukken") << "kvp_afdrukken" << true << QString();
    QTest::newRow("niet aanwezig") << "kvp_bestaatniet" << false << "libkvp_bestaatniet.so";
    QTest::newRow("geen module") << "Qt6Core" << false << "kvpModuleTabel";
}

void TstModule::laden() {
    QFETCH(QString, naam);
    QFETCH(bool, geladen);
    QFETCH(QString, inDeFout);
    const GeladenModule module = laadModule(naam.toUtf8().constData());
    QCOMPARE(module.tabel != nullptr, geladen);
    if (geladen) {
        QVERIFY2(module.fout.isEmpty(), qPrintable(module.fout));
        // Loading again gives the same table: the module stays loaded once.
        QCOMPARE(laadModule(naam.toUtf8().constData()).tabel, module.tabel);
    } else {
        QVERIFY2(module.fout.contains(inDeFout), qPrintable(module.fout));
    }
}

QTEST_GUILESS_MAIN(TstModule)
#include "tst_module.moc"
