#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

#include "app/Stav.h"
#include "course/Model.h"
#include "platform/gui/Pager.h"

class QKeyEvent;
class QLabel;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;

namespace kvizel {

class TZaoblenyPanel;

// The question picture strip: the picture fitted into the strip with its proportions kept.
class TObrazekOtazky : public QWidget {
  Q_OBJECT
 public:
  TObrazekOtazky(QWidget* rodic, QImage obrazek);
  void setObrazek(QImage obrazek);

 Q_SIGNALS:
  void klik();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QImage obrazek_;
};

// What a question sheet needs from the screen that shows it.
struct TSluzbyListu {
  std::function<TOtazka*(int)> Otazka;  // the question of page k
  std::function<qreal(const QString&)> VyskaTextu;
  std::function<int()> VelikostPisma;
  std::function<QString(const TOtazka&)> CestaObrazku;  // empty: no picture
  std::function<void(QWidget*)> KlikOdpoved;            // the answer box clicked
  std::function<void()> KlikObrazek;
  bool SCislem = true;  // learning pages show the number before the text
};

// The question sheet of a pager, bound to the question on show and named after it:
// "tbiOtazka" + index. One sheet with one set of widgets serves every page: binding another
// question only fills them, so its cost does not grow with the group.
class TListOtazky : public QWidget {
  Q_OBJECT
 public:
  explicit TListOtazky(const TSluzbyListu* sluzby, QWidget* rodic = nullptr);
  // Shows question `index` (-1: none) at once.
  void Navaz(int index);
  void Postav();
  // Lets go of the question; the answers' colours stay in it for the next time it is shown.
  void Zbor();
  bool Postaveno() const { return naplneno_; }
  int Index() const { return index_; }
  // Shows the colours kept in the question's answers.
  void Obarvi();

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Vytvor();

  int index_ = -1;
  const TSluzbyListu* sluzby_;
  QVBoxLayout* rozvrzeni_;
  bool naplneno_ = false;
  QScrollArea* vsb_ = nullptr;
  QLabel* nadpis_ = nullptr;
  TObrazekOtazky* obrazek_ = nullptr;
  std::array<QSpacerItem*, 2> mezery_{};  // around the picture, none without one
  std::array<TZaoblenyPanel*, 3> boxy_{};
  std::array<QLabel*, 3> pismena_{};
  std::array<QLabel*, 3> odpovedi_{};
};

// Gives the pager its sheet and binds it to the page on show.
TListOtazky* VytvorList(TPager* pager, const TSluzbyListu* sluzby);
// The pager's sheet when question k is on show; null otherwise.
TListOtazky* ListOtazky(const TPager* pager, int k);

// The picture of a question when its file exists; empty otherwise.
QString CestaObrazkuOtazky(const TStav& stav, const TOtazka& q);

// The answer slot 0..2 that a key picks (1/A, 2/B, 3/C without modifiers); -1 for other keys.
int PoziceOdpovediKlavesy(const QKeyEvent* e);

// Appends a batch of questions to the loaded ones (the batch is left empty) and a page for each
// to the pager; the learning reader and the test generator fill their pagers with it.
void PridejListy(TPager* pager, TNacteneOtazky& nactene, std::vector<TOtazka>& davka);

}  // namespace kvizel
