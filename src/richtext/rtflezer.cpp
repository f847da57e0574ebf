#include "richtext/rtflezer.h"

#include "richtext/codepagina.h"
#include "richtext/rtfplaatje.h"

#include <QFont>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kvp {

namespace {

// Groups nested deeper than this are read as skipped content.
constexpr int grootsteDiepte = 512;
// A table row gets no more cells than this; further cells go into the last one.
constexpr int meesteKolommen = 64;
// Tables nested deeper than this are read into the cells of the deepest one. Qt's layout of
// nested tables takes about twice as long for every level (16 levels of one character each took
// seconds); real documents nest a few levels.
constexpr int grootsteNiveau = 8;
// Picture data beyond this many bytes is not kept.
constexpr qsizetype grootstePlaatje = qsizetype(64) << 20;
// Indents and spacing beyond this many pixels are taken as this many.
constexpr int grootsteMarge = 2000;

// ---- control words ----------------------------------------------------------------------------

enum class Woord {
    onbekend,
    // document and text encoding
    ansi,
    mac,
    pc,
    pca,
    ansicpg,
    deff,
    uc,
    u,
    bin,
    // destinations
    fonttbl,
    colortbl,
    pict,
    field,
    fldinst,
    fldrslt,
    doorzichtig,
    upr,
    ud,
    overslaan,
    // character formatting
    plain,
    f,
    fs,
    b,
    i,
    ul,
    ulnone,
    strike,
    striked,
    cf,
    cb,
    caps,
    scaps,
    v,
    super_,
    sub,
    nosupersub,
    // paragraphs and tables
    pard,
    ql,
    qc,
    qr,
    qj,
    li,
    ri,
    fi,
    sb,
    sa,
    intbl,
    par,
    cell,
    row,
    trowd,
    cellx,
    itap,
    nestcell,
    nestrow,
    nesttableprops,
    // a character
    teken,
    // font and colour table entries
    fcharset,
    cpg,
    red,
    green,
    blue,
    // pictures
    pngblip,
    jpegblip,
    dibitmap,
    wmetafile,
    emfblip,
    anderPlaatje,
    picwgoal,
    pichgoal,
    picscalex,
    picscaley,
};

struct WoordInfo {
    Woord woord = Woord::onbekend;
    char16_t teken = 0; ///< for Woord::teken
};

const std::unordered_map<std::string_view, WoordInfo>& woorden() {
    static const std::unordered_map<std::string_view, WoordInfo> tabel = [] {
        std::unordered_map<std::string_view, WoordInfo> t;
        auto zet = [&](std::string_view naam, Woord w, char16_t teken = 0) {
            t[naam] = {w, teken};
        };
        zet("ansi", Woord::ansi);
        zet("mac", Woord::mac);
        zet("pc", Woord::pc);
        zet("pca", Woord::pca);
        zet("ansicpg", Woord::ansicpg);
        zet("deff", Woord::deff);
        zet("uc", Woord::uc);
        zet("u", Woord::u);
        zet("bin", Woord::bin);

        zet("fonttbl", Woord::fonttbl);
        zet("colortbl", Woord::colortbl);
        zet("pict", Woord::pict);
        zet("field", Woord::field);
        zet("fldinst", Woord::fldinst);
        zet("fldrslt", Woord::fldrslt);
        zet("upr", Woord::upr);
        zet("ud", Woord::ud);
        // Groups whose content is shown as ordinary text.
        for (std::string_view naam :
             {"shppict", "pntext", "listtext", "result", "shp", "shprslt", "object"})
            zet(naam, Woord::doorzichtig);
        // Destinations whose content is never shown.
        for (std::string_view naam : {"stylesheet",
                                      "info",
                                      "header",
                                      "headerl",
                                      "headerr",
                                      "headerf",
                                      "footer",
                                      "footerl",
                                      "footerr",
                                      "footerf",
                                      "footnote",
                                      "annotation",
                                      "atnid",
                                      "atnauthor",
                                      "atndate",
                                      "atnref",
                                      "ftnsep",
                                      "ftnsepc",
                                      "ftncn",
                                      "aftnsep",
                                      "aftnsepc",
                                      "aftncn",
                                      "xe",
                                      "tc",
                                      "txe",
                                      "rxe",
                                      "template",
                                      "revtbl",
                                      "listtable",
                                      "listoverridetable",
                                      "rsidtbl",
                                      "pn",
                                      "pntxta",
                                      "pntxtb",
                                      "pnseclvl",
                                      "author",
                                      "title",
                                      "subject",
                                      "operator",
                                      "keywords",
                                      "comment",
                                      "doccomm",
                                      "creatim",
                                      "revtim",
                                      "printim",
                                      "buptim",
                                      "company",
                                      "category",
                                      "manager",
                                      "hlinkbase",
                                      "nextfile",
                                      "fontemb",
                                      "fontfile",
                                      "file",
                                      "filetbl",
                                      "private",
                                      "mmathPr",
                                      "themedata",
                                      "colorschememapping",
                                      "latentstyles",
                                      "datastore",
                                      "xmlnstbl",
                                      "generator",
                                      "pgdsctbl",
                                      "listpicture",
                                      "bkmkstart",
                                      "bkmkend",
                                      "falt",
                                      "panose",
                                      "objdata",
                                      "objclass",
                                      "objname",
                                      "objalias",
                                      "objsect",
                                      "objitem",
                                      "objtopic",
                                      "shpinst",
                                      "sp",
                                      "sn",
                                      "sv",
                                      "defchp",
                                      "defpap",
                                      "userprops",
                                      "docvar",
                                      "blipuid",
                                      "picprop",
                                      "nonesttables",
                                      "nonshppict",
                                      "background",
                                      "formfield",
                                      "datafield",
                                      "ffname",
                                      "ffdeftext",
                                      "fftext",
                                      "leveltext",
                                      "levelnumbers",
                                      "listname",
                                      "liststylename",
                                      "protusertbl",
                                      "wgrffmtfilter",
                                      "passwordhash",
                                      "mmath",
                                      "ftnalt",
                                      "do"})
            zet(naam, Woord::overslaan);

        zet("plain", Woord::plain);
        zet("f", Woord::f);
        zet("fs", Woord::fs);
        zet("b", Woord::b);
        zet("i", Woord::i);
        for (std::string_view naam : {"ul", "uld", "uldb", "ulw", "ulwave", "uldash", "uldashd",
                                      "uldashdd", "ulhwave", "ulldash", "ulth", "ulthd", "ulthdash",
                                      "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave"})
            zet(naam, Woord::ul);
        zet("ulnone", Woord::ulnone);
        zet("strike", Woord::strike);
        zet("striked", Woord::striked);
        zet("cf", Woord::cf);
        zet("cb", Woord::cb);
        zet("highlight", Woord::cb);
        zet("chcbpat", Woord::cb);
        zet("caps", Woord::caps);
        zet("scaps", Woord::scaps);
        zet("v", Woord::v);
        zet("super", Woord::super_);
        zet("sub", Woord::sub);
        zet("nosupersub", Woord::nosupersub);

        zet("pard", Woord::pard);
        zet("ql", Woord::ql);
        zet("qc", Woord::qc);
        zet("qr", Woord::qr);
        zet("qj", Woord::qj);
        zet("qd", Woord::qj);
        zet("li", Woord::li);
        zet("lin", Woord::li);
        zet("ri", Woord::ri);
        zet("rin", Woord::ri);
        zet("fi", Woord::fi);
        zet("sb", Woord::sb);
        zet("sa", Woord::sa);
        zet("intbl", Woord::intbl);
        for (std::string_view naam : {"par", "sect", "page", "column"})
            zet(naam, Woord::par);
        zet("cell", Woord::cell);
        zet("row", Woord::row);
        zet("trowd", Woord::trowd);
        zet("cellx", Woord::cellx);
        zet("itap", Woord::itap);
        zet("nestcell", Woord::nestcell);
        zet("nestrow", Woord::nestrow);
        zet("nesttableprops", Woord::nesttableprops);

        zet("line", Woord::teken, 0x2028);
        zet("tab", Woord::teken, u'\t');
        zet("emdash", Woord::teken, 0x2014);
        zet("endash", Woord::teken, 0x2013);
        zet("emspace", Woord::teken, 0x2003);
        zet("enspace", Woord::teken, 0x2002);
        zet("qmspace", Woord::teken, 0x2005);
        zet("bullet", Woord::teken, 0x2022);
        zet("lquote", Woord::teken, 0x2018);
        zet("rquote", Woord::teken, 0x2019);
        zet("ldblquote", Woord::teken, 0x201C);
        zet("rdblquote", Woord::teken, 0x201D);
        zet("zwj", Woord::teken, 0x200D);
        zet("zwnj", Woord::teken, 0x200C);
        zet("zwbo", Woord::teken, 0x200B);

        zet("fcharset", Woord::fcharset);
        zet("cpg", Woord::cpg);
        zet("red", Woord::red);
        zet("green", Woord::green);
        zet("blue", Woord::blue);

        zet("pngblip", Woord::pngblip);
        zet("jpegblip", Woord::jpegblip);
        zet("dibitmap", Woord::dibitmap);
        zet("wmetafile", Woord::wmetafile);
        zet("emfblip", Woord::emfblip);
        for (std::string_view naam : {"wbitmap", "macpict", "pmmetafile"})
            zet(naam, Woord::anderPlaatje);
        zet("picwgoal", Woord::picwgoal);
        zet("pichgoal", Woord::pichgoal);
        zet("picscalex", Woord::picscalex);
        zet("picscaley", Woord::picscaley);
        return t;
    }();
    return tabel;
}

// Destinations that are read even when marked with \* ("skip when you do not know it").
bool isBekendeBestemming(Woord w) {
    switch (w) {
    case Woord::fonttbl:
    case Woord::colortbl:
    case Woord::pict:
    case Woord::field:
    case Woord::fldinst:
    case Woord::fldrslt:
    case Woord::ud:
    case Woord::doorzichtig:
    case Woord::nesttableprops:
        return true;
    default:
        return false;
    }
}

// ---- reading state ----------------------------------------------------------------------------

enum class Bestemming {
    tekst,
    overslaan,
    fonttabel,
    kleurtabel,
    plaatje,
    veldinstructie,
    upr,
    nestRij, ///< the properties of a nested table's row, ending with its \nestrow
};

struct Teken {
    int font = -1;
    int halvePunten = 24; // RTF's default size: 12 points
    bool vet = false;
    bool schuin = false;
    bool onderstreept = false;
    bool doorgehaald = false;
    bool verborgen = false;
    bool hoofdletters = false;
    bool kleineHoofdletters = false;
    int kleur = 0;
    int achtergrond = 0;
    int hoogLaag = 0; // 1 raised, -1 lowered
    int link = -1;    // index of the hyperlink field the text belongs to
    bool operator==(const Teken&) const = default;
};

struct Alinea {
    Qt::Alignment uitlijning = Qt::AlignLeft;
    int links = 0, rechts = 0, eerste = 0, voor = 0, na = 0; // twips
    bool inTabel = false;
    int niveau = 0; ///< \itap: 1 in a table, 2 in a table inside a table's cell, ...
};

struct Groep {
    Teken teken;
    Alinea alinea;
    Bestemming bestemming = Bestemming::tekst;
    int uc = 1;
    int veld = -1;
    bool eigenBestemming = false; // this group started its destination
};

struct Font {
    QString naam;
    int codepagina = 0;
};

struct Veld {
    QString instructie;
    QString doel;
};

int twipsNaarPixels(int twips) {
    return std::clamp(twips / 15, -grootsteMarge, grootsteMarge);
}

// Text as a document may hold it: no control characters (a tab stays), no characters that
// QTextDocument uses for its own structure, no lone surrogates.
QString schoon(const QString& tekst) {
    QString uit;
    uit.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char16_t c = tekst.at(i).unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < tekst.size() && tekst.at(i + 1).isLowSurrogate()) {
                uit += tekst.at(i);
                uit += tekst.at(i + 1);
                ++i;
            }
            continue;
        }
        if (QChar::isLowSurrogate(c))
            continue;
        if ((c < 0x20 && c != u'\t') || c == 0x7F || c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC ||
            c == 0xFFFE || c == 0xFFFF || c == 0xFEFF)
            continue;
        uit += c == 0x2029 ? QChar(0x2028) : QChar(c);
    }
    return uit;
}

class RtfLezer {
public:
    RtfLezer(const QByteArray& rtf, QTextDocument& doc) : invoer_(rtf), doc_(doc) {}

    QStringList lees() {
        doc_.clear();
        cursor_ = QTextCursor(&doc_);
        // The document is built in one edit: at the end of every edit Qt walks the whole document
        // to rebuild its tree of frames (each table is one), which would make reading a document
        // with many tables, nested ones above all, grow with their number times its size. Inside
        // the edit only positions, blocks and the tables' own cells are used, which Qt keeps
        // up to date.
        QTextCursor bewerking(&doc_);
        bewerking.beginEditBlock();
        const qsizetype n = invoer_.size();
        vooruitBudget_ = qint64(n) * 4 + 65536;
        while (pos_ < n) {
            const char c = invoer_.at(pos_);
            switch (c) {
            case '{':
                ++pos_;
                openGroep();
                break;
            case '}':
                ++pos_;
                sluitGroep();
                break;
            case '\\':
                leesBesturing();
                break;
            case '\r':
            case '\n':
            case '\0':
                ++pos_;
                break;
            default:
                ++pos_;
                tekstByte(c);
                break;
            }
        }
        einde();
        bewerking.endEditBlock();
        return hyperlinks_;
    }

private:
    // ---- tokens -------------------------------------------------------------------------------

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isCijfer(char c) { return c >= '0' && c <= '9'; }
    static int hexWaarde(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    struct Besturing {
        std::string_view naam;
        bool heeftWaarde = false;
        int waarde = 0;
    };

    /// The control word that begins at pos (a letter after the backslash), with its parameter and
    /// the space that ends it; pos moves past it.
    static Besturing leesWoord(const QByteArray& invoer, qsizetype& pos) {
        const qsizetype n = invoer.size();
        const qsizetype begin = pos;
        while (pos < n && isLetter(invoer.at(pos)))
            ++pos;
        Besturing b;
        b.naam = std::string_view(invoer.constData() + begin,
                                  size_t(std::min<qsizetype>(pos - begin, 32)));
        bool negatief = false;
        qint64 waarde = 0;
        if (pos + 1 < n && invoer.at(pos) == '-' && isCijfer(invoer.at(pos + 1))) {
            negatief = true;
            ++pos;
        }
        int cijfers = 0;
        while (pos < n && isCijfer(invoer.at(pos))) {
            if (cijfers < 10)
                waarde = waarde * 10 + (invoer.at(pos) - '0');
            ++cijfers;
            ++pos;
            b.heeftWaarde = true;
        }
        if (pos < n && invoer.at(pos) == ' ')
            ++pos;
        waarde = std::min<qint64>(waarde, std::numeric_limits<int>::max());
        b.waarde = int(negatief ? -waarde : waarde);
        return b;
    }

    void leesBesturing() {
        ++pos_; // the backslash
        if (pos_ >= invoer_.size())
            return;
        const char c = invoer_.at(pos_);
        if (!isLetter(c)) {
            ++pos_;
            besturingsSymbool(c);
            return;
        }
        const Besturing b = leesWoord(invoer_, pos_);
        besturingsWoord(b.naam, b.heeftWaarde, b.waarde);
    }

    void besturingsSymbool(char c) {
        if (c == '*') {
            sterVolgt_ = true;
            return;
        }
        sterVolgt_ = false;
        if (c == '\'') {
            const qsizetype n = invoer_.size();
            int byte = 0;
            int gelezen = 0;
            while (gelezen < 2 && pos_ < n && hexWaarde(invoer_.at(pos_)) >= 0) {
                byte = byte * 16 + hexWaarde(invoer_.at(pos_));
                ++pos_;
                ++gelezen;
            }
            if (gelezen > 0)
                tekstByte(char(byte));
            return;
        }
        if (c == '\\' || c == '{' || c == '}') {
            tekstByte(c);
            return;
        }
        if (slaTekenOver())
            return;
        switch (c) {
        case '~':
            tekenInTekst(0x00A0);
            break;
        case '-':
            tekenInTekst(0x00AD);
            break;
        case '_':
            tekenInTekst(0x2011);
            break;
        case '\t':
            tekenInTekst(u'\t');
            break;
        case '\r':
        case '\n':
            if (g_.bestemming == Bestemming::tekst && teDiep_ == 0)
                nieuweAlinea();
            break;
        default:
            break;
        }
    }

    // After \uN the next uc characters are the same character for readers without Unicode.
    bool slaTekenOver() {
        if (overslaan_ <= 0)
            return false;
        --overslaan_;
        return true;
    }

    // ---- groups -------------------------------------------------------------------------------

    void openGroep() {
        overslaan_ = 0;
        sterVolgt_ = false;
        spoel();
        if (stapel_.size() >= size_t(grootsteDiepte)) {
            ++teDiep_;
            return;
        }
        stapel_.push_back(g_);
        g_.eigenBestemming = false;
    }

    void sluitGroep() {
        overslaan_ = 0;
        sterVolgt_ = false;
        if (teDiep_ > 0) {
            --teDiep_;
            return;
        }
        if (stapel_.empty())
            return; // a brace too many: ignored
        spoel();
        const Groep oud = g_;
        g_ = stapel_.back();
        stapel_.pop_back();
        if (oud.eigenBestemming && oud.bestemming != g_.bestemming)
            eindeBestemming(oud);
    }

    void beginBestemming(Bestemming b) {
        g_.bestemming = b;
        g_.eigenBestemming = true;
    }

    void eindeBestemming(const Groep& oud) {
        switch (oud.bestemming) {
        case Bestemming::fonttabel:
            bewaarFont();
            break;
        case Bestemming::kleurtabel:
            if (kleurGezet_)
                bewaarKleur();
            break;
        case Bestemming::plaatje:
            plaatjeKlaar();
            break;
        case Bestemming::veldinstructie:
            if (oud.veld >= 0) {
                Veld& veld = velden_[size_t(oud.veld)];
                veld.doel = hyperlinkDoel(veld.instructie);
                if (!veld.doel.isEmpty())
                    hyperlinks_.append(veld.doel);
            }
            break;
        default:
            break;
        }
    }

    // ---- control words ------------------------------------------------------------------------

    void besturingsWoord(std::string_view naam, bool heeftWaarde, int waarde) {
        const auto it = woorden().find(naam);
        const WoordInfo info = it != woorden().end() ? it->second : WoordInfo{};
        if (info.woord == Woord::bin) {
            leesBinair(heeftWaarde ? waarde : 0);
            return;
        }
        if (slaTekenOver())
            return;
        if (teDiep_ > 0)
            return;
        if (sterVolgt_) {
            sterVolgt_ = false;
            if (!isBekendeBestemming(info.woord)) {
                beginBestemming(Bestemming::overslaan);
                return;
            }
        }
        const bool aan = !heeftWaarde || waarde != 0;
        switch (g_.bestemming) {
        case Bestemming::overslaan:
            return;
        case Bestemming::fonttabel:
            fontTabelWoord(info.woord, waarde);
            return;
        case Bestemming::kleurtabel:
            kleurTabelWoord(info.woord, waarde);
            return;
        case Bestemming::plaatje:
            plaatjeWoord(info.woord, waarde);
            return;
        case Bestemming::veldinstructie:
            if (info.woord == Woord::u)
                unicodeTeken(waarde);
            return;
        case Bestemming::upr:
            if (info.woord == Woord::ud)
                beginBestemming(Bestemming::tekst);
            return;
        case Bestemming::nestRij:
            // The borders of a nested row were read ahead when the row began (grenzenVooruit).
            if (info.woord == Woord::nestrow)
                nestRijKlaar();
            return;
        case Bestemming::tekst:
            break;
        }

        if (info.woord != Woord::u && info.woord != Woord::teken)
            spoel();
        Teken& t = g_.teken;
        Alinea& a = g_.alinea;
        switch (info.woord) {
        case Woord::onbekend:
            break;
        case Woord::ansi:
            documentCodepagina_ = 1252;
            break;
        case Woord::mac:
            documentCodepagina_ = 10000;
            break;
        case Woord::pc:
            documentCodepagina_ = 437;
            break;
        case Woord::pca:
            documentCodepagina_ = 850;
            break;
        case Woord::ansicpg:
            if (waarde > 0)
                documentCodepagina_ = waarde;
            break;
        case Woord::deff:
            standaardFont_ = waarde;
            if (t.font < 0)
                t.font = waarde;
            break;
        case Woord::uc:
            g_.uc = std::clamp(waarde, 0, 16);
            break;
        case Woord::u:
            unicodeTeken(waarde);
            break;
        case Woord::bin:
            break;

        case Woord::fonttbl:
            beginBestemming(Bestemming::fonttabel);
            fontInDefinitie_ = -1;
            break;
        case Woord::colortbl:
            beginBestemming(Bestemming::kleurtabel);
            kleuren_.clear();
            kleurGezet_ = false;
            rood_ = groen_ = blauw_ = 0;
            break;
        case Woord::pict:
            beginBestemming(Bestemming::plaatje);
            plaatje_ = RtfPlaatje{};
            halveByte_ = -1;
            break;
        case Woord::field:
            velden_.push_back({});
            g_.veld = int(velden_.size()) - 1;
            break;
        case Woord::fldinst:
            if (g_.veld < 0) {
                velden_.push_back({});
                g_.veld = int(velden_.size()) - 1;
            }
            beginBestemming(Bestemming::veldinstructie);
            break;
        case Woord::fldrslt:
            if (g_.veld >= 0 && !velden_[size_t(g_.veld)].doel.isEmpty())
                t.link = g_.veld;
            break;
        case Woord::doorzichtig:
        case Woord::ud:
            break;
        case Woord::upr:
            beginBestemming(Bestemming::upr);
            break;
        case Woord::overslaan:
            beginBestemming(Bestemming::overslaan);
            break;

        case Woord::plain: {
            const int link = t.link;
            t = Teken{};
            t.font = standaardFont_;
            t.link = link;
            break;
        }
        case Woord::f:
            t.font = waarde;
            break;
        case Woord::fs:
            t.halvePunten = waarde > 0 ? std::clamp(waarde, 2, 3276) : 24;
            break;
        case Woord::b:
            t.vet = aan;
            break;
        case Woord::i:
            t.schuin = aan;
            break;
        case Woord::ul:
            t.onderstreept = aan;
            break;
        case Woord::ulnone:
            t.onderstreept = false;
            break;
        case Woord::strike:
            t.doorgehaald = aan;
            break;
        case Woord::striked:
            t.doorgehaald = aan;
            break;
        case Woord::cf:
            t.kleur = waarde;
            break;
        case Woord::cb:
            t.achtergrond = waarde;
            break;
        case Woord::caps:
            t.hoofdletters = aan;
            break;
        case Woord::scaps:
            t.kleineHoofdletters = aan;
            break;
        case Woord::v:
            t.verborgen = aan;
            break;
        case Woord::super_:
            t.hoogLaag = 1;
            break;
        case Woord::sub:
            t.hoogLaag = -1;
            break;
        case Woord::nosupersub:
            t.hoogLaag = 0;
            break;

        case Woord::pard:
            a = Alinea{};
            break;
        case Woord::ql:
            a.uitlijning = Qt::AlignLeft;
            break;
        case Woord::qc:
            a.uitlijning = Qt::AlignHCenter;
            break;
        case Woord::qr:
            a.uitlijning = Qt::AlignRight;
            break;
        case Woord::qj:
            a.uitlijning = Qt::AlignJustify;
            break;
        case Woord::li:
            a.links = waarde;
            break;
        case Woord::ri:
            a.rechts = waarde;
            break;
        case Woord::fi:
            a.eerste = waarde;
            break;
        case Woord::sb:
            a.voor = waarde;
            break;
        case Woord::sa:
            a.na = waarde;
            break;
        case Woord::intbl:
            a.inTabel = true;
            break;
        case Woord::par:
            if (!t.verborgen)
                nieuweAlinea();
            break;
        case Woord::cell:
            celKlaar(1);
            break;
        case Woord::row:
            rijKlaar(1);
            break;
        case Woord::itap:
            a.niveau = std::clamp(waarde, 0, grootsteNiveau);
            break;
        case Woord::nestcell:
            nestCelKlaar();
            break;
        case Woord::nestrow:
            nestRijKlaar();
            break;
        case Woord::nesttableprops:
            beginBestemming(Bestemming::nestRij);
            break;
        case Woord::trowd:
            celGrenzen_.clear();
            rijOpen_ = true;
            break;
        case Woord::cellx:
            if (celGrenzen_.size() < size_t(meesteKolommen))
                celGrenzen_.push_back(waarde);
            break;
        case Woord::teken:
            tekenInTekst(info.teken);
            break;

        default:
            break; // words of the font, colour and picture tables outside them
        }
    }

    void leesBinair(int lengte) {
        const qsizetype rest = invoer_.size() - pos_;
        const qsizetype n = std::clamp<qsizetype>(lengte, 0, rest);
        if (g_.bestemming == Bestemming::plaatje && teDiep_ == 0) {
            if (plaatje_.data.size() + n <= grootstePlaatje)
                plaatje_.data.append(invoer_.constData() + pos_, n);
            halveByte_ = -1;
        }
        pos_ += n;
    }

    void fontTabelWoord(Woord w, int waarde) {
        switch (w) {
        case Woord::f:
            bewaarFont();
            fontInDefinitie_ = waarde;
            fonts_[waarde] = Font{};
            break;
        case Woord::fcharset:
            if (fontInDefinitie_ >= 0)
                fonts_[fontInDefinitie_].codepagina = codepaginaVanTekenset(waarde);
            break;
        case Woord::cpg:
            if (fontInDefinitie_ >= 0 && waarde > 0)
                fonts_[fontInDefinitie_].codepagina = waarde;
            break;
        default:
            break;
        }
    }

    void bewaarFont() {
        if (fontInDefinitie_ < 0)
            return;
        Font& font = fonts_[fontInDefinitie_];
        font.naam = fromAnsiNaam(fontNaam_).trimmed();
        if (font.naam.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
            font.codepagina = symboolCodepagina;
        else if (font.codepagina == symboolCodepagina)
            font.codepagina = 1252; // another picture font: its bytes are shown as they are
        fontNaam_.clear();
        fontInDefinitie_ = -1;
    }

    static QString fromAnsiNaam(const QByteArray& bytes) { return decodeer(bytes, 1252); }

    void kleurTabelWoord(Woord w, int waarde) {
        const int v = std::clamp(waarde, 0, 255);
        switch (w) {
        case Woord::red:
            rood_ = v;
            kleurGezet_ = true;
            break;
        case Woord::green:
            groen_ = v;
            kleurGezet_ = true;
            break;
        case Woord::blue:
            blauw_ = v;
            kleurGezet_ = true;
            break;
        default:
            break;
        }
    }

    void bewaarKleur() {
        if (kleurGezet_)
            kleuren_.push_back(QColor(rood_, groen_, blauw_));
        else
            kleuren_.push_back(std::nullopt); // "auto"
        kleurGezet_ = false;
        rood_ = groen_ = blauw_ = 0;
    }

    void plaatjeWoord(Woord w, int waarde) {
        switch (w) {
        case Woord::pngblip:
            plaatje_.soort = RtfPlaatje::Soort::png;
            break;
        case Woord::jpegblip:
            plaatje_.soort = RtfPlaatje::Soort::jpeg;
            break;
        case Woord::dibitmap:
            plaatje_.soort = RtfPlaatje::Soort::dib;
            break;
        case Woord::wmetafile:
            plaatje_.soort = RtfPlaatje::Soort::wmf;
            break;
        case Woord::emfblip:
            plaatje_.soort = RtfPlaatje::Soort::emf;
            break;
        case Woord::anderPlaatje:
            plaatje_.soort = RtfPlaatje::Soort::onbekend;
            break;
        case Woord::picwgoal:
            plaatje_.breedteTwips = waarde;
            break;
        case Woord::pichgoal:
            plaatje_.hoogteTwips = waarde;
            break;
        case Woord::picscalex:
            plaatje_.schaalX = waarde;
            break;
        case Woord::picscaley:
            plaatje_.schaalY = waarde;
            break;
        default:
            break;
        }
    }

    // ---- text ---------------------------------------------------------------------------------

    void tekstByte(char c) {
        if (slaTekenOver() || teDiep_ > 0)
            return;
        sterVolgt_ = false;
        switch (g_.bestemming) {
        case Bestemming::tekst:
            if (g_.teken.verborgen)
                return;
            if (stapel_.empty() && (c == ' ' || c == '\t'))
                return; // white space outside the document's group, such as after its end

            zelfdeOpmaak();
            {
                const int cp = codepaginaVanFont(g_.teken.font);
                if (!bytes_.isEmpty() && cp != bytesCodepagina_)
                    decodeerBytes();
                bytesCodepagina_ = cp;
                bytes_.append(c);
            }
            return;
        case Bestemming::fonttabel:
            if (c == ';')
                bewaarFont();
            else if (fontInDefinitie_ >= 0 && fontNaam_.size() < 256)
                fontNaam_.append(c);
            return;
        case Bestemming::kleurtabel:
            if (c == ';')
                bewaarKleur();
            return;
        case Bestemming::plaatje: {
            const int h = hexWaarde(c);
            if (h < 0 || plaatje_.data.size() >= grootstePlaatje)
                return;
            if (halveByte_ < 0) {
                halveByte_ = h;
            } else {
                plaatje_.data.append(char(halveByte_ << 4 | h));
                halveByte_ = -1;
            }
            return;
        }
        case Bestemming::veldinstructie:
            if (g_.veld >= 0 && velden_[size_t(g_.veld)].instructie.size() < 4096)
                velden_[size_t(g_.veld)].instructie +=
                    decodeer(QByteArray(1, c), codepaginaVanFont(g_.teken.font));
            return;
        case Bestemming::overslaan:
        case Bestemming::upr:
        case Bestemming::nestRij:
            return;
        }
    }

    void unicodeTeken(int waarde) {
        overslaan_ = g_.uc;
        int code = waarde < 0 ? waarde + 65536 : waarde;
        if (code < 0 || code > 0xFFFF)
            return;
        if (code >= 0xF020 && code <= 0xF0FF &&
            codepaginaVanFont(g_.teken.font) == symboolCodepagina) {
            const char16_t s = symboolTeken(static_cast<unsigned char>(code - 0xF000));
            if (s != 0)
                code = s;
        }
        if (g_.bestemming == Bestemming::veldinstructie) {
            if (g_.veld >= 0)
                velden_[size_t(g_.veld)].instructie += QChar(char16_t(code));
            return;
        }
        tekenInTekst(char16_t(code));
    }

    void tekenInTekst(char16_t c) {
        if (g_.bestemming != Bestemming::tekst || g_.teken.verborgen || teDiep_ > 0)
            return;
        zelfdeOpmaak();
        decodeerBytes();
        tekst_ += QChar(c);
    }

    int codepaginaVanFont(int font) const {
        const auto it = fonts_.find(font);
        if (it != fonts_.end() && it->second.codepagina != 0)
            return it->second.codepagina;
        return documentCodepagina_;
    }

    // Text waiting to be written has one format; text in another format writes it first.
    void zelfdeOpmaak() {
        if ((!tekst_.isEmpty() || !bytes_.isEmpty()) && !(wachtTeken_ == g_.teken))
            spoel();
        wachtTeken_ = g_.teken;
    }

    void decodeerBytes() {
        if (bytes_.isEmpty())
            return;
        tekst_ += decodeer(bytes_, bytesCodepagina_);
        bytes_.clear();
    }

    void spoel() {
        decodeerBytes();
        if (tekst_.isEmpty())
            return;
        const QString tekst = schoon(tekst_);
        tekst_.clear();
        if (tekst.isEmpty())
            return;
        zorgVoorPlek();
        cursor_.insertText(tekst, opmaak(wachtTeken_));
        laatsteAlinea_ = g_.alinea;
        blokHeeftInhoud_ = true;
    }

    QTextCharFormat opmaak(const Teken& t) const {
        QTextCharFormat f;
        const auto font = fonts_.find(t.font);
        if (font != fonts_.end() && !font->second.naam.isEmpty() &&
            font->second.codepagina != symboolCodepagina)
            f.setFontFamilies({font->second.naam});
        f.setFontPointSize(t.halvePunten / 2.0);
        f.setFontWeight(t.vet ? QFont::Bold : QFont::Normal);
        f.setFontItalic(t.schuin);
        f.setFontUnderline(t.onderstreept);
        f.setFontStrikeOut(t.doorgehaald);
        if (const auto kleur = kleurUitTabel(t.kleur))
            f.setForeground(*kleur);
        if (const auto kleur = kleurUitTabel(t.achtergrond))
            f.setBackground(*kleur);
        if (t.hoogLaag > 0)
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (t.hoogLaag < 0)
            f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        if (t.hoofdletters)
            f.setFontCapitalization(QFont::AllUppercase);
        else if (t.kleineHoofdletters)
            f.setFontCapitalization(QFont::SmallCaps);
        if (t.link >= 0) {
            f.setAnchor(true);
            f.setAnchorHref(velden_[size_t(t.link)].doel);
        }
        return f;
    }

    std::optional<QColor> kleurUitTabel(int index) const {
        if (index < 0 || size_t(index) >= kleuren_.size())
            return std::nullopt;
        return kleuren_[size_t(index)];
    }

    static QTextBlockFormat blokOpmaak(const Alinea& a) {
        QTextBlockFormat f;
        f.setAlignment(a.uitlijning);
        if (a.links != 0)
            f.setLeftMargin(std::max(0, twipsNaarPixels(a.links)));
        if (a.rechts != 0)
            f.setRightMargin(std::max(0, twipsNaarPixels(a.rechts)));
        if (a.eerste != 0)
            f.setTextIndent(twipsNaarPixels(a.eerste));
        if (a.voor != 0)
            f.setTopMargin(std::max(0, twipsNaarPixels(a.voor)));
        if (a.na != 0)
            f.setBottomMargin(std::max(0, twipsNaarPixels(a.na)));
        return f;
    }

    // ---- paragraphs ---------------------------------------------------------------------------

    // Puts the cursor where content goes next: into the right table cell, out of a table that has
    // ended, or into the new paragraph that a paragraph mark before it asked for.
    void zorgVoorPlek() {
        if (const int niveau = alineaNiveau(); niveau > 0) {
            zorgVoorCel(niveau);
            return;
        }
        sluitTabellen(0);
        if (alineaWacht_) {
            cursor_.insertBlock(QTextBlockFormat(), opmaak(g_.teken));
            alineaWacht_ = false;
            blokHeeftInhoud_ = false;
        }
    }

    void nieuweAlinea() {
        spoel();
        zorgVoorPlek();
        cursor_.setBlockFormat(blokOpmaak(g_.alinea));
        // An empty paragraph gets the size of its text through the format of the character that
        // begins it; not the first paragraph of a table cell, whose character is the cell's mark
        // and holds the cell's span (a new format would undo a merge and break the table).
        if (cursor_.block().length() <= 1 && cursor_.block().charFormat().objectIndex() == -1)
            cursor_.setBlockCharFormat(opmaak(g_.teken));
        alineaWacht_ = true;
        blokHeeftInhoud_ = false;
    }

    void einde() {
        spoel();
        if (!alineaWacht_ && blokHeeftInhoud_ && tabellen_.empty())
            cursor_.setBlockFormat(blokOpmaak(laatsteAlinea_));
        for (auto t = tabellen_.rbegin(); t != tabellen_.rend(); ++t)
            rondTabelAf(*t);
    }

    // ---- tables -------------------------------------------------------------------------------

    // Cells are placed by their right borders (\cellx): a table has a column for every border
    // that one of its rows uses, and a cell covers the columns between its left and right
    // border, so that merged cells stay in their columns. Rows are added in growing steps and
    // the unused ones removed at the end, which keeps reading a long table linear.
    //
    // A paragraph's \itapN says how deep it lies: 1 in a table, 2 in a table inside a cell of
    // that table, and so on. A nested table's cells end with \nestcell and its rows with
    // \nestrow; its row's borders follow the row's cells, in {\*\nesttableprops \trowd \cellx ...
    // \nestrow}, so they are read ahead when the row begins.

    struct Tabel {
        int niveau = 1; ///< 1 for a table in the text, 2 for one in a cell of that table, ...
        QTextTable* tabel = nullptr;
        int rij = 0, kolom = 0, volgendeKolom = 0;
        bool rijKlaar = false;
        std::vector<int> celGrenzen;   ///< the borders of the current row of a nested table
        std::vector<int> kolomGrenzen; ///< the right border of each column, increasing
    };

    /// How deep in tables the current paragraph lies. Between a row's definition and its end
    /// everything is in the row, also paragraphs whose writer left out \intbl.
    int alineaNiveau() const {
        if (g_.alinea.inTabel || rijOpen_)
            return std::max(g_.alinea.niveau, 1);
        return g_.alinea.niveau;
    }

    /// The borders of the current row of t: the outer table's come before its cells.
    const std::vector<int>& grenzen(const Tabel& t) const {
        return t.niveau == 1 ? celGrenzen_ : t.celGrenzen;
    }

    /// Borders that can place a row's cells: increasing.
    static bool oplopend(const std::vector<int>& grenzen) {
        if (grenzen.empty())
            return false;
        qint64 vorige = std::numeric_limits<qint64>::min();
        for (int grens : grenzen) {
            if (grens <= vorige)
                return false;
            vorige = grens;
        }
        return true;
    }

    /// Opens a table at the cursor, one level deeper than the open ones.
    void nieuweTabel() {
        alineaWacht_ = false;
        Tabel t;
        t.niveau = int(tabellen_.size()) + 1;
        if (t.niveau > 1)
            t.celGrenzen = grenzenVooruit(t.niveau);
        const std::vector<int>& rij = grenzen(t);
        if (oplopend(rij))
            t.kolomGrenzen = rij;
        const int kolommen = std::clamp(int(rij.size()), 1, meesteKolommen);
        QTextTableFormat formaat;
        formaat.setBorder(1);
        formaat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        formaat.setCellPadding(2);
        formaat.setCellSpacing(0);
        t.tabel = cursor_.insertTable(1, kolommen, formaat);
        cursor_ = t.tabel->cellAt(0, 0).firstCursorPosition();
        blokHeeftInhoud_ = false;
        tabellen_.push_back(std::move(t));
    }

    /// The column widths from the borders, computed in 64 bits: borders come from the file.
    static void zetKolombreedtes(Tabel& t) {
        if (t.kolomGrenzen.empty() || int(t.kolomGrenzen.size()) != t.tabel->columns())
            return;
        QList<QTextLength> breedtes;
        qint64 vorige = 0;
        for (int grens : t.kolomGrenzen) {
            const qint64 breedte = (qint64(grens) - vorige) / 15;
            if (breedte <= 0 || breedte > grootsteMarge)
                return;
            breedtes.append(QTextLength(QTextLength::FixedLength, qreal(breedte)));
            vorige = grens;
        }
        QTextTableFormat formaat = t.tabel->format();
        formaat.setColumnWidthConstraints(breedtes);
        t.tabel->setFormat(formaat);
    }

    /// Removes the rows added ahead and sets the widths; the table is complete.
    static void rondTabelAf(Tabel& t) {
        if (t.tabel->rows() > t.rij + 1)
            t.tabel->removeRows(t.rij + 1, t.tabel->rows() - (t.rij + 1));
        zetKolombreedtes(t);
    }

    /// The column of a border of the table, adding a column for a border it does not have yet;
    /// -1 when the table has no room for another column.
    static int kolomVanGrens(Tabel& t, int grens) {
        const auto plek = std::lower_bound(t.kolomGrenzen.begin(), t.kolomGrenzen.end(), grens);
        const int j = int(plek - t.kolomGrenzen.begin());
        if (plek != t.kolomGrenzen.end() && *plek == grens)
            return j;
        if (t.tabel->columns() >= meesteKolommen)
            return -1;
        if (j == int(t.kolomGrenzen.size())) {
            t.tabel->appendColumns(1);
        } else {
            // The new border splits column j in two: a column is added right of it, and every
            // cell above that ends in column j is widened over the new one (merging the content
            // into the cell that has it first).
            t.tabel->insertColumns(j + 1, 1);
            for (int r = 0; r <= t.rij && r < t.tabel->rows(); ++r) {
                if (r == t.rij && (t.kolom < 0 || j > t.kolom))
                    break; // not placed yet in the current row
                const QTextTableCell cel = t.tabel->cellAt(r, j);
                if (cel.row() == r && cel.column() + cel.columnSpan() - 1 == j)
                    t.tabel->mergeCells(r, cel.column(), cel.rowSpan(), cel.columnSpan() + 1);
            }
            t.kolom = -1;
        }
        t.kolomGrenzen.insert(t.kolomGrenzen.begin() + j, grens);
        return j;
    }

    /// First column and number of columns of cell i of the current row of t.
    std::pair<int, int> plekVanCel(Tabel& t, int i) {
        const std::vector<int>& rij = grenzen(t);
        const bool bruikbaar = !t.kolomGrenzen.empty() && oplopend(rij);
        if (bruikbaar && i < int(rij.size())) {
            const int eerste = i == 0 ? 0 : kolomVanGrens(t, rij[size_t(i) - 1]) + 1;
            const int laatste = kolomVanGrens(t, rij[size_t(i)]);
            if (i == 0 || eerste > 0) {
                if (laatste >= eerste && laatste >= 0)
                    return {eerste, laatste - eerste + 1};
            }
        }
        // A cell beyond the row's borders (some writers end a row with an empty one) goes into
        // the last column rather than adding a column to every row.
        if (bruikbaar && i >= int(rij.size()))
            return {t.tabel->columns() - 1, 1};
        // Without usable borders: by the order in the row.
        int k = i;
        if (k >= t.tabel->columns()) {
            const int erbij = std::min(k + 1, meesteKolommen) - t.tabel->columns();
            if (erbij > 0) {
                t.tabel->appendColumns(erbij);
                t.kolomGrenzen.clear(); // the borders no longer describe the columns
            }
            k = std::min(k, t.tabel->columns() - 1);
        }
        return {k, 1};
    }

    /// Puts the cursor into the cell of t where the next cell of its row goes.
    void plaatsInCel(Tabel& t) {
        if (t.rijKlaar) {
            ++t.rij;
            if (t.rij >= t.tabel->rows())
                t.tabel->appendRows(std::min(std::max(1, t.tabel->rows()), 4096));
            t.rijKlaar = false;
            t.kolom = -1;
            if (t.niveau > 1)
                t.celGrenzen = grenzenVooruit(t.niveau);
        }
        const auto [k, breedte] = plekVanCel(t, t.volgendeKolom);
        if (k != t.kolom) {
            if (breedte > 1) {
                const QTextTableCell cel = t.tabel->cellAt(t.rij, k);
                if (cel.row() == t.rij && cel.column() == k && cel.columnSpan() < breedte)
                    t.tabel->mergeCells(t.rij, k, 1, breedte);
            }
            cursor_ = t.tabel->cellAt(t.rij, k).lastCursorPosition();
            t.kolom = k;
            alineaWacht_ = false;
            blokHeeftInhoud_ = false;
        }
    }

    /// Puts the cursor into the right cell of the table at niveau, closing deeper tables and
    /// opening the ones up to niveau.
    void zorgVoorCel(int niveau) {
        sluitTabellen(niveau);
        while (int(tabellen_.size()) < niveau) {
            if (!tabellen_.empty())
                plaatsInCel(tabellen_.back());
            nieuweTabel();
        }
        plaatsInCel(tabellen_.back());
        if (alineaWacht_) {
            cursor_.insertBlock(QTextBlockFormat(), opmaak(g_.teken));
            alineaWacht_ = false;
            blokHeeftInhoud_ = false;
        }
    }

    /// Completes the tables deeper than niveau; the cursor goes right after the outermost of
    /// them (into the cell that holds it, or the text after a table).
    void sluitTabellen(int niveau) {
        while (int(tabellen_.size()) > std::max(niveau, 0)) {
            Tabel& t = tabellen_.back();
            rondTabelAf(t);
            cursor_.setPosition(t.tabel->lastPosition() + 1);
            tabellen_.pop_back();
            alineaWacht_ = false;
            blokHeeftInhoud_ = false;
        }
    }

    void celKlaar(int niveau) {
        spoel();
        alineaWacht_ = false; // a paragraph mark just before the end of a cell makes no paragraph
        zorgVoorCel(niveau);
        cursor_.setBlockFormat(blokOpmaak(g_.alinea));
        ++tabellen_.back().volgendeKolom;
    }

    void rijKlaar(int niveau) {
        spoel();
        if (int(tabellen_.size()) < niveau)
            return;
        sluitTabellen(niveau);
        Tabel& t = tabellen_.back();
        t.rijKlaar = true;
        t.volgendeKolom = 0;
        if (niveau == 1)
            rijOpen_ = false;
        alineaWacht_ = false;
    }

    /// The level a \nestcell or \nestrow ends: the paragraph's, or else the deepest open table's;
    /// 0 when neither is a nested table.
    int nestNiveau() const {
        if (const int niveau = alineaNiveau(); niveau >= 2)
            return niveau;
        const int open = int(tabellen_.size());
        return open >= 2 ? open : 0;
    }

    void nestCelKlaar() {
        const int niveau = nestNiveau();
        if (niveau == 0) {
            tekenInTekst(u' '); // no nested table: the cells' texts stay apart
            return;
        }
        celKlaar(niveau);
    }

    void nestRijKlaar() {
        const int niveau = std::min(nestNiveau(), int(tabellen_.size()));
        if (niveau < 2) {
            tekenInTekst(0x2028); // no nested table open: the row ends a line
            return;
        }
        rijKlaar(niveau);
    }

    /// The borders of the row at niveau that begins at the reading position, read ahead from
    /// the \cellx words before its \nestrow. Empty when an outer cell or row ends first, or when
    /// the look-ahead has used its budget (a few times the document's size, so that reading
    /// stays linear whatever the input): the row's cells are then placed by their order.
    std::vector<int> grenzenVooruit(int niveau) {
        std::vector<int> gevonden;
        bool inTabel = g_.alinea.inTabel;
        int itap = g_.alinea.niveau;
        const qsizetype n = invoer_.size();
        qsizetype p = pos_;
        while (p < n && vooruitBudget_ > 0) {
            const qsizetype begin = p;
            if (invoer_.at(p) != '\\' || p + 1 >= n || !isLetter(invoer_.at(p + 1))) {
                p += invoer_.at(p) == '\\' ? 2 : 1; // a character or a control symbol
                vooruitBudget_ -= p - begin;
                continue;
            }
            ++p;
            const Besturing b = leesWoord(invoer_, p);
            const auto it = woorden().find(b.naam);
            switch (it != woorden().end() ? it->second.woord : Woord::onbekend) {
            case Woord::bin:
                p += std::clamp<qsizetype>(b.heeftWaarde ? b.waarde : 0, 0, n - p);
                break;
            case Woord::pard:
                inTabel = false;
                itap = 0;
                break;
            case Woord::intbl:
                inTabel = true;
                break;
            case Woord::itap:
                itap = std::clamp(b.waarde, 0, grootsteNiveau);
                break;
            case Woord::trowd:
                gevonden.clear();
                break;
            case Woord::cellx:
                if (gevonden.size() < size_t(meesteKolommen))
                    gevonden.push_back(b.waarde);
                break;
            case Woord::cell:
            case Woord::row:
                return {};
            case Woord::nestrow: {
                const int hier = inTabel ? std::max(itap, 1) : itap;
                if (hier == niveau)
                    return gevonden;
                if (hier < niveau)
                    return {};
                break; // the end of a row of a table nested deeper
            }
            default:
                break;
            }
            vooruitBudget_ -= p - begin;
        }
        return {};
    }

    // ---- pictures -----------------------------------------------------------------------------

    void plaatjeKlaar() {
        if (g_.bestemming != Bestemming::tekst || g_.teken.verborgen || teDiep_ > 0)
            return;
        const std::optional<Afbeelding> beeld = maakAfbeelding(plaatje_);
        plaatje_ = RtfPlaatje{};
        if (!beeld)
            return;
        spoel();
        zorgVoorPlek();
        QTextImageFormat formaat;
        formaat.merge(opmaak(g_.teken));
        formaat.setName(dataUri(beeld->bytes, beeld->mime));
        formaat.setWidth(beeld->grootte.width());
        formaat.setHeight(beeld->grootte.height());
        cursor_.insertImage(formaat);
        laatsteAlinea_ = g_.alinea;
        blokHeeftInhoud_ = true;
    }

    // ---- members ------------------------------------------------------------------------------

    const QByteArray& invoer_;
    QTextDocument& doc_;
    qsizetype pos_ = 0;

    std::vector<Groep> stapel_;
    int teDiep_ = 0;
    Groep g_;
    bool sterVolgt_ = false;
    int overslaan_ = 0;

    int documentCodepagina_ = 1252;
    int standaardFont_ = -1;
    std::map<int, Font> fonts_;
    int fontInDefinitie_ = -1;
    QByteArray fontNaam_;
    std::vector<std::optional<QColor>> kleuren_;
    int rood_ = 0, groen_ = 0, blauw_ = 0;
    bool kleurGezet_ = false;
    RtfPlaatje plaatje_;
    int halveByte_ = -1;
    std::vector<Veld> velden_;
    QStringList hyperlinks_;

    QTextCursor cursor_;
    QString tekst_;
    QByteArray bytes_;
    int bytesCodepagina_ = 1252;
    Teken wachtTeken_;
    bool alineaWacht_ = false;
    bool blokHeeftInhoud_ = false;
    Alinea laatsteAlinea_;

    std::vector<Tabel> tabellen_; ///< the open tables, the outermost first
    bool rijOpen_ = false;        ///< between \trowd and \row
    std::vector<int> celGrenzen_; ///< the borders of the outer table's current row
    qint64 vooruitBudget_ = 0;    ///< bytes grenzenVooruit may still look at
};

// One argument of a field instruction: a quoted text (with \\ and \" inside) or a word.
QString veldArgument(const QString& s, qsizetype& i) {
    QString arg;
    if (i < s.size() && s.at(i) == u'"') {
        ++i;
        while (i < s.size() && s.at(i) != u'"') {
            if (s.at(i) == u'\\' && i + 1 < s.size() &&
                (s.at(i + 1) == u'\\' || s.at(i + 1) == u'"'))
                ++i;
            arg += s.at(i);
            ++i;
        }
        ++i;
    } else {
        while (i < s.size() && !s.at(i).isSpace())
            arg += s.at(i++);
    }
    return arg;
}

} // namespace

QString hyperlinkDoel(const QString& veldInstructie) {
    const QString s = veldInstructie.trimmed();
    qsizetype i = 0;
    const QString soort = veldArgument(s, i);
    if (soort.compare(QLatin1String("HYPERLINK"), Qt::CaseInsensitive) != 0)
        return {};
    QString doel;
    QString deel;
    while (i < s.size()) {
        while (i < s.size() && s.at(i).isSpace())
            ++i;
        if (i >= s.size())
            break;
        if (s.at(i) == u'\\' && i + 1 < s.size() && s.at(i + 1).isLetter()) {
            const QChar schakelaar = s.at(i + 1).toLower();
            i += 2;
            if (schakelaar == u'l' || schakelaar == u'o' || schakelaar == u't') {
                while (i < s.size() && s.at(i).isSpace())
                    ++i;
                const QString arg = veldArgument(s, i);
                if (schakelaar == u'l')
                    deel = arg;
            }
            continue;
        }
        const QString arg = veldArgument(s, i);
        if (doel.isEmpty())
            doel = arg;
    }
    if (!deel.isEmpty())
        return doel + QLatin1Char('#') + deel;
    return doel;
}

QStringList leesRtf(const QByteArray& rtf, QTextDocument& doc) {
    RtfLezer lezer(rtf, doc);
    return lezer.lees();
}

} // namespace kvp
