#include "platform/gui/Posuv.h"

#include <QPointer>

#include "platform/gui/PrvniZobrazeni.h"

namespace kvizel {

void VlozDoPosuvu(QScrollArea* oblast, QWidget* obsah) {
  if (oblast->isVisible()) {
    oblast->setWidget(obsah);
    return;
  }
  // Not hidden, so its widgets count as visible within the page as they will be.
  obsah->setParent(oblast);
  PriPrvnimZobrazeni(oblast, [oblast, obsah = QPointer<QWidget>(obsah)] {
    if (obsah && !oblast->widget()) oblast->setWidget(obsah);
  });
}

}  // namespace kvizel
