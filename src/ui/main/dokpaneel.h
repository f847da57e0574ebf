#pragma once
// A panel that places its children by docking, the way the guide's layout is described: each
// docked child takes its width (left, right) or height (top, bottom) from the edge of what is
// still free, in the order top, bottom, left, right, each group in the order docked; the
// filling children take what remains. Hidden children take no room. Sizes are kept by the panel,
// so a child has its exact size whether the page it sits on is shown or not.
//
// A Splitter docked directly after a child resizes that child when it is dragged.

#include <QWidget>
#include <vector>

namespace kvp {

enum class Dok { boven, onder, links, rechts, vullen };

class DokPaneel : public QWidget {
    Q_OBJECT
public:
    explicit DokPaneel(QWidget* ouder = nullptr, const QString& naam = {});
    ~DokPaneel() override;

    /// Makes the widget a child and docks it; `maat` is its width or height.
    void dok(QWidget* widget, Dok waar, int maat = 0);
    /// The size a docked child is given, and setting it (the panel re-arranges at once).
    int maat(const QWidget* widget) const;
    void zetMaat(QWidget* widget, int maat);
    /// Free border inside the panel's edge, on every side.
    void zetRand(int rand);
    int rand() const { return rand_; }

    /// Places every docked child now (also done on every resize).
    void schik();
    /// What was left for the filling children at the last arrangement.
    QRect vrijeRuimte() const { return vrij_; }
    /// The docked child directly before `widget` with the same docking (what a splitter moves).
    QWidget* buurVoor(const QWidget* widget) const;
    Dok dokVan(const QWidget* widget) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Plek {
        QWidget* widget;
        Dok waar;
        int maat;
    };
    const Plek* plekVan(const QWidget* widget) const;
    std::vector<Plek> plekken_;
    QRect vrij_;
    int rand_ = 0;
};

/// A bar between two docked areas; dragging it changes the size of the child docked just
/// before it. Never smaller than 30 pixels, and the filling area keeps at least 30.
class Splitter : public QWidget {
    Q_OBJECT
public:
    explicit Splitter(const QString& naam, QWidget* ouder = nullptr);

    static constexpr int dikte = 3;
    static constexpr int minimum = 30;

signals:
    /// The size of the neighbour changed by a drag.
    void verschoven();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    DokPaneel* paneel() const;
    bool sleept_ = false;
    QPoint begin_;
    int beginMaat_ = 0;
};

} // namespace kvp
