#pragma once
// A one-line file-name edit with a browse button beside it. The edit holds a Windows name (as the
// settings and the guide store them); the button opens the file dialog (through the replaceable
// dialogs) with the field's filter and default extension, starting in the folder of the name the
// field holds, and puts the chosen full path into the field.

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace kvp {

class BestandsnaamVeld : public QWidget {
    Q_OBJECT
public:
    /// `naam` is the field's objectName; `filter` a Windows-style filter ("Tekst|*.txt").
    BestandsnaamVeld(const QString& naam, const QString& filter, QWidget* ouder = nullptr);

    QString text() const;
    void setText(const QString& tekst);

    QString filter() const { return filter_; }
    /// The extension a chosen name without one gets (without the dot).
    QString standaardExtensie() const { return standaardExtensie_; }
    void zetStandaardExtensie(const QString& extensie) { standaardExtensie_ = extensie; }
    /// The title of the file dialog.
    void zetDialoogTitel(const QString& titel) { titel_ = titel; }

    QLineEdit* edit() const { return edit_; }
    QToolButton* knop() const { return knop_; }

public slots:
    /// The browse button: asks for a file; a chosen file replaces the field's text.
    void bladeren();

signals:
    /// The edit was double-clicked.
    void dubbelklik();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QLineEdit* edit_;
    QToolButton* knop_;
    QString filter_;
    QString standaardExtensie_;
    QString titel_;
};

} // namespace kvp
