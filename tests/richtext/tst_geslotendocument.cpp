// The one resource rule of the program's rich-text documents: nothing a text names is read from
// the disk (a private picture, a FIFO, /dev/zero), in whatever way it names it; pictures inside
// the text are shown; a copy follows the same rule; saving keeps a refused name as it was.

#include "richtext/geslotendocument.h"
#include "richtext/rtfplaatje.h"
#include "richtext/tekstdocument.h"
#include "support/verbodenbronnen.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <QTextFragment>

using namespace kvp;
using kvp::test::VerbodenBronnen;

namespace {

// Lays the document out and paints it, as a view or a print does: every picture is measured and
// drawn.
void legUitEnTeken(QTextDocument& doc) {
    doc.setTextWidth(400);
    QImage vlak(400, int(doc.size().height()) + 1, QImage::Format_ARGB32);
    QPainter p(&vlak);
    doc.drawContents(&p);
}

QStringList plaatjesnamen(const QTextDocument& doc) {
    QStringList namen;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                namen << it.fragment().charFormat().toImageFormat().name();
    return namen;
}

QByteArray png(int maat, QColor kleur) {
    QImage beeld(maat, maat, QImage::Format_RGB32);
    beeld.fill(kleur);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TstGeslotenDocument : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void vijandigeNamenNietGelezen_data();
    void vijandigeNamenNietGelezen();
    void ontopBestandLeestNietsErnaast();
    void ingeslotenPlaatjeGetoond();
    void kopieVolgtDezelfdeRegel();
    void gewoonDocumentLeestWel();
};

void TstGeslotenDocument::initTestCase() {
    kvp::test::begrensAdresruimte();
}

void TstGeslotenDocument::vijandigeNamenNietGelezen_data() {
    QTest::addColumn<QByteArray>("kop");
    QTest::newRow("HTML") << QByteArray();
    QTest::newRow("own format") << QByteArray("<!-- Kolverpad rich text 1 -->\n");
}

void TstGeslotenDocument::vijandigeNamenNietGelezen() {
    QFETCH(QByteArray, kop);
    VerbodenBronnen bronnen;
    GeslotenDocument doc;
    laadDocument(kop + bronnen.vijandigeHtml(kvp::test::eindelozeApparaten()), doc);
    legUitEnTeken(doc);
    const QByteArray bewaard = bewaarDocument(doc);

    QVERIFY(!bronnen.aangeraakt());
    const QString tekst = doc.toPlainText();
    QVERIFY(tekst.contains(QLatin1String("voor")) && tekst.contains(QLatin1String("cel")) &&
            tekst.contains(QLatin1String("na")));
    const QStringList namen = plaatjesnamen(doc);
    QCOMPARE(namen.size(), 7);
    for (const QString& naam : namen)
        QVERIFY2(isWeigering(doc.resource(QTextDocument::ImageResource, QUrl(naam))),
                 qPrintable(naam));
    // Saving writes neither the file nor the stand-in: the names stay as they were.
    QVERIFY(!bewaard.contains(bronnen.geheimBase64()));
    QVERIFY(!bewaard.contains("data:"));
    QVERIFY(bewaard.contains(bronnen.geheimPad().toUtf8()));
    QVERIFY(bewaard.contains("/dev/zero"));
}

void TstGeslotenDocument::ontopBestandLeestNietsErnaast() {
    // An ontop text naming a picture beside it by a relative name: the picture is not read.
    VerbodenBronnen bronnen;
    const QString ontop = bronnen.map() + QStringLiteral("/ontop.rvf");
    QFile bestand(ontop);
    QVERIFY(bestand.open(QIODevice::WriteOnly));
    bestand.write("<html><body><p>voor<img src=\"geheim.png\"><img src=\"fifo.png\">na</p>"
                  "</body></html>");
    bestand.close();
    GeslotenDocument doc;
    laadHostBestand(ontop, doc);
    legUitEnTeken(doc);
    QVERIFY(!bronnen.aangeraakt());
    QCOMPARE(doc.toPlainText().remove(QChar::ObjectReplacementCharacter), QStringLiteral("voorna"));
}

void TstGeslotenDocument::ingeslotenPlaatjeGetoond() {
    const QString uri = dataUri(png(5, Qt::blue), "image/png");
    GeslotenDocument doc;
    laadDocument(
        QStringLiteral("<html><body><p>a<img src=\"%1\">b</p></body></html>").arg(uri).toUtf8(),
        doc);
    legUitEnTeken(doc);
    const QVariant bron = doc.resource(QTextDocument::ImageResource, QUrl(uri));
    QVERIFY(!isWeigering(bron));
    QCOMPARE(qvariant_cast<QImage>(bron).size(), QSize(5, 5));
    QCOMPARE(qvariant_cast<QImage>(bron).pixelColor(2, 2), QColor(Qt::blue));
    QVERIFY(bewaarDocument(doc).contains(uri.toUtf8()));

    // A data: URI that holds no picture is refused like a file name.
    QVERIFY(isWeigering(ingeslotenBron(QTextDocument::ImageResource,
                                       QUrl(QStringLiteral("data:image/png;base64,AAAA")))));
    // Other resources come only from data: URIs.
    QCOMPARE(ingeslotenBron(QTextDocument::StyleSheetResource,
                            QUrl(QStringLiteral("data:text/css,p%20%7B%7D")))
                 .toByteArray(),
             QByteArray("p {}"));
    QVERIFY(!ingeslotenBron(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("/etc/passwd")))
                 .isValid());
}

void TstGeslotenDocument::kopieVolgtDezelfdeRegel() {
    VerbodenBronnen bronnen;
    GeslotenDocument doc;
    laadDocument(bronnen.vijandigeHtml(), doc);
    {
        const std::unique_ptr<QTextDocument> kopie = kopieVan(doc);
        legUitEnTeken(*kopie);
        QVERIFY(
            isWeigering(kopie->resource(QTextDocument::ImageResource, QUrl(bronnen.geheimPad()))));
    }
    QVERIFY(!bronnen.aangeraakt());
    // The copy was a child of the document; dropping it first leaves the document whole.
    legUitEnTeken(doc);
    QCOMPARE(plaatjesnamen(doc).size(), 4);
    QVERIFY(!bronnen.aangeraakt());
}

void TstGeslotenDocument::gewoonDocumentLeestWel() {
    // The watch itself: Qt's own document does read what the same text names (the FIFO gives
    // end of file at once, as its writer closes).
    VerbodenBronnen bronnen;
    QTextDocument doc;
    laadDocument(bronnen.vijandigeHtml(), doc);
    legUitEnTeken(doc);
    QVERIFY(bronnen.aangeraakt());
}

QTEST_MAIN(TstGeslotenDocument)
#include "tst_geslotendocument.moc"
