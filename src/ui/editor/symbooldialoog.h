#pragma once
// "Symbool": a table of characters of one range in one font; the chosen one is inserted.

#include <QChar>
#include <QDialog>

class QComboBox;
class QFontComboBox;
class QTableWidget;

namespace kvp {

class SymboolDialoog : public QDialog {
    Q_OBJECT
public:
    explicit SymboolDialoog(QWidget* ouder = nullptr);
    /// The chosen character (a null QChar when none is selected).
    QChar teken() const;
    QString lettertype() const;
    /// Selects a character (shows its range).
    void kies(QChar teken);

    QFontComboBox* familie;
    QComboBox* bereik;
    QTableWidget* tabel;

private:
    void vul();
};

} // namespace kvp
