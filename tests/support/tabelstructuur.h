#pragma once
// The tables of a document as one line of text, tables inside cells included, so that a test can
// compare the shape a reader built: "A|B+2;C|Tekst/[x|y;z|w]". Cells are separated by '|' and
// rows by ';'; a cell that covers more than one column gets "+n"; a cell's paragraphs and the
// tables in it follow each other with '/', a table in brackets. The empty paragraphs Qt keeps
// around a table inside a cell are left out.

#include <QStringList>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace kvp::test {

inline QString tabelStructuur(QTextTable* tabel) {
    QStringList rijen;
    for (int r = 0; r < tabel->rows(); ++r) {
        QStringList cellen;
        for (int k = 0; k < tabel->columns(); ++k) {
            const QTextTableCell cel = tabel->cellAt(r, k);
            if (cel.row() != r || cel.column() != k)
                continue; // covered by a cell that begins left of or above it
            QStringList delen;
            for (auto it = cel.begin(); !it.atEnd(); ++it) {
                if (auto* binnen = qobject_cast<QTextTable*>(it.currentFrame()))
                    delen << QLatin1Char('[') + tabelStructuur(binnen) + QLatin1Char(']');
                else if (it.currentBlock().isValid() && !it.currentBlock().text().isEmpty())
                    delen << it.currentBlock().text();
            }
            QString tekst = delen.join(QLatin1Char('/'));
            if (cel.columnSpan() > 1)
                tekst += QLatin1Char('+') + QString::number(cel.columnSpan());
            cellen << tekst;
        }
        rijen << cellen.join(QLatin1Char('|'));
    }
    return rijen.join(QLatin1Char(';'));
}

/// The structure of every table directly in the document's text, separated by " ".
inline QString tabellenStructuur(const QTextDocument& doc) {
    QStringList tabellen;
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        if (auto* tabel = qobject_cast<QTextTable*>(frame))
            tabellen << tabelStructuur(tabel);
    }
    return tabellen.join(QLatin1Char(' '));
}

} // namespace kvp::test
