#pragma once
// A file-name field (the property panel's file fields, the locations dialog): a one-line edit with
// a browse button beside it. The button opens the file dialog with the field's filter and default
// extension, starting in the folder of the name the field holds, and puts the chosen file's full
// Windows path into the edit; the name can also be typed. The field's tag tells a
// double-click how to open the file (see launch/itemstarten.h); a field that takes double-clicks
// reports them with dubbelGeklikt.

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace kvp {

class BestandVeld : public QWidget {
    Q_OBJECT
public:
    struct Instelling {
        const char* naam;   ///< the field's objectName ("bestandtellox")
        const char* filter; ///< Windows-style filter ("Tellox(*.tlx)|*.tlx"), may be empty
        const char* standaardExtensie;
        int tag;
        bool dubbelklik; ///< a double-click opens the file (or its program)
    };

    explicit BestandVeld(const Instelling& instelling, QWidget* ouder = nullptr);
    /// The edit leaves no signal behind: losing the focus while the window is destroyed ends
    /// its editing after this object is gone.
    ~BestandVeld() override;

    QString tekst() const;
    void zetTekst(const QString& tekst);
    int tag() const { return tag_; }
    QString filter() const { return filter_; }
    QString standaardExtensie() const { return standaardExtensie_; }
    bool dubbelklik() const { return dubbelklik_; }
    /// The title of the file dialog ("Openen" unless set).
    void zetDialoogTitel(const QString& titel) { titel_ = titel; }

    QLineEdit* edit() const { return edit_; }
    QToolButton* bladerKnop() const { return knop_; }

    /// The browse button: the open dialog, and on OK the chosen name in the edit.
    void blader();

signals:
    /// The text changed, typed, chosen or set (the change handlers decide whether it counts).
    void gewijzigd(const QString& tekst);
    /// An edit by the user ended: Enter or the focus left the edit after typing, or a file was
    /// chosen with the browse button.
    void bewerkt();
    /// The edit was double-clicked (only for fields that take double-clicks).
    void dubbelGeklikt();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QLineEdit* edit_;
    QToolButton* knop_;
    QString filter_;
    QString standaardExtensie_;
    QString titel_ = QStringLiteral("Openen");
    int tag_;
    bool dubbelklik_;
};

} // namespace kvp
