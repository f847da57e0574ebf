#pragma once
// The rich-text editor widget of the editor window and the comment editor: QTextEdit that
// pastes and accepts drops of files, pictures, RTF, HTML and text, follows a hyperlink on
// Ctrl+click (and colours it in the style sheet's hover colour while the mouse is over it), and
// marks page breaks and the grid lines of tables without borders on screen. Tab types a tab;
// Ctrl+Tab and Ctrl+Shift+Tab move the focus to the next and the previous control.

#include <QTextEdit>

namespace kvp {

class RvEditor : public QTextEdit {
    Q_OBJECT
public:
    explicit RvEditor(QWidget* ouder = nullptr);

    /// Whether tables without borders show dotted grid lines.
    void zetRasterTonen(bool aan);
    bool rasterTonen() const { return rasterTonen_; }
    /// The colour of a link under the mouse; an invalid colour leaves links as they are.
    void zetHoverKleur(const QColor& kleur) { hoverKleur_ = kleur; }
    QColor hoverKleur() const { return hoverKleur_; }

signals:
    /// A hyperlink was Ctrl+clicked; the target as stored with the link.
    void linkGevolgd(const QString& doel);

protected:
    bool event(QEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* bron) const override;
    void insertFromMimeData(const QMimeData* bron) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void toonLinkOnderMuis(const QPoint& pos, Qt::KeyboardModifiers toetsen);
    void tekenPaginaEinden(QPainter& p);
    void tekenRasters(QPainter& p);
    bool rasterTonen_ = true;
    QColor hoverKleur_;
    QString linkOnderMuis_;
};

} // namespace kvp
