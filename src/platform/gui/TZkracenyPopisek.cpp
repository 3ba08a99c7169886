/*
 * Paints the label's plain text itself on one line, cut off with an ellipsis at the right to fit
 * the contents width, with an optional offset shadow. The size hints let layouts squeeze it to
 * zero width, and a tooltip with the full text appears only when the text is cut.
 */
#include "platform/gui/TZkracenyPopisek.h"

#include <QEvent>
#include <QPainter>
#include <QToolTip>

namespace kvizel {

TZkracenyPopisek::TZkracenyPopisek(const QString& text, QWidget* rodic) : QLabel(text, rodic) {
  setTextFormat(Qt::PlainText);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize TZkracenyPopisek::minimumSizeHint() const {
  return {0, fontMetrics().height()};
}

QSize TZkracenyPopisek::sizeHint() const {
  return {fontMetrics().horizontalAdvance(text()), fontMetrics().height()};
}

void TZkracenyPopisek::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = contentsRect();
  const QString zkraceny = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
  if (stin_.isValid()) {
    p.setPen(stin_);
    p.drawText(r.translated(1, 1), int(alignment()) | Qt::TextSingleLine, zkraceny);
  }
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(r, int(alignment()) | Qt::TextSingleLine, zkraceny);
}

bool TZkracenyPopisek::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    // Decided on each tooltip request, so a resize since the last hover is taken into account.
    if (fontMetrics().horizontalAdvance(text()) > contentsRect().width())
      setToolTip(text());
    else
      setToolTip(QString());
  }
  return QLabel::event(e);
}

}  // namespace kvizel
