#pragma once

#include <QLabel>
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
  QWidget* tbcOtazky = nullptr;  // the pager's page area
  TListOtazky* List = nullptr;   // the sheet of the question on show
  QToolButton* btnVyukaPrev = nullptr;
  QLabel* lblPoradiOtazky = nullptr;
  QToolButton* btnVyukaNext = nullptr;
  TSluzbyListu Sluzby;  // set by learning before the first group opens
};

}  // namespace kvizel
