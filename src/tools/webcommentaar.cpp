/*
 * Rebuilds a comment as page HTML: the bytes are loaded into a QTextDocument by laadDocument, then
 * CommentaarSchrijver walks its frames, tables, blocks and fragments and emits only its own small
 * set of tags. Text passes through htmlTekst, links through veiligeWeblink, and pictures are taken
 * only from "data:" URIs and handed to the PlaatjeOpslag callback, whose returned site path
 * becomes the img source. The writer keeps state across blocks: the open list (lijst_ and
 * lijstGenummerd_) lets consecutive blocks of one QTextList share a single ol or ul element, which
 * is closed at a frame, a table or the end of a container.
 */
#include "tools/webcommentaar.h"

#include "richtext/tekstdocument.h"
#include "tools/webhtml.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <algorithm>

namespace kvp {

namespace {

/// The bytes of a "data:" URI; empty for any other name or a damaged URI.
QByteArray dataUriBytes(const QString& naam) {
    // Any other name, such as a file path, a web address or a resource name, gives no bytes, so
    // nothing is fetched from outside the comment.
    if (!naam.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return {};
    const qsizetype komma = naam.indexOf(QLatin1Char(','));
    if (komma < 0)
        return {};
    // The header between "data:" and the first comma, for example "image/png;base64".
    const QString kop = naam.mid(5, komma - 5);
    const QByteArray inhoud = naam.mid(komma + 1).toLatin1();
    // Only the ";base64" ending matters; the media type is not checked, because the callback
    // decides whether the bytes are a picture.
    if (kop.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)) {
        const auto r =
            QByteArray::fromBase64Encoding(inhoud, QByteArray::AbortOnBase64DecodingErrors);
        return r ? *r : QByteArray();
    }
    // Without ";base64" the content is percent-decoded: "%41" gives "A".
    return QByteArray::fromPercentEncoding(inhoud);
}

class CommentaarSchrijver {
public:
    explicit CommentaarSchrijver(const PlaatjeOpslag& opslag) : opslag_(opslag) {}

    // uit_ accumulates, so each writer serves one document.
    QString schrijf(const QTextDocument& doc) {
        inhoud(doc.rootFrame()->begin());
        return uit_;
    }

private:
    void inhoud(QTextFrame::iterator it) {
        for (; !it.atEnd(); ++it) {
            // A child frame first closes any open list, since a list item is never continued
            // across a frame or table.
            if (QTextFrame* kind = it.currentFrame()) {
                sluitLijst();
                // Tables keep their grid; any other frame is flattened and its content written
                // inline by recursion.
                if (auto* tabel = qobject_cast<QTextTable*>(kind))
                    schrijfTabel(*tabel);
                else
                    inhoud(kind->begin());
            } else if (it.currentBlock().isValid()) {
                blok(it.currentBlock());
            }
        }
        // Closing here keeps a list from leaking out of a table cell or frame into the surrounding
        // HTML.
        sluitLijst();
    }

    void schrijfTabel(const QTextTable& tabel) {
        uit_ += QLatin1String("<table>");
        // The whole grid is walked; a merged cell occupies several grid positions and is written
        // only at its top-left one.
        for (int r = 0; r < tabel.rows(); ++r) {
            uit_ += QLatin1String("<tr>");
            for (int k = 0; k < tabel.columns(); ++k) {
                const QTextTableCell cel = tabel.cellAt(r, k);
                if (cel.row() != r || cel.column() != k)
                    continue; // covered by a merged cell
                uit_ += QLatin1String("<td");
                if (cel.rowSpan() > 1)
                    uit_ += QStringLiteral(" rowspan=\"%1\"").arg(cel.rowSpan());
                if (cel.columnSpan() > 1)
                    uit_ += QStringLiteral(" colspan=\"%1\"").arg(cel.columnSpan());
                uit_ += QLatin1Char('>');
                // Cell content is written by the same recursion; the outer list was closed at the
                // frame, and inhoud closes any list of its own before returning.
                inhoud(cel.begin());
                uit_ += QLatin1String("</td>");
            }
            uit_ += QLatin1String("</tr>");
        }
        uit_ += QLatin1String("</table>");
    }

    void sluitLijst() {
        if (!lijst_)
            return;
        uit_ += lijstGenummerd_ ? QLatin1String("</ol>") : QLatin1String("</ul>");
        lijst_ = nullptr;
    }

    void blok(const QTextBlock& b) {
        const QString tekst = fragmenten(b);
        QTextList* lijst = b.textList();
        // Leaving a list or entering another closes the current one; blocks of one QTextList stay
        // in one element, while a different QTextList, nested or not, starts a new sibling
        // element.
        if (lijst != lijst_) {
            sluitLijst();
            if (lijst) {
                const int stijl = lijst->format().style();
                // The bullet styles are -1 to -3 and ListDecimal is -4, so "<=" counts decimal,
                // alphabetic and roman styles as numbered.
                lijstGenummerd_ = stijl <= QTextListFormat::ListDecimal;
                uit_ += lijstGenummerd_ ? QLatin1String("<ol>") : QLatin1String("<ul>");
                lijst_ = lijst;
            }
        }
        if (lijst) {
            // List items are written even when empty, so the item count of a numbered list stays
            // the same.
            uit_ += QLatin1String("<li>") + tekst + QLatin1String("</li>");
            return;
        }
        // Empty paragraphs outside lists are dropped; a document without text or pictures thus
        // yields an empty string.
        if (tekst.isEmpty())
            return;
        const QTextBlockFormat f = b.blockFormat();
        const int kop = f.headingLevel();
        const QString element =
            kop > 0 ? QStringLiteral("h%1").arg(std::min(6, kop + 2)) : QStringLiteral("p");
        // dir is "rtl" only when the block explicitly sets RightToLeft; otherwise the browser
        // chooses from the text.
        uit_ += QLatin1Char('<') + element + QLatin1String(" dir=\"") +
                (f.layoutDirection() == Qt::RightToLeft ? QLatin1String("rtl")
                                                        : QLatin1String("auto")) +
                QLatin1Char('"') + uitlijning(f.alignment()) + QLatin1Char('>') + tekst +
                QLatin1String("</") + element + QLatin1Char('>');
    }

    // Checked in order, so centre wins over justify and justify over right; a right alignment that
    // carries AlignAbsolute, left alignment and the default get no class.
    static QString uitlijning(Qt::Alignment a) {
        if (a & Qt::AlignHCenter)
            return QStringLiteral(" class=\"midden\"");
        if (a & Qt::AlignJustify)
            return QStringLiteral(" class=\"uitgevuld\"");
        if ((a & Qt::AlignRight) && !(a & Qt::AlignAbsolute))
            return QStringLiteral(" class=\"rechts\"");
        return {};
    }

    QString fragmenten(const QTextBlock& b) {
        QString s;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (!fr.isValid())
                continue;
            const QTextCharFormat f = fr.charFormat();
            if (f.isImageFormat()) {
                // One image fragment can hold several consecutive image characters of the same
                // format; each gives its own img, so a length of 3 gives three.
                for (int i = 0; i < fr.length(); ++i)
                    s += plaatje(f.toImageFormat());
                continue;
            }
            s += opgemaakt(fr.text(), f);
        }
        return s;
    }

    QString plaatje(const QTextImageFormat& f) {
        // Only pictures held in a "data:" URI are published; a picture given by a path or resource
        // name is left out.
        const QByteArray bytes = dataUriBytes(f.name());
        if (bytes.isEmpty())
            return {};
        const QString pad = opslag_(bytes);
        if (pad.isEmpty())
            return {};
        // alt is empty and the site path goes through siteLink and htmlTekst before it enters the
        // attribute.
        QString img =
            QLatin1String("<img src=\"") + htmlTekst(siteLink(pad)) + QLatin1String("\" alt=\"\"");
        // A width or height of 0 means none was set; the others are rounded to whole pixels.
        if (f.width() > 0)
            img += QStringLiteral(" width=\"%1\"").arg(qRound(f.width()));
        if (f.height() > 0)
            img += QStringLiteral(" height=\"%1\"").arg(qRound(f.height()));
        return img + QLatin1Char('>');
    }

    static QString opgemaakt(const QString& tekst, const QTextCharFormat& f) {
        // Escaping comes first, so the br tags inserted afterwards are not escaped; U+FFFC object
        // placeholders are dropped.
        QString s = htmlTekst(tekst);
        s.remove(QChar::ObjectReplacementCharacter);
        s.replace(QChar::LineSeparator, QLatin1String("<br>"));
        s.replace(QChar(u'\n'), QLatin1String("<br>"));
        // A fragment with nothing left gets no empty wrapping tags.
        if (s.isEmpty())
            return s;
        // Each call wraps the current s, so the first applied ends innermost: strong inside em
        // inside s, then span, then a or u outermost.
        const auto omhul = [&s](const char* element) {
            s = QLatin1Char('<') + QLatin1String(element) + QLatin1Char('>') + s +
                QLatin1String("</") + QLatin1String(element) + QLatin1Char('>');
        };
        // QFont::Bold is 700; heavier weights also count as bold.
        if (f.fontWeight() >= QFont::Bold)
            omhul("strong");
        if (f.fontItalic())
            omhul("em");
        if (f.fontStrikeOut())
            omhul("s");
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            omhul("sup");
        else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            omhul("sub");
        QString stijl;
        // Only colours the format sets explicitly with a real brush are written; color().name()
        // gives "#rrggbb", so alpha is dropped.
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            stijl += QLatin1String("color:") + f.foreground().color().name() + QLatin1Char(';');
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
            stijl += QLatin1String("background-color:") + f.background().color().name() +
                     QLatin1Char(';');
        if (!stijl.isEmpty())
            s = QLatin1String("<span style=\"") + stijl + QLatin1String("\">") + s +
                QLatin1String("</span>");
        // A link that veiligeWeblink refuses leaves the text without a link; underline is written
        // only for text that is no link.
        const QString link = f.isAnchor() ? veiligeWeblink(f.anchorHref()) : QString();
        if (!link.isEmpty())
            s = QLatin1String("<a href=\"") + htmlTekst(link) + QLatin1String("\">") + s +
                QLatin1String("</a>");
        else if (f.fontUnderline())
            omhul("u");
        return s;
    }

    // Held by reference: the callback must outlive the writer, as it does inside commentaarHtml.
    const PlaatjeOpslag& opslag_;
    QString uit_;
    // Only compared with each block's textList to detect a change of list; never dereferenced.
    QTextList* lijst_ = nullptr;
    bool lijstGenummerd_ = false;
};

} // namespace

// The document exists only for this call, so the writer's list pointer never outlives it.
QString commentaarHtml(const QByteArray& bytes, const PlaatjeOpslag& opslag) {
    QTextDocument doc;
    laadDocument(bytes, doc);
    return CommentaarSchrijver(opslag).schrijf(doc);
}

} // namespace kvp
