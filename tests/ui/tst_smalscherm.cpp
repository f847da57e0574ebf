// The main window on screens 799, 800 and 801 pixels wide: on a screen exactly 800 pixels wide
// its first activation hides sixteen of the comment editor's tool buttons. A screen's width is
// fixed for the life of a program, so each row runs this program again on an offscreen screen of
// that width, shows the main window there as the program does, and reads back which tool
// buttons of the item panel are hidden.

#include "support/scriptdialogen.h"

#include "ui/main/itempaneel.h"
#include "ui/main/tstarterform.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <cstdio>

using namespace kvp;

namespace {

/// Set in the environment of the program run for one width.
constexpr char kindVariabele[] = "KVP_SMAL_SCHERM";

/// In the program run for one width: the main window shown and activated as at a real start in
/// author mode; prints "scherm <width>" and then the names of the hidden tool buttons of the item
/// panel, one per line. Any question to the user is printed to stderr and fails the run.
int toonVerborgenKnoppen() {
    test::ScriptDialogen dialogen;
    TstarterForm venster;
    venster.zetArgumenten({QStringLiteral("ZEVANT")});
    venster.show();
    if (!QTest::qWaitFor([&] { return venster.gestart(); }, 60000)) {
        std::fputs("the first activation did not run\n", stderr);
        return 2;
    }
    QStringList uit{QStringLiteral("scherm %1").arg(venster.screen()->geometry().width())};
    QStringList verborgen;
    for (QToolBar* band : venster.itemPaneel()->findChildren<QToolBar*>())
        for (QAction* a : band->actions())
            if (QWidget* knop = band->widgetForAction(a); knop && !a->isVisible())
                verborgen << knop->objectName();
    verborgen.sort();
    uit << verborgen;
    std::fputs(qPrintable(uit.join(QLatin1Char('\n')) + QLatin1Char('\n')), stdout);
    for (const QString& vraag : dialogen.berichten())
        std::fprintf(stderr, "question: %s\n", qPrintable(vraag));
    return dialogen.vragen.isEmpty() ? 0 : 1;
}

} // namespace

class TstSmalScherm : public QObject {
    Q_OBJECT
private slots:
    void knoppenPerSchermbreedte_data() {
        QTest::addColumn<int>("breedte");
        QTest::addColumn<QStringList>("verborgen");
        QStringList smal{QStringLiteral("ToolButton14"), QStringLiteral("ToolButton15"),
                         QStringLiteral("ToolButton16"), QStringLiteral("ToolButton23"),
                         QStringLiteral("ToolButton24"), QStringLiteral("ToolButton25"),
                         QStringLiteral("ToolButton26"), QStringLiteral("ToolButton29"),
                         QStringLiteral("ToolButton44"), QStringLiteral("ToolButton48"),
                         QStringLiteral("ToolButton52"), QStringLiteral("ToolButton55"),
                         QStringLiteral("ToolButton56"), QStringLiteral("ToolButton58"),
                         QStringLiteral("ToolButton59"), QStringLiteral("ToolButton9")};
        smal.sort();
        QTest::newRow("799") << 799 << QStringList();
        QTest::newRow("800") << 800 << smal;
        QTest::newRow("801") << 801 << QStringList();
    }

    void knoppenPerSchermbreedte() {
        QFETCH(int, breedte);
        QFETCH(QStringList, verborgen);
        QTemporaryDir map;
        QVERIFY(map.isValid());
        QFile instelling(map.filePath(QStringLiteral("scherm.json")));
        QVERIFY(instelling.open(QIODevice::WriteOnly));
        instelling.write(QStringLiteral(R"({"screens": [{"name": "smal", "x": 0, "y": 0, )"
                                        R"("width": %1, "height": 600, "logicalDpi": 96}]})")
                             .arg(breedte)
                             .toUtf8());
        instelling.close();

        QProcess kind;
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"),
                        QStringLiteral("offscreen:configfile=") + instelling.fileName());
        omgeving.insert(QLatin1String(kindVariabele), QStringLiteral("1"));
        kind.setProcessEnvironment(omgeving);
        kind.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(kind.waitForFinished(-1));
        const QByteArray fout = kind.readAllStandardError();
        QVERIFY2(kind.exitStatus() == QProcess::NormalExit && kind.exitCode() == 0,
                 fout.constData());
        QStringList regels = QString::fromUtf8(kind.readAllStandardOutput())
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!regels.isEmpty());
        QCOMPARE(regels.takeFirst(), QStringLiteral("scherm %1").arg(breedte));
        QCOMPARE(regels, verborgen);
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kindVariabele))
        return toonVerborgenKnoppen();
    TstSmalScherm test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smalscherm.moc"
