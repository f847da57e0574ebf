/*
 * Writes a complete demo into one folder: supporting files first, then three linked guides.
 * schrijfDemo writes an HTML page, a text file, a small shell script that it marks executable, a
 * picture and four rich-text files, then builds each guide through hoofdgids, genesteGids1 or
 * genesteGids2 and saves it with bewaar. Every guide starts from nieuweGids, which empties the
 * root and sets the shared look, and voegToe hangs items under a parent in call order. The guides
 * name the other files with backslash paths relative to their own folder: demo.kvp opens
 * verdieping\genest1.kvp, which opens genest2.kvp beside it.
 */
#include "demogidsen.h"

#include "demoplaatjes.h"
#include "demoteksten.h"

#include "core/gidsbestand.h"
#include "core/tstartplanning.h"
#include "platform/ansi.h"
#include "platform/fout.h"
#include "platform/paden.h"
#include "platform/veiligschrijven.h"

#include <QDir>
#include <QFileInfo>

namespace kvp::demo {

namespace {

// Creates the file's folder first (the result of mkpath is not checked) and then passes the path
// to schrijfBestandVeilig twice, as target and as the third argument.
void schrijfBestand(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).path());
    schrijfBestandVeilig(pad, inhoud, pad);
}

/// A guide without items, with the look every demo guide shares.
std::unique_ptr<tstartplanning> nieuweGids() {
    // A fresh tstartplanning comes with items under its root.
    auto gids = std::make_unique<tstartplanning>();
    // Each child is handed back through geefVrij before the list is cleared. Clearing first would
    // drop the pointers without releasing them.
    for (tstarter* k : gids->wortel->kinderen)
        gids->geefVrij(k);
    gids->wortel->kinderen.clear();
    gids->bewaarRelatief = true;
    gids->kopCentreren = true;
    gids->toonKlok = true;
    // Colours keep red in the low byte and blue in the third byte. The dark blue 0x00803818, for
    // example, has 0x18 red and 0x80 blue.
    gids->kopKleur = 0x00F7EBDD;   // pale blue
    gids->boomKleur = 0x00F4FBFF;  // warm white
    gids->titelKleur = 0x00D9ECFF; // light orange
    gids->fontRegel1 = tlettertype::punten("Arial", 20, tlettertype::vet);
    gids->fontRegel1.kleur = 0x00803818; // dark blue
    gids->fontRegel2 = tlettertype::punten("Arial", 10);
    gids->fontRegel2.kleur = 0x00404040;
    gids->fontRegel3 = tlettertype::punten("Arial", 12, tlettertype::schuin);
    gids->fontRegel3.kleur = 0x00204080; // brown
    gids->fontTitel = tlettertype::punten("Arial", 12, tlettertype::vet);
    gids->fontSubtitel = tlettertype::punten("Arial", 9);
    gids->fontBoom = tlettertype::punten("Arial", 11);
    gids->fontCommentaarKop = tlettertype::punten("Arial", 11, tlettertype::vet);
    gids->kleurUurwijzer = 0x00202080;
    gids->kleurMinuutwijzer = 0x00803818;
    gids->kleurSecondewijzer = 0x000000C0;
    gids->margeLinks = 40;
    gids->margeBoven = 24;
    gids->margeOnder = 24;
    gids->boomBreedte = 270;
    gids->tussenruimte = 30;
    gids->commentaarBreedte = 380;
    return gids;
}

/// Adds an item of a kind under a parent (the root for the top level).
tstarter* voegToe(tstartplanning& gids, tstarter& ouder, const QString& naam, std::int32_t soort,
                  const QString& opmerking = {}) {
    // The item comes from the guide itself, so the guide owns it. The caller only links it into
    // the tree.
    tstarter* item = gids.nieuwItem();
    item->naam = toAnsi(naam);
    item->programmakeuze = soort;
    // An empty remark leaves both the comment and heeftCommentaar untouched, so headings such as
    // "Hoofdstuk 3" carry no comment.
    if (!opmerking.isEmpty()) {
        item->commentaar = commentaar(opmerking);
        item->heeftCommentaar = true;
    }
    // Appended at the end, so the order of the voegToe calls is the order of the items under a
    // parent. The item is returned so the caller can set the fields of its kind.
    ouder.kinderen.push_back(item);
    return item;
}

void bewaar(tstartplanning& gids, const QString& pad) {
    // Both name fields get the same Windows-style form of the path before schrijfgids, which is
    // given only the guide.
    gids.volledigPad = windowsPath(pad);
    gids.bestandsnaam = gids.volledigPad;
    schrijfgids(gids);
}

/// The top guide.
std::unique_ptr<tstartplanning> hoofdgids() {
    auto g = nieuweGids();
    tstarter& wortel = *g->wortel;
    g->kopRegel1 = "Verbanden";
    g->kopRegel2 = "Wiskunde B  -  vwo 4, periode 3";
    g->kopRegel3 = "Van tabel naar grafiek";
    g->titel = "Periode 3: Verbanden";
    g->subtitel = toAnsi(QStringLiteral("Dubbelklik op een onderdeel"));
    // The top guide mixes encodings: JPEG on the left, BMP on the right and a 1280 x 800 JPEG
    // background.
    g->beeldLinksJpg = tjpegplaatje{alsJpeg(grafiekjes())};
    g->beeldRechtsBmp = tbitmap{alsBmp(histogram())};
    g->achtergrondJpg = tjpegplaatje{
        alsJpeg(achtergrond({1280, 800}, QColor(0xcf, 0xe2, 0xf3), QColor(0xdc, 0xee, 0xd6)))};

    tstarter* welkom = voegToe(
        *g, wortel, QStringLiteral("Welkom"), soortGeen,
        QStringLiteral(
            "<h3>Welkom bij periode 3</h3>"
            "<p>In deze periode onderzoek je <b>verbanden</b>: hoe hangt de ene grootheid af van "
            "de "
            "andere? Je werkt met tabellen, grafieken en formules.</p>"
            "<ul><li>Werk de hoofdstukken van boven naar beneden door.</li>"
            "<li>Een onderdeel met een <span class=\"let\">handje</span> start je met een "
            "dubbelklik.</li>"
            "<li>Lees eerst het commentaar bij elk onderdeel.</li></ul>"
            "<p>Meer over functies: <a href=\"https://nl.wikipedia.org/wiki/Functie_(wiskunde)\">"
            "functie (wiskunde)</a>.</p>"));
    // The welcome item starts folded in, while the chapters that follow start unfolded.
    welkom->uitgeklapt = false;

    tstarter* h1 = voegToe(*g, wortel, QStringLiteral("Hoofdstuk 1  Statistiek"), soortGeen,
                           QStringLiteral("<h3>Statistiek</h3><p>Je verzamelt gegevens, zet ze in "
                                          "een diagram en vat ze samen met <i>gemiddelde</i> en "
                                          "<i>mediaan</i>.</p>"));
    h1->uitgeklapt = true;
    tstarter* lengtes =
        voegToe(*g, *h1, QStringLiteral("Lengtes van de klas"), soortTellox,
                QStringLiteral(
                    "<h3>Lengtes van de klas</h3><p>Tellox start in de module <b>Statistiek</b>. "
                    "Voer de lengtes van je klasgenoten in en maak een histogram.</p>"
                    "<p>De opdracht staat rechts in beeld.</p>"));
    lengtes->startTellox = 1000; // "Statistiek"
    // Guides use backslash separators. schrijfDemo writes the same file as "ontop/lengtes.rvf", so
    // the two names must be changed together.
    lengtes->telloxOntop = "ontop\\lengtes.rvf";
    lengtes->ontopLinks = 62;
    lengtes->ontopBreedte = 34;
    lengtes->ontopBoven = 12;
    lengtes->ontopHoogte = 40;
    tstarter* uitleg =
        voegToe(*g, *h1, QStringLiteral("Uitleg gemiddelde en mediaan"), soortAssociatie,
                QStringLiteral("<p>Deze uitleg opent in je <b>webbrowser</b>.</p>"));
    // Matches the page written to documenten/uitleg.html at the start of schrijfDemo.
    uitleg->associatieBestand = "documenten\\uitleg.html";

    tstarter* h2 = voegToe(*g, wortel, QStringLiteral("Hoofdstuk 2  Functies"), soortGeen,
                           QStringLiteral("<h3>Functies</h3><p>Parabolen, sinussen en de "
                                          "samenhang tussen formule en grafiek.</p>"));
    h2->uitgeklapt = true;
    tstarter* parabolen =
        voegToe(*g, *h2, QStringLiteral("Parabolen onderzoeken"), soortPlotrix,
                QStringLiteral("<h3>Parabolen</h3><p>Plotrix start in de module <b>Parabool</b>. "
                               "Verschuif de schuifjes en let op de top.</p>"));
    parabolen->startPlotrix = 1006; // "Parabool"
    parabolen->plotrixOntop = "ontop\\parabolen.rvf";
    parabolen->ontopLinks = 5;
    parabolen->ontopBreedte = 30;
    parabolen->ontopBoven = 55;
    parabolen->ontopHoogte = 35;
    tstarter* plaatje =
        voegToe(*g, *h2, QStringLiteral("De grafiek van een parabool"), soortBeeldGeluid,
                QStringLiteral(
                    "<p>Een plaatje van de grafiek met de <b>top</b> en de <b>nulpunten</b>.</p>"));
    // The picture written by schrijfDemo as beelden/parabool.png.
    plaatje->beeldGeluidBestand = "beelden\\parabool.png";
    tstarter* woordweb =
        voegToe(*g, *h2, QStringLiteral("Woordweb: soorten functies"), soortBreinveld,
                QStringLiteral(
                    "<p>Maak in Breinveld een woordweb met de soorten functies die je kent.</p>"));
    woordweb->mindmapOntop = "ontop\\woordweb.rvf";

    // A chapter without a comment; the no-remark default of voegToe applies.
    tstarter* h3 = voegToe(*g, wortel, QStringLiteral("Hoofdstuk 3  Oefenen"), soortGeen);
    tstarter* toets = voegToe(
        *g, *h3, QStringLiteral("Oefentoets verbanden"), soortLessen,
        QStringLiteral("<p>Een korte oefentoets. Je krijgt meteen te zien wat goed is.</p>"));
    toets->lessenOntop = "ontop\\toets.rvf";
    tstarter* kaart =
        voegToe(*g, *h3, QStringLiteral("Kaart: bevolkingsdichtheid"), soortKaart,
                QStringLiteral("<p>Bekijk op de kaart waar in Nederland de meeste mensen per "
                               "km&sup2; wonen.</p>"));
    kaart->kaartNummer = 12;
    kaart->kaartWeergave = 3;
    kaart->kaartNiveau = 1;
    tstarter* opgaven =
        voegToe(*g, *h3, QStringLiteral("Opgaven in Kladblok"), soortExtraProgramma,
                QStringLiteral("<p>De opgaven openen in Kladblok. Werk ze uit in je schrift.</p>"));
    // A program that comes with the demo, so the guide passes its own file check everywhere.
    opgaven->extraProgramma = "programmas\\kladblok";
    opgaven->extraBestand = "documenten\\opgaven.txt";

    tstarter* verdieping =
        voegToe(*g, wortel, QStringLiteral("Verdieping"), soortKolverpad,
                QStringLiteral("<h3>Verdieping</h3><p>Extra stof voor wie klaar is. Met "
                               "<b>Terug</b> kom je hier weer uit.</p>"));
    // The guide that schrijfDemo saves as verdieping/genest1.kvp.
    verdieping->gidsBestand = "verdieping\\genest1.kvp";
    // The return value is not needed: a soortEinde item gets no further fields.
    voegToe(*g, wortel, QStringLiteral("Stoppen"), soortEinde,
            QStringLiteral("<p>Sluit Kolverpad af.</p>"));
    return g;
}

/// The first nested guide, beside which the second one lives.
std::unique_ptr<tstartplanning> genesteGids1() {
    auto g = nieuweGids();
    g->kopRegel1 = "Verdieping";
    g->kopRegel2 = "Wiskunde B  -  extra stof";
    g->kopRegel3 = "Groei en logaritmen";
    g->titel = "Verdieping";
    g->subtitel = "Groei";
    g->beeldLinksJpg = tjpegplaatje{alsJpeg(grafiekjes())};
    g->achtergrondJpg = tjpegplaatje{
        alsJpeg(achtergrond({1280, 800}, QColor(0xe4, 0xdc, 0xf2), QColor(0xd6, 0xe8, 0xf0)))};
    tstarter& wortel = *g->wortel;
    tstarter* groei = voegToe(
        *g, wortel, QStringLiteral("Exponenti\u00eble groei"), soortAssociatie,
        QStringLiteral("<h3>Exponenti&euml;le groei</h3><p>Bij elke stap wordt de hoeveelheid met "
                       "hetzelfde getal vermenigvuldigd: de <b>groeifactor</b>.</p>"));
    // A name relative to this guide's own folder.
    groei->associatieBestand = "..\\documenten\\uitleg.html";
    tstarter* dieper =
        voegToe(*g, wortel, QStringLiteral("Nog verder: logaritmen"), soortKolverpad,
                QStringLiteral("<p>Opent nog een kolverpad, een niveau dieper.</p>"));
    // No folder part, so the name resolves beside genest1.kvp, where schrijfDemo saves
    // genest2.kvp.
    dieper->gidsBestand = "genest2.kvp";
    voegToe(*g, wortel, QStringLiteral("Terug naar het overzicht"), soortEinde,
            QStringLiteral("<p>Terug naar het kolverpad waar je vandaan kwam.</p>"));
    return g;
}

std::unique_ptr<tstartplanning> genesteGids2() {
    auto g = nieuweGids();
    g->kopRegel1 = "Logaritmen";
    g->kopRegel2 = "Wiskunde B  -  extra stof";
    g->kopRegel3 = "Het omgekeerde van machtsverheffen";
    g->titel = "Logaritmen";
    g->subtitel = "Tweede niveau";
    // The second nested guide drops the clock and the left picture. It uses a 320 x 200 BMP
    // background where the others use JPEG.
    g->toonKlok = false;
    g->achtergrondBmp = tbitmap{
        alsBmp(achtergrond({320, 200}, QColor(0xfa, 0xf0, 0xd2), QColor(0xf6, 0xdc, 0xc4)))};
    tstarter& wortel = *g->wortel;
    voegToe(
        *g, wortel, QStringLiteral("Wat is een logaritme?"), soortGeen,
        QStringLiteral("<h3>Logaritmen</h3><p><sup>2</sup>log(8) = 3, want 2<sup>3</sup> = 8.</p>"
                       "<p>Een logaritme geeft de <b>exponent</b>: tot welke macht moet je het "
                       "grondtal verheffen?</p>"));
    voegToe(*g, wortel, QStringLiteral("Terug"), soortEinde,
            QStringLiteral("<p>Terug naar de verdieping.</p>"));
    return g;
}

// Builds the HTML for an ontop text from a heading and one paragraph. The two-argument arg fills
// %1 and %2 in one pass, so a percent sign inside the title is not replaced again.
QString ontop(const QString& titel, const QString& opdracht) {
    return QStringLiteral("<h3>%1</h3><p>%2</p>").arg(titel, opdracht);
}

} // namespace

void schrijfDemo(const QString& map) {
    // Folder paths are built from doel, while the existence check works on map directly.
    const QDir doel(map);
    // Only a failure to create the target folder throws. The folders below it are made per file by
    // schrijfBestand.
    if (!QDir().mkpath(map))
        throw SchrijfFout(QStringLiteral("Kan de map %1 niet maken").arg(map));
    // Joins a relative name with forward slashes onto the target folder. For example,
    // "ontop/toets.rvf" becomes map/ontop/toets.rvf.
    const auto pad = [&doel](const char* naam) { return doel.filePath(QString::fromLatin1(naam)); };

    schrijfBestand(pad("documenten/uitleg.html"), uitlegPagina());
    schrijfBestand(pad("documenten/opgaven.txt"), opgavenTekst());
    // The "extra program" of the demo: the desktop's own program for text files.
    schrijfBestand(
        pad("programmas/kladblok"),
        "#!/bin/sh\n# Opent de opgaven van de demo in de teksteditor van het bureaublad.\n"
        "exec xdg-open \"$@\"\n");
    // Adds the execute bits for owner, group and others to whatever permissions the written file
    // already has. The result of setPermissions is not checked.
    QFile::setPermissions(pad("programmas/kladblok"),
                          QFile::permissions(pad("programmas/kladblok")) | QFile::ExeOwner |
                              QFile::ExeGroup | QFile::ExeOther);
    schrijfBestand(pad("beelden/parabool.png"), alsPng(parabool()));
    // Each of the four ontop files must match a name given to an item in hoofdgids. The match is
    // lengtes, parabolen, woordweb and toets with the backslash form "ontop\\…".
    schrijfBestand(
        pad("ontop/lengtes.rvf"),
        rijkeTekst(ontop(QStringLiteral("Opdracht"),
                         QStringLiteral("Voer de lengtes in de tabel in. Kies daarna "
                                        "<b>Histogram</b> en lees het gemiddelde af."))));
    schrijfBestand(pad("ontop/parabolen.rvf"),
                   rijkeTekst(ontop(QStringLiteral("Opdracht"),
                                    QStringLiteral("Teken y = x&sup2;. Verschuif de grafiek zo dat "
                                                   "de top in (1, &minus;3) komt."))));
    schrijfBestand(pad("ontop/woordweb.rvf"),
                   rijkeTekst(ontop(QStringLiteral("Woordweb"),
                                    QStringLiteral("Zet <i>functie</i> in het midden en voeg "
                                                   "minstens vijf soorten toe."))));
    schrijfBestand(pad("ontop/toets.rvf"),
                   rijkeTekst(ontop(QStringLiteral("Oefentoets"),
                                    QStringLiteral("Je hebt 20 minuten. Een rekenmachine mag."))));

    // Each guide is built just before it is saved, under the path the guide above it names.
    // demo.kvp sits in the target folder and both nested guides sit in verdieping.
    auto hoofd = hoofdgids();
    bewaar(*hoofd, pad("demo.kvp"));
    auto genest1 = genesteGids1();
    bewaar(*genest1, pad("verdieping/genest1.kvp"));
    auto genest2 = genesteGids2();
    bewaar(*genest2, pad("verdieping/genest2.kvp"));
}

} // namespace kvp::demo
