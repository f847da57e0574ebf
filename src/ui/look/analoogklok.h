#pragma once
// The analogue clock of the header: a round face in the header colour with sixty ticks (the
// five-minute ticks large, black with a red shade), an hour hand 5 pixels thick, a minute hand 3
// and a second hand 1, each in its own colour. Outside the face it is transparent. It shows the
// current time and moves every second.

#include <QColor>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <optional>

namespace kvp {

class AnaloogKlok : public QWidget {
    Q_OBJECT
public:
    explicit AnaloogKlok(QWidget* ouder = nullptr);

    static constexpr int breedte = 164;
    static constexpr int hoogte = 107;
    static constexpr int dikteUur = 5;
    static constexpr int dikteMinuut = 3;
    static constexpr int dikteSeconde = 1;

    void zetWijzerplaat(const QColor& kleur);
    void zetWijzers(const QColor& uur, const QColor& minuut, const QColor& seconde);
    QColor wijzerplaat() const { return plaat_; }
    QColor uurwijzer() const { return uur_; }
    QColor minuutwijzer() const { return minuut_; }
    QColor secondewijzer() const { return seconde_; }

    /// Shows a fixed time instead of the current one (screenshots and tests).
    void zetVasteTijd(std::optional<QTime> tijd);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer tik_;
    QColor plaat_{0, 255, 255};
    QColor uur_{255, 0, 0};
    QColor minuut_{0, 0, 128};
    QColor seconde_{0, 0, 0};
    std::optional<QTime> vast_;
};

} // namespace kvp
