// The overview walk and the restyling walk over a guide, its ontop files and linked guides.

#include "core/aanpassenteksten.h"
#include "core/gidsbestand.h"
#include "core/overzicht.h"
#include "platform/ansi.h"
#include "platform/paden.h"
#include "support/tijdelijkeschijven.h"

#include <QFile>
#include <QTest>

using namespace kvp;
using namespace kvp::test;

namespace {

/// Writes the overview as lines: "<style>|<text>" for a paragraph, "doc|<bytes>" for a document.
class OpnameDoel : public OverzichtDoel {
public:
    // In the expected lists below, style 2 marks an item name, 1 an ontop file's heading and 0 a
    // description or guide path line.
    QStringList regels;
    void voegAlineaToe(const std::string& tekst, OverzichtStijl stijl) override {
        regels << QString::number(int(stijl)) + QLatin1Char('|') + fromAnsi(tekst);
    }
    void voegDocumentToe(const QByteArray& bytes) override {
        // Documents are recorded as UTF-8 text, so a test can give their expected content as a
        // plain string.
        regels << QStringLiteral("doc|") + QString::fromUtf8(bytes);
    }
};

/// A work place that marks each text it is given: "<font>/<colour>:<old text>". A text beginning
/// with "VREEMD" is refused, as the real one refuses a document it cannot write back.
class OpnameWerkplaats : public TekstWerkplaats {
public:
    // Every text loaded, in walk order, with " (rtf)" added when it was loaded as RTF. Tests
    // compare this list to learn which texts the walk reached.
    QStringList geladen;
    bool laad(const QByteArray& bytes, bool alsRtf) override {
        geladen << QString::fromUtf8(bytes) + (alsRtf ? QStringLiteral(" (rtf)") : QString());
        tekst_ = bytes;
        // A refused text is still kept, so bewaar would give it back unchanged; the walk must
        // decide not to write it.
        return !bytes.startsWith("VREEMD");
    }
    void zetStijl(const std::string& lettertype, tkleur achtergrond) override {
        // The prefix is the font and the colour in lower-case hex. Arial with 0x123456 gives
        // "Arial/123456:cb", and no font with 0xFF gives "/ff:…".
        tekst_ = QByteArray::fromStdString(lettertype) + '/' + QByteArray::number(achtergrond, 16) +
                 ':' + tekst_;
    }
    // Gives the text as it stands, with the prefix only if zetStijl ran after the last laad.
    QByteArray bewaar() override { return tekst_; }

private:
    QByteArray tekst_;
};

// Adds a new item of the given kind as the last child of ouder, so tree order follows call order.
tstarter* kind(tstartplanning& g, tstarter* ouder, const std::string& naam, int soort = soortGeen) {
    tstarter* it = g.nieuwItem();
    it->naam = naam;
    it->programmakeuze = soort;
    ouder->kinderen.push_back(it);
    return it;
}

void zetCommentaar(tstarter* it, const QByteArray& tekst) {
    it->commentaar = tRVF{tekst};
}

/// A guide without items, to be filled by the test.
std::unique_ptr<tstartplanning> legeGids(const std::string& pad = {}) {
    // The default guide comes with items of its own. Clearing them leaves only what the test adds.
    // With a path, the folder goes into gidsMap so relative file names resolve against it.
    auto g = std::make_unique<tstartplanning>();
    g->wortel->kinderen.clear();
    if (!pad.empty()) {
        g->volledigPad = pad;
        g->bestandsnaam = pad;
        g->gidsMap = extractFilePath(pad);
    }
    return g;
}

// Reads the host file behind a drive letter of TijdelijkeSchijven, giving empty bytes when it
// cannot be opened.
QByteArray leesHost(const QString& pad) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// A Melder that drops every message, so walks run without output.
const Melder stil = [](const QString&) {};

// Only comments switched on, so each slot turns on just the part it tests.
OverzichtOpties alleenTekstvenster() {
    OverzichtOpties o;
    o.tekstvenster = true;
    o.gelinkteBestanden = false;
    o.ontopTeksten = false;
    o.gelinkteKolverpaden = false;
    return o;
}

} // namespace

class TestOverzicht : public QObject {
    Q_OBJECT

private slots:
    // Runs before each slot, so none starts with the guide that an earlier slot left current.
    void init() { huidigeGids = nullptr; }
    void beschrijvingsregel_data();
    void beschrijvingsregel();
    void alleenTekstvensterInBoomvolgorde();
    void ontopBestandenMetHunKop();
    void soort6ZonderGidsVerbergtKinderen();
    void gidsenDieElkaarLinkenEenKeer();
    void genesteGidsMetBeschrijvingEnMapTerug();
    void onleesbareBestandenWordenOvergeslagen();
    void aanpassenCommentaren();
    void aanpassenOntopAlleenSoort1En2();
};

// velden holds pairs of a key and a value, and the keys name fields in beschrijvingsregel's map.
// The rows show that kinds 1 and 2 join their fields with spaces and end in a space exactly when
// the ini field is empty. Kind 5 joins program and file without one. Kinds 0, 6 and 100 give no
// line at all, even with fields set.
void TestOverzicht::beschrijvingsregel_data() {
    QTest::addColumn<int>("soort");
    QTest::addColumn<QStringList>("velden"); // pairs: field, value
    QTest::addColumn<QString>("regel");
    const auto v = [](std::initializer_list<const char*> l) {
        QStringList uit;
        for (const char* t : l)
            uit << QString::fromLatin1(t);
        return uit;
    };
    QTest::newRow("1 all") << 1
                           << v({"tb", "d.tlx", "to", "o1.rvf", "to2", "o2.rvf", "tl", "l.les",
                                 "ti", "t.ini"})
                           << "N TELLOX d.tlx o1.rvf o2.rvf l.les t.ini";
    QTest::newRow("1 data and ini")
        << 1 << v({"tb", "d.tlx", "ti", "t.ini"}) << "N TELLOX d.tlx t.ini";
    QTest::newRow("1 none") << 1 << v({}) << "N TELLOX ";
    QTest::newRow("1 no ini") << 1 << v({"to2", "o2.rvf"}) << "N TELLOX o2.rvf ";
    QTest::newRow("2 all") << 2
                           << v({"pb", "g.grf", "po", "p1.rvf", "po2", "p2.rvf", "pl", "p.les",
                                 "pi", "p.ini"})
                           << "N GC g.grf p1.rvf p2.rvf p.les p.ini";
    QTest::newRow("2 none") << 2 << v({}) << "N GC ";
    QTest::newRow("3") << 3 << v({"ab", "x.doc"}) << "N Associaties(starten via file) x.doc";
    QTest::newRow("3 empty") << 3 << v({}) << "N Associaties(starten via file) ";
    QTest::newRow("4") << 4 << v({"bg", "a.wav"}) << "N Pictures and sound a.wav";
    QTest::newRow("5 no space before the file")
        << 5 << v({"ep", "p.exe", "eb", "f.dat"}) << "N Extra programma p.exef.dat";
    QTest::newRow("5 no file") << 5 << v({"ep", "p.exe"}) << "N Extra programma p.exe";
    QTest::newRow("7") << 7 << v({"mb", "m.brm", "mo", "m.rvf"}) << "N MINDMAP m.brm m.rvf ";
    QTest::newRow("7 ontop only") << 7 << v({"mo", "m.rvf"}) << "N MINDMAP m.rvf ";
    QTest::newRow("8") << 8 << v({"lb", "q.les", "lo", "q.rvf"}) << "N QUESTIONS q.les q.rvf ";
    QTest::newRow("9") << 9 << v({"kb", "k.map"}) << "N MAP k.map ";
    QTest::newRow("0 none") << 0 << v({"tb", "d.tlx"}) << "";
    QTest::newRow("6 none") << 6 << v({"gb", "g.kvp"}) << "";
    QTest::newRow("100 none") << 100 << v({}) << "";
}

void TestOverzicht::beschrijvingsregel() {
    QFETCH(int, soort);
    QFETCH(QStringList, velden);
    QFETCH(QString, regel);
    tstartplanning g;
    // A loose item tied to g but not in its tree, so only the description is tested.
    tstarter it(g);
    it.naam = "N";
    it.programmakeuze = soort;
    const std::map<QString, ItemTekst*> veld = {{QStringLiteral("tb"), &it.telloxBestand},
                                                {QStringLiteral("to"), &it.telloxOntop},
                                                {QStringLiteral("to2"), &it.telloxOntop2},
                                                {QStringLiteral("tl"), &it.telloxLes},
                                                {QStringLiteral("ti"), &it.telloxIni},
                                                {QStringLiteral("pb"), &it.plotrixBestand},
                                                {QStringLiteral("po"), &it.plotrixOntop},
                                                {QStringLiteral("po2"), &it.plotrixOntop2},
                                                {QStringLiteral("pl"), &it.plotrixLes},
                                                {QStringLiteral("pi"), &it.plotrixIni},
                                                {QStringLiteral("ab"), &it.associatieBestand},
                                                {QStringLiteral("bg"), &it.beeldGeluidBestand},
                                                {QStringLiteral("ep"), &it.extraProgramma},
                                                {QStringLiteral("eb"), &it.extraBestand},
                                                {QStringLiteral("mb"), &it.mindmapBestand},
                                                {QStringLiteral("mo"), &it.mindmapOntop},
                                                {QStringLiteral("lb"), &it.lessenBestand},
                                                {QStringLiteral("lo"), &it.lessenOntop},
                                                {QStringLiteral("kb"), &it.kaartBestand},
                                                {QStringLiteral("ko"), &it.kaartOntop},
                                                {QStringLiteral("gb"), &it.gidsBestand}};
    // An odd last entry is ignored. at() throws for an unknown key, which fails the test rather
    // than setting nothing.
    for (int i = 0; i + 1 < velden.size(); i += 2)
        *veld.at(velden[i]) = velden[i + 1].toStdString();
    QCOMPARE(fromAnsi(kvp::beschrijvingsregel(it)), regel);
}

// The walk goes depth first in child order: A, A1, A1a, B. The root's name and comment never
// appear, and an item without a comment gives only its name. B links a guide but is not followed,
// because nested guides are off.
void TestOverzicht::alleenTekstvensterInBoomvolgorde() {
    TijdelijkeSchijven schijven;
    schijven.maakBestand('C', QStringLiteral("les/o.rvf"), "ontop");
    auto g = legeGids("C:\\les\\g.kvp");
    tstarter* a = kind(*g, g->wortel, "A", soortTellox);
    a->telloxOntop = "o.rvf";
    a->telloxBestand = "d.tlx";
    zetCommentaar(a, "commentaar A");
    tstarter* a1 = kind(*g, a, "A1");
    zetCommentaar(a1, "commentaar A1");
    kind(*g, a1, "A1a");
    kind(*g, g->wortel, "B", soortKolverpad)->gidsBestand = "ander.kvp";
    zetCommentaar(g->wortel, "de wortel wordt niet genoemd");

    OpnameDoel doel;
    WandelVerslag verslag;
    maakoverzicht(*g, alleenTekstvenster(), doel, stil, verslag);
    QCOMPARE(doel.regels, QStringList({QStringLiteral("2|A"), QStringLiteral("doc|commentaar A"),
                                       QStringLiteral("2|A1"), QStringLiteral("doc|commentaar A1"),
                                       QStringLiteral("2|A1a"), QStringLiteral("2|B")}));
    // After the walk the current folder is the guide's own folder.
    QCOMPARE(currentFolder(), std::string("C:\\les"));

    // With the description lines as well, each comes after its item's comment.
    OverzichtOpties opties = alleenTekstvenster();
    opties.gelinkteBestanden = true;
    OpnameDoel metRegels;
    maakoverzicht(*g, opties, metRegels, stil, verslag);
    // With file lines on, A's description line comes after its comment. d.tlx and o.rvf appear as
    // written, not expanded.
    QCOMPARE(metRegels.regels.mid(0, 3),
             QStringList({QStringLiteral("2|A"), QStringLiteral("doc|commentaar A"),
                          QStringLiteral("0|A TELLOX d.tlx o.rvf ")}));
    QVERIFY(verslag.overgeslagen.empty());
}

// Each ontop file that exists gives a heading with its expanded path, then its content. The
// headings differ per kind, by spacing only, as the expected strings show. A missing file, a web
// address and a tellox field on an item of another kind give nothing.
void TestOverzicht::ontopBestandenMetHunKop() {
    TijdelijkeSchijven schijven;
    for (const char* naam : {"t1.rvf", "t2.rvf", "p1.rvf", "m.rvf", "l.rvf", "k.rvf"})
        schijven.maakBestand('C', QStringLiteral("les/") + QLatin1String(naam),
                             QByteArray("inhoud ") + naam);
    auto g = legeGids("C:\\les\\g.kvp");
    tstarter* t = kind(*g, g->wortel, "T", soortTellox);
    t->telloxOntop = "t1.rvf";
    t->telloxOntop2 = "t2.rvf";
    tstarter* p = kind(*g, g->wortel, "P", soortPlotrix);
    p->plotrixOntop = "ontbreekt.rvf"; // missing: passed by
    p->plotrixOntop2 = "p1.rvf";
    kind(*g, g->wortel, "M", soortBreinveld)->mindmapOntop = "m.rvf";
    kind(*g, g->wortel, "L", soortLessen)->lessenOntop = "l.rvf";
    kind(*g, g->wortel, "K", soortKaart)->kaartOntop = "http://www.example.org/k.rvf";
    tstarter* x = kind(*g, g->wortel, "X", soortAssociatie);
    x->telloxOntop = "t1.rvf"; // not a file of this kind

    OverzichtOpties opties = alleenTekstvenster();
    opties.ontopTeksten = true;
    OpnameDoel doel;
    WandelVerslag verslag;
    maakoverzicht(*g, opties, doel, stil, verslag);
    QCOMPARE(doel.regels,
             QStringList(
                 {QStringLiteral("2|T"), QStringLiteral("1|RVF file C:\\les\\t1.rvf"),
                  QStringLiteral("doc|inhoud t1.rvf"), QStringLiteral("1|RVF file C:\\les\\t2.rvf"),
                  QStringLiteral("doc|inhoud t2.rvf"), QStringLiteral("2|P"),
                  QStringLiteral("1|RVF fileC:\\les\\p1.rvf"), QStringLiteral("doc|inhoud p1.rvf"),
                  QStringLiteral("2|M"), QStringLiteral("1|RVF file  C:\\les\\m.rvf"),
                  QStringLiteral("doc|inhoud m.rvf"), QStringLiteral("2|L"),
                  QStringLiteral("1|RVF file C:\\les\\l.rvf"), QStringLiteral("doc|inhoud l.rvf"),
                  QStringLiteral("2|K"), QStringLiteral("2|X")}));
}

// An item of kind Kolverpad with no guide file shows its own comment but hides its children. Once
// a guide file is named, its children are walked even though the file is missing.
void TestOverzicht::soort6ZonderGidsVerbergtKinderen() {
    auto g = legeGids();
    tstarter* leeg = kind(*g, g->wortel, "Leeg", soortKolverpad);
    zetCommentaar(leeg, "eigen");
    zetCommentaar(kind(*g, leeg, "Verborgen"), "verborgen");
    tstarter* vol = kind(*g, g->wortel, "Vol", soortKolverpad);
    vol->gidsBestand = "ontbreekt.kvp";
    zetCommentaar(kind(*g, vol, "Zichtbaar"), "zichtbaar");

    OverzichtOpties opties = alleenTekstvenster();
    opties.gelinkteKolverpaden = true;
    OpnameDoel doel;
    WandelVerslag verslag;
    maakoverzicht(*g, opties, doel, stil, verslag);
    QCOMPARE(doel.regels, QStringList({QStringLiteral("2|Leeg"), QStringLiteral("doc|eigen"),
                                       QStringLiteral("2|Vol"), QStringLiteral("2|Zichtbaar"),
                                       QStringLiteral("doc|zichtbaar")}));

    // The restyling walk keeps the same rule: "verborgen" is neither loaded nor changed.
    OpnameWerkplaats werkplaats;
    AanpasOpties aanpas;
    aanpas.lettertype = "Arial";
    aanpassenteksten(*g, aanpas, werkplaats, stil, verslag);
    QCOMPARE(werkplaats.geladen,
             QStringList({QStringLiteral("eigen"), QStringLiteral("zichtbaar")}));
    QCOMPARE(leeg->kinderen[0]->commentaar->bytes, QByteArray("verborgen"));
}

// Three links from b lead back to a, to b itself and to a in another spelling and with "..". Each
// gets its path line, but a guide already walked is not walked again, so every item appears once.
void TestOverzicht::gidsenDieElkaarLinkenEenKeer() {
    TijdelijkeSchijven schijven;
    schijven.maakMap('C', QStringLiteral("les"));
    // a.kvp -> b.kvp -> (a.kvp, b.kvp itself, A.KVP in another spelling)
    auto a = legeGids("C:\\les\\a.kvp");
    zetCommentaar(kind(*a, a->wortel, "A-naar-B", soortKolverpad), "ca");
    a->wortel->kinderen[0]->gidsBestand = "b.kvp";
    schrijfgids(*a);
    auto b = legeGids("C:\\les\\b.kvp");
    tstarter* terug = kind(*b, b->wortel, "B-naar-A", soortKolverpad);
    terug->gidsBestand = "C:\\les\\a.kvp";
    zetCommentaar(terug, "cb");
    kind(*b, b->wortel, "B-naar-B", soortKolverpad)->gidsBestand = "B.KVP";
    kind(*b, b->wortel, "B-naar-A2", soortKolverpad)->gidsBestand = "..\\LES\\A.kvp";
    schrijfgids(*b);
    // Taken before restyling, to prove that a.kvp on disk is left unchanged.
    const QByteArray aOpSchijf = leesHost(schijven.schijf('C') + QStringLiteral("/les/a.kvp"));

    OverzichtOpties opties = alleenTekstvenster();
    opties.gelinkteKolverpaden = true;
    OpnameDoel doel;
    WandelVerslag verslag;
    maakoverzicht(*a, opties, doel, stil, verslag);
    // The path line is the upper-case name expanded against the current folder, whose own
    // spelling stays; a guide already walked gets its line but is not walked again.
    QCOMPARE(doel.regels,
             QStringList({QStringLiteral("2|A-naar-B"), QStringLiteral("doc|ca"),
                          QStringLiteral("0|C:\\les\\B.KVP"), QStringLiteral("2|B-naar-A"),
                          QStringLiteral("doc|cb"), QStringLiteral("0|C:\\LES\\A.KVP"),
                          QStringLiteral("2|B-naar-B"), QStringLiteral("0|C:\\les\\B.KVP"),
                          QStringLiteral("2|B-naar-A2"), QStringLiteral("0|C:\\LES\\A.KVP")}));

    OpnameWerkplaats werkplaats;
    AanpasOpties aanpas;
    aanpas.gelinkteKolverpaden = true;
    aanpas.lettertype = "Arial";
    aanpas.achtergrond = 0x123456;
    // Each comment is loaded once, although b is reached from a and from itself.
    aanpassenteksten(*a, aanpas, werkplaats, stil, verslag);
    QCOMPARE(werkplaats.geladen, QStringList({QStringLiteral("ca"), QStringLiteral("cb")}));
    // b.kvp was written back once with its comment restyled; a.kvp on disk is left alone.
    const GeopendeGids bNieuw = openGids("C:\\les\\b.kvp", stil);
    QCOMPARE(bNieuw.gids->wortel->kinderen[0]->commentaar->bytes, QByteArray("Arial/123456:cb"));
    QCOMPARE(leesHost(schijven.schijf('C') + QStringLiteral("/les/a.kvp")), aOpSchijf);
    // The starting guide is restyled in memory but is not written, unlike the linked b.kvp.
    QCOMPARE(a->wortel->kinderen[0]->commentaar->bytes, QByteArray("Arial/123456:ca"));
    QVERIFY(verslag.overgeslagen.empty());
}

void TestOverzicht::genesteGidsMetBeschrijvingEnMapTerug() {
    TijdelijkeSchijven schijven;
    schijven.maakMap('C', QStringLiteral("les/sub"));
    schijven.maakBestand('C', QStringLiteral("les/sub/o.rvf"), "ontop genest");
    auto genest = legeGids("C:\\les\\sub\\n.kvp");
    kind(*genest, genest->wortel, "N1", soortTellox)->telloxOntop = "o.rvf";
    schrijfgids(*genest);
    auto g = legeGids("C:\\les\\g.kvp");
    kind(*g, g->wortel, "Naar", soortKolverpad)->gidsBestand = "sub\\n.kvp";
    kind(*g, g->wortel, "Erna");

    // With the defaults, Naar's link is not followed and only the names appear.
    OverzichtOpties opties; // the dialog's defaults: nested guides off
    OpnameDoel zonder;
    WandelVerslag verslag;
    maakoverzicht(*g, opties, zonder, stil, verslag);
    QCOMPARE(zonder.regels, QStringList({QStringLiteral("2|Naar"), QStringLiteral("2|Erna")}));

    opties.gelinkteKolverpaden = true;
    opties.gelinkteBestanden = true;
    OpnameDoel doel;
    maakoverzicht(*g, opties, doel, stil, verslag);
    // The nested guide's ontop file resolves against its own folder; afterwards the calling
    // guide's folder is current again.
    QCOMPARE(doel.regels,
             QStringList({QStringLiteral("2|Naar"), QStringLiteral("0|C:\\les\\SUB\\N.KVP"),
                          QStringLiteral("2|N1"), QStringLiteral("0|N1 TELLOX o.rvf "),
                          QStringLiteral("1|RVF file C:\\les\\sub\\o.rvf"),
                          QStringLiteral("doc|ontop genest"), QStringLiteral("2|Erna")}));
    // The nested guide was walked from C:\les\sub, and the caller's folder is current again.
    QCOMPARE(currentFolder(), std::string("C:\\les"));
}

// kapot.kvp is not a guide. The overview records its full path as passed by and goes on to Erna.
// The overview does not skip vreemd.rvf, because it never uses the work place.
void TestOverzicht::onleesbareBestandenWordenOvergeslagen() {
    TijdelijkeSchijven schijven;
    schijven.maakBestand('C', QStringLiteral("les/kapot.kvp"), "geen gids");
    schijven.maakBestand('C', QStringLiteral("les/vreemd.rvf"), "VREEMD binair");
    auto g = legeGids("C:\\les\\g.kvp");
    kind(*g, g->wortel, "Kapot", soortKolverpad)->gidsBestand = "kapot.kvp";
    tstarter* t = kind(*g, g->wortel, "T", soortTellox);
    t->telloxOntop = "vreemd.rvf";
    kind(*g, g->wortel, "Erna");

    OverzichtOpties opties = alleenTekstvenster();
    opties.gelinkteKolverpaden = true;
    OpnameDoel doel;
    WandelVerslag verslag;
    maakoverzicht(*g, opties, doel, stil, verslag);
    QCOMPARE(doel.regels.last(), QStringLiteral("2|Erna"));
    QCOMPARE(verslag.overgeslagen, std::vector<std::string>{"C:\\les\\kapot.kvp"});

    // Restyling passes by the damaged guide and the ontop file it cannot write back safely.
    OpnameWerkplaats werkplaats;
    AanpasOpties aanpas;
    aanpas.gelinkteKolverpaden = true;
    // A fresh report, so the list holds only what restyling passed by.
    WandelVerslag verslag2;
    aanpassenteksten(*g, aanpas, werkplaats, stil, verslag2);
    QCOMPARE(verslag2.overgeslagen,
             (std::vector<std::string>{"C:\\les\\kapot.kvp", "C:\\les\\vreemd.rvf"}));
    QCOMPARE(leesHost(schijven.schijf('C') + QStringLiteral("/les/vreemd.rvf")),
             QByteArray("VREEMD binair"));
}

// The RTF comment is loaded as RTF and saved back with its RTF mark cleared. The 500-byte comment
// on a nested item is handled the same way as short ones. With no font name, the prefix starts
// with "/".
void TestOverzicht::aanpassenCommentaren() {
    auto g = legeGids();
    tstarter* rtf = kind(*g, g->wortel, "Rtf");
    zetCommentaar(rtf, "{\\rtf1 oud}");
    rtf->commentaarIsRtf = true;
    tstarter* lang = kind(*g, rtf, "Lang");
    zetCommentaar(lang, QByteArray(500, 'x'));
    tstarter* vreemd = kind(*g, g->wortel, "Vreemd");
    zetCommentaar(vreemd, "VREEMD");
    vreemd->commentaarIsRtf = true;
    kind(*g, g->wortel, "Geen");

    OpnameWerkplaats werkplaats;
    AanpasOpties aanpas; // "None": no font name
    aanpas.achtergrond = 0xFF;
    WandelVerslag verslag;
    aanpassenteksten(*g, aanpas, werkplaats, stil, verslag);
    QCOMPARE(werkplaats.geladen,
             QStringList({QStringLiteral("{\\rtf1 oud} (rtf)"), QString(500, QLatin1Char('x')),
                          QStringLiteral("VREEMD (rtf)")}));
    QCOMPARE(rtf->commentaar->bytes, QByteArray("/ff:{\\rtf1 oud}"));
    QVERIFY(!rtf->commentaarIsRtf);
    QCOMPARE(lang->commentaar->bytes, QByteArray("/ff:") + QByteArray(500, 'x'));
    // A text the work place refuses keeps its bytes and its mark.
    QCOMPARE(vreemd->commentaar->bytes, QByteArray("VREEMD"));
    QVERIFY(vreemd->commentaarIsRtf);
    // An item without a comment loads nothing and stays without one.
    QVERIFY(!g->wortel->kinderen[2]->commentaar);

    // Comments not selected: nothing is loaded.
    aanpas.tekstvenster = false;
    OpnameWerkplaats niets;
    aanpassenteksten(*g, aanpas, niets, stil, verslag);
    QVERIFY(niets.geladen.isEmpty());
}

// Only the ontop files of kinds 1 and 2 are restyled, through both fields, relative or absolute,
// and also below another item. The mindmap, lessons and map files keep their bytes.
void TestOverzicht::aanpassenOntopAlleenSoort1En2() {
    TijdelijkeSchijven schijven;
    for (const char* naam : {"t1", "t2", "p1", "p2", "m", "l", "k"})
        schijven.maakBestand('C', QStringLiteral("les/%1.rvf").arg(QLatin1String(naam)), naam);
    auto g = legeGids("C:\\les\\g.kvp");
    tstarter* t = kind(*g, g->wortel, "T", soortTellox);
    t->telloxOntop = "t1.rvf";
    t->telloxOntop2 = "t2.rvf";
    tstarter* p = kind(*g, t, "P", soortPlotrix);
    p->plotrixOntop = "p1.rvf";
    p->plotrixOntop2 = "C:\\les\\p2.rvf";
    kind(*g, g->wortel, "M", soortBreinveld)->mindmapOntop = "m.rvf";
    kind(*g, g->wortel, "L", soortLessen)->lessenOntop = "l.rvf";
    kind(*g, g->wortel, "K", soortKaart)->kaartOntop = "k.rvf";

    OpnameWerkplaats werkplaats;
    AanpasOpties aanpas;
    aanpas.lettertype = "Courier";
    aanpas.achtergrond = 0xABCDEF;
    WandelVerslag verslag;
    aanpassenteksten(*g, aanpas, werkplaats, stil, verslag);
    const QString les = schijven.schijf('C') + QStringLiteral("/les/");
    for (const char* naam : {"t1", "t2", "p1", "p2"})
        QCOMPARE(leesHost(les + QLatin1String(naam) + QStringLiteral(".rvf")),
                 QByteArray("Courier/abcdef:") + naam);
    for (const char* naam : {"m", "l", "k"})
        QCOMPARE(leesHost(les + QLatin1String(naam) + QStringLiteral(".rvf")), QByteArray(naam));

    // With ontop texts off, a second run leaves t1.rvf as the first run wrote it, and does not add
    // a second prefix.
    aanpas.ontopTeksten = false;
    aanpassenteksten(*g, aanpas, werkplaats, stil, verslag);
    QCOMPARE(leesHost(les + QStringLiteral("t1.rvf")), QByteArray("Courier/abcdef:t1"));
}

QTEST_GUILESS_MAIN(TestOverzicht)
#include "tst_overzicht.moc"
