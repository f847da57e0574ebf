#pragma once
// A tool button for a shared action with a hint of its own: the text before "|" is its tool
// tip, the text after it the long hint shown in the status bar. The hint stays when the action
// changes (a QToolButton would otherwise take the action's own texts back).

#include <QToolButton>

namespace kvp {

class HintKnop : public QToolButton {
    Q_OBJECT
public:
    /// A button named naam ("ToolButton41") for the action; an empty hint keeps the action's.
    HintKnop(QAction* actie, const QString& naam, const QString& hint, QWidget* ouder = nullptr);
    void zetHint(const QString& hint);
    /// The hint as given ("kort|lang"), or the action's own tool tip and status tip.
    QString hint() const;

protected:
    void actionEvent(QActionEvent* e) override;

private:
    void pasHintToe();
    QString hint_;
};

} // namespace kvp
