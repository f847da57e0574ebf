#include "ui/main/teinddatumform.h"

#include "ui/main/tform3.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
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
    // The calendar and the month names in Dutch, whatever the desktop's language.
    picker_->setLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
    picker_->setCalendarPopup(true);
    picker_->setDisplayFormat(QStringLiteral("d-M-yyyy"));
    picker_->setMinimumDate(QDate(1900, 1, 1));
    picker_->setMaximumDate(QDate(9999, 12, 31));
    picker_->installEventFilter(this);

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

bool Teinddatumform::eventFilter(QObject* object, QEvent* event) {
    // A date typed over the whole field ("21-12-2026") fills it from its first part on: the
    // field by itself takes the first digits as a change of the part the cursor is in.
    if (object == picker_ && event->type() == QEvent::KeyPress) {
        const QString tekst = static_cast<QKeyEvent*>(event)->text();
        const QLineEdit* regel = picker_->findChild<QLineEdit*>();
        if (tekst.isEmpty() || !regel)
            return QDialog::eventFilter(object, event);
        if (tekst.at(0).isDigit() && regel->hasSelectedText() &&
            regel->selectedText() == regel->text())
            picker_->setSelectedSection(QDateTimeEdit::DaySection);
        // A full day or month moves on to the next part by itself; the dash typed after it is
        // then the same step, not one more.
        if (tekst == QLatin1String("-") && regel->hasSelectedText())
            return true;
    }
    return QDialog::eventFilter(object, event);
}

} // namespace kvp
