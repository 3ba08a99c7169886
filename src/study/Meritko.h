#pragma once

#include <QPointF>

namespace kvizel {

inline constexpr float MeritkoMin = 0.01f;
inline constexpr float MeritkoMax = 20.0f;
// Wheel delta of one notch, also the step of the zoom keys.
inline constexpr float KrokKolecka = 120.0f;

// Zoom clamped into 0.01 .. 20 (a NaN becomes 0.01).
float OmezMeritko(float x);

// Zoom that fits a picture of the given size whole into the view: 1 / r with r the larger of
// the two side ratios; 1 when the view or the picture has no size. Not clamped.
float PocatecniMeritko(float sirka, float vyska, float sirkaPohledu, float vyskaPohledu);

// Zoom after a wheel turn: zoom + delta * zoom / d with d the window diagonal, clamped. With no
// diagonal the zoom stays.
float MeritkoPoKolecku(float meritko, float delta, float uhloprickaOkna);

// New scroll position that keeps the picture point under the anchor: (P + A) * faktor - A.
QPointF PosunPoZmene(QPointF posun, QPointF kotva, float faktor);

}  // namespace kvizel
