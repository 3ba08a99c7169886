#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include "platform/gui/TSpinner.h"
#include "platform/gui/TVrstva.h"
#include "platform/gui/TZaoblenyPanel.h"

namespace kvizel {

// layToast: a bar near the bottom; clicks pass through the rest of the layer.
class TToastPanel : public TVrstva {
  Q_OBJECT
 public:
  explicit TToastPanel(QWidget* okno);
  TZaoblenyPanel* rctMsgToast = nullptr;
  QLabel* lblToast = nullptr;

 protected:
  void resizeEvent(QResizeEvent*) override;
};

// The light box in the middle of a blocking layer, shared by the wait, info and warning panels.
TZaoblenyPanel* VytvorStredovyBox(TVrstva* vrstva, const QString& jmeno, int vyska);

// rctNacitaniOtazek: wait overlay with heading, progress bar, spinner and counter.
class TNacitaniPanel : public TVrstva {
  Q_OBJECT
 public:
  explicit TNacitaniPanel(QWidget* okno);
  QLabel* lblNacitaniOtazek = nullptr;
  QToolButton* btnInfoClose = nullptr;
  QProgressBar* pbNacitaniOtazek = nullptr;
  TSpinner* aniNacitaniOtazek = nullptr;
  QLabel* lblPocetNactenychOtazek = nullptr;
};

// layInfoPanel: heading, a deep-sky-blue rule, spinner and text.
class TInfoPanel : public TVrstva {
  Q_OBJECT
 public:
  explicit TInfoPanel(QWidget* okno);
  QLabel* lblInfoNadpis = nullptr;
  QLabel* lblInfoText = nullptr;
  TSpinner* aniInfoPanel = nullptr;
};

// layWarning: warning icon and heading, rule, text, one OK button.
class TVarovaniPanel : public TVrstva {
  Q_OBJECT
 public:
  explicit TVarovaniPanel(QWidget* okno);
  QLabel* lblWarningNadpis = nullptr;
  QLabel* lblWarningText = nullptr;
  TZaoblenyPanel* btnWarningOK = nullptr;
  QLabel* lblWarningOK = nullptr;
};

// rctAppInfo: the about screen.
class TOAplikaciPanel : public TVrstva {
  Q_OBJECT
 public:
  explicit TOAplikaciPanel(QWidget* okno);
  QLabel* lblInfoApp = nullptr;
  QLabel* lblVerzeApp = nullptr;
  QLabel* lblAboutPopis = nullptr;
  QLabel* imgInfoAppSTK = nullptr;
  QLabel* lblVyrobce = nullptr;
  QLabel* lblModel = nullptr;
  QLabel* lblOS = nullptr;
  QLabel* lblID = nullptr;
  QLabel* lblCopyright = nullptr;
  QLabel* lblEmail = nullptr;
  QLabel* lblGoToWeb = nullptr;
  TZaoblenyPanel* btnInfoAppOK = nullptr;
  QLabel* lblAboutOK = nullptr;

 Q_SIGNALS:
  void webKlik();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void paintEvent(QPaintEvent*) override;
};

}  // namespace kvizel
