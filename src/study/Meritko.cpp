/*
 * Zoom and scroll arithmetic for a picture view, free of widgets, so each result depends only on
 * its arguments.
 */
#include "study/Meritko.h"

#include <algorithm>

namespace kvizel {

float OmezMeritko(float x) {
  if (!(x >= MeritkoMin)) return MeritkoMin;
  return std::min(x, MeritkoMax);
}

float PocatecniMeritko(float sirka, float vyska, float sirkaPohledu, float vyskaPohledu) {
  float r = 1.0f;
  if (sirkaPohledu > 0 && vyskaPohledu > 0)
    r = std::max(sirka / sirkaPohledu, vyska / vyskaPohledu);
  if (!(r > 0)) return 1.0f;
  return 1.0f / r;
}

float MeritkoPoKolecku(float meritko, float delta, float uhloprickaOkna) {
  if (!(uhloprickaOkna > 0)) return OmezMeritko(meritko);
  // Example: zoom 2, one notch of 120 and a diagonal of 1200 give 2 + 120 * 2 / 1200 = 2.2, so
  // each notch scales the zoom by the same ratio.
  return OmezMeritko(meritko + delta * meritko / uhloprickaOkna);
}

QPointF PosunPoZmene(QPointF posun, QPointF kotva, float faktor) {
  return (posun + kotva) * static_cast<qreal>(faktor) - kotva;
}

}  // namespace kvizel
