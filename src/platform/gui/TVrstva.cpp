#include "platform/gui/TVrstva.h"

#include <QEvent>
#include <QPainter>

namespace kvizel {

TVrstva::TVrstva(QWidget* parent, bool blokujici) : QWidget(parent), blokujici_(blokujici) {
  setAttribute(Qt::WA_TransparentForMouseEvents, !blokujici);
  parent->installEventFilter(this);
  setGeometry(parent->rect());
  hide();
}

bool TVrstva::eventFilter(QObject* o, QEvent* e) {
  if (o == parent() && e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  return false;
}

void TVrstva::paintEvent(QPaintEvent*) {
  // A blocking layer dims the window slightly so the user sees that the page waits.
  if (!blokujici_) return;
  QPainter p(this);
  p.fillRect(rect(), QColor(0, 0, 0, 40));
}

}  // namespace kvizel
