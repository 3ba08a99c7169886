#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

#include "course/gui/ListOtazky.h"
#include "platform/gui/Pager.h"

namespace kvizel {

// tbiTest: the running test (and its review): remaining time, pages, the question counter.
class TTestStranka : public QWidget {
  Q_OBJECT
 public:
  explicit TTestStranka(QWidget* rodic = nullptr);
  QToolButton* btnUkoncitTest = nullptr;
  QLabel* lblTestNadpis = nullptr;
  QLabel* lblDobaTestu = nullptr;
  QProgressBar* pbTest = nullptr;
  TPager* Pager = nullptr;
  QWidget* tbcTest = nullptr;   // the pager's page area
  TListOtazky* List = nullptr;  // the sheet of the question on show
  QToolButton* btnTestPrev = nullptr;
  QLabel* lblPoradiTestoveOtazky = nullptr;
  QToolButton* btnTestNext = nullptr;
  TSluzbyListu Sluzby;
};

}  // namespace kvizel
