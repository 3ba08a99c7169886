#pragma once

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "platform/gui/TPrepinac.h"

namespace kvizel {

// The settings page tbiNastaveni: one row per setting, each with an icon, a bold heading, its
// control at the right and an explanation below.
class TNastaveniStranka : public QWidget {
  Q_OBJECT
 public:
  explicit TNastaveniStranka(QWidget* rodic = nullptr);

  QToolButton* btnNastaveniZpet = nullptr;
  QLabel* lblNastaveniNadpis = nullptr;
  QPushButton* btnVybratKurz = nullptr;
  QLabel* lblRozsahKurzu = nullptr;
  TPrepinac* swOpakovani = nullptr;
  QSlider* trbFontSize = nullptr;
  QToolButton* btnFontSizeDefault = nullptr;
  TPrepinac* swTmavyVzhled = nullptr;
  QWidget* layNastaveniToast = nullptr;
  TPrepinac* swToast = nullptr;
  TPrepinac* swPotlesk = nullptr;
  QPushButton* btnAboutApp = nullptr;
  QPushButton* btnNovaVerze = nullptr;
  QPushButton* btnCoJeNoveho = nullptr;

 private:
  QWidget* PridejRadek(QWidget* obsah, const QString& jmeno, const QString& ikona,
                       const QString& jmenoNadpisu, const QString& nadpis, QWidget* ovladac,
                       const QString& jmenoTextu, const QString& text);
};

QPushButton* VytvorTlacitko(QWidget* rodic, const QString& jmeno, const QString& text,
                            QRgb pozadi = 0xFF4682B4, QRgb popredi = 0xFFFFFFFF);

}  // namespace kvizel
