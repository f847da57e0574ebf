// The text editor opens an .rvf document named as the program's first argument at its first
// activation. The program's arguments are fixed when the application object is made, so this
// test program makes its own: "<program> <folder>/Notes.RVF".

#include "richtext/eigenformaat.h"
#include "support/scriptdialogen.h"
#include "ui/editor/richviewacties.h"
#include "ui/editor/rveditor.h"
#include "ui/editor/trichviewform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kvp;

namespace {

QTemporaryDir* map = nullptr;

// A document as the editor writes it.
const char* document =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
    "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
    "<html><head><meta name=\"qrichtext\" content=\"1\" /><meta charset=\"utf-8\" /></head>"
    "<body><p>Uit de opdrachtregel</p></body></html>\n";

} // namespace

class TstEditorStart : public QObject {
    Q_OBJECT
private slots:
    void eersteActiveringLaadtHetArgument();
    void overzichtLaadtHetArgumentNiet();
};

void TstEditorStart::eersteActiveringLaadtHetArgument() {
    test::ScriptDialogen dialogen;
    Trichviewform& venster = tekstverwerker();
    QVERIFY(venster.eersteActivering());
    QVERIFY(venster.editor()->toPlainText().isEmpty());
    venster.show();
    QVERIFY(!venster.eersteActivering());
    QCOMPARE(venster.editor()->toPlainText(), QStringLiteral("Uit de opdrachtregel"));
    QCOMPARE(venster.windowTitle(), QStringLiteral("notes.rvf- RVF editor"));
    QVERIFY(!venster.editor()->document()->isModified());
    QVERIFY(dialogen.vragen.isEmpty());

    // A later activation reads nothing again; the document stays between uses.
    venster.editor()->textCursor().insertText(QStringLiteral("Erbij: "));
    QCOMPARE(venster.windowTitle(), QStringLiteral("Notes.RVF (*) - RVF texteditor"));
    dialogen.antwoord(int(Dialogen::knopNee));
    QVERIFY(venster.close());
    venster.show();
    QCOMPARE(venster.editor()->toPlainText(), QStringLiteral("Erbij: Uit de opdrachtregel"));
    QCOMPARE(&tekstverwerker(), &venster);
    dialogen.antwoord(int(Dialogen::knopNee));
    venster.close();
    geefTekstverwerkerVrij();
}

void TstEditorStart::overzichtLaadtHetArgumentNiet() {
    auto overzicht = maakOverzichtvenster();
    overzicht->editor()->setPlainText(QStringLiteral("Overzicht van de gids"));
    overzicht->show();
    QVERIFY(!overzicht->eersteActivering());
    QCOMPARE(overzicht->editor()->toPlainText(), QStringLiteral("Overzicht van de gids"));
    // What the program wrote is not the user's change: closing asks nothing.
    QVERIFY(!overzicht->editor()->document()->isModified());
    test::ScriptDialogen dialogen;
    QVERIFY(overzicht->close());
    QVERIFY(dialogen.vragen.isEmpty());
}

int main(int argc, char** argv) {
    QTemporaryDir tijdelijk;
    map = &tijdelijk;
    const QString naam = tijdelijk.filePath(QStringLiteral("Notes.RVF"));
    {
        QFile f(naam);
        if (!f.open(QIODevice::WriteOnly) || f.write(eigenFormaatKop() + document) < 0)
            return 2;
    }
    QByteArray programma(argv[0]);
    QByteArray argument = QFile::encodeName(naam);
    int eigenArgc = 2;
    char* eigenArgv[] = {programma.data(), argument.data(), nullptr};
    QApplication app(eigenArgc, eigenArgv);
    TstEditorStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editorstart.moc"
