#include "course/NovaOtazka.h"

#include "course/ZamichejOdpovedi.h"

namespace kvizel {

TOtazka VytvorOtazku(int skupina, const QString& cislo, const QString& popis, int cisloObrazku,
                     const std::array<QString, 3>& odpovediVSouboru, bool chybna,
                     std::mt19937& nahoda) {
  TOtazka q;
  q.Skupina = skupina;
  q.Cislo = cislo;
  q.Popis = popis;
  q.Vybrano = -1;
  q.ChybnaOdpoved = chybna;
  q.CisloObrazku = cisloObrazku;
  const TZamichaneOdpovedi z = ZamichejOdpovedi(odpovediVSouboru, nahoda);
  q.SpravnaOdpoved = z.SpravnaOdpoved;
  for (size_t i = 0; i < 3; ++i) q.Odpoved[i].Popis = z.Popis[i];
  return q;
}

}  // namespace kvizel
