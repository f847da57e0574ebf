/*
 * Builds the "Titels en Vormgeving" dialog for a guide's header, contents tree, clock, pictures
 * and validity date, and edits copies of them. vulUit loads the guide into the widgets and into
 * member copies of the fonts, colours and pictures. The font, colour and picture buttons change
 * those copies in place, and schrijfTerug writes everything back. fontKnoppen_ and stalen_ pair
 * each button or swatch with the member it shows, so vulUit can refresh them all in one pass.
 * bewerkVormgeving runs fill, apply rights, modal show, and write-back on OK only. verwerkrechten
 * finds the controls to disable by their object names.
 */
#include "ui/look/tform2.h"

#include "platform/ansi.h"
#include "platform/datumtijd.h"
#include "platform/dialogen.h"
#include "platform/fout.h"
#include "ui/look/analoogklok.h"
#include "ui/look/beperkingen.h"
#include "ui/look/omzetten.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace kvp {

namespace {

/// The background preview: the working copy stretched over the whole box, pure blue when empty.
class Achtergrondvoorbeeld : public QWidget {
public:
    // Holds a pointer to one picture slot of the working copies and reads it on every paint, so
    // whoever changes that slot must call update() for the preview to follow.
    Achtergrondvoorbeeld(const Beeld* beeld, QWidget* ouder) : QWidget(ouder), beeld_(beeld) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QImage plaatje = beeld_->plaatje();
        // A null image means there is neither a usable bitmap nor a JPEG, so the box is filled
        // pure blue.
        if (plaatje.isNull())
            p.fillRect(rect(), QColor(0, 0, 255));
        else
            p.drawImage(rect(), plaatje);
    }

private:
    const Beeld* beeld_;
};

// Shared look of the large buttons: at least 96 by 40 pixels and not auto-default, so Enter keeps
// going to OK rather than to whichever of these has focus.
QPushButton* grooteKnop(const char* naam, const QString& tekst, QWidget* ouder) {
    auto* b = new QPushButton(tekst, ouder);
    b->setObjectName(QLatin1String(naam));
    b->setAutoDefault(false);
    b->setMinimumSize(96, 40);
    return b;
}

// A fixed 40-by-40 boxed frame whose background is filled from its palette's Window role, which
// kleurStaal sets; without auto-fill the colour would not show.
QFrame* maakStaal(const char* naam, QWidget* ouder) {
    auto* s = new QFrame(ouder);
    s->setObjectName(QLatin1String(naam));
    s->setFrameShape(QFrame::Box);
    s->setFixedSize(40, 40);
    s->setAutoFillBackground(true);
    return s;
}

QLineEdit* veld(const char* naam, QWidget* ouder) {
    auto* e = new QLineEdit(ouder);
    e->setObjectName(QLatin1String(naam));
    e->setMinimumWidth(220);
    return e;
}

QGroupBox* groep(const QString& titel, QWidget* ouder) {
    auto* g = new QGroupBox(titel, ouder);
    return g;
}

// Changes only the Window role; the frame repaints with it because maakStaal turned on auto-fill.
void kleurStaal(QFrame* staal, tkleur kleur) {
    QPalette p = staal->palette();
    p.setColor(QPalette::Window, naarKleur(kleur));
    staal->setPalette(p);
}

} // namespace

TForm2::TForm2(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Titels en Vormgeving"));

    // KOP is added first and gets tab index 0, so setCurrentIndex(1) opens the dialog on ITEMS.
    a_ = new QTabWidget(this);
    a_->setObjectName(QStringLiteral("A"));
    a_->addTab(maakKop(), QStringLiteral("KOP"));
    a_->addTab(maakItems(), QStringLiteral("ITEMS"));
    a_->setCurrentIndex(1);

    auto* annuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    annuleren->setObjectName(QStringLiteral("Annuleren"));
    annuleren->setAutoDefault(false);
    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    help->setObjectName(QStringLiteral("Help"));
    help->setAutoDefault(false);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TForm2::HelpClick);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(annuleren);
    knoppen->addWidget(help);
    knoppen->addWidget(ok);

    auto* geheel = new QVBoxLayout(this);
    // The tab widget takes stretch 1, so extra height goes to the tabs and not to the strip or the
    // buttons.
    geheel->addWidget(a_, 1);
    geheel->addWidget(maakStrook());
    geheel->addLayout(knoppen);
}

// Registers the button with the font member it edits, so vulUit can refresh its look. The lambda
// writes the chosen font straight into that member, and a cancelled dialog leaves the member
// unchanged.
QPushButton* TForm2::fontKnop(const char* naam, tlettertype* font, QWidget* ouder) {
    auto* b = new QPushButton(QStringLiteral("Aa"), ouder);
    b->setObjectName(QLatin1String(naam));
    b->setAutoDefault(false);
    b->setFixedSize(44, 28);
    fontKnoppen_.emplace_back(b, font);
    connect(b, &QPushButton::clicked, this, [this, b, font] {
        if (const std::optional<tlettertype> f = kiesTlettertype(*font)) {
            *font = *f;
            toonFont(b, *font);
        }
    });
    return b;
}

void TForm2::toonFont(QPushButton* knop, const tlettertype& font) {
    // The button shows the face, style and colour of its font at the dialog's own size, so that
    // a large font does not outgrow it; the tip gives the size.
    QFont f = naarFont(font);
    // An 11-pixel dialog font gives a 13-pixel sample, whatever the stored height.
    f.setPixelSize(fontInfo().pixelSize() + 2);
    knop->setFont(f);
    QPalette p = knop->palette();
    p.setColor(QPalette::ButtonText, naarKleur(font.kleur));
    knop->setPalette(p);
    // The tip carries the stored font's size in points, since the face on the button no longer
    // shows it.
    knop->setToolTip(
        QStringLiteral("%1, %2 pt").arg(fromAnsi(font.naam)).arg(font.grootteInPunten()));
}

// Works like fontKnop, but for a colour member and its swatch. The pair in stalen_ lets vulUit
// repaint every swatch, and a chosen colour goes into the member and the swatch at once.
QPushButton* TForm2::kleurKnop(const char* naam, const QString& tekst, tkleur* kleur, QFrame* staal,
                               QWidget* ouder) {
    auto* b = grooteKnop(naam, tekst, ouder);
    stalen_.emplace_back(staal, kleur);
    connect(b, &QPushButton::clicked, this, [this, kleur, staal] {
        if (const std::optional<tkleur> k = kiesTkleur(*kleur)) {
            *kleur = *k;
            kleurStaal(staal, *kleur);
            // The header colour is also the clock's face colour, so of the three colour buttons
            // only this one refreshes the clock preview.
            if (kleur == &kopKleur_)
                toonKlokvoorbeeld();
        }
    });
    return b;
}

QWidget* TForm2::maakKop() {
    auto* tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("TabSheet2"));

    // "Titels": centring, the three lines and their fonts.
    auto* titels = groep(QStringLiteral("Titels"), tab);
    auto* rooster = new QGridLayout(titels);
    checkBox1_ = new QCheckBox(QStringLiteral("Teksten centreren in kop"), titels);
    checkBox1_->setObjectName(QStringLiteral("CheckBox1"));
    rooster->addWidget(checkBox1_, 0, 0, 1, 2);
    // These object names are the ones the rights table looks up, so renaming a control here makes
    // verwerkrechten miss it.
    static const char* const regelNamen[3] = {"Edit1", "Edit2", "Edit6"};
    static const char* const regelTeksten[3] = {"Eerste regel", "Tweede regel", "Derde regel"};
    // Each line takes two rows: the label at 1 + 2i, the field and font button at 2 + 2i. The
    // third line therefore ends on row 6, and row 7 takes the spare height.
    for (int i = 0; i < 3; ++i) {
        rooster->addWidget(new QLabel(QString::fromLatin1(regelTeksten[i]), titels), 1 + 2 * i, 0);
        regels_[i] = veld(regelNamen[i], titels);
        rooster->addWidget(regels_[i], 2 + 2 * i, 0);
        // Builds SpeedButton1 to SpeedButton3; the temporary QByteArray lives until the end of the
        // full expression, long enough for fontKnop to copy the name.
        rooster->addWidget(
            fontKnop(QByteArray("SpeedButton" + QByteArray::number(i + 1)).constData(),
                     &fontRegel_[i], titels),
            2 + 2 * i, 1);
    }
    rooster->setRowStretch(7, 1);

    // "Klok": the preview, its hand colours and whether it shows.
    auto* klokGroep = groep(QStringLiteral("Klok"), tab);
    auto* klokRooster = new QGridLayout(klokGroep);
    klok_ = new AnaloogKlok(klokGroep);
    klok_->setObjectName(QStringLiteral("LMDClock1"));
    klok_->setFixedSize(AnaloogKlok::breedte, AnaloogKlok::hoogte);
    klokRooster->addWidget(klok_, 0, 0, 3, 1);
    static const char* const wijzerNamen[3] = {"BitBtn6", "BitBtn7", "BitBtn8"};
    static const char* const wijzerTeksten[3] = {"Kleur\nurenwijzer", "Kleur\nminutenwijzer",
                                                 "Kleur\nsecondenwijzer"};
    // The hand colours have no swatch and are not in stalen_; the clock preview is where they
    // show.
    tkleur* wijzers[3] = {&uurwijzer_, &minuutwijzer_, &secondewijzer_};
    for (int i = 0; i < 3; ++i) {
        auto* b = grooteKnop(wijzerNamen[i], QString::fromLatin1(wijzerTeksten[i]), klokGroep);
        tkleur* kleur = wijzers[i];
        connect(b, &QPushButton::clicked, this, [this, kleur] {
            if (const std::optional<tkleur> k = kiesTkleur(*kleur)) {
                *kleur = *k;
                toonKlokvoorbeeld();
            }
        });
        klokRooster->addWidget(b, i, 1);
    }
    checkBox2_ = new QCheckBox(QStringLiteral("Toon klok"), klokGroep);
    checkBox2_->setObjectName(QStringLiteral("CheckBox2"));
    klokRooster->addWidget(checkBox2_, 3, 0, 1, 2);

    // "Achtergrond": header colour, and the three pictures each with its "Verwijder" below.
    auto* achter = groep(QStringLiteral("Achtergrond"), tab);
    auto* achterRooster = new QGridLayout(achter);
    shape1_ = maakStaal("Shape1", achter);
    auto* kleur = new QHBoxLayout;
    kleur->addWidget(
        kleurKnop("BitBtn2", QStringLiteral("Kleur\nkop"), &kopKleur_, shape1_, achter));
    kleur->addWidget(shape1_);
    achterRooster->addLayout(kleur, 0, 0, 2, 1, Qt::AlignTop);
    // Column 1 is a 16-pixel gap between the header colour and the picture buttons in columns 2 to
    // 4; column 5 takes the rest of the width.
    achterRooster->setColumnMinimumWidth(1, 16);
    static const char* const beeldNamen[3] = {"BitBtn1", "SpeedButton7", "SpeedButton8"};
    static const char* const beeldTeksten[3] = {"Beeld\nLinks", "Beeld\nMidden", "Beeld\nRechts"};
    static const char* const verwijderTeksten[3] = {"Verwijder Links", "Verwijder Midden",
                                                    "Verwijder Rechts"};
    for (int i = 0; i < 3; ++i) {
        auto* b = grooteKnop(beeldNamen[i], QString::fromLatin1(beeldTeksten[i]), achter);
        connect(b, &QPushButton::clicked, this, [this, i] { kiesBeeld(i); });
        achterRooster->addWidget(b, 0, 2 + i);
        // Each delete button sits under its picture button and is shown only while its slot holds
        // a picture (toonVerwijderKnoppen).
        verwijder_[i] = new QPushButton(QString::fromLatin1(verwijderTeksten[i]), achter);
        verwijder_[i]->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        verwijder_[i]->setAutoDefault(false);
        connect(verwijder_[i], &QPushButton::clicked, this, [this, i] { verwijderBeeld(i); });
        // A hidden button keeps its room, so the row does not jump.
        QSizePolicy plek = verwijder_[i]->sizePolicy();
        plek.setRetainSizeWhenHidden(true);
        verwijder_[i]->setSizePolicy(plek);
        achterRooster->addWidget(verwijder_[i], 1, 2 + i);
    }
    achterRooster->setColumnStretch(5, 1);

    auto* boven = new QHBoxLayout;
    boven->addWidget(titels, 1);
    boven->addWidget(klokGroep);
    auto* indeling = new QVBoxLayout(tab);
    indeling->addLayout(boven, 1);
    indeling->addWidget(achter);
    return tab;
}

QWidget* TForm2::maakItems() {
    auto* tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("TabSheet3"));

    // "KOP inhoudsopgave": title and subtitle over the tree, their fonts and background colour.
    auto* kop = groep(QStringLiteral("KOP inhoudsopgave"), tab);
    auto* kopRooster = new QGridLayout(kop);
    kopRooster->addWidget(new QLabel(QStringLiteral("Titel"), kop), 0, 0);
    edit4_ = veld("Edit4", kop);
    kopRooster->addWidget(edit4_, 1, 0);
    kopRooster->addWidget(fontKnop("SpeedButton5", &fontTitel_, kop), 1, 1);
    kopRooster->addWidget(new QLabel(QStringLiteral("Subtitel"), kop), 2, 0);
    edit3_ = veld("Edit3", kop);
    kopRooster->addWidget(edit3_, 3, 0);
    kopRooster->addWidget(fontKnop("SpeedButton4", &fontSubtitel_, kop), 3, 1);
    shape3_ = maakStaal("Shape3", kop);
    auto* titelKleur = new QHBoxLayout;
    titelKleur->addWidget(
        kleurKnop("BitBtn4", QStringLiteral("Achtergrond\nkleur"), &titelKleur_, shape3_, kop));
    titelKleur->addWidget(shape3_);
    titelKleur->addStretch();
    kopRooster->addLayout(titelKleur, 4, 0, 1, 2);

    // "Items inhoudsopgave": font and background colour of the item list.
    auto* items = groep(QStringLiteral("Items inhoudsopgave"), tab);
    auto* itemsRooster = new QGridLayout(items);
    itemsRooster->addWidget(new QLabel(QStringLiteral("Tekst font en kleur"), items), 0, 0);
    itemsRooster->addWidget(fontKnop("SpeedButton6", &fontBoom_, items), 0, 1);
    shape2_ = maakStaal("Shape2", items);
    auto* boomKleur = new QHBoxLayout;
    boomKleur->addWidget(
        kleurKnop("BitBtn3", QStringLiteral("Achtergrond\nkleur"), &boomKleur_, shape2_, items));
    boomKleur->addWidget(shape2_);
    boomKleur->addStretch();
    itemsRooster->addLayout(boomKleur, 1, 0, 1, 2);

    // "Achtergrond": the background picture with its preview.
    auto* achter = groep(QStringLiteral("Achtergrond"), tab);
    auto* achterRooster = new QGridLayout(achter);
    auto* kies = grooteKnop("BitBtn5", QStringLiteral("Achtergrond\nBMP of JPEG"), achter);
    connect(kies, &QPushButton::clicked, this, [this] { kiesBeeld(achtergrond); });
    achterRooster->addWidget(kies, 0, 0);
    // The background slot's delete button shares verwijder_ with the three header pictures, so
    // toonVerwijderKnoppen handles all four in one loop.
    verwijder_[achtergrond] = new QPushButton(QStringLiteral("Verwijder"), achter);
    verwijder_[achtergrond]->setObjectName(QStringLiteral("Button4"));
    verwijder_[achtergrond]->setAutoDefault(false);
    connect(verwijder_[achtergrond], &QPushButton::clicked, this,
            [this] { verwijderBeeld(achtergrond); });
    achterRooster->addWidget(verwijder_[achtergrond], 1, 0, Qt::AlignTop);
    // The preview reads werk_[achtergrond] directly; kiesBeeld, verwijderBeeld and vulUit call
    // update() after changing it.
    paintBox1_ = new Achtergrondvoorbeeld(&werk_[achtergrond], achter);
    paintBox1_->setObjectName(QStringLiteral("PaintBox1"));
    paintBox1_->setFixedSize(160, 100);
    achterRooster->addWidget(paintBox1_, 0, 1, 2, 1);

    // "Kop tekstvenster": the font of the comment heading.
    auto* tekstvenster = groep(QStringLiteral("Kop tekstvenster"), tab);
    auto* tekstRooster = new QGridLayout(tekstvenster);
    tekstRooster->addWidget(new QLabel(QStringLiteral("Tekst font en kleur"), tekstvenster), 0, 0);
    tekstRooster->addWidget(fontKnop("SpeedButton9", &fontCommentaarKop_, tekstvenster), 0, 1);

    auto* links = new QVBoxLayout;
    links->addWidget(kop);
    links->addWidget(items);
    links->addStretch();
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(achter);
    rechts->addWidget(tekstvenster);
    rechts->addStretch();
    auto* indeling = new QHBoxLayout(tab);
    indeling->addLayout(links, 1);
    indeling->addLayout(rechts);
    return tab;
}

QWidget* TForm2::maakStrook() {
    auto* strook = new QFrame(this);
    strook->setObjectName(QStringLiteral("Panel1"));
    strook->setFrameShape(QFrame::StyledPanel);
    auto* rooster = new QGridLayout(strook);
    rooster->addWidget(new QLabel(QStringLiteral("Update adres"), strook), 0, 0);
    edit5_ = veld("Edit5", strook);
    rooster->addWidget(edit5_, 1, 0);
    rooster->addWidget(new QLabel(QStringLiteral("Kolverpad geldig tot"), strook), 0, 1);
    dateTimePicker1_ = new QDateTimeEdit(strook);
    dateTimePicker1_->setObjectName(QStringLiteral("DateTimePicker1"));
    // Only the date shows; the time of day the picker holds is kept and goes back with it.
    dateTimePicker1_->setDisplayFormat(QStringLiteral("d-M-yyyy"));
    dateTimePicker1_->setCalendarPopup(true);
    rooster->addWidget(dateTimePicker1_, 1, 1);
    rooster->setColumnStretch(0, 1);
    return strook;
}

// Each member is filled before the loop that shows it, and kopKleur_ is set before
// toonKlokvoorbeeld, which draws the face with it.
void TForm2::vulUit(const tstartplanning& g) {
    checkBox1_->setChecked(g.kopCentreren);
    const std::string* regels[3] = {&g.kopRegel1, &g.kopRegel2, &g.kopRegel3};
    const tlettertype* fonts[3] = {&g.fontRegel1, &g.fontRegel2, &g.fontRegel3};
    for (int i = 0; i < 3; ++i) {
        regels_[i]->setText(fromAnsi(*regels[i]));
        fontRegel_[i] = *fonts[i];
    }
    fontTitel_ = g.fontTitel;
    fontSubtitel_ = g.fontSubtitel;
    fontBoom_ = g.fontBoom;
    fontCommentaarKop_ = g.fontCommentaarKop;
    for (const auto& [knop, font] : fontKnoppen_)
        toonFont(knop, *font);

    kopKleur_ = g.kopKleur;
    titelKleur_ = g.titelKleur;
    boomKleur_ = g.boomKleur;
    for (const auto& [staal, kleur] : stalen_)
        kleurStaal(staal, *kleur);
    uurwijzer_ = g.kleurUurwijzer;
    minuutwijzer_ = g.kleurMinuutwijzer;
    secondewijzer_ = g.kleurSecondewijzer;
    toonKlokvoorbeeld();
    checkBox2_->setChecked(g.toonKlok);

    edit4_->setText(fromAnsi(g.titel));
    edit3_->setText(fromAnsi(g.subtitel));
    edit5_->setText(fromAnsi(g.updateAdres));
    // The stored moment is kept so schrijfTerug can tell whether the date was touched.
    geldigTot_ = g.geldigTot;
    const QDateTime tot = vanDatumTijd(g.geldigTot);
    // A stored date that converts to an invalid QDateTime is shown as geldigTotStandaard instead.
    dateTimePicker1_->setDateTime(tot.isValid() ? tot : vanDatumTijd(geldigTotStandaard));

    werk_[links] = Beeld{g.beeldLinksBmp, g.beeldLinksJpg};
    werk_[midden] = Beeld{g.beeldMiddenBmp, g.beeldMiddenJpg};
    werk_[rechts] = Beeld{g.beeldRechtsBmp, g.beeldRechtsJpg};
    werk_[achtergrond] = Beeld{g.achtergrondBmp, g.achtergrondJpg};
    // The delete buttons and the preview follow the loaded pictures.
    toonVerwijderKnoppen();
    paintBox1_->update();
}

// Looks up each governed control by object name among the dialog's descendants; a name with no
// match is skipped. mag indexes the array by the flag's value, so each flag must be below 17.
void TForm2::verwerkrechten(const std::array<bool, 17>& rechten) {
    for (const Beperking& b : beperkingen())
        if (auto* w = findChild<QWidget*>(QLatin1String(b.naam)))
            w->setEnabled(mag(rechten, b.recht));
}

void TForm2::schrijfTerug(tstartplanning& g) const {
    // The guide is marked changed on every write-back, whether or not a field differs.
    g.gewijzigd = true;
    g.kopCentreren = checkBox1_->isChecked();
    std::string* regels[3] = {&g.kopRegel1, &g.kopRegel2, &g.kopRegel3};
    tlettertype* fonts[3] = {&g.fontRegel1, &g.fontRegel2, &g.fontRegel3};
    for (int i = 0; i < 3; ++i) {
        *regels[i] = toAnsi(regels_[i]->text());
        *fonts[i] = fontRegel_[i];
    }
    g.fontTitel = fontTitel_;
    g.fontSubtitel = fontSubtitel_;
    g.fontBoom = fontBoom_;
    g.fontCommentaarKop = fontCommentaarKop_;
    g.kopKleur = kopKleur_;
    g.titelKleur = titelKleur_;
    g.boomKleur = boomKleur_;
    g.kleurUurwijzer = uurwijzer_;
    g.kleurMinuutwijzer = minuutwijzer_;
    g.kleurSecondewijzer = secondewijzer_;
    g.toonKlok = checkBox2_->isChecked();
    g.titel = toAnsi(edit4_->text());
    g.subtitel = toAnsi(edit3_->text());
    std::string adres = toAnsi(edit5_->text());
    // Removes every space, so "a b c" becomes "abc"; other whitespace stays.
    std::erase(adres, ' ');
    g.updateAdres = adres;

    // The chosen day with the time of day the picker holds; a date left alone keeps the stored
    // moment exactly.
    const QDateTime oud = vanDatumTijd(geldigTot_);
    // Worked case: with an invalid stored date, oud is invalid. The default date the picker got
    // from vulUit is then written back even when the user never touched it.
    if (!oud.isValid() || dateTimePicker1_->dateTime() != oud)
        g.geldigTot = naarDatumTijd(dateTimePicker1_->dateTime());
    else
        g.geldigTot = geldigTot_;

    // The bitmap and the JPEG of each slot go back exactly as the working copy holds them.
    g.beeldLinksBmp = werk_[links].bmp;
    g.beeldLinksJpg = werk_[links].jpg;
    g.beeldMiddenBmp = werk_[midden].bmp;
    g.beeldMiddenJpg = werk_[midden].jpg;
    g.beeldRechtsBmp = werk_[rechts].bmp;
    g.beeldRechtsJpg = werk_[rechts].jpg;
    g.achtergrondBmp = werk_[achtergrond].bmp;
    g.achtergrondJpg = werk_[achtergrond].jpg;
}

// A cancelled file dialog changes nothing. A read that throws Fout leaves the slot as it was and
// shows the error.
void TForm2::kiesBeeld(int slot) {
    Dialogen::BestandVraag vraag;
    vraag.titel = QStringLiteral("Openen");
    vraag.filter = beeldFilter();
    const std::optional<QString> naam = dialogen().openBestand(vraag);
    if (!naam)
        return;
    try {
        // The wait cursor lasts only for the read: it is destroyed when the try block is left,
        // before any error message appears.
        Wachtcursor wacht;
        werk_[std::size_t(slot)] = leesBeeld(*naam);
    } catch (const Fout& f) {
        // The slot keeps the picture it had.
        dialogen().berichtVenster(f.melding(), QString(), Dialogen::Soort::fout, Dialogen::knopOk);
        return;
    }
    toonVerwijderKnoppen();
    // Only the background slot has a preview on screen.
    if (slot == achtergrond)
        paintBox1_->update();
}

void TForm2::verwijderBeeld(int slot) {
    // Empties the working copy only; the guide itself changes at schrijfTerug.
    werk_[std::size_t(slot)].wis();
    toonVerwijderKnoppen();
    if (slot == achtergrond)
        paintBox1_->update();
}

// Covers the three header slots and the background slot; each delete button is visible exactly
// when its slot is not empty.
void TForm2::toonVerwijderKnoppen() {
    for (int i = 0; i < 4; ++i)
        verwijder_[i]->setVisible(!werk_[std::size_t(i)].leeg());
}

void TForm2::toonKlokvoorbeeld() {
    // The face takes the header colour; the three hands take their own colours.
    klok_->zetWijzerplaat(naarKleur(kopKleur_));
    klok_->zetWijzers(naarKleur(uurwijzer_), naarKleur(minuutwijzer_), naarKleur(secondewijzer_));
}

void TForm2::HelpClick() {
    dialogen().toonHulp(QStringLiteral("vormgeving"));
}

// Refreshes the delete buttons before showing, so they match the working copies even when the
// dialog is shown without vulUit.
void TForm2::showEvent(QShowEvent* event) {
    toonVerwijderKnoppen();
    QDialog::showEvent(event);
}

// Returns false on anything but OK, leaving gids untouched. The rights are applied after vulUit
// and before exec, so disabled controls still show the guide's values.
bool bewerkVormgeving(TForm2& dialoog, tstartplanning& gids) {
    dialoog.vulUit(gids);
    dialoog.verwerkrechten(gids.rechten);
    if (dialoog.exec() != QDialog::Accepted)
        return false;
    dialoog.schrijfTerug(gids);
    return true;
}

} // namespace kvp
