/*
 * Fuzzes the course readers: the bytes become both the content file and the wrong-answer file of a
 * course directory, then the header, each of three groups with and without wrong answers, a chosen
 * question list and the wrong-answer writer run on them.
 */
#include <cstdint>

#include "Soubor.h"
#include "course/ChybneOdpovedi.h"
#include "course/CteniKurzu.h"

using namespace kvizel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  if (velikost > NejvetsiVstupFuzzeru) return 0;
  static TFuzzSoubor soubor;
  // The same bytes as the content file and as the wrong-answer file.
  soubor.Zapis(QStringLiteral("kt/otazky.xml"), data, velikost);
  soubor.Zapis(QStringLiteral("kt/otazky_err.xml"), data, velikost);
  const QString adresar = soubor.adresar.path() + QStringLiteral("/kt/");
  const THlavickaKurzu h = NactiHlavickuKurzu(adresar);
  for (int skupina = 0; skupina < 3; ++skupina) {
    NactiOtazkySkupiny(adresar, skupina, false);
    // Rewritten before each wrong-answer read, so it starts from the fuzzed bytes whatever an
    // earlier call left there.
    soubor.Zapis(QStringLiteral("kt/otazky_err.xml"), data, velikost);
    NactiOtazkySkupiny(adresar, skupina, true);
  }
  NactiVybraneOtazky(adresar, {{0, 0}, {0, 1}, {1, 0}, {2, 5}});
  soubor.Zapis(QStringLiteral("kt/otazky_err.xml"), data, velikost);
  UlozChybneOdpovedi(adresar + QStringLiteral("otazky_err.xml"), 1, {QStringLiteral("7")});
  return 0;
}
