#pragma once

#include <QAbstractButton>

namespace kvizel {

// An on/off switch drawn as a sliding knob, as touch users know it.
class TPrepinac : public QAbstractButton {
  Q_OBJECT
 public:
  explicit TPrepinac(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {56, 32}; }

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace kvizel
