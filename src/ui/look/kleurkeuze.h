#pragma once
// A colour chooser in a drop-down list: a swatch and name per colour, the colour it starts with
// first, the sixteen basic colours, and "Andere kleur..." which asks for any colour through the
// colour dialog.

#include <QColor>
#include <QComboBox>

namespace kvp {

class KleurKeuze : public QComboBox {
    Q_OBJECT
public:
    /// Starts with `begin` chosen; `beginNaam` names it in the list ("Venster").
    KleurKeuze(const QColor& begin, const QString& beginNaam, QWidget* ouder = nullptr);

    QColor kleur() const;
    /// Chooses the colour, adding it to the list when it is not there yet.
    void zetKleur(const QColor& kleur);

private:
    void gekozen(int index);
    int vorige_ = 0;
};

} // namespace kvp
