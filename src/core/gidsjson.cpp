/*
 * Turns a guide into indented UTF-8 JSON. JsonSchrijver keeps one entry per open object or array
 * and uses it to decide where commas, line breaks and indentation go, so callers only name keys
 * and values in order. The helpers write fonts, blobs (as a byte count and a SHA-256 digest) and
 * each item's stored fields. itemBoom walks the item tree depth first with its own stack, writing
 * each item's children inside its `kinderen` array. gidsAlsJson writes the guide's fields in a
 * fixed order, then the tree, then a closing newline.
 */
#include "core/gidsjson.h"

#include "platform/ansi.h"

#include <QCryptographicHash>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace kvp {

namespace {

/// Writes JSON with the keys in the order given; objects and arrays are indented by two spaces
/// per level, up to a limit.
class JsonSchrijver {
public:
    // The output so far; it is complete once the outermost object is closed.
    QByteArray uit;

    // Without a key for the top object and for objects that are array elements.
    void beginObject(const char* sleutel = nullptr) { open(sleutel, '{'); }
    void eindObject() { sluit('}'); }
    void beginLijst(const char* sleutel) { open(sleutel, '['); }
    void eindLijst() { sluit(']'); }

    // The stored text is converted with fromAnsi and then to UTF-8 before it is escaped.
    void tekst(const char* sleutel, const std::string& waarde) {
        veld(sleutel);
        schrijfTekst(fromAnsi(waarde).toUtf8());
    }
    // For text that is already UTF-8, such as the hex digest in bytesVeld.
    void tekstUtf8(const char* sleutel, const QByteArray& waarde) {
        veld(sleutel);
        schrijfTekst(waarde);
    }
    void getal(const char* sleutel, long long waarde) {
        veld(sleutel);
        uit += QByteArray::number(waarde);
    }
    // NaN and infinities have no JSON form and become null. std::to_chars without a format writes
    // the shortest form that reads back to the same double, so 0.1 gives "0.1"; 64 bytes is ample
    // for any double.
    void reeel(const char* sleutel, double waarde) {
        veld(sleutel);
        if (!std::isfinite(waarde)) {
            uit += "null";
            return;
        }
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, waarde);
        uit.append(buf, r.ptr - buf);
    }
    void vlag(const char* sleutel, bool waarde) {
        veld(sleutel);
        uit += waarde ? "true" : "false";
    }
    void niets(const char* sleutel) {
        veld(sleutel);
        uit += "null";
    }

private:
    // `leeg` stays true until the first member is written; it decides whether a comma is needed
    // and whether the closing bracket gets a line of its own.
    struct Niveau {
        bool leeg = true;
    };
    // Empty at the top level, before beginObject and after the last close.
    std::vector<Niveau> niveaus_;

    /// Indentation stops growing at this depth, so that the output of a deep tree grows with
    /// the number of lines and not with the square of the depth.
    static constexpr qsizetype diepsteInspringing = 32;

    // A new line, then two spaces per open level: depth 3 gives 6 spaces, depth 40 gives 64 like
    // depth 32.
    void inspringen() {
        uit += '\n';
        uit.append(std::min(qsizetype(niveaus_.size()), diepsteInspringing) * 2, ' ');
    }
    // Every value starts here. Inside a container each member but the first is preceded by a
    // comma, and every member starts on a new indented line; at the top level nothing is added. A
    // null key (array elements) writes only the value.
    void veld(const char* sleutel) {
        if (!niveaus_.empty()) {
            if (!niveaus_.back().leeg)
                uit += ',';
            niveaus_.back().leeg = false;
            inspringen();
        }
        if (sleutel) {
            schrijfTekst(QByteArray(sleutel));
            uit += ": ";
        }
    }
    // The level is pushed after the bracket, so the bracket sits at the parent's indentation and
    // the members one level deeper.
    void open(const char* sleutel, char haak) {
        veld(sleutel);
        uit += haak;
        niveaus_.push_back({});
    }
    // Needs a matching open. The level is popped before indenting, so the closing bracket lines up
    // with the line of its opening; an empty container closes right after opening, giving {} or
    // [].
    void sluit(char haak) {
        const bool leeg = niveaus_.back().leeg;
        niveaus_.pop_back();
        if (!leeg)
            inspringen();
        uit += haak;
    }
    void schrijfTekst(const QByteArray& utf8) {
        uit += '"';
        for (char c : utf8) {
            // Unsigned, so bytes from 0x80 up are not negative and do not fall into the
            // control-byte test.
            const auto u = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                uit += '\\';
                uit += c;
            } else if (c == '\n') {
                uit += "\\n";
            } else if (c == '\r') {
                uit += "\\r";
            } else if (c == '\t') {
                uit += "\\t";
            } else if (u < 0x20 || u == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", u);
                uit += buf;
            } else {
                uit += c;
            }
        }
        uit += '"';
    }
};

// A null pointer writes null; otherwise the length and the lowercase hex SHA-256 of the contents,
// so two guides with equal pictures or blobs compare equal without the bytes being written out.
void bytesVeld(JsonSchrijver& j, const char* sleutel, const QByteArray* bytes) {
    if (!bytes) {
        j.niets(sleutel);
        return;
    }
    j.beginObject(sleutel);
    j.getal("bytes", bytes->size());
    j.tekstUtf8("sha256", QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256).toHex());
    j.eindObject();
}

// An absent picture writes null.
template <typename T>
void plaatjeVeld(JsonSchrijver& j, const char* sleutel, const std::optional<T>& p) {
    bytesVeld(j, sleutel, p ? &p->bytes : nullptr);
}

// The keys are always written in this order: name, style, height, pitch, color.
void fontVeld(JsonSchrijver& j, const char* sleutel, const tlettertype& f) {
    j.beginObject(sleutel);
    j.tekst("name", f.naam);
    j.getal("style", f.stijl);
    j.getal("height", f.hoogte);
    j.getal("pitch", f.pitch);
    j.getal("color", f.kleur);
    j.eindObject();
}

// Only the item's own stored fields, not its children; the calls fix the key order of every item
// object, which a comparison of two outputs relies on.
void itemVelden(JsonSchrijver& j, const tstarter& it) {
    j.tekst("naam", it.naam);
    j.vlag("commentaarIsRtf", it.commentaarIsRtf);
    // An absent comment writes null, a present one its size and digest.
    bytesVeld(j, "commentaar", it.commentaar ? &it.commentaar->bytes : nullptr);
    j.getal("programmakeuze", it.programmakeuze);
    j.getal("oudGetal1", it.oudGetal1);
    j.getal("oudGetal2", it.oudGetal2);
    j.getal("oudGetal3", it.oudGetal3);
    j.getal("oudGetal4", it.oudGetal4);
    j.getal("oudGetal5", it.oudGetal5);
    j.getal("oudGetal6", it.oudGetal6);
    j.tekst("telloxBestand", it.telloxBestand);
    j.tekst("telloxIni", it.telloxIni);
    j.tekst("plotrixBestand", it.plotrixBestand);
    j.tekst("plotrixIni", it.plotrixIni);
    j.tekst("extraProgramma", it.extraProgramma);
    j.getal("startPlotrix", it.startPlotrix);
    j.getal("startTellox", it.startTellox);
    j.tekst("extraBestand", it.extraBestand);
    j.tekst("associatieBestand", it.associatieBestand);
    j.tekst("gidsBestand", it.gidsBestand);
    j.vlag("heeftCommentaar", it.heeftCommentaar);
    j.tekst("beeldGeluidBestand", it.beeldGeluidBestand);
    j.tekst("mindmapBestand", it.mindmapBestand);
    j.tekst("plotrixOntop", it.plotrixOntop);
    j.tekst("telloxOntop", it.telloxOntop);
    j.tekst("plotrixOntop2", it.plotrixOntop2);
    j.tekst("telloxOntop2", it.telloxOntop2);
    j.tekst("mindmapOntop", it.mindmapOntop);
    j.tekst("lessenOntop", it.lessenOntop);
    j.tekst("lessenBestand", it.lessenBestand);
    j.tekst("kaartOntop", it.kaartOntop);
    j.tekst("kaartBestand", it.kaartBestand);
    j.getal("kaartNummer", it.kaartNummer);
    j.getal("kaartWeergave", it.kaartWeergave);
    j.getal("kaartNiveau", it.kaartNiveau);
    j.getal("ontopLinks", it.ontopLinks);
    j.getal("ontopBreedte", it.ontopBreedte);
    j.getal("ontopBoven", it.ontopBoven);
    j.getal("ontopHoogte", it.ontopHoogte);
    j.tekst("telloxQnBestand", it.telloxQnBestand);
    j.tekst("plotrixQnBestand", it.plotrixQnBestand);
    j.vlag("ontopTonen", it.ontopTonen);
    j.tekst("plotrixLes", it.plotrixLes);
    j.tekst("telloxLes", it.telloxLes);
    j.getal("tussenruimte", it.tussenruimte);
    j.getal("commentaarBreedte", it.commentaarBreedte);
    j.getal("maatC", it.maatC);
    j.tekst("reserveTekst1", it.reserveTekst1);
    j.tekst("reserveTekst2", it.reserveTekst2);
    j.tekst("reserveTekst3", it.reserveTekst3);
    j.getal("reserveGetal1", it.reserveGetal1);
    j.getal("reserveGetal2", it.reserveGetal2);
    j.vlag("reserveVlag1", it.reserveVlag1);
    j.vlag("reserveVlag2", it.reserveVlag2);
    j.vlag("reserveVlag3", it.reserveVlag3);
}

/// The item tree, with an explicit stack so a deep tree cannot exhaust the call stack.
void itemBoom(JsonSchrijver& j, const char* sleutel, const tstarter& wortel) {
    // An item whose `kinderen` array is still open, with the index of the next child to write.
    struct Open {
        const tstarter* item;
        std::size_t volgende;
    };
    std::vector<Open> open;
    // Writes the item's object and fields and opens its `kinderen` array; the item stays on the
    // stack until that array is closed.
    auto begin = [&](const char* s, const tstarter& it) {
        j.beginObject(s);
        itemVelden(j, it);
        j.beginLijst("kinderen");
        open.push_back({&it, 0});
    };
    begin(sleutel, wortel);
    while (!open.empty()) {
        // `top` is only read before begin runs (the argument, with the increment, is evaluated
        // first), since push_back may move the stack's elements; each pass takes it afresh.
        Open& top = open.back();
        // A root with two leaf children: the root is opened, child 0 opened and, having no
        // children, closed; back at the root, child 1 is opened and closed; then the root's array
        // and object close and the stack is empty.
        if (top.volgende < top.item->kinderen.size()) {
            begin(nullptr, *top.item->kinderen[top.volgende++]);
            continue;
        }
        j.eindLijst();
        j.eindObject();
        open.pop_back();
    }
}

} // namespace

// The top-level object has no key; its members come out in exactly the order of these calls.
QByteArray gidsAlsJson(const tstartplanning& g) {
    JsonSchrijver j;
    j.beginObject();
    // A non-finite value becomes null (see reeel).
    j.reeel("geldigTot", g.geldigTot);
    j.tekst("kopRegel1", g.kopRegel1);
    j.tekst("kopRegel2", g.kopRegel2);
    j.tekst("subtitel", g.subtitel);
    j.tekst("kopRegel3", g.kopRegel3);
    j.tekst("titel", g.titel);
    plaatjeVeld(j, "beeldLinksBmp", g.beeldLinksBmp);
    plaatjeVeld(j, "achtergrondBmp", g.achtergrondBmp);
    j.tekst("oudeTekst1", g.oudeTekst1);
    j.tekst("oudeTekst2", g.oudeTekst2);
    fontVeld(j, "fontRegel1", g.fontRegel1);
    fontVeld(j, "fontRegel2", g.fontRegel2);
    fontVeld(j, "fontRegel3", g.fontRegel3);
    fontVeld(j, "fontSubtitel", g.fontSubtitel);
    fontVeld(j, "fontTitel", g.fontTitel);
    fontVeld(j, "fontBoom", g.fontBoom);
    fontVeld(j, "fontCommentaarKop", g.fontCommentaarKop);
    j.getal("boomKleur", g.boomKleur);
    j.getal("kopKleur", g.kopKleur);
    j.vlag("voortekstIsRtf", g.voortekstIsRtf);
    // This text and gidsCommentaar are always present, so they are always an object with size and
    // digest, never null.
    bytesVeld(j, "oudeVoortekst", &g.oudeVoortekst.bytes);
    j.getal("titelKleur", g.titelKleur);
    j.getal("boomBreedte", g.boomBreedte);
    j.vlag("logboek", g.logboek);
    j.getal("commentaarHoogte", g.commentaarHoogte);
    j.getal("onderCommentaarHoogte", g.onderCommentaarHoogte);
    j.getal("maatA", g.maatA);
    j.getal("margeLinks", g.margeLinks);
    j.getal("commentaarBreedte", g.commentaarBreedte);
    j.getal("tussenruimte", g.tussenruimte);
    j.getal("maatC", g.maatC);
    j.getal("margeOnder", g.margeOnder);
    j.getal("margeBoven", g.margeBoven);
    j.tekst("studieadvies", g.studieadvies);
    plaatjeVeld(j, "beeldLinksJpg", g.beeldLinksJpg);
    plaatjeVeld(j, "achtergrondJpg", g.achtergrondJpg);
    plaatjeVeld(j, "beeldMiddenBmp", g.beeldMiddenBmp);
    plaatjeVeld(j, "beeldMiddenJpg", g.beeldMiddenJpg);
    plaatjeVeld(j, "beeldRechtsBmp", g.beeldRechtsBmp);
    plaatjeVeld(j, "beeldRechtsJpg", g.beeldRechtsJpg);
    j.getal("regel1Links", g.regel1Links);
    j.getal("regel2Links", g.regel2Links);
    j.getal("regel3Links", g.regel3Links);
    j.getal("regel1Boven", g.regel1Boven);
    j.getal("regel2Boven", g.regel2Boven);
    j.getal("regel3Boven", g.regel3Boven);
    j.vlag("kopCentreren", g.kopCentreren);
    j.getal("oudGetal", g.oudGetal);
    j.vlag("toonKlok", g.toonKlok);
    j.getal("kleurUurwijzer", g.kleurUurwijzer);
    j.getal("kleurMinuutwijzer", g.kleurMinuutwijzer);
    j.getal("kleurSecondewijzer", g.kleurSecondewijzer);
    j.getal("icoon", g.icoon);
    j.tekst("updateAdres", g.updateAdres);
    j.vlag("bewaarRelatief", g.bewaarRelatief);
    // An array of unkeyed booleans, one per entry of `rechten`, in order.
    j.beginLijst("rechten");
    for (bool recht : g.rechten)
        j.vlag(nullptr, recht);
    j.eindLijst();
    j.tekst("reserveTekst1", g.reserveTekst1);
    j.tekst("reserveTekst2", g.reserveTekst2);
    j.tekst("reserveTekst3", g.reserveTekst3);
    j.getal("reserveGetal1", g.reserveGetal1);
    j.getal("reserveGetal2", g.reserveGetal2);
    j.vlag("reserveVlag1", g.reserveVlag1);
    j.vlag("reserveVlag2", g.reserveVlag2);
    j.vlag("reserveVlag3", g.reserveVlag3);
    bytesVeld(j, "gidsCommentaar", &g.gidsCommentaar.bytes);
    // A guide without a root writes "wortel": null.
    if (g.wortel)
        itemBoom(j, "wortel", *g.wortel);
    else
        j.niets("wortel");
    j.eindObject();
    // The output ends in a newline after the closing brace.
    j.uit += '\n';
    return j.uit;
}

} // namespace kvp
