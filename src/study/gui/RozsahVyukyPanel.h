#pragma once

#include <QLabel>

#include "platform/gui/TVrstva.h"
#include "platform/gui/TZaoblenyPanel.h"

namespace kvizel {

// rctRozsahVyuky: all questions or only the wrongly answered ones.
class TRozsahVyukyPanel : public TVrstva {
  Q_OBJECT
 public:
  explicit TRozsahVyukyPanel(QWidget* okno);
  QLabel* lblOpakovaniNadpis = nullptr;
  QLabel* lblOpakovaniText1 = nullptr;
  QLabel* lblOpakovaniText2 = nullptr;
  TZaoblenyPanel* btnOpakovaniChybneOtazky = nullptr;   // tag 1
  TZaoblenyPanel* btnOpakovaniVsechnyOtazky = nullptr;  // tag 0

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace kvizel
