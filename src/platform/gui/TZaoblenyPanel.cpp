/*
 * Paints a rounded box whose fill, border, opacity, shadow and focus ring come from its setters,
 * each of which repaints; colours pass through BarvaVyplne so the current look applies. A
 * clickable box emits klik() on a left press followed by a release inside it, or on Space or Enter
 * while focused and enabled. Focus changes repaint for the dashed ring, and enabling or disabling
 * a clickable box regreys its child labels' captions.
 */
#include "platform/gui/TZaoblenyPanel.h"

#include "platform/gui/Vzhled.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace kvizel {

TZaoblenyPanel::TZaoblenyPanel(QWidget* parent, QRgb vypln, qreal polomer)
    : QWidget(parent), vypln_(vypln), polomer_(polomer) {
  setAttribute(Qt::WA_StyledBackground, false);
}

void TZaoblenyPanel::setVypln(QRgb argb) {
  if (vypln_ == argb) return;
  vypln_ = argb;
  update();
}

QRgb TZaoblenyPanel::ZobrazenaVypln() const {
  return BarvaVyplne(vypln_);
}

void TZaoblenyPanel::setPolomer(qreal polomer) {
  polomer_ = polomer;
  update();
}

void TZaoblenyPanel::setOkraj(QRgb argb, qreal sirka) {
  okraj_ = argb;
  sirkaOkraje_ = sirka;
  update();
}

void TZaoblenyPanel::setPruhlednost(qreal pruhlednost) {
  pruhlednost_ = pruhlednost;
  update();
}

void TZaoblenyPanel::setStin(bool stin) {
  stin_ = stin;
  update();
}

void TZaoblenyPanel::setKlikaci(bool klikaci) {
  klikaci_ = klikaci;
  setCursor(klikaci ? Qt::PointingHandCursor : Qt::ArrowCursor);
  // Whatever the mouse can press, Tab and Space or Enter can press too.
  setFocusPolicy(klikaci ? Qt::TabFocus : Qt::NoFocus);
}

void TZaoblenyPanel::keyPressEvent(QKeyEvent* e) {
  const int k = e->key();
  if (klikaci_ && (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter)) {
    e->accept();
    // The key is accepted even when disabled, so it doesn't pass to the parent; only an enabled
    // box emits.
    if (isEnabled()) Q_EMIT klik();
    return;
  }
  QWidget::keyPressEvent(e);
}

void TZaoblenyPanel::focusInEvent(QFocusEvent* e) {
  update();
  QWidget::focusInEvent(e);
}

void TZaoblenyPanel::focusOutEvent(QFocusEvent* e) {
  update();
  QWidget::focusOutEvent(e);
}

void TZaoblenyPanel::changeEvent(QEvent* e) {
  // A disabled button's caption greys with its box; the captions set one colour for every
  // state, so the disabled one is set here from the active one.
  if (e->type() == QEvent::EnabledChange && klikaci_) {
    for (QLabel* l : findChildren<QLabel*>()) {
      QPalette pal = l->palette();
      const QColor c = pal.color(QPalette::Active, QPalette::WindowText);
      pal.setColor(QPalette::Disabled, QPalette::WindowText,
                   QColor(c.red(), c.green(), c.blue(), 110));
      l->setPalette(pal);
    }
  }
  QWidget::changeEvent(e);
}

void TZaoblenyPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset puts a 1-pixel outline on whole pixels.
  QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (stin_) {
    // A soft shadow below and right of the box, drawn as a few widening translucent outlines.
    r.adjust(0, 0, -3, -3);
    // The box shrinks by 3 to make room, and three copies offset by 3, 2 and 1 pixels at alpha 18
    // each stack, so the shadow is darkest next to the box and fades outward.
    for (int i = 3; i >= 1; --i) {
      QPainterPath stin;
      stin.addRoundedRect(r.translated(i, i), polomer_, polomer_);
      p.fillPath(stin, QColor(0, 0, 0, 18));
    }
  }
  QPainterPath cesta;
  cesta.addRoundedRect(r, polomer_, polomer_);
  QColor barva = QColor::fromRgba(BarvaVyplne(vypln_));
  if (!isEnabled() && klikaci_) {
    // washed out and nearly grey: plainly not pressable on any bar
    barva = QColor::fromHsvF(barva.hsvHueF(), barva.hsvSaturationF() * 0.3, barva.valueF() * 0.85,
                             barva.alphaF() * 0.6);
  }
  // Opacity multiplies the fill's own alpha: 0.5 on an opaque fill gives 50%. The border and the
  // ring stay as they are.
  barva.setAlphaF(barva.alphaF() * pruhlednost_);
  p.fillPath(cesta, barva);
  if (sirkaOkraje_ > 0) {
    p.setPen(QPen(QColor::fromRgba(BarvaVyplne(okraj_)), sirkaOkraje_));
    p.drawPath(cesta);
  }
  if (klikaci_ && hasFocus()) {
    QPainterPath ramecek;
    // Inset 2 with the radius shrunk to match, clamped so a square box gets no negative radius.
    ramecek.addRoundedRect(r.adjusted(2, 2, -2, -2), std::max<qreal>(0, polomer_ - 2),
                           std::max<qreal>(0, polomer_ - 2));
    p.setPen(QPen(QColor::fromRgba(BarvaVyplne(0xFF1E5A96)), 2, Qt::DashLine));
    p.drawPath(ramecek);
  }
}

void TZaoblenyPanel::mousePressEvent(QMouseEvent* e) {
  if (klikaci_ && e->button() == Qt::LeftButton) {
    // Remembered so that a release counts only after a press that started here.
    stisknuto_ = true;
    e->accept();
    return;
  }
  QWidget::mousePressEvent(e);
}

void TZaoblenyPanel::mouseReleaseEvent(QMouseEvent* e) {
  if (klikaci_ && e->button() == Qt::LeftButton && stisknuto_) {
    stisknuto_ = false;
    e->accept();
    // A release outside drops the press without klik(), letting the user cancel by dragging off.
    if (rect().contains(e->position().toPoint())) Q_EMIT klik();
    return;
  }
  QWidget::mouseReleaseEvent(e);
}

}  // namespace kvizel
