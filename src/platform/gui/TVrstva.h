#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

namespace kvizel {

// A full-window layer over the pages: it follows its parent's size. A blocking layer takes
// every click; a pass-through layer (the toast) lets clicks reach the page beneath.
class TVrstva : public QWidget {
  Q_OBJECT
 public:
  explicit TVrstva(QWidget* parent, bool blokujici = true);
  // A soft shadow under `box` (a child of the layer), drawn by the layer from an image made
  // once per box size: no blur on every repaint.
  void setStin(QWidget* box, qreal polomerRohu, int rozmazani, QPoint posun, QColor barva);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void paintEvent(QPaintEvent*) override;

 private:
  bool blokujici_;
  QPointer<QWidget> box_;
  qreal polomerRohu_ = 0;
  int rozmazani_ = 0;
  QPoint posun_;
  QColor barvaStinu_;
  QImage stin_;          // blurred at reduced size, drawn scaled up
  QSize stinPro_;        // the box, in device pixels, that stin_ was made for
  qreal stinPomer_ = 0;  // and the device pixel ratio
};

// The blurred shadow of a rounded box of `box` size, `rozmazani` wider on every side, at a
// reduced size: it is drawn scaled up to box plus blur, as a soft shadow has no detail to lose.
QImage ZmensenyStin(QSize box, qreal polomerRohu, int rozmazani, QColor barva);
// The blurred shadow of an Alpha8 shape that has room for the blur around it.
QImage RozmazStin(const QImage& tvar, int rozmazani, QColor barva);

}  // namespace kvizel
