#include <cstdint>

#include "Soubor.h"
#include "app/Nastaveni.h"
#include "service/Odpovedi.h"
#include "service/Pozadavky.h"
#include "service/SeznamSouboru.h"

using namespace kvizel;

// Replies and file lists come from the network: the catalogue and new-version parsers, the tag
// reader and the file-list reader take any bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  if (velikost > NejvetsiVstupFuzzeru) return 0;
  const QByteArray bajty(reinterpret_cast<const char*>(data), qsizetype(velikost));
  const QString text = QString::fromUtf8(bajty);

  TNastaveni n;
  VychoziNastaveni(n);
  if (NactiKatalog(text, n)) NaplanujObnovu(n);
  TNovaVerze v;
  NactiNovouVerzi(text, v);
  HodnotaTagu(QStringLiteral("<kurzy>"), QStringLiteral("</kurzy>"), text);
  Blok(QStringLiteral("<kt>"), QStringLiteral("</kt>"), text);

  const TSeznamSouboru seznam = CtiSeznamSouboru(bajty);
  // Whatever the list holds, what it accepts never leaves the package directory.
  if (seznam.Uspech)
    for (const QString& radek : seznam.Radky)
      if (!JePrazdnyRadek(radek) && !JeBezpecnyRadek(radek)) __builtin_trap();
  return 0;
}
