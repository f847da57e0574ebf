/*
 * Builds the picture editor dialog and the geometry that places its preview. The dialog keeps the
 * slot's picture in beeld_ and a decoded copy in plaatje_. The Voorbeeld child paints plaatje_
 * stretched over whatever rectangle bepaalafmetingen gives it. Every change of picture goes
 * through zetBeeld and is followed by presenteer, which shows or hides the preview and refreshes
 * the labels. bewerkBeeld runs the dialog modally and returns beeld_ only on OK.
 */
#include "ui/look/tpictureform.h"

#include "platform/dialogen.h"
#include "platform/fout.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace kvp {

namespace {

/// The preview of the picture, drawn stretched over the whole box.
class Voorbeeld : public QWidget {
public:
    // Reads the dialog's plaatje_ through a pointer, so a picture set with zetBeeld shows at the
    // next repaint without telling this widget.
    Voorbeeld(const QImage* plaatje, QWidget* ouder) : QWidget(ouder), plaatje_(plaatje) {}

protected:
    void paintEvent(QPaintEvent*) override {
        // An empty picture paints nothing; presenteer hides the widget then as well.
        if (plaatje_->isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The rectangle from plaatsInVoorbeeld already keeps the picture's proportions, so
        // stretching over rect() does not distort it.
        p.drawImage(rect(), *plaatje_);
    }

private:
    const QImage* plaatje_;
};

QLabel* maatLabel(const char* naam, QWidget* ouder) {
    auto* l = new QLabel(QStringLiteral("..."), ouder);
    l->setObjectName(QLatin1String(naam));
    l->setMinimumWidth(40);
    return l;
}

QGroupBox* maatGroep(const char* naam, const QString& titel, QLabel* breedte, QLabel* hoogte,
                     QWidget* ouder) {
    auto* groep = new QGroupBox(titel, ouder);
    groep->setObjectName(QLatin1String(naam));
    auto* rooster = new QGridLayout(groep);
    rooster->addWidget(new QLabel(QStringLiteral("Breedte"), groep), 0, 0);
    rooster->addWidget(breedte, 0, 1);
    rooster->addWidget(new QLabel(QStringLiteral("Hoogte"), groep), 1, 0);
    rooster->addWidget(hoogte, 1, 1);
    return groep;
}

QPushButton* knop(const char* naam, const QString& tekst, QWidget* ouder) {
    auto* b = new QPushButton(tekst, ouder);
    b->setObjectName(QLatin1String(naam));
    // Enter must not press whichever button has the focus; only OK is made the default.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Worked cases in a 289 x 305 box: 100 x 50 stays unscaled at (94, 127); 578 x 305 gives height
// round(152.5) = 152, placed at (0, 76, 289, 152); 100 x 610 gives width 50, placed at (119, 0,
// 50, 305).
QRect plaatsInVoorbeeld(QSize beeld, QSize vak) {
    const int w = beeld.width(), h = beeld.height();
    const int pw = vak.width(), ph = vak.height();
    // A picture without area gives an empty rectangle.
    if (w <= 0 || h <= 0)
        return {};
    // Strictly smaller only: a 289 x 100 picture takes the scaling branch, with factor 1.
    if (w < pw && h < ph)
        return {(pw - w) / 2, (ph - h) / 2, w, h};
    // The products are whole numbers; the quotient rounds to the nearest, halves to even.
    if (double(w) / pw > double(h) / ph) {
        // The 64-bit product keeps large pictures from overflowing int before the division.
        const int hoogte = int(std::nearbyint(double(qint64(h) * pw) / w));
        return {0, (ph - hoogte) / 2, pw, hoogte};
    }
    const int breedte = int(std::nearbyint(double(qint64(w) * ph) / h));
    return {(pw - breedte) / 2, 0, breedte, ph};
}

Tpictureform::Tpictureform(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("pictureform"));
    setWindowTitle(QStringLiteral("Picture Editor"));

    auto* vak = new QFrame(this);
    vak->setObjectName(QStringLiteral("Panel2"));
    vak->setFixedSize(vakBreedte, vakHoogte);
    QPalette wit = vak->palette();
    wit.setColor(QPalette::Window, Qt::white);
    vak->setPalette(wit);
    // Without auto-fill the white palette would not be painted, and the bars beside a fitted
    // picture would not show white.
    vak->setAutoFillBackground(true);
    panel2_ = vak;
    paintBox1_ = new Voorbeeld(&plaatje_, vak);
    paintBox1_->setObjectName(QStringLiteral("PaintBox1"));
    // Hidden until presenteer finds a picture.
    paintBox1_->hide();

    auto* openen = knop("BitBtn4", QStringLiteral("Openen"), this);
    auto* schoon = knop("BitBtn5", QStringLiteral("Schoon"), this);
    connect(openen, &QPushButton::clicked, this, &Tpictureform::BitBtn4Click);
    connect(schoon, &QPushButton::clicked, this, &Tpictureform::BitBtn5Click);

    label5_ = maatLabel("Label5", this);
    label6_ = maatLabel("Label6", this);
    label7_ = maatLabel("Label7", this);
    label8_ = maatLabel("Label8", this);
    auto* groep1 =
        maatGroep("GroupBox1", QStringLiteral("Afmetingen image"), label5_, label6_, this);
    auto* groep2 =
        maatGroep("GroupBox2", QStringLiteral("Afmetingen scherm"), label7_, label8_, this);

    auto* ok = knop("BitBtn3", QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto* annuleren = knop("BitBtn2", QStringLiteral("Cancel"), this);
    auto* help = knop("BitBtn1", QStringLiteral("&Help"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [] { dialogen().toonHulp(QStringLiteral("plaatjes")); });

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(openen);
    rechts->addWidget(schoon);
    rechts->addSpacing(8);
    rechts->addWidget(groep1);
    rechts->addWidget(groep2);
    rechts->addStretch();

    auto* boven = new QHBoxLayout;
    boven->addWidget(vak, 0, Qt::AlignTop);
    boven->addLayout(rechts);

    auto* onder = new QHBoxLayout;
    onder->addStretch();
    onder->addWidget(ok);
    onder->addWidget(annuleren);
    onder->addWidget(help);

    auto* geheel = new QVBoxLayout(this);
    geheel->addLayout(boven);
    geheel->addLayout(onder);
    // Runs with no picture and a default QSize as target, so the labels start in that state.
    presenteer();
}

void Tpictureform::zetBeeld(const Beeld& beeld) {
    beeld_ = beeld;
    // Only one form is kept: a slot with a bitmap loses its JPEG, so OK returns at most the
    // bitmap.
    if (beeld_.bmp)
        beeld_.jpg.reset();
    // The preview reads plaatje_, so it has to be refreshed here on every change of beeld_.
    plaatje_ = beeld_.plaatje();
}

void Tpictureform::presenteer() {
    if (!plaatje_.isNull()) {
        paintBox1_->show();
        bepaalafmetingen();
    } else {
        paintBox1_->hide();
        label5_->setText(QStringLiteral("..."));
        label6_->setText(QStringLiteral("..."));
    }
    // The target size is shown whether or not there is a picture.
    label7_->setText(QString::number(doel_.width()));
    label8_->setText(QString::number(doel_.height()));
}

void Tpictureform::bepaalafmetingen() {
    label5_->setText(QString::number(plaatje_.width()));
    label6_->setText(QString::number(plaatje_.height()));
    // The geometry is relative to panel2_, the preview's parent, whose fixed size is the box being
    // fitted.
    paintBox1_->setGeometry(plaatsInVoorbeeld(plaatje_.size(), panel2_->size()));
    paintBox1_->update();
}

void Tpictureform::BitBtn4Click() {
    Dialogen::BestandVraag vraag;
    vraag.titel = QStringLiteral("Openen");
    vraag.filter = beeldFilter();
    const std::optional<QString> naam = dialogen().openBestand(vraag);
    // Cancelling the file dialog leaves everything as it was.
    if (!naam)
        return;
    try {
        Wachtcursor wacht;
        zetBeeld(leesBeeld(*naam));
    } catch (const Fout& f) {
        // zetBeeld was not reached, so beeld_ and plaatje_ keep the old picture and presenteer is
        // skipped.
        dialogen().berichtVenster(f.melding(), QString(), Dialogen::Soort::fout, Dialogen::knopOk);
        return;
    }
    presenteer();
}

void Tpictureform::BitBtn5Click() {
    zetBeeld({});
    presenteer();
}

std::optional<Beeld> bewerkBeeld(QWidget* ouder, const Beeld& huidig, QSize doel) {
    Tpictureform editor(ouder);
    editor.zetBeeld(huidig);
    editor.zetDoelmaat(doel);
    // presenteer runs again because the constructor's call saw neither the picture nor the target
    // size.
    editor.presenteer();
    if (editor.exec() != QDialog::Accepted)
        return std::nullopt;
    // The picture as zetBeeld left it: possibly empty, or reduced to its bitmap.
    return editor.beeld();
}

} // namespace kvp
