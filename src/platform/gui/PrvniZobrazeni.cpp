/*
 * Runs an action once, on a widget's first show, through an event filter owned by the widget that
 * removes itself before the action runs.
 */
#include "platform/gui/PrvniZobrazeni.h"

#include <QEvent>

namespace kvizel {

namespace {

class TPrvniZobrazeni : public QObject {
 public:
  TPrvniZobrazeni(QWidget* w, std::function<void()> akce) : QObject(w), akce_(std::move(akce)) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show) {
      // The filter comes off first, so a show triggered inside the action does not run it again.
      o->removeEventFilter(this);
      akce_();
      deleteLater();
    }
    // The show event always goes on to the widget.
    return false;
  }

 private:
  std::function<void()> akce_;
};

}  // namespace

void PriPrvnimZobrazeni(QWidget* w, std::function<void()> akce) {
  w->installEventFilter(new TPrvniZobrazeni(w, std::move(akce)));
}

}  // namespace kvizel
