#include "platform/Preklady.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kvizel {

void NactiCeskePreklady(QCoreApplication& aplikace) {
  const QString adresar = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const char* balik : {"qtbase", "qtmultimedia"}) {
    auto* preklad = new QTranslator(&aplikace);
    if (preklad->load(QLocale(QLocale::Czech), QString::fromLatin1(balik), QStringLiteral("_"),
                      adresar))
      QCoreApplication::installTranslator(preklad);
    else
      delete preklad;
  }
}

}  // namespace kvizel
