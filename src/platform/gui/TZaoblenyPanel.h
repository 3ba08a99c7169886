#pragma once

#include <QWidget>

namespace kvizel {

// A filled box with rounded corners: bars, rows, answer boxes and buttons are drawn with it.
// A clickable box emits klik() on a left-button release inside it.
class TZaoblenyPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TZaoblenyPanel(QWidget* parent = nullptr, QRgb vypln = 0xFFFFFFFF, qreal polomer = 0);

  void setVypln(QRgb argb);
  QRgb Vypln() const { return vypln_; }  // light value, whatever the look
  QRgb ZobrazenaVypln() const;           // as painted in the current look
  void setPolomer(qreal polomer);
  void setOkraj(QRgb argb, qreal sirka);
  void setPruhlednost(qreal pruhlednost);  // 0..1 of the fill
  void setStin(bool stin);
  void setKlikaci(bool klikaci);  // hand cursor and klik()

 Q_SIGNALS:
  void klik();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  QRgb vypln_;
  qreal polomer_;
  QRgb okraj_ = 0;
  qreal sirkaOkraje_ = 0;
  qreal pruhlednost_ = 1;
  bool stin_ = false;
  bool klikaci_ = false;
  bool stisknuto_ = false;
};

}  // namespace kvizel
