/*
 * Builds a question record from the file's fields and lets ZamichejOdpovedi place the answers at
 * random, taking the correct answer's screen position from it.
 */
#include "course/NovaOtazka.h"

#include "course/ZamichejOdpovedi.h"

namespace kvizel {

TOtazka VytvorOtazku(int skupina, QString cislo, TPopis popis, int cisloObrazku,
                     std::array<TPopis, 3> odpovediVSouboru, bool chybna, std::mt19937& nahoda) {
  TOtazka q;
  q.Skupina = skupina;
  q.Cislo = std::move(cislo);
  q.Popis = std::move(popis);
  q.Vybrano = -1;
  q.ChybnaOdpoved = chybna;
  q.CisloObrazku = cisloObrazku;
  TZamichaneOdpovedi z = ZamichejOdpovedi(std::move(odpovediVSouboru), nahoda);
  q.SpravnaOdpoved = z.SpravnaOdpoved;
  // Only the texts are set, so each answer keeps null box pointers and the neutral colour.
  for (size_t i = 0; i < 3; ++i) q.Odpoved[i].Popis = std::move(z.Popis[i]);
  return q;
}

}  // namespace kvizel
