#pragma once

#include <QWidget>

namespace kvizel {

// A full-window layer over the pages: it follows its parent's size. A blocking layer takes
// every click; a pass-through layer (the toast) lets clicks reach the page beneath.
class TVrstva : public QWidget {
  Q_OBJECT
 public:
  explicit TVrstva(QWidget* parent, bool blokujici = true);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void paintEvent(QPaintEvent*) override;

 private:
  bool blokujici_;
};

}  // namespace kvizel
