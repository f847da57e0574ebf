#pragma once
// A short notice over the student page that something could not be started: a missing program
// or document, or a start the system refused. It asks nothing and blocks nothing; it goes away
// by itself after a few seconds, on a click, or when the next notice replaces it.

#include <QLabel>

class QTimer;

namespace kvp {

class StartMelding : public QLabel {
    Q_OBJECT
public:
    explicit StartMelding(QWidget* pagina);

    /// How long a notice stays, in milliseconds.
    static constexpr int duur = 6000;

    /// Shows the text at the bottom of the page, centred, over what is there.
    void toon(const QString& tekst);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void plaats();
    QTimer* klok_;
};

/// The notice of a page, created the first time it is needed.
StartMelding& startMelding(QWidget* pagina);

} // namespace kvp
