#include "ui/look/beperkingen.h"

namespace kvp {

namespace {

using enum Recht;
constexpr Bereik hoofd = Bereik::hoofdvenster;
constexpr Bereik alleenLezen = Bereik::hoofdvensterAlleenLezen;
constexpr Bereik form2 = Bereik::titelsEnVormgeving;

const Beperking tabel[] = {
    // Pictures of the header and the clock.
    {plaatjesKopEnKlok, hoofd, "Kleurkop1"},
    {plaatjesKopEnKlok, hoofd, "BeeldLinks1"},
    {plaatjesKopEnKlok, hoofd, "BeeldMidden1"},
    {plaatjesKopEnKlok, hoofd, "BeeldRechts1"},
    {plaatjesKopEnKlok, hoofd, "Klok1"},
    {plaatjesKopEnKlok, form2, "BitBtn1"},
    {plaatjesKopEnKlok, form2, "SpeedButton7"},
    {plaatjesKopEnKlok, form2, "SpeedButton8"},
    {plaatjesKopEnKlok, form2, "Button1"},
    {plaatjesKopEnKlok, form2, "Button2"},
    {plaatjesKopEnKlok, form2, "Button3"},
    {plaatjesKopEnKlok, form2, "CheckBox2"},
    {plaatjesKopEnKlok, form2, "BitBtn6"},
    {plaatjesKopEnKlok, form2, "BitBtn7"},
    {plaatjesKopEnKlok, form2, "BitBtn8"},
    // Layout of the header lines.
    {layoutTitelsKop, hoofd, "Fonteersteregel1"},
    {layoutTitelsKop, hoofd, "Fonttweederegel1"},
    {layoutTitelsKop, hoofd, "Fontderderegel1"},
    {layoutTitelsKop, form2, "BitBtn2"},
    {layoutTitelsKop, form2, "SpeedButton1"},
    {layoutTitelsKop, form2, "SpeedButton2"},
    {layoutTitelsKop, form2, "SpeedButton3"},
    {layoutTitelsKop, form2, "CheckBox1"},
    // Texts of the header lines.
    {titelsKop, hoofd, "teksteersteregel1"},
    {titelsKop, hoofd, "teksttweederegel1"},
    {titelsKop, hoofd, "tekstderderegel1"},
    {titelsKop, form2, "Edit1"},
    {titelsKop, form2, "Edit2"},
    {titelsKop, form2, "Edit6"},
    // Update location.
    {wwwAdres, form2, "Edit5"},
    // Layout of the titles over the item list, of the list and of the comment heading.
    {layoutTitels, form2, "SpeedButton5"},
    {layoutTitels, form2, "SpeedButton4"},
    {layoutTitels, form2, "BitBtn4"},
    {layoutTitels, form2, "BitBtn3"},
    {layoutTitels, form2, "SpeedButton9"},
    // Texts of the titles over the item list.
    {titelsItems, hoofd, "eksttitel1"},
    {titelsItems, hoofd, "ekstsubtitel1"},
    {titelsItems, form2, "Edit4"},
    {titelsItems, form2, "Edit3"},
    // Background picture.
    {achtergrond, form2, "BitBtn5"},
    {achtergrond, form2, "Button4"},
    // Layout of the item list.
    {layoutItems, hoofd, "Achtergrondkleur1"},
    {layoutItems, hoofd, "Fonttitel1"},
    {layoutItems, hoofd, "Fontsubtitel1"},
    {layoutItems, hoofd, "Font10"},
    {layoutItems, hoofd, "Kleur1"},
    {layoutItems, form2, "SpeedButton6"},
    // Items: editing entry texts.
    {items, hoofd, "Edit1"},
    {items, alleenLezen, "TreeView1"},
    // Copying from another guide.
    {kopierenVanAnderePaden, hoofd, "Kopieervanafanderekolverpad1"},
    // The property panel's file fields and choices.
    {bestandenWijzigen, hoofd, "ComboBox4"},
    {bestandenWijzigen, hoofd, "ComboBox2"},
    {bestandenWijzigen, hoofd, "ComboBox1"},
    {bestandenWijzigen, hoofd, "LMDSpinEdit1"},
    {bestandenWijzigen, hoofd, "LMDSpinEdit2"},
    {bestandenWijzigen, hoofd, "LMDSpinEdit3"},
    {bestandenWijzigen, hoofd, "LMDSpinEdit4"},
    {bestandenWijzigen, hoofd, "LMDCheckBox1"},
    {bestandenWijzigen, hoofd, "bestandtellox"},
    {bestandenWijzigen, hoofd, "initellox"},
    {bestandenWijzigen, hoofd, "TELLOXRTFbestand"},
    {bestandenWijzigen, hoofd, "PXbestand"},
    {bestandenWijzigen, hoofd, "PXinifile"},
    {bestandenWijzigen, hoofd, "PXRTFbestand"},
    {bestandenWijzigen, hoofd, "LMDFileOpenEdit2"},
    {bestandenWijzigen, hoofd, "LMDFileOpenEdit3"},
    {bestandenWijzigen, hoofd, "LMDFileOpenEdit1"},
    {bestandenWijzigen, hoofd, "LMDFileOpenEdit4"},
    {bestandenWijzigen, hoofd, "bestandstarter"},
    {bestandenWijzigen, hoofd, "bestandmindmap"},
    {bestandenWijzigen, hoofd, "MindmapRVFbestand"},
    {bestandenWijzigen, hoofd, "bestandvragen"},
    {bestandenWijzigen, hoofd, "vragenrvfbestand"},
    {bestandenWijzigen, hoofd, "bestandkaart"},
    {bestandenWijzigen, hoofd, "SpinEdit1"},
    {bestandenWijzigen, hoofd, "ComboBox5"},
    {bestandenWijzigen, hoofd, "kaartRVFbestand"},
    {bestandenWijzigen, hoofd, "ComboBox3"},
    // Comment texts of the items.
    {itemTeksten, alleenLezen, "editor"},
};

} // namespace

std::span<const Beperking> beperkingen() {
    return tabel;
}

} // namespace kvp
