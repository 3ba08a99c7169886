#pragma once

#include <QLabel>

#include "platform/gui/TVrstva.h"
#include "platform/gui/TZaoblenyPanel.h"

namespace kvizel {

// rctInfoSkupina: the details of the selected group over the whole window.
class TInfoSkupinaPanel : public TVrstva {
  Q_OBJECT
 public:
  explicit TInfoSkupinaPanel(QWidget* okno);
  QLabel* lblNazevSkupiny = nullptr;
  QLabel* lblSkupina_PocetOtazek = nullptr;
  QLabel* lblSkupina_PocetChyb = nullptr;
  QLabel* lblSkupina_OtazekVTestu = nullptr;
  TZaoblenyPanel* rctInfoSkupinaOK = nullptr;
  QLabel* lblSkupinaOK = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace kvizel
