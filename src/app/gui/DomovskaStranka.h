#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>

#include "platform/gui/TZaoblenyPanel.h"

namespace kvizel {

// A home tile: a 100 x 100 picture with a bold label below; the whole tile is one click target.
class TDlazdice : public QWidget {
  Q_OBJECT
 public:
  TDlazdice(QWidget* rodic, const QString& jmeno, const QString& jmenoObrazku,
            const QString& jmenoPopisku, const QString& ikona, const QString& text);
  QLabel* Obrazek = nullptr;
  QLabel* Popisek = nullptr;

 Q_SIGNALS:
  void klik();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;
  void paintEvent(QPaintEvent*) override;

 private:
  static constexpr qreal Slabe = 0.35;  // a disabled tile's opacity
  QPixmap ikona_;
  QPixmap slabaIkona_;
};

// The home page tbiMain: title bar, description, the measuring label, four tiles, course version.
class TDomovskaStranka : public QWidget {
  Q_OBJECT
 public:
  explicit TDomovskaStranka(QWidget* rodic = nullptr);

  TZaoblenyPanel* rctMain = nullptr;
  QLabel* lblNazevAplikace = nullptr;
  QToolButton* btnMenu = nullptr;
  QToolButton* btnPrehled = nullptr;  // the overview (H)
  QScrollArea* vsbUvod = nullptr;
  QLabel* lblPopisAplikace = nullptr;
  QLabel* lblTest = nullptr;
  QWidget* gplUvod = nullptr;
  TDlazdice* layUvodVyuka = nullptr;
  TDlazdice* layUvodTest = nullptr;
  TDlazdice* layUvodPrilohy = nullptr;
  TDlazdice* layUvodNavod = nullptr;
  QLabel* lblVerzeDokumentu = nullptr;
};

}  // namespace kvizel
