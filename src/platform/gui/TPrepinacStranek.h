#pragma once

#include <QStackedWidget>

namespace kvizel {

// The window's page control. A stacked widget asks every page for its size hints, which lays
// out the text of all pages before the first frame; this one asks only the page on show, so a
// page costs its layout when it is first shown.
class TPrepinacStranek : public QStackedWidget {
  Q_OBJECT
 public:
  explicit TPrepinacStranek(QWidget* rodic = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
};

}  // namespace kvizel
