/*
 * Implements the text work place on a single document. laad fills it from stored bytes, zetStijl
 * sets the font family and background, and bewaar writes it back in the program's format.
 * alsQKleur turns a model colour into a QColor.
 */
#include "tools/documentwerkplaats.h"

#include "platform/ansi.h"
#include "richtext/tekstdocument.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTextCursor>
#include <QTextFrame>

namespace kvp {

bool DocumentWerkplaats::laad(const QByteArray& bytes,
                              bool /*alsRtf: the codec knows RTF by its first bytes*/) {
    // Cleared so nothing of the previous text stays behind.
    doc_.clear();
    return !laadDocument(bytes, doc_).alleenLeesbareTekst();
}

void DocumentWerkplaats::zetStijl(const std::string& lettertype, tkleur achtergrond) {
    if (!lettertype.empty()) {
        const QString naam = fromAnsi(lettertype);
        QFont standaard = doc_.defaultFont();
        standaard.setFamilies({naam});
        doc_.setDefaultFont(standaard);
        // Every piece of text and every paragraph mark (the format new text gets there).
        QTextCharFormat font;
        font.setFontFamilies(QStringList{naam});
        QTextCursor alles(&doc_);
        alles.select(QTextCursor::Document);
        // Merging changes only the family and keeps each run's size, weight and colour.
        alles.mergeCharFormat(font);
        alles.mergeBlockCharFormat(font);
    }
    QTextFrameFormat frame = doc_.rootFrame()->frameFormat();
    frame.setBackground(alsQKleur(achtergrond));
    doc_.rootFrame()->setFrameFormat(frame);
}

QByteArray DocumentWerkplaats::bewaar() {
    return bewaarDocument(doc_);
}

QColor alsQKleur(tkleur kleur) {
    // A top byte of 0x80 marks a system colour. Otherwise 0x00FF8000 gives red 0x00, green 0x80,
    // blue 0xFF.
    if ((kleur & 0xFF000000u) == 0x80000000u)
        return QGuiApplication::palette().color(QPalette::Base);
    return QColor(int(kleur & 0xFF), int((kleur >> 8) & 0xFF), int((kleur >> 16) & 0xFF));
}

} // namespace kvp
