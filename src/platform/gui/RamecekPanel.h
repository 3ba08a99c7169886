#pragma once

#include <QLabel>

#include "platform/gui/TVrstva.h"
#include "platform/gui/TZaoblenyPanel.h"

namespace kvizel {

// A full-window panel on the page colour with a steel-blue top bar and its heading.
class TRamecekPanel : public TVrstva {
  Q_OBJECT
 public:
  TRamecekPanel(QWidget* okno, const QString& jmeno, const QString& nadpis);
  // A text under the bar and an OK button that hides the panel.
  void PridejTextAOk(const QString& jmenoTextu, const QString& text, const QString& jmenoOk);
  QLabel* Text = nullptr;
  TZaoblenyPanel* Ok = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace kvizel
