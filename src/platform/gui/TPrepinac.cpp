/*
 * Paints a checkable button as a sliding switch: a track that is grey when off and steel blue when
 * checked, a white knob on the side matching the state, and a dotted ring while focused.
 */
#include "platform/gui/TPrepinac.h"

#include <QPainter>

#include "platform/gui/Vzhled.h"

namespace kvizel {

TPrepinac::TPrepinac(QWidget* parent) : QAbstractButton(parent) {
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
  setFixedSize(sizeHint());
  setFocusPolicy(Qt::StrongFocus);
}

void TPrepinac::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF draha = QRectF(rect()).adjusted(2, 6, -2, -6);
  const qreal r = draha.height() / 2;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromRgba(BarvaVyplne(isChecked() ? barvy::SteelBlue : 0xFFBDBDBD)));
  p.drawRoundedRect(draha, r, r);
  // At the fixed 56×32 size the knob is 28 across, at x 2 when off and 56 − 28 − 2 = 26 when on.
  const qreal prumer = height() - 4;
  const qreal x = isChecked() ? width() - prumer - 2 : 2;
  p.setBrush(Qt::white);
  p.setPen(QPen(QColor(0, 0, 0, 40), 1));
  p.drawEllipse(QRectF(x, 2, prumer, prumer));
  if (hasFocus()) {
    p.setPen(QPen(QColor::fromRgba(BarvaPisma(barvy::SteelBlue)), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r + 4, r + 4);
  }
}

}  // namespace kvizel
