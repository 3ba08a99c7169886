#include <algorithm>
#include <cstdint>

#include "Soubor.h"
#include "attachments/Navod.h"
#include "attachments/Prilohy.h"
#include "attachments/RozlozeniTabulky.h"

using namespace kvizel;

namespace {

// Every letter as wide as the font size, every line twice as high: the layout's own
// arithmetic is what is fuzzed, not a font.
class TPevneMeridlo : public TMeridloTextu {
 public:
  double SirkaBezZalomeni(const QString& text, bool, int velikost) const override {
    return double(text.size()) * velikost;
  }
  double VyskaBezZalomeni(const QString&, bool, int velikost) const override {
    return 2.0 * velikost;
  }
  double VyskaZalomena(const QString& text, bool, int velikost, double sirka) const override {
    const double radku = std::max(1.0, double(text.size()) * velikost / std::max(1.0, sirka));
    return 2.0 * velikost * radku;
  }
};

void Rozloz(const TCteniTabulky& tabulka) {
  if (!tabulka.Uspech) return;
  static const TPevneMeridlo meridlo;
  for (int velikost : {2, 18, 100}) RozlozTabulku(tabulka.Popis, meridlo, velikost);
}

}  // namespace

// The attachment list, a table by id and the guide, from any bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  if (velikost > NejvetsiVstupFuzzeru) return 0;
  const QByteArray bajty(reinterpret_cast<const char*>(data), qsizetype(velikost));
  const TCteniSeznamuPriloh seznam = NactiSeznamPrilohText(bajty);
  if (seznam.Uspech)
    for (const auto& polozka : seznam.Polozky) Rozloz(NactiTabulkuText(bajty, polozka.ID));
  Rozloz(NactiTabulkuText(bajty, 0));
  NactiNavodText(bajty);
  return 0;
}
