#include "richtext/geslotendocument.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QThread>
#include <QUrl>
#include <QVariant>

#include <optional>

namespace kvp {

namespace {

const QString weigeringSleutel = QStringLiteral("kolverpad-geweigerd");

QImage weigering() {
    QImage beeld(1, 1, QImage::Format_ARGB32);
    beeld.fill(Qt::transparent);
    beeld.setText(weigeringSleutel, QStringLiteral("1"));
    return beeld;
}

// The bytes a "data:" URI holds ("data:[<type>][;base64],<data>"); nothing for another name.
std::optional<QByteArray> dataInhoud(const QUrl& naam) {
    if (naam.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QByteArray deel = naam.url(QUrl::FullyEncoded | QUrl::RemoveScheme).toLatin1();
    const qsizetype komma = deel.indexOf(',');
    if (komma < 0)
        return std::nullopt;
    const QByteArray kop = QByteArray::fromPercentEncoding(deel.left(komma)).trimmed().toLower();
    const QByteArray inhoud = QByteArray::fromPercentEncoding(deel.mid(komma + 1));
    if (kop.endsWith(";base64"))
        return QByteArray::fromBase64(inhoud);
    return inhoud;
}

// A picture as the layout draws it fastest: a pixmap where one can be made (the main thread of
// a GUI application), else an image.
QVariant alsPlaatje(const QImage& beeld) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
        QThread::currentThread() == QCoreApplication::instance()->thread())
        return QPixmap::fromImage(beeld);
    return beeld;
}

} // namespace

QVariant ingeslotenBron(int soort, const QUrl& naam) {
    const std::optional<QByteArray> inhoud = dataInhoud(naam);
    if (soort != QTextDocument::ImageResource)
        return inhoud ? QVariant(*inhoud) : QVariant();
    if (inhoud) {
        const QImage beeld = QImage::fromData(*inhoud);
        if (!beeld.isNull())
            return alsPlaatje(beeld);
    }
    return weigering();
}

bool isWeigering(const QVariant& bron) {
    return bron.userType() == QMetaType::QImage &&
           !bron.value<QImage>().text(weigeringSleutel).isEmpty();
}

GeslotenDocument::GeslotenDocument(QObject* ouder) : QTextDocument(ouder) {}

QVariant GeslotenDocument::loadResource(int soort, const QUrl& naam) {
    const QVariant bron = ingeslotenBron(soort, naam);
    // Kept, so that a picture is decoded once and not at every paint.
    if (bron.isValid())
        addResource(soort, naam, bron);
    return bron;
}

std::unique_ptr<QTextDocument> kopieVan(const QTextDocument& doc) {
    return std::unique_ptr<QTextDocument>(doc.clone(const_cast<QTextDocument*>(&doc)));
}

} // namespace kvp
