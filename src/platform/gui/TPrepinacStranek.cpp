/*
 * Sizes the stack from the current page only, leaving hidden pages unmeasured.
 */
#include "platform/gui/TPrepinacStranek.h"

namespace kvizel {

TPrepinacStranek::TPrepinacStranek(QWidget* rodic) : QStackedWidget(rodic) {
  // The window's size follows the page on show.
  connect(this, &QStackedWidget::currentChanged, this, [this] { updateGeometry(); });
}

QSize TPrepinacStranek::sizeHint() const {
  const QWidget* s = currentWidget();
  // A page's minimum size wins over a smaller hint; with no pages the stacked widget's own hint is
  // used.
  return s ? s->sizeHint().expandedTo(s->minimumSize()) : QStackedWidget::sizeHint();
}

QSize TPrepinacStranek::minimumSizeHint() const {
  const QWidget* s = currentWidget();
  return s ? s->minimumSizeHint().expandedTo(s->minimumSize()) : QStackedWidget::minimumSizeHint();
}

}  // namespace kvizel
