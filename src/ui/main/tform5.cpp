/*
 * Modal results window. toonRegels joins the lines with newlines, puts the cursor at the start and
 * runs the dialog. regels splits the text back on newlines. The single OK button accepts the
 * dialog.
 */
#include "ui/main/tform5.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

TForm5::TForm5(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Resultaten controle"));

    memo1_ = new QPlainTextEdit(this);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    // The lines are read, and may be copied, but are not the author's to edit.
    memo1_->setReadOnly(true);
    // Without wrapping, each report line stays on one screen line, and long lines scroll sideways.
    memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* strook = new QWidget(this);
    strook->setObjectName(QStringLiteral("Panel1"));
    auto* ok = new QPushButton(QStringLiteral("OK"), strook);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* rij = new QHBoxLayout(strook);
    rij->setContentsMargins(0, 6, 0, 0);
    rij->addStretch();
    rij->addWidget(ok);
    rij->addStretch();

    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins(8, 8, 8, 8);
    geheel->addWidget(memo1_, 1);
    geheel->addWidget(strook);
    resize(640, 360);
}

void TForm5::toonRegels(const QStringList& regels) {
    memo1_->clear();
    memo1_->setPlainText(regels.join(QLatin1Char('\n')));
    // With the cursor at the start, the view opens on the first line.
    memo1_->moveCursor(QTextCursor::Start);
    // exec blocks until the user presses OK or closes the window.
    exec();
}

QStringList TForm5::regels() const {
    // An empty box yields a list with one empty string, not an empty list.
    return memo1_->toPlainText().split(QLatin1Char('\n'));
}

} // namespace kvp
