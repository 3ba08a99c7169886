#pragma once

#include <QTimer>
#include <QWidget>

namespace kvizel {

// Busy indicator: a turning arc. Turns only while active and visible.
class TSpinner : public QWidget {
  Q_OBJECT
 public:
  explicit TSpinner(QWidget* parent = nullptr);
  void setAktivni(bool aktivni);
  bool Aktivni() const { return aktivni_; }
  QSize sizeHint() const override { return {32, 32}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QTimer casovac_;
  int uhel_ = 0;
  bool aktivni_ = false;
};

}  // namespace kvizel
