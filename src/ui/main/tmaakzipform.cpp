/*
 * Builds the zip dialog over a collection the caller owns. vul adds one checkable row per entry,
 * in the order zipVolgorde gives, and stores the entry's index in each row. aangevinkt turns the
 * ticked rows back into pointers into that collection. OKBtnClick packs them with maakZipbestand
 * under a progress window and wait cursor. aantal_ is -1 until a packing call returns, and it is
 * reset to -1 at the start of each attempt.
 */
#include "ui/main/tmaakzipform.h"

#include "platform/ansi.h"
#include "platform/datumtijd.h"
#include "platform/dialogen.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "tools/zipbestand.h"
#include "ui/main/voortgangvenster.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kvp {

namespace {

/// Where a row keeps the index of the collection entry it was made from.
constexpr int entryRol = Qt::UserRole;

} // namespace

// Only a reference to the collection is kept, so the stored row indexes and the pointers from
// aangevinkt stay valid only while the caller's vector is alive and unchanged. The package name is
// copied.
Tmaakzipform::Tmaakzipform(const std::vector<tverzameld>& verzameling, const std::string& pakket,
                           QWidget* ouder)
    : QDialog(ouder), verzameling_(verzameling), pakket_(pakket) {
    setObjectName(QStringLiteral("maakzipform"));
    setWindowTitle(QStringLiteral("Zip bestand maken"));

    auto* strook = new QWidget(this);
    strook->setObjectName(QStringLiteral("Panel1"));
    label1_ = new QLabel(strook);
    // Plain text format keeps the package name in the label from being read as markup.
    label1_->setTextFormat(Qt::PlainText);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setWordWrap(true);
    auto* boven = new QHBoxLayout(strook);
    boven->setContentsMargins(4, 4, 4, 4);
    boven->addWidget(label1_);

    listView1_ = new QTreeWidget(this);
    listView1_->setObjectName(QStringLiteral("ListView1"));
    listView1_->setRootIsDecorated(false);
    listView1_->setUniformRowHeights(true);
    // Selection only affects highlighting. Which files are packed depends on the check state
    // alone.
    listView1_->setSelectionMode(QAbstractItemView::SingleSelection);
    listView1_->setHeaderLabels({QStringLiteral("Bestand"), QStringLiteral("Pad"),
                                 QStringLiteral("Datum"), QStringLiteral("Omvang")});
    const int breedtes[4] = {164, 163, 80, 70};
    for (int k = 0; k < 4; ++k)
        listView1_->setColumnWidth(k, breedtes[k]);
    listView1_->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    listView1_->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);

    auto* annuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    annuleren->setObjectName(QStringLiteral("CancelBtn"));
    // Annuleren and Help are not auto-default, so Enter always triggers "Zip".
    annuleren->setAutoDefault(false);
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("HelpBtn"));
    help->setAutoDefault(false);
    auto* zip = new QPushButton(QStringLiteral("Zip"), this);
    zip->setObjectName(QStringLiteral("OKBtn"));
    zip->setDefault(true);
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
    // "Zip" calls OKBtnClick instead of accept, so the dialog closes only after packing succeeds.
    connect(zip, &QPushButton::clicked, this, &Tmaakzipform::OKBtnClick);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(annuleren);
    knoppen->addWidget(help);
    knoppen->addWidget(zip);

    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins(8, 8, 8, 8);
    geheel->addWidget(strook);
    geheel->addWidget(listView1_, 1);
    geheel->addLayout(knoppen);
    resize(520, 380);
    // The rows are filled in the constructor, so they exist before the dialog is first shown.
    vul();
}

void Tmaakzipform::vul() {
    // The program's language (Dutch), as every date it shows.
    const QLocale taal;
    for (std::size_t i : zipVolgorde(verzameling_)) {
        const tbestand& b = verzameling_[i].bestand;
        auto* rij = new QTreeWidgetItem(listView1_);
        rij->setText(0, fromAnsi(b.bestand));
        rij->setText(1, toonNaam(b.pad));
        const QDateTime moment = vanDatumTijd(b.datum);
        // When the stored date does not convert to a valid moment, the Datum cell stays empty.
        rij->setText(2, moment.isValid() ? taal.toString(moment.date(), QLocale::ShortFormat)
                                         : QString());
        rij->setText(3, QString::number(b.omvang));
        rij->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        rij->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        rij->setFlags(rij->flags() | Qt::ItemIsUserCheckable);
        // standaardAangevinkt decides the initial tick. The user can change it freely afterwards.
        rij->setCheckState(0, standaardAangevinkt(b) ? Qt::Checked : Qt::Unchecked);
        // The row keeps its collection index, so aangevinkt finds the right entry even though
        // zipVolgorde may put the rows in a different order from the vector.
        rij->setData(0, entryRol, qulonglong(i));
    }
    // The date and size columns are as wide as what they hold, the name columns share the rest.
    for (int k : {2, 3}) {
        const int eerst = listView1_->columnWidth(k);
        listView1_->resizeColumnToContents(k);
        // The column never shrinks below its starting width. For example, a 70-pixel Omvang column
        // whose contents need 90 becomes max(70, 102) = 102. If the contents need only 40, it
        // stays at 70.
        listView1_->setColumnWidth(k, qMax(eerst, listView1_->columnWidth(k) + 12));
    }
    label1_->setText(
        QStringLiteral("Het Zip bestand %1 zal worden aangemaakt.").arg(toonNaam(pakket_)));
}

std::vector<const tverzameld*> Tmaakzipform::aangevinkt() const {
    std::vector<const tverzameld*> uit;
    for (int r = 0; r < listView1_->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* rij = listView1_->topLevelItem(r);
        if (rij->checkState(0) == Qt::Checked)
            uit.push_back(&verzameling_[rij->data(0, entryRol).toULongLong()]);
    }
    return uit;
}

void Tmaakzipform::OKBtnClick() {
    // The count is reset first, so an attempt that fails or is cancelled leaves -1 and not an
    // earlier count.
    aantal_ = -1;
    const std::vector<const tverzameld*> bestanden = aangevinkt();
    try {
        // The progress window and the wait cursor are destroyed when the try block ends, whether
        // normally or by an exception, and so before any message box appears.
        VoortgangVenster venster(this, windowTitle(),
                                 QStringLiteral("Bestanden inpakken in %1").arg(toonNaam(pakket_)));
        Wachtcursor wacht;
        aantal_ = maakZipbestand(pakket_, bestanden, venster.voortgang());
    } catch (const AfgebrokenFout&) {
        // A cancel ends silently. The dialog stays open and aantal_ stays -1.
        return;
    } catch (const Fout& fout) {
        // Any other failure shows its message and leaves the dialog open for another try.
        dialogen().berichtVenster(fout.melding(), {}, Dialogen::Soort::fout, Dialogen::knopOk);
        return;
    }
    dialogen().berichtVenster(QStringLiteral("Aantal gezipte bestanden %1").arg(aantal_), {},
                              Dialogen::Soort::informatie, Dialogen::knopOk);
    // The dialog is accepted only here, after the count has been reported.
    accept();
}

} // namespace kvp
