#pragma once
// The dialog "Einddatum": the date until which the guide may be opened.

#include <QDate>
#include <QDialog>

class QDateEdit;

namespace kvp {

class Teinddatumform : public QDialog {
    Q_OBJECT
public:
    explicit Teinddatumform(QWidget* ouder = nullptr);

    void zetDatum(const QDate& datum);
    QDate datum() const;
    QDateEdit* DateTimePicker1() const { return picker_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QDateEdit* picker_;
};

} // namespace kvp
