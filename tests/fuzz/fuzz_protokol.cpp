/*
 * Fuzzes the protocol reader: bytes that read as a protocol are saved and read again, and a failed
 * reread or a changed name or question count traps.
 */
#include <cstdint>

#include "Soubor.h"
#include "protocol/Protokol.h"

using namespace kvizel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  if (velikost > NejvetsiVstupFuzzeru) return 0;
  static TFuzzSoubor soubor;
  const QString cesta = soubor.Zapis(QStringLiteral("KvizelProtokol.xml"), data, velikost);
  TProtokol p;
  if (!NactiProtokol(cesta, p)) return 0;
  // A protocol that reads must survive its own round trip.
  UlozProtokol(cesta, p);
  TProtokol znovu;
  if (!NactiProtokol(cesta, znovu) || znovu.Jmeno != p.Jmeno ||
      znovu.Otazky.size() != p.Otazky.size())
    __builtin_trap();
  return 0;
}
