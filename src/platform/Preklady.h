#pragma once

class QCoreApplication;

namespace kvizel {

// The program speaks Czech whatever the system's language: numbers in the Czech form
// ("33,33 %") and Qt's own dialogs (the printer dialog, the buttons of the name box) in Czech.
// Missing translation files leave those dialogs in English; nothing fails.
void NactiCeskePreklady(QCoreApplication& aplikace);

}  // namespace kvizel
