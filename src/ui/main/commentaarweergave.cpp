#include "ui/main/commentaarweergave.h"

#include "platform/ansi.h"

#include <QTextDocument>
#include <cctype>

namespace kvp {

namespace {

/// The text of an RTF document: paragraphs, tabs, escaped characters and \'hh code-page bytes;
/// font, colour and style tables and other destinations are skipped.
QString rtfTekst(const QByteArray& rtf) {
    std::string uit;
    int diepte = 0;
    int overslaanVanaf = -1; // group depth from which a destination is skipped
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++diepte;
            continue;
        }
        if (c == '}') {
            if (diepte == overslaanVanaf)
                overslaanVanaf = -1;
            --diepte;
            continue;
        }
        if (c == '\r' || c == '\n')
            continue;
        const bool overslaan = overslaanVanaf >= 0;
        if (c != '\\') {
            if (!overslaan)
                uit += c;
            continue;
        }
        if (i + 1 >= rtf.size())
            break;
        const char n = rtf[i + 1];
        if (n == '\\' || n == '{' || n == '}') {
            if (!overslaan)
                uit += n;
            ++i;
            continue;
        }
        if (n == '\'' && i + 3 < rtf.size()) {
            bool ok = false;
            const int waarde = rtf.mid(i + 2, 2).toInt(&ok, 16);
            if (ok && !overslaan)
                uit += char(waarde);
            i += 3;
            continue;
        }
        if (n == '*') {
            overslaanVanaf = overslaan ? overslaanVanaf : diepte;
            ++i;
            continue;
        }
        // A control word with an optional number and one optional space.
        qsizetype j = i + 1;
        while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
            ++j;
        const QByteArray woord = rtf.mid(i + 1, j - i - 1);
        if (j < rtf.size() && (rtf[j] == '-' || std::isdigit(static_cast<unsigned char>(rtf[j])))) {
            ++j;
            while (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[j])))
                ++j;
        }
        if (j < rtf.size() && rtf[j] == ' ')
            ++j;
        i = j - 1;
        if (woord == "fonttbl" || woord == "colortbl" || woord == "stylesheet" ||
            woord == "info" || woord == "pict" || woord == "listtable" || woord == "field" ||
            woord == "fldinst") {
            if (!overslaan)
                overslaanVanaf = diepte;
        } else if (!overslaan && (woord == "par" || woord == "line")) {
            uit += '\n';
        } else if (!overslaan && woord == "tab") {
            uit += '\t';
        }
    }
    return fromAnsi(uit).trimmed();
}

/// Runs of readable characters of a document in a format this view does not know.
QString leesbareTekst(const QByteArray& bytes) {
    std::string uit;
    std::string stuk;
    const auto sluit = [&] {
        if (stuk.size() >= 3)
            uit += stuk + ' ';
        stuk.clear();
    };
    for (char c : bytes) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F)
            stuk += c;
        else
            sluit();
    }
    sluit();
    return fromAnsi(uit).trimmed();
}

} // namespace

void laadCommentaar(QTextDocument& document, const tRVF& commentaar, bool isRtf) {
    const QByteArray& b = commentaar.bytes;
    const QByteArray begin = b.left(64).trimmed();
    if (isRtf || begin.startsWith("{\\rtf")) {
        document.setPlainText(rtfTekst(b));
    } else if (begin.startsWith('<') || begin.startsWith("\xEF\xBB\xBF<")) {
        document.setHtml(QString::fromUtf8(b));
    } else {
        document.setPlainText(leesbareTekst(b));
    }
}

} // namespace kvp
