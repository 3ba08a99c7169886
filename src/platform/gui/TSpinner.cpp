/*
 * A timer that setAktivni starts and stops turns the arc's angle; an inactive spinner paints
 * nothing.
 */
#include "platform/gui/TSpinner.h"

#include <QPainter>

#include "platform/gui/Vzhled.h"

namespace kvizel {

TSpinner::TSpinner(QWidget* parent) : QWidget(parent) {
  setFixedSize(sizeHint());
  casovac_.setInterval(40);
  connect(&casovac_, &QTimer::timeout, this, [this] {
    // 12° per 40 ms tick gives a full turn in 30 ticks, 1.2 seconds.
    uhel_ = (uhel_ + 12) % 360;
    update();
  });
}

void TSpinner::setAktivni(bool aktivni) {
  aktivni_ = aktivni;
  if (aktivni)
    casovac_.start();
  else
    casovac_.stop();
  update();
}

void TSpinner::paintEvent(QPaintEvent*) {
  if (!aktivni_) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
  p.setPen(QPen(QColor::fromRgba(BarvaVyplne(0xFFD0D8E0)), 4));
  p.drawEllipse(r);
  p.setPen(QPen(QColor::fromRgba(BarvaPisma(barvy::SteelBlue)), 4, Qt::SolidLine, Qt::RoundCap));
  // Angles are in sixteenths of a degree; a start of −uhel_ moves the 100° arc clockwise.
  p.drawArc(r, -uhel_ * 16, 100 * 16);
}

}  // namespace kvizel
