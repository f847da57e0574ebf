/*
 * Lists the start modules of the two learning programs as fixed tables of caption and code. Each
 * table is a constant for the whole run, and the two functions only hand out a view on it, so the
 * panel's list position indexes straight into the table. The code is what the item stores and what
 * the command line carries; the caption is only for showing.
 */
#include "launch/startmodules.h"

#include <array>

namespace kvp {

namespace {

// Sub-entries are indented in the list by six spaces; the launched program only sees the code.
#define SUB "      "

// The size in the type must be kept equal to the number of entries by hand: more entries fail to
// compile, but fewer would silently leave trailing entries with a null caption and code 0. Entries
// follow the list, not the codes, so codes are unsorted and a heading's code can differ in its
// thousands from its sub-entries (Bomen is 10000, its entries 6001 to 6013).
constexpr std::array<StartModule, 66> tellox{{
    {"Hoofdmenu", 0},
    {"Statistiek", 1000},
    {"Dataplot", 7000},
    {"Kansrekenen", 6000},
    {SUB "Bord van Galton", 6002},
    {SUB "Roosterdiagram", 6003},
    {SUB "Markov en Leslie matrices", 6004},
    {SUB "Slim tellen(Getallen)", 6010},
    {SUB "Slim tellen(letters)", 6011},
    {SUB "Frequentie-raster", 6007},
    {"Bomen", 10000},
    {SUB "Regelmatig Boomdiagram", 6001},
    {SUB "Vrij Boomdiagram", 6005},
    {SUB "Vaasmodel", 6006},
    {SUB "Tabel en boom", 6009},
    {SUB "Beslisbomen", 6012},
    {SUB "Spelbomen", 6013},
    {SUB "Call and put option", 6008},
    {"Simulaties", 5000},
    {SUB "Munten", 5001},
    {SUB "Dobbelstenen", 5002},
    {SUB "Reserveringen", 5004},
    {SUB "Reactiesnelheid", 5005},
    {SUB "Snackbar", 5006},
    {SUB "Metronoom", 5020},
    {"Toegepaste simulaties", 4000},
    {SUB "Monopoly", 5007},
    {SUB "Roulette", 5008},
    {SUB "Fruit-automaat", 5009},
    {SUB "Regressielijnen", 5010},
    {SUB "De computer voorspelt", 5011},
    {SUB "Banken", 5013},
    {SUB "Randomized response", 5014},
    {SUB "Random generator", 5015},
    {SUB "Steekproeven", 5016},
    {SUB "Toevalsregen", 5017},
    {"Medische simulaties", 11000},
    {SUB "Roken", 5003},
    {SUB "Screening", 5022},
    {SUB "Cancer", 5021},
    {"Kansverdelingen", 2000},
    {SUB "Binomiale verdeling", 2001},
    {SUB "Normale verdeling", 2002},
    {SUB "Diverse verdelingen", 2003},
    {SUB "Hypergeometrische verdeling", 2005},
    {SUB "Poissonverdeling", 2006},
    {SUB "Centrale Limietstelling", 2007},
    {"Hypothese toetsen", 3000},
    {SUB "Test met twee alternatieven", 3008},
    {SUB "Binomiale toets", 3001},
    {SUB "z-toets", 3002},
    {SUB "Betrouwbaarheidsintervallen", 3003},
    {SUB "t-toets", 3005},
    {SUB "Poisson toets", 3006},
    {SUB "Onderscheidend vermogen", 3007},
    {"Simuleren toetsen", 9000},
    {SUB "toets voor proportie(Alleen simulatie)", 9001},
    {SUB "toets voor proportie", 9011},
    {SUB "z-toets voor een steekproef(Alleen simulatie)", 9002},
    {SUB "z-toets voor een steekproef", 9012},
    {SUB "t-toets voor een steekproef(Alleen simulatie)", 9003},
    {SUB "t-toets voor een steekproef", 9013},
    {SUB "Twee onafhanklijke steekproeven(Alleen simulatie)", 9005},
    {SUB "Twee onafhanklijke steekproeven", 9015},
    {SUB "Paired sample", 9004},
    {SUB "Chi-kwadraat test", 9005},
}};

#undef SUB

// No sub-entries here. Against plotrixUitgebreidVanaf, Formules zoeken (1005) and Analyse (2000)
// run in the basic program, while Hellingen (2001) and every later code above 2000 need the
// extended one.
constexpr std::array<StartModule, 22> plotrix{{
    {"Hoofdmenu", 1000},
    {"Analyse", 2000},
    {"Extra opties", 3000},
    {"Grafieken tekenen", 1001},
    {"Lijn", 1002},
    {"Groeigrafiek", 1003},
    {"Toenamendiagram", 1004},
    {"Formules zoeken", 1005},
    {"Parabool", 1006},
    {"Goniografiek", 1007},
    {"Hellingen", 2001},
    {"Oppervlakten", 2002},
    {"Web-grafieken", 2007},
    {"Taylor polynomen", 2004},
    {"Functies van twee variabelen", 2003},
    {"Rijen", 2014},
    {"Lineair Programmeren", 2005},
    {"Differentiaalvergelijkingen", 2006},
    {"Stelsel differentiaalvergelijkingen", 2015},
    {"Tweede orde differentiaalvergelijking", 2010},
    {"Financi\xEBle rekenkunde", 2008},
    {"Complexe functies", 2009},
}};

} // namespace

// The span views the static table itself, so it stays valid for the whole run and nothing is
// copied.
std::span<const StartModule> telloxModules() {
    return tellox;
}
std::span<const StartModule> plotrixModules() {
    return plotrix;
}

} // namespace kvp
