#pragma once
// The header band across the top of the main window: Panel6 (129 pixels high, a 1-pixel bevel)
// filled by Panel7 (bevel 4 and border 4, so its interior starts 8 pixels in). Inside, back to
// front: the middle picture Image2 over the whole interior, the three text lines Label18..Label20
// at free positions, the right picture Image3 docked right (188 wide), the left picture Image1 at
// the interior's top-left corner (188 x 111), and the clock holder Notebook3 (150 wide) docked
// right of everything.

#include "ui/main/dokpaneel.h"

#include <QFrame>

class QLabel;

namespace kvp {

class tstartplanning;
class AnaloogKlok;

class KopBalk : public DokPaneel {
    Q_OBJECT
public:
    explicit KopBalk(QWidget* ouder = nullptr);

    static constexpr int hoogte = 129;
    static constexpr int beeldBreedte = 188;
    static constexpr int beeldHoogte = 111;
    static constexpr int klokvakBreedte = 150;

    /// Texts and fonts of the three lines and the header colour (part of applying the look).
    void zetTeksten(const tstartplanning& gids);
    /// Header colour, the three pictures, and the positions of the lines (centre rule C).
    void toonkop(const tstartplanning& gids);
    /// The clock: face colour, shown or hidden, hand colours, docked rightmost.
    void toonklok(const tstartplanning& gids);
    /// Re-centring after a resize (centre rule C') when the guide centres its lines; then the
    /// right picture goes back against the clock or the right edge.
    void hercentreer(const tstartplanning& gids);

    /// Centre of the lines by rule C (after toonkop) and by rule C' (after a resize).
    int centrumC() const;
    int centrumCaccent() const;

    DokPaneel* panel7() const { return panel7_; }
    QLabel* regel(int n) const { return regels_[n]; }
    QLabel* image1() const { return image1_; }
    QLabel* image2() const { return image2_; }
    QLabel* image3() const { return image3_; }
    QWidget* notebook3() const { return notebook3_; }
    AnaloogKlok* klok() const { return klok_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void plaatsLijnen(int centrum);
    DokPaneel* panel7_;
    QLabel* regels_[3];
    QLabel* image1_;
    QLabel* image2_;
    QLabel* image3_;
    QWidget* notebook3_;
    AnaloogKlok* klok_;
};

} // namespace kvp
