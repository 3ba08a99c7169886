#pragma once

class QCoreApplication;

namespace kvizel {

// Qt's own dialogs (the printer dialog, the buttons of the name box) speak Czech like the rest
// of the program. Missing translation files leave them in English; nothing fails.
void NactiCeskePreklady(QCoreApplication& aplikace);

}  // namespace kvizel
