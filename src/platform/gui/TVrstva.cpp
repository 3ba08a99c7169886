#include "platform/gui/TVrstva.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace kvizel {

namespace {

// One pass of a box blur over the alpha channel, along rows (or columns when `svisle`).
void RozmazPruchod(std::vector<int>& a, int w, int h, int r, bool svisle) {
  const int delka = svisle ? h : w, pocet = svisle ? w : h;
  std::vector<int> radek(static_cast<size_t>(delka));
  for (int j = 0; j < pocet; ++j) {
    const auto Bod = [&](int i) -> int& {
      return svisle ? a[size_t(i) * size_t(w) + size_t(j)] : a[size_t(j) * size_t(w) + size_t(i)];
    };
    for (int i = 0; i < delka; ++i) radek[size_t(i)] = Bod(i);
    int soucet = 0;
    for (int i = -r; i <= r; ++i) soucet += i >= 0 && i < delka ? radek[size_t(i)] : 0;
    for (int i = 0; i < delka; ++i) {
      Bod(i) = soucet / (2 * r + 1);
      const int ven = i - r, dovnitr = i + r + 1;
      if (ven >= 0) soucet -= radek[size_t(ven)];
      if (dovnitr < delka) soucet += radek[size_t(dovnitr)];
    }
  }
}

}  // namespace

QImage ZmensenyStin(QSize box, qreal polomerRohu, int rozmazani, QColor barva) {
  const int w = box.width() + 2 * rozmazani, h = box.height() + 2 * rozmazani;
  // Blurred at a quarter of its size at most, which makes the first frame of a panel cheap.
  const int zmenseni = std::clamp(rozmazani / 4, 1, 4);
  const qreal k = 1.0 / zmenseni;
  QImage tvar((w + zmenseni - 1) / zmenseni, (h + zmenseni - 1) / zmenseni, QImage::Format_Alpha8);
  tvar.fill(0);
  {
    QPainter p(&tvar);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 255));
    p.drawRoundedRect(QRectF(rozmazani * k, rozmazani * k, box.width() * k, box.height() * k),
                      polomerRohu * k, polomerRohu * k);
  }
  return RozmazStin(tvar, std::max(1, rozmazani / zmenseni), barva);
}

QImage RozmazStin(const QImage& tvar, int rozmazani, QColor barva) {
  const int w = tvar.width(), h = tvar.height();
  std::vector<int> a(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) a[size_t(y) * size_t(w) + size_t(x)] = tvar.constScanLine(y)[x];
  // Three box passes each way come close to a Gaussian blur.
  const int r = std::max(1, rozmazani / 3);
  for (int i = 0; i < 3; ++i) {
    RozmazPruchod(a, w, h, r, false);
    RozmazPruchod(a, w, h, r, true);
  }
  QImage stin(w, h, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < h; ++y) {
    auto* radek = reinterpret_cast<QRgb*>(stin.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const int alfa = a[size_t(y) * size_t(w) + size_t(x)] * barva.alpha() / 255;
      radek[x] = qPremultiply(qRgba(barva.red(), barva.green(), barva.blue(), alfa));
    }
  }
  return stin;
}

TVrstva::TVrstva(QWidget* parent, bool blokujici) : QWidget(parent), blokujici_(blokujici) {
  setAttribute(Qt::WA_TransparentForMouseEvents, !blokujici);
  parent->installEventFilter(this);
  setGeometry(parent->rect());
  hide();
}

void TVrstva::setStin(QWidget* box, qreal polomerRohu, int rozmazani, QPoint posun, QColor barva) {
  box_ = box;
  polomerRohu_ = polomerRohu;
  rozmazani_ = rozmazani;
  posun_ = posun;
  barvaStinu_ = barva;
  stin_ = QImage();
  box->installEventFilter(this);
}

bool TVrstva::eventFilter(QObject* o, QEvent* e) {
  if (o == parent() && e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  if (o == box_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize)) update();
  return false;
}

void TVrstva::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // A blocking layer dims the window slightly so the user sees that the page waits.
  if (blokujici_) p.fillRect(rect(), QColor(0, 0, 0, 40));
  if (!box_ || !box_->isVisible() || box_->size().isEmpty()) return;
  const int okraj = rozmazani_;
  // Baked in the screen's pixels, so the shadow's edge stays smooth at 1.5 and 2.
  const qreal pomer = devicePixelRatio();
  const int okrajPx = qRound(okraj * pomer);
  const QSize box = box_->size() * pomer;
  if (stin_.isNull() || stinPro_ != box || stinPomer_ != pomer) {
    stin_ = ZmensenyStin(box, polomerRohu_ * pomer, okrajPx, barvaStinu_);
    stinPro_ = box;
    stinPomer_ = pomer;
  }
  // Scaled up as it is drawn: only the part a paint needs, never the whole image at full size.
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QSizeF velikost = QSizeF(box_->size()) + QSizeF(2 * okraj, 2 * okraj);
  p.drawImage(QRectF(box_->pos() - QPoint(okraj, okraj) + posun_, velikost), stin_);
}

}  // namespace kvizel
