#include "ui/editor/tekstbewerking.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <array>

namespace kvp::rv {

namespace {

/// The paragraphs the cursor touches, first to last.
QList<QTextBlock> paragrafen(const QTextCursor& cursor) {
    QList<QTextBlock> uit;
    const QTextDocument* doc = cursor.document();
    QTextBlock b = doc->findBlock(cursor.selectionStart());
    const QTextBlock laatste = doc->findBlock(cursor.selectionEnd());
    for (; b.isValid(); b = b.next()) {
        uit.append(b);
        if (b == laatste)
            break;
    }
    return uit;
}

bool isTeken(QTextListFormat::Style s) {
    return s == QTextListFormat::ListDisc || s == QTextListFormat::ListCircle ||
           s == QTextListFormat::ListSquare;
}

/// Bullets change their shape with the level, as in the usual word processors.
QTextListFormat::Style stijlOpNiveau(QTextListFormat::Style stijl, int niveau) {
    static constexpr std::array<QTextListFormat::Style, 3> tekens = {
        QTextListFormat::ListDisc, QTextListFormat::ListCircle, QTextListFormat::ListSquare};
    for (auto t : tekens)
        if (t == stijl)
            return tekens[std::size_t((std::max(niveau, 1) - 1) % 3)];
    return stijl;
}

void haalUitLijst(const QTextBlock& b) {
    if (QTextList* lijst = b.textList()) {
        lijst->remove(b);
        QTextBlockFormat f = b.blockFormat();
        f.setIndent(0);
        QTextCursor(b).setBlockFormat(f);
    }
}

QString nieuweHoofdletters(const QString& tekst) {
    if (tekst == tekst.toLower() && tekst != tekst.toUpper())
        return tekst.toUpper();
    if (tekst == tekst.toUpper() && tekst != tekst.toLower()) {
        QString uit = tekst;
        bool woordBegin = true;
        for (QChar& c : uit) {
            c = woordBegin ? c.toUpper() : c.toLower();
            woordBegin = !c.isLetterOrNumber() && c != QLatin1Char('\'');
        }
        return uit;
    }
    QString uit = tekst;
    for (QChar& c : uit)
        c = c.toLower();
    return uit;
}

QTextDocument::FindFlags vlaggen(const Zoekopdracht& o) {
    QTextDocument::FindFlags f;
    if (o.hoofdlettergevoelig)
        f |= QTextDocument::FindCaseSensitively;
    if (o.heleWoorden)
        f |= QTextDocument::FindWholeWords;
    if (o.achteruit)
        f |= QTextDocument::FindBackward;
    return f;
}

} // namespace

void zetUitlijning(QTextCursor cursor, Qt::Alignment uitlijning) {
    QTextBlockFormat f;
    f.setAlignment(uitlijning);
    cursor.mergeBlockFormat(f);
}

QTextListFormat::Style lijstStijl(const QTextCursor& cursor) {
    const QTextList* lijst = cursor.block().textList();
    return lijst ? lijst->format().style() : QTextListFormat::ListStyleUndefined;
}

void wisselLijst(QTextCursor cursor, QTextListFormat::Style stijl) {
    const QList<QTextBlock> blokken = paragrafen(cursor);
    const bool alInLijst =
        std::all_of(blokken.begin(), blokken.end(), [stijl](const QTextBlock& b) {
            const QTextList* l = b.textList();
            if (!l)
                return false;
            const auto s = l->format().style();
            return s == stijl || (isTeken(s) && isTeken(stijl));
        });
    const QTextList* huidige = cursor.block().textList();
    const int niveau = huidige ? huidige->format().indent() : 1;
    pasLijstToe(cursor, alInLijst ? QTextListFormat::ListStyleUndefined : stijl, niveau);
}

void pasLijstToe(QTextCursor cursor, QTextListFormat::Style stijl, int niveau) {
    cursor.beginEditBlock();
    const QList<QTextBlock> blokken = paragrafen(cursor);
    if (stijl == QTextListFormat::ListStyleUndefined) {
        for (const QTextBlock& b : blokken)
            haalUitLijst(b);
    } else {
        QTextListFormat f;
        f.setStyle(stijlOpNiveau(stijl, niveau));
        f.setIndent(std::max(niveau, 1));
        QTextBlockFormat zonderInspringing;
        zonderInspringing.setIndent(0);
        cursor.mergeBlockFormat(zonderInspringing);
        cursor.createList(f);
    }
    cursor.endEditBlock();
}

void wijzigInspringing(QTextCursor cursor, int stap) {
    cursor.beginEditBlock();
    QTextList* nieuweLijst = nullptr;
    for (const QTextBlock& b : paragrafen(cursor)) {
        if (QTextList* lijst = b.textList()) {
            QTextListFormat f = lijst->format();
            const int niveau = std::max(1, f.indent() + stap);
            if (niveau == f.indent())
                continue;
            if (!nieuweLijst) {
                f.setIndent(niveau);
                f.setStyle(stijlOpNiveau(f.style(), niveau));
                lijst->remove(b);
                nieuweLijst = QTextCursor(b).createList(f);
            } else {
                lijst->remove(b);
                nieuweLijst->add(b);
            }
            QTextBlockFormat bf = b.blockFormat();
            bf.setIndent(0);
            QTextCursor(b).setBlockFormat(bf);
        } else {
            QTextBlockFormat f = b.blockFormat();
            f.setIndent(std::max(0, f.indent() + stap));
            QTextCursor(b).setBlockFormat(f);
        }
    }
    cursor.endEditBlock();
}

void zetRegelafstand(QTextCursor cursor, int procent) {
    QTextBlockFormat f;
    f.setLineHeight(procent, QTextBlockFormat::ProportionalHeight);
    cursor.mergeBlockFormat(f);
}

void zetWoordAfbreken(QTextCursor cursor, bool afbreken) {
    QTextBlockFormat f;
    f.setNonBreakableLines(!afbreken);
    cursor.mergeBlockFormat(f);
}

void voegPaginaEindeIn(QTextCursor& cursor) {
    cursor.beginEditBlock();
    cursor.insertBlock();
    QTextBlockFormat f = cursor.blockFormat();
    f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(f);
    cursor.endEditBlock();
}

bool verwijderPaginaEinde(QTextCursor cursor) {
    QTextBlockFormat f = cursor.blockFormat();
    if (!(f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
        return false;
    f.setPageBreakPolicy(f.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(f);
    return true;
}

void wisselHoofdletters(QTextCursor& cursor) {
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    if (!cursor.hasSelection())
        return;
    const int begin = cursor.selectionStart();
    const int eind = cursor.selectionEnd();
    const QString nieuw = nieuweHoofdletters(cursor.selectedText());
    // Piece by piece, so every piece keeps its own character format; the case change keeps
    // the length of the text.
    cursor.beginEditBlock();
    QTextCursor stuk(cursor.document());
    for (int pos = begin; pos < eind;) {
        stuk.setPosition(pos);
        stuk.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        const QTextCharFormat opmaak = stuk.charFormat();
        int tot = pos + 1;
        while (tot < eind) {
            QTextCursor volgende(cursor.document());
            volgende.setPosition(tot);
            volgende.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            if (volgende.charFormat() != opmaak)
                break;
            ++tot;
        }
        stuk.setPosition(pos);
        stuk.setPosition(tot, QTextCursor::KeepAnchor);
        const QString oud = stuk.selectedText();
        const QString vervanging = nieuw.mid(pos - begin, tot - pos);
        if (oud != vervanging && !oud.contains(QChar::ObjectReplacementCharacter))
            stuk.insertText(vervanging, opmaak);
        pos = tot;
    }
    cursor.endEditBlock();
    cursor.setPosition(begin);
    cursor.setPosition(eind, QTextCursor::KeepAnchor);
}

void pasOpmaakToe(QTextCursor& cursor, const QTextCharFormat& opmaak) {
    if (!cursor.hasSelection() && cursor.atBlockStart() && cursor.atBlockEnd())
        cursor.mergeBlockCharFormat(opmaak);
    cursor.mergeCharFormat(opmaak);
}

qreal volgendeGrootte(qreal grootte, bool groter) {
    static constexpr std::array<int, 16> maten = {8,  9,  10, 11, 12, 14, 16, 18,
                                                  20, 22, 24, 26, 28, 36, 48, 72};
    if (groter) {
        for (int m : maten)
            if (m > grootte)
                return m;
        return std::floor(grootte / 10) * 10 + 10;
    }
    for (auto it = maten.rbegin(); it != maten.rend(); ++it)
        if (*it < grootte)
            return *it;
    return std::max<qreal>(1, std::ceil(grootte) - 1);
}

void wijzigGrootte(QTextCursor& cursor, const std::function<qreal(qreal)>& nieuw) {
    const qreal standaard = cursor.document()->defaultFont().pointSizeF();
    auto grootteVan = [standaard](const QTextCharFormat& f) {
        const qreal p = f.fontPointSize();
        return p > 0 ? p : standaard;
    };
    if (!cursor.hasSelection()) {
        QTextCharFormat f;
        f.setFontPointSize(std::max<qreal>(1, nieuw(grootteVan(cursor.charFormat()))));
        pasOpmaakToe(cursor, f);
        return;
    }
    const int begin = cursor.selectionStart();
    const int eind = cursor.selectionEnd();
    cursor.beginEditBlock();
    for (QTextBlock b = cursor.document()->findBlock(begin); b.isValid() && b.position() <= eind;
         b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const int van = std::max(begin, frag.position());
            const int tot = std::min(eind, frag.position() + frag.length());
            if (van >= tot)
                continue;
            QTextCursor stuk(cursor.document());
            stuk.setPosition(van);
            stuk.setPosition(tot, QTextCursor::KeepAnchor);
            QTextCharFormat f;
            f.setFontPointSize(std::max<qreal>(1, nieuw(grootteVan(frag.charFormat()))));
            stuk.mergeCharFormat(f);
        }
    }
    cursor.endEditBlock();
}

bool zoek(QTextEdit& editor, const Zoekopdracht& opdracht) {
    if (opdracht.tekst.isEmpty())
        return false;
    QTextDocument* doc = editor.document();
    QTextCursor gevonden = doc->find(opdracht.tekst, editor.textCursor(), vlaggen(opdracht));
    if (gevonden.isNull()) {
        QTextCursor rand(doc);
        rand.movePosition(opdracht.achteruit ? QTextCursor::End : QTextCursor::Start);
        gevonden = doc->find(opdracht.tekst, rand, vlaggen(opdracht));
    }
    if (gevonden.isNull())
        return false;
    editor.setTextCursor(gevonden);
    return true;
}

bool vervangVolgende(QTextEdit& editor, const Zoekopdracht& opdracht, const QString& door) {
    QTextCursor c = editor.textCursor();
    const Qt::CaseSensitivity cs =
        opdracht.hoofdlettergevoelig ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (c.hasSelection() && c.selectedText().compare(opdracht.tekst, cs) == 0) {
        c.insertText(door);
        editor.setTextCursor(c);
    }
    return zoek(editor, opdracht);
}

int vervangAlles(QTextEdit& editor, const Zoekopdracht& opdracht, const QString& door) {
    if (opdracht.tekst.isEmpty())
        return 0;
    QTextDocument* doc = editor.document();
    Zoekopdracht vooruit = opdracht;
    vooruit.achteruit = false;
    QTextCursor blok(doc);
    blok.beginEditBlock();
    int aantal = 0;
    int positie = 0;
    for (;;) {
        QTextCursor c = doc->find(vooruit.tekst, positie, vlaggen(vooruit));
        if (c.isNull())
            break;
        c.insertText(door);
        positie = c.position();
        ++aantal;
    }
    blok.endEditBlock();
    return aantal;
}

} // namespace kvp::rv
