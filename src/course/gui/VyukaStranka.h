#pragma once

#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>

#include "course/gui/StrankaOtazky.h"

namespace kvizel {

// The learning screen tbiOtazky: group name, the rating bar, one page per question, the pager.
class TOtazkyStranka : public QWidget {
  Q_OBJECT
 public:
  explicit TOtazkyStranka(QWidget* rodic = nullptr);

  QToolButton* btnZpetNaSkupiny = nullptr;
  QLabel* lblSkupinaNadpis = nullptr;
  QWidget* rctHodnoceni = nullptr;
  QLabel* lblOdpovedSpravne = nullptr;
  QLabel* lblUspesnost = nullptr;
  QLabel* lblOdpovedSpatne = nullptr;
  QStackedWidget* tbcOtazky = nullptr;
  QToolButton* btnVyukaPrev = nullptr;
  QLabel* lblPoradiOtazky = nullptr;
  QToolButton* btnVyukaNext = nullptr;
  TSluzbyStranky Sluzby;
};

// A crimson bar at the bottom: previous, the question counter, next.
QWidget* VytvorSpodniListu(QWidget* rodic, const QString& jmenoPrev, const QString& jmenoPoradi,
                           const QString& jmenoNext, QToolButton** prev, QLabel** poradi,
                           QToolButton** next);

}  // namespace kvizel
