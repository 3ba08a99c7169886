#pragma once

#include <QLabel>

#include "platform/gui/TVrstva.h"
#include "platform/gui/TZaoblenyPanel.h"

namespace kvizel {

// rctMsgBox: asks before a test with unanswered questions is ended.
class TMsgBoxPanel : public TVrstva {
  Q_OBJECT
 public:
  explicit TMsgBoxPanel(QWidget* okno);
  QLabel* lblMsgBoxNadpis = nullptr;
  QLabel* lblMsgBoxText = nullptr;
  TZaoblenyPanel* btnMsgUkoncitTest = nullptr;
  TZaoblenyPanel* btnMsgPokracovatTest = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace kvizel
