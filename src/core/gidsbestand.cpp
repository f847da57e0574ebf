/*
 * Reads and writes the binary guide format: a version number, from version 33 an expiry date, the
 * item tree as nested records, then the guide's own fields. leesgids drives reading: it checks
 * version and expiry, builds the tree with leesitem, reads the rest with leesGidsVelden, and for
 * versions before 38 copies the guide's panel sizes to every item. Writing always uses the current
 * layout, going schrijfgids → schrijfgidsrecord → schrijfitem → schrijfGidsVelden through a
 * QSaveFile that is cancelled on any failure. Both tree walks keep explicit stacks limited by
 * maximaleDiepte. The reader bounds every child count by the bytes still left, so that allocation
 * stays in proportion to the file.
 */
#include "core/gidsbestand.h"

#include <QLocale>

#include "core/boomwandelingen.h"
#include "core/indeling.h"
#include "core/padregels.h"
#include "platform/ansi.h"
#include "platform/datumtijd.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/veiligschrijven.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <vector>

namespace kvp {

const char* const standaardUpdateAdres = "http://www.kolverpad.nl/update/";

QString meldingTeNieuw() {
    // QChar(13), a carriage return, separates the two sentences of the message.
    return QStringLiteral("Dit bestand is aangemaakt met latere versie van de Kolverpad") +
           QChar(13) + QStringLiteral("Kan bestand niet laden.");
}

QString meldingVerlopen() {
    return QStringLiteral("This student guide is out of date");
}

// Read by leesgids on every open: while false an expired guide is refused, and while true it is
// opened with meldingVerlopenVoorAuteur instead.
bool verlopenGidsenOpenen = false;

QString meldingVerlopenVoorAuteur(double geldigTot) {
    const QLocale nederlands(QLocale::Dutch, QLocale::Netherlands);
    const QDateTime moment = vanDatumTijd(geldigTot);
    // An unreadable stored moment gives "onbekende datum" rather than an empty or bogus date in
    // the message.
    const QString datum = moment.isValid() ? nederlands.toString(moment.date(), QLocale::LongFormat)
                                           : QStringLiteral("onbekende datum");
    return QStringLiteral("Deze kolverpad is verlopen op %1: leerlingen kunnen hem niet openen.\n"
                          "Kies met Opties, Einddatum een nieuwe datum en bewaar de kolverpad.")
        .arg(datum);
}

QString meldingFoutBijLaden() {
    return QStringLiteral("Fout bij laden");
}

namespace {

void meld(const Melder& melder, const QString& tekst) {
    // An empty melder makes every message a no-op, so callers without a user interface can pass
    // none.
    if (melder)
        melder(tekst);
}

/// The smallest item record of any version: name, child count, marker, comment flag, kind,
/// six old numbers, five texts, two numbers and one more text, each text empty.
constexpr qint64 kleinsteItem = 4 + 4 + 4 + 1 + 4 + 6 * 4 + 5 * 4 + 2 * 4 + 4;

// ---- item record -----------------------------------------------------------------------------

/// The kind as stored, converted for old versions: the list of kinds changed several times.
std::int32_t zetSoortOm(std::int32_t soort, std::int32_t v) {
    // The steps run in order and each one sees the result of the previous ones. Example: a version
    // 10 file storing 7 becomes 8 (above 4), then 7 (above 3), then 8 (v < 15), then 9 (v < 22),
    // and finally soortEinde (v < 29). The unsigned add only matters for INT32_MAX, which wraps to
    // INT32_MIN instead of overflowing.
    if (v < 13 && soort > 4)
        soort = std::int32_t(std::uint32_t(soort) + 1); // 32 bits, wrapping as the format did
    if (v < 14 && soort > 3)
        soort -= 1;
    if (v < 15 && soort == 7)
        soort = 8;
    if (v < 22 && soort == 8)
        soort = 9;
    if (v < 29 && soort == 9)
        soort = soortEinde;
    return soort;
}

/// Name, child count and position marker; gives the child count (0 for a negative one).
std::int32_t leesItemKop(LeesStroom& s, ItemTekst& naam, const Melder& melder) {
    // The name is read with the stream's item cleared; after that, the rest of the record is read
    // with the item pointing at this name.
    s.item = nullptr;
    leestekst(s, naam, "naam");
    s.item = &naam;
    const std::int32_t n = s.leesgetal("aantal kinderen");
    const std::int32_t marker = s.leesgetal("positiemarkering");
    // The writer stores the position just after the marker, so any shifted or damaged header shows
    // up here. The melder is told first, then LeesFout is thrown with the two positions in the
    // detail.
    if (marker != s.positie()) {
        meld(melder, meldingFoutBijLaden());
        throw LeesFout(meldingBeschadigd(),
                       QStringLiteral("De positiemarkering van item '%1' klopt niet (%2 "
                                      "opgeslagen, %3 verwacht).")
                           .arg(fromAnsi(naam))
                           .arg(marker)
                           .arg(s.positie()));
    }
    // Each child needs at least kleinsteItem (73) bytes, so with 1000 bytes left at most 13
    // children are accepted (1000 / 73). This happens before anything is allocated for them.
    if (n > 0 && n > s.over() / kleinsteItem)
        s.beschadigd(
            "het aantal kinderen", "aantal kinderen",
            QStringLiteral("is groter dan de rest van het bestand kan bevatten (%1)").arg(n));
    // A negative count is read as no children rather than refused.
    return std::max(n, 0);
}

/// Everything of an item record after its children.
void leesItemVelden(LeesStroom& s, tstarter& it) {
    const std::int32_t v = s.versie;
    s.item = &it.naam;
    // From version 19 the RTF flag is stored, and a second flag says whether a comment follows.
    if (v >= 19) {
        it.commentaarIsRtf = s.leesvlag("commentaarIsRtf");
        if (s.leesvlag("commentaar"))
            it.commentaar = tRVF::uitStroom(s, "commentaar");
    } else {
        // Before version 19 every comment was RTF, and two bytes followed it.
        it.commentaarIsRtf = true;
        if (s.leesvlag("commentaar"))
            it.commentaar = tRVF::uitStroom(s, "commentaar");
        // The two bytes are skipped whether or not a comment was present.
        s.slaOver(2, "de twee opvulbytes", "commentaar");
    }
    it.programmakeuze = zetSoortOm(s.leesgetal("programmakeuze"), v);
    it.oudGetal1 = s.leesgetal("oudGetal1");
    it.oudGetal2 = s.leesgetal("oudGetal2");
    it.oudGetal3 = s.leesgetal("oudGetal3");
    it.oudGetal4 = s.leesgetal("oudGetal4");
    it.oudGetal5 = s.leesgetal("oudGetal5");
    it.oudGetal6 = s.leesgetal("oudGetal6");
    leestekst(s, it.telloxBestand, "telloxBestand");
    leestekst(s, it.telloxIni, "telloxIni");
    leestekst(s, it.plotrixBestand, "plotrixBestand");
    leestekst(s, it.plotrixIni, "plotrixIni");
    leestekst(s, it.extraProgramma, "extraProgramma");
    it.startPlotrix = s.leesgetal("startPlotrix");
    it.startTellox = s.leesgetal("startTellox");
    leestekst(s, it.extraBestand, "extraBestand");
    // Fields missing from older versions are not read and keep the value the item already had.
    if (v >= 2)
        leestekst(s, it.associatieBestand, "associatieBestand");
    if (v >= 8)
        leestekst(s, it.gidsBestand, "gidsBestand");
    // Before version 10 every item counts as having a comment.
    it.heeftCommentaar = v >= 10 ? s.leesvlag("heeftCommentaar") : true;
    if (v >= 13)
        leestekst(s, it.beeldGeluidBestand, "beeldGeluidBestand");
    if (v >= 15)
        leestekst(s, it.mindmapBestand, "mindmapBestand");
    if (v >= 18) {
        leestekst(s, it.plotrixOntop, "plotrixOntop");
        leestekst(s, it.telloxOntop, "telloxOntop");
    }
    if (v >= 39) {
        leestekst(s, it.plotrixOntop2, "plotrixOntop2");
        leestekst(s, it.telloxOntop2, "telloxOntop2");
    }
    if (v >= 21)
        leestekst(s, it.mindmapOntop, "mindmapOntop");
    if (v >= 22) {
        leestekst(s, it.lessenOntop, "lessenOntop");
        leestekst(s, it.lessenBestand, "lessenBestand");
    }
    if (v >= 30) {
        leestekst(s, it.kaartOntop, "kaartOntop");
        leestekst(s, it.kaartBestand, "kaartBestand");
    }
    // The three map numbers come from version 22, though the map texts only come from version 30;
    // before 22 they get fixed defaults.
    if (v >= 22) {
        it.kaartNummer = s.leesgetal("kaartNummer");
        it.kaartWeergave = s.leesgetal("kaartWeergave");
        it.kaartNiveau = s.leesgetal("kaartNiveau");
    } else {
        it.kaartNummer = -2;
        it.kaartWeergave = 2;
        it.kaartNiveau = 0;
    }
    if (v >= 29) {
        it.ontopLinks = s.leesgetal("ontopLinks");
        it.ontopBreedte = s.leesgetal("ontopBreedte");
        it.ontopBoven = s.leesgetal("ontopBoven");
        it.ontopHoogte = s.leesgetal("ontopHoogte");
    } else {
        // Before version 29 all four panel positions are -1.
        it.ontopLinks = it.ontopBreedte = it.ontopBoven = it.ontopHoogte = -1;
    }
    if (v >= 31) {
        leestekst(s, it.telloxQnBestand, "telloxQnBestand");
        leestekst(s, it.plotrixQnBestand, "plotrixQnBestand");
    }
    it.ontopTonen = v >= 32 ? s.leesvlag("ontopTonen") : true;
    if (v >= 36) {
        leestekst(s, it.plotrixLes, "plotrixLes");
        leestekst(s, it.telloxLes, "telloxLes");
    }
    // Before version 38 the panel sizes are the guide's (leesgids sets them afterwards).
    if (v >= 38) {
        it.tussenruimte = s.leesgetal("tussenruimte");
        it.commentaarBreedte = s.leesgetal("commentaarBreedte");
        it.maatC = s.leesgetal("maatC");
    }
    if (v >= 40) {
        leestekst(s, it.reserveTekst1, "reserveTekst1");
        leestekst(s, it.reserveTekst2, "reserveTekst2");
        leestekst(s, it.reserveTekst3, "reserveTekst3");
        it.reserveGetal1 = s.leesgetal("reserveGetal1");
        it.reserveGetal2 = s.leesgetal("reserveGetal2");
        it.reserveVlag1 = s.leesvlag("reserveVlag1");
        it.reserveVlag2 = s.leesvlag("reserveVlag2");
        it.reserveVlag3 = s.leesvlag("reserveVlag3");
    } else {
        // Files before version 40 get the same reserve defaults as the guide record; the reserve
        // texts are not read and are left as they were.
        it.reserveGetal1 = it.reserveGetal2 = reserveGetalStandaard;
        it.reserveVlag1 = it.reserveVlag2 = it.reserveVlag3 = true;
    }
}

/// Writes through SchrijfStroom field by field, with the calls of Schrijfplek.
struct Gecontroleerd {
    // Gives SchrijfStroom the calls of Schrijfplek, so that schrijfItemRijen can be instantiated
    // for either. schrijftekst is qualified with kvp:: so that it calls the free function and not
    // itself.
    SchrijfStroom& s;
    void schrijfgetal(std::int32_t getal) { s.schrijfgetal(getal); }
    void schrijfvlag(bool vlag) { s.schrijfvlag(vlag); }
    void schrijfkleur(tkleur kleur) { s.schrijfkleur(kleur); }
    void schrijftekst(const std::string& tekst) { kvp::schrijftekst(s, tekst); }
};

/// Writes the fields that `velden` names (a function of any writer with the calls of Schrijfplek)
/// into one piece of reserved room, or, when they do not fit in one, field by field (where a text
/// too long for the format is refused).
template <typename Velden> void schrijfInEenKeer(SchrijfStroom& s, const Velden& velden) {
    // The first pass only measures. velden is therefore called twice and must write the same
    // fields both times.
    Schrijfmaat maat;
    velden(maat);
    if (maat.bytes <= std::size_t(SchrijfStroom::grootsteReservering)) {
        // One reservation holds the whole block; gereserveerdTot tells the stream where the
        // written bytes end.
        Schrijfplek plek(s.reserveer(qint64(maat.bytes)));
        velden(plek);
        s.gereserveerdTot(plek.eind());
    } else {
        Gecontroleerd veldVoorVeld{s};
        velden(veldVoorVeld);
    }
}

/// Rows 9 to 32 of the item record: everything after the comment.
template <typename Schrijver> void schrijfItemRijen(const tstarter& it, Schrijver& s) {
    // Every field is written whatever the item's history, because the record always carries
    // huidigeVersie. This order must stay identical to the current-version path of leesItemVelden,
    // or every later field is misread.
    s.schrijfgetal(it.programmakeuze);
    s.schrijfgetal(it.oudGetal1);
    s.schrijfgetal(it.oudGetal2);
    s.schrijfgetal(it.oudGetal3);
    s.schrijfgetal(it.oudGetal4);
    s.schrijfgetal(it.oudGetal5);
    s.schrijfgetal(it.oudGetal6);
    s.schrijftekst(it.telloxBestand);
    s.schrijftekst(it.telloxIni);
    s.schrijftekst(it.plotrixBestand);
    s.schrijftekst(it.plotrixIni);
    s.schrijftekst(it.extraProgramma);
    s.schrijfgetal(it.startPlotrix);
    s.schrijfgetal(it.startTellox);
    s.schrijftekst(it.extraBestand);
    s.schrijftekst(it.associatieBestand);
    s.schrijftekst(it.gidsBestand);
    s.schrijfvlag(it.heeftCommentaar);
    s.schrijftekst(it.beeldGeluidBestand);
    s.schrijftekst(it.mindmapBestand);
    s.schrijftekst(it.plotrixOntop);
    s.schrijftekst(it.telloxOntop);
    s.schrijftekst(it.plotrixOntop2);
    s.schrijftekst(it.telloxOntop2);
    s.schrijftekst(it.mindmapOntop);
    s.schrijftekst(it.lessenOntop);
    s.schrijftekst(it.lessenBestand);
    s.schrijftekst(it.kaartOntop);
    s.schrijftekst(it.kaartBestand);
    s.schrijfgetal(it.kaartNummer);
    s.schrijfgetal(it.kaartWeergave);
    s.schrijfgetal(it.kaartNiveau);
    s.schrijfgetal(it.ontopLinks);
    s.schrijfgetal(it.ontopBreedte);
    s.schrijfgetal(it.ontopBoven);
    s.schrijfgetal(it.ontopHoogte);
    s.schrijftekst(it.telloxQnBestand);
    s.schrijftekst(it.plotrixQnBestand);
    s.schrijfvlag(it.ontopTonen);
    s.schrijftekst(it.plotrixLes);
    s.schrijftekst(it.telloxLes);
    s.schrijfgetal(it.tussenruimte);
    s.schrijfgetal(it.commentaarBreedte);
    s.schrijfgetal(it.maatC);
    s.schrijftekst(it.reserveTekst1);
    s.schrijftekst(it.reserveTekst2);
    s.schrijftekst(it.reserveTekst3);
    s.schrijfgetal(it.reserveGetal1);
    s.schrijfgetal(it.reserveGetal2);
    s.schrijfvlag(it.reserveVlag1);
    s.schrijfvlag(it.reserveVlag2);
    s.schrijfvlag(it.reserveVlag3);
}

void schrijfItemVelden(const tstarter& it, SchrijfStroom& s) {
    // No padding bytes follow the comment: those exist only in files before version 19, which are
    // never written.
    s.schrijfvlag(it.commentaarIsRtf);
    s.schrijfvlag(it.commentaar.has_value());
    if (it.commentaar)
        it.commentaar->schrijfnaar(s);
    schrijfInEenKeer(s, [&](auto& schrijver) { schrijfItemRijen(it, schrijver); });
}

/// Name, child count and the marker: the position right after the marker itself.
void schrijfItemKop(const tstarter& it, SchrijfStroom& s) {
    // The header size is a 4-byte text length plus the name bytes, the child count and the marker.
    // Example: at position 100, the name "abc" gives kop = 4 + 3 + 4 + 4 = 15 and a marker of 115,
    // the position right after the marker, which leesItemKop checks.
    const std::size_t kop = 4 + it.naam.size() + 4 + 4;
    if (kop <= std::size_t(SchrijfStroom::grootsteReservering) &&
        s.positie() + qint64(kop) <= std::numeric_limits<std::int32_t>::max()) {
        const std::int32_t marker = std::int32_t(s.positie() + qint64(kop));
        Schrijfplek plek(s.reserveer(qint64(kop)));
        plek.schrijftekst(it.naam);
        plek.schrijfgetal(std::int32_t(it.kinderen.size()));
        plek.schrijfgetal(marker);
        s.gereserveerdTot(plek.eind());
        return;
    }
    // This is the path for an oversized name, or for a position past the 32-bit range, where the
    // throw below is then reached.
    schrijftekst(s, it.naam);
    s.schrijfgetal(std::int32_t(it.kinderen.size()));
    const qint64 marker = s.positie() + 4;
    if (marker > std::numeric_limits<std::int32_t>::max())
        throw SchrijfFout(QStringLiteral("De gids is te groot om te bewaren (meer dan 2 GB)."));
    s.schrijfgetal(std::int32_t(marker));
}

// ---- guide record ------------------------------------------------------------------------------

std::optional<tbitmap> leesBitmapAlsAanwezig(LeesStroom& s, const char* veld) {
    // A flag precedes each optional picture; a false flag means nothing more is stored for it.
    if (!s.leesvlag(veld))
        return std::nullopt;
    return tbitmap::uitStroom(s, veld);
}

std::optional<tjpegplaatje> leesJpegAlsAanwezig(LeesStroom& s, const char* veld) {
    // A picture of version 5 or 6 runs to the end of the file, so nothing can follow it there.
    if (s.versie < 7 && s.opEinde())
        return std::nullopt;
    if (!s.leesvlag(veld))
        return std::nullopt;
    return tjpegplaatje::uitStroom(s, veld);
}

template <typename Plaatje>
void schrijfAlsAanwezig(SchrijfStroom& s, const std::optional<Plaatje>& p) {
    // The presence flag is always written. JPEG pictures are written with store, the other picture
    // types with schrijfnaar.
    s.schrijfvlag(p.has_value());
    if (!p)
        return;
    if constexpr (std::is_same_v<Plaatje, tjpegplaatje>)
        p->store(s);
    else
        p->schrijfnaar(s);
}

/// 32-bit arithmetic as the format's own program did it: wraps around instead of overflowing.
std::int32_t verschil32(std::int32_t a, std::int32_t b) {
    // Example: a = INT32_MIN and b = 1 gives INT32_MAX instead of undefined signed overflow.
    return std::int32_t(std::uint32_t(a) - std::uint32_t(b));
}

void leesGidsVelden(LeesStroom& s, tstartplanning& g) {
    const std::int32_t v = s.versie;
    s.item = nullptr;
    // Files before version 12 start with three texts that are read and discarded.
    if (v < 12)
        for (int i = 0; i < 3; ++i)
            leestekst(s, "oude tekst");
    g.kopRegel1 = leestekst(s, "kopRegel1");
    g.kopRegel2 = leestekst(s, "kopRegel2");
    g.subtitel = leestekst(s, "subtitel");
    g.kopRegel3 = leestekst(s, "kopRegel3");
    g.titel = leestekst(s, "titel");
    g.beeldLinksBmp = leesBitmapAlsAanwezig(s, "beeldLinksBmp");
    g.achtergrondBmp = leesBitmapAlsAanwezig(s, "achtergrondBmp");
    g.oudeTekst1 = leestekst(s, "oudeTekst1");
    g.oudeTekst2 = leestekst(s, "oudeTekst2");

    const std::string mss = "MS Sans Serif";
    if (v >= 3) {
        g.fontRegel1 = leesfont(s, "fontRegel1");
        g.fontRegel2 = leesfont(s, "fontRegel2");
        g.fontRegel3 = leesfont(s, "fontRegel3");
    } else {
        g.fontRegel1 = tlettertype::punten(mss, 12);
        g.fontRegel2 = tlettertype::punten(mss, 10);
        g.fontRegel3 = tlettertype::punten(mss, 10);
    }
    if (v >= 6) {
        g.fontSubtitel = leesfont(s, "fontSubtitel");
        g.fontTitel = leesfont(s, "fontTitel");
        g.fontBoom = leesfont(s, "fontBoom");
    } else {
        g.fontSubtitel = tlettertype::punten(mss, 12, tlettertype::vet);
        g.fontTitel = tlettertype::punten(mss, 12, tlettertype::schuin);
        g.fontBoom = tlettertype::punten("Arial", 12);
    }
    // Versions 3 to 5 get a fixed italic font. All other versions below 27 copy fontTitel, which
    // has already been read or defaulted above.
    if (v >= 27)
        g.fontCommentaarKop = leesfont(s, "fontCommentaarKop");
    else if (v >= 3 && v <= 5)
        g.fontCommentaarKop = tlettertype::punten(mss, 12, tlettertype::schuin);
    else
        g.fontCommentaarKop = g.fontTitel;
    if (v >= 3) {
        g.boomKleur = s.leeskleur("boomKleur");
        g.kopKleur = s.leeskleur("kopKleur");
    } else {
        g.boomKleur = 0xFFFF00;
        g.kopKleur = 0xC0EF05;
    }
    // Before version 20 the flag is derived: true only for versions 4 to 18, so versions 0 to 3
    // and 19 give false.
    g.voortekstIsRtf = v >= 20 ? s.leesvlag("voortekstIsRtf") : (v >= 4 && v <= 18);
    g.oudeVoortekst = v >= 4 ? tRVF::uitStroom(s, "oudeVoortekst") : tRVF{};

    if (v >= 7) {
        g.titelKleur = s.leeskleur("titelKleur");
        g.boomBreedte = s.leesgetal("boomBreedte");
        g.logboek = s.leesvlag("logboek");
        g.commentaarHoogte = s.leesgetal("commentaarHoogte");
        g.onderCommentaarHoogte = s.leesgetal("onderCommentaarHoogte");
        g.maatA = s.leesgetal("maatA");
        g.margeLinks = s.leesgetal("margeLinks");
        // From version 37 the slot that held maatB holds commentaarBreedte; maatB is then not read
        // and keeps its value.
        if (v < 37)
            g.maatB = s.leesgetal("maatB");
        else
            g.commentaarBreedte = s.leesgetal("commentaarBreedte");
        g.tussenruimte = s.leesgetal("tussenruimte");
        g.maatC = s.leesgetal("maatC");
        g.margeOnder = s.leesgetal("margeOnder");
        g.margeBoven = s.leesgetal("margeBoven");

        // Layout fix-ups of the block.
        if (g.boomBreedte < 10)
            g.boomBreedte = 220;
        if (g.onderCommentaarHoogte == 0)
            g.onderCommentaarHoogte = 20;
        if (v < 37) {
            // The comment column took what the other columns left of a 1040-pixel window.
            std::int32_t rest = 1040;
            // Example: margeLinks 10, tussenruimte 5, maatA 100, maatB 200 and boomBreedte 220
            // leave 1040 − 535 = 505, so the width is 505. Had they used 900, the 140 left would
            // be raised to the 310 minimum.
            for (std::int32_t maat :
                 {g.margeLinks, g.tussenruimte, g.maatA, g.maatB, g.boomBreedte})
                rest = verschil32(rest, maat);
            g.commentaarBreedte = std::max(310, rest);
        }
        // The lower limit of 50 applies to every version from 7 on, including the stored value of
        // version 37 and later.
        g.commentaarBreedte = std::max(50, g.commentaarBreedte);
    } else {
        g.titelKleur = 0;
        g.logboek = false;
        // Before version 7 none of the layout block is stored; zetOriginelePaginaPosities supplies
        // the page positions.
        zetOriginelePaginaPosities(g);
    }
    g.studieadvies = v >= 9 ? leestekst(s, "studieadvies") : "Studieadviezen_wiskunde.htm";
    // The JPEGs are cleared first, so that a file before version 5, or one that ends early, leaves
    // none behind from an earlier guide.
    g.beeldLinksJpg = g.achtergrondJpg = std::nullopt;
    if (v >= 5) {
        g.beeldLinksJpg = leesJpegAlsAanwezig(s, "beeldLinksJpg");
        g.achtergrondJpg = leesJpegAlsAanwezig(s, "achtergrondJpg");
    }
    g.beeldMiddenBmp = g.beeldRechtsBmp = std::nullopt;
    g.beeldMiddenJpg = g.beeldRechtsJpg = std::nullopt;
    if (v >= 24) {
        g.beeldMiddenBmp = leesBitmapAlsAanwezig(s, "beeldMiddenBmp");
        g.beeldMiddenJpg = leesJpegAlsAanwezig(s, "beeldMiddenJpg");
    }
    if (v >= 25) {
        g.beeldRechtsBmp = leesBitmapAlsAanwezig(s, "beeldRechtsBmp");
        g.beeldRechtsJpg = leesJpegAlsAanwezig(s, "beeldRechtsJpg");
    }
    if (v >= 11) {
        g.regel1Links = s.leesgetal("regel1Links");
        g.regel2Links = s.leesgetal("regel2Links");
        g.regel3Links = s.leesgetal("regel3Links");
        g.regel1Boven = s.leesgetal("regel1Boven");
        g.regel2Boven = s.leesgetal("regel2Boven");
        g.regel3Boven = s.leesgetal("regel3Boven");
    } else {
        zetOriginelekopPosities(g);
    }
    g.kopCentreren = v >= 16 ? s.leesvlag("kopCentreren") : false;
    g.oudGetal = v >= 17 ? s.leesgetal("oudGetal") : 2;
    if (v >= 23) {
        g.toonKlok = s.leesvlag("toonKlok");
        g.kleurUurwijzer = s.leeskleur("kleurUurwijzer");
        g.kleurMinuutwijzer = s.leeskleur("kleurMinuutwijzer");
        g.kleurSecondewijzer = s.leeskleur("kleurSecondewijzer");
    } else {
        g.toonKlok = true;
        g.kleurUurwijzer = 255;
        g.kleurMinuutwijzer = 0x800000;
        g.kleurSecondewijzer = 0;
    }
    // The stored icon number is kept, so that a guide reads back as it was written.
    g.icoon = v >= 28 ? s.leesgetal("icoon") : 0;
    g.updateAdres = v >= 26 ? leestekst(s, "updateAdres") : std::string(standaardUpdateAdres);
    g.bewaarRelatief = v >= 34 ? s.leesvlag("bewaarRelatief") : standaardRelatief;
    // The number of rights is the size of g.rechten, which is the same count schrijfGidsVelden
    // writes. Before version 35 each right is granted.
    for (std::size_t i = 0; i < g.rechten.size(); ++i)
        g.rechten[i] = v >= 35 ? s.leesvlag("rechten") : true;
    if (v >= 40) {
        g.reserveTekst1 = leestekst(s, "reserveTekst1");
        g.reserveTekst2 = leestekst(s, "reserveTekst2");
        g.reserveTekst3 = leestekst(s, "reserveTekst3");
        g.reserveGetal1 = s.leesgetal("reserveGetal1");
        g.reserveGetal2 = s.leesgetal("reserveGetal2");
        g.reserveVlag1 = s.leesvlag("reserveVlag1");
        g.reserveVlag2 = s.leesvlag("reserveVlag2");
        g.reserveVlag3 = s.leesvlag("reserveVlag3");
    } else {
        g.reserveTekst1.clear();
        g.reserveTekst2.clear();
        g.reserveTekst3.clear();
        g.reserveGetal1 = g.reserveGetal2 = reserveGetalStandaard;
        g.reserveVlag1 = g.reserveVlag2 = g.reserveVlag3 = true;
    }
    g.gidsCommentaar = v >= 41 ? tRVF::uitStroom(s, "gidsCommentaar") : tRVF{};

    // This runs last and overrides both the stored value of versions 7 to 10 and the fix-up to 20
    // above.
    if (v < 11)
        g.onderCommentaarHoogte = 51;
}

void schrijfGidsVelden(const tstartplanning& g, SchrijfStroom& s) {
    // Always the current layout: the three texts from before version 12 are not written, every
    // font is stored, and commentaarBreedte takes the slot that once held maatB. The order must
    // match every versioned branch of leesGidsVelden at huidigeVersie.
    schrijftekst(s, g.kopRegel1);
    schrijftekst(s, g.kopRegel2);
    schrijftekst(s, g.subtitel);
    schrijftekst(s, g.kopRegel3);
    schrijftekst(s, g.titel);
    schrijfAlsAanwezig(s, g.beeldLinksBmp);
    schrijfAlsAanwezig(s, g.achtergrondBmp);
    schrijftekst(s, g.oudeTekst1);
    schrijftekst(s, g.oudeTekst2);
    schrijffont(s, g.fontRegel1);
    schrijffont(s, g.fontRegel2);
    schrijffont(s, g.fontRegel3);
    schrijffont(s, g.fontSubtitel);
    schrijffont(s, g.fontTitel);
    schrijffont(s, g.fontBoom);
    schrijffont(s, g.fontCommentaarKop);
    s.schrijfkleur(g.boomKleur);
    s.schrijfkleur(g.kopKleur);
    s.schrijfvlag(g.voortekstIsRtf);
    g.oudeVoortekst.schrijfnaar(s);
    s.schrijfkleur(g.titelKleur);
    s.schrijfgetal(g.boomBreedte);
    s.schrijfvlag(g.logboek);
    s.schrijfgetal(g.commentaarHoogte);
    s.schrijfgetal(g.onderCommentaarHoogte);
    s.schrijfgetal(g.maatA);
    s.schrijfgetal(g.margeLinks);
    s.schrijfgetal(g.commentaarBreedte);
    s.schrijfgetal(g.tussenruimte);
    s.schrijfgetal(g.maatC);
    s.schrijfgetal(g.margeOnder);
    s.schrijfgetal(g.margeBoven);
    schrijftekst(s, g.studieadvies);
    schrijfAlsAanwezig(s, g.beeldLinksJpg);
    schrijfAlsAanwezig(s, g.achtergrondJpg);
    schrijfAlsAanwezig(s, g.beeldMiddenBmp);
    schrijfAlsAanwezig(s, g.beeldMiddenJpg);
    schrijfAlsAanwezig(s, g.beeldRechtsBmp);
    schrijfAlsAanwezig(s, g.beeldRechtsJpg);
    s.schrijfgetal(g.regel1Links);
    s.schrijfgetal(g.regel2Links);
    s.schrijfgetal(g.regel3Links);
    s.schrijfgetal(g.regel1Boven);
    s.schrijfgetal(g.regel2Boven);
    s.schrijfgetal(g.regel3Boven);
    s.schrijfvlag(g.kopCentreren);
    s.schrijfgetal(g.oudGetal);
    s.schrijfvlag(g.toonKlok);
    s.schrijfkleur(g.kleurUurwijzer);
    s.schrijfkleur(g.kleurMinuutwijzer);
    s.schrijfkleur(g.kleurSecondewijzer);
    s.schrijfgetal(g.icoon);
    schrijftekst(s, g.updateAdres);
    s.schrijfvlag(g.bewaarRelatief);
    for (bool recht : g.rechten)
        s.schrijfvlag(recht);
    schrijftekst(s, g.reserveTekst1);
    schrijftekst(s, g.reserveTekst2);
    schrijftekst(s, g.reserveTekst3);
    s.schrijfgetal(g.reserveGetal1);
    s.schrijfgetal(g.reserveGetal2);
    s.schrijfvlag(g.reserveVlag1);
    s.schrijfvlag(g.reserveVlag2);
    s.schrijfvlag(g.reserveVlag3);
    g.gidsCommentaar.schrijfnaar(s);
}

/// A file of this computer in a message: as this desktop names it ("/home/…").
QString windowsNaam(const std::string& naam) {
    return toonNaam(naam);
}

/// Name, child count and marker of an item record, each at their smallest.
constexpr qint64 kopGrootte = 4 + 4 + 4;

/// The fewest bytes the fields after an item's children take in a file of version v: what the
/// reader consumes for an item whose texts are empty and that has no comment.
qint64 kleinsteItemVelden(std::int32_t v) {
    // Built once, on first use, by reading each version's fields from 4096 zero bytes: a zero flag
    // means no comment, and a zero length means an empty text. The position reached is then the
    // smallest record that version allows, including the two padding bytes before version 19.
    static const std::array<qint64, huidigeVersie + 1> maten = [] {
        std::array<qint64, huidigeVersie + 1> m{};
        const QByteArray nullen(4096, '\0');
        for (std::int32_t versie = 0; versie <= huidigeVersie; ++versie) {
            LeesStroom s(nullen);
            s.versie = versie;
            tstarter item{tstarter::Leeg{}};
            leesItemVelden(s, item);
            m[std::size_t(versie)] = s.positie();
        }
        return m;
    }();
    // A version outside 0 to huidigeVersie is clamped: a negative one uses version 0's size.
    return maten[std::size_t(std::clamp(v, 0, huidigeVersie))];
}

} // namespace

QString meldingTeDiep() {
    return QStringLiteral("De items van deze gids liggen meer dan %1 niveaus diep in elkaar; "
                          "zo'n gids kan niet goed worden getoond.")
        .arg(maximaleDiepte);
}

// ---- item records --------------------------------------------------------------------------

tstarter* leesitem(LeesStroom& s, tstartplanning& gids, const Melder& melder) {
    // The records nest as deep as the tree; an explicit stack keeps a deep (or hostile) file from
    // exhausting the call stack.
    struct Open {
        // The item whose children are still being read.
        tstarter* item;
        // How many of its children are still to come.
        std::int32_t teLezen;
    };
    std::vector<Open> open;
    // What the records that are still open need at least: every child still to come a whole
    // record, every open item its own fields. An item is made, and room for its children
    // reserved, only when the rest of the file can hold all of that, so that what is allocated
    // stays in proportion to the file however the counts are chosen.
    const qint64 kleinsteVelden = kleinsteItemVelden(s.versie);
    // kleinsteRecord is one child's whole minimum: header plus fields.
    const qint64 kleinsteRecord = kopGrootte + kleinsteVelden;
    // The running sum of bytes the open records still require. Example with F = kleinsteVelden and
    // R = kopGrootte + F: a root header of 3 children sets nodig to F + 3R. Starting a child takes
    // off R, its header then adds F plus its own children, and finishing an item's fields takes
    // off F.
    qint64 nodig = 0;
    // The texts go into the guide's blocks while its items are read; the stream lets go of them
    // afterwards, also when reading fails.
    struct Teksten {
        LeesStroom& s;
        // The guard's destructor clears s.teksten on return and on any exception, so that the
        // stream never keeps pointing into this guide's blocks.
        ~Teksten() { s.teksten = nullptr; }
    } teksten{s};
    s.teksten = &gids.teksten();
    ItemTekst naam;
    auto begin = [&]() -> tstarter* {
        // The depth is checked before the next header is read, against the items still open. The
        // writer applies the same limit, so anything it wrote can be read back.
        if (qsizetype(open.size()) > maximaleDiepte)
            throw LeesFout(meldingTeDiep(),
                           QStringLiteral("positie %1: item '%2' ligt dieper dan %3 niveaus")
                               .arg(s.positie())
                               .arg(fromAnsi(naam))
                               .arg(maximaleDiepte));
        const std::int32_t n = leesItemKop(s, naam, melder);
        nodig += kleinsteVelden + qint64(n) * kleinsteRecord;
        // The whole remaining need is compared with what is left, not just this item's children,
        // so many small counts spread over the tree cannot add up past the file either.
        if (nodig > s.over())
            s.beschadigd(
                "het aantal kinderen", "aantal kinderen",
                QStringLiteral("is groter dan de rest van het bestand kan bevatten (%1)").arg(n));
        // The item is created only after all checks pass, and the reserve below is bounded by the
        // byte check.
        tstarter* item = gids.nieuwLeegItem();
        item->naam.neemBinnenGids(naam);
        s.item = &item->naam;
        item->kinderen.reserve(std::size_t(n));
        open.push_back({item, n});
        return item;
    };
    begin();
    for (;;) {
        Open& top = open.back();
        if (top.teLezen > 0) {
            --top.teLezen;
            nodig -= kleinsteRecord;
            tstarter* ouder = top.item; // `top` moves when the stack grows
            ouder->kinderen.push_back(begin());
            continue;
        }
        // An item's fields follow the records of all its children, the order schrijfitem writes
        // them in.
        nodig -= kleinsteVelden;
        leesItemVelden(s, *top.item);
        tstarter* klaar = top.item;
        open.pop_back();
        // The root is the first item opened and the last one closed, so an empty stack means the
        // whole tree has been read.
        if (open.empty()) {
            s.item = nullptr;
            return klaar;
        }
    }
}

namespace {

/// Asks for all of an item from memory ahead of use: its fields span many cache lines.
void vraagVooruit(const tstarter* item) {
    // __builtin_prefetch is only a hint to the cache, one call per 64 bytes of the item; it does
    // not change what is written.
    const char* begin = reinterpret_cast<const char*>(item);
    for (std::size_t b = 0; b < sizeof(tstarter); b += 64)
        __builtin_prefetch(begin + b);
}

} // namespace

void schrijfitem(const tstarter& item, SchrijfStroom& s) {
    struct Open {
        const tstarter* item;
        std::size_t volgende;
    };
    std::vector<Open> open;
    // The root's header is written before the loop. Each item's header is written when it is
    // entered, and its fields once all its children are done, mirroring the reading in leesitem.
    schrijfItemKop(item, s);
    open.push_back({&item, 0});
    while (!open.empty()) {
        Open& top = open.back();
        if (top.volgende < top.item->kinderen.size()) {
            const tstarter* kind = top.item->kinderen[top.volgende++];
            // A tree that could not be read back is not written.
            if (qsizetype(open.size()) > maximaleDiepte)
                throw SchrijfFout(QStringLiteral("De gids kan niet worden bewaard: de items liggen "
                                                 "meer dan %1 niveaus diep in elkaar.")
                                      .arg(maximaleDiepte));
            // The item written after this one's record is its next sibling, unless this one has
            // children: it is asked for from memory now, while this one is written.
            if (top.volgende < top.item->kinderen.size())
                vraagVooruit(top.item->kinderen[top.volgende]);
            schrijfItemKop(*kind, s);
            open.push_back({kind, 0});
            continue;
        }
        // Reached only once every child has been written, so an item's fields always follow its
        // last descendant.
        schrijfItemVelden(*top.item, s);
        open.pop_back();
    }
}

// ---- guide record --------------------------------------------------------------------------

LeesUitkomst leesgids(tstartplanning& gids, LeesStroom& s, const Melder& melder) {
    s.item = nullptr;
    const std::int32_t v = s.leesgetal("versie");
    s.versie = v;
    // A newer file is not read past its version number; the guide is reset to its defaults and the
    // outcome returned instead of thrown.
    if (v > huidigeVersie) {
        meld(melder, meldingTeNieuw());
        gids.resetNaarStandaard();
        return LeesUitkomst::teNieuw;
    }
    // Every version up to the current one is read; a number below 1 has the layout of the
    // oldest files, as no field is present before version 1.
    if (v >= 33) {
        // Only from version 33 is an expiry date stored; it is compared with the current moment.
        gids.geldigTot = s.leesdatumtijd("geldigTot");
        if (gids.geldigTot < nu()) {
            // Refusing resets the guide, as for a file that is too new.
            if (!verlopenGidsenOpenen) {
                meld(melder, meldingVerlopen());
                gids.resetNaarStandaard();
                return LeesUitkomst::verlopen;
            }
            // The author may open it, to give it a later date.
            meld(melder, meldingVerlopenVoorAuteur(gids.geldigTot));
        }
    } else {
        // Older files get geldigTotStandaard, so that writing them back stores a date as well.
        gids.geldigTot = geldigTotStandaard;
    }
    // The old items are released only after the version and expiry checks, right before the tree
    // is read.
    gids.geefAlleItemsVrij();
    gids.wortel = leesitem(s, gids, melder);
    leesGidsVelden(s, gids);
    gids.gewijzigd = false;
    // This must follow leesGidsVelden, since that is where the guide's sizes are read. It
    // overwrites whatever the items held.
    if (v < 38)
        zetindeling(*gids.wortel, gids.tussenruimte, gids.commentaarBreedte, gids.maatC);
    return LeesUitkomst::gelezen;
}

void schrijfgidsrecord(const tstartplanning& gids, SchrijfStroom& s) {
    // Always the current version, with the date, whatever version the guide was read from.
    s.schrijfgetal(huidigeVersie);
    s.schrijfdatumtijd(gids.geldigTot);
    // The version and date are already in the stream when this throws; schrijfgids then cancels
    // the save file.
    if (!gids.wortel)
        throw SchrijfFout(QStringLiteral("De gids heeft geen items en kan niet worden bewaard."));
    schrijfitem(*gids.wortel, s);
    schrijfGidsVelden(gids, s);
}

// The same record as schrijfgids writes, but collected in memory with no file checks.
QByteArray gidsAlsBytes(const tstartplanning& gids) {
    SchrijfStroom s;
    schrijfgidsrecord(gids, s);
    return s.neemBytes();
}

void schrijfgids(tstartplanning& gids) {
    const std::string vol = expandFileName(gids.volledigPad);
    auto fout = [&](const QString& waarom) {
        return SchrijfFout(QStringLiteral("Het bestand %1 kan niet worden aangemaakt: %2")
                               .arg(windowsNaam(vol), waarom));
    };
    // The name is tested after expanding, but the test itself looks at the stored, unexpanded
    // path.
    if (gids.volledigPad.empty())
        throw SchrijfFout(QStringLiteral("De gids heeft nog geen bestandsnaam."));
    if (isWebadres(gids.volledigPad))
        throw SchrijfFout(QStringLiteral("De gids komt van een webadres en kan daar niet worden "
                                         "bewaard: kies een bestandsnaam."));
    const QString host = hostPath(vol);
    // An empty host path is reported as a drive that does not exist.
    if (host.isEmpty())
        throw fout(QStringLiteral("het station bestaat niet."));
    // A read-only file is not replaced, as the file system would refuse to overwrite it.
    if (fileExists(vol) && isReadOnly(vol))
        throw fout(QStringLiteral("het bestand is alleen-lezen."));

    const QString naam = windowsNaam(vol);
    // QSaveFile writes to a temporary file, and cancelWriting throws that away, so a failed save
    // leaves the existing guide file untouched.
    QSaveFile bestand(host);
    if (!bestand.open(QIODevice::WriteOnly))
        gooiSchrijfFout(bestand, naam, errno);
    SchrijfStroom s(bestand);
    try {
        schrijfgidsrecord(gids, s);
        s.klaar();
    } catch (const SchrijfFout&) {
        bestand.cancelWriting();
        if (s.systeemfout() != 0)
            gooiSchrijfFout(bestand, naam, s.systeemfout());
        throw;
    } catch (...) {
        bestand.cancelWriting();
        throw;
    }
    legVast(bestand, naam);
    // gidsMap and gewijzigd change only after legVast has returned, so a failed save leaves both
    // as they were.
    gids.gidsMap = extractFilePath(vol);
    gids.gewijzigd = false;
}

// ---- opening -------------------------------------------------------------------------------

GeopendeGids openGids(const std::string& bestandsnaam, const Melder& melder) {
    GeopendeGids uit{std::make_unique<tstartplanning>()};
    tstartplanning& g = *uit.gids;
    g.bestandsnaam = bestandsnaam;
    g.volledigPad = expandFileName(bestandsnaam);
    g.gidsMap = extractFilePath(g.volledigPad);
    const QString host = hostPath(g.volledigPad);
    const QString naam = windowsNaam(g.volledigPad);
    auto kanNiet = [&](const QString& waarom) {
        return QStringLiteral("Het bestand %1 kan niet worden geopend: %2.").arg(naam, waarom);
    };
    QFile bestand(host);
    // A folder is reported before the existence test, which might otherwise call it missing.
    if (!host.isEmpty() && QFileInfo(host).isDir())
        throw BestandFout(kanNiet(QStringLiteral("dat is een map, geen bestand")));
    if (host.isEmpty() || !fileExists(g.volledigPad))
        throw BestandFout(QStringLiteral("Het bestand %1 bestaat niet.").arg(naam));
    // errno is cleared so that the number read after a failed open belongs to that open.
    errno = 0;
    if (!bestand.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        const int nr = errno;
        throw BestandFout(kanNiet(redenVanSysteemfout(nr)), bestand.errorString());
    }
    LeesStroom s(bestand, bestand.size());
    try {
        // teNieuw and verlopen come back as outcomes, not exceptions. Only a LeesFout is wrapped,
        // with the file name first; any other exception passes through unchanged.
        uit.uitkomst = leesgids(g, s, melder);
    } catch (const LeesFout& f) {
        // Which file, first; what was wrong in it stays in the detail.
        throw LeesFout(
            QStringLiteral("Het bestand %1 kan niet worden geopend. %2").arg(naam, f.melding()),
            f.details());
    }
    return uit;
}

// Neither a name nor a path is set, and a LeesFout propagates without a file name added.
GeopendeGids openGidsUitGeheugen(QByteArrayView data, const Melder& melder) {
    GeopendeGids uit{std::make_unique<tstartplanning>()};
    LeesStroom s(data);
    uit.uitkomst = leesgids(*uit.gids, s, melder);
    return uit;
}

GeopendeGids openGidsVanWebadres(const std::string& adres, const Downloader& download,
                                 const Melder& melder) {
    GeopendeGids uit{std::make_unique<tstartplanning>()};
    tstartplanning& g = *uit.gids;
    g.bestandsnaam = adres;
    g.volledigPad = adres;
    // A downloaded guide has no folder of its own, so gidsMap is the program's folder.
    g.gidsMap = extractFilePath(programFile());
    g.vanInternet = true;
    const std::optional<QByteArray> data = download ? download(adres) : std::nullopt;
    // With no downloader, a failed download or an empty one, nothing is read and the outcome is
    // nietGedownload.
    if (!data || data->isEmpty()) {
        uit.uitkomst = LeesUitkomst::nietGedownload;
        return uit;
    }
    LeesStroom s(*data);
    try {
        uit.uitkomst = leesgids(g, s, melder);
    } catch (const LeesFout& f) {
        throw LeesFout(QStringLiteral("De gids op %1 kan niet worden geopend. %2")
                           .arg(windowsNaam(adres), f.melding()),
                       f.details());
    }
    return uit;
}

} // namespace kvp
