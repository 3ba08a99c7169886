#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QWidget>
#include <array>

#include "platform/gui/TZaoblenyPanel.h"

namespace kvizel {

// One course row of the course selection: the name area with its label, the download icon
// with its area, and the progress bar of a download started here.
struct TRadekKurzu {
  TZaoblenyPanel* rct = nullptr;     // rctKT ...
  TZaoblenyPanel* layLbl = nullptr;  // layLblKT ...: a click selects or downloads
  QLabel* lbl = nullptr;             // lblKT ...
  QWidget* layImg = nullptr;         // layImgKT ...
  QToolButton* img = nullptr;        // ImgKT, imgKTE ...
  QWidget* layPb = nullptr;          // layPbKT ...
  QProgressBar* pb = nullptr;        // pbKT ...
};

// The course selection tbiVyberKurzu: four course rows and the "Odstranit kurzy" row.
class TVyberKurzuStranka : public QWidget {
  Q_OBJECT
 public:
  explicit TVyberKurzuStranka(QWidget* rodic = nullptr);

  QToolButton* btnVyberKurzuZpet = nullptr;
  QLabel* lblVyberKurzuNadpis = nullptr;
  QLabel* lblSeznamKurzu = nullptr;
  std::array<TRadekKurzu, 4> Radky;
  TZaoblenyPanel* rctOdstranitKurzy = nullptr;
  QWidget* layLblOdstranitKurzy = nullptr;
  QLabel* lblOdstranitKurzy = nullptr;
  QWidget* layImgOdstranitKurzy = nullptr;
  QToolButton* imgOdstranitKurzy = nullptr;
};

// Names of the course rows' elements: KT, KTE, KTK, KTADR.
const char* ZnackaKurzu(int kurz);

}  // namespace kvizel
