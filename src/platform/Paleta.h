#pragma once

#include <cstdint>
#include <vector>

namespace kvizel {

// Colours as 0xAARRGGBB, the layout of QRgb; no GUI needed.
using TArgb = std::uint32_t;

// WCAG contrast ratio of two opaque colours, 1 to 21 (alpha is ignored).
double Kontrast(TArgb a, TArgb b);

// The dark look's counterpart of a light colour, by what it is used for: a fill (bars, boxes,
// page backgrounds, lines and frames) or a text. A colour the table does not know is kept.
TArgb TmavaVypln(TArgb svetla);
TArgb TmavyText(TArgb svetla);

// A text colour on a fill, as the screens use them (light values).
struct TParBarev {
  TArgb Text;
  TArgb Vypln;
  const char* Kde;
  bool Odpoved;  // an answer's colour: readable in both looks
};
const std::vector<TParBarev>& ParyBarev();

}  // namespace kvizel
