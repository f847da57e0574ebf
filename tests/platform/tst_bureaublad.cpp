// The desktop as a registry: quoting in a desktop entry's Exec key, a user's own mimeapps.list
// kept when Kolverpad adds its defaults, and extensions of one type registered one at a time
// adding up in its MIME package. On a fresh user account without display or session bus.

#include "platform/bureaublad.h"
#include "platform/paden.h"
#include "support/tijdelijkbureaublad.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kvp;
using kvp::test::TijdelijkBureaublad;

namespace {

// Reads the whole file, or gives an empty array when it cannot be opened, so a file that was never
// written compares as empty rather than stopping the test.
QByteArray lees(const QString& naam) {
    QFile f(naam);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders first, because the test home starts empty. A failed open is recorded
// as a test failure and leaves only this helper, without writing.
void schrijf(const QString& naam, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(naam).path());
    QFile f(naam);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

} // namespace

class TstBureaublad : public QObject {
    Q_OBJECT

private slots:
    // Maps Z to the root, so the program names given to registreer as "Z:\..." have a host path;
    // cleanup empties the map again so no later test inherits it.
    void init() { setDriveMap({{'Z', QStringLiteral("/")}}); }
    void cleanup() { setDriveMap({}); }

    // The argument column holds the raw path and inBestand the exact text expected in the Exec
    // line.
    void execArgument_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("inBestand");
        // What the entry file holds: quoting of the Exec rules, then the general escape of
        // backslashes in a value.
        QTest::newRow("gewoon") << QStringLiteral("/usr/bin/kvp") << QStringLiteral("/usr/bin/kvp");
        // A space forces the whole argument into double quotes, with nothing escaped inside.
        QTest::newRow("spatie") << QStringLiteral("/opt/Les bouwer/a b")
                                << QStringLiteral("\"/opt/Les bouwer/a b\"");
        // One backslash ends up as four: Exec quoting makes it two, and the value escape doubles
        // each of those.
        QTest::newRow("backslash") << QStringLiteral("/a\\b") << QStringLiteral("\"/a\\\\\\\\b\"");
        // The quote becomes \" under Exec quoting, then the value escape doubles that backslash,
        // giving \\" inside the quotes.
        QTest::newRow("aanhalingsteken")
            << QStringLiteral("/a\"b") << QStringLiteral("\"/a\\\\\"b\"");
        // The dollar is escaped like the quote: \$ first, then \\$.
        QTest::newRow("dollar") << QStringLiteral("/$HOME") << QStringLiteral("\"/\\\\$HOME\"");
        // A percent sign is doubled so that %f in a path is not read as a field code; no other
        // reserved character is present, so no quotes are added.
        QTest::newRow("procent") << QStringLiteral("/100%f") << QStringLiteral("/100%%f");
        // The apostrophe needs quoting, but inside double quotes it takes no backslash.
        QTest::newRow("apostrof") << QStringLiteral("/it's") << QStringLiteral("\"/it's\"");
        // A null argument still gives a pair of quotes, so the argument stays on the command line
        // as an empty word.
        QTest::newRow("leeg") << QString() << QStringLiteral("\"\"");
    }
    void execArgument() {
        QFETCH(QString, argument);
        QFETCH(QString, inBestand);
        QCOMPARE(kvp::execArgument(argument), inBestand);
    }

    // Puts every special character at once into a real entry, followed by the %f field code, and
    // lets desktop-file-validate judge it. It must exit with 0 and print nothing; its output and
    // errors become the failure message.
    void quotingAanvaardDoorDesktopFileValidate() {
        TijdelijkBureaublad bureaublad;
        const QString entry = bureaublad.home() + QStringLiteral("/proef.desktop");
        schrijf(entry,
                (QStringLiteral("[Desktop Entry]\nType=Application\nName=Proef\nExec=") +
                 kvp::execArgument(QStringLiteral("/opt/a b/$x\\\"y'%")) + QStringLiteral(" %f\n"))
                    .toUtf8());
        const auto u = TijdelijkBureaublad::draai(QStringLiteral("desktop-file-validate"), {entry});
        QVERIFY2(u.code == 0 && u.uit.isEmpty(), qPrintable(u.uit + u.fout));
    }

    // Registering Kolverpad must change only the default of its own type and leave the user's
    // other lines in place.
    void eigenMimeappsBlijft() {
        TijdelijkBureaublad bureaublad;
        const QString lijst = bureaublad.configMap() + QStringLiteral("/mimeapps.list");
        schrijf(lijst, "[Added Associations]\n"
                       "text/plain=eigen-editor.desktop;\n"
                       "\n"
                       "[Default Applications]\n"
                       "text/plain=eigen-editor.desktop\n"
                       "application/x-kolverpad=ander.desktop\n");
        // xdg-mime names only a default whose entry exists.
        schrijf(bureaublad.dataMap() + QStringLiteral("/applications/eigen-editor.desktop"),
                "[Desktop Entry]\nType=Application\nName=Eigen editor\nExec=true %f\n"
                "MimeType=text/plain;\n");
        // The program is given as a Windows name on drive Z, which init maps to the host root.
        BureaubladRegister reg(QStringLiteral("/usr/bin/kvp"));
        reg.registreer({{"Z:\\usr\\bin\\kolverpad", ".kvp", "KVPfile", "Kolverpad"}});
        // Compared byte for byte: only application/x-kolverpad moves from ander.desktop to
        // kolverpad.desktop. The sections, their order, the blank line and the text/plain lines
        // stay as the user wrote them.
        QCOMPARE(QString::fromUtf8(lees(lijst)),
                 QStringLiteral("[Added Associations]\n"
                                "text/plain=eigen-editor.desktop;\n"
                                "\n"
                                "[Default Applications]\n"
                                "text/plain=eigen-editor.desktop\n"
                                "application/x-kolverpad=kolverpad.desktop\n"));
        // The desktop's own query must still report the user's editor as the text/plain default.
        const auto standaard = TijdelijkBureaublad::draai(
            QStringLiteral("xdg-mime"),
            {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
        QCOMPARE(standaard.uit, QStringLiteral("eigen-editor.desktop"));
    }

    // Two separate registrations of one type must add up in a single package: .tlx, then .TRE with
    // .tlx repeated.
    void extensiesTellenOp() {
        TijdelijkBureaublad bureaublad;
        BureaubladRegister reg(QStringLiteral("/usr/bin/kvp"));
        reg.registreer({{"Z:\\opt\\Tellox\\TELLOX.EXE", ".tlx", "TELLOX", ""}});
        reg.registreer({{"Z:\\opt\\Tellox\\TELLOX.EXE", ".TRE", "TELLOX", ""},
                        {"Z:\\opt\\Tellox\\TELLOX.EXE", ".tlx", "TELLOX", ""}});
        // The package file name and the MIME type checked below both carry "TELLOX" in lower case.
        const QByteArray pakket =
            lees(bureaublad.dataMap() + QStringLiteral("/mime/packages/kolverpad-tellox.xml"));
        // Exactly two globs: the repeated .tlx adds no second glob, and the second call does not
        // drop the first extension.
        QCOMPARE(pakket.count("<glob "), 2);
        // Files whose case differs from the registered extensions, such as b.tre for .TRE and
        // C.TLX for .tlx, must still resolve to the type.
        for (const char* bestand : {"a.tlx", "b.tre", "C.TLX"}) {
            const QString naam = bureaublad.home() + QLatin1Char('/') + QLatin1String(bestand);
            schrijf(naam, "data");
            const auto type = TijdelijkBureaublad::draai(
                QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("filetype"), naam});
            QCOMPARE(type.uit, QStringLiteral("application/x-tellox"));
        }
    }

    // Drive Q is not in the map set by init, so the Tellox entry gets no desktop file. The
    // Breinveld entry in the same call is still registered, leaving exactly one file.
    void programmaOpGeenSchijfWordtOvergeslagen() {
        TijdelijkBureaublad bureaublad;
        BureaubladRegister reg(QStringLiteral("/usr/bin/kvp"));
        reg.registreer({{"Q:\\Tellox\\TELLOX.EXE", ".tlx", "TELLOX", ""},
                        {"Z:\\opt\\Brein\\BREINVELD.exe", ".brm", "Breinveld", ""}});
        const QDir toepassingen(bureaublad.dataMap() + QStringLiteral("/applications"));
        QCOMPARE(toepassingen.entryList({QStringLiteral("*.desktop")}),
                 QStringList{QStringLiteral("kolverpad-breinveld.desktop")});
    }
};

// Runs without a QApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstBureaublad)
#include "tst_bureaublad.moc"
