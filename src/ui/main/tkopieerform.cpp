/*
 * Builds the copy dialog: a file field for the other guide, tick boxes made from the vinkjes
 * table, and the shared button row. OK stays disabled while the file field is empty. prepareform
 * applies the current guide's rights to the boxes. keuze reports a group only when its box is both
 * enabled and ticked. bestand returns the field text as it stands.
 */
#include "ui/main/tkopieerform.h"

#include "platform/dialogen.h"
#include "ui/main/bestandveld.h"
#include "ui/main/knoppenrij.h"
#include "ui/main/tform3.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace kvp {

namespace {

// One row of the tick-box table: the object name, the caption and whether the box starts ticked.
struct Vinkje {
    const char* naam;
    const char* tekst;
    bool aan;
};

// In the order of KopieerGroep.
const Vinkje vinkjes[aantalKopieerGroepen] = {
    {"checkbox1", "Plaatjes kop en klok", true},
    {"checkbox2", "Layout titels kop", true},
    {"checkbox3", "Titels", true},
    {"checkbox4", "www adres", true},
    {"CheckBox5", "Lay-out titels", true},
    {"CheckBox6", "Titels items", true},
    {"CheckBox7", "Achtergrond", true},
    {"CheckBox8", "Layout items", true},
    {"CheckBox9", "Items", false},
};

} // namespace

TKopieerform::TKopieerform(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("Kopieerform"));
    setWindowTitle(QStringLiteral("Kopieer vanuit andere kolverpad"));

    auto* naamLabel = new QLabel(QStringLiteral("Naam kolverpad"), this);
    bestand_ =
        new BestandVeld({"bestandkolverpad", "Kolverpad(*.kvp)|*.kvp", "KVP", 0, false}, this);
    bestand_->setMinimumWidth(360);
    connect(bestand_, &BestandVeld::gewijzigd, this, &TKopieerform::bestandkolverpadChange);

    auto* groep = new QGroupBox(QStringLiteral("Kopiëren"), this);
    auto* raster = new QGridLayout(groep);
    for (int i = 0; i < aantalKopieerGroepen; ++i) {
        auto* v = new QCheckBox(QString::fromUtf8(vinkjes[i].tekst), groep);
        v->setObjectName(QString::fromLatin1(vinkjes[i].naam));
        v->setChecked(vinkjes[i].aan);
        vinkjes_[std::size_t(i)] = v;
        // Each column holds five rows: index i goes to row i % 5, column i / 5. For example, index
        // 7 lands in row 2 of column 1.
        raster->addWidget(v, i % 5, i / 5);
    }

    const KnoppenRij knoppen =
        maakKnoppenRij(this, QStringLiteral("Annuleren"), QStringLiteral("Help"));
    ok_ = knoppen.ok;
    // OK starts disabled because the file field starts empty. bestandkolverpadChange enables it
    // once there is text.
    ok_->setEnabled(false);
    connect(knoppen.help, &QPushButton::clicked, this, &TKopieerform::HelpBtnClick);

    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins(14, 12, 14, 12);
    geheel->addWidget(naamLabel);
    geheel->addWidget(bestand_);
    geheel->addSpacing(6);
    geheel->addWidget(groep);
    geheel->addSpacing(8);
    geheel->addLayout(knoppen.rij);
    adjustSize();
    centreerOpScherm(*this);
}

void TKopieerform::prepareform(const std::array<bool, 17>& rechten) {
    for (int i = 0; i < aantalKopieerGroepen; ++i) {
        QCheckBox* v = vinkjes_[std::size_t(i)];
        // kopieerRecht maps a group to its slot in the 17-entry rights array. The tick-box order
        // and the rights order therefore need not match.
        const bool mag = rechten[std::size_t(kopieerRecht(KopieerGroep(i)))];
        v->setEnabled(mag);
        // A disallowed box is also unticked, so a group that is ticked by default cannot slip
        // through.
        if (!mag)
            v->setChecked(false);
    }
}

QString TKopieerform::bestand() const {
    return bestand_->tekst();
}

KopieerKeuze TKopieerform::keuze() const {
    KopieerKeuze k;
    for (int i = 0; i < aantalKopieerGroepen; ++i) {
        const QCheckBox* v = vinkjes_[std::size_t(i)];
        // The isEnabled test makes a disabled group count as not chosen, whatever its tick state.
        k.groep[std::size_t(i)] = v->isEnabled() && v->isChecked();
    }
    return k;
}

void TKopieerform::bestandkolverpadChange() {
    // Only emptiness is checked. Whether the named file exists is not checked here.
    ok_->setEnabled(!bestand_->tekst().isEmpty());
}

void TKopieerform::HelpBtnClick() {
    dialogen().berichtVenster(
        QStringLiteral(
            "Neemt de aangevinkte onderdelen over uit een andere kolverpad. De andere "
            "kolverpad moet het gebruik door andere kolverpaden toestaan; zij wordt zelf "
            "niet veranderd. Items worden achteraan de itemlijst toegevoegd."),
        QStringLiteral("Help"), Dialogen::Soort::informatie, Dialogen::knopOk);
}

} // namespace kvp
