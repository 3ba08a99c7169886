// Replays stored fuzz inputs through a target's entry point, so that every input that once
// found a fault is checked in each normal test run, with any compiler.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

#include "Soubor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost);

int main(int argc, char** argv) {
  int prehrano = 0;
  for (int i = 1; i < argc; ++i) {
    QStringList soubory;
    const QString cesta = QString::fromLocal8Bit(argv[i]);
    if (QFileInfo(cesta).isDir()) {
      QDirIterator it(cesta, QDir::Files, QDirIterator::Subdirectories);
      while (it.hasNext()) soubory << it.next();
    } else {
      soubory << cesta;
    }
    soubory.sort();
    for (const QString& s : soubory) {
      QFile f(s);
      if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "nelze otevřít %s\n", qPrintable(s));
        return 1;
      }
      const QByteArray obsah = f.read(NejvetsiVstupFuzzeru);
      LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(obsah.constData()),
                             size_t(obsah.size()));
      ++prehrano;
    }
  }
  std::printf("přehráno vstupů: %d\n", prehrano);
  return prehrano > 0 ? 0 : 1;
}
