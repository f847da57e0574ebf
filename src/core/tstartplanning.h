#pragma once
// One guide: the item tree under an invisible root item, the student page's texts, fonts,
// colours, pictures and panel sizes, the expiry moment, the rights and document settings.

#include "core/tlettertype.h"
#include "core/trvf.h"
#include "core/tstarter.h"

#include <QByteArray>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kvp {

/// The date-time a guide never expires before: 21 November 2036 00:00.
constexpr double geldigTotStandaard = 50000.0;

/// Every field of a guide with the default of a new guide, in declaration order.
struct tgidsvelden {
    bool gewijzigd = false;
    tstarter* wortel = nullptr;
    std::string bestandsnaam;
    std::string volledigPad;
    std::string gidsMap;
    std::int32_t regel1Links = 201, regel1Boven = 11;
    std::int32_t regel2Links = 201, regel2Boven = 51;
    std::int32_t regel3Links = 201, regel3Boven = 74;
    bool kopCentreren = true;
    std::string kopRegel1 = "Kolverpad";
    std::string kopRegel2 = "tussentitel";
    std::string kopRegel3 = "Subtitel";
    std::string subtitel = "Subtitel";
    std::string titel = "KOP Hoofdtitel";
    std::optional<tbitmap> beeldLinksBmp, achtergrondBmp, beeldMiddenBmp, beeldRechtsBmp;
    std::optional<tjpegplaatje> beeldLinksJpg, achtergrondJpg, beeldMiddenJpg, beeldRechtsJpg;
    std::int32_t boomBreedte = 220;
    std::string oudeTekst1 = "Extra programma";
    std::string oudeTekst2;
    tstartplanning* oudergids = nullptr; ///< not owning; never stored
    tstarter* terugItem = nullptr;       ///< not owning; never stored
    std::string studieadvies = "Studieadviezen_wiskunde.htm";
    tkleur boomKleur = 0xDFFEFF;
    tkleur kopKleur = 0xFFFF00;
    tkleur titelKleur = 0xDFFEFF;
    tlettertype fontRegel1 = tlettertype::punten("MS Sans Serif", 23, tlettertype::vet);
    tlettertype fontRegel2 = tlettertype::punten("MS Sans Serif", 8);
    tlettertype fontRegel3 = tlettertype::punten("MS Sans Serif", 12);
    tlettertype fontSubtitel = tlettertype::punten("MS Sans Serif", 10);
    tlettertype fontTitel = tlettertype::punten("MS Sans Serif", 12, tlettertype::vet);
    tlettertype fontBoom = tlettertype::punten("Arial", 12);
    tlettertype fontCommentaarKop = tlettertype::punten("MS Sans Serif", 12, tlettertype::vet);
    tRVF oudeVoortekst;
    bool voortekstIsRtf = false;
    bool logboek = false;
    std::int32_t commentaarHoogte = 79;
    std::int32_t onderCommentaarHoogte = 51;
    std::int32_t maatA = 79;
    std::int32_t margeLinks = 91;
    std::int32_t maatB = 105;
    std::int32_t tussenruimte = 105;
    std::int32_t maatC = 49;
    std::int32_t commentaarBreedte = 301;
    std::int32_t margeOnder = 48;
    std::int32_t margeBoven = 40;
    std::int32_t oudGetal = 1;
    tkleur kleurUurwijzer = 255;
    tkleur kleurMinuutwijzer = 0x800000;
    tkleur kleurSecondewijzer = 0;
    bool toonKlok = true;
    std::string updateAdres;
    std::int32_t icoon = 0;
    double geldigTot = geldigTotStandaard;
    bool bewaarRelatief = false; ///< set from standaardRelatief when the guide is made
    std::array<bool, 17> rechten{};
    std::string reserveTekst1, reserveTekst2, reserveTekst3;
    std::int32_t reserveGetal1 = reserveGetalStandaard, reserveGetal2 = reserveGetalStandaard;
    bool reserveVlag1 = true, reserveVlag2 = true, reserveVlag3 = true;
    bool vanInternet = false; ///< never stored
    tRVF gidsCommentaar;

    bool operator==(const tgidsvelden&) const = default;
    /// The same contents: every field but the guide's place (names, folder, origin, the chain, the
    /// root) and `gewijzigd`.
    bool zelfdeInhoud(const tgidsvelden& ander) const;
    /// Takes the contents of `ander` (as zelfdeInhoud compares them); the place and `gewijzigd`
    /// stay.
    void neemInhoudOver(const tgidsvelden& ander);
};

class tstartplanning : public tgidsvelden {
public:
    /// A new guide with every default: the root "Eerste opdracht" with its one child "Item 1".
    tstartplanning();
    ~tstartplanning();
    tstartplanning(const tstartplanning&) = delete;
    tstartplanning& operator=(const tstartplanning&) = delete;

    /// The same object takes all defaults of a new guide (used when a read refuses a file or finds
    /// it expired). Every item is released.
    void resetNaarStandaard();

    // ---- items: the guide owns every item it ever made until it is released -----------------
    /// A new item with the defaults of a new item (panel sizes copied from this guide).
    tstarter* nieuwItem();
    /// A new item as the reader starts one (every field zero, empty or none).
    tstarter* nieuwLeegItem();
    /// Releases one item. Its child list is not followed: the caller releases each entry it
    /// removes.
    void geefVrij(tstarter* item);
    /// Releases every item, the root included (`wortel` becomes none); the reader fills the pool
    /// anew from a file.
    void geefAlleItemsVrij();
    /// Number of items alive, the root included.
    std::size_t aantalItems() const { return items_.size(); }
    /// Where the reader puts the texts of the items it makes; released with the items.
    TekstBlokken& teksten() { return teksten_; }

private:
    void zetStandaard();
    /// Room for one more item: a released place, or the next place of the newest block.
    void* plaatsVoorItem();
    tstarter* neem(tstarter* item);

    /// Items live in blocks of this many, so that reading a large guide does not allocate each
    /// item on its own.
    static constexpr std::size_t itemsPerBlok = 128;
    struct Blok;
    struct BlokWeg {
        void operator()(Blok* b) const;
    };
    std::vector<std::unique_ptr<Blok, BlokWeg>> blokken_;
    std::size_t volgendePlek_ = itemsPerBlok; ///< next unused place in the newest block
    std::vector<void*> vrij_;                 ///< places of released items
    /// Every item alive; each knows its index here, so releasing one takes constant time.
    std::vector<tstarter*> items_;
    TekstBlokken teksten_; ///< emptied by geefAlleItemsVrij, after the items
};

/// The default of a new guide's `bewaarRelatief` (the setting BEWAARRELATIEF).
extern bool standaardRelatief;

/// The current guide. Only the user-interface thread reads or replaces it; the owner is whoever
/// made it current (the main window, or a test).
extern tstartplanning* huidigeGids;

} // namespace kvp
