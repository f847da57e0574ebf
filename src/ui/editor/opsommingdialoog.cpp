/*
 * Lets the user pick a list style from a fixed table of names and styles, and a level from 1 to 9.
 * Rows are added in table order, so a row index maps straight to an entry in soorten; row 0 stands
 * for no list. A double click on a row accepts the dialog.
 */
#include "ui/editor/opsommingdialoog.h"

#include "ui/editor/dialoogknoppen.h"

#include <QFormLayout>
#include <QListWidget>
#include <QSpinBox>

namespace kvp {

namespace {

struct Soort {
    const char* naam;
    QTextListFormat::Style stijl;
};

const Soort soorten[] = {
    {"Geen", QTextListFormat::ListStyleUndefined},
    {"\u25CF  Opsommingsteken", QTextListFormat::ListDisc},
    {"\u25CB  Open rondje", QTextListFormat::ListCircle},
    {"\u25A0  Vierkantje", QTextListFormat::ListSquare},
    {"1. 2. 3.", QTextListFormat::ListDecimal},
    {"a. b. c.", QTextListFormat::ListLowerAlpha},
    {"A. B. C.", QTextListFormat::ListUpperAlpha},
    {"i. ii. iii.", QTextListFormat::ListLowerRoman},
    {"I. II. III.", QTextListFormat::ListUpperRoman},
};

} // namespace

OpsommingDialoog::OpsommingDialoog(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("OpsommingDialoog"));
    setWindowTitle(QStringLiteral("Opsommingstekens en nummering"));
    stijlen = new QListWidget(this);
    for (const Soort& s : soorten)
        stijlen->addItem(QString::fromUtf8(s.naam));
    // Row 1, the disc bullet, is the choice until zetStijl runs.
    stijlen->setCurrentRow(1);
    niveauVeld = new QSpinBox(this);
    niveauVeld->setRange(1, 9);
    auto* vorm = new QFormLayout(this);
    vorm->addRow(QStringLiteral("&Soort:"), stijlen);
    vorm->addRow(QStringLiteral("&Niveau:"), niveauVeld);
    vorm->addRow(okAnnuleren(this));
    connect(stijlen, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void OpsommingDialoog::zetStijl(QTextListFormat::Style stijl, int niveau) {
    // A style that is not in the table leaves the current row as it was.
    for (int i = 0; i < int(std::size(soorten)); ++i)
        if (soorten[i].stijl == stijl)
            stijlen->setCurrentRow(i);
    // A level below 1 shows as 1.
    niveauVeld->setValue(std::max(niveau, 1));
}

QTextListFormat::Style OpsommingDialoog::stijl() const {
    const int i = stijlen->currentRow();
    // With no row selected (-1), or an index outside the table, the result is no list.
    return i >= 0 && i < int(std::size(soorten)) ? soorten[i].stijl
                                                 : QTextListFormat::ListStyleUndefined;
}

int OpsommingDialoog::niveau() const {
    return niveauVeld->value();
}

} // namespace kvp
