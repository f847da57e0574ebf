#pragma once
// "Paragraaf randen en achtergrond": the background colour of the selected paragraphs.
// (Qt's rich text draws no borders around a paragraph; the dialog offers what it can draw.)

#include <QDialog>

class QCheckBox;

namespace kvp {

class KleurKnop;

class ParagraafRandenDialoog : public QDialog {
    Q_OBJECT
public:
    explicit ParagraafRandenDialoog(QWidget* ouder = nullptr);
    /// An invalid colour: no background.
    void zetAchtergrond(const QColor& kleur);
    QColor achtergrond() const;

    KleurKnop* kleur;
    QCheckBox* geen;
};

} // namespace kvp
