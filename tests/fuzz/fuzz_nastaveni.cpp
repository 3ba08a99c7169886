/*
 * Fuzzes the settings file: any bytes are read, the result saved and read back, and a differing
 * course, font size, repetition flag or window width traps.
 */
#include <cstdint>

#include "Soubor.h"
#include "app/Nastaveni.h"

using namespace kvizel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  if (velikost > NejvetsiVstupFuzzeru) return 0;
  static TFuzzSoubor soubor;
  const QString cesta = soubor.Zapis(QStringLiteral("App.Config"), data, velikost);
  TNastaveni n;
  TRozmeryOkna o;
  NactiNastaveniZeSouboru(cesta, n, o);
  // Whatever was read must be written back and read again the same.
  soubor.Zapis(QStringLiteral("App.Config"), data, velikost);
  UlozNastaveniDoSouboru(cesta, n, o);
  TNastaveni znovu;
  TRozmeryOkna oz;
  NactiNastaveniZeSouboru(cesta, znovu, oz);
  if (znovu.VybranyKurz != n.VybranyKurz || znovu.FontSize != n.FontSize ||
      znovu.Opakovani != n.Opakovani || oz.SirkaApp != o.SirkaApp)
    __builtin_trap();
  return 0;
}
