#pragma once

#include <QTimer>
#include <QWidget>

namespace kvizel {

// Busy indicator: a ring of sectors with a bright one running round.
class TAniKolecko : public QWidget {
  Q_OBJECT
 public:
  explicit TAniKolecko(QWidget* rodic = nullptr);
  void Spust() { casovac_.start(); }
  void Zastav() { casovac_.stop(); }
  QSize sizeHint() const override { return {72, 72}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  static constexpr int PocetVysecu = 12;
  QTimer casovac_;
  int krok_ = 0;
};

}  // namespace kvizel
