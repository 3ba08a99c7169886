#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <array>

#include "platform/gui/TVrstva.h"
#include "platform/gui/TZaoblenyPanel.h"

namespace kvizel {

// rctDownload: a dark layer over the window while automatic updates run, one bar per course.
class TDownloadPanel : public TVrstva {
  Q_OBJECT
 public:
  explicit TDownloadPanel(QWidget* okno);
  TZaoblenyPanel* layDownloading = nullptr;
  QLabel* lblPrubehDwnl = nullptr;
  std::array<QLabel*, 4> lblDwnl{};       // lblDwnlKT ...
  std::array<QProgressBar*, 4> pbDwnl{};  // pbDwnlKT ...

 protected:
  void paintEvent(QPaintEvent*) override;
};

// layNovaVerze: the announcement of a new program version.
class TNovaVerzePanel : public TVrstva {
  Q_OBJECT
 public:
  explicit TNovaVerzePanel(QWidget* okno);
  QLabel* lblNovaVerzeNadpis = nullptr;
  QLabel* lblNovaVerzePopis = nullptr;
  QLabel* lblNovaVerzeText = nullptr;
  TZaoblenyPanel* btnGoToWeb = nullptr;
  QLabel* lblNovaVerzeOtevritWeb = nullptr;
  TZaoblenyPanel* btnNovaVerzeOK = nullptr;
  QLabel* lblNovaVerzeZavrit = nullptr;
};

// rctCoNoveho: what is new in this version.
class TCoNovehoPanel : public TVrstva {
  Q_OBJECT
 public:
  explicit TCoNovehoPanel(QWidget* okno);
  QLabel* lblCoNoveho = nullptr;
  QPlainTextEdit* memCoNoveho = nullptr;
  TZaoblenyPanel* btnCoNovehoOK = nullptr;
  QLabel* lblCoNovehoOK = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override;
};

// rctPotvrzeniMazani: deleting every course cannot be undone, so it is asked first.
class TPotvrzeniMazaniPanel : public TVrstva {
  Q_OBJECT
 public:
  explicit TPotvrzeniMazaniPanel(QWidget* okno);
  QLabel* lblPotvrzeniNadpis = nullptr;
  QLabel* lblPotvrzeniText = nullptr;
  TZaoblenyPanel* btnPotvrzeniOdstranit = nullptr;
  TZaoblenyPanel* btnPotvrzeniZrusit = nullptr;
};

}  // namespace kvizel
