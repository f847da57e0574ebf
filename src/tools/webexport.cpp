/*
 * Publishes a guide as a static HTML site. publiceerWebmap writes the site into a private
 * temporary folder beside the target through schrijfWebsite, adds a marker file and then swaps the
 * folder into place by renames, keeping the old site until the new one is in. WebSchrijver writes
 * stijl.css, then index.html for the start guide, then one page per nested guide in breadth-first
 * order from wachtrij_; paginaVan_ makes each guide file get exactly one page. All item files and
 * pictures go through a single WebBestanden, so copies and names are shared by every page. The
 * report collects page count, the start page's items, missing files and every written file, and
 * progress counts the items of all guides, its total growing as nested guides are found.
 */
#include "tools/webexport.h"

#include "core/bezochtegidsen.h"
#include "core/boomwandelingen.h"
#include "core/padregels.h"
#include "platform/ansi.h"
#include "platform/datumtijd.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "tools/webbestanden.h"
#include "tools/webcommentaar.h"
#include "tools/webhtml.h"
#include "tools/webstijl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <deque>
#include <map>
#include <memory>

namespace kvp {

namespace {

QString alsTekst(const std::string& ansi) {
    return htmlTekst(fromAnsi(ansi));
}

/// A link into an HTML attribute.
QString href(const QString& link) {
    // Leading space included; the link is escaped so a quote or "&" cannot end the attribute.
    return QLatin1String(" href=\"") + htmlTekst(link) + QLatin1Char('"');
}

/// The name of the base program that starts an item of the kind in class; empty for other kinds.
QString basisprogramma(std::int32_t soort) {
    // The same five kinds have a data file in gegevensbestand, which is what lets actie
    // dereference its result.
    switch (soort) {
    case soortTellox:
        return QStringLiteral("Tellox");
    case soortPlotrix:
        return QStringLiteral("Plotrix");
    case soortBreinveld:
        return QStringLiteral("Breinveld");
    case soortLessen:
        return QStringLiteral("Lessen");
    case soortKaart:
        return QStringLiteral("Streekkijker");
    default:
        return {};
    }
}

/// The data file of an item of a base program.
const ItemTekst* gegevensbestand(const tstarter& item) {
    switch (item.programmakeuze) {
    case soortTellox:
        return &item.telloxBestand;
    case soortPlotrix:
        return &item.plotrixBestand;
    case soortBreinveld:
        return &item.mindmapBestand;
    case soortLessen:
        return &item.lessenBestand;
    case soortKaart:
        return &item.kaartBestand;
    default:
        return nullptr;
    }
}

// A hidden item also hides its subtree, because both walks push children only of items that are
// shown.
bool getoond(const tstarter& item) {
    return item.programmakeuze != soortEinde;
}

enum class Mediasoort { geen, beeld, geluid, video };

// Chosen by the lower-cased suffix: "FOTO.JPG" counts as a picture; any other suffix gets no media
// element.
Mediasoort mediasoort(const QString& pad) {
    const QString e = QFileInfo(pad).suffix().toLower();
    static const QSet<QString> beeld{QStringLiteral("png"), QStringLiteral("jpg"),
                                     QStringLiteral("jpeg"), QStringLiteral("gif"),
                                     QStringLiteral("webp")};
    static const QSet<QString> geluid{QStringLiteral("mp3"), QStringLiteral("wav"),
                                      QStringLiteral("ogg"), QStringLiteral("oga"),
                                      QStringLiteral("m4a"), QStringLiteral("aac")};
    static const QSet<QString> video{QStringLiteral("mp4"), QStringLiteral("webm"),
                                     QStringLiteral("ogv"), QStringLiteral("m4v")};
    if (beeld.contains(e))
        return Mediasoort::beeld;
    if (geluid.contains(e))
        return Mediasoort::geluid;
    if (video.contains(e))
        return Mediasoort::video;
    return Mediasoort::geen;
}

/// Where an item's file ends up in the site.
struct Verwijzing {
    QString link;           ///< relative path in the site or a web address; empty: nothing to link
    bool ontbreekt = false; ///< the item names a file that could not be found or read
    bool web = false;       ///< the link is a web address
};

/// A guide waiting for its page.
struct Pagina {
    // Owns the guide read by openGenest until its page has been written.
    std::unique_ptr<tstartplanning> gids;
    QString bestand;
};

class WebSchrijver {
public:
    // Melder and Voortgang are held by reference and must outlive the writer.
    WebSchrijver(const QString& map, const Melder& melder, const Voortgang& voortgang)
        : bestanden_(map), melder_(melder), voortgang_(voortgang) {}

    WebVerslag schrijf(const tstartplanning& gids) {
        // Held for the whole write, across the setCurrentFolder calls that pagina makes.
        MapTerug terug;
        // Written first, so it heads the list of written files.
        bestanden_.schrijfSitebestand(QStringLiteral("stijl.css"), webStijlblad());
        // The start guide is registered so an item that points back to it links to index.html
        // instead of reading it again; without a path it is not registered.
        if (!gids.volledigPad.empty())
            paginaVan_.emplace(sleutel(gids.volledigPad), QStringLiteral("index.html"));
        // Reserves the start page's name among the page names.
        paginaNamen_.insert(QStringLiteral("index"));
        // The total starts with the start guide's items and grows in openGenest as nested guides
        // are queued.
        totaal_ = aantalItems(gids);
        pagina(gids, QStringLiteral("index.html"), true);
        // First in, first out: guides found while writing a page are appended, giving
        // breadth-first order; each guide is queued at most once, so guides that refer to each
        // other still end.
        while (!wachtrij_.empty()) {
            Pagina p = std::move(wachtrij_.front());
            wachtrij_.pop_front();
            pagina(*p.gids, p.bestand, false);
        }
        verslag_.bestanden = bestanden_.alle();
        return std::move(verslag_);
    }

private:
    static std::string sleutel(const std::string& naam) { return upperCase(expandFileName(naam)); }

    /// The items of the guide that its page shows: all but the root and the "Einde" items with
    /// what lies below them.
    static qint64 aantalItems(const tstartplanning& g) {
        if (!g.wortel)
            return 0;
        qint64 n = 0;
        // Only the root's children start the walk, so the root itself is never counted.
        std::vector<const tstarter*> stapel(g.wortel->kinderen.begin(), g.wortel->kinderen.end());
        while (!stapel.empty()) {
            const tstarter* item = stapel.back();
            stapel.pop_back();
            if (!getoond(*item))
                continue;
            ++n;
            stapel.insert(stapel.end(), item->kinderen.begin(), item->kinderen.end());
        }
        return n;
    }

    /// An item path of the guide in the form used to read it: web addresses as they are (with
    /// "/"), every other name with the guide's base prefix, as a full path against its folder.
    static std::string oplossen(const tstartplanning& g, const std::string& pad) {
        if (pad.empty())
            return {};
        // The base prefix is added to every name that is no web address; the result may itself be
        // one, and then its backslashes become "/": a prefix that is a web address plus
        // "docs\a.pdf" ends in "docs/a.pdf".
        std::string naam = isWebadres(pad) ? pad : g.reserveTekst1 + pad;
        if (isWebadres(naam)) {
            std::replace(naam.begin(), naam.end(), '\\', '/');
            return naam;
        }
        // Expanded against the current folder, which pagina has set to the guide's folder.
        return expandFileName(naam);
    }

    void meldOntbrekend(const tstartplanning& g, const tstarter& item, const std::string& naam) {
        // One line per missing file: guide file name, item name and the resolved name, separated
        // by runs of spaces.
        verslag_.ontbrekend.push_back(g.bestandsnaam + "  " + item.naam + "     " + naam);
    }

    Verwijzing verwijzing(const tstartplanning& g, const tstarter& item, const std::string& veld) {
        // Only spaces are trimmed; tabs and other white space stay.
        std::string kaal = veld;
        while (!kaal.empty() && kaal.front() == ' ')
            kaal.erase(kaal.begin());
        while (!kaal.empty() && kaal.back() == ' ')
            kaal.pop_back();
        if (kaal.empty())
            return {};
        if (upperCase(kaal.substr(0, 4)) == "WWW.") {
            const QString link = veiligeWeblink(fromAnsi(kaal));
            if (link.isEmpty())
                return {{}, false, false};
            return {link, false, true};
        }
        const std::string naam = oplossen(g, kaal);
        if (isWebadres(naam)) {
            const QString link = veiligeWeblink(fromAnsi(naam));
            return {link, false, !link.isEmpty()};
        }
        // A name that does not exist and a file kopieer cannot read both end as a missing file in
        // the report.
        const QString pad = fileExists(naam) ? bestanden_.kopieer(naam) : QString();
        if (pad.isEmpty()) {
            meldOntbrekend(g, item, naam);
            return {{}, true, false};
        }
        return {pad, false, false};
    }

    // ---- a page --------------------------------------------------------------------------

    void pagina(const tstartplanning& g, const QString& bestand, bool start) {
        // Relative names of this guide resolve against its folder; a guide with an empty folder
        // keeps whatever folder is current.
        if (!g.gidsMap.empty())
            setCurrentFolder(g.gidsMap);
        QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"nl\">\n<head>\n"
                                      "<meta charset=\"utf-8\">\n"
                                      "<meta name=\"viewport\" content=\"width=device-width, "
                                      "initial-scale=1\">\n<title>");
        // Used for both the title element and the h1.
        const QString titel = g.titel.empty() ? QStringLiteral("Kolverpad") : alsTekst(g.titel);
        html += titel + QLatin1String("</title>\n<link rel=\"stylesheet\" href=\"stijl.css\">\n"
                                      "</head>\n<body");
        const QString achtergrond = kopPlaatje(g.achtergrondJpg, g.achtergrondBmp, "achtergrond");
        // The URL is quoted with "&quot;" because the whole style sits inside a double-quoted
        // attribute.
        if (!achtergrond.isEmpty())
            html += QLatin1String(" style=\"background-image:url(&quot;") +
                    htmlTekst(siteLink(achtergrond)) + QLatin1String("&quot;)\"");
        html += QLatin1String(">\n") + kop(g);
        html += QLatin1String("<main>\n");
        html += QLatin1String("<div class=\"titels\"") + achtergrondStijl(g.titelKleur) +
                QLatin1String(">\n<h1 dir=\"auto\">") + titel + QLatin1String("</h1>\n");
        if (!g.subtitel.empty())
            html += QLatin1String("<p class=\"subtitel\" dir=\"auto\">") + alsTekst(g.subtitel) +
                    QLatin1String("</p>\n");
        html += QLatin1String("</div>\n");
        // Only pages of nested guides get a link back to the start page.
        if (!start)
            html += QLatin1String("<nav><a href=\"index.html\">Terug naar het begin</a></nav>\n");
        html += boom(g, start);
        html += QLatin1String("</main>\n<footer><p>Gemaakt met Kolverpad.</p></footer>\n"
                              "</body>\n</html>\n");
        // UTF-8, matching the meta charset written above.
        bestanden_.schrijfSitebestand(bestand, html.toUtf8());
        ++verslag_.paginas;
    }

    /// A style attribute giving an element the guide's colour as background, with white text
    /// on a dark colour so the text stays readable.
    static QString achtergrondStijl(tkleur kleur) {
        // An empty CSS colour means no style attribute at all.
        const QString css = cssKleur(kleur);
        if (css.isEmpty())
            return {};
        // Luma weights with the low byte taken as red: 0x000080 gives 0.299 × 128 ≈ 38, below 128,
        // so the text becomes white.
        const double helderheid =
            0.299 * (kleur & 0xFF) + 0.587 * ((kleur >> 8) & 0xFF) + 0.114 * ((kleur >> 16) & 0xFF);
        return QLatin1String(" style=\"background-color:") + css +
               (helderheid < 128 ? QLatin1String(";color:#ffffff") : QLatin1String("")) +
               QLatin1Char('"');
    }

    QString kopPlaatje(const std::optional<tjpegplaatje>& jpg, const std::optional<tbitmap>& bmp,
                       const char* naam) {
        const QString n = QString::fromLatin1(naam);
        // A JPEG is used when present and accepted; otherwise the BMP, which plaatje publishes as
        // PNG.
        if (jpg && !jpg->bytes.isEmpty()) {
            const QString pad = bestanden_.plaatje(jpg->bytes, n);
            if (!pad.isEmpty())
                return pad;
        }
        if (bmp && !bmp->bytes.isEmpty())
            return bestanden_.plaatje(bmp->bytes, n);
        return {};
    }

    QString kop(const tstartplanning& g) {
        QString html = QLatin1String("<header class=\"kop\"") + achtergrondStijl(g.kopKleur) +
                       QLatin1String(">\n");
        // Three fixed slots in left, middle, right order; the names become file stems such as
        // "kop-links.png", and empty slots are skipped.
        const QString beelden[] = {kopPlaatje(g.beeldLinksJpg, g.beeldLinksBmp, "kop-links"),
                                   kopPlaatje(g.beeldMiddenJpg, g.beeldMiddenBmp, "kop-midden"),
                                   kopPlaatje(g.beeldRechtsJpg, g.beeldRechtsBmp, "kop-rechts")};
        for (const QString& b : beelden)
            if (!b.isEmpty())
                html += QLatin1String("<img src=\"") + htmlTekst(siteLink(b)) +
                        QLatin1String("\" alt=\"\">\n");
        html += QLatin1String("<div class=\"regels\">\n");
        const std::pair<const std::string*, const char*> regels[] = {
            {&g.kopRegel1, "regel1"}, {&g.kopRegel2, "regel2"}, {&g.kopRegel3, "regel3"}};
        // Each non-empty header line gets its own class; empty lines are left out.
        for (const auto& [tekst, klasse] : regels)
            if (!tekst->empty())
                html += QLatin1String("<p class=\"") + QLatin1String(klasse) +
                        QLatin1String("\" dir=\"auto\">") + alsTekst(*tekst) +
                        QLatin1String("</p>\n");
        return html + QLatin1String("</div>\n</header>\n");
    }

    // ---- the tree ------------------------------------------------------------------------

    /// The item tree as nested lists. A stack of our own instead of recursion, as for every walk:
    /// a deep tree read from a file cannot exhaust the call stack.
    QString boom(const tstartplanning& g, bool start) {
        QString html = QLatin1String("<ul class=\"boom\"") + achtergrondStijl(g.boomKleur) +
                       QLatin1String(">\n");
        // A guide without a root gets an empty list.
        if (!g.wortel)
            return html + QLatin1String("</ul>\n");
        struct Stap {
            // The closing marker is pushed before the item's children, so it pops only after all
            // of them and their subtrees.
            const tstarter* item; ///< none: close the list opened for an item's children
            int diepte;
        };
        std::vector<Stap> stapel;
        const auto kinderen = [&stapel](const tstarter& item, int diepte) {
            // Pushed in reverse so the first child is popped first and the tree keeps its order;
            // hidden children are skipped.
            for (auto k = item.kinderen.rbegin(); k != item.kinderen.rend(); ++k)
                if (getoond(**k))
                    stapel.push_back({*k, diepte});
        };
        kinderen(*g.wortel, 0);
        int nummer = 0;
        while (!stapel.empty()) {
            const Stap stap = stapel.back();
            stapel.pop_back();
            if (!stap.item) {
                // Closes the ul, div, details and li opened for an item with shown children.
                html += QLatin1String("</ul>\n</div>\n</details>\n</li>\n");
                continue;
            }
            const tstarter& item = *stap.item;
            // Progress is counted per item over all guides; a false answer aborts the write with
            // AfgebrokenFout.
            if (!meldVoortgang(voortgang_, ++gedaan_, totaal_))
                throw AfgebrokenFout();
            // Ids restart at "item-1" on each page and follow the tree's order.
            const QString id = QStringLiteral("item-%1").arg(++nummer);
            const QString naam =
                item.naam.empty() ? QStringLiteral("(zonder naam)") : alsTekst(item.naam);
            // Only the start page's items go into the report, with depth 0 for the root's
            // children.
            if (start)
                verslag_.items.push_back({id, fromAnsi(item.naam), stap.diepte});
            // Built before deciding the item's form, so actie copies files and queues nested
            // guides for leaves too.
            const QString inhoud = commentaar(item) + actie(g, item);
            const bool heeftKinderen = std::any_of(item.kinderen.begin(), item.kinderen.end(),
                                                   [](const tstarter* k) { return getoond(*k); });
            html += QLatin1String("<li id=\"") + id + QLatin1String("\">");
            // An item with neither content nor shown children gets a plain span instead of a
            // details element.
            if (inhoud.isEmpty() && !heeftKinderen) {
                html += QLatin1String("<span class=\"blad\"><bdi>") + naam +
                        QLatin1String("</bdi></span></li>\n");
                continue;
            }
            html += QLatin1String("<details>\n<summary><bdi>") + naam +
                    QLatin1String("</bdi></summary>\n<div class=\"inhoud\">\n") + inhoud;
            if (!heeftKinderen) {
                html += QLatin1String("</div>\n</details>\n</li>\n");
                continue;
            }
            html += QLatin1String("<ul class=\"takken\">\n");
            // Closing marker at the item's depth, then its children one level deeper.
            stapel.push_back({nullptr, stap.diepte});
            kinderen(item, stap.diepte + 1);
        }
        return html + QLatin1String("</ul>\n");
    }

    QString commentaar(const tstarter& item) {
        if (!item.commentaar || item.commentaar->leeg())
            return {};
        // Every comment picture is stored under the stem "plaatje", so names run "plaatje.png",
        // "plaatje-2.png" and so on; identical pictures share one file.
        const QString html = commentaarHtml(item.commentaar->bytes, [this](const QByteArray& b) {
            return bestanden_.plaatje(b, QStringLiteral("plaatje"));
        });
        if (html.isEmpty())
            return {};
        return QLatin1String("<div class=\"commentaar\">") + html + QLatin1String("</div>\n");
    }

    static QString ontbreektRegel() {
        return QStringLiteral(
            "<p class=\"ontbreekt\">Het bestand van dit onderdeel ontbreekt.</p>\n");
    }

    /// A paragraph with a link to the file or address, named by the stored name's last part.
    static QString openLink(const Verwijzing& v, const std::string& veld, bool downloaden) {
        // A web address is shown as the address itself, a file by the name naamUitAdres gives for
        // the stored field.
        const QString getoond = v.web ? htmlTekst(v.link) : alsTekst(naamUitAdres(veld));
        QString a = QLatin1String("<p class=\"openen\"><a") + href(v.link);
        // The download attribute is added only for files in the site, never for web addresses.
        if (downloaden && !v.web)
            a += QLatin1String(" download");
        return a + QLatin1Char('>') +
               (downloaden ? QStringLiteral("Download het bestand ") : QStringLiteral("Open ")) +
               QLatin1String("<bdi>") + getoond + QLatin1String("</bdi></a></p>\n");
    }

    static QString media(const Verwijzing& v, const tstarter& item) {
        // Media elements are only made for copies in the site.
        if (v.web)
            return {};
        const QString src = htmlTekst(v.link);
        switch (mediasoort(v.link)) {
        case Mediasoort::beeld:
            return QLatin1String("<p class=\"beeld\"><img src=\"") + src +
                   QLatin1String("\" alt=\"") + alsTekst(item.naam) + QLatin1String("\"></p>\n");
        case Mediasoort::geluid:
            return QLatin1String("<p><audio controls src=\"") + src +
                   QLatin1String("\"></audio></p>\n");
        case Mediasoort::video:
            return QLatin1String("<p><video controls src=\"") + src +
                   QLatin1String("\"></video></p>\n");
        default:
            return {};
        }
    }

    QString document(const tstartplanning& g, const tstarter& item, const std::string& veld,
                     bool alsMedia) {
        const Verwijzing v = verwijzing(g, item, veld);
        // A missing file gives the notice; an empty link (blank field or a refused web address)
        // gives nothing.
        if (v.ontbreekt)
            return ontbreektRegel();
        if (v.link.isEmpty())
            return {};
        // The media element, when the suffix fits one, comes before the link.
        return (alsMedia ? media(v, item) : QString()) + openLink(v, veld, false);
    }

    QString actie(const tstartplanning& g, const tstarter& item) {
        const QString programma = basisprogramma(item.programmakeuze);
        if (!programma.isEmpty()) {
            QString html = QLatin1String("<p class=\"klas\">In de klas start Kolverpad dit "
                                         "onderdeel met het programma ") +
                           programma + QLatin1String(".</p>\n");
            // Non-null here, because basisprogramma and gegevensbestand cover the same kinds.
            const std::string& veld = *gegevensbestand(item);
            const Verwijzing v = verwijzing(g, item, veld);
            if (v.ontbreekt)
                html += ontbreektRegel();
            else if (!v.link.isEmpty())
                html += openLink(v, veld, true);
            return html;
        }
        switch (item.programmakeuze) {
        case soortAssociatie:
            return document(g, item, item.associatieBestand, false);
        case soortBeeldGeluid:
            return document(g, item, item.beeldGeluidBestand, true);
        case soortExtraProgramma: {
            QString html;
            // The extra program is only named; only its data file is linked.
            if (!item.extraProgramma.empty())
                html = QLatin1String("<p class=\"klas\">In de klas opent Kolverpad dit onderdeel "
                                     "met het programma <bdi>") +
                       alsTekst(naamUitAdres(item.extraProgramma)) + QLatin1String("</bdi>.</p>\n");
            const Verwijzing v = verwijzing(g, item, item.extraBestand);
            if (v.ontbreekt)
                html += ontbreektRegel();
            else if (!v.link.isEmpty())
                html += openLink(v, item.extraBestand, true);
            return html;
        }
        case soortKolverpad:
            return genesteGids(g, item);
        default:
            return {};
        }
    }

    QString genesteGids(const tstartplanning& g, const tstarter& item) {
        // Resolved like a file name; a guide given as a web address is never read and ends up
        // reported as missing.
        const std::string naam = oplossen(g, item.gidsBestand);
        if (naam.empty())
            return {};
        QString pagina;
        if (!isWebadres(naam)) {
            // A guide seen before, the start guide included, reuses its page instead of being read
            // again.
            const auto al = paginaVan_.find(sleutel(naam));
            pagina = al != paginaVan_.end() ? al->second : openGenest(naam);
        }
        if (pagina.isEmpty()) {
            meldOntbrekend(g, item, naam);
            return ontbreektRegel();
        }
        return QLatin1String("<p class=\"openen\"><a") + href(siteLink(pagina)) +
               QLatin1String(">Open <bdi>") + alsTekst(item.naam) +
               QLatin1String("</bdi></a></p>\n");
    }

    /// Reads a nested guide and gives the page it will get; empty when it cannot be read or has
    /// expired.
    QString openGenest(const std::string& naam) {
        if (!fileExists(naam))
            return {};
        GeopendeGids open;
        {
            MapTerug terug; // reading makes nothing current, but a guide's folder may go away
            try {
                open = openGids(naam, melder_);
            } catch (const Fout&) {
                // A read error gives an empty page, which the caller reports as missing.
                return {};
            }
        }
        // Any outcome other than a completed read gives no page.
        if (open.uitkomst != LeesUitkomst::gelezen)
            return {};
        QString stam =
            QFileInfo(veiligeBestandsnaam(fromAnsi(extractFileName(naam)))).completeBaseName();
        // The "gids-" prefix keeps the page apart from "index"; a second guide with the same file
        // stem gets "gids-naam-2".
        QString kandidaat = QStringLiteral("gids-") + stam;
        for (int n = 2; paginaNamen_.contains(kandidaat.toLower()); ++n)
            kandidaat = QStringLiteral("gids-") + stam + QLatin1Char('-') + QString::number(n);
        paginaNamen_.insert(kandidaat.toLower());
        const QString bestand = kandidaat + QLatin1String(".html");
        // Registered before the page is written, so a guide that refers to itself or back to an
        // earlier one links to this page.
        paginaVan_.emplace(sleutel(naam), bestand);
        // Its items join the total so progress never passes it.
        totaal_ += aantalItems(*open.gids);
        wachtrij_.push_back({std::move(open.gids), bestand});
        return bestand;
    }

    WebBestanden bestanden_;
    const Melder& melder_;
    const Voortgang& voortgang_;
    WebVerslag verslag_;
    std::map<std::string, QString> paginaVan_; ///< upper-case full guide name -> its page
    QSet<QString> paginaNamen_;                ///< lower-case page names without ".html"
    std::deque<Pagina> wachtrij_;
    // Items written so far and items expected over all guides found.
    qint64 gedaan_ = 0, totaal_ = 0;
};

/// A folder that may be written: it does not exist, is empty, or holds an earlier export.
void controleerDoelmap(const QString& map) {
    const QFileInfo info(map);
    // A name that does not exist and is no dangling link may be used as the target.
    if (!info.exists() && !info.isSymLink())
        return;
    // A symbolic link is refused even when it points to a folder.
    if (info.isSymLink() || !info.isDir())
        throw BestandFout(
            QStringLiteral("%1 is geen gewone map. Kies een lege map voor de webpagina.").arg(map));
    const QDir dir(map);
    // Hidden and system entries count too, so a folder holding only dot files is not empty.
    if (dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        return;
    // The marker file that publiceerWebmap writes identifies an earlier export, which may be
    // replaced as a whole.
    if (!QFileInfo(dir.filePath(webMarkeringNaam())).isFile())
        throw BestandFout(QStringLiteral("De map %1 is niet leeg en is niet eerder door Kolverpad "
                                         "als webpagina geschreven. Kies een lege map.")
                              .arg(map));
}

} // namespace

QString webMarkeringNaam() {
    return QStringLiteral(".kolverpad-webpagina");
}

WebVerslag schrijfWebsite(const tstartplanning& gids, const QString& map, const Melder& melder,
                          const Voortgang& voortgang) {
    // An expired guide is refused before anything is written.
    if (gids.geldigTot < nu())
        throw Fout(meldingVerlopen());
    return WebSchrijver(map, melder, voortgang).schrijf(gids);
}

WebVerslag publiceerWebmap(const tstartplanning& gids, const QString& map, const Melder& melder,
                           const Voortgang& voortgang) {
    // Made absolute so the parent folder is found for a relative name as well.
    const QString doel = QFileInfo(map).absoluteFilePath();
    controleerDoelmap(doel);
    const QFileInfo info(doel);
    const QString ouder = info.absolutePath();
    if (!QFileInfo(ouder).isDir())
        throw BestandFout(QStringLiteral("De map %1 bestaat niet.").arg(ouder));
    // The new site is built beside the target, so the renames below stay within one folder; the
    // leading dot hides it and the X's become a unique suffix.
    QTemporaryDir tijdelijk(ouder + QStringLiteral("/.") + info.fileName() +
                            QStringLiteral("-nieuw-XXXXXX"));
    if (!tijdelijk.isValid())
        throw SchrijfFout(QStringLiteral("In de map %1 kan niet worden geschreven: %2.")
                              .arg(ouder, tijdelijk.errorString()));
    // When this throws, tijdelijk removes the half-written site as it goes out of scope.
    WebVerslag verslag = schrijfWebsite(gids, tijdelijk.path(), melder, voortgang);
    // The marker is written by a separate WebBestanden, so it does not appear in the report's file
    // list.
    WebBestanden(tijdelijk.path())
        .schrijfSitebestand(webMarkeringNaam(), QByteArrayLiteral("Kolverpad webpagina\n"));
    // Controlled again just before the folder is replaced: it may have changed meanwhile.
    controleerDoelmap(doel);
    QString oud;
    if (QFileInfo::exists(doel)) {
        QTemporaryDir oudeMap(ouder + QStringLiteral("/.") + info.fileName() +
                              QStringLiteral("-oud-XXXXXX"));
        if (!oudeMap.isValid())
            throw SchrijfFout(QStringLiteral("In de map %1 kan niet worden geschreven: %2.")
                                  .arg(ouder, oudeMap.errorString()));
        oud = oudeMap.path();
        // Auto-removal is off so the old site moved onto this name survives the end of the scope;
        // rmdir then frees the reserved name for the rename.
        oudeMap.setAutoRemove(false);
        QDir().rmdir(oud);
        // On failure the target is untouched and the new site is removed with tijdelijk.
        if (!hernoemPad(doel, oud))
            throw SchrijfFout(QStringLiteral("De map %1 kan niet worden vervangen.").arg(doel));
    }
    // When the new site cannot be moved in, the old one is moved back before throwing.
    if (!hernoemPad(tijdelijk.path(), doel)) {
        if (!oud.isEmpty())
            hernoemPad(oud, doel);
        throw SchrijfFout(QStringLiteral("De map %1 kan niet worden geschreven.").arg(doel));
    }
    // The site now lives at the target, so the temporary folder must not be removed.
    tijdelijk.setAutoRemove(false);
    // The temporary folder was private; the site is for reading by others (a web server).
    QFile::setPermissions(doel, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther);
    // The old site is deleted only after the new one is in place.
    if (!oud.isEmpty())
        QDir(oud).removeRecursively();
    return verslag;
}

} // namespace kvp
