/*
 * Lets the user pick a background colour through a colour button, and a background picture that is
 * read from disk, checked to be an image and kept as an embedded base64 data: address.
 * kiesAfbeelding reads and checks the chosen file, then hands the address to zetAfbeelding.
 * zetAfbeelding stores the address, shows a scaled preview in the framed label, and enables the
 * "Geen afbeelding" button only while an address is set. The colour is passed straight through to
 * the KleurKnop.
 */
#include "ui/editor/achtergronddialoog.h"

#include "platform/dialogen.h"
#include "ui/editor/dialoogknoppen.h"
#include "ui/editor/editorpaden.h"
#include "ui/editor/kleurknop.h"

#include <QBuffer>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace kvp {

AchtergrondDialoog::AchtergrondDialoog(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("AchtergrondDialoog"));
    setWindowTitle(QStringLiteral("Achtergrond"));
    kleurKnop = new KleurKnop(this);
    voorbeeld = new QLabel(this);
    voorbeeld->setFixedSize(120, 80);
    voorbeeld->setFrameShape(QFrame::Box);
    voorbeeld->setAlignment(Qt::AlignCenter);
    bladeren = new QPushButton(QStringLiteral("&Bladeren..."), this);
    geenAfbeelding = new QPushButton(QStringLiteral("&Geen afbeelding"), this);
    connect(bladeren, &QPushButton::clicked, this, &AchtergrondDialoog::kiesAfbeelding);
    connect(geenAfbeelding, &QPushButton::clicked, this, [this] { zetAfbeelding(QString()); });
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(bladeren);
    knoppen->addWidget(geenAfbeelding);
    auto* vorm = new QFormLayout(this);
    vorm->addRow(QStringLiteral("&Kleur:"), kleurKnop);
    vorm->addRow(QStringLiteral("Afbeelding:"), voorbeeld);
    vorm->addRow(QString(), knoppen);
    vorm->addRow(okAnnuleren(this));
    // Starts with no picture, so the preview reads "(geen)" and "Geen afbeelding" is disabled
    // until a picture is set.
    zetAfbeelding(QString());
}

void AchtergrondDialoog::zetKleur(const QColor& kleur) {
    kleurKnop->zetKleur(kleur);
}

QColor AchtergrondDialoog::kleur() const {
    return kleurKnop->kleur();
}

void AchtergrondDialoog::zetAfbeelding(const QString& uri) {
    afbeelding_ = uri;
    QPixmap p;
    // Only data: addresses are decoded for the preview, and any other non-empty address is stored
    // but shows "(geen)". The payload starts after the first comma, the one that closes the
    // media-type header; without a comma, komma is -1 and the whole address is decoded.
    if (uri.startsWith(QLatin1String("data:"))) {
        const qsizetype komma = uri.indexOf(QLatin1Char(','));
        p.loadFromData(QByteArray::fromBase64(uri.mid(komma + 1).toLatin1()));
    }
    if (p.isNull())
        voorbeeld->setText(QStringLiteral("(geen)"));
    else
        voorbeeld->setPixmap(p.scaled(voorbeeld->size() - QSize(4, 4), Qt::KeepAspectRatio,
                                      Qt::SmoothTransformation));
    geenAfbeelding->setEnabled(!uri.isEmpty());
}

void AchtergrondDialoog::kiesAfbeelding() {
    Dialogen::BestandVraag vraag;
    vraag.titel = QStringLiteral("Achtergrondafbeelding");
    vraag.filter = QStringLiteral("Afbeeldingen|*.bmp;*.jpg;*.jpeg;*.png;*.gif|Alle bestanden|*.*");
    const auto naam = dialogen().openBestand(vraag);
    if (!naam)
        return;
    QFile f(naarHost(*naam));
    if (!f.open(QIODevice::ReadOnly)) {
        dialogen().berichtVenster(QStringLiteral("Kan %1 niet openen.").arg(*naam), QString(),
                                  Dialogen::Soort::fout, Dialogen::knopOk);
        return;
    }
    // The bytes are read once and used twice. They are decoded through a buffer to prove they are
    // an image, and they are base64-encoded unchanged into the address, so the file's own format
    // is kept rather than re-encoded.
    const QByteArray bytes = f.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lezer(&buffer);
    // The format is taken before read(), from what the reader detects in the buffer's content, not
    // from the file name.
    QByteArray soort = lezer.format();
    if (lezer.read().isNull()) {
        dialogen().berichtVenster(QStringLiteral("%1 is geen afbeelding.").arg(*naam), QString(),
                                  Dialogen::Soort::fout, Dialogen::knopOk);
        return;
    }
    // A reader that names the format "jpg" is mapped to "jpeg", the subtype written into the data:
    // address.
    if (soort == "jpg")
        soort = "jpeg";
    zetAfbeelding(QStringLiteral("data:image/%1;base64,").arg(QString::fromLatin1(soort)) +
                  QString::fromLatin1(bytes.toBase64()));
}

} // namespace kvp
