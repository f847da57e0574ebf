#pragma once
// The main window's menu and pop-up commands, reached by name in code:
// `venster.actie(Actie::Open1)`. Each command's QAction is made once by the window
// (TstarterForm::maakMenus / maakPopups) and registered here; a menu's own entry in its parent menu
// is registered under the menu's name. To add a command: add its name to the list below, make it in
// maakMenus or maakPopups, and connect it to its handler in GidsCommandos::koppel.

#include <QAction>
#include <array>
#include <cstddef>

namespace kvp {

// Every command with the object name its QAction carries.
// clang-format off
#define KVP_ACTIES(X)                                                                              \
    /* Bestand */                                                                                  \
    X(Bestand1) X(Nieuw1) X(Open1) X(Bewaar1) X(Bewaarals1) X(Printenlogboek1) X(Hoofdmenu1)       \
    X(Publiceren1) X(Publicerenpakket1)                                                            \
    /* Bewerken (author mode) */                                                                   \
    X(Bewerken1) X(Ongedaanmaken1) X(Opnieuw1)                                                     \
    /* Opties (student mode) */                                                                    \
    X(Opties1) X(Inifile2) X(Logboek1) X(Test2) X(Updates2) X(Snelkoppelingmaken2)                 \
    /* Vormgeving */                                                                               \
    X(Vormgeving1) X(Plek1) X(Origineleposities1)                                                  \
    /* Paden */                                                                                    \
    X(Paden1) X(Inifile1) X(Verandermappen1) X(Padenaanpassen1)                                    \
    /* Controle */                                                                                 \
    X(Controle1) X(Test1)                                                                          \
    /* Beperkingen */                                                                              \
    X(Beperkingen1) X(Beperkingwijzigmogelijkheden1) X(Beperkingenactief1)                         \
    /* Opties (author mode) */                                                                     \
    X(Plekprogrammas1) X(Logboek2) X(Tekstopdracht1) X(Updates1) X(Snelkoppelingmaken1)            \
    X(Zipbestandmaken1) X(Readonly1) X(Nietreadonly1) X(Kopieervanafanderekolverpad1)              \
    X(Overzichtmaken1) X(Updateadres1) X(Eindatum1) X(Aanpassenfontenachtergrond1) X(Menutonen1)   \
    X(Commentaar1)                                                                                 \
    /* Help, Font */                                                                               \
    X(Help1) X(Help2) X(Info1) X(Font1)                                                            \
    /* PopupMenu1: the two trees */                                                                \
    X(Edit1) X(Font10) X(Kleur1)                                                                   \
    /* PopupMenu2: the title labels */                                                             \
    X(Achtergrondkleur1) X(eksttitel1) X(ekstsubtitel1) X(Fonttitel1) X(Fontsubtitel1)             \
    /* PopupMenu3: the header */                                                                   \
    X(Kleurkop1) X(BeeldLinks1) X(BeeldMidden1) X(BeeldRechts1) X(Klok1) X(toonklok1)              \
    X(Kleururenwijzer2) X(Kleururenwijzer1) X(kleursecondenwijzer1) X(teksteersteregel1)           \
    X(teksttweederegel1) X(tekstderderegel1) X(Fonteersteregel1) X(Fonttweederegel1)               \
    X(Fontderderegel1) X(tekstencentreren1)                                                        \
    /* PopupMenu4: the free areas of the student page */                                           \
    X(Achtergrondbitmap2)
// clang-format on

enum class Actie {
#define KVP_ACTIE_WAARDE(naam) naam,
    KVP_ACTIES(KVP_ACTIE_WAARDE)
#undef KVP_ACTIE_WAARDE
        aantal
};

/// The object name of the command's QAction ("Open1").
const char* actieNaam(Actie actie);

/// The window's commands, one QAction each.
class ActieRegister {
public:
    QAction* operator[](Actie actie) const { return acties_[std::size_t(actie)]; }
    void zet(Actie actie, QAction* a) { acties_[std::size_t(actie)] = a; }

private:
    std::array<QAction*, std::size_t(Actie::aantal)> acties_{};
};

} // namespace kvp
