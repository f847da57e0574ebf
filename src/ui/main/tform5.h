#pragma once
// The results window of the file check, "Resultaten controle": the report lines in a text box
// filling the window, above a strip with the button "OK". The main window makes it once and
// reuses it.

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

namespace kvp {

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* ouder = nullptr);

    /// Replaces the text box's contents by the lines, in order, and shows the window modally.
    void toonRegels(const QStringList& regels);
    /// The lines being shown.
    QStringList regels() const;

    QPlainTextEdit* memo1() const { return memo1_; }

private:
    QPlainTextEdit* memo1_;
};

} // namespace kvp
