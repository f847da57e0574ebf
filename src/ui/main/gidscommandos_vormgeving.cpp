// The main window's look commands: the pop-ups on the header, on the authoring page's titles and
// on the trees, each changing one setting of the guide at once (in memory, without marking the
// guide changed); the dialog "Titels en Vormgeving"; the background picture; and the restriction
// commands.

#include "ui/main/gidscommandos.h"

#include "core/gidsdocument.h"
#include "platform/ansi.h"
#include "platform/dialogen.h"
#include "ui/look/omzetten.h"
#include "ui/look/tform2.h"
#include "ui/look/tpictureform.h"
#include "ui/main/kopbalk.h"
#include "ui/main/studentpagina.h"
#include "ui/main/trechtenform.h"
#include "ui/main/tstarterform.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace kvp {

void GidsCommandos::koppelVormgeving() {
    const auto koppelAan = [this](Actie actie, void (GidsCommandos::*handler)()) {
        venster_.actie(actie)->setEnabled(true);
        verbind(actie, handler);
    };
    koppelAan(Actie::Plek1, &GidsCommandos::Plek1Click);
    koppelAan(Actie::Beperkingwijzigmogelijkheden1,
              &GidsCommandos::Beperkingwijzigmogelijkheden1Click);
    koppelAan(Actie::Beperkingenactief1, &GidsCommandos::Beperkingenactief1Click);
    koppelAan(Actie::Kleurkop1, &GidsCommandos::Kleurkop1Click);
    koppelAan(Actie::BeeldLinks1, &GidsCommandos::BeeldLinks1Click);
    koppelAan(Actie::BeeldMidden1, &GidsCommandos::BeeldMidden1Click);
    koppelAan(Actie::BeeldRechts1, &GidsCommandos::BeeldRechts1Click);
    koppelAan(Actie::toonklok1, &GidsCommandos::toonklok1Click);
    koppelAan(Actie::Kleururenwijzer2, &GidsCommandos::Kleururenwijzer2Click);
    koppelAan(Actie::Kleururenwijzer1, &GidsCommandos::Kleururenwijzer1Click);
    koppelAan(Actie::kleursecondenwijzer1, &GidsCommandos::kleursecondenwijzer1Click);
    koppelAan(Actie::teksteersteregel1, &GidsCommandos::teksteersteregel1Click);
    koppelAan(Actie::teksttweederegel1, &GidsCommandos::teksttweederegel1Click);
    koppelAan(Actie::tekstderderegel1, &GidsCommandos::tekstderderegel1Click);
    koppelAan(Actie::Fonteersteregel1, &GidsCommandos::Fonteersteregel1Click);
    koppelAan(Actie::Fonttweederegel1, &GidsCommandos::Fonttweederegel1Click);
    koppelAan(Actie::Fontderderegel1, &GidsCommandos::Fontderderegel1Click);
    koppelAan(Actie::tekstencentreren1, &GidsCommandos::tekstencentreren1Click);
    koppelAan(Actie::Achtergrondkleur1, &GidsCommandos::Achtergrondkleur1Click);
    koppelAan(Actie::eksttitel1, &GidsCommandos::eksttitel1Click);
    koppelAan(Actie::ekstsubtitel1, &GidsCommandos::ekstsubtitel1Click);
    koppelAan(Actie::Fonttitel1, &GidsCommandos::Fonttitel1Click);
    koppelAan(Actie::Fontsubtitel1, &GidsCommandos::Fontsubtitel1Click);
    koppelAan(Actie::Font10, &GidsCommandos::Font10Click);
    koppelAan(Actie::Kleur1, &GidsCommandos::Kleur1Click);
    if (auto* knop = venster_.findChild<QPushButton*>(QStringLiteral("BitBtn3"))) {
        knop->setEnabled(true);
        connect(knop, &QPushButton::clicked, this, &GidsCommandos::Plek1Click);
    }
}

// ---- "Titels en Vormgeving"
// -----------------------------------------------------------------------

void GidsCommandos::Plek1Click() {
    document_.legVast();
    if (!bewerkVormgeving(venster_.form2(), document_.gids()))
        return;
    venster_.FormResize();
    venster_.pasVormgevingToe();
}

// ---- the header's pop-up
// --------------------------------------------------------------------------

void GidsCommandos::Kleurkop1Click() {
    if (const std::optional<tkleur> k = kiesTkleur(document_.gids().kopKleur)) {
        document_.gids().kopKleur = *k;
        venster_.pasVormgevingToe();
    }
}

void GidsCommandos::kiesKopbeeld(std::optional<tbitmap>& bmp, std::optional<tjpegplaatje>& jpg,
                                 QSize doel) {
    Beeld huidig;
    if (bmp)
        huidig.bmp = bmp;
    else
        huidig.jpg = jpg;
    const std::optional<Beeld> gekozen = bewerkBeeld(&venster_, huidig, doel);
    if (!gekozen)
        return;
    bmp = gekozen->bmp;
    jpg = gekozen->jpg;
    venster_.toonkop();
}

void GidsCommandos::BeeldLinks1Click() {
    kiesKopbeeld(document_.gids().beeldLinksBmp, document_.gids().beeldLinksJpg,
                 venster_.kopBalk()->image1()->size());
}

void GidsCommandos::BeeldMidden1Click() {
    kiesKopbeeld(document_.gids().beeldMiddenBmp, document_.gids().beeldMiddenJpg,
                 venster_.kopBalk()->image2()->size());
}

void GidsCommandos::BeeldRechts1Click() {
    kiesKopbeeld(document_.gids().beeldRechtsBmp, document_.gids().beeldRechtsJpg,
                 venster_.kopBalk()->image3()->size());
}

void GidsCommandos::toonklok1Click() {
    document_.gids().toonKlok = venster_.actie(Actie::toonklok1)->isChecked();
    venster_.toonklok();
}

void GidsCommandos::kiesKlokkleur(tkleur& kleur) {
    if (const std::optional<tkleur> k = kiesTkleur(kleur)) {
        kleur = *k;
        venster_.toonklok();
    }
}

void GidsCommandos::Kleururenwijzer2Click() {
    kiesKlokkleur(document_.gids().kleurUurwijzer);
}
void GidsCommandos::Kleururenwijzer1Click() {
    kiesKlokkleur(document_.gids().kleurMinuutwijzer);
}
void GidsCommandos::kleursecondenwijzer1Click() {
    kiesKlokkleur(document_.gids().kleurSecondewijzer);
}

void GidsCommandos::vraagKopregel(std::string& tekst, const QString& titel, int regel) {
    QString waarde = fromAnsi(tekst);
    if (!dialogen().invoerVenster(titel, QStringLiteral("Geef naam"), waarde))
        return;
    tekst = toAnsi(waarde);
    QLabel* label = venster_.kopBalk()->regel(regel);
    label->setText(waarde);
    label->adjustSize();
}

void GidsCommandos::teksteersteregel1Click() {
    vraagKopregel(document_.gids().kopRegel1, QStringLiteral("Tekst eerste regel"), 0);
}
void GidsCommandos::teksttweederegel1Click() {
    vraagKopregel(document_.gids().kopRegel2, QStringLiteral("Tekst tweede regel"), 1);
}
void GidsCommandos::tekstderderegel1Click() {
    vraagKopregel(document_.gids().kopRegel3, QStringLiteral("Tekst derde regel"), 2);
}

void GidsCommandos::kiesKopfont(tlettertype& font) {
    if (const std::optional<tlettertype> f = kiesTlettertype(font)) {
        font = *f;
        venster_.pasVormgevingToe();
    }
}

void GidsCommandos::Fonteersteregel1Click() {
    kiesKopfont(document_.gids().fontRegel1);
}
void GidsCommandos::Fonttweederegel1Click() {
    kiesKopfont(document_.gids().fontRegel2);
}
void GidsCommandos::Fontderderegel1Click() {
    kiesKopfont(document_.gids().fontRegel3);
}

void GidsCommandos::tekstencentreren1Click() {
    document_.gids().kopCentreren = venster_.actie(Actie::tekstencentreren1)->isChecked();
    venster_.pasVormgevingToe();
}

// ---- the titles' pop-up
// ----------------------------------------------------------------------------

void GidsCommandos::Achtergrondkleur1Click() {
    const std::optional<tkleur> k = kiesTkleur(document_.gids().titelKleur);
    if (!k)
        return;
    document_.gids().titelKleur = *k;
    for (QWidget* w : {static_cast<QWidget*>(venster_.label1()),
                       static_cast<QWidget*>(venster_.studentPagina()->label36),
                       static_cast<QWidget*>(venster_.label21()),
                       static_cast<QWidget*>(venster_.studentPagina()->label35),
                       static_cast<QWidget*>(venster_.studentPagina()->label11),
                       static_cast<QWidget*>(venster_.studentPagina()->panel3),
                       static_cast<QWidget*>(venster_.studentPagina()->panel13)})
        kleurAchtergrond(w, *k);
}

void GidsCommandos::eksttitel1Click() {
    QString waarde = fromAnsi(document_.gids().titel);
    if (!dialogen().invoerVenster(QStringLiteral("Tekst titel"), QStringLiteral("Geef naam"),
                                  waarde))
        return;
    document_.gids().titel = toAnsi(waarde);
    venster_.label21()->setText(waarde);
    venster_.studentPagina()->label35->setText(waarde);
    venster_.studentPagina()->pasLabelsAan();
}

void GidsCommandos::ekstsubtitel1Click() {
    QString waarde = fromAnsi(document_.gids().subtitel);
    if (!dialogen().invoerVenster(QStringLiteral("Tekst subtitel"), QStringLiteral("Geef naam"),
                                  waarde))
        return;
    document_.gids().subtitel = toAnsi(waarde);
    venster_.label1()->setText(waarde);
    venster_.studentPagina()->label36->setText(waarde);
    venster_.studentPagina()->pasLabelsAan();
}

void GidsCommandos::Fonttitel1Click() {
    const std::optional<tlettertype> f = kiesTlettertype(document_.gids().fontTitel);
    if (!f)
        return;
    document_.gids().fontTitel = *f;
    zetLettertype(venster_.label21(), *f);
    zetLettertype(venster_.studentPagina()->label35, *f);
    venster_.studentPagina()->pasLabelsAan();
}

void GidsCommandos::Fontsubtitel1Click() {
    const std::optional<tlettertype> f = kiesTlettertype(document_.gids().fontSubtitel);
    if (!f)
        return;
    document_.gids().fontSubtitel = *f;
    zetLettertype(venster_.label1(), *f);
    zetLettertype(venster_.studentPagina()->label36, *f);
    venster_.studentPagina()->pasLabelsAan();
}

// ---- the trees' pop-up
// -----------------------------------------------------------------------------

void GidsCommandos::Font10Click() {
    if (const std::optional<tlettertype> f = kiesTlettertype(document_.gids().fontBoom)) {
        document_.gids().fontBoom = *f;
        venster_.pasVormgevingToe();
    }
}

void GidsCommandos::Kleur1Click() {
    if (const std::optional<tkleur> k = kiesTkleur(document_.gids().boomKleur)) {
        document_.gids().boomKleur = *k;
        venster_.pasVormgevingToe();
    }
}

// ---- restrictions
// ----------------------------------------------------------------------------------

void GidsCommandos::Beperkingwijzigmogelijkheden1Click() {
    Trechtenform dialoog(&venster_);
    dialoog.prepareform(document_.gids().rechten);
    dialoog.exec();
    dialoog.FormClose(document_.gids().rechten);
    if (dialoog.result() == QDialog::Accepted)
        venster_.toonrechten();
}

void GidsCommandos::Beperkingenactief1Click() {
    if (venster_.actie(Actie::Beperkingenactief1)->isChecked())
        venster_.toonrechten();
    else
        venster_.rechtenuit();
}

// ---- the student page's pop-up
// ----------------------------------------------------------------------

void GidsCommandos::Achtergrondbitmap2Click() {
    tstartplanning& g = document_.gids();
    Beeld huidig;
    if (g.achtergrondBmp)
        huidig.bmp = g.achtergrondBmp;
    else
        huidig.jpg = g.achtergrondJpg;
    const std::optional<Beeld> gekozen =
        bewerkBeeld(&venster_, huidig, venster_.notebook1()->size());
    if (!gekozen)
        return;
    g.achtergrondBmp = gekozen->bmp;
    g.achtergrondJpg = gekozen->jpg;
    venster_.prepareform();
}

} // namespace kvp
