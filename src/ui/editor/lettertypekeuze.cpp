#include "ui/editor/lettertypekeuze.h"

#include "platform/dialogen.h"
#include "ui/editor/richviewacties.h"

#include <QFontComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>

namespace kvp {

namespace {

/// The entry the box shows as chosen: its current item when the text is that item's text.
int gekozenItem(const QComboBox& c) {
    const int i = c.currentIndex();
    return i >= 0 && c.itemText(i) == c.currentText() ? i : -1;
}

} // namespace

LettertypeKeuze::LettertypeKeuze(QFontComboBox* cmbFont, QComboBox* cmbFontSize, QTextEdit* editor,
                                 RichViewActies& acties, QObject* ouder)
    : QObject(ouder), cmbFont_(cmbFont), cmbFontSize_(cmbFontSize), editor_(editor),
      acties_(acties) {
    // A choice from the list arrives as activated; Enter in the text is taken here, before the
    // box sees it (it would otherwise report the same Enter twice, or not at all for a name
    // that is not in its list). The keys a user types go to the box itself, which has the
    // focus and hands them to its text field directly, past that field's filters: both are
    // watched.
    connect(cmbFont, &QComboBox::activated, this, &LettertypeKeuze::lettertypeGekozen);
    connect(cmbFontSize, &QComboBox::activated, this, &LettertypeKeuze::grootteGekozen);
    for (QComboBox* box : {static_cast<QComboBox*>(cmbFont), cmbFontSize}) {
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }
    connect(editor, &QTextEdit::currentCharFormatChanged, this, &LettertypeKeuze::toonHuidigeStijl);
}

bool LettertypeKeuze::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int toets = static_cast<QKeyEvent*>(e)->key();
        if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
            if (cmbFont_ && (o == cmbFont_ || o == cmbFont_->lineEdit())) {
                lettertypeGekozen();
                return true;
            }
            if (cmbFontSize_ && (o == cmbFontSize_ || o == cmbFontSize_->lineEdit())) {
                grootteGekozen();
                return true;
            }
        }
    }
    return QObject::eventFilter(o, e);
}

void LettertypeKeuze::vulGroottes(const QString& familie) {
    const QString tekst = cmbFontSize_->currentText();
    QList<int> maten = QFontDatabase::pointSizes(familie);
    if (maten.isEmpty())
        maten = QFontDatabase::standardSizes();
    const QSignalBlocker stil(cmbFontSize_);
    cmbFontSize_->clear();
    for (int m : maten)
        cmbFontSize_->addItem(QString::number(m));
    const int i = cmbFontSize_->findText(tekst, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (i >= 0)
        cmbFontSize_->setCurrentIndex(i);
    else
        cmbFontSize_->setEditText(tekst);
}

void LettertypeKeuze::toonHuidigeStijl() {
    if (!editor_ || !cmbFont_ || !cmbFontSize_)
        return;
    stijlBijwerken_ = true;
    struct Terug {
        bool& vlag;
        ~Terug() { vlag = false; }
    } terug{stijlBijwerken_};
    const QTextCharFormat f = editor_->currentCharFormat();
    const QFont standaard = editor_->document()->defaultFont();
    QString familie = f.fontFamilies().toStringList().value(0);
    if (familie.isEmpty())
        familie = standaard.family();
    {
        const QSignalBlocker stil(cmbFont_);
        const int i = cmbFont_->findText(familie, Qt::MatchFixedString);
        if (i >= 0) {
            cmbFont_->setCurrentIndex(i);
        } else {
            // A font that is not installed (Arial, drawn by its substitute) is shown by its own
            // name, and no entry stays chosen: an index left from an earlier text would later be
            // taken for the font in use.
            cmbFont_->setCurrentIndex(-1);
            cmbFont_->setEditText(familie);
        }
    }
    lettertypeGekozen();
    const qreal grootte = f.fontPointSize() > 0 ? f.fontPointSize() : standaard.pointSizeF();
    const QSignalBlocker stil(cmbFontSize_);
    const QString tekst = QString::number(grootte);
    const int i = cmbFontSize_->findText(tekst, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (i >= 0)
        cmbFontSize_->setCurrentIndex(i);
    else
        cmbFontSize_->setEditText(tekst);
}

void LettertypeKeuze::lettertypeGekozen() {
    if (!cmbFont_ || !editor_)
        return;
    int gekozen = gekozenItem(*cmbFont_);
    const QString naam = gekozen >= 0 ? cmbFont_->itemText(gekozen) : cmbFont_->currentText();
    vulGroottes(naam);
    if (stijlBijwerken_)
        return;
    if (gekozen < 0) {
        gekozen = cmbFont_->findText(naam.trimmed(), Qt::MatchFixedString);
        if (gekozen >= 0)
            cmbFont_->setCurrentIndex(gekozen);
    }
    if (gekozen < 0) {
        dialogen().piep();
    } else {
        QTextCharFormat f;
        f.setFontFamilies({cmbFont_->itemText(gekozen)});
        acties_.zetDoel(editor_);
        acties_.pasLettertypeToe(f);
    }
    editor_->setFocus();
}

void LettertypeKeuze::grootteGekozen() {
    if (!cmbFontSize_ || !editor_ || stijlBijwerken_)
        return;
    bool geheel = false;
    const int grootte = cmbFontSize_->currentText().trimmed().toInt(&geheel);
    if (!geheel || grootte <= 0) {
        dialogen().piep();
    } else {
        QTextCharFormat f;
        f.setFontPointSize(grootte);
        acties_.zetDoel(editor_);
        acties_.pasLettertypeToe(f);
    }
    editor_->setFocus();
}

} // namespace kvp
