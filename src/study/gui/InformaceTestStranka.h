#pragma once

#include <QLabel>
#include <QToolButton>

#include "platform/gui/TZaoblenyPanel.h"

namespace kvizel {

// tbiInformaceTest: the course's test rules and "Spustit test".
class TInformaceTestStranka : public QWidget {
  Q_OBJECT
 public:
  explicit TInformaceTestStranka(QWidget* rodic = nullptr);
  QToolButton* btnInfoTestZpet = nullptr;
  QLabel* lblPocetTestovychOtazek = nullptr;
  QLabel* lblDobaVypracovaniTestu = nullptr;
  QLabel* lblPozadovanaUspesnost = nullptr;
  QLabel* lblInfoTestPoznamka = nullptr;  // why a test cannot start, when it cannot
  TZaoblenyPanel* btnSpustitTest = nullptr;
  QLabel* lblSpustitTest = nullptr;
};

}  // namespace kvizel
