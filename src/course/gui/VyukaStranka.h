#pragma once

#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>

#include "course/gui/ListOtazky.h"
#include "platform/gui/Pager.h"

namespace kvizel {

// The learning screen tbiOtazky: group name, the rating bar, one sheet per question, the pager.
class TVyukaStranka : public QWidget {
  Q_OBJECT
 public:
  explicit TVyukaStranka(QWidget* rodic = nullptr);

  QToolButton* btnZpetNaSkupiny = nullptr;
  QLabel* lblSkupinaNadpis = nullptr;
  QWidget* rctHodnoceni = nullptr;
  QLabel* lblOdpovedSpravne = nullptr;
  QLabel* lblUspesnost = nullptr;
  QLabel* lblOdpovedSpatne = nullptr;
  TPager* Pager = nullptr;
  QStackedWidget* tbcOtazky = nullptr;  // the pager's pages
  QToolButton* btnVyukaPrev = nullptr;
  QLabel* lblPoradiOtazky = nullptr;
  QToolButton* btnVyukaNext = nullptr;
  TSluzbyListu Sluzby;
};

}  // namespace kvizel
