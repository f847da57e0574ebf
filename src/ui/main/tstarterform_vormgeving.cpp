// The main window's look commands: the pop-ups on the header, on the authoring page's titles and
// on the trees, each changing one setting of the guide at once (in memory, without marking the
// guide changed); the dialog "Titels en Vormgeving"; and the restrictions that switch commands
// and controls off.

#include "ui/main/tstarterform.h"

#include "platform/ansi.h"
#include "platform/dialogen.h"
#include "ui/look/beperkingen.h"
#include "ui/look/omzetten.h"
#include "ui/look/tform2.h"
#include "ui/look/tpictureform.h"
#include "ui/main/itemboom.h"
#include "ui/main/itempaneel.h"
#include "ui/main/kopbalk.h"
#include "ui/main/studentpagina.h"
#include "ui/main/trechtenform.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace kvp {

void TstarterForm::koppelVormgeving() {
    form2_ = new TForm2(this);
    form2_->zetHelp([this] { Help2Click(); });

    const auto koppel = [this](const char* naam, void (TstarterForm::*slot)()) {
        QAction* a = actie(QLatin1String(naam));
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, slot);
    };
    koppel("Plek1", &TstarterForm::Plek1Click);
    koppel("Beperkingwijzigmogelijkheden1", &TstarterForm::Beperkingwijzigmogelijkheden1Click);
    koppel("Beperkingenactief1", &TstarterForm::Beperkingenactief1Click);
    koppel("Kleurkop1", &TstarterForm::Kleurkop1Click);
    koppel("BeeldLinks1", &TstarterForm::BeeldLinks1Click);
    koppel("BeeldMidden1", &TstarterForm::BeeldMidden1Click);
    koppel("BeeldRechts1", &TstarterForm::BeeldRechts1Click);
    koppel("toonklok1", &TstarterForm::toonklok1Click);
    koppel("Kleururenwijzer2", &TstarterForm::Kleururenwijzer2Click);
    koppel("Kleururenwijzer1", &TstarterForm::Kleururenwijzer1Click);
    koppel("kleursecondenwijzer1", &TstarterForm::kleursecondenwijzer1Click);
    koppel("teksteersteregel1", &TstarterForm::teksteersteregel1Click);
    koppel("teksttweederegel1", &TstarterForm::teksttweederegel1Click);
    koppel("tekstderderegel1", &TstarterForm::tekstderderegel1Click);
    koppel("Fonteersteregel1", &TstarterForm::Fonteersteregel1Click);
    koppel("Fonttweederegel1", &TstarterForm::Fonttweederegel1Click);
    koppel("Fontderderegel1", &TstarterForm::Fontderderegel1Click);
    koppel("tekstencentreren1", &TstarterForm::tekstencentreren1Click);
    koppel("Achtergrondkleur1", &TstarterForm::Achtergrondkleur1Click);
    koppel("eksttitel1", &TstarterForm::eksttitel1Click);
    koppel("ekstsubtitel1", &TstarterForm::ekstsubtitel1Click);
    koppel("Fonttitel1", &TstarterForm::Fonttitel1Click);
    koppel("Fontsubtitel1", &TstarterForm::Fontsubtitel1Click);
    koppel("Font10", &TstarterForm::Font10Click);
    koppel("Kleur1", &TstarterForm::Kleur1Click);

    auto* knop = panel1_->findChild<QPushButton*>(QStringLiteral("BitBtn3"));
    knop->setEnabled(true);
    connect(knop, &QPushButton::clicked, this, &TstarterForm::Plek1Click);
}

void TstarterForm::pasVormgevingToe() {
    actie(QStringLiteral("toonklok1"))->setChecked(gids().toonKlok);
    actie(QStringLiteral("tekstencentreren1"))->setChecked(gids().kopCentreren);
    prepform();
    paintagain();
}

// ---- "Titels en Vormgeving"
// -----------------------------------------------------------------------

void TstarterForm::Plek1Click() {
    afsluitenstarter();
    if (!bewerkVormgeving(*form2_, gids()))
        return;
    FormResize();
    pasVormgevingToe();
}

// ---- the header's pop-up
// --------------------------------------------------------------------------

void TstarterForm::Kleurkop1Click() {
    if (const std::optional<tkleur> k = kiesTkleur(gids().kopKleur)) {
        gids().kopKleur = *k;
        pasVormgevingToe();
    }
}

void TstarterForm::kiesKopbeeld(std::optional<tbitmap>& bmp, std::optional<tjpegplaatje>& jpg,
                                QSize doel) {
    Beeld huidig;
    if (bmp)
        huidig.bmp = bmp;
    else
        huidig.jpg = jpg;
    const std::optional<Beeld> gekozen = bewerkBeeld(this, huidig, doel);
    if (!gekozen)
        return;
    bmp = gekozen->bmp;
    jpg = gekozen->jpg;
    toonkop();
}

void TstarterForm::BeeldLinks1Click() {
    kiesKopbeeld(gids().beeldLinksBmp, gids().beeldLinksJpg, kop_->image1()->size());
}

void TstarterForm::BeeldMidden1Click() {
    kiesKopbeeld(gids().beeldMiddenBmp, gids().beeldMiddenJpg, kop_->image2()->size());
}

void TstarterForm::BeeldRechts1Click() {
    kiesKopbeeld(gids().beeldRechtsBmp, gids().beeldRechtsJpg, kop_->image3()->size());
}

void TstarterForm::toonklok1Click() {
    gids().toonKlok = actie(QStringLiteral("toonklok1"))->isChecked();
    toonklok();
}

void TstarterForm::kiesKlokkleur(tkleur& kleur) {
    if (const std::optional<tkleur> k = kiesTkleur(kleur)) {
        kleur = *k;
        toonklok();
    }
}

void TstarterForm::Kleururenwijzer2Click() {
    kiesKlokkleur(gids().kleurUurwijzer);
}
void TstarterForm::Kleururenwijzer1Click() {
    kiesKlokkleur(gids().kleurMinuutwijzer);
}
void TstarterForm::kleursecondenwijzer1Click() {
    kiesKlokkleur(gids().kleurSecondewijzer);
}

void TstarterForm::vraagKopregel(std::string& tekst, const QString& titel, int regel) {
    QString waarde = fromAnsi(tekst);
    if (!dialogen().invoerVenster(titel, QStringLiteral("Geef naam"), waarde))
        return;
    tekst = toAnsi(waarde);
    QLabel* label = kop_->regel(regel);
    label->setText(waarde);
    label->adjustSize();
}

void TstarterForm::teksteersteregel1Click() {
    vraagKopregel(gids().kopRegel1, QStringLiteral("Tekst eerste regel"), 0);
}
void TstarterForm::teksttweederegel1Click() {
    vraagKopregel(gids().kopRegel2, QStringLiteral("Tekst tweede regel"), 1);
}
void TstarterForm::tekstderderegel1Click() {
    vraagKopregel(gids().kopRegel3, QStringLiteral("Tekst derde regel"), 2);
}

void TstarterForm::kiesKopfont(tlettertype& font) {
    if (const std::optional<tlettertype> f = kiesTlettertype(font)) {
        font = *f;
        pasVormgevingToe();
    }
}

void TstarterForm::Fonteersteregel1Click() {
    kiesKopfont(gids().fontRegel1);
}
void TstarterForm::Fonttweederegel1Click() {
    kiesKopfont(gids().fontRegel2);
}
void TstarterForm::Fontderderegel1Click() {
    kiesKopfont(gids().fontRegel3);
}

void TstarterForm::tekstencentreren1Click() {
    gids().kopCentreren = actie(QStringLiteral("tekstencentreren1"))->isChecked();
    pasVormgevingToe();
}

// ---- the titles' pop-up
// ----------------------------------------------------------------------------

void TstarterForm::Achtergrondkleur1Click() {
    const std::optional<tkleur> k = kiesTkleur(gids().titelKleur);
    if (!k)
        return;
    gids().titelKleur = *k;
    for (QWidget* w :
         {static_cast<QWidget*>(label1_), static_cast<QWidget*>(student_->label36),
          static_cast<QWidget*>(label21_), static_cast<QWidget*>(student_->label35),
          static_cast<QWidget*>(student_->label11), static_cast<QWidget*>(student_->panel3),
          static_cast<QWidget*>(student_->panel13)})
        kleurAchtergrond(w, *k);
}

void TstarterForm::eksttitel1Click() {
    QString waarde = fromAnsi(gids().titel);
    if (!dialogen().invoerVenster(QStringLiteral("Tekst titel"), QStringLiteral("Geef naam"),
                                  waarde))
        return;
    gids().titel = toAnsi(waarde);
    label21_->setText(waarde);
    student_->label35->setText(waarde);
    student_->pasLabelsAan();
}

void TstarterForm::ekstsubtitel1Click() {
    QString waarde = fromAnsi(gids().subtitel);
    if (!dialogen().invoerVenster(QStringLiteral("Tekst subtitel"), QStringLiteral("Geef naam"),
                                  waarde))
        return;
    gids().subtitel = toAnsi(waarde);
    label1_->setText(waarde);
    student_->label36->setText(waarde);
    student_->pasLabelsAan();
}

void TstarterForm::Fonttitel1Click() {
    const std::optional<tlettertype> f = kiesTlettertype(gids().fontTitel);
    if (!f)
        return;
    gids().fontTitel = *f;
    zetLettertype(label21_, *f);
    zetLettertype(student_->label35, *f);
    student_->pasLabelsAan();
}

void TstarterForm::Fontsubtitel1Click() {
    const std::optional<tlettertype> f = kiesTlettertype(gids().fontSubtitel);
    if (!f)
        return;
    gids().fontSubtitel = *f;
    zetLettertype(label1_, *f);
    zetLettertype(student_->label36, *f);
    student_->pasLabelsAan();
}

// ---- the trees' pop-up
// -----------------------------------------------------------------------------

void TstarterForm::Font10Click() {
    if (const std::optional<tlettertype> f = kiesTlettertype(gids().fontBoom)) {
        gids().fontBoom = *f;
        pasVormgevingToe();
    }
}

void TstarterForm::Kleur1Click() {
    if (const std::optional<tkleur> k = kiesTkleur(gids().boomKleur)) {
        gids().boomKleur = *k;
        pasVormgevingToe();
    }
}

// ---- restrictions
// ----------------------------------------------------------------------------------

void TstarterForm::Beperkingwijzigmogelijkheden1Click() {
    Trechtenform dialoog(this);
    dialoog.prepareform(gids().rechten);
    dialoog.exec();
    dialoog.FormClose(gids().rechten);
    if (dialoog.result() == QDialog::Accepted)
        toonrechten();
}

void TstarterForm::Beperkingenactief1Click() {
    if (actie(QStringLiteral("Beperkingenactief1"))->isChecked())
        toonrechten();
    else
        rechtenuit();
}

namespace {

/// Switches one governed control of the main window: an action, or a widget of the window's own
/// pages (dialogs that belong to the window have controls of the same names).
void zetBeperkt(TstarterForm& venster, const Beperking& b, bool toegestaan) {
    const QString naam = QLatin1String(b.naam);
    if (b.bereik == Bereik::hoofdvensterAlleenLezen) {
        if (naam == QLatin1String("editor")) {
            venster.itemPaneel()->zetCommentaarAlleenLezen(!toegestaan);
        } else {
            ItemBoom* boom = venster.treeView1();
            boom->setEditTriggers(toegestaan ? QAbstractItemView::SelectedClicked |
                                                   QAbstractItemView::EditKeyPressed
                                             : QAbstractItemView::NoEditTriggers);
        }
        return;
    }
    if (QAction* a = venster.actie(naam))
        a->setEnabled(toegestaan);
    else if (auto* w = venster.notebook5()->findChild<QWidget*>(naam))
        w->setEnabled(toegestaan);
}

} // namespace

void TstarterForm::toonrechten() {
    for (const Beperking& b : beperkingen())
        if (b.bereik != Bereik::titelsEnVormgeving)
            zetBeperkt(*this, b, mag(gids().rechten, b.recht));
}

void TstarterForm::rechtenuit() {
    for (const Beperking& b : beperkingen())
        if (b.bereik != Bereik::titelsEnVormgeving)
            zetBeperkt(*this, b, true);
}

} // namespace kvp
