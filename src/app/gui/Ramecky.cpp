/*
 * Creates the test page as a parentless widget with a fixed object name; the main window's page
 * control adopts it.
 */
#include "app/gui/Ramecky.h"

#include <QWidget>

namespace kvizel {

TRamecky::TRamecky(TSluzbyOkna&) {
  tbiTestovaciZalozka = new QWidget;
  tbiTestovaciZalozka->setObjectName(QStringLiteral("tbiTestovaciZalozka"));
}

}  // namespace kvizel
