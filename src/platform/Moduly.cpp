/*
 * Resolves a plug-in function, loading each module's library once under a process-wide lock. The
 * library is searched for beside the program, then in the relative plug-in folder, then in the
 * build folder.
 */
#include "platform/Moduly.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <map>
#include <memory>
#include <mutex>

namespace kvizel {

QFunctionPointer FunkceModulu(const QString& modul, const char* funkce, QString* chyba) {
  static std::mutex zamek;
  static std::map<QString, std::unique_ptr<QLibrary>> nactene;
  const std::lock_guard<std::mutex> z(zamek);
  // The map entry is created on first request; a failed load is cached and never retried.
  std::unique_ptr<QLibrary>& knihovna = nactene[modul];
  if (!knihovna) {
    const QString program = QCoreApplication::applicationDirPath();
    const QStringList adresare{program,
                               QDir(program).filePath(QStringLiteral(KVIZEL_MODULY_RELATIVNE)),
                               QStringLiteral(KVIZEL_MODULY_SESTAVENI)};
    for (const QString& a : adresare) {
      const QString cesta = QDir(a).filePath(modul + QStringLiteral(".so"));
      if (!QFileInfo::exists(cesta)) continue;
      knihovna = std::make_unique<QLibrary>(cesta);
      break;
    }
    // When no file is found, the bare name lets QLibrary search its own default locations.
    if (!knihovna) knihovna = std::make_unique<QLibrary>(modul);
    knihovna->load();
  }
  if (!knihovna->isLoaded()) {
    if (chyba)
      *chyba = QStringLiteral("Modul %1 nelze načíst: %2").arg(modul, knihovna->errorString());
    return nullptr;
  }
  const QFunctionPointer f = knihovna->resolve(funkce);
  if (!f && chyba)
    *chyba = QStringLiteral("Modul %1 nemá funkci %2.").arg(modul, QString::fromLatin1(funkce));
  return f;
}

}  // namespace kvizel
