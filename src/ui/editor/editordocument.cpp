#include "ui/editor/editordocument.h"

#include <QTextDocument>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QFont>

namespace kvp {

bool isRtf(const QByteArray& bytes) {
    return bytes.startsWith("{\\rtf");
}

GeladenDocument laadDocument(QTextDocument& document, const QByteArray& bytes) {
    GeladenDocument uit;
    const QByteArray begin = bytes.left(512).trimmed().toLower();
    if (begin.startsWith("<!doctype html") || begin.startsWith("<html")) {
        document.setHtml(QString::fromUtf8(bytes));
    } else if (isRtf(bytes)) {
        document.clear();
        QTextCursor(&document).insertFragment(rtfFragment(bytes));
    } else {
        document.setPlainText(QString::fromLatin1(bytes));
        uit.hersteld = true;
        uit.melding = QStringLiteral("Dit document heeft een onbekend formaat; alleen de tekst is getoond.");
    }
    return uit;
}

QByteArray bewaarDocument(const QTextDocument& document) {
    return document.toHtml().toUtf8();
}

QTextDocumentFragment rtfFragment(const QByteArray& rtf) {
    return QTextDocumentFragment::fromPlainText(QString::fromLatin1(rtf));
}

void pasStijlbladToe(QTextDocument& document) {
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
}

} // namespace kvp
