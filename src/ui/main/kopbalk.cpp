/*
 * Builds and fills a guide's header bar: Panel6 with a raised one-pixel edge, holding Panel7 with
 * left, middle and right pictures, three text lines and an analogue clock. The constructor creates
 * the widgets and fixes their stacking order. zetTeksten sets the lines' texts, fonts and the
 * header colour, and sizes each line to its text. toonkop then loads the pictures and places the
 * lines, so it needs zetTeksten first for centring to use the right widths. hercentreer and
 * toonklok adjust the placement and the clock, and each of these three calls schik so the
 * right-docked clock holder and picture are laid out again.
 */
#include "ui/main/kopbalk.h"

#include "core/tstartplanning.h"
#include "platform/ansi.h"
#include "ui/look/analoogklok.h"
#include "ui/main/uiterlijk.h"

#include <QLabel>
#include <QPainter>

namespace kvp {

namespace {

constexpr int bevel = 4;
// The interior of Panel7 starts 8 pixels inside each edge.
constexpr int binnenrand = 8; // bevel 4 + border 4

/// Panel7: a raised 4-pixel bevel and a 4-pixel border in the header colour; the middle
/// picture covers its whole interior and the left picture sits in the interior's corner.
class Kopvlak : public DokPaneel {
public:
    Kopvlak(QWidget* ouder) : DokPaneel(ouder, QStringLiteral("Panel7")) { zetRand(binnenrand); }
    QLabel* midden = nullptr;
    QLabel* links = nullptr;

protected:
    // The left and middle pictures are not docked, so they are placed again by hand on every
    // resize.
    void resizeEvent(QResizeEvent* event) override {
        DokPaneel::resizeEvent(event);
        plaatsVast();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor kleur = palette().color(QPalette::Window);
        const QColor licht = kleur.lighter(160);
        const QColor donker = kleur.darker(170);
        // Four nested rectangles, light on the top and left and dark on the bottom and right, draw
        // a raised bevel 4 pixels deep.
        for (int i = 0; i < bevel; ++i) {
            const QRect r = rect().adjusted(i, i, -i - 1, -i - 1);
            p.setPen(licht);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(donker);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
        }
    }

public:
    void plaatsVast() {
        // For a 400 by 100 Panel7 the interior is at (8,8) and is 384 by 84; the middle picture
        // fills it, and the left picture takes beeldBreedte by beeldHoogte at (8,8).
        const QRect binnen = rect().adjusted(binnenrand, binnenrand, -binnenrand, -binnenrand);
        if (midden)
            midden->setGeometry(binnen);
        if (links)
            links->setGeometry(binnen.left(), binnen.top(), KopBalk::beeldBreedte,
                               KopBalk::beeldHoogte);
    }
};

QLabel* maakBeeld(const QString& naam, QWidget* ouder) {
    auto* l = new QLabel(ouder);
    l->setObjectName(naam);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Pictures are hidden until toonkop gives them an image; the translucent background lets the
    // header colour show around them.
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->hide();
    return l;
}

} // namespace

KopBalk::KopBalk(QWidget* ouder) : DokPaneel(ouder, QStringLiteral("Panel6")) {
    setAutoFillBackground(true);
    zetRand(1);
    auto* vlak = new Kopvlak(this);
    vlak->setAutoFillBackground(true);
    panel7_ = vlak;
    dok(panel7_, Dok::vullen);

    image2_ = maakBeeld(QStringLiteral("Image2"), panel7_);
    image2_->setScaledContents(true);
    vlak->midden = image2_;

    // The three header lines are Label18, Label19 and Label20.
    for (int i = 0; i < 3; ++i) {
        regels_[i] = new QLabel(panel7_);
        regels_[i]->setObjectName(QStringLiteral("Label%1").arg(18 + i));
        regels_[i]->setAttribute(Qt::WA_TranslucentBackground);
        // A guide's texts are shown as they are: markup in them is text, never a picture or link.
        regels_[i]->setTextFormat(Qt::PlainText);
    }

    notebook3_ = new QWidget(panel7_);
    notebook3_->setObjectName(QStringLiteral("Notebook3"));
    klok_ = new AnaloogKlok(notebook3_);
    // The clock is centred vertically within the picture height.
    klok_->move(0, (beeldHoogte - AnaloogKlok::hoogte) / 2);

    image3_ = maakBeeld(QStringLiteral("Image3"), panel7_);
    // Hidden until it holds a picture, it still has its size: the picture editor shows it as the
    // size the picture is meant for.
    image3_->resize(beeldBreedte, beeldHoogte);
    image1_ = maakBeeld(QStringLiteral("Image1"), panel7_);
    vlak->links = image1_;

    // Docked right: the clock holder first, so it is the rightmost; the right picture beside it.
    panel7_->dok(notebook3_, Dok::rechts, klokvakBreedte);
    panel7_->dok(image3_, Dok::rechts, beeldBreedte);

    // Back to front: middle picture, lines, right picture, left picture, clock.
    image2_->lower();
    for (QLabel* r : regels_)
        r->raise();
    image3_->raise();
    image1_->raise();
    notebook3_->raise();
    vlak->plaatsVast();
}

void KopBalk::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor kleur = palette().color(QPalette::Window);
    p.setPen(kleur.lighter(160));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(kleur.darker(170));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
}

void KopBalk::zetTeksten(const tstartplanning& gids) {
    const std::string* teksten[3] = {&gids.kopRegel1, &gids.kopRegel2, &gids.kopRegel3};
    const tlettertype* fonts[3] = {&gids.fontRegel1, &gids.fontRegel2, &gids.fontRegel3};
    for (int i = 0; i < 3; ++i) {
        regels_[i]->setText(fromAnsi(*teksten[i]));
        zetLettertype(regels_[i], *fonts[i]);
        // adjustSize makes each label exactly as wide as its text, which toonkop and plaatsLijnen
        // use to centre it.
        regels_[i]->adjustSize();
    }
    kleurAchtergrond(panel7_, gids.kopKleur);
    kleurAchtergrond(this, gids.kopKleur);
}

void KopBalk::toonkop(const tstartplanning& gids) {
    kleurAchtergrond(panel7_, gids.kopKleur);
    // An empty image hides the label; with wisBijLeeg set, its old pixmap is also cleared.
    const auto laad = [](QLabel* beeld, const QImage& plaatje, bool wisBijLeeg) {
        if (!plaatje.isNull()) {
            beeld->setPixmap(QPixmap::fromImage(plaatje));
            beeld->show();
        } else {
            if (wisBijLeeg)
                beeld->clear();
            beeld->hide();
        }
    };
    laad(image1_, plaatjeVan(gids.beeldLinksBmp, gids.beeldLinksJpg), true);
    // A hidden middle or right picture keeps its old picture.
    laad(image2_, plaatjeVan(gids.beeldMiddenBmp, gids.beeldMiddenJpg), false);
    laad(image3_, plaatjeVan(gids.beeldRechtsBmp, gids.beeldRechtsJpg), false);
    panel7_->schik();

    const int c = centrumC();
    const std::int32_t links[3] = {gids.regel1Links, gids.regel2Links, gids.regel3Links};
    const std::int32_t boven[3] = {gids.regel1Boven, gids.regel2Boven, gids.regel3Boven};
    for (int i = 0; i < 3; ++i) {
        // When centred, a line is placed half its width left of c: with c 300 and a 120-pixel
        // line, x becomes 240. Otherwise it takes its stored left position. Either way it keeps
        // its stored top.
        const int x = gids.kopCentreren ? c - regels_[i]->width() / 2 : links[i];
        regels_[i]->move(x, boven[i]);
    }
}

// With a middle picture shown, c is half of its right edge. Otherwise c is half of Panel7's width
// less half of each shown right-docked part: a 600-pixel panel with a 100-pixel clock gives 250. A
// shown left picture then adds half its width, so an 80-pixel picture makes 290.
int KopBalk::centrumC() const {
    int c;
    if (!image2_->isHidden()) {
        c = (image2_->x() + image2_->width()) / 2;
    } else {
        c = panel7_->width() / 2;
        if (!notebook3_->isHidden())
            c -= notebook3_->width() / 2;
        if (!image3_->isHidden())
            c -= image3_->width() / 2;
    }
    if (!image1_->isHidden())
        c += image1_->width() / 2;
    return c;
}

// Unlike centrumC, a shown middle picture gives half its width with no left-picture term.
// Otherwise the clock's width is removed before halving, and half of each side picture shifts the
// result.
int KopBalk::centrumCaccent() const {
    if (!image2_->isHidden())
        return image2_->width() / 2;
    int c = !notebook3_->isHidden() ? (panel7_->width() - notebook3_->width()) / 2
                                    : panel7_->width() / 2;
    if (!image1_->isHidden())
        c += image1_->width() / 2;
    if (!image3_->isHidden())
        c -= image3_->width() / 2;
    return c;
}

void KopBalk::plaatsLijnen(int centrum) {
    // Only the horizontal position changes; each line keeps its y.
    for (QLabel* r : regels_)
        r->move(centrum - r->width() / 2, r->y());
}

void KopBalk::hercentreer(const tstartplanning& gids) {
    if (gids.kopCentreren) {
        plaatsLijnen(centrumCaccent());
        panel7_->update();
    }
    // The right picture stays docked: against the clock when it shows, else against the edge.
    panel7_->schik();
}

void KopBalk::toonklok(const tstartplanning& gids) {
    // The clock face takes the header colour, and the holder shows only when the guide asks for
    // the clock.
    klok_->zetWijzerplaat(naarKleur(gids.kopKleur));
    notebook3_->setVisible(gids.toonKlok);
    klok_->zetWijzers(naarKleur(gids.kleurUurwijzer), naarKleur(gids.kleurMinuutwijzer),
                      naarKleur(gids.kleurSecondewijzer));
    panel7_->schik();
}

} // namespace kvp
