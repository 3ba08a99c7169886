#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QToolButton>
#include <vector>

#include "platform/gui/TVrstva.h"
#include "platform/gui/TZaoblenyPanel.h"

class QGridLayout;

namespace kvizel {

// rctSouhrnVyuky: the figures of a learning run that has just ended.
class TSouhrnVyukyPanel : public TVrstva {
  Q_OBJECT
 public:
  explicit TSouhrnVyukyPanel(QWidget* okno);
  QLabel* lblSouhrnZodpovezeno = nullptr;
  QLabel* lblSouhrnSpravne = nullptr;
  QLabel* lblSouhrnSpatne = nullptr;
  QLabel* lblSouhrnUspesnost = nullptr;
  QLabel* lblSouhrnChybne = nullptr;
  TZaoblenyPanel* btnSouhrnOK = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override;
};

// How a question stands in the exam overview.
enum class TStavOtazky { Nezodpovezena, Zodpovezena, Spravne, Spatne };

enum class TFiltrPrehledu { Vse, Chybne, Nezodpovezene, Oznacene };

// rctPrehledOtazek: the test's question numbers as a grid; a click jumps to the question.
class TPrehledOtazekPanel : public TVrstva {
  Q_OBJECT
 public:
  explicit TPrehledOtazekPanel(QWidget* okno);
  QToolButton* btnPrehledOtazekZavrit = nullptr;
  QLabel* lblPrehledOtazekStav = nullptr;  // "Zodpovězeno 12 z 30 · označeno 2"
  QWidget* layFiltr = nullptr;             // the filters, in the review only
  std::vector<QToolButton*> Filtry;        // btnFiltrVse, btnFiltrChybne, ...
  QScrollArea* vsbPrehledOtazek = nullptr;
  std::vector<QToolButton*> Tlacitka;  // "btnPrehledOtazka<n>", tag n, the ones on show

  // Builds the grid; `aktualni` gets the focus.
  void Zobraz(const std::vector<TStavOtazky>& stavy, const std::vector<bool>& oznacene, bool revize,
              TFiltrPrehledu filtr, int aktualni);
  TFiltrPrehledu Filtr() const { return filtr_; }
  // The button the keys are on (its position in Tlacitka), kept here rather than read from the
  // focus, which an inactive window does not hand out.
  int Vybrane() const { return vybrane_; }
  void Vyber(int pozice);

 Q_SIGNALS:
  void skok(int index);
  void zmenaFiltru(TFiltrPrehledu filtr);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QWidget* mriz_ = nullptr;
  QGridLayout* mrizL_ = nullptr;
  TFiltrPrehledu filtr_ = TFiltrPrehledu::Vse;
  int vybrane_ = -1;
};

// rctHledani: a question by its number or by words; results with their group.
class THledaniPanel : public TVrstva {
  Q_OBJECT
 public:
  explicit THledaniPanel(QWidget* okno);
  QToolButton* btnHledaniZavrit = nullptr;
  QLineEdit* edtHledani = nullptr;
  QLabel* lblHledaniStav = nullptr;
  QListWidget* lstHledani = nullptr;  // item data: the index entry

 Q_SIGNALS:
  void otevrit(int polozka);

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace kvizel
