#pragma once
// The ruler above an editor: a centimetre scale from the left edge of the text, the margins
// beside the text, the indents of the paragraph at the cursor (first line, left, right) and its
// tab stops (the default ones every tab width, set ones as marks). Dragging an indent marker
// changes the indents of the selected paragraphs.

#include <QPointer>
#include <QWidget>

class QTextEdit;

namespace kvp {

class Liniaal : public QWidget {
    Q_OBJECT
public:
    explicit Liniaal(QWidget* ouder = nullptr);

    /// The editor the ruler follows (its scrolling, width and cursor).
    void koppel(QTextEdit* editor);
    /// Page margins in centimetres (used when printing; the ruler shows them beside the text).
    void zetMarges(double linksCm, double rechtsCm);
    double margeLinks() const { return margeLinks_; }
    double margeRechts() const { return margeRechts_; }
    /// The distance between default tab stops in centimetres; set on the editor's document too.
    void zetTabbreedte(double cm);
    double tabbreedte() const { return tabbreedte_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    enum class Merkteken { geen, eersteRegel, links, rechts };
    /// Where the text's left edge (0 cm) lies on the ruler, and how wide the text is.
    qreal nulpunt() const;
    qreal tekstbreedte() const;
    /// The x of each indent marker of the paragraph at the cursor.
    qreal xVan(Merkteken m) const;
    Merkteken merktekenBij(const QPoint& p) const;

    QPointer<QTextEdit> editor_;
    double margeLinks_ = 2.54;
    double margeRechts_ = 2.54;
    double tabbreedte_ = 1.27;
    Merkteken sleep_ = Merkteken::geen;
    qreal sleepX_ = 0;
};

} // namespace kvp
