#include "platform/Paleta.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kvizel {

namespace {

double Slozka(TArgb c, int posun) {
  const double s = double((c >> posun) & 0xFFu) / 255.0;
  return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double RelativniJas(TArgb c) {
  return 0.2126 * Slozka(c, 16) + 0.7152 * Slozka(c, 8) + 0.0722 * Slozka(c, 0);
}

using TPrevod = std::pair<TArgb, TArgb>;

// Fills get dark enough to carry light text; the hue stays, so a red bar is still red and a
// right answer still green.
constexpr TPrevod Vyplne[] = {
    {0xFF4682B4, 0xFF2B5680},  // steel blue bars
    {0xFFDC143C, 0xFFA3102D},  // crimson bars, a wrong answer
    {0xFFFFFF00, 0xFF5E5000},  // yellow bars and buttons
    {0xFFFFD700, 0xFF6B5A00},  // gold: a chosen row
    {0xFFFFFFE0, 0xFF3A3824},  // light yellow rows
    {0xFFB0E0E6, 0xFF1D3940},  // powder blue: about panel, an answer chosen in a test
    {0xFF00BFFF, 0xFF1C7FAE},  // deep sky blue lines
    {0xFFFFFFFF, 0xFF2A3038},  // white surfaces
    {0xFFFAFAFA, 0xFF2A3038},  // dialog boxes
    {0xFFF2F4F7, 0xFF1B1F24},  // page background
    {0xFF000000, 0xFF454B54},  // toast: kept apart from the dark page
    {0xFF32CD32, 0xFF1E7A1E},  // lime green button
    {0xFFF5FFFA, 0xFF26332F},  // an answer not yet chosen
    {0xFF98FB98, 0xFF1F6B34},  // a right answer
    {0xFFF4A6B5, 0xFF7A2A3A},  // a wrong answer in the question grid
    {0xFFDFE4EA, 0xFF3A424C},  // frames and rules
    {0xFFD5DDE6, 0xFF3A424C}, {0xFFE0E6EC, 0xFF3A424C}, {0xFFD0D8E0, 0xFF3A424C},
    {0xFFC8CED6, 0xFF3A424C}, {0xFFECEFF1, 0xFF353C45}, {0xFFCFD8DC, 0xFF46505A},
    {0xFFE0D890, 0xFF6A6440}, {0xFF90A4AE, 0xFF5E6E78}, {0xFFB0BEC5, 0xFF5E6E78},
    {0xFFBDBDBD, 0xFF5E6E78},  // a switch turned off
    {0xFF1E5A96, 0xFF8FBCE6},  // focus ring: light on dark
};

constexpr TPrevod Texty[] = {
    {0xFF000000, 0xFFE6E9ED}, {0xFF4682B4, 0xFF8FBCE6}, {0xFFDC143C, 0xFFFF8A9B},
    {0xFF546E7A, 0xFFB0BEC5}, {0xFF607D8B, 0xFFA7B6BF}, {0xFF37474F, 0xFFCFD8DC},
    {0xFF263238, 0xFFDDE3E7}, {0xFF008000, 0xFF6FDC6F}, {0xFFFF0000, 0xFFFF7A7A},
    {0xFF2E7D32, 0xFF81C784}, {0xFFC62828, 0xFFFF8A80}, {0xFFDAA520, 0xFFF0C050},
    {0xFF0B4F8A, 0xFF8FC4F5}, {0xFFF4F6F8, 0xFF9AA4AE},  // a disabled button's caption
};

template <size_t N>
TArgb Preved(const TPrevod (&tabulka)[N], TArgb svetla) {
  const auto it = std::find_if(std::begin(tabulka), std::end(tabulka),
                               [&](const TPrevod& p) { return p.first == svetla; });
  return it == std::end(tabulka) ? svetla : it->second;
}

}  // namespace

double Kontrast(TArgb a, TArgb b) {
  double x = RelativniJas(a), y = RelativniJas(b);
  if (x < y) std::swap(x, y);
  return (x + 0.05) / (y + 0.05);
}

TArgb TmavaVypln(TArgb svetla) {
  return Preved(Vyplne, svetla);
}

TArgb TmavyText(TArgb svetla) {
  return Preved(Texty, svetla);
}

const std::vector<TParBarev>& ParyBarev() {
  static const std::vector<TParBarev> pary = {
      {0xFFFFFFFF, 0xFF4682B4, "nadpis na modre liste", false},
      {0xFFFFFFFF, 0xFFDC143C, "nadpis na cervene liste", false},
      {0xFF000000, 0xFFFFFF00, "zluta lista a tlacitka", false},
      {0xFF000000, 0xFFFFD700, "vybrany radek", false},
      {0xFF000000, 0xFFFFFFE0, "radek skupiny a prilohy", false},
      {0xFF000000, 0xFFFFFFFF, "text na bile plose", false},
      {0xFF000000, 0xFFF2F4F7, "text stranky", false},
      {0xFF000000, 0xFFFAFAFA, "text dialogu", false},
      {0xFF000000, 0xFFB0E0E6, "panel o aplikaci", false},
      {0xFFFFFFFF, 0xFF32CD32, "tlacitko Pokracovat", false},
      {0xFFFFFFFF, 0xFF000000, "toast", false},
      {0xFF4682B4, 0xFFFFFFFF, "modry nadpis na bile", false},
      {0xFF4682B4, 0xFFF2F4F7, "modry text stranky", false},
      {0xFF4682B4, 0xFFFAFAFA, "modre tlacitko dialogu", false},
      {0xFFDC143C, 0xFFFFFFFF, "cerveny text na bile", false},
      {0xFFDC143C, 0xFFF2F4F7, "cervena poznamka", false},
      {0xFFDC143C, 0xFFB0E0E6, "nazev v panelu o aplikaci", false},
      {0xFF0B4F8A, 0xFFB0E0E6, "odkaz na web", false},
      {0xFF546E7A, 0xFFF2F4F7, "vysvetlivka nastaveni", false},
      {0xFF607D8B, 0xFFF2F4F7, "sedy text", false},
      {0xFF607D8B, 0xFFFFFFFF, "sedy text na bile", false},
      {0xFF37474F, 0xFFF2F4F7, "popis aplikace", false},
      {0xFF263238, 0xFFF2F4F7, "text navodu", false},
      {0xFF008000, 0xFFF2F4F7, "prospel", false},
      {0xFFFF0000, 0xFFF2F4F7, "neprospel", false},
      {0xFF008000, 0xFFFFFFFF, "pocet spravnych", false},
      {0xFFFF0000, 0xFFFFFFFF, "pocet chybnych", false},
      {0xFF2E7D32, 0xFFFFFFFF, "souhrn spravnych", false},
      {0xFF2E7D32, 0xFFF2F4F7, "pripravenost splnena", false},
      {0xFFC62828, 0xFFF2F4F7, "pripravenost nesplnena", false},
      {0xFFC62828, 0xFFFFFFFF, "neprospel v radku testu", false},
      {0xFFDAA520, 0xFFF2F4F7, "oznacena otazka", false},
      {0xFF000000, 0xFFF5FFFA, "odpoved nevybrana", true},
      {0xFF000000, 0xFF98FB98, "odpoved spravna", true},
      {0xFFFFFFFF, 0xFFDC143C, "odpoved chybna", true},
      {0xFF000000, 0xFFB0E0E6, "odpoved vybrana v testu", true},
  };
  return pary;
}

}  // namespace kvizel
