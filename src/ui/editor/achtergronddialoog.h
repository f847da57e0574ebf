#pragma once
// "Achtergrond": the background colour and background picture (tiled) of the document.

#include <QDialog>

class QLabel;
class QPushButton;

namespace kvp {

class KleurKnop;

class AchtergrondDialoog : public QDialog {
    Q_OBJECT
public:
    explicit AchtergrondDialoog(QWidget* ouder = nullptr);
    void zetKleur(const QColor& kleur);
    QColor kleur() const;
    /// The picture as an embedded (data:) address; empty for none.
    void zetAfbeelding(const QString& uri);
    QString afbeelding() const { return afbeelding_; }

    KleurKnop* kleurKnop;
    QLabel* voorbeeld;
    QPushButton* bladeren;
    QPushButton* geenAfbeelding;

private:
    void kiesAfbeelding();
    QString afbeelding_;
};

} // namespace kvp
