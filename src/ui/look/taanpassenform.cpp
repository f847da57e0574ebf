/*
 * Builds the dialog that asks which texts to restyle and with which font and colours, and reads
 * the answers back. The constructor creates four check boxes, an editable font list headed by
 * "None" and two KleurKeuze lists once. lettertype, tekstkleur, achtergrondkleur and opties only
 * read their current state, and opties packs that state into an AanpasOpties for the caller. The
 * accessors expose the controls under their object names.
 */
#include "ui/look/taanpassenform.h"

#include "platform/ansi.h"
#include "platform/dialogen.h"
#include "ui/look/kleurkeuze.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

namespace {

// Shown as the first font entry; lettertype() turns an exact match back into an empty name, which
// means keep the fonts.
const QString geen = QStringLiteral("None");

} // namespace

Taanpassenform::Taanpassenform(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("aanpassenform"));
    setWindowTitle(QStringLiteral("Aanpassen font en achtergrond"));

    auto* teksten = new QGroupBox(QStringLiteral("Teksten"), this);
    teksten->setObjectName(QStringLiteral("Label1"));
    auto* vinkjes = new QVBoxLayout(teksten);
    // Texts and start states of CheckBox1 to CheckBox4. opties() reads only boxes 1, 3 and 4, so
    // the state of "Lessen" never reaches the result.
    static const char* const namen[4] = {"Tekstvenster", "Lessen", "On-top teksten",
                                         "Gelinkte kolverpaden"};
    static const bool aan[4] = {true, false, true, false};
    for (int i = 0; i < 4; ++i) {
        checkBox_[i] = new QCheckBox(QString::fromLatin1(namen[i]), teksten);
        checkBox_[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        checkBox_[i]->setChecked(aan[i]);
        vinkjes->addWidget(checkBox_[i]);
    }

    comboBox1_ = new QComboBox(this);
    comboBox1_->setObjectName(QStringLiteral("ComboBox1"));
    // Editable so any family name can be typed. NoInsert keeps typed text out of the list, and
    // lettertype() reads it through currentText().
    comboBox1_->setEditable(true);
    comboBox1_->setInsertPolicy(QComboBox::NoInsert);
    comboBox1_->addItem(geen);
    comboBox1_->addItems(QFontDatabase::families());
    comboBox1_->setCurrentIndex(0);
    comboBox1_->setMinimumContentsLength(22);

    // Both colour lists start on the palette's Base colour, listed as "Venster", so an untouched
    // dialog returns that colour.
    const QColor venster = QApplication::palette().color(QPalette::Base);
    tekstkleur_ = new KleurKeuze(venster, QStringLiteral("Venster"), this);
    tekstkleur_->setObjectName(QStringLiteral("RVColorCombo1"));
    achtergrond_ = new KleurKeuze(venster, QStringLiteral("Venster"), this);
    achtergrond_->setObjectName(QStringLiteral("cmbColor"));

    auto* keuzes = new QGridLayout;
    auto kop = [this](const char* tekst) {
        auto* l = new QLabel(QString::fromLatin1(tekst), this);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    keuzes->addWidget(kop("Font"), 0, 0);
    keuzes->addWidget(comboBox1_, 1, 0);
    keuzes->addWidget(kop("Kleur font"), 2, 0);
    keuzes->addWidget(tekstkleur_, 3, 0);
    keuzes->addWidget(kop("Achtergrondkleur"), 4, 0);
    keuzes->addWidget(achtergrond_, 5, 0);
    // Row 6 takes the spare height, keeping the six rows of choices at the top.
    keuzes->setRowStretch(6, 1);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* annuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    annuleren->setObjectName(QStringLiteral("CancelBtn"));
    // Cancel and Help are not auto-default, so Enter presses OK.
    annuleren->setAutoDefault(false);
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("HelpBtn"));
    help->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &Taanpassenform::HelpBtnClick);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(annuleren);
    knoppen->addWidget(help);
    knoppen->addWidget(ok);

    auto* midden = new QHBoxLayout;
    midden->addWidget(teksten);
    midden->addSpacing(12);
    midden->addLayout(keuzes);
    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins(14, 12, 14, 12);
    geheel->addLayout(midden);
    geheel->addSpacing(8);
    geheel->addLayout(knoppen);
    adjustSize();
}

QString Taanpassenform::lettertype() const {
    // Surrounding spaces are dropped before the comparison, so " None " also gives the empty name.
    // The comparison is case-sensitive, so "none" stays a font name.
    const QString t = comboBox1_->currentText().trimmed();
    return t == geen ? QString() : t;
}

QColor Taanpassenform::tekstkleur() const {
    return tekstkleur_->kleur();
}
QColor Taanpassenform::achtergrondkleur() const {
    return achtergrond_->kleur();
}

AanpasOpties Taanpassenform::opties() const {
    AanpasOpties o;
    o.tekstvenster = checkBox_[0]->isChecked();
    o.ontopTeksten = checkBox_[2]->isChecked();
    o.gelinkteKolverpaden = checkBox_[3]->isChecked();
    o.lettertype = toAnsi(lettertype());
    const QColor k = achtergrondkleur();
    // Packs the colour as 0x00BBGGRR, the same layout naarTkleur produces: red (255, 0, 0) becomes
    // 0x0000FF. The text colour is not part of the options.
    o.achtergrond = tkleur(k.red()) | (tkleur(k.green()) << 8) | (tkleur(k.blue()) << 16);
    return o;
}

// Informs through the dialog object with a single OK button; the text explains the check boxes and
// the "None" entry.
void Taanpassenform::HelpBtnClick() {
    dialogen().berichtVenster(
        QStringLiteral(
            "Geeft alle teksten van de kolverpad één font en één achtergrondkleur.\n"
            "Tekstvenster: de commentaarteksten van de items.\n"
            "On-top teksten: de on-top bestanden van de Tellox- en Plotrix-items (ze worden "
            "meteen overschreven).\n"
            "Gelinkte kolverpaden: ook de teksten van gelinkte kolverpaden; die worden "
            "meteen bewaard.\n"
            "Font \"None\" laat de fonts zoals ze zijn. De kleur van het font geldt alleen "
            "voor de RVF tekstverwerker."),
        QStringLiteral("Help"), Dialogen::Soort::informatie, Dialogen::knopOk);
}

} // namespace kvp
