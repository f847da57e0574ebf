/*
 * Scans the HTML once with a stack of open elements and records in weg_ the ranges of start and
 * end tags that fall beyond the bounds; uitvoeren then copies the text with those ranges cut out.
 * Each dropped element is still pushed onto the stack, so its own end tag is found and dropped as
 * well. Per-name counts let a stray end tag be passed over without searching the stack. A
 * per-table flag tells whether the innermost table was dropped, so its rows and cells go with it.
 */
#include "richtext/htmlnesting.h"

#include <QHash>
#include <QStringView>

#include <vector>

namespace kvp {

namespace {

// One entry per open element; weggelaten marks a dropped start tag, whose end tag must then be
// dropped too, and keeps the element out of diepte_.
struct Open {
    QString naam;
    bool weggelaten; ///< its tags are left out
};

// Void elements are never pushed, so they add no depth and wait for no end tag.
bool isLeeg(QStringView naam) {
    static const QStringList leeg = {
        QStringLiteral("br"),    QStringLiteral("img"),   QStringLiteral("hr"),
        QStringLiteral("meta"),  QStringLiteral("link"),  QStringLiteral("input"),
        QStringLiteral("col"),   QStringLiteral("area"),  QStringLiteral("base"),
        QStringLiteral("param"), QStringLiteral("wbr"),   QStringLiteral("source"),
        QStringLiteral("embed"), QStringLiteral("track"), QStringLiteral("basefont")};
    return leeg.contains(naam);
}

bool isRuweTekst(QStringView naam) {
    return naam == u"style" || naam == u"script" || naam == u"title" || naam == u"textarea";
}

bool isTabelDeel(QStringView naam) {
    return naam == u"tr" || naam == u"td" || naam == u"th" || naam == u"tbody" ||
           naam == u"thead" || naam == u"tfoot" || naam == u"caption" || naam == u"colgroup" ||
           naam == u"col";
}

// Whether an open element `boven` is closed by a new element `nieuw` (a sibling that HTML lets
// begin without the end tag of the one before).
bool sluitImpliciet(QStringView nieuw, QStringView boven) {
    // Example: with tr and td open, a new <tr> closes the td, and the loop in beginLabel then
    // tests tr and closes it as well.
    if (nieuw == u"td" || nieuw == u"th")
        return boven == u"td" || boven == u"th";
    if (nieuw == u"tr")
        return boven == u"td" || boven == u"th" || boven == u"tr";
    if (nieuw == u"dt" || nieuw == u"dd")
        return boven == u"dt" || boven == u"dd";
    if (nieuw == u"p" || nieuw == u"li" || nieuw == u"option")
        return boven == nieuw;
    return false;
}

bool isNaamteken(QChar c) {
    return c.isLetterOrNumber() || c == u'-' || c == u':' || c == u'_';
}

class Begrenzer {
public:
    explicit Begrenzer(const QString& html) : h_(html) {}

    // Every branch of label returns a position past lt, so the loop always advances and ends.
    QString uitvoeren() {
        const qsizetype n = h_.size();
        qsizetype i = 0;
        while (i < n) {
            const qsizetype lt = h_.indexOf(u'<', i);
            if (lt < 0)
                break;
            i = label(lt);
        }
        // Nothing was beyond the bounds, so the input comes back as it is.
        if (weg_.empty())
            return h_;
        QString uit;
        uit.reserve(h_.size());
        qsizetype vanaf = 0;
        // The ranges are half-open [begin, eind), recorded in reading order and never overlapping,
        // so one forward copy is enough.
        for (const auto& [begin, eind] : weg_) {
            uit += QStringView(h_).sliced(vanaf, begin - vanaf);
            vanaf = eind;
        }
        uit += QStringView(h_).sliced(vanaf);
        return uit;
    }

private:
    // Reads what begins at '<' and returns where reading goes on.
    qsizetype label(qsizetype lt) {
        const qsizetype n = h_.size();
        if (lt + 1 >= n)
            return n;
        const QChar c = h_[lt + 1];
        // Checked before the '!' case so that a '>' inside a comment, as in "<!-- a > b -->", does
        // not end it.
        if (QStringView(h_).sliced(lt).startsWith(u"<!--")) {
            const qsizetype e = h_.indexOf(u"-->", lt + 4);
            return e < 0 ? n : e + 3;
        }
        if (c == u'!' || c == u'?') {
            const qsizetype e = h_.indexOf(u'>', lt);
            return e < 0 ? n : e + 1;
        }
        if (c == u'/')
            return eindLabel(lt);
        if (c.isLetter())
            return beginLabel(lt);
        return lt + 1; // a lone '<' in text
    }

    QString naamVanaf(qsizetype& i) const {
        const qsizetype begin = i;
        while (i < h_.size() && isNaamteken(h_[i]))
            ++i;
        // Lowercased so that <TD> and </td> match on the stack and in aantalOpen_.
        return h_.sliced(begin, i - begin).toLower();
    }

    // The end of a start tag: the '>' outside quoted attribute values.
    qsizetype eindeVanLabel(qsizetype i, bool& zelfSluitend) const {
        // A '>' inside a quoted value, as in title="a>b", does not end the tag. "<br/>" counts as
        // self-closing. Without any '>' the tag runs to the end of the text.
        QChar aanhaling;
        for (; i < h_.size(); ++i) {
            const QChar c = h_[i];
            if (!aanhaling.isNull()) {
                if (c == aanhaling)
                    aanhaling = QChar();
            } else if (c == u'"' || c == u'\'') {
                aanhaling = c;
            } else if (c == u'>') {
                zelfSluitend = i > 0 && h_[i - 1] == u'/';
                return i + 1;
            }
        }
        return h_.size();
    }

    qsizetype beginLabel(qsizetype lt) {
        qsizetype i = lt + 1;
        const QString naam = naamVanaf(i);
        bool zelfSluitend = false;
        const qsizetype eind = eindeVanLabel(i, zelfSluitend);
        // The raw element is never pushed, and reading resumes at its "</name", so the end tag
        // that follows finds no open element and is left in place.
        if (isRuweTekst(naam)) {
            // Its content is text up to its own end tag, not markup.
            const qsizetype slot =
                h_.indexOf(QStringLiteral("</") + naam, eind, Qt::CaseInsensitive);
            return slot < 0 ? h_.size() : slot;
        }
        // Closing happens before the depth test, so a run of <p> or <li> without end tags stays at
        // a single level.
        while (!stapel_.empty() && sluitImpliciet(naam, stapel_.back().naam))
            sluit();
        if (isLeeg(naam) || zelfSluitend) {
            if (binnenWeggelatenTabel() && isTabelDeel(naam))
                weg_.push_back({lt, eind});
            return eind;
        }
        // Example: with 8 kept tables open the ninth is dropped, and so are its tr and td. With 64
        // kept elements open any new one is dropped, and diepte_ stays at 64 because it counts
        // only kept elements.
        const bool weglaten = (naam == u"table" && tabellen_ >= grootsteHtmlTabelDiepte) ||
                              (isTabelDeel(naam) && binnenWeggelatenTabel()) ||
                              diepte_ >= grootsteHtmlDiepte;
        if (weglaten)
            weg_.push_back({lt, eind});
        open(naam, weglaten);
        return eind;
    }

    qsizetype eindLabel(qsizetype lt) {
        qsizetype i = lt + 2;
        const QString naam = naamVanaf(i);
        const qsizetype gt = h_.indexOf(u'>', i);
        const qsizetype eind = gt < 0 ? h_.size() : gt + 1;
        // The nearest open element of this name; an end tag without one is left to Qt. (The
        // count makes a stray end tag cost nothing; a search that finds one is paid for by the
        // elements it closes.)
        if (aantalOpen_.value(naam) == 0)
            return eind;
        // The count is above zero here, so k always finds an entry.
        qsizetype k = qsizetype(stapel_.size()) - 1;
        while (k >= 0 && stapel_[size_t(k)].naam != naam)
            --k;
        // Elements opened inside the matched one are closed without their end tags, as in
        // "<b><i>x</b>".
        while (qsizetype(stapel_.size()) > k + 1)
            sluit();
        // The end tag is dropped exactly when its element's start tag was.
        if (stapel_.back().weggelaten)
            weg_.push_back({lt, eind});
        sluit();
        return eind;
    }

    // tabellen_ counts only kept tables; tabelWeg_ holds one flag for each open table, dropped or
    // not.
    void open(const QString& naam, bool weggelaten) {
        stapel_.push_back({naam, weggelaten});
        ++aantalOpen_[naam];
        if (!weggelaten)
            ++diepte_;
        if (naam == u"table") {
            tabelWeg_.push_back(weggelaten);
            if (!weggelaten)
                ++tabellen_;
        }
    }

    void sluit() {
        const Open o = stapel_.back();
        stapel_.pop_back();
        --aantalOpen_[o.naam];
        if (!o.weggelaten)
            --diepte_;
        if (o.naam == u"table") {
            tabelWeg_.pop_back();
            if (!o.weggelaten)
                --tabellen_;
        }
    }

    bool binnenWeggelatenTabel() const { return !tabelWeg_.empty() && tabelWeg_.back(); }

    // A reference: the Begrenzer must not outlive the string it scans. begrensHtmlNesting uses it
    // within a single call.
    const QString& h_;
    std::vector<Open> stapel_;
    QHash<QString, int> aantalOpen_;
    std::vector<bool> tabelWeg_;
    std::vector<std::pair<qsizetype, qsizetype>> weg_;
    int diepte_ = 0;
    int tabellen_ = 0;
};

} // namespace

QString begrensHtmlNesting(const QString& html) {
    return Begrenzer(html).uitvoeren();
}

} // namespace kvp
