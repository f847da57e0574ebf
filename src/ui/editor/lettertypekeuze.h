#pragma once
// The font box cmbFont and the size box cmbFontSize of an editor: they show the font of the
// text at the cursor, and a name or size chosen or typed in them is applied to the selection
// through the action set's advanced font command (without its dialog, only that property).
// A name that matches no entry of the list, or a size that is not a whole number, is refused
// with a beep.

#include <QObject>
#include <QPointer>

class QComboBox;
class QFontComboBox;
class QTextEdit;

namespace kvp {

class RichViewActies;

class LettertypeKeuze : public QObject {
    Q_OBJECT
public:
    LettertypeKeuze(QFontComboBox* cmbFont, QComboBox* cmbFontSize, QTextEdit* editor,
                    RichViewActies& acties, QObject* ouder = nullptr);

    /// Shows the font name and size of the text at the cursor (editorCurTextStyleChanged).
    void toonHuidigeStijl();
    /// The font box was chosen from or typed in (cmbFontClick).
    void lettertypeGekozen();
    /// The size box was chosen from or typed in (cmbFontSizeClick).
    void grootteGekozen();
    /// True while the boxes are being set from the text (the handlers then apply nothing).
    bool stijlBijwerken() const { return stijlBijwerken_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void vulGroottes(const QString& familie);
    QPointer<QFontComboBox> cmbFont_;
    QPointer<QComboBox> cmbFontSize_;
    QPointer<QTextEdit> editor_;
    RichViewActies& acties_;
    bool stijlBijwerken_ = false;
};

} // namespace kvp
