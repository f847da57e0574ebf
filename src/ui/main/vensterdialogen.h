#pragma once
// The dialogs a user of the program sees: message boxes with Dutch captions and button texts,
// the one-line input box, and the common file, colour, font and date dialogs. main() installs
// one object of this class for the whole run.

#include "platform/dialogen.h"

#include <QDialog>
#include <QMessageBox>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kvp {

/// The one-line input box. Sizes are dialog units of its font (a quarter of the average
/// character width across, an eighth of the character height down): client 180 x 63, label at
/// (8, 8), edit at (8, 19) 164 wide, buttons 50 x 14 at (38, 41) and (92, 41).
class InvoerVenster : public QDialog {
    Q_OBJECT
public:
    InvoerVenster(const QString& titel, const QString& prompt, const QString& waarde,
                  QWidget* ouder = nullptr);
    QString tekst() const;

    /// Dialog units of a font: horizontal and vertical base in pixels.
    static QSize dialoogEenheden(const QFont& font);

private:
    QLabel* prompt_;
    QLineEdit* invoer_;
    QPushButton* ok_;
    QPushButton* annuleer_;
};

/// A Windows-style file filter ("Name|*.a;*.b|Other|*.c") as a Qt name-filter list.
QStringList naarQtFilter(const QString& windowsFilter);
/// Adds ".ext" to a chosen file name that has no extension of its own.
QString metStandaardExtensie(const QString& naam, const QString& extensie);

/// The message box of berichtVenster, made but not shown (the caller execs it).
/// With `details`, the box has a "Details" part that shows them.
std::unique_ptr<QMessageBox> maakBerichtVenster(const QString& tekst, const QString& titel,
                                                Dialogen::Soort soort, int knoppen,
                                                const QString& details = {});

/// The folder a file dialog starts in: the one asked for; else the open guide's folder; else the
/// user's documents (never the program's own folder).
std::string beginMapVan(const Dialogen::BestandVraag& vraag);

class VensterDialogen final : public Dialogen {
public:
    int berichtVenster(const QString& tekst, const QString& titel, Soort soort,
                       int knoppen) override;
    void foutMelding(const QString& tekst, const QString& details) override;
    void eenvoudigBericht(const QString& tekst) override;
    bool invoerVenster(const QString& titel, const QString& prompt, QString& waarde) override;
    std::optional<QString> openBestand(const BestandVraag& vraag) override;
    std::optional<QString> bewaarBestand(const BestandVraag& vraag) override;
    std::optional<QString> kiesMap(const QString& titel, const QString& beginMap) override;
    std::optional<QColor> kiesKleur(const QColor& begin) override;
    std::optional<QFont> kiesLettertype(const QFont& begin, const QColor& kleurBegin,
                                        QColor* kleur) override;
    std::optional<QDate> kiesDatum(const QDate& begin) override;
    void toonHulp(const QString& onderwerp) override;
    void piep() override;
    void wachtcursor(bool aan) override;
    /// The work runs on a thread of its own while a modal progress dialog with "Annuleren"
    /// keeps the window painted; cancelling sets the stop flag and waits for the work to stop.
    bool langWerk(const QString& tekst,
                  const std::function<void(const std::atomic<bool>& stoppen)>& werk) override;

private:
    std::optional<QString> bestandsDialoog(const BestandVraag& vraag, bool bewaren);
};

} // namespace kvp
