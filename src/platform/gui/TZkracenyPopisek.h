#pragma once

#include <QLabel>

namespace kvizel {

// A one-line heading that ends in "…" when the bar is too narrow for it; text() keeps the
// whole text and the tooltip shows it.
class TZkracenyPopisek : public QLabel {
  Q_OBJECT
 public:
  explicit TZkracenyPopisek(const QString& text, QWidget* rodic = nullptr);
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;
  // A shadow one pixel below and right of the text; none while the colour is invalid.
  void setStin(const QColor& barva) {
    stin_ = barva;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override;
  bool event(QEvent* e) override;

 private:
  QColor stin_;
};

}  // namespace kvizel
