#include "ui/main/teinddatumform.h"

#include "ui/main/tform3.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

Teinddatumform::Teinddatumform(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("einddatumform"));
    setWindowTitle(QStringLiteral("Einddatum"));

    auto* label = new QLabel(QStringLiteral("Kolverpad geldig tot"), this);
    label->setObjectName(QStringLiteral("Label1"));
    QFont vet(QStringLiteral("Arial"));
    vet.setPointSize(10);
    vet.setBold(true);
    label->setFont(vet);

    picker_ = new QDateEdit(this);
    picker_->setObjectName(QStringLiteral("DateTimePicker1"));
    picker_->setCalendarPopup(true);
    picker_->setDisplayFormat(QStringLiteral("d-M-yyyy"));
    picker_->setMinimumDate(QDate(1900, 1, 1));
    picker_->setMaximumDate(QDate(9999, 12, 31));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* annuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    annuleren->setObjectName(QStringLiteral("CancelBtn"));
    annuleren->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);

    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins(16, 14, 16, 12);
    geheel->addWidget(label);
    geheel->addWidget(picker_);
    geheel->addSpacing(10);
    geheel->addLayout(knoppen);
    adjustSize();
    setMinimumWidth(260);
    centreerOpScherm(*this);
}

void Teinddatumform::zetDatum(const QDate& datum) {
    picker_->setDate(datum);
}

QDate Teinddatumform::datum() const {
    return picker_->date();
}

} // namespace kvp
