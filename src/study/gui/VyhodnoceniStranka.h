#pragma once

#include <QLabel>
#include <QToolButton>

#include "platform/gui/TZaoblenyPanel.h"

namespace kvizel {

struct TVysledekTestu;

// tbiVyhodnoceni: pass or fail and the figures of the finished test.
class TVyhodnoceniStranka : public QWidget {
  Q_OBJECT
 public:
  explicit TVyhodnoceniStranka(QWidget* rodic = nullptr);
  QToolButton* btnVyhodnoceniDokonceni = nullptr;
  QToolButton* btnTiskTestu = nullptr;
  QLabel* imgSmileY = nullptr;
  QLabel* imgSmileN = nullptr;
  QLabel* lblTestVysledek = nullptr;
  QLabel* lblTestPocetOtazek = nullptr;
  QLabel* lblTestPocetSpravnychOdpovedi = nullptr;
  QLabel* lblTestDobaVypracovani = nullptr;
  QLabel* lblTestDobaZpracovaniTestu = nullptr;
  QLabel* lblTestPozadovanaUspesnost = nullptr;
  QLabel* lblTestVaseUspesnostTestu = nullptr;
  QLabel* lblTestPoznamka = nullptr;  // a test shorter than configured says so
  TZaoblenyPanel* btnProjitOtazky = nullptr;

  // Shows a finished test.
  void Zobraz(const TVysledekTestu& v);
};

}  // namespace kvizel
