#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Inputs up to 1 MB: enough for every file format's structure, small enough for many runs.
inline constexpr size_t NejvetsiVstupFuzzeru = 1 << 20;

// The fuzzed bytes as a file in a directory of their own, as the readers expect them.
struct TFuzzSoubor {
  QTemporaryDir adresar;
  QString Zapis(const QString& jmeno, const uint8_t* data, size_t velikost) {
    const QString cesta = adresar.filePath(jmeno);
    QDir().mkpath(QFileInfo(cesta).path());
    QFile f(cesta);
    if (f.open(QIODevice::WriteOnly))
      f.write(reinterpret_cast<const char*>(data), qint64(velikost));
    return cesta;
  }
};
