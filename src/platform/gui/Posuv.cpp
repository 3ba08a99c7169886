#include "platform/gui/Posuv.h"

#include <QEvent>
#include <QPointer>

namespace kvizel {

namespace {

class TOdlozenyObsah : public QObject {
 public:
  TOdlozenyObsah(QScrollArea* oblast, QWidget* obsah) : QObject(oblast), obsah_(obsah) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // The show event comes before the first frame; polishing would be too early, as the
    // window polishes every page when it is shown.
    if (e->type() == QEvent::Show) {
      auto* oblast = static_cast<QScrollArea*>(o);
      oblast->removeEventFilter(this);
      if (obsah_ && !oblast->widget()) oblast->setWidget(obsah_);
      deleteLater();
    }
    return false;
  }

 private:
  QPointer<QWidget> obsah_;
};

}  // namespace

void VlozDoPosuvu(QScrollArea* oblast, QWidget* obsah) {
  if (oblast->isVisible()) {
    oblast->setWidget(obsah);
    return;
  }
  // Not hidden, so its widgets count as visible within the page as they will be.
  obsah->setParent(oblast);
  oblast->installEventFilter(new TOdlozenyObsah(oblast, obsah));
}

}  // namespace kvizel
