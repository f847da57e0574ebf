#include "ui/look/beperkingen.h"

namespace kvp {

namespace {

using enum Recht;

const Beperking tabel[] = {
    // Pictures of the header and the clock.
    {plaatjesKop, "BitBtn1"},
    {plaatjesKop, "SpeedButton7"},
    {plaatjesKop, "SpeedButton8"},
    {plaatjesKop, "Button1"},
    {plaatjesKop, "Button2"},
    {plaatjesKop, "Button3"},
    {plaatjesKop, "CheckBox2"},
    {plaatjesKop, "BitBtn6"},
    {plaatjesKop, "BitBtn7"},
    {plaatjesKop, "BitBtn8"},
    // Layout of the header lines.
    {layoutKop, "BitBtn2"},
    {layoutKop, "SpeedButton1"},
    {layoutKop, "SpeedButton2"},
    {layoutKop, "SpeedButton3"},
    {layoutKop, "CheckBox1"},
    // Texts of the header lines.
    {titelsKop, "Edit1"},
    {titelsKop, "Edit2"},
    {titelsKop, "Edit6"},
    // Update location.
    {wwwAdres, "Edit5"},
    // Layout of the titles over the item list, of the list and of the comment heading.
    {layoutTitels, "SpeedButton5"},
    {layoutTitels, "SpeedButton4"},
    {layoutTitels, "BitBtn4"},
    {layoutTitels, "BitBtn3"},
    {layoutTitels, "SpeedButton9"},
    // Texts of the titles over the item list.
    {titelsItems, "Edit4"},
    {titelsItems, "Edit3"},
    // Background picture.
    {achtergrond, "BitBtn5"},
    {achtergrond, "Button4"},
    // Layout of the item list.
    {layoutItems, "SpeedButton6"},
};

} // namespace

std::span<const Beperking> beperkingen() {
    return tabel;
}

} // namespace kvp
