#include "course/ZamichejOdpovedi.h"

namespace kvizel {

TZamichaneOdpovedi ZamichejOdpovedi(std::array<TPopis, 3> vSouboru, std::mt19937& nahoda) {
  std::uniform_int_distribution<int> pozice(0, 2);
  const int d = pozice(nahoda);
  int e = pozice(nahoda);
  // Redraw until the places differ: each of the six orders then has the chance 1/3 * 1/2.
  while (e == d) e = pozice(nahoda);

  TZamichaneOdpovedi v;
  v.SpravnaOdpoved = d;
  v.Popis[static_cast<size_t>(d)] = std::move(vSouboru[0]);
  v.Popis[static_cast<size_t>(e)] = std::move(vSouboru[1]);
  v.Popis[static_cast<size_t>(3 - d - e)] = std::move(vSouboru[2]);
  return v;
}

}  // namespace kvizel
