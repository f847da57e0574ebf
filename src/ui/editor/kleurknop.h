#pragma once
// A push button that shows a colour and lets the user pick another one (through dialogen()),
// optionally with "no colour".

#include <QColor>
#include <QPushButton>

namespace kvp {

class KleurKnop : public QPushButton {
    Q_OBJECT
public:
    explicit KleurKnop(QWidget* ouder = nullptr);
    /// An invalid colour means "no colour".
    QColor kleur() const { return kleur_; }
    void zetKleur(const QColor& kleur);

signals:
    void kleurGewijzigd(const QColor& kleur);

private:
    void kies();
    QColor kleur_;
};

} // namespace kvp
