/*
 * Shows a dialog in which the user picks a character. A font box and a range box decide which
 * characters fill a 16-column table, and a change in either refills the table through vul. A
 * double-click accepts the dialog; afterwards teken and lettertype read the chosen cell and font.
 * kies preselects a character by switching the range first, which refills the table, and only then
 * selecting the cell.
 */
#include "ui/editor/symbooldialoog.h"

#include "ui/editor/dialoogknoppen.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QTableWidget>

namespace kvp {

namespace {

constexpr int kolommen = 16;

// A named stretch of code points; van and tot are both included.
struct Bereik {
    const char* naam;
    char16_t van;
    char16_t tot;
};

const Bereik bereiken[] = {
    {"Latijn", 0x0020, 0x007F},
    {"Latijn-1 aanvulling", 0x00A0, 0x00FF},
    {"Latijn uitgebreid", 0x0100, 0x017F},
    {"Grieks", 0x0391, 0x03CF},
    {"Leestekens", 0x2010, 0x205F},
    {"Pijlen", 0x2190, 0x21FF},
    {"Wiskundige tekens", 0x2200, 0x22FF},
    {"Meetkundige vormen", 0x25A0, 0x25FF},
};

} // namespace

SymboolDialoog::SymboolDialoog(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("SymboolDialoog"));
    setWindowTitle(QStringLiteral("Symbool"));
    familie = new QFontComboBox(this);
    bereik = new QComboBox(this);
    // The items are added before the signals are connected, so the first addItem, which changes
    // the current index, does not call vul before the table exists.
    for (const Bereik& b : bereiken)
        bereik->addItem(QString::fromUtf8(b.naam));
    tabel = new QTableWidget(this);
    tabel->setColumnCount(kolommen);
    tabel->horizontalHeader()->hide();
    tabel->verticalHeader()->hide();
    tabel->horizontalHeader()->setDefaultSectionSize(26);
    tabel->verticalHeader()->setDefaultSectionSize(26);
    tabel->setSelectionMode(QAbstractItemView::SingleSelection);
    tabel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Leaves room for all 16 columns of 26 pixels plus 24 pixels, and for eight rows in height.
    tabel->setMinimumSize(26 * kolommen + 24, 26 * 8);
    connect(tabel, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    connect(familie, &QFontComboBox::currentFontChanged, this, &SymboolDialoog::vul);
    connect(bereik, &QComboBox::currentIndexChanged, this, &SymboolDialoog::vul);
    auto* vorm = new QFormLayout(this);
    vorm->addRow(QStringLiteral("&Lettertype:"), familie);
    vorm->addRow(QStringLiteral("&Bereik:"), bereik);
    vorm->addRow(tabel);
    vorm->addRow(okAnnuleren(this));
    vul();
}

void SymboolDialoog::vul() {
    // max guards against index -1 when the box has no current item.
    const Bereik& b = bereiken[std::max(0, bereik->currentIndex())];
    const int aantal = b.tot - b.van + 1;
    tabel->clearContents();
    // Rounds up so that a partly filled last row still fits. Example: Grieks holds 0x3CF - 0x391 +
    // 1 = 63 characters, which gives 4 rows with 15 in the last.
    tabel->setRowCount((aantal + kolommen - 1) / kolommen);
    QFont f = familie->currentFont();
    f.setPointSize(12);
    for (int i = 0; i < aantal; ++i) {
        auto* item = new QTableWidgetItem(QString(QChar(char16_t(b.van + i))));
        item->setFont(f);
        item->setTextAlignment(Qt::AlignCenter);
        // Character i sits in row i / 16, column i % 16.
        tabel->setItem(i / kolommen, i % kolommen, item);
    }
}

QChar SymboolDialoog::teken() const {
    const QTableWidgetItem* item = tabel->currentItem();
    // Returns a null QChar when no cell is current.
    return item && !item->text().isEmpty() ? item->text().at(0) : QChar();
}

QString SymboolDialoog::lettertype() const {
    return familie->currentFont().family();
}

void SymboolDialoog::kies(QChar teken) {
    for (int i = 0; i < int(std::size(bereiken)); ++i)
        if (teken.unicode() >= bereiken[i].van && teken.unicode() <= bereiken[i].tot) {
            // Setting the range refills the table through the signal when the index changes; the
            // cell is selected only after that, so the selection lands in the new items. A
            // character in no range leaves everything as it is.
            bereik->setCurrentIndex(i);
            const int n = teken.unicode() - bereiken[i].van;
            tabel->setCurrentCell(n / kolommen, n % kolommen);
            return;
        }
}

} // namespace kvp
